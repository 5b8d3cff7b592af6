/*
 * Checks the task-kind, seven-day and daily-step tables and appends a fault for each problem
 * found, carrying on past bad rows so that one run lists them together. CheckTasks runs the three
 * parts in order and owns the set of kind ids that links the first two: the TaskInfo pass fills
 * it, the seven-day pass looks its rows up in it. The daily pass depends on neither. Each part
 * reports through its own TableFaults and returns at once, without a fault, when its table is not
 * loaded.
 */
#include "tools/ContentCheckTasks.h"

#include "engine/base/Culture.h"
#include "engine/base/NumberParse.h"
#include "game/state/ShopItemType.h"
#include "game/state/TaskTypes.h"
#include "game/tables/VexaGameTables.h"

#include <set>
#include <string>

namespace ContentCheck {

namespace {

// Relies on PurchaseCount being the highest task type, with values running from 0 without gaps:
// CheckTaskKinds demands a row for every number below this and reports ids at or above it.
constexpr int kTaskTypeCount = static_cast<int>(TaskType::PurchaseCount) + 1;
constexpr int kMilestoneCount = 4;
// A minimum, unlike the milestone count, which must match exactly: extra steps raise no fault for
// their number.
constexpr int kDailySteps = 10;

// Copies the table name but keeps references to the lookup and the fault list, so an instance must
// not outlive the arguments of the check that creates it.
class TableFaults {
public:
    TableFaults(std::string table, const LineOfRow& lineOf, std::vector<Fault>& faults)
        : m_Table(std::move(table)), m_LineOf(lineOf), m_Faults(faults) {}

    // Calls the line lookup for every fault, so lineOf must hold a callable: an empty
    // std::function throws here, at the first bad row.
    void Row(int id, std::string column, std::string message) {
        m_Faults.push_back({m_Table, m_LineOf(m_Table, id), id, std::move(column), std::move(message)});
    }
    void Table(std::string message) { m_Faults.push_back({m_Table, 0, std::nullopt, {}, std::move(message)}); }

private:
    std::string m_Table;
    const LineOfRow& m_LineOf;
    std::vector<Fault>& m_Faults;
};

// Checks each "id_count" entry: two integers, a count not below 0 and, when allowed is given, an item in it.
void CheckRewards(TableFaults& faults, int rowId, const std::vector<std::string>& entries,
                  const std::set<int>* allowed) {
    if (entries.empty())
        faults.Row(rowId, "Rewards", "no reward");
    for (const auto& entry : entries) {
        const auto separator = entry.find('_');
        // The second search starts behind the first underscore, so "5" and "1_2_3" both fail. "3_"
        // passes with an empty count and is left to the parser.
        if (separator == std::string::npos || entry.find('_', separator + 1) != std::string::npos) {
            faults.Row(rowId, "Rewards", "'" + entry + "' is not id_count");
            continue;
        }
        int id = 0;
        int count = 0;
        // A parse exception becomes a fault of this entry, so the remaining entries are still
        // checked.
        try {
            id = engine::ParseInt32(entry.substr(0, separator), engine::Culture::Invariant());
            count = engine::ParseInt32(entry.substr(separator + 1), engine::Culture::Invariant());
        } catch (const std::exception& error) {
            faults.Row(rowId, "Rewards", "'" + entry + "' does not read: " + error.what());
            continue;
        }
        // Zero counts as a fault too: "3_0" parses but is reported. There is no continue, so one
        // entry can fail both this test and the next.
        if (count <= 0)
            faults.Row(rowId, "Rewards", "'" + entry + "' gives no item");
        if (allowed && !allowed->count(id))
            faults.Row(rowId, "Rewards", "item " + std::to_string(id) + " is not one this feature gives");
    }
}

void CheckTaskKinds(const engine::appfw::DataTableComponent& tables, const LineOfRow& lineOf,
                    std::vector<Fault>& faults, std::set<int>& kinds) {
    TableFaults check("TaskInfo", lineOf, faults);
    const auto table = tables.GetDataTable<VexaTaskInfo>();
    if (!table)
        return;
    for (const auto& row : table->GetAllDataRows()) {
        // Recorded before the range test: an id out of range is reported here once, and seven-day
        // rows that name it still find their kind.
        kinds.insert(row->Id());
        if (row->Id() < 0 || row->Id() >= kTaskTypeCount)
            check.Row(row->Id(), "Id", "not a task type (0 to " + std::to_string(kTaskTypeCount - 1) + ")");
        if (row->TaskDes().empty())
            check.Row(row->Id(), "TaskDes", "no description key");
    }
    for (int type = 0; type < kTaskTypeCount; ++type)
        if (!kinds.count(type))
            check.Table("no row for task type " + std::to_string(type));
}

void CheckSevenDayTasks(const engine::appfw::DataTableComponent& tables, const LineOfRow& lineOf,
                        std::vector<Fault>& faults, const std::set<int>& kinds) {
    TableFaults check("SevenDaysTaskInfo", lineOf, faults);
    const auto table = tables.GetDataTable<VexaSevenDaysTaskInfo>();
    if (!table)
        return;
    int milestones = 0;
    std::set<int> days;
    for (const auto& row : table->GetAllDataRows()) {
        const bool milestone = row->TaskInfoId() == static_cast<int>(TaskType::SevenDayTaskPoint);
        milestones += milestone ? 1 : 0;
        if (row->Day() != -1 && (row->Day() < 1 || row->Day() > 7))
            check.Row(row->Id(), "Day", "a day tab is 1 to 7, or -1");
        // Day -1 passes the range test above and is caught here unless the row is a milestone. A
        // counter row with Day 9 and a valid week fails only the range test.
        if (!milestone && (row->Week() == -1 || row->Day() == -1))
            check.Row(row->Id(), "Day", "a task of a counter needs a week and a day, else it is never offered");
        if (row->Day() != -1)
            days.insert(row->Day());
        if (!kinds.count(row->TaskInfoId()))
            check.Row(row->Id(), "TaskInfoId", "no TaskInfo row for task type " + std::to_string(row->TaskInfoId()));
        if (row->TaskCompleteValue() <= 0)
            check.Row(row->Id(), "TaskCompleteValue", "the target must be above 0");
        if (row->ProgressAdd() < 0)
            check.Row(row->Id(), "ProgressAdd", "the points must not be below 0");
        // With nullptr the item id is not restricted; only the form and the count are checked.
        CheckRewards(check, row->Id(), row->Rewards(), nullptr);
    }
    if (milestones != kMilestoneCount)
        check.Table(std::to_string(milestones) + " milestones (rows of TaskInfoId 0); the track shows " +
                    std::to_string(kMilestoneCount));
    for (int day = 1; day <= 7; ++day)
        if (!days.count(day))
            check.Table("day " + std::to_string(day) + " has no task");
}

void CheckDailySteps(const engine::appfw::DataTableComponent& tables, const LineOfRow& lineOf,
                     std::vector<Fault>& faults) {
    TableFaults check("DailyTaskInfo", lineOf, faults);
    const auto table = tables.GetDataTable<VexaDailyTaskInfo>();
    if (!table)
        return;
    // An item that a daily step is to give must be listed here, or CheckRewards reports each entry
    // that names it.
    const std::set<int> given{static_cast<int>(ShopItemType::Gold),
                              static_cast<int>(ShopItemType::MergeHint),
                              static_cast<int>(ShopItemType::WordHint),
                              static_cast<int>(ShopItemType::DoubleDailyTaskProgress),
                              static_cast<int>(ShopItemType::DoubleDailyTaskProgressPro),
                              static_cast<int>(ShopItemType::Background)};
    const auto& rows = table->GetAllDataRows();
    if (static_cast<int>(rows.size()) < kDailySteps)
        check.Table(std::to_string(rows.size()) + " steps; the track climbs " + std::to_string(kDailySteps));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Steps are taken by position: row k is step k + 1.
        if (row->Id() != static_cast<int>(i) + 1)
            check.Row(row->Id(), "Id", "step " + std::to_string(i + 1) + " stands here; ids run 1, 2, 3, ...");
        if (row->UnlockProgress() <= 0)
            check.Row(row->Id(), "UnlockProgress", "the threshold must be above 0");
        CheckRewards(check, row->Id(), row->Rewards(), &given);
    }
}

} // namespace

void CheckTasks(const engine::appfw::DataTableComponent& tables, const LineOfRow& lineOf, std::vector<Fault>& faults) {
    std::set<int> kinds;
    // Must come before CheckSevenDayTasks: with kinds still empty, every seven-day row would be
    // reported as having no TaskInfo row.
    CheckTaskKinds(tables, lineOf, faults, kinds);
    CheckSevenDayTasks(tables, lineOf, faults, kinds);
    CheckDailySteps(tables, lineOf, faults);
}

} // namespace ContentCheck
