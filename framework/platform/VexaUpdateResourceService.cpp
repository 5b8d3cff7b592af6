#include "framework/platform/VexaUpdateResourceService.h"

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/ResourceUpdateEventArgs.h"
#include "engine/base/Exception.h"
#include "engine/base/Utf16.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

#include <algorithm>

using engine::appfw::EventHandler;
using engine::appfw::GameEventArgs;
using engine::appfw::ResourceUpdateEventArgs;

namespace {

template <class Args> const ResourceUpdateEventArgs* As(GameEventArgs& e) {
    return e.Id() == Args::EventId ? static_cast<const ResourceUpdateEventArgs*>(&e) : nullptr;
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

void VexaUpdateResourceService::InitData() {
    VexaInstance::InitData();
}

void VexaUpdateResourceService::UpdateResources(const std::string& resourceGroupName,
                                                const VexaResUpdateCallBack& callBack, int priority,
                                                const VexaResUpdateCallBack& callBack2) {
    if (mDownloadDatas.empty()) {
        Subscribe();
        mTotalLength = 0;
        mCurLength = 0;
        mCurUpdateGroupName.clear();
        ClearUpdateData();
    }
    if (auto queued = FindGroup(resourceGroupName)) {
        queued->Priority = priority;
        VexaDebug::LogDR("Resources: The resource {0} is already in the Resources download queue", resourceGroupName);
        return;
    }
    auto data = ResDownloadData::Create(resourceGroupName, priority, callBack);
    if (!callBack2.IsEmpty())
        data->CallBack.Add(callBack2);
    mDownloadDatas.push_back(data);
    ResDownload(data, "");
}

void VexaUpdateResourceService::CancelCallBack(const std::string& groupName, const VexaResUpdateCallBack& callBack) {
    if (auto queued = FindGroup(groupName))
        queued->CallBack.Remove(callBack);
}

std::string VexaUpdateResourceService::GetGroupName(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    const int length = engine::Utf16::Length(last);
    const std::string group = length < 4 ? std::string() : engine::Utf16::Substring(last, 0, length - 4);
    VexaDebug::LogD("Resources: groupName={0}", group);
    return group;
}

void VexaUpdateResourceService::DoDestroy() {
    for (const auto& data : mDownloadDatas)
        data->Release();
    mDownloadDatas.clear();
    ClearUpdateData();
    mCurUpdateGroupName.clear();
    mTotalLength = 0;
    mCurLength = 0;
    mDownLoadCount = 0;
    mDownLoadTatolCount = 1;
}

std::vector<std::pair<int, EventHandler>> VexaUpdateResourceService::Handlers() {
    const auto& self = Instance();
    return {{engine::appfw::ResourceUpdateStartEventArgs::EventId,
             EventHandler(self, &VexaUpdateResourceService::OnResourceUpdateStart)},
            {engine::appfw::ResourceUpdateChangedEventArgs::EventId,
             EventHandler(self, &VexaUpdateResourceService::OnResourceUpdateChanged)},
            {engine::appfw::ResourceUpdateSuccessEventArgs::EventId,
             EventHandler(self, &VexaUpdateResourceService::OnResourceUpdateSuccess)},
            {engine::appfw::ResourceUpdateFailureEventArgs::EventId,
             EventHandler(self, &VexaUpdateResourceService::OnResourceUpdateFailure)}};
}

void VexaUpdateResourceService::Subscribe() {
    const auto& events = VexaGameEntryBase::Event();
    if (!events)
        return;
    for (const auto& [id, handler] : Handlers()) {
        if (!events->Check(id, handler))
            events->Subscribe(id, handler);
    }
}

void VexaUpdateResourceService::Unsubscribe() {
    const auto& events = VexaGameEntryBase::Event();
    if (!events)
        return;
    for (const auto& [id, handler] : Handlers()) {
        if (events->Check(id, handler))
            events->Unsubscribe(id, handler);
    }
}

void VexaUpdateResourceService::ResRmove(const std::shared_ptr<ResDownloadData>& downloadData) {
    if (!downloadData)
        return;
    std::erase(mDownloadDatas, downloadData);
    downloadData->Release();
    --mDownLoadCount;
}

void VexaUpdateResourceService::ResFailure(const std::shared_ptr<ResDownloadData>& downloadData) {
    if (!downloadData)
        return;
    downloadData->IsDownload = false;
    --mDownLoadCount;
}

void VexaUpdateResourceService::ResDownload(const std::shared_ptr<ResDownloadData>& downloadData,
                                            const std::string& lastResName) {
    if (!downloadData || downloadData->IsDownload || mDownLoadCount >= mDownLoadTatolCount)
        return;
    ++mDownLoadCount;
    if (lastResName.empty())
        VexaDebug::LogD("Resources: start downloading {0}", downloadData->GroupName);
    else
        VexaDebug::LogD("Resources: successfully downloaded {0}, starting to download {1}", lastResName,
                        downloadData->GroupName);
    downloadData->IsDownload = true;
    mCurUpdateGroupName = downloadData->GroupName;
    const auto& resource = VexaGameEntryBase::Resource();
    try {
        if (!resource)
            throw engine::InvalidOperationException("There is no resource component.");
        const auto self = std::weak_ptr<VexaUpdateResourceService>(Instance());
        resource->UpdateResources(downloadData->GroupName, [self](const std::string& groupName, bool result) {
            if (auto service = self.lock())
                service->OnUpdateResourcesComplete(groupName, result);
        });
    } catch (const engine::Exception& exception) {
        // A group the component refuses ends at once with errors, so that the queue goes on.
        VexaDebug::Error("Resources: can not update " + downloadData->GroupName + ": " + exception.what());
        OnUpdateResourcesComplete(downloadData->GroupName, false);
    }
}

void VexaUpdateResourceService::OnUpdateResourcesComplete(const std::string& groupName, bool result) {
    VexaDebug::LogD("Resources: update {0} complete.", groupName);
    const auto data = FindGroup(groupName);
    mCurUpdateGroupName.clear();
    if (result) {
        VexaDebug::LogD("Resources: successfully downloaded assets {0} without any errors", groupName);
        if (data)
            data->CallBack(CallBackStatus::CALL_SUCCESS, mCurLength, mTotalLength, groupName);
    } else {
        if (data)
            data->CallBack(CallBackStatus::CALL_FALIED, mCurLength, mTotalLength, groupName);
        VexaDebug::LogDR("Resources: successfully downloaded assets {0} with errors", groupName);
    }
    ResRmove(data);

    std::shared_ptr<ResDownloadData> next;
    for (const auto& queued : mDownloadDatas) {
        if (!queued->IsDownload && (!next || queued->Priority > next->Priority))
            next = queued;
    }
    if (next) {
        ResDownload(next, groupName);
    } else if (mDownloadDatas.empty()) {
        Unsubscribe();
        ClearUpdateData();
    }
}

void VexaUpdateResourceService::OnResourceUpdateStart(std::any sender, GameEventArgs& e) {
    (void)sender;
    const auto* args = As<engine::appfw::ResourceUpdateStartEventArgs>(e);
    if (!args)
        return;
    const auto& data = args->Data();
    if (auto seen = FindUpdate(data.Name); seen != mUpdateData.end()) {
        VexaDebug::LogW("Resources: update '{0}' is invalid.", data.Name);
        (*seen)->Length = 0;
    }
    VexaDebug::LogD("Resources: update {0} start.", data.GroupName);
    mCurLength = 0;
    mTotalLength = data.CompressedLength;
    auto update = UpdateData::Create(data.Name, data.GroupName, ClampToInt(data.CompressedLength));
    update->DownloadData = FindGroup(data.GroupName);
    mUpdateData.push_back(update);
    if (update->DownloadData)
        update->DownloadData->CallBack(CallBackStatus::CALL_START, 0, mTotalLength, data.Name);
}

void VexaUpdateResourceService::OnResourceUpdateChanged(std::any sender, GameEventArgs& e) {
    (void)sender;
    const auto* args = As<engine::appfw::ResourceUpdateChangedEventArgs>(e);
    if (!args)
        return;
    const auto& data = args->Data();
    const auto seen = FindUpdate(data.Name);
    if (seen == mUpdateData.end())
        return;
    (*seen)->Length = ClampToInt(data.CurrentLength);
    mCurLength = data.CurrentLength;
    if ((*seen)->DownloadData)
        (*seen)->DownloadData->CallBack(CallBackStatus::CALL_UPDATE, mCurLength, mTotalLength, data.Name);
}

void VexaUpdateResourceService::OnResourceUpdateSuccess(std::any sender, GameEventArgs& e) {
    (void)sender;
    const auto* args = As<engine::appfw::ResourceUpdateSuccessEventArgs>(e);
    if (!args)
        return;
    const auto& data = args->Data();
    VexaDebug::LogD("Resources: Update '{0}' success.", data.Name);
    if (auto seen = FindUpdate(data.Name); seen != mUpdateData.end()) {
        (*seen)->Length = ClampToInt(data.CompressedLength);
        VexaDebug::LogD("Resources: Success={0}={1}", data.GroupName, (*seen)->Length);
    }
}

void VexaUpdateResourceService::OnResourceUpdateFailure(std::any sender, GameEventArgs& e) {
    (void)sender;
    const auto* args = As<engine::appfw::ResourceUpdateFailureEventArgs>(e);
    if (!args)
        return;
    const auto& data = args->Data();
    const std::string message =
        "Resources: Update '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.";
    if (data.RetryCount < data.TotalRetryCount)
        VexaDebug::LogD(message, data.Name, data.DownloadUri, data.ErrorMessage, data.RetryCount);
    else
        VexaDebug::LogDR(message, data.Name, data.DownloadUri, data.ErrorMessage, data.RetryCount);
    // The group stays running either way: the resource component goes on with it and reports its end.
    if (auto group = FindGroup(data.GroupName))
        group->CallBack(CallBackStatus::CALL_FALIED, mCurLength, mTotalLength, data.GroupName);

    if (auto seen = FindUpdate(data.Name); seen != mUpdateData.end()) {
        VexaDebug::LogD("Resources: mUpdateData Remove {0}", data.Name);
        (*seen)->Release();
        mUpdateData.erase(seen);
    }
}

std::shared_ptr<ResDownloadData> VexaUpdateResourceService::FindGroup(const std::string& groupName) const {
    for (const auto& data : mDownloadDatas) {
        if (data->GroupName == groupName)
            return data;
    }
    return nullptr;
}

std::vector<std::shared_ptr<UpdateData>>::iterator VexaUpdateResourceService::FindUpdate(const std::string& name) {
    return std::find_if(mUpdateData.begin(), mUpdateData.end(),
                        [&](const std::shared_ptr<UpdateData>& data) { return data->mPathName == name; });
}

void VexaUpdateResourceService::ClearUpdateData() {
    for (const auto& data : mUpdateData)
        data->Release();
    mUpdateData.clear();
}
