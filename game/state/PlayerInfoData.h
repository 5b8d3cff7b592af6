#pragma once

#include "engine/json/JsonRecord.h"

#include <string>

// A player's profile as it is saved (under "PlayerInfoDataKey") and as the racing duel shows its opponent.
struct PlayerInfoData {
    // Counted from 0; avatar k shows the avatar table's row k + 1.
    int AvatarId = 0;
    std::string PlayerName = "Player";
    // True once the player has chosen a name.
    bool IsNameCustomized = false;

    bool operator==(const PlayerInfoData&) const = default;

    VEXA_JSON_RECORD(PlayerInfoData, VEXA_FIELD(AvatarId), VEXA_FIELD(PlayerName), VEXA_FIELD(IsNameCustomized))
};
