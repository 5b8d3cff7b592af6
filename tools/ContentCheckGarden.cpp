/*
 * Turns each broken garden rule in the loaded flower, scene and remote-config tables into a Fault
 * and leaves the tables as they are. CheckGarden owns the fault list and lends it to one
 * GardenChecker, through which the three check functions report, so faults come out in the order
 * flowers, scenes, control default. A table that is not loaded is passed over without a fault,
 * while a loaded flower or scene table with no rows gets one.
 */
#include "tools/ContentCheckGarden.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/json/JsonSerializer.h"
#include "game/state/RemoteConfigRecords.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>
#include <exception>
#include <string>

namespace ContentCheck {

namespace {

constexpr int kFlowerLevels = 3;

// Keeps the line lookup and the fault list by reference, so it must not outlive the CheckGarden
// call that made it.
class GardenChecker {
public:
    GardenChecker(const RowLine& lineOf, std::vector<Fault>& faults) : m_LineOf(lineOf), m_Faults(faults) {}

    void Add(const char* table, int id, const char* column, std::string message) {
        m_Faults.push_back({table, m_LineOf(table, id), id, column, std::move(message)});
    }
    void AddToTable(const char* table, std::string message) {
        m_Faults.push_back({table, 0, {}, {}, std::move(message)});
    }

    // Sorts a copy of the ids, so the order of the rows does not matter, and compares each id with
    // its index plus 1. Ids 1, 2, 4 stop at index 2: the fault sits on row 4 and says that id 3 is
    // missing. An empty table passes, so callers test for that themselves.
    template <class Row> void IdsRunFromOne(const char* table, const std::vector<std::shared_ptr<Row>>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            ids.push_back(row->Id());
        std::sort(ids.begin(), ids.end());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] != static_cast<int>(i) + 1) {
                Add(table, ids[i], "Id",
                    "ids must run from 1 without gaps; id " + std::to_string(i + 1) + " is missing");
                // Past a gap the ids that follow are off as well, so one fault stands for them.
                return;
            }
        }
    }

private:
    const RowLine& m_LineOf;
    std::vector<Fault>& m_Faults;
};

void CheckFlowers(GardenChecker& check, const std::vector<std::shared_ptr<VexaFlowerInfo>>& rows) {
    check.IdsRunFromOne("FlowerInfo", rows);
    // Wider than the int weights, so that adding up large ones does not overflow.
    long long total = 0;
    for (const auto& row : rows) {
        const auto& assets = row->AssetName();
        // True for an empty list too; the size test below catches that case.
        const bool named = std::all_of(assets.begin(), assets.end(), [](const auto& name) { return !name.empty(); });
        if (static_cast<int>(assets.size()) != kFlowerLevels || !named) {
            check.Add("FlowerInfo", row->Id(), "AssetName",
                      "a flower names one sprite for each of its " + std::to_string(kFlowerLevels) + " levels, not " +
                          std::to_string(assets.size()));
        }
        if (row->NameKey().empty())
            check.Add("FlowerInfo", row->Id(), "NameKey", "a flower needs the key of its name");
        if (row->Weight() < 0)
            check.Add("FlowerInfo", row->Id(), "Weight", "a draw weight is never negative");
        // A negative weight counts as 0 here, so it cannot cancel a positive one: -5 and 5 add up
        // to 5.
        total += std::max(row->Weight(), 0);
    }
    if (total <= 0)
        check.AddToTable("FlowerInfo", "no flower has a positive draw weight, so no flower can ever be drawn");
}

void CheckScenes(GardenChecker& check, const std::vector<std::shared_ptr<VexaGardenSceneInfo>>& rows) {
    check.IdsRunFromOne("GardenSceneInfo", rows);
    if (rows.empty())
        check.AddToTable("GardenSceneInfo", "the garden needs scene 1");
    for (const auto& row : rows) {
        if (row->FlowerCount() <= 0)
            check.Add("GardenSceneInfo", row->Id(), "FlowerCount", "a scene needs at least one flower slot");
        if (row->NameKey().empty())
            check.Add("GardenSceneInfo", row->Id(), "NameKey", "a scene needs the key of its name and icon");
    }
}

void CheckControl(GardenChecker& check, const VexaRemoteConfigInfo* row) {
    constexpr int id = static_cast<int>(RemoteParamType::GardenControl);
    if (!row) {
        check.AddToTable("RemoteConfigInfo", "the garden control default (" + std::to_string(id) + ") is missing");
        return;
    }
    GardenControlConfigData control;
    try {
        control = engine::json::FromJson<GardenControlConfigData>(row->RemoteValue());
    } catch (const std::exception& error) {
        check.Add("RemoteConfigInfo", id, "RemoteValue",
                  std::string("the garden control does not read: ") + error.what());
        // Without a parsed value the rules below would judge the defaults of
        // GardenControlConfigData.
        return;
    }
    // any_of is false for an empty list, so a list without targets needs its own test.
    if (control.progress.empty() ||
        std::any_of(control.progress.begin(), control.progress.end(), [](int target) { return target <= 0; }))
        check.Add("RemoteConfigInfo", id, "RemoteValue", "the garden's seed targets (\"progress\") must be above 0");
    if (std::min({control.unlockCost, control.upgrade2Cost, control.upgrade3Cost, control.repetitiveTransition}) < 0)
        check.Add("RemoteConfigInfo", id, "RemoteValue", "the garden's prices and duplicate pay are never negative");
    if (control.activeLevel < -1)
        check.Add("RemoteConfigInfo", id, "RemoteValue", "the garden's activeLevel is -1 (off) or a level");
}

} // namespace

std::vector<Fault> CheckGarden(const engine::appfw::DataTableComponent& tables, const RowLine& lineOf) {
    std::vector<Fault> faults;
    GardenChecker check(lineOf, faults);
    if (const auto flowers = tables.GetDataTable<VexaFlowerInfo>())
        CheckFlowers(check, flowers->GetAllDataRows());
    if (const auto scenes = tables.GetDataTable<VexaGardenSceneInfo>())
        CheckScenes(check, scenes->GetAllDataRows());
    // The shared pointer from GetDataRow lives until the call ends, which keeps the raw pointer
    // valid inside CheckControl; a null one is reported there as a missing row.
    if (const auto remote = tables.GetDataTable<VexaRemoteConfigInfo>())
        CheckControl(check, remote->GetDataRow(static_cast<int>(RemoteParamType::GardenControl)).get());
    return faults;
}

} // namespace ContentCheck
