#pragma once

#include "engine/json/JsonRecord.h"

#include <cstdint>

// The player's core record, saved under "PlayerData".
struct PlayerData {
    // The player's current level, at least 1.
    int Level = 1;
    // The gold balance.
    int64_t Gold = 0;
    // The remove-ads product is owned: no interstitial ads.
    bool NoAd = false;

    VEXA_JSON_RECORD(PlayerData, VEXA_FIELD(Level), VEXA_FIELD(Gold), VEXA_FIELD(NoAd))
};
