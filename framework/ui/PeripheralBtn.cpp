#include "framework/ui/PeripheralBtn.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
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

void PeripheralBtn::SetProgress(float progress, float maxProgress) {
    if (!isProgressTime && progressTxt)
        progressTxt->SetText(
            engine::Format(engine::Culture::Invariant(), "{0}/{1}", static_cast<int>(progress), maxProgress));
    if (progressImg)
        progressImg->SetFillAmount(progress / maxProgress);
}

void PeripheralBtn::SetTime(const std::string& timeStr) {
    if (isProgressTime && progressTxt)
        progressTxt->SetText(timeStr);
}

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
