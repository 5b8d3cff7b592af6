#pragma once

// The rules engine's configuration: hint and item settings of the remote configuration.
class GamePlayManager {
public:
    // Runs at every remote-configuration apply; counts the runs until the settings it takes exist.
    static void UpdateConfig() { ++s_UpdateCount; }
    static int UpdateCount() { return s_UpdateCount; }

private:
    inline static int s_UpdateCount = 0;
};
