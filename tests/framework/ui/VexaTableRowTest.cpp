/*
 * The same tab-separated rows are parsed once as text and once after conversion to binary, and
 * both readings must give one expected list. Rows are copied into plain Records, so the check is
 * an ordinary vector comparison. The last test parses single lines into two ready-made row types
 * and compares their JSON.
 */
#include "framework/ui/VexaTableRow.h"

#include "engine/appfw/DataTable.h"
#include "engine/appfw/DataTableConverter.h"
#include "framework/ui/VexaSoundInfo.h"
#include "framework/ui/VexaTopBarStateInfo.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A row with a column of every kind a table may hold.
#define EVERY_KIND_COLUMNS(C)                                                                                          \
    C(int, Count)                                                                                                      \
    C(bool, Flag)                                                                                                      \
    C(float, Share)                                                                                                    \
    C(std::string, Label) C(engine::Vector2, Spot) C(std::vector<int>, Steps) C(std::vector<std::string>, Tags)
class EveryKindColumns {
    VEXA_ROW_COLUMNS(EVERY_KIND_COLUMNS)
};
class EveryKindRow final : public VexaTableRow<EveryKindColumns> {};

// Both lines start with '#' in the first cell, which data rows leave blank or fill with a note.
// The columns after Id follow the order of EVERY_KIND_COLUMNS, so a change there needs the same
// change in both lines.
const char* const kHeader = "#\tId\tCount\tFlag\tShare\tLabel\tSpot\tSteps\tTags\n"
                            "#\tint\tint\tbool\tfloat\tstring\tvector2\tint[]\tstring[]\n";

// Floats are compared exactly, so the rows use values that a binary float holds exactly, such as
// 0.25 and -1000.5.
struct Record {
    int Id;
    int Count;
    bool Flag;
    float Share;
    std::string Label;
    float X, Y;
    std::vector<int> Steps;
    std::vector<std::string> Tags;
    bool operator==(const Record&) const = default;
};

// The braces fill Record by position: swapping Id and Count here would still compile.
Record Of(const EveryKindRow& row) {
    return {row.Id(),     row.Count(),  row.Flag(),  row.Share(), row.Label(),
            row.Spot().x, row.Spot().y, row.Steps(), row.Tags()};
}

std::vector<Record> ReadText(std::string_view rows) {
    engine::appfw::DataTable<EveryKindRow> table;
    EXPECT_TRUE(table.ParseData(std::string(kHeader) + std::string(rows)));
    std::vector<Record> records;
    for (const auto& row : table.GetAllDataRows())
        records.push_back(Of(*row));
    return records;
}

std::vector<Record> ReadBinary(std::string_view rows) {
    const auto conversion =
        engine::appfw::DataTableConverter::ConvertTextToBinary(std::string(kHeader) + std::string(rows));
    EXPECT_TRUE(conversion.Success) << conversion.ErrorMessage;
    engine::appfw::DataTable<EveryKindRow> table;
    // The span only views conversion.Bytes, so conversion has to stay alive while the table
    // parses.
    EXPECT_TRUE(table.ParseData(std::span<const std::uint8_t>(conversion.Bytes)));
    std::vector<Record> records;
    for (const auto& row : table.GetAllDataRows())
        records.push_back(Of(*row));
    return records;
}

TEST(VexaTableRow, TheTextRowAndItsBinaryFormGiveTheSameRecord) {
    const char* const rows = "\t1\t-4\tTrue\t0.25\tRose\t1.5,-2\t3|4,5\ta,,b\n"
                             "note\t2\t\"7\"\tfalse\t 1,000.5- \t\"Tip \"\t0,0\t0\t\n";
    // The second row has the looser spellings: "7" loses its quotes, 1,000.5- becomes -1000.5, and
    // "Tip " keeps the blank inside its quotes. Steps splits at both | and the comma, so 3|4,5
    // gives three numbers, and a,,b keeps its middle element.
    const std::vector<Record> expected{
        {1, -4, true, 0.25f, "Rose", 1.5f, -2.0f, {3, 4, 5}, {"a", "", "b"}},
        {2, 7, false, -1000.5f, "Tip ", 0.0f, 0.0f, {0}, {""}},
    };

    EXPECT_EQ(ReadText(rows), expected);
    EXPECT_EQ(ReadBinary(rows), expected);
}

TEST(VexaTableRow, TheModelRecordListsTheSameColumns) {
    VexaSoundInfo sound;
    ASSERT_TRUE(sound.ParseDataRow(std::string_view("\t7\tTipWord\t0.5\t2\t3\tTrue"), {}));
    EXPECT_EQ(sound.Serialization2(),
              R"({"ErrorCode":0,"AssetName":"TipWord","Volume":0.5,"Type":2,"Priority":3,"Loop":true})");
    VexaTopBarStateInfo topBar;
    ASSERT_TRUE(topBar.ParseDataRow(std::string_view("\t100\tTrue\tFalse\tFalse\tTrue"), {}));
    EXPECT_EQ(topBar.Serialization2(),
              R"({"ErrorCode":0,"Id":100,"Gold":true,"PetCoin":false,"GardenCoin":false,"ShowAdd":true})");
}

} // namespace
