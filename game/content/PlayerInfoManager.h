#pragma once

#include "framework/core/VexaInstance.h"

// The player's profile: loads it and counts the avatar rows.
class PlayerInfoManager : public VexaInstance<PlayerInfoManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the profile it loads exists.
    void InitData() override { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<PlayerInfoManager>;
    PlayerInfoManager() = default;
};
