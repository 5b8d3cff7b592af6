#pragma once

#include "engine/appfw/EventComponent.h"
#include "engine/scene/Ref.h"
#include "game/shell/ProcedureBase.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VexaConfirmForm;
class VexaUpdateResourceForm;

// Downloads what the version list says is missing, in the resource group "Base", with the progress form. A total
// above LargeDownloadLength asks first (update or quit). A group that ends with errors asks whether to try again
// (the update runs again for what is still missing) or quit. Once every update is done, Preload follows.
class ProcedureUpdateResource : public ProcedureBase {
public:
    static constexpr const char* ResourceGroupName = "Base";
    // Bytes that may be fetched without asking (10 MiB).
    static constexpr std::int64_t LargeDownloadLength = 10 * 1024 * 1024;
    static constexpr const char* TipsKey = "UpdateResource.Tips";
    static constexpr const char* UpdateFailedMessage = "资源更新失败，请检查网络连接";

    struct UpdateLengthData {
        std::string Name;
        // Bytes received for this resource.
        std::int64_t Length = 0;
    };

    ~ProcedureUpdateResource() override;

    bool UseNativeDialog() const override { return true; }
    void OnEnter(engine::appfw::Fsm& fsm) override;
    void OnUpdate(engine::appfw::Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(engine::appfw::Fsm& fsm, bool isShutdown) override;

    // Received ÷ total, from 0 to 1; with a total of 0 it is 1 once every counted resource arrived, else 0.
    float Progress() const;
    // The progress text of the "UpdateResource.Tips" key.
    std::string ProgressDescription() const;
    // The dialog waiting for the player; null when none is shown.
    const engine::Ref<VexaConfirmForm>& Dialog() const { return m_Dialog; }
    const engine::Ref<VexaUpdateResourceForm>& UpdateResourceForm() const { return m_VexaUpdateResourceForm; }
    const std::vector<UpdateLengthData>& LengthData() const { return m_UpdateLengthData; }
    // Bytes per second over the last second of real time.
    std::int64_t DownloadSpeed() const { return m_DownloadSpeed; }

    bool m_UpdateAllComplete = false;
    int m_UpdateCount = 0;
    std::int64_t m_UpdateTotalZipLength = 0;
    int m_UpdateSuccessCount = 0;

private:
    void Subscribe(bool subscribe);
    // Counts what is missing; the update follows.
    void CheckResources();
    void OnCheckResourcesComplete(int updateCount, std::int64_t updateTotalLength,
                                  std::int64_t updateTotalCompressedLength);
    void StartUpdateResources();
    void OnUpdateResourcesComplete(const std::string& resourceGroupName, bool result);
    void RefreshProgress();
    std::int64_t Received() const;
    UpdateLengthData* Find(const std::string& name);

    void OnResourceUpdateStart(std::any sender, engine::appfw::GameEventArgs& e);
    void OnResourceUpdateChanged(std::any sender, engine::appfw::GameEventArgs& e);
    void OnResourceUpdateSuccess(std::any sender, engine::appfw::GameEventArgs& e);
    void OnResourceUpdateFailure(std::any sender, engine::appfw::GameEventArgs& e);

    void CloseDialog();

    std::vector<UpdateLengthData> m_UpdateLengthData;
    engine::Ref<VexaUpdateResourceForm> m_VexaUpdateResourceForm;
    engine::Ref<VexaConfirmForm> m_Dialog;
    bool m_Subscribed = false;
    // The player agreed to a large download in this stay: a retry does not ask again.
    bool m_LargeDownloadAccepted = false;
    bool m_Entered = false;
    float m_SpeedSeconds = 0.0f;
    std::int64_t m_SpeedReceived = 0;
    std::int64_t m_DownloadSpeed = 0;
    // Answers reach the procedure only while this lives and the procedure is current.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
