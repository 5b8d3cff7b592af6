/*
 * Checks the digging levels by combining two views of one table: the raw text, which gives line
 * numbers, and the parsed rows, which give values. CheckDigging builds a DiggingChecker from the
 * text, runs the shape and reward checks on each row while collecting its Id, and finally checks
 * the collected Ids as a set. Shapes and rewards go through the game's own TreasureGrid and
 * ShopManager, so the check follows their rules. Faults pass through Add, which turns an Id into a
 * line.
 */
#include "tools/ContentCheckDigging.h"

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/VexaDataRowReader.h"
#include "game/garden/DiggingManager.h"
#include "game/garden/TreasureGrid.h"
#include "game/shop/ShopManager.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>

namespace ContentCheck {

namespace {

constexpr const char* kTable = "DiggingInfo";
// Seeds the shapes of each row are placed with: a row the search cannot fill for one of them is a fault.
constexpr std::uint32_t kSeeds = 20;
// The items the reward grant hands out.
constexpr std::array kGrantedItems{1001, 1003, 2001, 2002, 2004, 2005, 2007, 2008,
                                   2009, 2010, 2011, 2012, 3000, 4001, 5002, 6001};

// The line of each row's Id in the table's text.
std::map<int, int> LinesOfIds(std::string_view text) {
    std::map<int, int> lines;
    int number = 0;
    std::size_t position = 0;
    // A missing newline gives npos, which min turns into the text's size, so a last line without a
    // newline is still read. Position then becomes size + 1 and ends the loop.
    while (position <= text.size()) {
        const std::size_t end = std::min(text.find('\n', position), text.size());
        const std::string_view line = text.substr(position, end - position);
        ++number;
        if (!line.empty() && line.front() != '#') {
            try {
                VexaTextRowReader reader(line);
                std::int32_t id = 0;
                reader(id);
                // emplace keeps the first line when an Id is repeated, so faults of a later
                // duplicate point to the first one.
                lines.emplace(id, number);
            } catch (const std::exception&) {
                // The table's parse reports it.
            }
        }
        position = end + 1;
    }
    return lines;
}

class DiggingChecker {
public:
    DiggingChecker(std::string_view text, std::vector<Fault>& faults) : m_Lines(LinesOfIds(text)), m_Faults(faults) {}

    void Add(std::optional<int> id, std::string column, std::string message) {
        const auto line = id ? m_Lines.find(*id) : m_Lines.end();
        m_Faults.push_back(
            {kTable, line == m_Lines.end() ? 0 : line->second, id, std::move(column), std::move(message)});
    }

    // Takes its own copy because binary_search needs sorted input. A missing level has no row to
    // point to, so it is reported without an Id; an Id out of range is reported with its own.
    void CheckIds(std::vector<int> ids) {
        std::sort(ids.begin(), ids.end());
        for (int level = 1; level <= DiggingManager::MaxLevel; ++level)
            if (!std::binary_search(ids.begin(), ids.end(), level))
                Add(std::nullopt, "Id",
                    "digging level " + std::to_string(level) + " has no row; levels 1 to 5 are played");
        for (const int id : ids)
            if (id < 1 || id > DiggingManager::MaxLevel)
                Add(id, "Id", "only digging levels 1 to 5 are played");
    }

    // Stops at the first fault, going from cheap tests to the costly placement search, which thus
    // runs only with a positive side and at least one shape.
    void CheckShapes(const VexaDiggingInfo& row) {
        const auto shapes = TreasureGrid::CreateRewards(row);
        if (row.Size() <= 0) {
            Add(row.Id(), "Size", "the grid's side must be positive");
            return;
        }
        if (shapes.empty()) {
            Add(row.Id(), "OneXTwo", "the row asks for no treasure");
            return;
        }
        int area = 0;
        for (const auto& shape : shapes)
            area += shape.Area();
        // Needed but not sufficient: on a side of 4, shapes covering 18 cells can never fit into
        // 16, while 16 or fewer may still fail to pack and are left to the search below.
        if (area > row.Size() * row.Size()) {
            Add(row.Id(), "Size",
                "the treasures cover " + std::to_string(area) + " cells, more than the " +
                    std::to_string(row.Size() * row.Size()) + " of the grid");
            return;
        }
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            // A fresh generator per seed makes each attempt repeatable on its own, so the seed
            // named in the fault is enough to reproduce it.
            std::mt19937 random(seed);
            if (!TreasureGrid::CreateGrid(row.Size(), shapes, random)) {
                Add(row.Id(), "Size", "the treasures do not fit on the grid (seed " + std::to_string(seed) + ")");
                return;
            }
        }
    }

    void CheckRewards(const VexaDiggingInfo& row) {
        int entries = 0;
        // Entries made up of spaces and tabs, or empty, do not count, so they neither raise the
        // expected number of items nor make a box count as filled.
        for (const auto& entry : row.Rewards())
            entries += entry.find_first_not_of(" \t") != std::string::npos ? 1 : 0;
        const auto items = ShopManager::Instance()->ConvertShopItemRewardToDataList(row.Rewards());
        // Compares totals, so the fault cannot say which entry is wrong. The items that were
        // converted are still checked below.
        if (static_cast<int>(items.size()) != entries)
            Add(row.Id(), "Rewards", "an entry is not item id '_' count");
        if (entries == 0)
            Add(row.Id(), "Rewards", "the box holds no reward");
        for (const auto& item : items) {
            const int id = static_cast<int>(item.Type);
            if (std::find(kGrantedItems.begin(), kGrantedItems.end(), id) == kGrantedItems.end())
                Add(row.Id(), "Rewards", "item " + std::to_string(id) + " is not given by the reward grant");
            if (item.Num <= 0)
                Add(row.Id(), "Rewards", "item " + std::to_string(id) + " has no positive count");
        }
    }

private:
    std::map<int, int> m_Lines;
    // Held by reference, so the caller's vector must outlive the checker. The text need not, since
    // m_Lines keeps plain numbers.
    std::vector<Fault>& m_Faults;
};

} // namespace

void CheckDigging(const TableReader& reader, const engine::appfw::DataTableComponent& tables,
                  std::vector<Fault>& faults) {
    const auto text = reader(kTable);
    const auto table = tables.GetDataTable<VexaDiggingInfo>();
    if (!text || !table)
        return;
    DiggingChecker check(*text, faults);
    std::vector<int> ids;
    for (const auto& row : table->GetAllDataRows()) {
        ids.push_back(row->Id());
        check.CheckShapes(*row);
        check.CheckRewards(*row);
    }
    // Runs after the loop because a missing level shows only once every row's Id is collected.
    check.CheckIds(std::move(ids));
}

} // namespace ContentCheck
