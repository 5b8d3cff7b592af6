#pragma once

#include "engine/appfw/ReferencePool.h"
#include "engine/base/Delegate.h"
#include "framework/platform/CallBackStatus.h"

#include <cstdint>
#include <memory>
#include <string>

// Progress of a resource-group update: (status, current length, total length, name).
using VexaResUpdateCallBack = engine::Delegate<void(CallBackStatus status, std::int64_t currentLength,
                                                    std::int64_t totalLength, const std::string& name)>;

// One queued resource group of VexaUpdateResourceService, pooled.
class ResDownloadData : public engine::appfw::IReference {
public:
    std::string GroupName;
    // The group's update is running.
    bool IsDownload = false;
    // Higher starts first.
    int Priority = 0;
    engine::DelegateList<void(CallBackStatus, std::int64_t, std::int64_t, const std::string&)> CallBack;

    // Taken from the pool, not running.
    static std::shared_ptr<ResDownloadData> Create(const std::string& groupName, int priority,
                                                   const VexaResUpdateCallBack& callBack);
    // Forgets the callbacks and clears IsDownload.
    void Clear() override;
    // Back to the pool.
    void Release();
};

// One resource seen during the running updates, pooled.
class UpdateData : public engine::appfw::IReference {
public:
    // The resource name.
    std::string mPathName;
    // The queued group it belongs to, if any.
    std::shared_ptr<ResDownloadData> DownloadData;
    std::string GroupName;
    // Bytes so far.
    int Length = 0;
    // Compressed size.
    int TotalLength = 0;

    static std::shared_ptr<UpdateData> Create(const std::string& pathName, const std::string& groupName,
                                              int totalLength);
    void Clear() override;
    void Release();
};
