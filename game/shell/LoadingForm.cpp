/*
 * Plays the scripted loading animation and reports its end through FakeProgress. OnInit looks up
 * the widgets, OnOpen takes over from the start-up layer and starts the sequence, and OnClose
 * stops it.
 */
#include "game/shell/LoadingForm.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/shell/FakeProgress.h"
#include "game/shell/GameEntry.h"
#include "game/shell/VexaLoadingLayer.h"

namespace {

using engine::Ref;

template <class T> Ref<T> Find(const Ref<engine::Transform>& root, const char* path) {
    const Ref<engine::Transform> child = root ? root->Find(path) : Ref<engine::Transform>();
    const Ref<T> found = child ? child->GetComponent<T>() : Ref<T>();
    // A missing widget is logged and comes back as an empty reference, so callers have to check
    // before use.
    if (!found)
        VexaDebug::Error(std::string("LoadingForm: nothing at '") + path + "'.");
    return found;
}

} // namespace

void LoadingForm::RegisterComponentType() {
    RegisterFormType<LoadingForm>("LoadingForm");
}

void LoadingForm::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    slider = Find<engine::Slider>(transform(), SliderPath);
    sliderRect = slider ? slider->transform().As<engine::RectTransform>() : Ref<engine::RectTransform>();
    mask = Find<engine::Image>(transform(), MaskPath);
    tips = Find<engine::Text>(transform(), TipsPath);
}

void LoadingForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    if (const auto& layer = GameEntry::LoadingLayer())
        layer->HideView();
    FakeLoad();
}

void LoadingForm::OnClose(bool isShutdown, std::any userData) {
    // Stops a sequence that is still running, so it does not go on animating the widgets of a
    // closed form.
    if (m_FakeLoad)
        m_FakeLoad->Kill();
    m_FakeLoad.reset();
    UGuiForm::OnClose(isShutdown, userData);
}

void LoadingForm::FakeLoad() {
    namespace tween = engine::tween;
    if (m_FakeLoad)
        m_FakeLoad->Kill();
    auto sequence = tween::Sequence::Create();
    FakeProgress::AppendSliderSteps(*sequence, slider);
    // The slider steps take 0.5 + 1.2 + 0.3 = 2 s. This interval carries the sequence to 2.5 s,
    // alongside the tweens inserted at 2 s, so the callback keeps its time even if a widget is
    // missing. If the slider steps change length, the inserted times must change too.
    sequence->AppendInterval(0.5f);
    if (sliderRect) {
        const engine::Vector3 scale = sliderRect->localScale();
        // Only y goes to 0, so the bar folds flat at its full width.
        sequence->Insert(2.0f, tween::Scale(sliderRect, engine::Vector3{scale.x, 0.0f, scale.z}, 0.5f));
    }
    if (mask)
        sequence->Insert(2.0f, tween::Fade(Ref<engine::Graphic>(mask), 1.0f, 0.5f));
    if (tips)
        sequence->Insert(2.0f, tween::Fade(Ref<engine::Graphic>(tips), 0.0f, 0.5f));
    sequence->AppendCallback(&FakeProgress::MarkFakeLoadFinished);
    m_FakeLoad = sequence;
}

void LoadingForm::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("slider", slider);
    visit("sliderRect", sliderRect);
    visit("mask", mask);
    visit("tips", tips);
}
