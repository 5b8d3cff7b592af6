#pragma once

#include "engine/json/JsonRecord.h"

#include <cstdint>

// The player's core record, saved under "PlayerData". A new record takes its gold and hint counts from the remote
// configuration, so it must be loaded before the first record is made.
struct PlayerData {
    PlayerData();

    // The level played next, counted from 1.
    int Level = 1;
    // Coins, item 1001.
    int64_t Gold = 0;
    // Word hints owned, item 2002.
    int WordPropCount = 1;
    // Group hints owned, item 2001.
    int GroupPropCount = 1;
    // Star points, item 2012.
    int Integral = 0;
    int UserTag = 0;
    int PackageVersion = 0;
    // The remove-ads product is owned: no interstitial ads.
    bool NoAd = false;
    int SuperHintCollectProgress = 0;
    bool IsFirstActiveSuperWordProp = true;
    int SuperHintActiveTime = 0;
    bool IsFirstAutoHint = true;

    VEXA_JSON_RECORD(PlayerData, VEXA_FIELD(Level), VEXA_FIELD(Gold), VEXA_FIELD(WordPropCount),
                     VEXA_FIELD(GroupPropCount), VEXA_FIELD(Integral), VEXA_FIELD(UserTag), VEXA_FIELD(PackageVersion),
                     VEXA_FIELD(NoAd), VEXA_FIELD(SuperHintCollectProgress), VEXA_FIELD(IsFirstActiveSuperWordProp),
                     VEXA_FIELD(SuperHintActiveTime), VEXA_FIELD(IsFirstAutoHint))
};
