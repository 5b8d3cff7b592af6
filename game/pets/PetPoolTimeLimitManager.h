#pragma once

#include "framework/core/VexaInstance.h"
#include "game/tables/VexaGameTables.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The limited-time pet pools: keeps their table rows; their windows come with the limited pools' remote list.
class PetPoolTimeLimitManager : public VexaInstance<PetPoolTimeLimitManager> {
public:
    // Runs at every remote-configuration apply: takes the rows of "PetLimitedLotteryInfo".
    void Init();
    // Ids of the limited pools whose window holds now; none while pets are locked. Until the windows are read
    // from the remote list, no limited pool is open unless InTimePools names one.
    std::optional<std::vector<int>> GetInTimePool() const { return InTimePools; }
    std::string GetLimitedTimeEggSpritePath(int poolId) const {
        return poolId == 1 ? "Pet/Sprites/ui_Pet_egg_6" : "Pet/Sprites/ui_Pet_egg_5";
    }
    // The rows of a limited pool in table order; empty when none matches.
    std::vector<std::shared_ptr<VexaPetLimitedLotteryInfo>> AllPetCurrentBonusPool(int poolId) const;

    int InitCount = 0;
    // Stored until the pool windows come with the remote list.
    std::optional<std::vector<int>> InTimePools;

private:
    friend class VexaInstance<PetPoolTimeLimitManager>;
    PetPoolTimeLimitManager() = default;

    std::vector<std::shared_ptr<VexaPetLimitedLotteryInfo>> petLotteryInfos;
};
