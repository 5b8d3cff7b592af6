#pragma once

#include "engine/runtime/Task.h"
#include "game/puzzle/WordItem.h"

// The debug auto-player: completes the board group by group at eight times the game speed and goes on from level
// to level. It acts only while debug mode is on.
class AutoPlay {
public:
    inline static bool IsAutoPlay = false;

    static void StartAutoPlay();
    static void StopAutoPlay();
    // The engine's time scale.
    static void SetSpeed(int speed);
    // Plans and plays the swaps that complete one group.
    static void GetSameGroupWordItems();
    // One swap, as a player's drop makes it.
    static engine::Task<void> ExchangeTwoWordItems(WordItemPtr item1, WordItemPtr item2);
};
