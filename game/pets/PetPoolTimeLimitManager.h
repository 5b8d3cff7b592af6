#pragma once

#include "framework/core/VexaInstance.h"

#include <optional>
#include <string>
#include <vector>

// The limited-time pet pools: keeps their remote pools and table rows.
class PetPoolTimeLimitManager : public VexaInstance<PetPoolTimeLimitManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }
    // Ids of the limited pools whose window holds now; none while pets are locked.
    std::optional<std::vector<int>> GetInTimePool() const { return InTimePools; }
    std::string GetLimitedTimeEggSpritePath(int poolId) const {
        return poolId == 1 ? "Pet/Sprites/ui_Pet_egg_6" : "Pet/Sprites/ui_Pet_egg_5";
    }

    int InitCount = 0;
    // Stored until the pool windows come with the pool rows.
    std::optional<std::vector<int>> InTimePools;

private:
    friend class VexaInstance<PetPoolTimeLimitManager>;
    PetPoolTimeLimitManager() = default;
};
