#pragma once

#include "framework/core/VexaInstance.h"

// Owns the game's remote parameters. Only the re-read after a native push exists so far; it does not yet read
// any parameter.
class RemoteConfigManager : public VexaInstance<RemoteConfigManager> {
public:
    // Returns at once; on the next frame logs that nothing was loaded and how many entries the platform
    // component's remote-configuration cache holds.
    void SyncNetworkRemoteConfig();

private:
    friend class VexaInstance<RemoteConfigManager>;
    RemoteConfigManager() = default;
};
