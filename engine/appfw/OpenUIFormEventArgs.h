#pragma once

#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/PooledEventArgs.h"
#include "engine/appfw/UIForm.h"
#include "engine/scene/Ref.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {

struct OpenUIFormSuccessFields {
    int SerialId = 0;
    Ref<engine::appfw::UIForm> UIForm;
    float Duration = 0.0f;
    std::any UserData;
};

// Fired when a form has opened: its asset was loaded (or a closed instance reused), and its init and open hooks
// have run.
class OpenUIFormSuccessEventArgs : public PooledEventArgs<OpenUIFormSuccessEventArgs, OpenUIFormSuccessFields,
                                                          FrameworkEventIds::OpenUIFormSuccess> {
public:
    // The serial id of the opening (the form may have been closed again before the record is dispatched).
    int SerialId() const { return m_Fields.SerialId; }
    const Ref<engine::appfw::UIForm>& UIForm() const { return m_Fields.UIForm; }
    // Seconds of real time the asset took to load; 0 for a reused instance.
    float Duration() const { return m_Fields.Duration; }
    const std::any& UserData() const { return m_Fields.UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<OpenUIFormSuccessEventArgs> Create(const Ref<engine::appfw::UIForm>& uiForm, float duration,
                                                              std::any userData);
};

struct OpenUIFormFailureFields {
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIForm = false;
    std::string ErrorMessage;
    std::any UserData;
};

// Fired when an opening failed: the asset did not load, the group does not exist, or the instance could not be
// made into a form. Nothing of the opening is left loading.
class OpenUIFormFailureEventArgs : public PooledEventArgs<OpenUIFormFailureEventArgs, OpenUIFormFailureFields,
                                                          FrameworkEventIds::OpenUIFormFailure> {
public:
    int SerialId() const { return m_Fields.SerialId; }
    const std::string& UIFormAssetName() const { return m_Fields.UIFormAssetName; }
    const std::string& UIGroupName() const { return m_Fields.UIGroupName; }
    bool PauseCoveredUIForm() const { return m_Fields.PauseCoveredUIForm; }
    const std::string& ErrorMessage() const { return m_Fields.ErrorMessage; }
    const std::any& UserData() const { return m_Fields.UserData; }

    static std::shared_ptr<OpenUIFormFailureEventArgs> Create(int serialId, const std::string& uiFormAssetName,
                                                              const std::string& uiGroupName, bool pauseCoveredUIForm,
                                                              const std::string& errorMessage, std::any userData);
};

} // namespace engine::appfw
