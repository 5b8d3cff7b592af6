/*
 * Hands the content check a RemoteConfigInfo table built in memory and looks at the faults it
 * reports for the ad rows. Check turns a map of row ids and values into table text, serves it
 * through a loader callback and filters the result. One test passes GoodRows unchanged; the
 * parameterized one replaces or removes a single row, so the one expected fault can be traced to
 * that change.
 */
#include "tools/ContentCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const kHeader = "#\tRemoteConfigInfo: fixture.\n"
                            "#\tId\tName\tRemoteValue\n"
                            "#\tint\tstring\tstring\n";

// The ad scheduler's rows, well formed.
std::map<int, std::string> GoodRows() {
    // Several values sit at the edge of what must pass: an end or interval of -1, a threshold of
    // exactly 1 and a maxTime of 0. Broken cases step just past some of them, such as interval -2,
    // threshold 1.5 and maxTime -1.
    return {
        {1004, R"([{"start":5,"end":20,"interval":3},{"start":21,"end":-1,"interval":-1}])"},
        {1005, R"([{"start":15,"end":-1,"triggerCD":150,"triggerProgress":[0.5,1],"maxTime":0}])"},
        {1006, "0"},
        {1027, "-1"},
        {1028, "1001_20"},
    };
}

std::vector<ContentCheck::Fault> Check(const std::map<int, std::string>& rows) {
    std::string text = kHeader;
    for (const auto& [id, value] : rows)
        text += "\t" + std::to_string(id) + "\tparam\t" + value + "\n";
    const auto faults = ContentCheck::CheckTables([&](std::string_view name) -> std::optional<std::string> {
        return name == "RemoteConfigInfo" ? std::optional<std::string>(text) : std::nullopt;
    });
    // Only the ad rows' faults: the other features' checks report their own rows missing from this table.
    std::vector<ContentCheck::Fault> ads;
    // The ids come from GoodRows and not from `rows`, because a removed row is reported under its
    // own id: with 1004 erased, a filter on `rows` would drop the very fault the test waits for.
    for (const auto& fault : faults)
        if (fault.RowId && GoodRows().count(*fault.RowId))
            ads.push_back(fault);
    return ads;
}

TEST(ContentCheckAds, WellFormedDefaultsHaveNoFault) {
    const auto faults = Check(GoodRows());
    EXPECT_TRUE(faults.empty()) << faults.front().ToString();
}

struct BrokenCase {
    const char* name;
    int id;
    // The row's new value; none removes the row.
    std::optional<std::string> value;
    const char* column;

    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // struct's raw bytes.
    friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }
};

class ContentCheckAdsBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentCheckAdsBroken, IsReportedWithItsRow) {
    const BrokenCase& c = GetParam();
    auto rows = GoodRows();
    if (c.value)
        rows[c.id] = *c.value;
    else
        rows.erase(c.id);
    const auto faults = Check(rows);
    // An ASSERT, so that the test ends here rather than reading faults[0] from an empty list.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].Table, "RemoteConfigInfo");
    EXPECT_EQ(faults[0].RowId, c.id);
    EXPECT_EQ(faults[0].Column, c.column) << faults[0].ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ContentCheckAdsBroken,
    ::testing::Values(
        BrokenCase{"LevelListMissing", 1004, std::nullopt, "Id"},
        BrokenCase{"LevelListNotJson", 1004, "[{start:5}]", "RemoteValue"},
        BrokenCase{"LevelListEmpty", 1004, "[]", "RemoteValue"},
        BrokenCase{"LevelEndBeforeStart", 1004, R"([{"start":9,"end":8,"interval":1}])", "RemoteValue"},
        BrokenCase{"LevelStepBelowMinusOne", 1004, R"([{"start":1,"end":-1,"interval":-2}])", "RemoteValue"},
        BrokenCase{"TimeStartZero", 1005, R"([{"start":0,"end":-1,"triggerCD":0,"triggerProgress":[],"maxTime":1}])",
                   "RemoteValue"},
        BrokenCase{"ThresholdAboveOne", 1005,
                   R"([{"start":1,"end":-1,"triggerCD":0,"triggerProgress":[1.5],"maxTime":1}])", "RemoteValue"},
        BrokenCase{"NegativeMaxTime", 1005,
                   R"([{"start":1,"end":-1,"triggerCD":0,"triggerProgress":[0.5],"maxTime":-1}])", "RemoteValue"},
        BrokenCase{"CoolDownNegative", 1006, "-5", "RemoteValue"},
        BrokenCase{"HomeLevelNotANumber", 1027, "ten", "RemoteValue"},
        BrokenCase{"RewardTwoPairs", 1028, "1001_20,2001_1", "RemoteValue"},
        BrokenCase{"RewardWithoutCount", 1028, "1001", "RemoteValue"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
