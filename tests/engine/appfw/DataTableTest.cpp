/*
 * Tests the table itself, without a world or events: ParseData is given text or bytes and the rows
 * it keeps are compared with the expected ones. Text and binary input follow the same rules: rows
 * keep their file order, ids must be unique, and a bad row stops the read while the rows before it
 * stay. The parameterized suites hold the line rules for text and the malformed lengths for bytes.
 * NamedRow supplies the parser, and the names "fail" and "throw" trigger its two ways of failing.
 */
#include "engine/appfw/DataTable.h"
#include "engine/appfw/BinaryWriter.h"

#include "tests/engine/appfw/DataTableTestRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using datatable_test::BinaryTable;
using datatable_test::NamedRow;
using engine::appfw::DataTable;
using engine::appfw::IDataTable;

// Flattens the table into pairs of id and name, so that one comparison covers count, order and
// content.
std::vector<std::pair<int, std::string>> Rows(const DataTable<NamedRow>& table) {
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& row : table.GetAllDataRows())
        rows.emplace_back(row->Id(), row->Name());
    return rows;
}

using RowList = std::vector<std::pair<int, std::string>>;

TEST(DataTable, RowsAreKeptInFileOrderAndFoundById) {
    DataTable<NamedRow> table;
    ASSERT_TRUE(table.ParseData(std::string_view("\t7\tseven\n\t-2\tminus two\n\t30\tthirty\n")));
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(Rows(table), (RowList{{7, "seven"}, {-2, "minus two"}, {30, "thirty"}}));
    // Asserted, because the next line dereferences the row.
    ASSERT_TRUE(table.HasDataRow(-2));
    EXPECT_EQ(table.GetDataRow(-2)->Name(), "minus two");
    EXPECT_FALSE(table.HasDataRow(8));
    // An unknown id answers null and does not throw, so callers have to check the pointer.
    EXPECT_EQ(table.GetDataRow(8), nullptr);
    EXPECT_EQ(table.MinIdDataRow()->Id(), -2);
    EXPECT_EQ(table.MaxIdDataRow()->Id(), 30);
}

TEST(DataTable, AnEmptyTableHasNoRowsAndNoMinimumOrMaximum) {
    DataTable<NamedRow> table;
    // A text with no data rows is a success, not an error; the minimum and maximum are then null.
    ASSERT_TRUE(table.ParseData(std::string_view("#\tId\tName\n")));
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.MinIdDataRow(), nullptr);
    EXPECT_EQ(table.MaxIdDataRow(), nullptr);
}

// A text that must parse completely, with the rows expected from it in file order.
struct TextCase {
    const char* label;
    std::string text;
    RowList rows;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.label;
}

class DataTableText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DataTableText, ReadsTheRowsOfTheText) {
    DataTable<NamedRow> table;
    std::string error;
    ASSERT_TRUE(table.ParseData(std::string_view(GetParam().text), {}, &error)) << error;
    EXPECT_EQ(Rows(table), GetParam().rows);
}

// CRLF counts as one line end and a lone CR as one too. In the comment case the skipped line holds
// a well-formed id 1, so it would show up as an extra row if just its cells were looked at. Empty
// text is valid and gives no rows.
INSTANTIATE_TEST_SUITE_P(
    DataTable, DataTableText,
    ::testing::Values(
        TextCase{"CommentLinesAreSkippedEvenWithCellsAndAnId", "#\tId\tName\n#\t1\tcomment\n\t2\trow\n", {{2, "row"}}},
        TextCase{"EmptyLinesAreSkipped", "\n\t1\ta\n\n\n\t2\tb\n\n", {{1, "a"}, {2, "b"}}},
        TextCase{"CrLfReadsAsLf", "#\tId\r\n\t1\ta\r\n\r\n\t2\tb\r\n", {{1, "a"}, {2, "b"}}},
        TextCase{"CrAloneEndsALine", "\t1\ta\r\t2\tb", {{1, "a"}, {2, "b"}}},
        TextCase{"TheLastLineNeedsNoLineEnd", "\t1\ta\n\t2\tb", {{1, "a"}, {2, "b"}}},
        TextCase{"AByteOrderMarkIsSkipped", "\xEF\xBB\xBF#\tId\n\t1\ta\n", {{1, "a"}}},
        TextCase{"NothingIsNoRow", "", {}}),
    [](const auto& info) { return std::string(info.param.label); });

struct FailureCase {
    const char* label;
    std::string text;
    // Each part must occur somewhere in the message, so the wording between the parts is free to
    // change.
    std::vector<std::string> messageParts;
    RowList rowsKept;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.label;
}

class DataTableTextFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DataTableTextFailure, StopsAtTheBadRowAndNamesIt) {
    DataTable<NamedRow> table;
    std::string error;
    EXPECT_FALSE(table.ParseData(std::string_view(GetParam().text), {}, &error));
    for (const auto& part : GetParam().messageParts)
        EXPECT_NE(error.find(part), std::string::npos) << "'" << part << "' not in: " << error;
    // There is no rollback: the rows read before the bad one stay in the table, and nothing after
    // it is read. ParserAnswersFalse keeps row 1 and does not reach row 3.
    EXPECT_EQ(Rows(table), GetParam().rowsKept);
}

INSTANTIATE_TEST_SUITE_P(
    DataTable, DataTableTextFailure,
    ::testing::Values(
        FailureCase{"ParserAnswersFalse",
                    "#\tId\n\t1\ta\n\t2\tfail\n\t3\tc\n",
                    {"data row 2 (line 3)", "datatable_test::NamedRow"},
                    {{1, "a"}}},
        FailureCase{
            "ParserThrows", "\t1\ta\n\n\t2\tthrow\n", {"data row 2 (line 3)", "the name says throw"}, {{1, "a"}}},
        FailureCase{"DuplicateId",
                    "\t5\ta\n\t6\tb\n\t5\tc\n",
                    {"id 5", "data row 3 (line 3)", "datatable_test::NamedRow"},
                    {{5, "a"}, {6, "b"}}},
        FailureCase{"ALineOfSpacesIsARow", "\t1\ta\n   \n", {"data row 2 (line 2)", "too few cells"}, {{1, "a"}}},
        FailureCase{"AHashAfterASpaceIsARow", " #\tx\tcomment\n", {"data row 1 (line 1)"}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DataTable, TheFullNameCarriesTheInstanceName) {
    // Without an instance name the full name is the row type alone, with no trailing dot.
    EXPECT_EQ(DataTable<NamedRow>().FullName(), "datatable_test::NamedRow");
    EXPECT_EQ(DataTable<NamedRow>("Second").FullName(), "datatable_test::NamedRow.Second");
    EXPECT_EQ(DataTable<NamedRow>("Second").Name(), "Second");
}

TEST(DataTable, BinaryRowsReadAsTheirTextForm) {
    DataTable<NamedRow> text;
    // 300 needs two bytes and -1 needs five in the 7-bit form, so the ids cover short, longer and
    // full-length encodings.
    ASSERT_TRUE(text.ParseData(std::string_view("\t1\tApple\n\t300\tWörter\n\t-1\t\n")));
    DataTable<NamedRow> binary;
    ASSERT_TRUE(binary.ParseData(BinaryTable({{1, "Apple"}, {300, "Wörter"}, {-1, ""}})));
    EXPECT_EQ(Rows(binary), Rows(text));
}

TEST(DataTable, ABinaryRowLongerThanItsParserReadsIsSkippedToItsEnd) {
    engine::appfw::BinaryWriter asset;
    // The row is 5 bytes long: one for the id, two for the string "a" and two of padding.
    asset.Write7BitEncodedInt(5);
    asset.Write7BitEncodedInt(1);
    asset.WriteString("a");
    asset.WriteByte(0xEE); // padding the parser never reads
    asset.WriteByte(0xEE);
    const auto next = BinaryTable({{2, "b"}});
    asset.WriteBytes(next);

    DataTable<NamedRow> table;
    std::string error;
    ASSERT_TRUE(table.ParseData(std::span<const std::uint8_t>(asset.Bytes()), {}, &error)) << error;
    // Row 2 is found only if the table moves on by the declared length. Going on from where the
    // parser stopped would take 0xEE for the next length.
    EXPECT_EQ(Rows(table), (RowList{{1, "a"}, {2, "b"}}));
}

TEST(DataTable, ABinaryParserCannotReadPastItsRow) {
    // The first row declares 2 bytes: the id and a string length of 3 whose bytes lie in the next row.
    engine::appfw::BinaryWriter asset;
    asset.Write7BitEncodedInt(2);
    asset.Write7BitEncodedInt(1);
    asset.Write7BitEncodedInt(3);
    // This adds four bytes, 0x03 0x02 0x01 'b'. They would satisfy the string length of 3 if the
    // parser saw the whole asset, so the error proves that it is given just its own 2 bytes.
    asset.WriteBytes(BinaryTable({{2, "b"}}));

    DataTable<NamedRow> table;
    std::string error;
    EXPECT_FALSE(table.ParseData(std::span<const std::uint8_t>(asset.Bytes()), {}, &error));
    // The space after the number keeps "data row 1" from matching a row such as 10.
    EXPECT_NE(error.find("data row 1 "), std::string::npos) << error;
    EXPECT_NE(error.find("Unable to read beyond the end of the stream."), std::string::npos) << error;
    EXPECT_EQ(table.Count(), 0);
}

struct BinaryFailureCase {
    const char* label;
    std::vector<std::uint8_t> tail; // after one good row
    std::string messagePart;
};

void PrintTo(const BinaryFailureCase& c, std::ostream* os) {
    *os << c.label;
}

class DataTableBinaryFailure : public ::testing::TestWithParam<BinaryFailureCase> {};

TEST_P(DataTableBinaryFailure, FailsAtTheSecondRowAndKeepsTheFirst) {
    // The good row is the four bytes 0x03 0x01 0x01 'a'; the tail of the case starts right behind
    // it as row 2.
    auto asset = BinaryTable({{1, "a"}});
    asset.insert(asset.end(), GetParam().tail.begin(), GetParam().tail.end());
    DataTable<NamedRow> table;
    std::string error;
    EXPECT_FALSE(table.ParseData(std::span<const std::uint8_t>(asset), {}, &error));
    EXPECT_NE(error.find("data row 2"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().messagePart), std::string::npos) << error;
    EXPECT_EQ(Rows(table), (RowList{{1, "a"}}));
}

// A 7-bit integer has at most five bytes, so five bytes with the high bit set are too many, while
// FF FF FF FF 0F is a complete -1. In LengthRunsPastTheEnd the length 9 is followed by 2 bytes.
// The last two cases have correct lengths and fail later: 3 is id, string length and 'z', and 6 is
// id, string length and the four letters of "fail".
INSTANTIATE_TEST_SUITE_P(
    DataTable, DataTableBinaryFailure,
    ::testing::Values(BinaryFailureCase{"LengthRunsPastTheEnd", {0x09, 0x02, 0x01}, "declares 9 bytes, but 2 remain"},
                      BinaryFailureCase{"LengthRunTooLong",
                                        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
                                        "Too many bytes in what should have been a 7-bit encoded integer."},
                      BinaryFailureCase{"NegativeLength", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "declares -1 bytes"},
                      BinaryFailureCase{"DuplicateId", {0x03, 0x01, 0x01, 'z'}, "id 1"},
                      BinaryFailureCase{"ParserAnswersFalse", {0x06, 0x02, 0x04, 'f', 'a', 'i', 'l'}, "Can not parse"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DataTable, TheFormFollowsTheAssetNameSuffix) {
    EXPECT_TRUE(IDataTable::IsBinaryAssetName("Assets/GameMain/X/DataTables/Bytes/Form.bytes"));
    EXPECT_FALSE(IDataTable::IsBinaryAssetName("Assets/GameMain/X/DataTables/Txt/Form.txt"));
    // Only the end of the name decides; ".bytes" in the middle does not make it binary.
    EXPECT_FALSE(IDataTable::IsBinaryAssetName("Form.bytes.txt"));
    EXPECT_FALSE(IDataTable::IsBinaryAssetName("Form"));
}

TEST(DataTable, RemoveAllDataRowsEmptiesTheTable) {
    DataTable<NamedRow> table;
    ASSERT_TRUE(table.ParseData(std::string_view("\t1\ta\n")));
    table.RemoveAllDataRows();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.HasDataRow(1));
    EXPECT_EQ(table.MaxIdDataRow(), nullptr);
    // Id 1 is used again on purpose: it would be refused as a duplicate if removing the rows had
    // left the id behind.
    ASSERT_TRUE(table.ParseData(std::string_view("\t1\tagain\n")));
    EXPECT_EQ(table.GetDataRow(1)->Name(), "again");
}

} // namespace
