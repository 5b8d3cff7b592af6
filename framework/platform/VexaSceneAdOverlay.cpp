#include "framework/platform/VexaSceneAdOverlay.h"

#include "engine/scene/GameObject.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"

#include <memory>

void VexaSceneAdOverlayView::SetActive(bool active) {
    if (engine::GameObject* view = mView.Get())
        view->SetActive(active);
}

bool VexaSceneAdOverlayView::IsActive() const {
    const engine::GameObject* view = mView.Get();
    return view && view->activeSelf();
}

bool VexaSceneAdOverlayView::SetText(const std::string& text) {
    (void)text;
    return false;
}

bool VexaSceneAdOverlayView::SetCloseListener(std::function<void()> onClick) {
    (void)onClick;
    return false;
}

void VexaSceneAdOverlayProvider::LoadView(const std::string& adObjectKey, const std::string& templatePath, Done done) {
    (void)templatePath;
    const auto& config = VexaGameEntryBase::VexaConfig();
    if (std::shared_ptr<engine::GameObject> configured = config ? config->AdConfigObject(adObjectKey) : nullptr) {
        done(std::make_shared<VexaSceneAdOverlayView>(engine::Ref<engine::GameObject>(configured)), "");
        return;
    }
    done(nullptr, "the resource component loads no view templates in this build");
}
