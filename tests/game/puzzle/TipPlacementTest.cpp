/*
 * Checks PlaceTip, which turns an area, a wanted centre, a tile's x and a bubble size into the
 * bubble's centre and the x of its arrow. The table test holds several positions and sizes to one
 * set of bounds, and two single tests cover a bubble that needs no move and one too large for its
 * area. ArrowX is measured from the bubble's centre, so Center.x + ArrowX is the x the arrow
 * points at.
 */
#include "game/puzzle/TipPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct PlacementCase {
    const char* Name;
    engine::Rect Area;
    engine::Vector2 Wanted;
    engine::Vector2 Size;
};

// Length at each end of the bubble's edge that the arrow must keep clear of: on the 820 wide
// Bubble it may lie at most 410 - 70 = 340 from the centre.
constexpr float Inset = 70.0f;
constexpr float Eps = 1e-3f;

// A 1080 x 1920 portrait screen around its centre, and one with a notch and rounded corners taken off.
const engine::Rect Phone = engine::Rect::MinMaxRect(-540.0f, -960.0f, 540.0f, 960.0f);
const engine::Rect Notched = engine::Rect::MinMaxRect(-500.0f, -900.0f, 500.0f, 860.0f);
const engine::Vector2 Bubble{820.0f, 140.0f};

// The four board columns' centres, 264.5 apart.
const std::vector<PlacementCase> Cases = {
    {"phone, column 0", Phone, {-396.75f, 100.0f}, Bubble},
    {"phone, column 1", Phone, {-132.25f, 100.0f}, Bubble},
    {"phone, column 2", Phone, {132.25f, 100.0f}, Bubble},
    {"phone, column 3", Phone, {396.75f, 100.0f}, Bubble},
    {"notched, column 0", Notched, {-396.75f, 100.0f}, Bubble},
    {"notched, column 3, top row", Notched, {396.75f, 850.0f}, Bubble},
    {"notched, below the bottom", Notched, {0.0f, -950.0f}, Bubble},
    {"small bubble, column 0", Phone, {-396.75f, 0.0f}, {300.0f, 100.0f}},
    {"bubble as wide as the area", Notched, {-396.75f, 0.0f}, {1000.0f, 140.0f}},
};

TEST(TipPlacementTest, TheBubbleStaysInsideTheAreaAndItsArrowPointsAtTheTile) {
    for (const PlacementCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        // Phone, column 0: the leftmost centre that fits is -540 + 410 = -130, so the arrow has to
        // make up -396.75 + 130 = -266.75, which is within the 340.
        const TipPlacement placed = PlaceTip(c.Area, c.Wanted, c.Wanted.x, c.Size, Inset);
        EXPECT_GE(placed.Center.x - c.Size.x * 0.5f, c.Area.xMin() - Eps);
        EXPECT_LE(placed.Center.x + c.Size.x * 0.5f, c.Area.xMax() + Eps);
        EXPECT_GE(placed.Center.y - c.Size.y * 0.5f, c.Area.yMin() - Eps);
        EXPECT_LE(placed.Center.y + c.Size.y * 0.5f, c.Area.yMax() + Eps);
        // The arrow stays on the bubble's straight edge and reaches the tile.
        EXPECT_LE(std::abs(placed.ArrowX), c.Size.x * 0.5f - Inset + Eps);
        EXPECT_NEAR(placed.Center.x + placed.ArrowX, c.Wanted.x, Eps);
    }
}

TEST(TipPlacementTest, ABubbleWithRoomStaysWhereItWasWanted) {
    const TipPlacement placed = PlaceTip(Phone, {-100.0f, 300.0f}, -100.0f, Bubble, Inset);
    EXPECT_NEAR(placed.Center.x, -100.0f, Eps);
    EXPECT_NEAR(placed.Center.y, 300.0f, Eps);
    EXPECT_NEAR(placed.ArrowX, 0.0f, Eps);
}

TEST(TipPlacementTest, ABubbleLargerThanTheAreaIsCentredAndItsArrowStaysOnIt) {
    const engine::Rect area = engine::Rect::MinMaxRect(-300.0f, -200.0f, 300.0f, 100.0f);
    // The centre falls to the area's middle, x 0 and y (-200 + 100) / 2 = -50. The arrow follows
    // the tile's 290, not the wanted 280.
    const TipPlacement placed = PlaceTip(area, {280.0f, 90.0f}, 290.0f, {820.0f, 400.0f}, Inset);
    EXPECT_NEAR(placed.Center.x, 0.0f, Eps);
    EXPECT_NEAR(placed.Center.y, -50.0f, Eps);
    EXPECT_NEAR(placed.ArrowX, 290.0f, Eps);
    // A tile beyond the bubble's edge: the arrow stops at the edge's straight part.
    EXPECT_NEAR(PlaceTip(area, {0.0f, 0.0f}, 900.0f, {820.0f, 100.0f}, Inset).ArrowX, 410.0f - Inset, Eps);
}

} // namespace
