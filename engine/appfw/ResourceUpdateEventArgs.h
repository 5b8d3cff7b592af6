#pragma once

#include "engine/appfw/EventArgsOf.h"
#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/GameEventArgs.h"

#include <cstdint>
#include <string>

namespace engine::appfw {

// One resource of a group update (ResourceComponent::UpdateResources).
struct ResourceUpdateEventData {
    std::string Name{};
    std::string GroupName{};
    // The file in the read-write folder.
    std::string DownloadPath{};
    std::string DownloadUri{};
    // Bytes received so far; the file's length at the success.
    std::int64_t CurrentLength = 0;
    // The length the version list gives.
    std::int64_t CompressedLength = 0;
    // Failure only: why, the failures of this resource so far, and how many it may have in all.
    std::string ErrorMessage{};
    int RetryCount = 0;
    int TotalRetryCount = 0;
};

class ResourceUpdateEventArgs : public GameEventArgs {
public:
    const ResourceUpdateEventData& Data() const { return m_Data; }
    const std::string& Name() const { return m_Data.Name; }
    const std::string& GroupName() const { return m_Data.GroupName; }
    void Clear() override { m_Data = {}; }

protected:
    void Fill(ResourceUpdateEventData data) { m_Data = std::move(data); }

private:
    ResourceUpdateEventData m_Data;
};

using ResourceUpdateStartEventArgs = EventArgsOf<ResourceUpdateEventArgs, FrameworkEventIds::ResourceUpdateStart>;
using ResourceUpdateChangedEventArgs = EventArgsOf<ResourceUpdateEventArgs, FrameworkEventIds::ResourceUpdateChanged>;
using ResourceUpdateSuccessEventArgs = EventArgsOf<ResourceUpdateEventArgs, FrameworkEventIds::ResourceUpdateSuccess>;
using ResourceUpdateFailureEventArgs = EventArgsOf<ResourceUpdateEventArgs, FrameworkEventIds::ResourceUpdateFailure>;

} // namespace engine::appfw
