#pragma once

#include "framework/core/VexaInstance.h"

// Owns the game's remote parameters. Only the re-read after a native push exists so far; it does not yet read
// any parameter.
class RemoteConfigManager : public VexaInstance<RemoteConfigManager> {
public:
    // Returns at once; on the next frame logs "Remote config data loaded successfully.".
    void SyncNetworkRemoteConfig();

private:
    friend class VexaInstance<RemoteConfigManager>;
    RemoteConfigManager() = default;
};
