#pragma once

#include "framework/platform/ResDownloadData.h"

#include <string>
#include <vector>

class VexaUpdateResourceService;

// Resource-group updates asked for by name, handed to the update queue.
class VexaNetworkExtension {
public:
    // Queues the group with the callback (VexaUpdateResourceService::UpdateResources), which reports its progress
    // and its end.
    static void TryUpdateResources(VexaUpdateResourceService& updateService, const std::string& resourceGroupName,
                                   const VexaResUpdateCallBack& callBack);
    // Queues each group with the same callback, in order.
    static void TryUpdateResources(VexaUpdateResourceService& updateService,
                                   const std::vector<std::string>& resourceGroupNames,
                                   const VexaResUpdateCallBack& callBack);
};
