/*
 * Checks the conversion of a tab-separated text table into the binary form, in which each row is a
 * run of bytes behind its 7-bit encoded length. Good input is converted and then read back, either
 * cell by cell with a BinaryReader or through DataTable, so that both forms are shown to give the
 * same rows. Bad input must fail with no bytes and with a message that names the line and the
 * cause. The last test covers the names of the column kinds that the second header line uses.
 */
#include "engine/appfw/DataTableConverter.h"
#include "engine/appfw/BinaryReader.h"
#include "engine/appfw/DataTable.h"

#include "tests/engine/appfw/DataTableTestRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::appfw::BinaryReader;
using engine::appfw::DataColumnKind;
using engine::appfw::DataTableConverter;

// Seven columns, one of each kind except that int also serves the Id. The first line gives the
// names and the second the kinds; the '#' in cell 0 marks both as comments and counts as no
// column.
const std::string kHeader = "#\tId\tName\tWeight\tEnabled\tOffset\tTags\tCounts\n"
                            "#\tint\tstring\tfloat\tbool\tvector2\tstring[]\tint[]\n";

// The rows of a conversion, each as the bytes behind its length.
std::vector<std::vector<std::uint8_t>> RowsOf(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::vector<std::uint8_t>> rows;
    BinaryReader reader{std::span<const std::uint8_t>(bytes)};
    // The form has no row count or end mark, so rows are read until the bytes run out. Stray bytes
    // at the end would be taken for the length of another row.
    while (reader.Remaining() > 0) {
        const auto length = reader.Read7BitEncodedInt();
        const auto row = reader.ReadBytes(static_cast<std::size_t>(length));
        rows.emplace_back(row.begin(), row.end());
    }
    return rows;
}

TEST(DataTableConverter, WritesEveryColumnByItsKind) {
    // The cells cover the looser spellings: a quoted string loses its quotes but keeps the inner
    // space, "1,234.5" is read with a thousands comma, and " TRUE " passes despite its spaces and
    // capitals. The comment line after the header adds no row.
    const auto conversion = DataTableConverter::ConvertTextToBinary(
        kHeader + "#\tnotes of the author\n\t300\t\"Pear \"\t1,234.5\t TRUE \t-1.5,2\ta,,b\t2.0|-3\textra cell\n");
    ASSERT_TRUE(conversion.Success) << conversion.ErrorMessage;
    EXPECT_EQ(conversion.RowCount, 1);
    const auto rows = RowsOf(conversion.Bytes);
    ASSERT_EQ(rows.size(), 1u);

    BinaryReader row{std::span<const std::uint8_t>(rows[0])};
    // 300 does not fit in seven bits, so the id takes two bytes, 0xAC 0x02.
    EXPECT_EQ(row.Read7BitEncodedInt(), 300);
    EXPECT_EQ(row.ReadString(), "Pear ");
    EXPECT_EQ(row.ReadSingle(), 1234.5f);
    EXPECT_TRUE(row.ReadBoolean());
    // A vector2 is written as two floats in a row, x before y, with no length in front.
    EXPECT_EQ(row.ReadSingle(), -1.5f);
    EXPECT_EQ(row.ReadSingle(), 2.0f);
    // Array cells are checked on conversion but written as their text, so "a,,b" and "2.0|-3" come
    // back unsplit.
    EXPECT_EQ(row.ReadString(), "a,,b");
    EXPECT_EQ(row.ReadString(), "2.0|-3");
    // Nothing remains, so the extra cell beyond the seven declared columns was left out.
    EXPECT_EQ(row.Remaining(), 0u);
}

TEST(DataTableConverter, TheBinaryFormReadsToTheRowsOfTheTextForm) {
    // Mixes a byte order mark, CRLF line ends, an empty line, a comment line with an id and a name
    // outside ASCII. The last row ends in a tab, which gives it an empty name cell; without the
    // tab the cell would be missing. Ids 1, -1 and 2147483647 are left.
    const std::string text = "\xEF\xBB\xBF#\tId\tName\r\n#\tint\tstring\r\n\t1\tApple\r\n\r\n#\t9\tskipped\r\n"
                             "\t-1\tWörter 単語\r\n\t2147483647\t\r\n";
    const auto conversion = DataTableConverter::ConvertTextToBinary(text);
    ASSERT_TRUE(conversion.Success) << conversion.ErrorMessage;
    EXPECT_EQ(conversion.RowCount, 3);

    engine::appfw::DataTable<datatable_test::NamedRow> fromText;
    ASSERT_TRUE(fromText.ParseData(std::string_view(text)));
    engine::appfw::DataTable<datatable_test::NamedRow> fromBytes;
    ASSERT_TRUE(fromBytes.ParseData(std::span<const std::uint8_t>(conversion.Bytes)));
    ASSERT_EQ(fromBytes.Count(), fromText.Count());
    // Comparing by index checks the order of the rows as well as their content.
    for (int i = 0; i < fromText.Count(); ++i) {
        EXPECT_EQ(fromBytes.GetAllDataRows()[i]->Id(), fromText.GetAllDataRows()[i]->Id());
        EXPECT_EQ(fromBytes.GetAllDataRows()[i]->Name(), fromText.GetAllDataRows()[i]->Name());
    }
}

TEST(DataTableConverter, AHeaderWithoutRowsGivesAnEmptyTable) {
    const auto conversion = DataTableConverter::ConvertTextToBinary(kHeader);
    ASSERT_TRUE(conversion.Success) << conversion.ErrorMessage;
    // A failed conversion leaves no bytes either, so Success is what tells an empty table from an
    // error.
    EXPECT_TRUE(conversion.Bytes.empty());
}

struct ErrorCase {
    const char* label;
    // The whole text of the table, header included, because the line number in the message counts
    // from its first line.
    std::string text;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.label;
}

class DataTableConverterError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(DataTableConverterError, FailsWithTheLineAndTheCause) {
    const auto conversion = DataTableConverter::ConvertTextToBinary(GetParam().text);
    EXPECT_FALSE(conversion.Success);
    EXPECT_TRUE(conversion.Bytes.empty());
    EXPECT_EQ(conversion.ErrorMessage, GetParam().message);
}

const std::string kTwo = "#\tId\tValue\n";
const std::string kRow = "\t1\t";

// The reported line is where the cause stands: missing kinds are reported at the line of names, a
// bad cell at its row. In CountsDiffer, Id and Name make 2 columns against 1 kind, as '#' is not
// counted. IntArrayWithFraction gets the Int32 range message for 2.5, while "2.0" passes in the
// test above because its fraction is zero. The labels become test names, so they must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    DataTableConverter, DataTableConverterError,
    ::testing::Values(
        ErrorCase{"NoHeader", "\t1\ta\n",
                  "line 1: a row comes before the header that declares the columns ('#', 'Id', ...)"},
        ErrorCase{"NothingAtAll", "",
                  "line 1: no header declares the columns (a '#' line whose cell 1 is 'Id', then their kinds)"},
        ErrorCase{"NamesWithoutKinds", "#\tnote\n#\tId\tName\n\t1\ta\n",
                  "line 2: the column names are not followed by a comment line of kinds"},
        ErrorCase{"CountsDiffer", "#\tId\tName\n#\tint\n", "line 2: the header names 2 columns but gives 1 kinds"},
        ErrorCase{"UnknownKind", "#\tId\tWhen\n#\tint\tdate\n",
                  "line 2: column 'When' has the unknown kind 'date' (int, bool, float, string, vector2, int[] or "
                  "string[])"},
        ErrorCase{"IdNotInt", "#\tId\n#\tstring\n", "line 2: the column 'Id' must be of kind int"},
        ErrorCase{"MissingCell", "#\tId\tName\n#\tint\tstring\n\t1\n", "line 3: the row has no cell for column 'Name'"},
        ErrorCase{"BadInt", kTwo + "#\tint\tint\n" + kRow + "abc\n",
                  "line 3: column 'Value': 'abc': Input string was not in a correct format."},
        ErrorCase{"EmptyInt", kTwo + "#\tint\tint\n" + kRow + "\n",
                  "line 3: column 'Value': '': Input string was not in a correct format."},
        ErrorCase{"BadId", "#\tId\n#\tint\n\tx\n",
                  "line 3: column 'Id': 'x': Input string was not in a correct format."},
        ErrorCase{"BoolAsDigit", kTwo + "#\tint\tbool\n" + kRow + "1\n",
                  "line 3: column 'Value': '1' is not True or False"},
        ErrorCase{"FloatWithExponent", kTwo + "#\tint\tfloat\n" + kRow + "1e5\n",
                  "line 3: column 'Value': '1e5': Input string was not in a correct format."},
        ErrorCase{"VectorOfOnePart", kTwo + "#\tint\tvector2\n" + kRow + "1.5\n",
                  "line 3: column 'Value': '1.5' is not a vector 'x,y'"},
        ErrorCase{"IntArrayWithFraction", kTwo + "#\tint\tint[]\n" + kRow + "1,2.5\n",
                  "line 3: column 'Value': '1,2.5': Value was either too large or too small for an Int32."},
        ErrorCase{"IntArrayEmptyPart", kTwo + "#\tint\tint[]\n" + kRow + "1||2\n",
                  "line 3: column 'Value': '1||2': Input string was not in a correct format."}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DataTableConverter, KindNamesReadBackToTheirKinds) {
    for (auto kind : {DataColumnKind::Int, DataColumnKind::Bool, DataColumnKind::Float, DataColumnKind::String,
                      DataColumnKind::Vector2, DataColumnKind::IntArray, DataColumnKind::StringArray}) {
        DataColumnKind parsed;
        // The parsed kind starts uninitialized, so the test must stop here on failure and not go
        // on to compare it.
        ASSERT_TRUE(engine::appfw::TryParse(engine::appfw::ToString(kind), parsed));
        EXPECT_EQ(parsed, kind);
    }
    DataColumnKind parsed;
    // Kind names are case-sensitive: "int" is a kind and "Int" is not.
    EXPECT_FALSE(engine::appfw::TryParse("Int", parsed));
}

} // namespace
