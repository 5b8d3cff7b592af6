#pragma once

#include "game/state/LevelData.h"

// The level in play as the record the save manager keeps: the board, the word queues, the hint lists, the
// relationships, the banners and the marked words.
LevelData TakeLevelSnapshot();

// Saves the level in play under the level record.
void SaveLevelInPlay();
