#pragma once

#include "framework/core/VexaInstance.h"
#include "game/puzzle/LevelManager.h"

// The racing duel: loads its record and its table row.
class RacingDuelManager : public VexaInstance<RacingDuelManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    // Adds the merges of the level just completed to the player's duel score.
    void AddPlayerScore() { PlayerScore += LevelManager::MergeCount(); }

    int InitCount = 0;
    int PlayerScore = 0;

private:
    friend class VexaInstance<RacingDuelManager>;
    RacingDuelManager() = default;
};
