#pragma once

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/GameEventArgs.h"
#include "framework/core/VexaInstance.h"
#include "framework/platform/ResDownloadData.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Queues resource groups to be updated by the framework's resource component (ResourceComponent::UpdateResources),
// runs one at a time, the highest priority first, and turns the component's per-resource events into progress
// callbacks of the group: (CALL_START, 0, total, resource), (CALL_UPDATE, current, total, resource), and at the
// group's end (CALL_SUCCESS or CALL_FALIED, current, total, group).
//
// A failed try of a resource reports CALL_FALIED with the group name. The group stays running (and counted) after
// any failure, since the component goes on with the group's retries and other resources; it leaves the queue when
// the component reports the group complete, which also starts the next one. Main thread only.
class VexaUpdateResourceService : public VexaInstance<VexaUpdateResourceService> {
public:
    // Asks for a group update. A group already queued only takes the new priority (the new callbacks are not
    // added).
    void UpdateResources(const std::string& resourceGroupName, const VexaResUpdateCallBack& callBack, int priority = 0,
                         const VexaResUpdateCallBack& callBack2 = nullptr);
    // Removes that callback from the queued group; nothing when either is absent.
    void CancelCallBack(const std::string& groupName, const VexaResUpdateCallBack& callBack);
    // The last piece of name after "/", without its last 4 characters (a file extension); "" when it is shorter.
    std::string GetGroupName(const std::string& name);

    void DoDestroy() override;
    void InitData() override;
    // Adds or removes the four handlers of the resource-update events; both are idempotent.
    void Subscribe();
    void Unsubscribe();
    // Removes the group from the queue, returns it to the pool and lowers the running count.
    void ResRmove(const std::shared_ptr<ResDownloadData>& downloadData);
    // Marks the group not running and lowers the running count.
    void ResFailure(const std::shared_ptr<ResDownloadData>& downloadData);

    // The groups, in the order they were asked for.
    std::vector<std::shared_ptr<ResDownloadData>> mDownloadDatas;
    // The resources seen during the running updates.
    std::vector<std::shared_ptr<UpdateData>> mUpdateData;
    std::string mCurUpdateGroupName;
    std::int64_t mTotalLength = 0;
    std::int64_t mCurLength = 0;
    // Updates running, and the most that may run at once.
    std::int64_t mDownLoadCount = 0;
    std::int64_t mDownLoadTatolCount = 1;

private:
    friend class VexaInstance<VexaUpdateResourceService>;
    VexaUpdateResourceService() = default;

    void ResDownload(const std::shared_ptr<ResDownloadData>& downloadData, const std::string& lastResName);
    void OnUpdateResourcesComplete(const std::string& groupName, bool result);
    void OnResourceUpdateStart(std::any sender, engine::appfw::GameEventArgs& e);
    void OnResourceUpdateChanged(std::any sender, engine::appfw::GameEventArgs& e);
    void OnResourceUpdateSuccess(std::any sender, engine::appfw::GameEventArgs& e);
    void OnResourceUpdateFailure(std::any sender, engine::appfw::GameEventArgs& e);

    // The four handlers with the ids of their events.
    std::vector<std::pair<int, engine::appfw::EventHandler>> Handlers();
    std::shared_ptr<ResDownloadData> FindGroup(const std::string& groupName) const;
    std::vector<std::shared_ptr<UpdateData>>::iterator FindUpdate(const std::string& name);
    void ClearUpdateData();
};
