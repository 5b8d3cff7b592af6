#pragma once

#include "engine/appfw/Asset.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Ref.h"
#include "framework/platform/VexaAdOverlayView.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace engine::appfw {
class ResourceComponent;
} // namespace engine::appfw

// An overlay view on a scene object: its label is the text widget at "Node/Text", its close button the button at
// "Node/CloseButton"; either may be missing.
class VexaSceneAdOverlayView : public VexaAdOverlayView {
public:
    static constexpr const char* LabelPath = "Node/Text";
    static constexpr const char* CloseButtonPath = "Node/CloseButton";

    // A view on an object that someone else owns (an ad object of the configuration), used as it is.
    explicit VexaSceneAdOverlayView(engine::Ref<engine::GameObject> view);
    // A view on an instance of a loaded template. The view owns the instance: when the view goes, the instance is
    // destroyed and the template's use is given back to the resource manager, if it still runs.
    VexaSceneAdOverlayView(engine::Ref<engine::GameObject> instance, engine::appfw::Asset viewTemplate,
                           std::weak_ptr<engine::appfw::ResourceComponent> resource);
    ~VexaSceneAdOverlayView() override;
    VexaSceneAdOverlayView(const VexaSceneAdOverlayView&) = delete;
    VexaSceneAdOverlayView& operator=(const VexaSceneAdOverlayView&) = delete;

    void SetActive(bool active) override;
    bool IsActive() const override;
    bool SetText(const std::string& text) override;
    bool SetCloseListener(std::function<void()> onClick) override;

    const engine::Ref<engine::GameObject>& View() const { return mView; }
    engine::Ref<engine::Text> Label() const;
    engine::Ref<engine::Button> CloseButton() const;

private:
    engine::Ref<engine::GameObject> mView;
    engine::appfw::Asset mTemplate;
    std::weak_ptr<engine::appfw::ResourceComponent> mResource;
    bool mOwnsView = false;
    // The click listener this view put on its close button, so that the next one replaces exactly it.
    engine::Delegate<void()> mCloseListener;
};

// The overlay views of the scene: the ad object configured in the ad group, used as it is; otherwise an instance of
// the view template, loaded through the resource manager (VexaGameEntryBase::Resource) and placed, hidden, under
// the UI form root (the UI form manager's instance root, else the object at FormRootPath, else the top of the
// scene) so that it covers it.
class VexaSceneAdOverlayProvider : public VexaAdOverlayProvider {
public:
    static constexpr const char* FormRootPath = "Builtin/UI/UI Form Instances";

    void LoadView(const std::string& adObjectKey, const std::string& templatePath, Done done) override;

    // Where new views go.
    static engine::Ref<engine::Transform> FormRoot();
};
