#include "engine/appfw/OpenUIFormEventArgs.h"

namespace engine::appfw {

std::shared_ptr<OpenUIFormSuccessEventArgs> OpenUIFormSuccessEventArgs::Create(const Ref<engine::appfw::UIForm>& uiForm,
                                                                               float duration, std::any userData) {
    auto e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->m_SerialId = uiForm ? uiForm->SerialId() : 0;
    e->m_UIForm = uiForm;
    e->m_Duration = duration;
    e->m_UserData = std::move(userData);
    return e;
}

void OpenUIFormSuccessEventArgs::Clear() {
    m_SerialId = 0;
    m_UIForm.Reset();
    m_Duration = 0.0f;
    m_UserData.reset();
}

std::shared_ptr<OpenUIFormFailureEventArgs>
OpenUIFormFailureEventArgs::Create(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName,
                                   bool pauseCoveredUIForm, const std::string& errorMessage, std::any userData) {
    auto e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    e->m_SerialId = serialId;
    e->m_UIFormAssetName = uiFormAssetName;
    e->m_UIGroupName = uiGroupName;
    e->m_PauseCoveredUIForm = pauseCoveredUIForm;
    e->m_ErrorMessage = errorMessage;
    e->m_UserData = std::move(userData);
    return e;
}

void OpenUIFormFailureEventArgs::Clear() {
    m_SerialId = 0;
    m_UIFormAssetName.clear();
    m_UIGroupName.clear();
    m_PauseCoveredUIForm = false;
    m_ErrorMessage.clear();
    m_UserData.reset();
}

} // namespace engine::appfw
