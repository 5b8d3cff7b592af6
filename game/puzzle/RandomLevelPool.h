#pragma once

#include "game/tables/VexaLevelInfo.h"

#include <array>
#include <string>
#include <vector>

// What the level generator takes from the pool of authored levels, shared with the content check.
namespace level_pool {

inline constexpr int FinalCount = 6;
inline constexpr int MostMiddlesPerFinal = 4;

// Middle words wanted under each of the six final words.
using Spread = std::array<int, FinalCount>;

// Slots 0, 1, ..., 5, 0, 1, ... in turn.
Spread SymmetricSpread(int middleNum);

// The final words of a pool row with exactly need of their four words among the row's middle words, in the row's
// order; none when the row lists fewer middle words than that.
std::vector<std::string> FinalsWithMiddles(const VexaBaseLevelInfo& row, int need);

// "1 middle word", "3 middle words".
std::string MiddleWords(int count);

} // namespace level_pool
