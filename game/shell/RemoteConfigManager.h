#pragma once

#include "framework/core/VexaInstance.h"

// Owns the game's remote parameters. Only the re-read after a native push exists so far, and no parameter is
// read yet.
class RemoteConfigManager : public VexaInstance<RemoteConfigManager> {
public:
    // Re-reads the game's remote parameters after a push from the platform component.
    static void RegisterGameProvider();

    // Returns at once; on the next frame logs that the re-read found no game parameter to read.
    void SyncNetworkRemoteConfig();

private:
    friend class VexaInstance<RemoteConfigManager>;
    RemoteConfigManager() = default;
};
