/*
 * Default steps for turning a template asset into a form: instantiate it, place it under its group
 * helper's object with a UIForm record, and destroy it at the end. Bad input is logged and
 * answered with a null Ref.
 */
#include "engine/appfw/UIFormHelper.h"

#include "engine/appfw/Template.h"
#include "engine/appfw/UIGroup.h"
#include "engine/base/Log.h"

namespace engine::appfw {

Ref<GameObject> DefaultUIFormHelper::InstantiateUIForm(const Asset& uiFormAsset, const Ref<Transform>& parent) {
    std::shared_ptr<Template> uiFormTemplate = uiFormAsset.As<Template>();
    if (!uiFormTemplate) {
        Log::Error("UI form asset is not a template.");
        return {};
    }
    return uiFormTemplate->Instantiate(parent, false);
}

Ref<UIForm> DefaultUIFormHelper::CreateUIForm(const Ref<GameObject>& uiFormInstance, const UIGroup& uiGroup,
                                              const std::any& userData) {
    (void)userData;
    if (!uiFormInstance) {
        Log::Error("UI form instance is invalid.");
        return {};
    }
    Ref<Transform> transform = uiFormInstance->transform();
    Ref<UIGroupHelperBase> helper = uiGroup.Helper();
    // Without a group helper the instance stays under its present parent.
    if (helper) {
        Ref<Transform> groupTransform = helper->transform();
        if (transform->parent() != groupTransform)
            transform->SetParent(groupTransform, false);
    }
    Vector3 position = transform->localPosition();
    // Only z is flattened: a template at (10, 20, 5) ends up at (10, 20, 0).
    position.z = 0.0f;
    transform->SetLocalPosition(position);
    // A reused instance gets its existing record back, and with it the logic reference that
    // UIForm::OnInit looks up only for new instances.
    return uiFormInstance->GetOrAddComponent<UIForm>();
}

void DefaultUIFormHelper::ReleaseUIForm(const Asset& uiFormAsset, const Ref<GameObject>& uiFormInstance) {
    (void)uiFormAsset;
    if (uiFormInstance)
        Object::Destroy(uiFormInstance);
}

} // namespace engine::appfw
