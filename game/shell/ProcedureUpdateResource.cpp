/*
 * Runs a check, download and retry cycle and tracks its progress per resource. CheckResources
 * resets the counters and asks what is missing; its answer either finishes at once, asks the
 * player, or starts the group download. During the download, the resource events maintain one byte
 * count per resource, from which progress and speed are computed. The group's final answer sets
 * m_UpdateAllComplete or offers a retry that starts again at the check. Callbacks only set that
 * flag, and OnUpdate makes the actual change to ProcedurePreload. Every deferred answer first
 * tests m_Alive and then m_Entered, so it is dropped once the procedure is destroyed or left.
 */
#include "game/shell/ProcedureUpdateResource.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/ResourceUpdateEventArgs.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaStringUtils.h"
#include "game/shell/GameEntry.h"
#include "game/shell/ProcedureCheckVersion.h"
#include "game/shell/ProcedurePreload.h"
#include "game/shell/UpdateResourceEventArgs.h"
#include "game/shell/VexaBuiltinDataComponentGame.h"

#include <algorithm>

namespace {

using engine::appfw::EventHandler;
using engine::appfw::ResourceUpdateChangedEventArgs;
using engine::appfw::ResourceUpdateEventArgs;
using engine::appfw::ResourceUpdateFailureEventArgs;
using engine::appfw::ResourceUpdateStartEventArgs;
using engine::appfw::ResourceUpdateSuccessEventArgs;

// Reports an event that does not fit the list: a start for a resource already in it, or a later
// event for one that is not.
void LogInvalid(const std::string& name) {
    VexaDebug::LogWarning0("Update resource '" + name + "' is invalid.");
}

} // namespace

// The event handlers point at this object and must not outlive it. If OnLeave has already run,
// nothing is left to remove.
ProcedureUpdateResource::~ProcedureUpdateResource() {
    Subscribe(false);
}

void ProcedureUpdateResource::OnEnter(engine::appfw::Fsm& fsm) {
    ProcedureBase::OnEnter(fsm);
    // Must be true before CheckResources, because the callbacks drop any answer that finds it
    // false.
    m_Entered = true;
    // Consent to a large download holds for one stay only, so a new entry asks again.
    m_LargeDownloadAccepted = false;
    m_VexaUpdateResourceForm = nullptr;
    Subscribe(true);
    if (const auto& events = GameEntry::Event())
        events->Fire(this, UpdateResourceEventArgs::Create(UpdateResourceEventType::UpdateResource));
    CheckResources();
}

void ProcedureUpdateResource::OnUpdate(engine::appfw::Fsm& fsm, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    m_SpeedSeconds += realElapseSeconds;
    // Speed is measured over windows of at least one second and divided by the time that really
    // passed. If the sum grew from 300000 to 812000 bytes in 1.25 seconds, the speed is 512000 /
    // 1.25 = 409600 bytes per second. The difference is held at 0 or above because Received can
    // shrink when a resource restarts or its entry is erased.
    if (m_SpeedSeconds >= 1.0f) {
        const std::int64_t received = Received();
        m_DownloadSpeed = static_cast<std::int64_t>(
            static_cast<float>(std::max<std::int64_t>(received - m_SpeedReceived, 0)) / m_SpeedSeconds);
        // The byte count and the time restart together, so the next window measures only what
        // arrives from here on.
        m_SpeedReceived = received;
        m_SpeedSeconds = 0.0f;
    }
    // The change happens here because the callbacks that set the flag have no state machine at
    // hand.
    if (m_UpdateAllComplete)
        ChangeState<ProcedurePreload>(fsm);
}

void ProcedureUpdateResource::OnLeave(engine::appfw::Fsm& fsm, bool isShutdown) {
    // Cleared first, so that an answer arriving during or after the clean-up below is ignored.
    m_Entered = false;
    DestroyForm(m_VexaUpdateResourceForm);
    CloseDialog();
    Subscribe(false);
    ProcedureBase::OnLeave(fsm, isShutdown);
}

// The early return keeps the handlers registered at most once and makes repeated removal do
// nothing.
void ProcedureUpdateResource::Subscribe(bool subscribe) {
    const auto& events = GameEntry::Event();
    if (!events || subscribe == m_Subscribed)
        return;
    m_Subscribed = subscribe;
    SubscribeHandlers(
        *events, subscribe,
        {{ResourceUpdateStartEventArgs::EventId, EventHandler(this, &ProcedureUpdateResource::OnResourceUpdateStart)},
         {ResourceUpdateChangedEventArgs::EventId,
          EventHandler(this, &ProcedureUpdateResource::OnResourceUpdateChanged)},
         {ResourceUpdateSuccessEventArgs::EventId,
          EventHandler(this, &ProcedureUpdateResource::OnResourceUpdateSuccess)},
         {ResourceUpdateFailureEventArgs::EventId,
          EventHandler(this, &ProcedureUpdateResource::OnResourceUpdateFailure)}});
}

// Serves both the first check and a retry. All counters go back to zero, so after a retry the
// counts and the progress refer only to what is still missing.
void ProcedureUpdateResource::CheckResources() {
    m_UpdateAllComplete = false;
    m_UpdateCount = 0;
    m_UpdateTotalZipLength = 0;
    m_UpdateSuccessCount = 0;
    m_UpdateLengthData.clear();
    m_SpeedSeconds = 0.0f;
    m_SpeedReceived = 0;
    m_DownloadSpeed = 0;
    const auto& resources = GameEntry::Resource();
    // With no resource component no check is started and m_UpdateAllComplete stays false, so the
    // procedure does not move on.
    if (!resources) {
        VexaDebug::Error("There is no resource component to update the resources with.");
        return;
    }
    // The callback holds only a weak reference, so it does not prolong the procedure's life
    // signal.
    const std::weak_ptr<bool> alive = m_Alive;
    resources->CheckResources([this, alive](int, int, int updateCount, std::int64_t updateTotalLength,
                                            std::int64_t updateTotalCompressedLength) {
        // The order matters: m_Entered is read through this, which is valid only if the lock
        // succeeded.
        if (alive.lock() && m_Entered)
            OnCheckResourcesComplete(updateCount, updateTotalLength, updateTotalCompressedLength);
    });
}

void ProcedureUpdateResource::OnCheckResourcesComplete(int updateCount, std::int64_t updateTotalLength,
                                                       std::int64_t updateTotalCompressedLength) {
    VexaDebug::Log("Check resources complete, '" + std::to_string(updateCount) +
                   "' resources need to update, zip length is '" + std::to_string(updateTotalCompressedLength) +
                   "', unzip length is '" + std::to_string(updateTotalLength) + "'.");
    m_UpdateCount = updateCount;
    m_UpdateTotalZipLength = updateTotalCompressedLength;
    // Nothing is missing, so neither the form nor a dialog is created and the next OnUpdate goes
    // on.
    if (updateCount <= 0) {
        m_UpdateAllComplete = true;
        return;
    }
    // Compares the compressed size, the same total that Progress divides by. The limit is 10485760
    // bytes: exactly that much starts without a question, one byte more asks.
    if (updateTotalCompressedLength > LargeDownloadLength && !m_LargeDownloadAccepted) {
        CloseDialog();
        const std::weak_ptr<bool> alive = m_Alive;
        m_Dialog = ProcedureCheckVersion::ShowConfirm("检测到新版本\n请更新后进行游戏，以获得更加流畅的体验。", "更新",
                                                      "退出", false, [this, alive](bool isConfirm) {
                                                          if (!alive.lock() || !m_Entered)
                                                              return;
                                                          // Drops the answered dialog, so Dialog() reports
                                                          // none and a later CloseDialog does not act on it.
                                                          m_Dialog = nullptr;
                                                          if (!isConfirm) {
                                                              GameEntry::Shutdown(engine::appfw::ShutdownType::Quit);
                                                              return;
                                                          }
                                                          // Stored before the download starts, so when a
                                                          // failed group leads back through CheckResources,
                                                          // the size test above lets it pass.
                                                          m_LargeDownloadAccepted = true;
                                                          StartUpdateResources();
                                                      });
        // The download does not start yet; it waits for the dialog's answer.
        return;
    }
    StartUpdateResources();
}

void ProcedureUpdateResource::StartUpdateResources() {
    // The form is created for the first download of a stay and reused by retries. If there is no
    // builtin data component it stays null, and the update runs without a progress display.
    if (!m_VexaUpdateResourceForm) {
        if (const auto& builtin = GameEntry::BuiltinDataGame())
            m_VexaUpdateResourceForm = builtin->CreateUpdateResourceForm();
    }
    VexaDebug::Log(std::string("Start update resource group '") + ResourceGroupName + "' ...");
    const std::weak_ptr<bool> alive = m_Alive;
    GameEntry::Resource()->UpdateResources(ResourceGroupName, [this, alive](const std::string& group, bool result) {
        if (alive.lock() && m_Entered)
            OnUpdateResourcesComplete(group, result);
    });
}

// Handles the result of the whole group; failures of single resources are only logged or prepared
// for another attempt in OnResourceUpdateFailure.
void ProcedureUpdateResource::OnUpdateResourcesComplete(const std::string& resourceGroupName, bool result) {
    if (result) {
        VexaDebug::Log("Update resource group '" + resourceGroupName + "' complete with no errors.");
        m_UpdateAllComplete = true;
        return;
    }
    VexaDebug::Error("Update resource group '" + resourceGroupName + "' complete with errors.");
    // Any earlier dialog is destroyed before m_Dialog is overwritten, since the reference to it
    // would otherwise be lost.
    CloseDialog();
    const std::weak_ptr<bool> alive = m_Alive;
    m_Dialog =
        ProcedureCheckVersion::ShowConfirm(UpdateFailedMessage, "重试", "退出", false, [this, alive](bool isConfirm) {
            if (!alive.lock() || !m_Entered)
                return;
            m_Dialog = nullptr;
            // Retrying starts from the check and not from the download, so that the missing
            // resources are counted afresh.
            if (isConfirm)
                CheckResources();
            else
                GameEntry::Shutdown(engine::appfw::ShutdownType::Quit);
        });
}

// The pointer leads into the vector and becomes invalid when an entry is added or erased, so use
// it only within the same handler. Null means that no download of that name has been noted.
ProcedureUpdateResource::UpdateLengthData* ProcedureUpdateResource::Find(const std::string& name) {
    for (UpdateLengthData& data : m_UpdateLengthData) {
        if (data.Name == name)
            return &data;
    }
    return nullptr;
}

void ProcedureUpdateResource::OnResourceUpdateStart(std::any, engine::appfw::GameEventArgs& e) {
    const auto& args = static_cast<ResourceUpdateEventArgs&>(e);
    // An entry that already exists is set back to 0 instead of getting a second one, which would
    // count the resource twice.
    if (UpdateLengthData* data = Find(args.Name())) {
        LogInvalid(args.Name());
        data->Length = 0;
        RefreshProgress();
        return;
    }
    // No refresh is needed here, as a new entry of 0 bytes leaves the sum unchanged.
    m_UpdateLengthData.push_back(UpdateLengthData{args.Name(), 0});
}

void ProcedureUpdateResource::OnResourceUpdateChanged(std::any, engine::appfw::GameEventArgs& e) {
    const auto& args = static_cast<ResourceUpdateEventArgs&>(e);
    UpdateLengthData* data = Find(args.Name());
    if (!data) {
        LogInvalid(args.Name());
        return;
    }
    // CurrentLength replaces the old value and is not added to it: reports of 400 and then 900
    // leave 900.
    data->Length = args.Data().CurrentLength;
    RefreshProgress();
}

void ProcedureUpdateResource::OnResourceUpdateSuccess(std::any, engine::appfw::GameEventArgs& e) {
    const auto& args = static_cast<ResourceUpdateEventArgs&>(e);
    UpdateLengthData* data = Find(args.Name());
    if (!data) {
        LogInvalid(args.Name());
        return;
    }
    VexaDebug::Log("Update resource '" + args.Name() + "' success.");
    // The finished resource counts with its full compressed size, even if the last change event
    // reported less. With 900 of 1000 bytes reported, the entry now becomes 1000.
    data->Length = args.Data().CompressedLength;
    ++m_UpdateSuccessCount;
    RefreshProgress();
}

// Tells a failure that will be tried again from a final one by the retry count. With a total of 3,
// count 1 erases the entry so that the next start event can add it anew, while count 3 is logged
// as an error and leaves the entry as it is.
void ProcedureUpdateResource::OnResourceUpdateFailure(std::any, engine::appfw::GameEventArgs& e) {
    const auto& data = static_cast<ResourceUpdateEventArgs&>(e).Data();
    const std::string text = "Update resource '" + data.Name + "' failure from '" + data.DownloadUri +
                             "' with error message '" + data.ErrorMessage + "', retry count '" +
                             std::to_string(data.RetryCount) + "'.";
    if (data.RetryCount >= data.TotalRetryCount) {
        VexaDebug::Error(text);
        return;
    }
    VexaDebug::Log(text);
    // Searches by iterator and not through Find, because erase needs one.
    const auto entry = std::find_if(m_UpdateLengthData.begin(), m_UpdateLengthData.end(),
                                    [&data](const UpdateLengthData& item) { return item.Name == data.Name; });
    if (entry == m_UpdateLengthData.end()) {
        LogInvalid(data.Name);
        return;
    }
    m_UpdateLengthData.erase(entry);
    // The erased bytes leave the sum, so the displayed progress can move backwards here.
    RefreshProgress();
}

// Adds up finished and running downloads alike, as both keep their entries in the list.
std::int64_t ProcedureUpdateResource::Received() const {
    std::int64_t received = 0;
    for (const UpdateLengthData& data : m_UpdateLengthData)
        received += data.Length;
    return received;
}

float ProcedureUpdateResource::Progress() const {
    // Avoids dividing by zero and judges by counts instead; with both counts at 0 the result is 1.
    if (m_UpdateTotalZipLength <= 0)
        return m_UpdateSuccessCount >= m_UpdateCount ? 1.0f : 0.0f;
    // The division is done in double, because a float cannot hold every byte count above 16777216
    // exactly. Received 3 MiB of 12 MiB gives 0.25, and the clamp keeps a sum larger than the
    // announced total at 1.
    const float progress =
        static_cast<float>(static_cast<double>(Received()) / static_cast<double>(m_UpdateTotalZipLength));
    return std::clamp(progress, 0.0f, 1.0f);
}

std::string ProcedureUpdateResource::ProgressDescription() const {
    const auto& localization = GameEntry::Localization();
    if (!localization)
        return {};
    // The order of the arguments is a contract with the localized text: finished count, total
    // count, received size, total size, progress as a number, then speed. Without a localization
    // component the text is empty.
    return localization->GetString(TipsKey, std::to_string(m_UpdateSuccessCount), std::to_string(m_UpdateCount),
                                   VexaStringUtils::GetLengthString(Received()),
                                   VexaStringUtils::GetLengthString(m_UpdateTotalZipLength), Progress(),
                                   VexaStringUtils::GetLengthString(m_DownloadSpeed));
}

// Does nothing while no form exists, so the event handlers can call it without checking.
void ProcedureUpdateResource::RefreshProgress() {
    if (m_VexaUpdateResourceForm)
        m_VexaUpdateResourceForm->SetProgress(Progress(), ProgressDescription());
}

// Used before a new dialog is shown and when the procedure is left, so that at most one is open.
void ProcedureUpdateResource::CloseDialog() {
    DestroyForm(m_Dialog);
}
