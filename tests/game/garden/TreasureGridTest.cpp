/*
 * Checks the random treasure layouts made by TreasureGrid::CreateGrid. One helper verifies a
 * finished grid cell by cell, and the suites feed it shipped rows and tightly packed lists under
 * many seeds. Lists that cannot be placed must give no grid and one logged error. The generator is
 * passed in by the caller, so a seed named in a failure message reproduces the same grid. Cells
 * hold x as the row and y as the column, while some grid accessors take the column first.
 */
#include "game/garden/TreasureGrid.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/testing/World.h"
#include "game/tables/VexaGameTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Shapes = std::vector<TreasureShape>;

// The leading line break puts the first grid row at the left margin of the failure message, in
// line with the others.
std::string Describe(const DigGridData& grid) {
    return "\n" + TreasureGrid::GridText(grid);
}

// Every invariant of a generated grid: sizes, ids in shape order, each treasure a rectangle of its shape in one of
// its orientations, listed column by column, the grid holding its id exactly there, no cell shared.
void ExpectValidGrid(const std::optional<DigGridData>& made, int size, const Shapes& shapes) {
    // A fatal check leaves only this helper and not the calling test, which is why the callers
    // look at HasFailure() afterwards.
    ASSERT_TRUE(made.has_value());
    const DigGridData& grid = *made;
    ASSERT_EQ(grid.Size, size);
    ASSERT_EQ(grid.Grid.Count(), size * size);
    ASSERT_EQ(grid.GridUnlockData.Count(), size * size);
    EXPECT_EQ(std::count(grid.GridUnlockData.begin(), grid.GridUnlockData.end(), 0), size * size);
    EXPECT_EQ(grid.RewardCollectedCount, 0);
    // Must hold before the loop, which uses id - 1 as an index into shapes.
    ASSERT_EQ(grid.Rewards.Count(), shapes.size());

    // Shared by all treasures of the grid, so a cell claimed twice is noticed whichever two
    // treasures claim it.
    std::set<std::pair<int, int>> covered;
    int id = 0;
    for (const auto& [key, item] : grid.Rewards) {
        ++id;
        const TreasureShape& shape = shapes[static_cast<std::size_t>(id - 1)];
        ASSERT_EQ(key, id) << "ids run from 1 in shape order";
        EXPECT_EQ(item.ID, id);
        EXPECT_EQ(item.Size, shape.Area());
        EXPECT_FALSE(item.HaveCollected);
        ASSERT_EQ(item.Covering.Count(), shape.Area()) << "treasure " << id << Describe(grid);

        // With the cells listed column by column, the first is the top left corner and the last
        // the bottom right, so these two give the whole rectangle.
        const DigCellData first = item.Covering[0];
        const DigCellData last = item.Covering[item.Covering.Count() - 1];
        const int width = last.y - first.y + 1;
        const int height = last.x - first.x + 1;
        EXPECT_TRUE((width == shape.Width && height == shape.Height) ||
                    (width == shape.Height && height == shape.Width))
            << "treasure " << id << " covers " << width << "x" << height << Describe(grid);
        // Rotated means taller than wide. A 1 by 2 shape over (0,0) and (0,1) has width 2 and
        // height 1 and is not rotated; over (0,0) and (1,0) it is. A square never is.
        EXPECT_EQ(item.IsRotate, width < height) << "treasure " << id;
        int i = 0;
        for (int column = first.y; column <= last.y; ++column) {
            for (int row = first.x; row <= last.x; ++row, ++i) {
                // Stops before reading past the list if the corners span more cells than the
                // treasure covers.
                ASSERT_LT(i, item.Covering.Count());
                EXPECT_EQ(item.Covering[i], (DigCellData{row, column})) << "column by column, top to bottom";
                ASSERT_TRUE(grid.Contains(row, column)) << "treasure " << id << " leaves the grid";
                // GetGrid takes the column first, whereas Contains and DigCellData take the row
                // first.
                EXPECT_EQ(grid.GetGrid(column, row), id);
                EXPECT_TRUE(covered.insert({row, column}).second) << "cell shared" << Describe(grid);
            }
        }
    }
    // The loop above looks only at covered cells; this count catches an id left in a cell that
    // belongs to no treasure.
    EXPECT_EQ(std::count_if(grid.Grid.begin(), grid.Grid.end(), [](int cell) { return cell != 0; }),
              static_cast<long>(covered.size()))
        << "no id outside its treasure";
}

class TreasureGridTest : public ::testing::Test {
protected:
    // The world is a member and so new for each test, which lets a test expect an exact number of
    // errors.
    std::vector<std::string> Errors() { return world.Logs().Texts(engine::LogLevel::Error); }

    engine::testing::World world;
};

// ---- Shipped rows, many seeds ----

class ShippedRowsTest : public TreasureGridTest {
protected:
    // The shipped DiggingInfo table read by its row class.
    std::vector<std::shared_ptr<VexaDiggingInfo>> ShippedRows() {
        std::string text;
        std::string error;
        const auto path = engine::testing::World::SourceDir() / "content/VexaResources/DataTables/Txt/DiggingInfo.txt";
        EXPECT_TRUE(engine::appfw::ReadWholeFile(path, text, &error)) << error;
        // Held by the fixture, so the component that owns the table stays alive while the test
        // uses the rows.
        tables = std::make_shared<engine::appfw::DataTableComponent>();
        const auto table = tables->CreateDataTable<VexaDiggingInfo>();
        EXPECT_TRUE(table->ParseData(text, {}, &error)) << error;
        std::vector<std::shared_ptr<VexaDiggingInfo>> rows;
        // A missing level is not noticed here; the test checks each row before using it.
        for (int level = 1; level <= 5; ++level)
            rows.push_back(table->GetDataRow(level));
        return rows;
    }

    std::shared_ptr<engine::appfw::DataTableComponent> tables;
};

TEST_F(ShippedRowsTest, EveryRowPlacesEveryTreasureForEverySeed) {
    const auto rows = ShippedRows();
    for (const auto& row : rows) {
        ASSERT_TRUE(row) << "rows 1 to 5 are shipped";
        const Shapes shapes = TreasureGrid::CreateRewards(*row);
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            // A new generator for each seed keeps the layouts independent of one another, so a
            // failing pair of row and seed can be run by itself.
            std::mt19937 random(seed);
            SCOPED_TRACE("row " + std::to_string(row->Id()) + ", seed " + std::to_string(seed));
            ExpectValidGrid(TreasureGrid::CreateGrid(row->Size(), shapes, random), row->Size(), shapes);
            // Ends at the first bad grid, as the remaining seeds would mostly repeat the same
            // report.
            if (HasFailure())
                return;
        }
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// ---- Rows with little or no room to spare ----

struct FitCase {
    const char* Name;
    int Size;
    // Shapes(8, {1, 2}) stands for eight copies of one shape.
    Shapes List;
};

class FeasibleRowTest : public TreasureGridTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FeasibleRowTest, IsPlacedForEverySeed) {
    const auto& c = GetParam();
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        std::mt19937 random(seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ExpectValidGrid(TreasureGrid::CreateGrid(c.Size, c.List, random), c.Size, c.List);
        if (HasFailure())
            return;
    }
}

// Several lists leave no spare cell: eight dominoes cover 8 x 2 = 16 cells of a 4 by 4 grid. In
// the rim case the 4 by 4 square must sit in a corner, and the remaining 3 + 2 + 2 + 2 = 9 cells
// exactly fill the L-shaped rim. Placing shapes at random without ever going back would often get
// stuck on these.
INSTANTIATE_TEST_SUITE_P(
    Tight, FeasibleRowTest,
    ::testing::Values(FitCase{"TwoDominoesAndASquare", 5, {{1, 2}, {1, 2}, {2, 2}}},
                      FitCase{"DominoesFillTheGrid", 4, Shapes(8, {1, 2})},
                      FitCase{"SquaresFillTheGrid", 6, Shapes(9, {2, 2})},
                      FitCase{"SixByTwoThreeFillTheGrid", 6, Shapes(6, {2, 3})},
                      FitCase{"LargeSquareAndAFullRim", 5, {{1, 3}, {1, 2}, {1, 2}, {1, 2}, {4, 4}}},
                      FitCase{"EveryShapeOnce", 8, {{1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}}},
                      FitCase{"ShapeAsLargeAsTheGrid", 2, {{2, 2}}},
                      FitCase{"FifteenSquaresOnEightByEight", 8, Shapes(15, {2, 2})},
                      FitCase{"TrominoesLeaveOneCell", 8, Shapes(21, {1, 3})}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.Name); });

class InfeasibleRowTest : public TreasureGridTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(InfeasibleRowTest, GivesNoGridWithALoggedError) {
    const auto& c = GetParam();
    std::mt19937 random(7);
    EXPECT_FALSE(TreasureGrid::CreateGrid(c.Size, c.List, random).has_value());
    // Exactly one error for the whole attempt, however many placements were tried.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("no grid"), std::string::npos) << Errors()[0];
}

// Comparing areas is not enough. Six 2 by 2 squares need 24 of 25 cells, yet a 5 by 5 grid holds
// at most four. Beside the 4 by 4 square the rim has 9 cells, but each of its two arms is at most
// 5 long and takes only one piece of length 3, so the third has no place.
INSTANTIATE_TEST_SUITE_P(NoGrid, InfeasibleRowTest,
                         ::testing::Values(FitCase{"EmptyShapeList", 5, {}}, FitCase{"LargerThanTheGrid", 3, {{4, 4}}},
                                           FitCase{"MoreAreaThanCells", 4, Shapes(9, {1, 2})},
                                           FitCase{"AreaFitsButSquaresDoNot", 5, Shapes(6, {2, 2})},
                                           FitCase{"RimCannotTakeThreeLongOnes", 5, {{4, 4}, {1, 3}, {1, 3}, {1, 3}}},
                                           FitCase{"ZeroSize", 0, {{1, 2}}}, FitCase{"EmptyShape", 4, {{0, 2}}}),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.Name); });

TEST_F(TreasureGridTest, AnInfeasibleListIsProvedSoNotCutByTheBound) {
    std::mt19937 random(3);
    EXPECT_FALSE(TreasureGrid::CreateGrid(5, Shapes(6, {2, 2}), random).has_value());
    ASSERT_EQ(Errors().size(), 1u);
    // The wording tells a list proved impossible from a search that gave up at its limit.
    EXPECT_NE(Errors()[0].find("do not fit"), std::string::npos) << Errors()[0];
}

// ---- Orientation, order and text ----

TEST_F(TreasureGridTest, ALongShapeLiesEitherWayAndIdsOfCopiesTakeEveryPlace) {
    std::set<bool> rotations;
    std::set<int> topLeftIds;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        // Two dominoes fill a 2 by 2 grid either both lying or both standing, so looking at the
        // first one is enough to see which layout was drawn.
        const auto grid = TreasureGrid::CreateGrid(2, {{1, 2}, {1, 2}}, random);
        ASSERT_TRUE(grid);
        rotations.insert(grid->Rewards.Find(1)->IsRotate);
        topLeftIds.insert(grid->GetGrid(0, 0));
    }
    EXPECT_EQ(rotations, (std::set<bool>{false, true})) << "both orientations are drawn";
    EXPECT_EQ(topLeftIds, (std::set<int>{1, 2})) << "either copy may lie at the first cell";
}

TEST_F(TreasureGridTest, CreateRewardsListsTheShapesInColumnOrder) {
    VexaDiggingInfo row;
    row.SetSize(9);
    // Set in mixed order on purpose: the result has to follow the fixed order of the shapes, with
    // a count of 2 giving two entries.
    row.SetFourXFour(1);
    row.SetOneXTwo(2);
    row.SetThreeXThree(1);
    row.SetOneXThree(1);
    EXPECT_EQ(TreasureGrid::CreateRewards(row), (Shapes{{1, 2}, {1, 2}, {1, 3}, {3, 3}, {4, 4}}));
    // A default row has no treasures, and its empty list is one that CreateGrid refuses.
    EXPECT_TRUE(TreasureGrid::CreateRewards(VexaDiggingInfo{}).empty());
}

TEST_F(TreasureGridTest, GridTextHasOneLinePerRowFromTheTop) {
    DigGridData grid;
    grid.Size = 3;
    // The cell lists start empty, so they need their nine entries before SetGrid can write into
    // them.
    for (int i = 0; i < 9; ++i) {
        grid.Grid.Add(0);
        grid.GridUnlockData.Add(0);
    }
    // The arguments are column, row and id, so both calls write to the top row and the first text
    // line reads 1 1 0.
    grid.SetGrid(0, 0, 1);
    grid.SetGrid(1, 0, 1);
    EXPECT_EQ(TreasureGrid::GridText(grid), "1 1 0\n0 0 0\n0 0 0");
}

TEST_F(TreasureGridTest, TheTwoAccessorPairsAddressOneCellAlongDifferentAxes) {
    DigGridData grid;
    grid.Size = 4;
    for (int i = 0; i < 16; ++i) {
        grid.Grid.Add(0);
        grid.GridUnlockData.Add(0);
    }
    grid.SetGrid(3, 1, 7);   // column 3, row 1
    grid.SetUnlock(1, 3, 1); // row 1, column 3
    // Grid is laid out by column, 3 * 4 + 1 = 13, and GridUnlockData by row, 1 * 4 + 3 = 7. An
    // index computed for one list therefore points to a different cell in the other, except on the
    // diagonal.
    EXPECT_EQ(grid.Grid[3 * 4 + 1], 7);
    EXPECT_EQ(grid.GridUnlockData[1 * 4 + 3], 1);
}

} // namespace
