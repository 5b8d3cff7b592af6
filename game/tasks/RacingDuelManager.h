#pragma once

#include "framework/core/VexaInstance.h"

// The racing duel: loads its record and its table row.
enum class RacingDuelStep { NotBegun = 0, InTheDuel = 1, PendingSettlement = 2 };

class RacingDuelManager : public VexaInstance<RacingDuelManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    // Adds the merges of the level just completed (the level flow hands them over) to the player's duel score.
    void AddPlayerScore(int mergeCount) { PlayerScore += mergeCount; }

    // No duel runs until the duel records exist.
    bool CheckIsInDuel() const { return false; }
    RacingDuelStep GetRacingDuelStep() const { return Step; }
    bool CheckForcePopup() const { return false; }

    int InitCount = 0;
    RacingDuelStep Step = RacingDuelStep::NotBegun;
    int PlayerScore = 0;

private:
    friend class VexaInstance<RacingDuelManager>;
    RacingDuelManager() = default;
};
