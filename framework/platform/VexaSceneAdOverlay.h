#pragma once

#include "engine/scene/Ref.h"
#include "framework/platform/VexaAdOverlayView.h"

namespace engine {
class GameObject;
} // namespace engine

// An overlay view on a scene object. The engine has no text or button widgets yet, so the view shows and hides
// without a label and without a close button (a video ad on it is answered at once).
class VexaSceneAdOverlayView : public VexaAdOverlayView {
public:
    explicit VexaSceneAdOverlayView(engine::Ref<engine::GameObject> view) : mView(std::move(view)) {}

    void SetActive(bool active) override;
    bool IsActive() const override;
    bool SetText(const std::string& text) override;
    bool SetCloseListener(std::function<void()> onClick) override;

    const engine::Ref<engine::GameObject>& View() const { return mView; }

private:
    engine::Ref<engine::GameObject> mView;
};

// The overlay views of the scene: the ad objects configured in the ad group, used as they are. The view
// templates cannot be loaded in this build (the resource component loads no templates yet), so without a
// configured object the view stays absent.
class VexaSceneAdOverlayProvider : public VexaAdOverlayProvider {
public:
    void LoadView(const std::string& adObjectKey, const std::string& templatePath, Done done) override;
};
