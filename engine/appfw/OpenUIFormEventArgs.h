#pragma once

#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/GameEventArgs.h"
#include "engine/appfw/UIForm.h"
#include "engine/scene/Ref.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {

// Fired when a form has opened: its asset was loaded (or a closed instance reused), and its init and open hooks
// have run.
class OpenUIFormSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::OpenUIFormSuccess;

    int Id() const override { return EventId; }
    // The serial id of the opening (the form may have been closed again before the record is dispatched).
    int SerialId() const { return m_SerialId; }
    const Ref<engine::appfw::UIForm>& UIForm() const { return m_UIForm; }
    // Seconds of real time the asset took to load; 0 for a reused instance.
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<OpenUIFormSuccessEventArgs> Create(const Ref<engine::appfw::UIForm>& uiForm, float duration,
                                                              std::any userData);
    void Clear() override;

private:
    int m_SerialId = 0;
    Ref<engine::appfw::UIForm> m_UIForm;
    float m_Duration = 0.0f;
    std::any m_UserData;
};

// Fired when an opening failed: the asset did not load, the group does not exist, or the instance could not be
// made into a form. Nothing of the opening is left loading.
class OpenUIFormFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::OpenUIFormFailure;

    int Id() const override { return EventId; }
    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_UIFormAssetName; }
    const std::string& UIGroupName() const { return m_UIGroupName; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

    static std::shared_ptr<OpenUIFormFailureEventArgs> Create(int serialId, const std::string& uiFormAssetName,
                                                              const std::string& uiGroupName, bool pauseCoveredUIForm,
                                                              const std::string& errorMessage, std::any userData);
    void Clear() override;

private:
    int m_SerialId = 0;
    std::string m_UIFormAssetName;
    std::string m_UIGroupName;
    bool m_PauseCoveredUIForm = false;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

} // namespace engine::appfw
