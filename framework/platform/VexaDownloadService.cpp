/*
 * Starts single-file downloads and routes the download component's events back to the file they
 * belong to. InitData has to run first, since it fetches the component AddDownload needs and hooks
 * up the handlers. AddDownload checks the target, starts the transfer and stores a record under
 * the component's serial id. The event handlers share the Handle template, which finds that record
 * by id, lets the handler update it and then runs the record's action with a status. The link
 * between the two halves is mDictionary.
 */
#include "framework/platform/VexaDownloadService.h"

#include "engine/appfw/DownloadComponent.h"
#include "engine/appfw/DownloadEventArgs.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/PathInside.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaFileUtils.h"
#include "framework/core/VexaGameEntryBase.h"

using engine::appfw::DownloadEventArgs;
using engine::appfw::EventHandler;
using engine::appfw::GameEventArgs;

namespace {

// The path and the file name both stay below the shared storage.
std::optional<std::string> SafeTarget(const std::string& downloadPath, const std::string& fileName) {
    // Stops before the path check, so leaving out the folder can't put a file directly into the
    // storage root.
    if (downloadPath.empty())
        return std::nullopt;
    const auto folder = engine::appfw::PathInside("", downloadPath);
    const auto file = engine::appfw::PathInside("", fileName);
    // The file name may hold no separator of either kind, so the file lands directly in the
    // folder: "pics" with "a.png" passes this test, "pics" with "sub/a.png" does not.
    if (!folder || !file || fileName.find_first_of("/\\") != std::string::npos)
        return std::nullopt;
    // Plain concatenation with no separator added, so it relies on GetCustomPath answering a
    // folder text that already ends in one.
    return VexaFileUtils::GetCustomPath(folder->string()) + file->string();
}

} // namespace

void VexaDownloadService::InitData() {
    VexaInstance::InitData();
    mDownloadComponent = VexaGameEntryBase::Download();
    const auto& events = VexaGameEntryBase::Event();
    // Without an event component nothing is subscribed, and the actions of later downloads are
    // then not run from here.
    if (!events)
        return;
    const auto& self = Instance();
    events->Subscribe(engine::appfw::DownloadStartEventArgs::EventId,
                      EventHandler(self, &VexaDownloadService::OnDownloadStart));
    events->Subscribe(engine::appfw::DownloadUpdateEventArgs::EventId,
                      EventHandler(self, &VexaDownloadService::OnDownloadUpdate));
    events->Subscribe(engine::appfw::DownloadSuccessEventArgs::EventId,
                      EventHandler(self, &VexaDownloadService::OnDownloadSuccess));
    events->Subscribe(engine::appfw::DownloadFailureEventArgs::EventId,
                      EventHandler(self, &VexaDownloadService::OnDownloadFailure));
}

int VexaDownloadService::AddDownload(const std::string& downloadPath, const std::string& fileName,
                                     const std::string& downloadUri, const std::any& userData,
                                     DownloadData::ActionType action) {
    // The target is settled before the component is touched, so a refused call leaves neither a
    // transfer nor a record behind.
    const auto path = SafeTarget(downloadPath, fileName);
    if (!path) {
        VexaDebug::Error("Download refused: '" + downloadPath + "' and '" + fileName +
                         "' must name a file below the download folder.");
        return 0;
    }
    VexaDebug::Log("path=" + *path);
    // Still null when InitData has not run or found no component in the registry.
    if (!mDownloadComponent) {
        VexaDebug::Error("Download refused: there is no download component for '" + downloadUri + "'.");
        return 0;
    }
    // The record can only be stored after this call, because the id it answers is the record's
    // key.
    const int serialId = mDownloadComponent->AddDownload(*path, downloadUri, userData);
    auto data = std::make_shared<DownloadData>();
    data->SerialId = serialId;
    data->DownloadUri = downloadUri;
    data->DownloadPath = *path;
    data->Action = std::move(action);
    // Overwrites an earlier record should the component ever answer the same id again.
    mDictionary[serialId] = data;
    return serialId;
}

namespace {

// Runs `step` on this service's record of the event's download (events of other downloads are ignored), then
// hands the status it answers to the record's action.
template <class Args, class Step>
void Handle(const std::map<int, std::shared_ptr<DownloadData>>& dictionary, GameEventArgs& e, Step step) {
    // The id check is what makes the cast below valid, so each handler must name the event type it
    // subscribed to.
    if (e.Id() != Args::EventId)
        return;
    const auto& args = static_cast<const DownloadEventArgs&>(e);
    auto found = dictionary.find(args.SerialId());
    if (found == dictionary.end())
        return;
    // A copy of the pointer, not a reference into the map, so the record outlives the action even
    // if that action changes the dictionary.
    const std::shared_ptr<DownloadData> data = found->second;
    // The step runs before the action, so the action already sees the updated lengths.
    const CallBackStatus status = step(*data, args);
    if (data->Action)
        data->Action(status, data);
}

} // namespace

void VexaDownloadService::OnDownloadStart(std::any, GameEventArgs& e) {
    Handle<engine::appfw::DownloadStartEventArgs>(mDictionary, e,
                                                  [](DownloadData& data, const DownloadEventArgs& args) {
                                                      data.TotalLength = args.CurrentLength();
                                                      return CallBackStatus::CALL_START;
                                                  });
}

void VexaDownloadService::OnDownloadUpdate(std::any, GameEventArgs& e) {
    Handle<engine::appfw::DownloadUpdateEventArgs>(mDictionary, e,
                                                   [](DownloadData& data, const DownloadEventArgs& args) {
                                                       data.CurrentLength = args.CurrentLength();
                                                       return CallBackStatus::CALL_UPDATE;
                                                   });
}

void VexaDownloadService::OnDownloadSuccess(std::any, GameEventArgs& e) {
    Handle<engine::appfw::DownloadSuccessEventArgs>(mDictionary, e,
                                                    [](DownloadData& data, const DownloadEventArgs& args) {
                                                        data.CurrentLength = args.CurrentLength();
                                                        VexaDebug::Log("DownloadSuccess=" + data.DownloadUri);
                                                        return CallBackStatus::CALL_SUCCESS;
                                                    });
}

void VexaDownloadService::OnDownloadFailure(std::any, GameEventArgs& e) {
    // Leaves the record as it was, so after a failure CurrentLength still shows the last value an
    // update stored.
    Handle<engine::appfw::DownloadFailureEventArgs>(mDictionary, e, [](DownloadData&, const DownloadEventArgs& args) {
        VexaDebug::Log("Download failure, download serial id '" + std::to_string(args.SerialId()) +
                       "', download path '" + args.DownloadPath() + "', download uri '" + args.DownloadUri() +
                       "', error message '" + args.ErrorMessage() + "'.");
        return CallBackStatus::CALL_FALIED;
    });
}
