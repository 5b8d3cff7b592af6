#pragma once

#include "framework/core/VexaInstance.h"

// Owns the game's remote parameters. Only the re-read after a native push exists so far, and no parameter is
// read yet.
class RemoteConfigManager : public VexaInstance<RemoteConfigManager> {
public:
    // Re-reads the game's remote parameters after a push from the platform component.
    static void RegisterGameProvider();

    // Returns at once; on the next frame logs that nothing was loaded and how many entries the platform
    // component's remote-configuration cache holds.
    void SyncNetworkRemoteConfig();

    // Start-up's local load (defined in RemoteConfigStartup.cpp): no parameter is read yet, so it only runs
    // UpdateManagerData and marks the load done.
    void InitLocalRemoteConfig();
    // Initialises the feature managers in their fixed order.
    void UpdateManagerData();
    bool HaveLoadLocalRemoteConfig = false;

private:
    friend class VexaInstance<RemoteConfigManager>;
    RemoteConfigManager() = default;
};
