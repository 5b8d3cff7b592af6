/*
 * Drives a button with a progress bar, a label, a claim object, a red dot and a floating tip.
 * isProgressTime chooses who owns the label: SetTime when it is on, SetProgress when it is off,
 * while the bar follows SetProgress in both modes. The longer SetProgress animates by calling the
 * shorter one for each value of its tween. Most widget references may be null, in which case that
 * part is skipped.
 */
#include "framework/ui/PeripheralBtn.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaEngineExtension.h"

void PeripheralBtn::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<PeripheralBtn>("PeripheralBtn")
        .Property(
            "isProgressTime", [](const PeripheralBtn& self) { return self.isProgressTime; },
            [](PeripheralBtn& self, bool value) { self.isProgressTime = value; })
        .Property(
            "ctrlRedDot", [](const PeripheralBtn& self) { return self.ctrlRedDot; },
            [](PeripheralBtn& self, bool value) { self.ctrlRedDot = value; });
}

// The label drops the fraction of the progress while the bar keeps it: 3.7 of 10 is labelled with
// 3 but fills 0.37.
void PeripheralBtn::SetProgress(float progress, float maxProgress) {
    if (!isProgressTime && progressTxt)
        progressTxt->SetText(
            engine::Format(engine::Culture::Invariant(), "{0}/{1}", static_cast<int>(progress), maxProgress));
    if (progressImg)
        progressImg->SetFillAmount(progress / maxProgress);
}

void PeripheralBtn::SetProgress(float origalProgress, float maxProgress, float targetProgress, float duration,
                                std::function<void()> callback) {
    // A sequence still running is stopped first, even if nothing is to change; otherwise two of
    // them would write the same bar and tip.
    if (ani && ani->IsActive())
        ani->Kill();
    const float d = targetProgress - origalProgress;
    // Without a difference there is nothing to animate: the callback runs at once, before the bar
    // and label are set, and no tip appears.
    if (d == 0.0f) {
        if (callback)
            callback();
        SetProgress(targetProgress, maxProgress);
        return;
    }
    if (tipsTxt)
        tipsTxt->SetText(engine::Format(engine::Culture::Invariant(), d > 0.0f ? "+{0}" : "{0}", d));

    const engine::Ref<PeripheralBtn> self(this);
    const engine::Ref<engine::RectTransform> tip = tips;
    const engine::Ref<engine::Text> tipText = tipsTxt;
    // The running value lives on the heap, shared by the tween's getter and setter, because both
    // are called after this method has returned.
    auto progress = std::make_shared<float>(origalProgress);
    ani = engine::tween::Sequence::Create();
    // Resets the tip when the sequence starts: active, back at its origin and transparent,
    // wherever a stopped run left it.
    ani->AppendCallback([tip, tipText] {
        if (tip) {
            tip->gameObject()->SetActive(true);
            tip->SetAnchoredPosition({0.0f, 0.0f});
        }
        if (tipText)
            tipText->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    });
    ani->Append(engine::tween::To<float>([progress] { return *progress; },
                                         [progress, self, maxProgress](float value) {
                                             *progress = value;
                                             if (self)
                                                 self->SetProgress(value, maxProgress);
                                         },
                                         targetProgress, duration)
                    ->SetEase(engine::tween::Ease::InQuad)
                    ->SetLink(engine::Ref<engine::Object>(self)));
    // Joined tweens run alongside the progress tween, so the tip rises and fades in as the bar
    // moves. The fade-out is appended and starts afterwards, so the callback comes after twice the
    // duration: 1 s for a duration of 0.5.
    ani->Join(engine::tween::MoveAnchoredY(tip, 100.0f, duration));
    ani->Join(engine::tween::Fade(engine::Ref<engine::Graphic>(tipText), 1.0f, duration));
    ani->Append(engine::tween::Fade(engine::Ref<engine::Graphic>(tipText), 0.0f, duration));
    ani->AppendCallback([callback] {
        if (callback)
            callback();
    });
}

void PeripheralBtn::SetTime(const std::string& timeStr) {
    if (isProgressTime && progressTxt)
        progressTxt->SetText(timeStr);
}

// Underfill shows the progress object and FullyCharged the claim object; any other state shows
// neither. In time mode the progress object is left as it is, and so is the red dot unless
// ctrlRedDot is on.
void PeripheralBtn::SetVisual(PeripheralState state) {
    if (!isProgressTime)
        VexaEngineExtension::TrySetActive(progressObj, state == PeripheralState::Underfill);
    if (ctrlRedDot)
        VexaEngineExtension::TrySetActive(redDot, state == PeripheralState::FullyCharged);
    VexaEngineExtension::TrySetActive(claimObj, state == PeripheralState::FullyCharged);
}

void PeripheralBtn::SetClaimBtnActive(bool active) {
    VexaEngineExtension::TrySetActive(claimObj, active);
}

void PeripheralBtn::SetProgressActive(bool active) {
    VexaEngineExtension::TrySetActive(progressObj, active);
}

void PeripheralBtn::SetActive(bool active) {
    VexaEngineExtension::TrySetActive(gameObject(), active);
}

void PeripheralBtn::SetInteractive(bool interactive) {
    if (btn)
        btn->SetInteractable(interactive);
}

// Without a button the callback is dropped silently. Nothing here removes a listener added
// earlier.
void PeripheralBtn::AddListener(std::function<void()> callback) {
    if (!btn)
        return;
    btn->onClick().AddListener(engine::UIEvent<>::Listener([callback = std::move(callback)] {
        if (callback)
            callback();
    }));
}

void PeripheralBtn::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("btn", btn);
    visit("progressTxt", progressTxt);
    visit("progressImg", progressImg);
    visit("redDot", redDot);
    visit("claimObj", claimObj);
    visit("progressObj", progressObj);
    visit("tips", tips);
    visit("tipsTxt", tipsTxt);
}
