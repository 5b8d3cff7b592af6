/*
 * Takes the two kinds of update records from the reference pool, fills them and hands them back.
 */
#include "framework/platform/ResDownloadData.h"

std::shared_ptr<ResDownloadData> ResDownloadData::Create(const std::string& groupName, int priority,
                                                         const VexaResUpdateCallBack& callBack) {
    // A pooled object may have been used before, and Clear leaves GroupName and Priority alone, so
    // both are overwritten here.
    auto data = engine::appfw::ReferencePool::Acquire<ResDownloadData>();
    data->GroupName = groupName;
    data->Priority = priority;
    data->IsDownload = false;
    data->CallBack.Add(callBack);
    return data;
}

void ResDownloadData::Clear() {
    CallBack.Clear();
    IsDownload = false;
}

void ResDownloadData::Release() {
    engine::appfw::ReferencePool::Release(this);
}

std::shared_ptr<UpdateData> UpdateData::Create(const std::string& pathName, const std::string& groupName,
                                               int totalLength) {
    // DownloadData is not set here; linking the record to a queued group is left to the caller.
    auto data = engine::appfw::ReferencePool::Acquire<UpdateData>();
    data->mPathName = pathName;
    data->GroupName = groupName;
    data->TotalLength = totalLength;
    data->Length = 0;
    return data;
}

void UpdateData::Clear() {
    mPathName.clear();
    // Drops the shared reference, so that a pooled record does not keep its group alive.
    DownloadData.reset();
    GroupName.clear();
    Length = 0;
    TotalLength = 0;
}

void UpdateData::Release() {
    engine::appfw::ReferencePool::Release(this);
}
