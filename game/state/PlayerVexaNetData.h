#pragma once

#include <string>

// A player's id on the game server and whether the server made the player just now.
struct PlayerVexaNetData {
    std::string mPlayerId;
    bool mNewUser = false;
};
