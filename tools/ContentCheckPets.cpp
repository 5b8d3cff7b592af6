/*
 * Cross-checks the pet tables, where a pet id or a quality doubles as a row position in another
 * table. CheckPetTables builds one PetChecks, which loads the pet rows up front, and Run calls the
 * checks in a fixed order, each adding to the same fault list. Later checks still run after
 * earlier ones have found faults, so they test positions and ranges again before they index.
 */
#include "tools/ContentCheckPets.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/json/JsonSerializer.h"
#include "game/state/RemoteConfigRecords.h"
#include "game/state/ShopItemType.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace ContentCheck {

namespace {

using engine::appfw::DataTableComponent;

// A table that is not loaded looks like an empty one here. A check that must tell the two apart
// asks the component itself, as Run and CheckConfig do.
template <class Row> std::vector<std::shared_ptr<Row>> RowsOf(const DataTableComponent& tables) {
    const auto table = tables.GetDataTable<Row>();
    return table ? table->GetAllDataRows() : std::vector<std::shared_ptr<Row>>{};
}

// Built for a single Run. It keeps the tables and the line lookup by reference, so both must
// outlive it.
class PetChecks {
public:
    using LineOf = std::function<int(std::string_view table, int id)>;

    PetChecks(const DataTableComponent& tables, const LineOf& lineOf)
        : m_Tables(tables), m_LineOf(lineOf), m_Pets(RowsOf<VexaPetParamInfo>(tables)) {}

    // Without a loaded pet table nothing is checked, not even the draw tables or the
    // configuration. A loaded table with no rows does go through, and CheckPets reports it. The
    // fault list is moved out at the end, so a second call would not start from a known list.
    std::vector<Fault> Run() {
        if (!m_Tables.HasDataTable<VexaPetParamInfo>())
            return {};
        CheckPets();
        CheckUpgrades();
        CheckRotatingPools();
        CheckDrawRows<VexaPetLimitedLotteryInfo>("PetLimitedLotteryInfo");
        CheckHeadPositions();
        CheckConfig();
        return std::move(m_Faults);
    }

private:
    void Add(const char* table, std::optional<int> id, std::string column, std::string message) {
        m_Faults.push_back({table, id ? m_LineOf(table, *id) : 0, id, std::move(column), std::move(message)});
    }
    // The pet of an id: the row at that position, which must carry the id.
    const VexaPetParamInfo* Pet(int petId) const {
        // Ids start at 1 and the vector at 0, so pet 3 is looked up at index 2. A row there with
        // another id answers null, which makes a misnumbered pet count as absent for the draw
        // tables.
        if (petId < 1 || petId > static_cast<int>(m_Pets.size()))
            return nullptr;
        const auto& row = m_Pets[static_cast<std::size_t>(petId - 1)];
        return row->Id() == petId ? row.get() : nullptr;
    }

    // Tests each pet on its own and goes on after a fault, so one row can give several faults. The
    // order of the rows counts: ids 1, 3, 2 give a fault for row 2 and another for row 3.
    void CheckPets() {
        static const std::set<int> sideProducts{
            static_cast<int>(ShopItemType::MergeHint),     static_cast<int>(ShopItemType::WordHint),
            static_cast<int>(ShopItemType::PropBee),       static_cast<int>(ShopItemType::PropFlower),
            static_cast<int>(ShopItemType::PropButterfly), static_cast<int>(ShopItemType::PropMagicWand),
            static_cast<int>(ShopItemType::PropStar)};
        constexpr const char* table = "PetParamInfo";
        if (m_Pets.empty())
            Add(table, std::nullopt, {}, "there are no pets");
        for (std::size_t i = 0; i < m_Pets.size(); ++i) {
            const auto& pet = *m_Pets[i];
            const int id = pet.Id();
            if (id != static_cast<int>(i) + 1)
                Add(table, id, "Id",
                    "pet ids are their row positions: row " + std::to_string(i + 1) + " must have id " +
                        std::to_string(i + 1));
            if (pet.DefaultName().empty())
                Add(table, id, "DefaultName", "a pet needs a name");
            if (pet.Quality() < 1 || pet.Quality() > 4)
                Add(table, id, "Quality", "the quality must be 1 to 4");
            if (pet.MaxLevel() < 1)
                Add(table, id, "MaxLevel", "the highest level must be at least 1");
            if (pet.EnergyLimit() < 1)
                Add(table, id, "EnergyLimit", "a pet must have energy for at least one production");
            if (pet.ProductionTime() < 1)
                Add(table, id, "ProductionTime", "a production must last at least a minute");
            if (pet.FastFinishCostRate() < 0)
                Add(table, id, "FastFinishCostRate", "the fast-finish rate must not be negative");
            // The base amount and its increment per upgrade share one fault, which names the base
            // column. The side product below does the same.
            if (pet.MainProductNum() < 0 || pet.IncrementOfMainUpgrade() < 0)
                Add(table, id, "MainProductNum", "the pet coins of a production must not be negative");
            if (!sideProducts.contains(pet.ViceProductId()))
                Add(table, id, "ViceProductId",
                    "the side product must be 2001, 2002 or 2008 to 2012, not " + std::to_string(pet.ViceProductId()));
            if (pet.ViceProductNum() < 0 || pet.IncrementOfViceUpgrade() < 0.0f)
                Add(table, id, "ViceProductNum", "the side products of a production must not be negative");
        }
    }

    // Finds the highest MaxLevel among the pets of each quality and holds that quality's exp row
    // against it. Qualities without a pet are not looked at, so an exp row that no pet uses is not
    // tested.
    void CheckUpgrades() {
        constexpr const char* table = "PetUpgradeInfo";
        const auto upgrades = RowsOf<VexaPetUpgradeInfo>(m_Tables);
        std::map<int, std::pair<int, int>> highestLevel; // quality -> (MaxLevel, pet id)
        for (const auto& pet : m_Pets) {
            auto& entry = highestLevel[pet->Quality()];
            // With equal levels the first pet stays, so the fault names the earliest pet that
            // needs so many entries.
            if (pet->MaxLevel() > entry.first)
                entry = {pet->MaxLevel(), pet->Id()};
        }
        for (const auto& [quality, level] : highestLevel) {
            // CheckPets has already reported such a quality, and quality - 1 would be no usable
            // row index for 0 or below.
            if (quality < 1 || quality > 4)
                continue;
            // Quality 3 needs at least three rows, since its row is at index 2.
            if (quality > static_cast<int>(upgrades.size())) {
                Add(table, std::nullopt, {},
                    "quality " + std::to_string(quality) + " of pet " + std::to_string(level.second) +
                        " has no row (the row at position q serves quality q)");
                continue;
            }
            const auto& row = *upgrades[static_cast<std::size_t>(quality - 1)];
            const auto& needs = row.Level();
            // The entries are indexed by level, and the last one needed is for the level below the
            // highest. MaxLevel 5 uses entries 1 to 4, so the list must hold at least 5 entries
            // counting entry 0.
            if (static_cast<int>(needs.size()) < level.first)
                Add(table, row.Id(), "Level",
                    "quality " + std::to_string(quality) + " needs exp entries up to level " +
                        std::to_string(level.first - 1) + " (pet " + std::to_string(level.second) + " has MaxLevel " +
                        std::to_string(level.first) + ")");
            // Entry 0 stands for no level that is tested here, so its value is free. The first bad
            // entry is enough for the row.
            for (std::size_t entry = 1; entry < needs.size(); ++entry) {
                if (needs[entry] < 1) {
                    Add(table, row.Id(), "Level", "the exp of level " + std::to_string(entry) + " must be positive");
                    break;
                }
            }
        }
    }

    // Rows of a draw table: every pet has a row, weights are not negative, every pool can give a pet. Answers the
    // rows by pool.
    template <class Row> std::map<int, std::vector<const Row*>> CheckDrawRows(const char* table) {
        // The pools keep raw row pointers after the vector from RowsOf is gone, so they rely on
        // the table still holding its rows.
        std::map<int, std::vector<const Row*>> pools;
        for (const auto& row : RowsOf<Row>(m_Tables)) {
            pools[row->BonusPoolId()].push_back(row.get());
            // A bad pet does not take the row out of its pool: it still counts for the weight test
            // below and in the answer.
            if (!Pet(row->PetId()))
                Add(table, row->Id(), "PetId", "pet " + std::to_string(row->PetId()) + " has no PetParamInfo row");
            if (row->Probability() < 0.0f)
                Add(table, row->Id(), "Probability", "a weight must not be negative");
        }
        for (const auto& [pool, rows] : pools) {
            // Weights 0, 0 and 0.5 pass; a pool of zeros only is a fault, placed on the pool's
            // first row. rows is never empty, because a pool enters the map together with a row.
            const bool canGive =
                std::any_of(rows.begin(), rows.end(), [](const Row* row) { return row->Probability() > 0.0f; });
            if (!canGive)
                Add(table, rows.front()->Id(), "Probability",
                    "pool " + std::to_string(pool) + " has no row with a positive weight");
        }
        return pools;
    }

    // Runs the common draw checks first, then tests the numbering of the pools they answer.
    void CheckRotatingPools() {
        constexpr const char* table = "PetLotteryInfo";
        const auto pools = CheckDrawRows<VexaPetLotteryInfo>(table);
        if (pools.empty()) {
            Add(table, std::nullopt, {}, "there are no rotating pools");
            return;
        }
        int expected = 1;
        for (const auto& [pool, rows] : pools) {
            // The map gives pools in rising order: 1, 2, 4 stop at pool 4 with 3 reported missing.
            // Pools from there on are not tested for a quality-4 pet until the gap is closed.
            if (pool != expected) {
                Add(table, rows.front()->Id(), "BonusPoolId",
                    "rotating pools run from 1 without gaps; pool " + std::to_string(expected) + " is missing");
                return;
            }
            ++expected;
            // The first pool is exempt from the quality-4 rule.
            if (pool == 1)
                continue;
            const bool hasTopQuality = std::any_of(rows.begin(), rows.end(), [this](const VexaPetLotteryInfo* row) {
                // Pet can answer null for an unknown id, which CheckDrawRows has already reported;
                // such a row does not count as top quality.
                const auto* pet = Pet(row->PetId());
                return pet && pet->Quality() == 4;
            });
            if (!hasTopQuality)
                Add(table, rows.front()->Id(), "PetId",
                    "pool " + std::to_string(pool) + " has no quality-4 pet for the guaranteed draw");
        }
    }

    void CheckHeadPositions() {
        constexpr const char* table = "PetHeadPosInfo";
        const auto heads = RowsOf<VexaPetHeadPosInfo>(m_Tables);
        // Only the number of rows is compared, one fault for each pet past the end: 5 head rows
        // and 7 pets report pets 6 and 7. More rows than pets are accepted.
        for (std::size_t i = heads.size(); i < m_Pets.size(); ++i)
            Add(table, std::nullopt, {},
                "pet " + std::to_string(i + 1) + " has no head position (the row at position k serves pet k)");
    }

    void CheckConfig() {
        constexpr const char* table = "RemoteConfigInfo";
        const int id = static_cast<int>(RemoteParamType::Pet);
        const auto remote = m_Tables.GetDataTable<VexaRemoteConfigInfo>();
        // An unloaded table is passed over here, while a loaded one without the pet row is a
        // fault.
        if (!remote)
            return;
        const auto row = remote->GetDataRow(id);
        if (!row) {
            Add(table, id, "Id", "the built-in pet configuration is missing");
            return;
        }
        PetConfigData config;
        try {
            config = engine::json::FromJson<PetConfigData>(row->RemoteValue());
        } catch (const std::exception& error) {
            Add(table, id, "RemoteValue", std::string("the pet configuration does not read: ") + error.what());
            // The values tested below would otherwise be the defaults of PetConfigData, not those
            // of the table.
            return;
        }
        if (config.bonusPoolRefreshHour < 1)
            Add(table, id, "RemoteValue", "bonusPoolRefreshHour must be at least 1 hour");
        if (config.initBonusPoolCost < 0 || config.alternateBonusPoolCost < 0)
            Add(table, id, "RemoteValue", "the draw prices must not be negative");
    }

    const DataTableComponent& m_Tables;
    const LineOf& m_LineOf;
    std::vector<std::shared_ptr<VexaPetParamInfo>> m_Pets;
    std::vector<Fault> m_Faults;
};

} // namespace

std::vector<Fault> CheckPetTables(const DataTableComponent& tables,
                                  const std::function<int(std::string_view table, int id)>& lineOf) {
    return PetChecks(tables, lineOf).Run();
}

} // namespace ContentCheck
