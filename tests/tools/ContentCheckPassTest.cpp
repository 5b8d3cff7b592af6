/*
 * Runs the content check on a small PassRewardInfo table and expects either no fault or exactly
 * one, at a given line and column. The case's rows are appended to a fixed header and served
 * through the loader callback, while other table names get nothing. The fault list is compared
 * unfiltered.
 */
#include "tools/ContentCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* Header = "#\tPassRewardInfo: fixture.\n"
                               "#\tId\tPassId\tFreeReward\tVipReward\tScore\n"
                               "#\tint\tint\tstring\tstring\tint\n";

std::vector<ContentCheck::Fault> Check(const std::string& rows) {
    const std::string text = Header + rows;
    return ContentCheck::CheckTables([&](std::string_view name) -> std::optional<std::string> {
        if (name == "PassRewardInfo")
            return text;
        return std::nullopt;
    });
}

struct PassCase {
    const char* name;
    std::string rows;
    // Line, column and a part of the message of the one fault; an empty column for none.
    int line;
    std::string column;
    std::string message;
};

class PassRewardCheck : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassRewardCheck, ReportsTheFaultAtItsRowAndColumn) {
    const auto& c = GetParam();
    const auto faults = Check(c.rows);
    if (c.column.empty()) {
        EXPECT_TRUE(faults.empty()) << faults.front().ToString();
        return;
    }
    // The message tests for an empty list because this assertion also fails when there are no
    // faults, and front() must not be called then.
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults.front().ToString());
    EXPECT_EQ(faults[0].Table, "PassRewardInfo");
    EXPECT_EQ(faults[0].Line, c.line);
    EXPECT_EQ(faults[0].Column, c.column);
    EXPECT_NE(faults[0].Message.find(c.message), std::string::npos) << faults[0].Message;
}

// Scores are compared within one pass: TwoPassesInOrder goes from 9 to 4 where pass 1 begins and
// must pass, while ScoreFalls repeats 9 inside pass 0 and must fail, so an equal score is not
// enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassRewardCheck,
    ::testing::Values(PassCase{"TwoPassesInOrder",
                               "\t1\t0\t1001_5\t2001_1\t5\n\t2\t0\t1001_5\t2001_1\t9\n"
                               "\t3\t1\t1001_5\t2001_1\t4\n",
                               0, "", ""},
                      PassCase{"PassIdGap", "\t1\t0\t1001_5\t2001_1\t5\n\t2\t2\t1001_5\t2001_1\t4\n", 5, "PassId",
                               "pass 1 has no rows"},
                      PassCase{"NoPassZero", "\t1\t1\t1001_5\t2001_1\t5\n", 4, "PassId", "pass 0 has no rows"},
                      PassCase{"ScoreFalls", "\t1\t0\t1001_5\t2001_1\t9\n\t2\t0\t1001_5\t2001_1\t9\n", 5, "Score",
                               "scores must rise"},
                      PassCase{"RewardWithoutCount", "\t1\t0\t1001\t2001_1\t5\n", 4, "FreeReward", "not one id_count"},
                      PassCase{"RewardNotANumber", "\t1\t0\t1001_5\t2001_x\t5\n", 4, "VipReward", "does not read"},
                      PassCase{"RewardOfNothing", "\t1\t0\t1001_0\t2001_1\t5\n", 4, "FreeReward", "grants no item"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
