/*
 * Checks that a top bar state row gives the same id and flags whether it comes from tab-separated
 * text or from converted binary bytes. The rows go through a data table or straight into one row
 * object, and are then reduced to plain comparable values. Malformed text and byte ranges outside
 * the buffer must be refused.
 */
#include "framework/ui/VexaTopBarStateInfo.h"

#include "engine/appfw/DataTable.h"
#include "engine/appfw/DataTableConverter.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using engine::appfw::DataTable;

// Names and types of the columns. The binary path puts these two lines before the rows for the
// converter, while the text path parses bare rows.
const char* const kTopBarHeader = "#\tId\tGold\tPetCoin\tGardenCoin\tShowAdd\n#\tint\tbool\tbool\tbool\tbool\n";

std::vector<std::shared_ptr<VexaTopBarStateInfo>> ParsedText(std::string_view text, bool& success) {
    DataTable<VexaTopBarStateInfo> table;
    success = table.ParseData(text);
    return table.GetAllDataRows();
}

std::vector<std::shared_ptr<VexaTopBarStateInfo>> ParsedBinary(std::string_view rows) {
    const auto conversion =
        engine::appfw::DataTableConverter::ConvertTextToBinary(std::string(kTopBarHeader) + std::string(rows));
    EXPECT_TRUE(conversion.Success) << conversion.ErrorMessage;
    DataTable<VexaTopBarStateInfo> table;
    EXPECT_TRUE(table.ParseData(std::span<const std::uint8_t>(conversion.Bytes)));
    return table.GetAllDataRows();
}

struct TopBarRow {
    int Id;
    bool Gold, PetCoin, GardenCoin, ShowAdd;
    bool operator==(const TopBarRow&) const = default;
};

// Copies the getters into a value with operator==, so one EXPECT_EQ covers the id and the four
// flags.
TopBarRow Fields(const VexaTopBarStateInfo& row) {
    return {row.Id(), row.Gold(), row.PetCoin(), row.GardenCoin(), row.ShowAdd()};
}

TEST(VexaTopBarStateInfo, TextAndBinaryRowsReadTheSameFlags) {
    const char* const rows =
        "\t100\tTrue\tFalse\tFalse\tTrue\n\t136\tfalse\tTRUE\tfalse\tfalse\n\t111\tTrue\tFalse\tTrue\tFalse\n";
    bool success = false;
    const auto text = ParsedText(rows, success);
    ASSERT_TRUE(success);
    const auto binary = ParsedBinary(rows);
    const std::vector<TopBarRow> expected{
        {100, true, false, false, true}, {136, false, true, false, false}, {111, true, false, true, false}};
    // The sizes are asserted first because the loop indexes both results by the expected count.
    ASSERT_EQ(text.size(), expected.size());
    ASSERT_EQ(binary.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Fields(*text[i]), expected[i]);
        EXPECT_EQ(Fields(*binary[i]), expected[i]);
    }
}

TEST(VexaTopBarStateInfo, AMissingOrBadFlagIsRefused) {
    // The first line stops after three flags. The second has all four, but the last is 1, which
    // the text form does not take as a boolean.
    for (const char* line : {"\t100\tTrue\tFalse\tFalse", "\t100\tTrue\tFalse\tFalse\t1"}) {
        bool success = true;
        ParsedText(line, success);
        EXPECT_FALSE(success) << line;
    }
}

TEST(VexaTopBarStateInfo, TheModelBaseFormsOfTheParsersReadTheRow) {
    VexaTopBarStateInfo row;
    VexaModelBase& model = row;

    ASSERT_TRUE(model.ParseDataRow(std::string("\t136\tfalse\tTRUE\tfalse\tfalse"), {}));
    EXPECT_EQ(Fields(row), (TopBarRow{136, false, true, false, false}));

    // Id 100 and the four flags, between bytes of other rows.
    const std::vector<std::uint8_t> bytes{0xFF, 100, 1, 0, 0, 1, 0xFF};
    // Start 1 and length 5 select 100, 1, 0, 0, 1: one byte for the id and one for each flag.
    // Reading an 0xFF neighbour would change the result.
    ASSERT_TRUE(model.ParseDataRow(bytes, 1, 5, {}));
    EXPECT_EQ(Fields(row), (TopBarRow{100, true, false, false, true}));
}

TEST(VexaTopBarStateInfo, ARowOutsideItsBufferIsRefusedBeforeAnythingIsRead) {
    const std::vector<std::uint8_t> bytes{100, 1, 0, 0, 1};
    // A negative start, a negative length, and a range ending at 1 + 5 = 6 in a buffer of 5 bytes.
    for (const auto& [start, length] : {std::pair{-1, 5}, std::pair{0, -1}, std::pair{1, 5}}) {
        VexaTopBarStateInfo row;
        EXPECT_THROW(row.ParseDataRow(bytes, start, length, {}), engine::ArgumentOutOfRangeException)
            << start << "+" << length;
        // The buffer begins with 100, so an id still at 0 shows that the throw came before the
        // first read.
        EXPECT_EQ(row.Id(), 0);
    }
}

} // namespace
