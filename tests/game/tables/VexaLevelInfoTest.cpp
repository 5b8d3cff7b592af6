/*
 * Tests how level, relationship, random-level and hard-level rows are parsed, and how the lookups
 * combine them. Most tests parse a few tab-separated rows written inline, while the EnglishLevels
 * tests read the table files from the source tree and so depend on their content. A level record
 * is built from a level row plus the relationship rows that carry its level id. The remaining
 * tests cover the choice of a random-level rule, the hard-level flags with their logging, and
 * access to base words.
 */
#include "game/tables/VexaLevelInfo.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/BinaryWriter.h"
#include "engine/base/Exception.h"
#include "engine/base/LogCapture.h"
#include "game/tables/VexaRelationshipInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Built from the source directory given at compile time, so the tests find the tables from
// whatever working directory they are run in.
const std::filesystem::path kTables = std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt";

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failed
// parse the caller still gets a table that is not null, and the failure is already recorded with
// its message.
template <class TRow> std::shared_ptr<engine::appfw::DataTable<TRow>> Parse(std::string_view text) {
    auto table = std::make_shared<engine::appfw::DataTable<TRow>>();
    std::string error;
    EXPECT_TRUE(table->ParseData(text, {}, &error)) << error;
    return table;
}

// If the file can't be read, the failure is recorded and whatever text there is still goes to
// Parse, so a missing file can show up as more than one failure.
template <class TRow> std::shared_ptr<engine::appfw::DataTable<TRow>> LoadShipped(const std::string& name) {
    std::string text;
    std::string error;
    EXPECT_TRUE(engine::appfw::ReadWholeFile(kTables / (name + ".txt"), text, &error)) << error;
    return Parse<TRow>(text);
}

// ---------------------------------------------------------------------------------------------------------------
// Level rows

constexpr std::string_view kCommonOrder = "\t4\tnotes\t2\ta,b\t1,3\tTrue\t5\t6\tF1,F2\tM1\tb1,b2,b3,b4\n";

// The line starts with a tab, so cell 0 is empty and the id 4 is in cell 1. The relationship cell
// comes next, in cell 2, and the random type in cell 3. Commas split a cell into array elements.
TEST(VexaLevelInfo, CommonOrderReadsTheTenColumns) {
    const auto table = Parse<VexaLevelInfoEnB>(kCommonOrder);
    const auto row = table->GetDataRow(4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Relationship(), "notes");
    EXPECT_EQ(row->RandomType(), static_cast<int>(RandomType::RandomLevel));
    EXPECT_EQ(row->ManualLayout(), (VexaStringArray{"a", "b"}));
    EXPECT_EQ(row->MiddleNum(), (VexaIntArray{1, 3}));
    EXPECT_TRUE(row->IsMiddleWordSymmetrical());
    EXPECT_EQ(row->FirstSolutionNum(), 5);
    EXPECT_EQ(row->SameGroupPerRowNum(), 6);
    EXPECT_EQ(row->FinalWord(), (VexaStringArray{"F1", "F2"}));
    EXPECT_EQ(row->MiddleWord(), (VexaStringArray{"M1"}));
    EXPECT_EQ(row->BaseWord(), (VexaStringArray{"b1", "b2", "b3", "b4"}));
}

// This row class has its own column order: the word arrays come before the numbers and the
// relationship text is last. Read in the common order, "1" would become the relationship and "a,b"
// the random type.
TEST(VexaLevelInfo, SetESReadsRandomTypeFromCellTwoAndRelationshipFromCellEleven) {
    const auto table = Parse<VexaLevelInfoES>("\t4\t1\ta,b\tF1\tM1,M2\tb1\t2,4\tFalse\t7\t8\tnotes\n");
    const auto row = table->GetDataRow(4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->RandomType(), 1);
    EXPECT_EQ(row->ManualLayout(), (VexaStringArray{"a", "b"}));
    EXPECT_EQ(row->FinalWord(), (VexaStringArray{"F1"}));
    EXPECT_EQ(row->MiddleWord(), (VexaStringArray{"M1", "M2"}));
    EXPECT_EQ(row->BaseWord(), (VexaStringArray{"b1"}));
    EXPECT_EQ(row->MiddleNum(), (VexaIntArray{2, 4}));
    EXPECT_FALSE(row->IsMiddleWordSymmetrical());
    EXPECT_EQ(row->FirstSolutionNum(), 7);
    EXPECT_EQ(row->SameGroupPerRowNum(), 8);
    EXPECT_EQ(row->Relationship(), "notes");
}

// The two level rows differ only in "notes" and "other". The record's relationships come from the
// relationship table, where row 1 names level 4, so the text in that cell has no effect on them.
TEST(VexaLevelInfo, RowsDifferingOnlyInTheirRelationshipCellGiveTheSameRecord) {
    const auto first = Parse<VexaLevelInfoEnA>(kCommonOrder);
    const auto second = Parse<VexaLevelInfoEnA>("\t4\tother\t2\ta,b\t1,3\tTrue\t5\t6\tF1,F2\tM1\tb1,b2,b3,b4\n");
    const auto relationships = Parse<VexaRelationshipEnglishInfo>("\t1\t4\tP\ta\tb\tc\td\n");

    const auto a = VexaLevelTables::GetLevelInfo(*first, *relationships, 4);
    const auto b = VexaLevelTables::GetLevelInfo(*second, *relationships, 4);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a->ManualLayout, *b->ManualLayout);
    EXPECT_EQ(a->Relationship, b->Relationship);
    EXPECT_EQ(a->RandomType(), b->RandomType());
}

// ---------------------------------------------------------------------------------------------------------------
// Level records and lookups on the shipped English tables

TEST(VexaBaseLevelInfo, DefaultRecordHasNoArraysAndSymmetricalMiddleWords) {
    const VexaBaseLevelInfo level;
    EXPECT_EQ(level.Id(), 0);
    EXPECT_EQ(level.RandomType(), 0);
    EXPECT_EQ(level.ManualLayout, nullptr);
    EXPECT_EQ(level.FinalWord, nullptr);
    EXPECT_EQ(level.MiddleWord, nullptr);
    EXPECT_EQ(level.BaseWord, nullptr);
    EXPECT_TRUE(level.MiddleNum().empty());
    EXPECT_TRUE(level.IsMiddleWordSymmetrical());
    EXPECT_EQ(level.FirstSolutionNum(), 0);
    EXPECT_EQ(level.SameGroupPerRowNum(), 0);
    EXPECT_TRUE(level.Relationship.empty());
}

// The last argument is an absent optional. The record turns it into an empty list, so readers can
// loop over Relationship without a check, whereas the four arrays before it may be null.
TEST(VexaBaseLevelInfo, AnAbsentRelationshipListIsEmpty) {
    const VexaBaseLevelInfo level(3, 1, nullptr, nullptr, nullptr, nullptr, {1, 2}, false, 4, 5, std::nullopt);
    EXPECT_EQ(level.Id(), 3);
    EXPECT_TRUE(level.Relationship.empty());
    EXPECT_EQ(level.MiddleNum(), (VexaIntArray{1, 2}));
}

// gtest builds a new fixture object for each test, so the tables are read again each time and a
// test may empty one without affecting the others.
class EnglishLevels : public ::testing::Test {
protected:
    std::shared_ptr<engine::appfw::DataTable<VexaLevelInfoEnA>> levelTable =
        LoadShipped<VexaLevelInfoEnA>("LevelInfoEnA");
    std::shared_ptr<engine::appfw::DataTable<VexaRelationshipEnglishInfo>> relationshipTable =
        LoadShipped<VexaRelationshipEnglishInfo>("RelationshipEnglishInfo");
    // The references bind to the tables loaded above. Members are initialised in declaration
    // order, so both pointers must stay declared before them.
    engine::appfw::DataTable<VexaLevelInfoEnA>& levels = *levelTable;
    engine::appfw::DataTable<VexaRelationshipEnglishInfo>& relationships = *relationshipTable;
};

// With as many distinct ids as rows, finding each id from 1 to the count means that there are no
// gaps. AnAbsentLevelHasNoRecord relies on this when it takes the count plus one as a missing id.
TEST_F(EnglishLevels, LevelIdsRunFromOneToTheRowCount) {
    ASSERT_GT(levels.Count(), 0);
    for (int id = 1; id <= levels.Count(); ++id)
        EXPECT_TRUE(levels.HasDataRow(id)) << id;
}

// The expected words and sizes come from the shipped files, so editing levels 1 or 2 there, or
// reordering their relationship rows, means updating this test.
TEST_F(EnglishLevels, ALevelTakesItsRelationshipsInTableOrder) {
    const auto level = VexaLevelTables::GetLevelInfo(levels, relationships, 1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Id(), 1);
    EXPECT_EQ(level->RandomType(), static_cast<int>(RandomType::NoRandom));
    ASSERT_TRUE(level->ManualLayout);
    EXPECT_EQ(level->ManualLayout->size(), 24u);
    ASSERT_EQ(level->Relationship.size(), 6u);
    EXPECT_EQ(level->Relationship[0].CompositeWord(), "FRUIT");
    EXPECT_EQ(level->Relationship[1].CompositeWord(), "COLOURS");
    EXPECT_EQ(level->Relationship[2].CompositeWord(), "FARM ANIMALS");
    EXPECT_EQ(level->Relationship[2].BaseWords(), (std::vector<std::string>{"COW", "PIG", "SHEEP", "GOAT"}));

    const auto second = VexaLevelTables::GetLevelInfo(levels, relationships, 2);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->Relationship.size(), 7u);
    EXPECT_EQ(second->Relationship[0].CompositeWord(), "PETS");
    EXPECT_EQ(second->Relationship[1].CompositeWord(), "DOG");
    EXPECT_EQ(second->MiddleNum(), (VexaIntArray{1, 1}));
}

TEST_F(EnglishLevels, TheRecordSharesTheRowsArrays) {
    const auto level = VexaLevelTables::GetLevelInfo(levels, relationships, 1);
    ASSERT_TRUE(level);
    const auto row = levels.GetDataRow(1);
    // Comparing addresses shows that the record points at the row's own array. Comparing contents
    // would also pass for a copy.
    EXPECT_EQ(level->ManualLayout.get(), &row->ManualLayout());
    EXPECT_EQ(level->BaseWord.get(), &row->BaseWord());

    // The record keeps the row alive once the table is gone.
    levels.RemoveAllDataRows();
    EXPECT_EQ(level->BaseWord->front(), "APPLE");
}

TEST_F(EnglishLevels, AnAbsentLevelHasNoRecord) {
    EXPECT_FALSE(VexaLevelTables::GetLevelInfo(levels, relationships, levels.Count() + 1));
    // An unknown level gives an empty list of relationships, while an unknown level in
    // GetLevelInfo gives no record.
    EXPECT_TRUE(VexaLevelTables::RelationshipsOfLevel(relationships, 999).empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Random-level rules and hard levels

struct ChooseCase {
    const char* Name;
    const char* Rows;
    int LastAuthored;
    int Level;
    int ChosenId;
};

// The ranges in the rows count from the last authored level, so level 505 after 500 is tested as
// 5. An upper bound of -1 leaves the range open.
class RandomLevelRules : public ::testing::TestWithParam<ChooseCase> {};

TEST_P(RandomLevelRules, TakeTheFirstCoveringRowElseTheFirstRow) {
    const auto table = Parse<VexaRandomLevelInfo>(GetParam().Rows);
    const auto chosen = VexaRandomLevelInfo::Choose(table->GetAllDataRows(), GetParam().LastAuthored, GetParam().Level);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Id(), GetParam().ChosenId);
}

// Level 700 after 500 gives 200, which only "11,-1" covers. Level 515 gives 15, which lies between
// 1-10 and 20-30, so the first row, 7, is the fallback. In the last case both rows cover 2, and
// row 9 wins because it comes first in the text although its id is higher.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomLevelRules,
    ::testing::Values(
        ChooseCase{"InsideTheFirstRange", "\t1\t1,10\t2,3\tTrue\t1\t1\n\t2\t11,-1\t2,3\tTrue\t1\t1\n", 500, 505, 1},
        ChooseCase{"OpenUpward", "\t1\t1,10\t2,3\tTrue\t1\t1\n\t2\t11,-1\t2,3\tTrue\t1\t1\n", 500, 700, 2},
        ChooseCase{"NoRangeMatches", "\t7\t1,10\t2,3\tTrue\t1\t1\n\t8\t20,30\t2,3\tTrue\t1\t1\n", 500, 515, 7},
        ChooseCase{"FromZeroCoversEveryLaterLevel", "\t3\t5,6\t2,3\tTrue\t1\t1\n\t4\t0,-1\t2,3\tTrue\t1\t1\n", 10, 11,
                   4},
        ChooseCase{"FileOrderNotId", "\t9\t1,-1\t2,3\tTrue\t1\t1\n\t1\t1,-1\t2,3\tTrue\t1\t1\n", 10, 12, 9}),
    [](const ::testing::TestParamInfo<ChooseCase>& info) { return std::string(info.param.Name); });

// The fallback to the first row needs a row to exist. With none the result is null, so callers
// must check it.
TEST(VexaRandomLevelInfo, NoRowsChooseNothing) {
    EXPECT_EQ(VexaRandomLevelInfo::Choose({}, 10, 11), nullptr);
}

TEST(VexaDifficultLevelInfo, ReadsTheLevelSetsColumnUpToTheRowCount) {
    // Id 3 is left out on purpose: there are three rows, but the highest id is 4. That separates a
    // level within the row count from a level that has a row.
    const auto table = Parse<VexaDifficultLevelInfo>("\t1\t1\t0\t0\t0\n\t2\t0\t1\t0\t1\n\t4\t1\t1\t1\t1\n");
    // Capture starts after the parse, so the counts below come from the lookups. They add up over
    // the whole test.
    engine::LogCapture log;

    EXPECT_TRUE(VexaDifficultLevelInfo::IsDifficultLevel(*table, VexaDifficultLevelSet::EnA, 1));
    EXPECT_FALSE(VexaDifficultLevelInfo::IsDifficultLevel(*table, VexaDifficultLevelSet::EnB, 1));
    EXPECT_TRUE(VexaDifficultLevelInfo::IsDifficultLevel(*table, VexaDifficultLevelSet::EnB, 2));
    EXPECT_TRUE(VexaDifficultLevelInfo::IsDifficultLevel(*table, VexaDifficultLevelSet::SpA, 2));
    EXPECT_FALSE(VexaDifficultLevelInfo::IsDifficultLevel(*table, VexaDifficultLevelSet::EnC, 2));
    // Level 3 is within the row count: its row is read, and it has none.
    EXPECT_FALSE(VexaDifficultLevelInfo::IsDifficultLevel(*table, VexaDifficultLevelSet::EnA, 3));
    EXPECT_EQ(log.CountContaining("关卡难度表异常"), 1u);
    // Past the row count: not hard, without a log.
    EXPECT_FALSE(VexaDifficultLevelInfo::IsDifficultLevel(*table, VexaDifficultLevelSet::EnA, 4));
    // Row 4 exists and its flags are set, yet the answer is no, because 4 is above the row count
    // of 3. The log count stays at 1.
    EXPECT_EQ(log.CountContaining("关卡难度表异常"), 1u);
    // Level 0 is not above the count, so it goes on to the row lookup, finds nothing and logs a
    // second time.
    EXPECT_FALSE(VexaDifficultLevelInfo::IsDifficultLevel(*table, VexaDifficultLevelSet::EnA, 0));
    EXPECT_EQ(log.CountContaining("关卡难度表异常"), 2u);
}

// ---------------------------------------------------------------------------------------------------------------
// Relationship rows

TEST(VexaRelationshipInfo, TextAndBinaryRowsKeepTheBaseWordsAsKeyedPairs) {
    // The third base word is an empty cell. It keeps its place, so "w4" remains the fourth word
    // and does not move up.
    const auto table = Parse<VexaRelationshipThaiInfo>("\t8\t3\tCOMPOSITE\tw1\tw2\t\tw4\n");
    const auto row = table->GetDataRow(8);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LevelId(), 3);
    EXPECT_EQ(VexaRelationshipInfoColumns::BaseWordCount, 4);
    // GetBaseWord takes an id from 1 to 4 and GetBaseWordAt an index from 0 to 3, so id 3 and
    // index 2 mean the same word. Their out-of-range errors differ in type and text.
    EXPECT_EQ(row->GetBaseWord(1), "w1");
    EXPECT_EQ(row->GetBaseWord(3), "");
    EXPECT_EQ(row->GetBaseWordAt(3), "w4");
    EXPECT_THROW(row->GetBaseWord(0), engine::ArgumentException);
    EXPECT_THROW(row->GetBaseWordAt(-1), engine::ArgumentOutOfRangeException);
    try {
        row->GetBaseWord(5);
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "GetBaseWord with invalid id '5'.");
    }
    try {
        row->GetBaseWordAt(4);
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "GetBaseWordAt with invalid index '4'.");
    }

    // The binary row holds the id 9 and the level id 3 as 7-bit encoded integers, then the
    // composite word and the four base words as strings. The writes must follow the order in which
    // the row reads them.
    engine::appfw::BinaryWriter writer;
    writer.Write7BitEncodedInt(9);
    writer.Write7BitEncodedInt(3);
    for (const char* word : {"C", "x1", "x2", "x3", "x4"})
        writer.WriteString(word);
    // The bytes are kept in a local because the span passed to ParseDataRow only views them.
    const auto bytes = writer.TakeBytes();
    VexaRelationshipThaiInfo binary;
    ASSERT_TRUE(binary.ParseDataRow(std::span<const std::uint8_t>(bytes), {}));
    EXPECT_EQ(binary.GetBaseWord(2), "x2");
    EXPECT_EQ(binary.GetBaseWordAt(0), "x1");
}

TEST(VexaBaseRelationshipInfo, IsBuiltFromAnyRelationshipRow) {
    const VexaBaseRelationshipInfo empty;
    EXPECT_EQ(empty.Id(), 0);
    EXPECT_EQ(empty.CompositeWord(), "");
    EXPECT_EQ(empty.BaseWords4(), "");

    const auto table = Parse<VexaRelationshipKoreanInfo>("\t8\t3\tC\tw1\tw2\tw3\tw4\n");
    // A Korean row serves as the source here. The record takes the words one by one, and
    // ToRelationshipData gathers them again in the same order.
    const VexaBaseRelationshipInfo info(*table->GetDataRow(8));
    EXPECT_EQ(info.Id(), 8);
    EXPECT_EQ(info.CompositeWord(), "C");
    EXPECT_EQ(info.BaseWords1(), "w1");
    EXPECT_EQ(info.BaseWords4(), "w4");
    const RelationshipData data = info.ToRelationshipData();
    EXPECT_EQ(data.BaseWords(), (std::vector<std::string>{"w1", "w2", "w3", "w4"}));
}

TEST(RelationshipData, NeedsExactlyFourBaseWords) {
    try {
        RelationshipData("C", {"a", "b", "c"});
        // Reached only if the constructor accepted three words. The count must be exactly four, so
        // five are refused below as well.
        FAIL() << "three base words were accepted";
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Base words must contain exactly 4 elements.");
    }
    EXPECT_THROW(RelationshipData("C", {"a", "b", "c", "d", "e"}), engine::ArgumentException);
}

} // namespace
