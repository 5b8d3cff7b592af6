#pragma once

#include "game/garden/DigGridData.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

class VexaDiggingInfo;

// A treasure's shape as listed: Width columns by Height rows.
struct TreasureShape {
    int Width = 0;
    int Height = 0;

    int Area() const { return Width * Height; }
    bool operator==(const TreasureShape&) const = default;
};

// The generator of a digging level's grid: places the treasures at random without overlap, largest first.
namespace TreasureGrid {

// The bounds of the two searches per grid, in steps: a placement test is one, the count of the cells the pieces left
// can still cover one per shape and cell. The piece search places at random, largest first; a list it leaves
// unplaced within its bound goes to the cell search, which settles near-full grids. Both are exhaustive below their
// bounds, so a shape list that fits is placed unless both bounds run out.
inline constexpr std::int64_t PieceSearchSteps = 250'000;
inline constexpr std::int64_t CellSearchSteps = 1'000'000;

// The shapes of a row in their fixed order: 1x2, 1x3, 2x2, 2x3, 3x3, 3x4, 4x4, each as often as the row asks.
std::vector<TreasureShape> CreateRewards(const VexaDiggingInfo& row);

// A grid of size x size cells with every shape placed and treasure id k + 1 for the k-th shape; nothing (logged)
// when the list is empty, the size is not positive, or the shapes cannot be placed within the bound.
std::optional<DigGridData> CreateGrid(int size, const std::vector<TreasureShape>& shapes, std::mt19937& random);
// The same with a generator of its own, seeded unpredictably.
std::optional<DigGridData> CreateGrid(int size, const std::vector<TreasureShape>& shapes);

// The ids of Grid, one line per row from the top, left to right, separated by blanks.
std::string GridText(const DigGridData& grid);

} // namespace TreasureGrid
