#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/UIForm.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <any>

namespace engine::appfw {

class UIGroup;

// How the UI form manager turns a loaded form asset into scene objects and lets them go again. The manager gives
// the asset's use back to the resource manager itself.
class UIFormHelperBase {
public:
    virtual ~UIFormHelperBase() = default;

    // A new instance of the asset under parent; null when the asset is not a template.
    virtual Ref<GameObject> InstantiateUIForm(const Asset& uiFormAsset, const Ref<Transform>& parent) = 0;
    // Places the instance in the group (under the group helper's object) and gives it the manager's record. Called
    // for every opening, also of a reused instance.
    virtual Ref<UIForm> CreateUIForm(const Ref<GameObject>& uiFormInstance, const UIGroup& uiGroup,
                                     const std::any& userData) = 0;
    // Destroys the instance.
    virtual void ReleaseUIForm(const Asset& uiFormAsset, const Ref<GameObject>& uiFormInstance) = 0;
};

class DefaultUIFormHelper final : public UIFormHelperBase {
public:
    Ref<GameObject> InstantiateUIForm(const Asset& uiFormAsset, const Ref<Transform>& parent) override;
    // Keeps the instance's local position and scale as the template gave them, with z at 0.
    Ref<UIForm> CreateUIForm(const Ref<GameObject>& uiFormInstance, const UIGroup& uiGroup,
                             const std::any& userData) override;
    void ReleaseUIForm(const Asset& uiFormAsset, const Ref<GameObject>& uiFormInstance) override;
};

} // namespace engine::appfw
