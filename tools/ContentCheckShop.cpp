/*
 * Checks the store, gift and endless-chain tables, each of which exists in a plain and a B
 * variant. The rules are templates over the row type, so both variants pass through the same code
 * and differ only in the row type, the table name and, for stores, the remove-ads product. Each
 * template wraps the caller's fault list in a TableFaults that carries the table name. A variant
 * that is not loaded is passed over without a fault.
 */
#include "tools/ContentCheckShop.h"

#include "engine/appfw/DataTableComponent.h"
#include "game/tables/VexaGameTables.h"

#include <charconv>
#include <optional>

namespace ContentCheck {

namespace {

// Store products every variant must hold, besides its own remove-ads product.
struct RequiredId {
    int Id;
    // Goes into the text of the fault when the id is missing.
    const char* What;
};
constexpr RequiredId kStoreIds[] = {
    {1002, "the remove-ads pack"}, {2004, "the free-coin pack"},  {2006, "prop pack 1"},
    {2007, "prop pack 2"},         {2008, "prop pack 3"},         {2009, "prop pack 4"},
    {3001, "the new-player pack"}, {3002, "the piggy-bank pack"}, {3011, "gift pack 1"},
    {3012, "gift pack 2"},         {3013, "gift pack 3"},         {3015, "the daily prop offer"},
};
// The store's coin packs are rows 2 to 6; the gift offers take rows 1 to 3 of the gift table.
constexpr int kStoreRowsNeeded = 6;
// This counts rows by position, unlike kPassGiftId, which is looked up by id; a table can meet one
// and fail the other.
constexpr int kGiftRowsNeeded = 3;
constexpr int kPassGiftId = 4;
// The endless chain repeats its last six rows.
constexpr int kEndlessRowsNeeded = 6;
constexpr std::size_t kEndlessMaxRewards = 3;

// Appends to the caller's list and holds it and the line lookup by reference, so it lives only as
// long as one table's check.
class TableFaults {
public:
    TableFaults(std::string table, const LineOfRow& lineOf, std::vector<Fault>& faults)
        : m_Table(std::move(table)), m_LineOf(lineOf), m_Faults(faults) {}

    void Row(int id, std::string column, std::string message) {
        m_Faults.push_back({m_Table, m_LineOf ? m_LineOf(m_Table, id) : 0, id, std::move(column), std::move(message)});
    }
    // There is no row to point at, so the line is 0, while the id still tells which one to add.
    void Missing(int id, const std::string& what) {
        m_Faults.push_back(
            {m_Table, 0, id, "Id", "the required id " + std::to_string(id) + " (" + what + ") is missing"});
    }
    void Table(std::string message) { m_Faults.push_back({m_Table, 0, std::nullopt, {}, std::move(message)}); }

private:
    std::string m_Table;
    const LineOfRow& m_LineOf;
    std::vector<Fault>& m_Faults;
};

// The whole text must be one number from 0 up that fits an int. Empty text and overflow come back
// as an error, "12x" fails because reading stops before the end, and "-3" fails the sign test.
// from_chars takes neither leading spaces nor a plus sign.
bool ReadsAsNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// Each entry "id_count"; an empty entry is the trailing piece of a cell and is not granted.
void CheckRewards(TableFaults& faults, int id, const char* column, const std::vector<std::string>& entries) {
    for (const auto& entry : entries) {
        if (entry.empty())
            continue;
        const auto separator = entry.find('_');
        // The missing separator must be tested first, since the substr calls use its position. A
        // second separator needs no test of its own: in "2001_5_1" the count is read from "5_1",
        // which stops at the underscore and is refused.
        if (separator == std::string::npos || !ReadsAsNumber(std::string_view(entry).substr(0, separator)) ||
            !ReadsAsNumber(std::string_view(entry).substr(separator + 1)))
            faults.Row(id, column, "the reward entry '" + entry + "' is not id_count");
    }
}

template <class Row>
std::shared_ptr<engine::appfw::DataTable<Row>> Loaded(const engine::appfw::DataTableComponent& tables) {
    return tables.GetDataTable<Row>();
}

// removeAdsPayId is the one product id that differs between the variants; the ids in kStoreIds are
// asked of both. Ids are looked up by key and the coin packs by row count, so both kinds of rule
// must hold.
template <class Row>
void CheckStore(const engine::appfw::DataTableComponent& tables, const char* name, int removeAdsPayId,
                const LineOfRow& lineOf, std::vector<Fault>& out) {
    const auto table = Loaded<Row>(tables);
    if (!table)
        return;
    TableFaults faults(name, lineOf, out);
    if (!table->HasDataRow(removeAdsPayId))
        faults.Missing(removeAdsPayId, "the remove-ads product");
    for (const auto& required : kStoreIds)
        if (!table->HasDataRow(required.Id))
            faults.Missing(required.Id, required.What);
    if (table->Count() < kStoreRowsNeeded)
        faults.Table("the store needs at least " + std::to_string(kStoreRowsNeeded) +
                     " rows: rows 2 to 6 are its coin packs");
    for (const auto& row : table->GetAllDataRows()) {
        if (row->BuyType() < 0 || row->BuyType() > 2)
            faults.Row(row->Id(), "BuyType", "BuyType " + std::to_string(row->BuyType()) + " is not 0, 1 or 2");
        CheckRewards(faults, row->Id(), "Reward", row->Reward());
    }
}

// Needs the first rows by position and the pass gift by id, then tests each row for a pay id and
// readable rewards. Too few rows do not stop the row tests.
template <class Row>
void CheckGifts(const engine::appfw::DataTableComponent& tables, const char* name, const LineOfRow& lineOf,
                std::vector<Fault>& out) {
    const auto table = Loaded<Row>(tables);
    if (!table)
        return;
    TableFaults faults(name, lineOf, out);
    if (table->Count() < kGiftRowsNeeded)
        faults.Table("the gift table needs at least " + std::to_string(kGiftRowsNeeded) +
                     " rows: the garden gift, the first-pet offer and the egg-pool offer");
    if (!table->HasDataRow(kPassGiftId))
        faults.Missing(kPassGiftId, "the pass's paid track");
    for (const auto& row : table->GetAllDataRows()) {
        if (row->PayId() <= 0)
            faults.Row(row->Id(), "PayId", "a gift pack needs a pay id");
        CheckRewards(faults, row->Id(), "Rewards", row->Rewards());
    }
}

// The chain is tied to its order, so each row's id is compared with its place in the table without
// sorting: ids 1, 3, 2 give faults on both rows 3 and 2.
template <class Row>
void CheckEndless(const engine::appfw::DataTableComponent& tables, const char* name, const LineOfRow& lineOf,
                  std::vector<Fault>& out) {
    const auto table = Loaded<Row>(tables);
    if (!table)
        return;
    TableFaults faults(name, lineOf, out);
    if (table->Count() < kEndlessRowsNeeded)
        faults.Table("the endless chain needs at least " + std::to_string(kEndlessRowsNeeded) + " rows");
    // Raised before the first comparison, so positions count from 1 like the ids.
    int position = 0;
    for (const auto& row : table->GetAllDataRows()) {
        ++position;
        if (row->Id() != position)
            faults.Row(row->Id(), "Id",
                       "row " + std::to_string(position) + " of the chain must have id " + std::to_string(position));
        if (row->RewardType() != 1 && row->RewardType() != 2)
            faults.Row(row->Id(), "RewardType", "RewardType " + std::to_string(row->RewardType()) + " is not 1 or 2");
        // Only type 2 is bought and needs a pay id; for type 1 the column is not looked at.
        if (row->RewardType() == 2 && row->PayId() <= 0)
            faults.Row(row->Id(), "PayId", "a bought step needs a pay id");
        if (row->Rewards().size() > kEndlessMaxRewards)
            faults.Row(row->Id(), "Rewards", "a step shows at most " + std::to_string(kEndlessMaxRewards) + " rewards");
        CheckRewards(faults, row->Id(), "Rewards", row->Rewards());
    }
}

} // namespace

// The calls fix the order of the faults: both stores, both gift tables, then both chains. New
// faults go behind those already in the list.
void CheckShopTables(const engine::appfw::DataTableComponent& tables, const LineOfRow& lineOf,
                     std::vector<Fault>& faults) {
    CheckStore<VexaShopItemInfo>(tables, "ShopItemInfo", 1001, lineOf, faults);
    CheckStore<VexaShopItemInfoB>(tables, "ShopItemInfoB", 1003, lineOf, faults);
    CheckGifts<VexaGiftInfo>(tables, "GiftInfo", lineOf, faults);
    CheckGifts<VexaGiftInfoB>(tables, "GiftInfoB", lineOf, faults);
    CheckEndless<VexaEndlessTreasureInfo>(tables, "EndlessTreasureInfo", lineOf, faults);
    CheckEndless<VexaEndlessTreasureInfoB>(tables, "EndlessTreasureInfoB", lineOf, faults);
}

} // namespace ContentCheck
