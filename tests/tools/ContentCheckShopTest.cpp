/*
 * Checks the shipped store tables, in both variants, by editing one table's text in memory and
 * handing the set to the content check. A case pairs an edit, built by WithoutRow or Replace, with
 * the fault it must raise; CheckShopWith reads the files, applies the edit and returns the faults.
 * An edit that changes nothing has to give none, so what a broken case finds comes from its edit.
 * Faults are matched by row id here, not by line.
 */
#include "tools/ContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kShipped = std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt";

const char* const kShopTables[] = {"ShopItemInfo", "ShopItemInfoB",       "GiftInfo",
                                   "GiftInfoB",    "EndlessTreasureInfo", "EndlessTreasureInfoB"};

// Reads in binary so the text keeps the file's bytes, line ends included. A file that can't be
// opened gives an empty text and no failure at this point.
std::string ReadShipped(const std::string& name) {
    std::string text;
    std::ifstream file(kShipped / (name + ".txt"), std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), {});
    return text;
}

// The shipped store tables with one of them changed.
std::vector<ContentCheck::Fault> CheckShopWith(const std::string& table,
                                               const std::function<std::string(std::string)>& change) {
    // std::less<> lets find take the string_view passed by the check without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto* name : kShopTables)
        texts[name] = ReadShipped(name);
    texts[table] = change(texts[table]);
    // Answers nullopt for a name outside kShopTables, so the check works with the store tables
    // alone.
    return ContentCheck::CheckTables([&](std::string_view name) -> std::optional<std::string> {
        const auto it = texts.find(name);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
}

std::string Describe(const std::vector<ContentCheck::Fault>& faults) {
    std::string text;
    for (const auto& fault : faults)
        text += fault.ToString() + "\n";
    return text;
}

// Removes the row line starting "\t<id>\t".
std::function<std::string(std::string)> WithoutRow(int id) {
    return [id](std::string text) {
        // The newline and both tabs pin the whole id to the start of a line: id 3 matches neither
        // 3002 nor a 3 in a later column.
        const std::string start = "\n\t" + std::to_string(id) + "\t";
        const auto at = text.find(start);
        // at is the newline before the row, so erasing starts one past it and takes the row with
        // its own newline. In "x\n\t3\ta\n" at is 1 and the next newline is 6, so 5 characters go
        // and "x\n" stays. For a last row without a newline find returns npos, and erase stops at
        // the end of the text.
        if (at != std::string::npos)
            text.erase(at + 1, text.find('\n', at + 1) - at);
        return text;
    };
}

std::function<std::string(std::string)> Replace(std::string from, std::string to) {
    return [from, to](std::string text) {
        const auto at = text.find(from);
        // A text that isn't found leaves the table as shipped; the case then fails, because its
        // fault is not reported.
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    };
}

TEST(ContentCheckShop, TheShippedStoreTablesHaveNoFault) {
    const auto faults = CheckShopWith("GiftInfo", [](std::string text) { return text; });
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

struct ShopBrokenCase {
    std::string Name;
    std::string Table;
    std::function<std::string(std::string)> Break;
    // Empty where the fault carries no row id. The test compares the optionals themselves, so an
    // unexpected id is a mismatch too.
    std::optional<int> RowId;
    std::string Column;
    std::string Message;
};

// A removed required row is reported under the id that is gone, but a gap in the treasure chain
// under the row behind it: without step 3, row 4 stands third and must have id 3.
const std::vector<ShopBrokenCase> kBrokenCases{
    {"RemoveAdsOfVariantA", "ShopItemInfo", WithoutRow(1001), 1001, "Id", "required id 1001"},
    {"RemoveAdsOfVariantB", "ShopItemInfoB", WithoutRow(1003), 1003, "Id", "required id 1003"},
    {"FreeCoinPack", "ShopItemInfoB", WithoutRow(2004), 2004, "Id", "the free-coin pack"},
    {"PiggyBankPack", "ShopItemInfo", WithoutRow(3002), 3002, "Id", "the piggy-bank pack"},
    {"DailyPropOffer", "ShopItemInfo", WithoutRow(3015), 3015, "Id", "the daily prop offer"},
    {"PassGift", "GiftInfoB", WithoutRow(4), 4, "Id", "the pass's paid track"},
    {"BadRewardEntry", "ShopItemInfo", Replace("1001_1000|2001_5", "1001_1000|2001x5"), 3001, "Reward",
     "'2001x5' is not id_count"},
    {"BoughtStepWithoutPayId", "EndlessTreasureInfo",
     Replace("\t2\t2\t1001_600|2001_2|2002_2\t3031", "\t2\t2\t1001_600\t0"), 2, "PayId",
     "a bought step needs a pay id"},
    {"ChainGap", "EndlessTreasureInfoB", WithoutRow(3), 4, "Id", "must have id 3"},
    // The load names the id in its message; the row of the second line is not known by its id.
    {"DuplicateId", "GiftInfo", Replace("\n\t2\t", "\n\t1\t"), std::nullopt, "Id", "already has a data row with id 1"},
};

class ContentCheckShopBroken : public ::testing::TestWithParam<ShopBrokenCase> {};

TEST_P(ContentCheckShopBroken, NamesTheTableAndTheId) {
    const auto& c = GetParam();
    const auto faults = CheckShopWith(c.Table, c.Break);
    ASSERT_FALSE(faults.empty());
    // All four parts have to match on one and the same fault.
    bool found = false;
    for (const auto& fault : faults)
        found = found || (fault.Table == c.Table && fault.RowId == c.RowId && fault.Column == c.Column &&
                          fault.Message.find(c.Message) != std::string::npos);
    EXPECT_TRUE(found) << Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Faults, ContentCheckShopBroken, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<ShopBrokenCase>& info) { return info.param.Name; });

} // namespace
