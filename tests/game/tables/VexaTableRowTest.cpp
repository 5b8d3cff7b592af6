/*
 * Checks how table rows and whole tables turn text and bytes into typed columns, and how they
 * refuse bad input. Text cells go through ParseCell, which reads a row with one column of the
 * tested kind, so a case needs just a cell and its expected result. The culture tests repeat such
 * reads under other device number formats. The table tests load several rows through DataTable to
 * see what stays after a failure, and the binary tests write bytes in column order and read them
 * back.
 */
#include "game/tables/VexaTableRow.h"

#include "engine/appfw/BinaryReader.h"
#include "engine/appfw/BinaryWriter.h"
#include "engine/appfw/DataTable.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "framework/ui/VexaSoundInfo.h"
#include "game/tables/VexaGameTables.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A row of one column of kind T after the Id.
template <class T> class OneColumn {
// The column list is a macro that takes another macro and applies it to a type and a name.
// VEXA_ROW_COLUMNS makes the members from it, among them the accessor Value() that ParseCell
// reads.
#define VEXA_ONE_COLUMN(C) C(T, Value)
    VEXA_ROW_COLUMNS(VEXA_ONE_COLUMN)
#undef VEXA_ONE_COLUMN
};
template <class T> class OneColumnRow final : public VexaTableRow<OneColumn<T>> {};

// Text cases of one kind: the cell after "\t7\t", and the value read or none when the row must fail.
template <class T> struct CellCase {
    const char* Name;
    const char* Cell;
    std::optional<T> Expected;
};

// Only an engine::Exception counts as a refused cell. Anything else thrown passes through and
// fails the test instead of being taken for an expected refusal.
template <class T> std::optional<T> ParseCell(const std::string& cell) {
    OneColumnRow<T> row;
    try {
        // For the cell 42 the line holds an empty cell 0, the Id 7 in cell 1 and 42 in cell 2. The
        // joined string is a temporary that lives until the call returns, so the view is valid
        // during the parse.
        row.ParseDataRow(std::string_view("\t7\t" + cell), {});
    } catch (const engine::Exception&) {
        return std::nullopt;
    }
    EXPECT_EQ(row.Id(), 7);
    return row.Value();
}

// GoogleTest makes this part of the test's full name, so it must be unique within the suite and
// hold just letters, digits and underscores.
template <class T> std::string NameOf(const ::testing::TestParamInfo<CellCase<T>>& info) {
    return info.param.Name;
}

class IntCells : public ::testing::TestWithParam<CellCase<int>> {};
TEST_P(IntCells, ReadInTheInvariantCulture) {
    EXPECT_EQ(ParseCell<int>(GetParam().Cell), GetParam().Expected);
}
// Spaces and repeated quotes around the number are dropped, and a sign may lead it. A comma
// refuses the cell, so 1,5 cannot turn into 15, and 5- is refused here although an int array reads
// it as -5. The range is tried at its edge: 2147483647 is read and one more is refused. The
// smallest value is spelled as a difference because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntCells,
    ::testing::Values(
        CellCase<int>{"Plain", "42", 42}, CellCase<int>{"Negative", "-7", -7}, CellCase<int>{"PlusSign", "+7", 7},
        CellCase<int>{"SpacesAround", "  12 ", 12}, CellCase<int>{"QuotesTrimmed", "\"\"5\"\"", 5},
        CellCase<int>{"Largest", "2147483647", 2147483647}, CellCase<int>{"Smallest", "-2147483648", -2147483647 - 1},
        CellCase<int>{"TooLarge", "2147483648", std::nullopt}, CellCase<int>{"Empty", "", std::nullopt},
        CellCase<int>{"GroupSeparator", "1,5", std::nullopt}, CellCase<int>{"Fraction", "1.5", std::nullopt},
        CellCase<int>{"TrailingSign", "5-", std::nullopt}, CellCase<int>{"NotANumber", "abc", std::nullopt}),
    NameOf<int>);

class BoolCells : public ::testing::TestWithParam<CellCase<bool>> {};
TEST_P(BoolCells, ReadTrueOrFalseInAnyCase) {
    EXPECT_EQ(ParseCell<bool>(GetParam().Cell), GetParam().Expected);
}
// Text cells take the two words but no digits, so 1 is refused rather than read as true. Binary
// rows differ: there a bool is a byte, and 2 counts as true.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoolCells,
    ::testing::Values(CellCase<bool>{"True", "True", true}, CellCase<bool>{"False", "False", false},
                      CellCase<bool>{"LowerCase", "true", true}, CellCase<bool>{"UpperCaseWithSpaces", " TRUE ", true},
                      CellCase<bool>{"One", "1", std::nullopt}, CellCase<bool>{"Zero", "0", std::nullopt},
                      CellCase<bool>{"Empty", "", std::nullopt}, CellCase<bool>{"Yes", "yes", std::nullopt}),
    NameOf<bool>);

class FloatCells : public ::testing::TestWithParam<CellCase<float>> {};
TEST_P(FloatCells, ReadWithAPointAndGroups) {
    EXPECT_EQ(ParseCell<float>(GetParam().Cell), GetParam().Expected);
}
// A comma groups digits here, so 1,000.5 is 1000.5, and a sign may follow, so 0.25- is -0.25. An
// exponent is refused, unlike in a vector part. Exact comparison works because the expected values
// have exact binary forms.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatCells,
    ::testing::Values(CellCase<float>{"Plain", "1.5", 1.5f}, CellCase<float>{"Negative", "-0.25", -0.25f},
                      CellCase<float>{"TrailingSign", "0.25-", -0.25f},
                      CellCase<float>{"GroupsAndSpaces", " 1,000.5 ", 1000.5f}, CellCase<float>{"Integer", "3", 3.0f},
                      CellCase<float>{"Exponent", "1e3", std::nullopt}, CellCase<float>{"Empty", "", std::nullopt},
                      CellCase<float>{"NotANumber", "x", std::nullopt}),
    NameOf<float>);

class StringCells : public ::testing::TestWithParam<CellCase<std::string>> {};
TEST_P(StringCells, KeepEverythingButTheQuotes) {
    EXPECT_EQ(ParseCell<std::string>(GetParam().Cell), GetParam().Expected);
}
// Both one and two pairs of quotes are stripped from the ends, while a quote inside the text
// stays. Spaces are part of the text, unlike around numbers.
INSTANTIATE_TEST_SUITE_P(Cases, StringCells,
                         ::testing::Values(CellCase<std::string>{"Plain", "abc", "abc"},
                                           CellCase<std::string>{"OnePairOfQuotes", "\"abc\"", "abc"},
                                           CellCase<std::string>{"TwoPairsOfQuotes", "\"\"abc\"\"", "abc"},
                                           CellCase<std::string>{"SpacesKept", " abc ", " abc "},
                                           CellCase<std::string>{"QuoteInside", "a\"b", "a\"b"},
                                           CellCase<std::string>{"Empty", "", ""}),
                         NameOf<std::string>);

class Vector2Cells : public ::testing::TestWithParam<CellCase<engine::Vector2>> {};
TEST_P(Vector2Cells, ReadXThenY) {
    const auto value = ParseCell<engine::Vector2>(GetParam().Cell);
    // A mismatch has to stop the test here, because the lines below reach into Expected, which is
    // undefined behaviour when it is empty.
    ASSERT_EQ(value.has_value(), GetParam().Expected.has_value());
    if (value) {
        EXPECT_FLOAT_EQ(value->x, GetParam().Expected->x);
        EXPECT_FLOAT_EQ(value->y, GetParam().Expected->y);
    }
}
// At least two parts are needed, so 3 alone is refused, and a third part is dropped. Parts are
// read more loosely than a float column: 1e1 gives 10.
INSTANTIATE_TEST_SUITE_P(Cases, Vector2Cells,
                         ::testing::Values(CellCase<engine::Vector2>{"Plain", "1.5,-2", engine::Vector2(1.5f, -2.0f)},
                                           CellCase<engine::Vector2>{"FurtherPartsIgnored", "1,2,3",
                                                                     engine::Vector2(1.0f, 2.0f)},
                                           CellCase<engine::Vector2>{"Exponent", "1e1,2", engine::Vector2(10.0f, 2.0f)},
                                           CellCase<engine::Vector2>{"OnePart", "3", std::nullopt},
                                           CellCase<engine::Vector2>{"Empty", "", std::nullopt},
                                           CellCase<engine::Vector2>{"NotANumber", "a,b", std::nullopt}),
                         NameOf<engine::Vector2>);

class IntArrayCells : public ::testing::TestWithParam<CellCase<VexaIntArray>> {};
TEST_P(IntArrayCells, SplitOnCommaAndBar) {
    EXPECT_EQ(ParseCell<VexaIntArray>(GetParam().Cell), GetParam().Expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, IntArrayCells,
                         ::testing::Values(CellCase<VexaIntArray>{"Comma", "2,3", VexaIntArray{2, 3}},
                                           CellCase<VexaIntArray>{"ZeroFractionAndBar", "2.0|3", VexaIntArray{2, 3}},
                                           CellCase<VexaIntArray>{"SignsAndSpaces", "-1, 4 ,5-",
                                                                  VexaIntArray{-1, 4, -5}},
                                           CellCase<VexaIntArray>{"One", "7", VexaIntArray{7}},
                                           CellCase<VexaIntArray>{"Fraction", "2.5", std::nullopt},
                                           CellCase<VexaIntArray>{"EmptyPart", "1,,2", std::nullopt},
                                           CellCase<VexaIntArray>{"Empty", "", std::nullopt}),
                         NameOf<VexaIntArray>);

class StringArrayCells : public ::testing::TestWithParam<CellCase<VexaStringArray>> {};
TEST_P(StringArrayCells, SplitOnCommaAndBarKeepingEmptyParts) {
    EXPECT_EQ(ParseCell<VexaStringArray>(GetParam().Cell), GetParam().Expected);
}
// Empty parts are kept so that later ones do not shift: a,,b has three. For the same reason an
// empty cell gives one empty string and not an empty array.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringArrayCells,
    ::testing::Values(CellCase<VexaStringArray>{"CommaAndBar", "a,b|c", VexaStringArray{"a", "b", "c"}},
                      CellCase<VexaStringArray>{"EmptyMiddle", "a,,b", VexaStringArray{"a", "", "b"}},
                      CellCase<VexaStringArray>{"Empty", "", VexaStringArray{""}},
                      CellCase<VexaStringArray>{"SpacesKept", " a | b", VexaStringArray{" a ", " b"}}),
    NameOf<VexaStringArray>);

TEST(VexaTableRowText, CellZeroIsNeverReadAndExtraCellsAreIgnored) {
    VexaPassRewardInfo row;
    // Cells count from 0, so the Id 3 is cell 1 and the score 40 is cell 5. The text in cell 0
    // would fail as a number, which shows that it is skipped.
    ASSERT_TRUE(row.ParseDataRow(std::string_view("not a number\t3\t1\tfree\tvip\t40\textra\tmore"), {}));
    EXPECT_EQ(row.Id(), 3);
    EXPECT_EQ(row.PassId(), 1);
    EXPECT_EQ(row.FreeReward(), "free");
    EXPECT_EQ(row.VipReward(), "vip");
    EXPECT_EQ(row.Score(), 40);
}

TEST(VexaTableRowText, AMissingCellFailsTheRowNamingIt) {
    VexaPassRewardInfo row;
    try {
        row.ParseDataRow(std::string_view("\t3\t1\tfree\tvip"), {});
        // Reached when nothing was thrown. An exception of another type passes the handler by and
        // is reported by GoogleTest as a failure, so the type is checked along with the message.
        FAIL() << "a row without its last cell parsed";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("cell 5"), std::string::npos) << e.what();
    }
}

TEST(VexaTableRowText, ARefusedCellNamesItsNumber) {
    VexaPassRewardInfo row;
    try {
        row.ParseDataRow(std::string_view("\t3\t1,5\tfree\tvip\t40"), {});
        FAIL() << "'1,5' was read as an integer";
    } catch (const engine::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("Cell 2"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("'1,5'"), std::string::npos) << e.what();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Invariant culture: a file reads alike whatever the device's number format.

// A device culture whose signs and separators differ from the invariant ones.
const engine::Culture& OddCulture() {
    // Built on first use and kept for the rest of the run, so the returned reference stays valid
    // for the tests.
    static const engine::Culture culture = [] {
        engine::NumberFormatInfo info;
        info.NegativeSign = "~";
        info.PositiveSign = "#";
        info.NumberDecimalSeparator = ",";
        info.NumberGroupSeparator = ".";
        return engine::Culture("x-odd", info);
    }();
    return culture;
}

class DeviceCultures : public ::testing::TestWithParam<const char*> {};

TEST_P(DeviceCultures, IntegersVectorsAndFloatsReadAsInTheInvariantCulture) {
    const std::string name = GetParam();
    // The scope is a named local so that it lasts until the test ends; an unnamed one would be
    // gone before the first read.
    engine::CultureScope device(name == "odd" ? OddCulture() : engine::Culture::FromName(name));

    EXPECT_EQ(ParseCell<int>("-3"), -3);
    EXPECT_EQ(ParseCell<int>("+3"), 3);
    // In de-DE the comma is the decimal separator and the point groups digits, so a read in the
    // device culture could take 0.75 as 75. The results must equal those of the plain cell tests.
    EXPECT_EQ(ParseCell<int>("1,5"), std::nullopt);
    EXPECT_EQ(ParseCell<int>("1.5"), std::nullopt);
    EXPECT_EQ(ParseCell<float>("0.75"), 0.75f);
    EXPECT_EQ(ParseCell<VexaIntArray>("-2|3"), (VexaIntArray{-2, 3}));
    const auto vector = ParseCell<engine::Vector2>("0.5,-1.5");
    ASSERT_TRUE(vector);
    EXPECT_FLOAT_EQ(vector->x, 0.5f);
    EXPECT_FLOAT_EQ(vector->y, -1.5f);

    VexaSoundInfo sound;
    ASSERT_TRUE(sound.ParseDataRow(std::string_view("\t-4\tTip\t0.5\t2\t-1\tFalse"), {}));
    EXPECT_EQ(sound.Id(), -4);
    EXPECT_EQ(sound.Priority(), -1);
}

INSTANTIATE_TEST_SUITE_P(Cultures, DeviceCultures, ::testing::Values("de-DE", "fr-FR", "odd"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return engine::testing::CaseName(info.param);
                         });

TEST(VexaTableRowTable, AnIntegerCellWithAGroupSeparatorFailsTheLoadAndKeepsTheRowsBefore) {
    engine::CultureScope device(engine::Culture::FromName("de-DE"));
    engine::appfw::DataTable<VexaGardenSceneInfo> table;
    std::string error;

    EXPECT_FALSE(table.ParseData(std::string_view("\t1\tRose\t2\n\t2\tTulip\t1,5\n\t3\tLily\t4\n"), {}, &error));

    // A failed load is not rolled back: row 1 stays, and row 3 is missing although its cells are
    // good, because reading stops at the first bad row.
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table.GetDataRow(1)->FlowerCount(), 2);
    EXPECT_FALSE(table.HasDataRow(2));
    EXPECT_NE(error.find("data row 2 (line 2)"), std::string::npos) << error;
    EXPECT_NE(error.find("'1,5'"), std::string::npos) << error;
}

// ---------------------------------------------------------------------------------------------------------------
// Text tables

struct TableCase {
    const char* Name;
    const char* Text;
    int Rows; // -1: the load fails
};

class TextTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(TextTables, SkipCommentAndEmptyLinesOnly) {
    engine::appfw::DataTable<VexaGardenSceneInfo> table;
    const bool parsed = table.ParseData(std::string_view(GetParam().Text));
    if (GetParam().Rows < 0) {
        EXPECT_FALSE(parsed);
        return;
    }
    ASSERT_TRUE(parsed);
    EXPECT_EQ(table.Count(), GetParam().Rows);
}

// A # skips the line only as its first character; after a space it is text in cell 0, so that line
// is read as row 2. A line of spaces is not empty but a row without cell 1, and it fails the load.
// The byte order mark must be dropped before the check for #, or the header would be parsed as a
// row. CrOnly also shows that the last row needs no line end.
INSTANTIATE_TEST_SUITE_P(Cases, TextTables,
                         ::testing::Values(TableCase{"CommentWithTabsAndId", "#\t1\tRose\t2\n\t2\tTulip\t3\n", 1},
                                           TableCase{"EmptyLinesBetweenRows", "\t1\tRose\t2\n\n\n\t2\tTulip\t3\n", 2},
                                           TableCase{"CrLf", "#\tId\r\n\t1\tRose\t2\r\n\t2\tTulip\t3\r\n", 2},
                                           TableCase{"CrOnly", "#\tId\r\t1\tRose\t2\r\t2\tTulip\t3", 2},
                                           TableCase{"ByteOrderMark", "\xEF\xBB\xBF#\tId\n\t1\tRose\t2\n", 1},
                                           TableCase{"LineOfSpacesIsARow", "\t1\tRose\t2\n   \n", -1},
                                           TableCase{"HashAfterASpaceIsARow", "\t1\tRose\t2\n #\t2\tTulip\t3\n", 2},
                                           TableCase{"OneCellTooFew", "\t1\tRose\n", -1},
                                           TableCase{"RepeatedId", "\t1\tRose\t2\n\t1\tTulip\t3\n", -1},
                                           TableCase{"OnlyAHeader",
                                                     "#\tId\tNameKey\tFlowerCount\n#\tint\tstring\tint\n", 0}),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.Name); });

TEST(VexaTableRowTable, NoTextIsAnEmptyTableAndNoLineHasNoId) {
    engine::appfw::DataTable<VexaGardenSceneInfo> table;
    EXPECT_TRUE(table.ParseData(std::string_view()));
    EXPECT_EQ(table.Count(), 0);

    // With parentheses instead of braces this would declare a function. An empty line has no cell
    // 1, so reading the Id throws the same type as a missing cell.
    VexaTextRowReader reader{std::string_view()};
    int id = 0;
    EXPECT_THROW(reader(id), engine::ArgumentOutOfRangeException);
}

TEST(VexaTableRowTable, IdsOutOfOrderAreStillFoundAndRepeatsRefused) {
    engine::appfw::DataTable<VexaGardenSceneInfo> table;
    ASSERT_TRUE(table.ParseData(std::string_view("\t5\ta\t1\n\t-2\tb\t1\n\t9\tc\t1\n\t0\td\t1\n")));

    for (const int id : {5, -2, 9, 0})
        EXPECT_TRUE(table.HasDataRow(id)) << id;
    EXPECT_FALSE(table.HasDataRow(1));
    // Rows keep their load order, so index 1 holds -2; sorted by Id it would hold 0.
    EXPECT_EQ(table.GetAllDataRows()[1]->Id(), -2);
    EXPECT_EQ(table.MinIdDataRow()->Id(), -2);
    EXPECT_EQ(table.MaxIdDataRow()->Id(), 9);
    // A second load adds to the table, so Id 9 clashes with the row already there and the four
    // rows stay.
    EXPECT_FALSE(table.ParseData(std::string_view("\t9\te\t1\n")));
    EXPECT_EQ(table.Count(), 4);
}

// ---------------------------------------------------------------------------------------------------------------
// Binary rows and tables

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int value : values)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

struct SevenBitCase {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
    std::optional<int> Expected;
};

class SevenBitIds : public ::testing::TestWithParam<SevenBitCase> {};

TEST_P(SevenBitIds, ReadLowBitsFirst) {
    std::vector<std::uint8_t> row = GetParam().Bytes;
    row.push_back(0); // the AssetName: an empty string
    VexaBackgroundInfo parsed;
    if (!GetParam().Expected) {
        // Any exception will do here, whereas ParseCell accepts engine::Exception alone.
        EXPECT_ANY_THROW(parsed.ParseDataRow(std::span<const std::uint8_t>(row), {}));
        return;
    }
    ASSERT_TRUE(parsed.ParseDataRow(std::span<const std::uint8_t>(row), {}));
    EXPECT_EQ(parsed.Id(), *GetParam().Expected);
}

// A byte carries seven bits, the lowest first, and its top bit says that more follow. 0xAC 0x02 is
// 44 plus 2 times 128, which is 300. For -1 four bytes give 28 one bits and 0x0F the last four. An
// int needs at most five bytes, so a fifth byte that announces a sixth is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SevenBitIds,
    ::testing::Values(SevenBitCase{"OneByte", Bytes({0x05}), 5}, SevenBitCase{"TwoBytes", Bytes({0xAC, 0x02}), 300},
                      SevenBitCase{"MinusOne", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), -1},
                      SevenBitCase{"SixByteRun", Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}), std::nullopt},
                      SevenBitCase{"RunCutShort", Bytes({0x80}), std::nullopt}),
    [](const ::testing::TestParamInfo<SevenBitCase>& info) { return std::string(info.param.Name); });

TEST(VexaTableRowBinary, ReadsEveryKindInOrder) {
    engine::appfw::BinaryWriter writer;
    // Binary columns carry no names or types, so the writes must follow the column order; a
    // missing value would shift the columns after it.
    writer.Write7BitEncodedInt(-3);
    writer.WriteString("Milo");
    writer.Write7BitEncodedInt(2);
    for (int i = 0; i < 8; ++i)
        writer.Write7BitEncodedInt(i * 100);
    writer.WriteSingle(0.5f);
    writer.Write7BitEncodedInt(7);
    const auto bytes = writer.TakeBytes();

    VexaPetParamInfo row;
    ASSERT_TRUE(row.ParseDataRow(std::span<const std::uint8_t>(bytes), {}));
    EXPECT_EQ(row.Id(), -3);
    EXPECT_EQ(row.DefaultName(), "Milo");
    EXPECT_EQ(row.Quality(), 2);
    EXPECT_EQ(row.ViceProductNum(), 700);
    EXPECT_EQ(row.IncrementOfViceUpgrade(), 0.5f);
    EXPECT_EQ(row.BackgroundId(), 7);
}

TEST(VexaTableRowBinary, ArraysAreDecodedAsTheirTextCellsAndAnyNonZeroByteIsTrue) {
    engine::appfw::BinaryWriter writer;
    writer.Write7BitEncodedInt(3015);
    writer.Write7BitEncodedInt(2);
    writer.WriteByte(2);
    // An array is stored as one string and split like a text cell, so the comma at the end adds a
    // third, empty part.
    writer.WriteString("2008_1|2009_1,");
    writer.Write7BitEncodedInt(50);
    writer.Write7BitEncodedInt(2);
    const auto bytes = writer.TakeBytes();

    VexaShopItemInfo row;
    ASSERT_TRUE(row.ParseDataRow(std::span<const std::uint8_t>(bytes), {}));
    EXPECT_TRUE(row.HideAfterBuy());
    EXPECT_EQ(row.Reward(), (VexaStringArray{"2008_1", "2009_1", ""}));

    engine::appfw::BinaryWriter levels;
    levels.Write7BitEncodedInt(1);
    levels.WriteString("2.5,3");
    const auto bad = levels.TakeBytes();
    VexaPetUpgradeInfo upgrade;
    EXPECT_THROW(upgrade.ParseDataRow(std::span<const std::uint8_t>(bad), {}), engine::FormatException);
}

TEST(VexaTableRowBinary, AVectorIsTwoFloats) {
    engine::appfw::BinaryWriter writer;
    writer.Write7BitEncodedInt(4);
    // Unlike an array, a vector is stored as raw floats, whose bits come back unchanged, so the
    // checks compare exactly.
    writer.WriteSingle(1.25f);
    writer.WriteSingle(-8.0f);
    const auto bytes = writer.TakeBytes();

    VexaPetHeadPosInfo row;
    ASSERT_TRUE(row.ParseDataRow(std::span<const std::uint8_t>(bytes), {}));
    EXPECT_EQ(row.Position().x, 1.25f);
    EXPECT_EQ(row.Position().y, -8.0f);
}

TEST(VexaTableRowBinary, ARowCutShortFailsAndExtraDeclaredBytesAreSkipped) {
    engine::appfw::BinaryWriter table;
    // Row 1 declares two bytes beyond its columns; row 2 follows them.
    table.Write7BitEncodedInt(6);
    // The six bytes are Id 1, a string of length 2 with its letters, and two bytes that no column
    // reads. Row 2 must be found from the declared length; going on from the last column would
    // take 0xEE as a length.
    table.WriteBytes(Bytes({0x01, 0x02, 'b', 'g', 0xEE, 0xEE}));
    table.Write7BitEncodedInt(4);
    table.WriteBytes(Bytes({0x02, 0x02, 'b', 'h'}));
    const auto good = table.TakeBytes();
    engine::appfw::DataTable<VexaBackgroundInfo> loaded;
    ASSERT_TRUE(loaded.ParseData(std::span<const std::uint8_t>(good)));
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.GetDataRow(1)->AssetName(), "bg");
    EXPECT_EQ(loaded.GetDataRow(2)->AssetName(), "bh");

    // The string claims three bytes and the row holds two.
    engine::appfw::BinaryWriter cut;
    cut.Write7BitEncodedInt(4);
    // The row's length bounds its strings, so a string that claims more than is left fails the
    // load instead of reading on past the row.
    cut.WriteBytes(Bytes({0x01, 0x03, 'b', 'g'}));
    const auto bad = cut.TakeBytes();
    engine::appfw::DataTable<VexaBackgroundInfo> failed;
    std::string error;
    EXPECT_FALSE(failed.ParseData(std::span<const std::uint8_t>(bad), {}, &error));
    EXPECT_NE(error.find("data row 1"), std::string::npos) << error;
    EXPECT_EQ(failed.Count(), 0);
}

} // namespace
