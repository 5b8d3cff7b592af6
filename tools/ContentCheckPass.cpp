/*
 * Walks the pass milestones once in table order, then checks the pass ids as a whole. The walk
 * keeps the last row seen of each pass, which serves twice: to compare the next score of that
 * pass, and afterwards as the sorted list of passes that exist. If the table is not loaded,
 * nothing is reported.
 */
#include "tools/ContentCheckPass.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberParse.h"
#include "game/tables/VexaGameTables.h"

#include <map>
#include <string>

namespace ContentCheck {

namespace {

constexpr const char* Table = "PassRewardInfo";

// Empty when the entry is one "id_count" with a positive count; else why not.
std::string RewardProblem(const std::string& entry) {
    // "2001_5" splits into 2001 and 5; "2001_5_1" is refused for its second separator, and an
    // empty entry for having none.
    const auto split = entry.find('_');
    if (split == std::string::npos || entry.find('_', split + 1) != std::string::npos)
        return "'" + entry + "' is not one id_count entry";
    try {
        // Only whether the id reads matters here; its value is not used.
        engine::ParseInt32(entry.substr(0, split), engine::Culture::Invariant());
        if (engine::ParseInt32(entry.substr(split + 1), engine::Culture::Invariant()) <= 0)
            return "'" + entry + "' grants no item";
    } catch (const engine::Exception& e) {
        return "'" + entry + "' does not read: " + e.what();
    }
    return {};
}

} // namespace

void CheckPassRewards(const engine::appfw::DataTableComponent& tables, const std::function<int(int id)>& lineOf,
                      std::vector<Fault>& faults) {
    const auto table = tables.GetDataTable<VexaPassRewardInfo>();
    if (!table)
        return;
    const auto add = [&](int id, const char* column, const std::string& message) {
        faults.push_back({Table, lineOf(id), id, column, message});
    };
    // Pass id -> the last row seen of it.
    std::map<int, const VexaPassRewardInfo*> last;
    for (const auto& row : table->GetAllDataRows()) {
        if (!row)
            continue;
        if (row->PassId() < 0)
            add(row->Id(), "PassId", "a pass id is never negative");
        // Passes may be interleaved, since each is compared with its own last row. Equal scores
        // are a fault too. The row becomes the new last one even after a fault: 10, 5, 7 reports
        // only the 5.
        const auto previous = last.find(row->PassId());
        if (previous != last.end() && row->Score() <= previous->second->Score())
            add(row->Id(), "Score",
                "scores must rise within pass " + std::to_string(row->PassId()) + "; row " +
                    std::to_string(previous->second->Id()) + " has " + std::to_string(previous->second->Score()));
        last[row->PassId()] = row.get();
        if (const auto problem = RewardProblem(row->FreeReward()); !problem.empty())
            add(row->Id(), "FreeReward", problem);
        if (const auto problem = RewardProblem(row->VipReward()); !problem.empty())
            add(row->Id(), "VipReward", problem);
    }
    // The map is sorted, so passes 0, 1, 3 stop at 3 with pass 2 reported. Negative ids come first
    // and are skipped, having had their fault above.
    int expected = 0;
    for (const auto& [passId, row] : last) {
        if (passId < 0)
            continue;
        if (passId != expected) {
            add(row->Id(), "PassId",
                "pass ids must run from 0 without gaps; pass " + std::to_string(expected) + " has no rows");
            return;
        }
        ++expected;
    }
}

} // namespace ContentCheck
