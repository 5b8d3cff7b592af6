/*
 * Runs the content check on a generated DiggingInfo table and compares its whole fault list with
 * the one each case expects. Row and FiveRows build the table text, and a case swaps, drops or
 * adds one row among otherwise good ones. Each fault is flattened to a line of row id, column and
 * message, so that order, place and wording are checked together.
 */
#include "tools/ContentCheck.h"

#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kDiggingHeader = "#\tDiggingInfo: fixture.\n"
                            "#\tId\tSize\tOneXTwo\tOneXThree\tTwoXTwo\tTwoXThree\tThreeXThree\tThreeXFour\tFourXFour\t"
                            "Rewards\n"
                            "#\tint\tint\tint\tint\tint\tint\tint\tint\tint\tstring[]\n";

// A good level row: a 4x4 grid with two dominoes and a square.
std::string Row(int id, const std::string& cells = "4\t2\t0\t1\t0\t0\t0\t0", const std::string& rewards = "1001_50") {
    // The leading tab leaves the first column empty, which is where the header lines carry their
    // '#'. `cells` holds eight values, Size to FourXFour, so the default is size 4, two 1x2 and
    // one 2x2: 8 of 16 cells covered.
    return "\t" + std::to_string(id) + "\t" + cells + "\t" + rewards + "\n";
}

struct DiggingCase {
    const char* Name;
    std::string Rows;
    // "<row id or -> <column>: <start of the message>" per fault, in order.
    std::vector<std::string> Faults;
};

class ContentCheckDiggingTest : public ::testing::TestWithParam<DiggingCase> {
protected:
    engine::testing::World world;
};

TEST_P(ContentCheckDiggingTest, ReportsEachFaultWithItsRowAndColumn) {
    const auto& c = GetParam();
    const std::string text = kDiggingHeader + c.Rows;
    const auto faults = ContentCheck::CheckTables([&](std::string_view name) -> std::optional<std::string> {
        if (name == "DiggingInfo")
            return text;
        return std::nullopt;
    });
    std::vector<std::string> got;
    for (const auto& fault : faults) {
        // The list is not filtered, so a fault from a table answered with nothing would fail the
        // case.
        EXPECT_EQ(fault.Table, "DiggingInfo");
        if (fault.RowId) {
            EXPECT_EQ(fault.Line, *fault.RowId + 3) << fault.ToString();
        }
        got.push_back((fault.RowId ? std::to_string(*fault.RowId) : std::string("-")) + " " + fault.Column + ": " +
                      fault.Message);
    }
    // Stops on a different count, since the loop below indexes c.Faults by the positions of `got`.
    ASSERT_EQ(got.size(), c.Faults.size()) << ::testing::PrintToString(got);
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].rfind(c.Faults[i], 0), 0u) << got[i] << " does not start with " << c.Faults[i];
}

std::string FiveRows() {
    std::string rows;
    for (int id = 1; id <= 5; ++id)
        rows += Row(id);
    return rows;
}

// AreaFitsButShapesDoNot passes the area test, with six 2x2 squares covering 24 of 25 cells, but a
// 5x5 grid has room for only four of them. MoreAreaThanCells fails earlier, with one 4x4 in 9
// cells.
INSTANTIATE_TEST_SUITE_P(
    Rows, ContentCheckDiggingTest,
    ::testing::Values(
        DiggingCase{"FiveGoodRows", FiveRows(), {}},
        DiggingCase{"LevelMissing", Row(1) + Row(2) + Row(4) + Row(5), {"- Id: digging level 3 has no row"}},
        DiggingCase{"LevelBeyondFive", FiveRows() + Row(6), {"6 Id: only digging levels 1 to 5"}},
        DiggingCase{"NoTreasure",
                    Row(1) + Row(2, "4\t0\t0\t0\t0\t0\t0\t0") + Row(3) + Row(4) + Row(5),
                    {"2 OneXTwo: the row asks for no treasure"}},
        DiggingCase{"MoreAreaThanCells",
                    Row(1) + Row(2) + Row(3, "3\t0\t0\t0\t0\t0\t0\t1") + Row(4) + Row(5),
                    {"3 Size: the treasures cover 16 cells, more than the 9"}},
        DiggingCase{"AreaFitsButShapesDoNot",
                    Row(1) + Row(2) + Row(3) + Row(4, "5\t0\t0\t6\t0\t0\t0\t0") + Row(5),
                    {"4 Size: the treasures do not fit"}},
        DiggingCase{"UnreadableReward",
                    Row(1, "4\t2\t0\t1\t0\t0\t0\t0", "1001-50|2001_1") + Row(2) + Row(3) + Row(4) + Row(5),
                    {"1 Rewards: an entry is not item id"}},
        DiggingCase{"ItemTheGrantDoesNotGive",
                    Row(1) + Row(2) + Row(3) + Row(4) + Row(5, "4\t2\t0\t1\t0\t0\t0\t0", "2014_3"),
                    {"5 Rewards: item 2014 is not given"}},
        DiggingCase{"EmptyBox",
                    Row(1, "4\t2\t0\t1\t0\t0\t0\t0", "") + Row(2) + Row(3) + Row(4) + Row(5),
                    {"1 Rewards: the box holds no reward"}}),
    [](const ::testing::TestParamInfo<DiggingCase>& info) { return std::string(info.param.Name); });

} // namespace
