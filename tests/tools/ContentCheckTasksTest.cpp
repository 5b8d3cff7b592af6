/*
 * Feeds the content check three small task tables made in memory and compares the complete list of
 * faults with the expected one. Kinds(11), Tasks() and Steps(10) agree with each other; a case
 * departs from them in one argument or one appended row. As the comparison is exact, an additional
 * fault, a missing one or a different order fails the case. The wording of a fault is printed but
 * not compared.
 */
#include "tools/ContentCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The three header lines hold a remark, the column names and the column types; the rows built
// below must keep to this order of columns.
const char* const kKindsHeader = "#\tTaskInfo: fixture.\n#\tId\tTaskDes\tTaskIcon\n#\tint\tstring\tstring\n";
const char* const kTasksHeader = "#\tSevenDaysTaskInfo: fixture.\n"
                                 "#\tId\tWeek\tDay\tTaskInfoId\tTaskCompleteValue\tRewards\tProgressAdd\n"
                                 "#\tint\tint\tint\tint\tint\tstring[]\tint\n";
const char* const kStepsHeader = "#\tDailyTaskInfo: fixture.\n#\tId\tUnlockProgress\tRewards\n#\tint\tint\tstring[]\n";

// Ids start at 0, so Kinds(11) writes 0 to 10 and Kinds(10) lacks id 10. Kind 12 has no row in
// either.
std::string Kinds(int count) {
    std::string rows = kKindsHeader;
    for (int id = 0; id < count; ++id)
        rows += "\t" + std::to_string(id) + "\tDes" + std::to_string(id) + "\tIcon\n";
    return rows;
}

// One task a day on levels won, and four milestones.
std::string Tasks(const std::string& extra = {}) {
    // Day d gets id d, week 1, kind 9 and a complete value of d.
    std::string rows = kTasksHeader;
    for (int day = 1; day <= 7; ++day)
        rows += "\t" + std::to_string(day) + "\t1\t" + std::to_string(day) + "\t9\t" + std::to_string(day) +
                "\t1001_10\t10\n";
    // Ids 101 to 104 with complete values 10, 20, 30 and 40. Week and day are -1 here without a
    // fault, while a day of -1 on a task of kind 9 is expected to be one.
    for (int i = 0; i < 4; ++i)
        rows += "\t" + std::to_string(101 + i) + "\t-1\t-1\t0\t" + std::to_string(10 * (i + 1)) + "\t2001_1\t0\n";
    return rows + extra;
}

// Step 3 alone takes its reward from the caller, so an item the track does not give must be
// reported under row 3.
std::string Steps(int count, const std::string& rewardOfStep3 = "2002_1") {
    std::string rows = kStepsHeader;
    for (int id = 1; id <= count; ++id)
        rows += "\t" + std::to_string(id) + "\t10\t" + (id == 3 ? rewardOfStep3 : "1001_5") + "\n";
    return rows;
}

struct TaskTablesCase {
    const char* Name;
    std::string TaskInfo;
    std::string SevenDaysTaskInfo;
    std::string DailyTaskInfo;
    // Each expected fault as "<table>:<row or ->:<column>", in the order reported.
    std::vector<std::string> Faults;
};

class ContentCheckTasks : public ::testing::TestWithParam<TaskTablesCase> {};

TEST_P(ContentCheckTasks, ReportsEachFaultWithTableRowAndColumn) {
    const auto& c = GetParam();
    // Other tables the check asks for come back as nullopt. They must add no fault, or the exact
    // comparison would fail.
    const std::map<std::string, std::string, std::less<>> tables{
        {"TaskInfo", c.TaskInfo}, {"SevenDaysTaskInfo", c.SevenDaysTaskInfo}, {"DailyTaskInfo", c.DailyTaskInfo}};
    const auto faults = ContentCheck::CheckTables([&](std::string_view name) -> std::optional<std::string> {
        const auto it = tables.find(name);
        return it == tables.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    std::vector<std::string> got;
    // A fault without a row id gets "-", and one without a column ends in the colon, so a fault of
    // the whole TaskInfo table reads "TaskInfo:-:".
    for (const auto& fault : faults)
        got.push_back(fault.Table + ":" + (fault.RowId ? std::to_string(*fault.RowId) : "-") + ":" + fault.Column);
    std::vector<std::string> texts;
    for (const auto& fault : faults)
        texts.push_back(fault.ToString());
    EXPECT_EQ(got, c.Faults) << ::testing::PrintToString(texts);
}

// In StepIdsWithAGap nine steps plus id 11 keep the count at ten, which leaves the id as the one
// thing wrong. Rows appended with id 50 follow id 104 and no case expects a fault for that, so ids
// in SevenDaysTaskInfo need not ascend.
INSTANTIATE_TEST_SUITE_P(
    Tables, ContentCheckTasks,
    ::testing::Values(
        TaskTablesCase{"Consistent", Kinds(11), Tasks(), Steps(10), {}},
        TaskTablesCase{"AKindMissing", Kinds(10), Tasks(), Steps(10), {"TaskInfo:-:"}},
        TaskTablesCase{"ATaskOnAKindWithoutARow",
                       Kinds(11),
                       Tasks("\t50\t1\t2\t12\t3\t1001_1\t10\n"),
                       Steps(10),
                       {"SevenDaysTaskInfo:50:TaskInfoId"}},
        TaskTablesCase{"ADayOutsideTheWeek",
                       Kinds(11),
                       Tasks("\t50\t1\t8\t9\t3\t1001_1\t10\n"),
                       Steps(10),
                       {"SevenDaysTaskInfo:50:Day"}},
        TaskTablesCase{"ACounterTaskWithoutADay",
                       Kinds(11),
                       Tasks("\t50\t1\t-1\t9\t3\t1001_1\t10\n"),
                       Steps(10),
                       {"SevenDaysTaskInfo:50:Day"}},
        TaskTablesCase{"ARewardThatDoesNotRead",
                       Kinds(11),
                       Tasks("\t50\t1\t2\t9\t3\t1001-1\t10\n"),
                       Steps(10),
                       {"SevenDaysTaskInfo:50:Rewards"}},
        TaskTablesCase{"AFifthMilestone",
                       Kinds(11),
                       Tasks("\t105\t-1\t-1\t0\t90\t1001_1\t0\n"),
                       Steps(10),
                       {"SevenDaysTaskInfo:-:"}},
        TaskTablesCase{"NineSteps", Kinds(11), Tasks(), Steps(9), {"DailyTaskInfo:-:"}},
        TaskTablesCase{
            "AStepItemTheTrackDoesNotGive", Kinds(11), Tasks(), Steps(10, "5001_1"), {"DailyTaskInfo:3:Rewards"}},
        TaskTablesCase{
            "StepIdsWithAGap", Kinds(11), Tasks(), Steps(9) + "\t11\t10\t1001_5\n", {"DailyTaskInfo:11:Id"}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
