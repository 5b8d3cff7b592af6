/*
 * Passes resource group names to the update service one call at a time, keeping no state of its
 * own.
 */
#include "game/shell/VexaNetworkExtension.h"

#include "framework/platform/VexaUpdateResourceService.h"

void VexaNetworkExtension::TryUpdateResources(VexaUpdateResourceService& updateService,
                                              const std::string& resourceGroupName,
                                              const VexaResUpdateCallBack& callBack) {
    updateService.UpdateResources(resourceGroupName, callBack);
}

void VexaNetworkExtension::TryUpdateResources(VexaUpdateResourceService& updateService,
                                              const std::vector<std::string>& resourceGroupNames,
                                              const VexaResUpdateCallBack& callBack) {
    // An empty list queues nothing, so the callback is not handed over at all; a name listed twice
    // is requested twice.
    for (const std::string& name : resourceGroupNames)
        updateService.UpdateResources(name, callBack);
}
