/*
 * Checks LevelManager's level data against expectations worked out separately here from the same
 * shape of six final words. Accepted shapes are compared list by list, while faulty ones must be
 * refused with an exact message and leave it in the level error log. A level is made in two steps
 * that depend on each other: the tree is filled from the relationships, then the dictionary from
 * the tree. That state is static, so tests that fill it by hand call Reset() first. The last group
 * loads rule rows into a data table and checks the merge count of generated levels.
 */
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/base/Exception.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/puzzle/LevelManager.h"
#include "game/tables/VexaWordTables.h"
#include "tests/game/puzzle/LevelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// The level model: a level's relationships checked and built into the word tree, the dictionary, the word lists and
// the supply queues; the text form of a relationship list; the random pool's cache.

namespace {

using puzzle_test::Keys;
using puzzle_test::LevelOf;
using puzzle_test::LevelTest;
using puzzle_test::Shape;

// The words of a level in tree order, as LevelOf names them.
struct TreeOrder {
    // Bases holds all base words, and the two Under lists split it by kind of parent. They match
    // the two supply queues: words under a final word go to Level2WordCache, words under a middle
    // word to Level3WordCache.
    std::vector<std::string> Finals, Middles, Bases, UnderFinals, UnderMiddles;
};

// For {1, 0, 0, 0, 0, 0}, F0 gives the middle word F0M0 with F0M0b0 to F0M0b3 and then F0c1 to
// F0c3, and the other five finals give four words each. That makes 4 + 3 + 20 = 27 base words: a
// middle word takes one base slot and brings four.
TreeOrder ExpectedOrder(const Shape& shape) {
    TreeOrder order;
    for (int i = 0; i < 6; ++i) {
        const std::string final = "F" + std::to_string(i);
        order.Finals.push_back(final);
        for (int j = 0; j < 4; ++j) {
            // Middle words fill the first slots of a final word. A plain word keeps its slot
            // number, so after one middle word the names start at c1 and not c0.
            if (j < shape[static_cast<std::size_t>(i)]) {
                const std::string middle = final + "M" + std::to_string(j);
                order.Middles.push_back(middle);
                for (int k = 0; k < 4; ++k) {
                    order.Bases.push_back(middle + "b" + std::to_string(k));
                    order.UnderMiddles.push_back(order.Bases.back());
                }
            } else {
                order.Bases.push_back(final + "c" + std::to_string(j));
                order.UnderFinals.push_back(order.Bases.back());
            }
        }
    }
    return order;
}

struct ShapeCase {
    const char* Name;
    // How many of the four children of each final word are middle words, so each entry runs from 0
    // to 4.
    Shape Middles;
};

class LevelBuild : public LevelTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(LevelBuild, FillsTreeDictionaryListsAndQueuesInTreeOrder) {
    const Shape& shape = GetParam().Middles;
    int middleCount = 0;
    for (int count : shape)
        middleCount += count;
    // Just F0M0 has an icon, so the other middle words, and shapes without F0M0, check that no
    // path is invented. The override keeps the address of this local map, which must be alive
    // while Build() runs.
    const std::unordered_map<std::string, VexaBaseMiddleMappingInfo> mapping{
        {"F0M0", VexaBaseMiddleMappingInfo(1, "F0M0", "Icons/F0M0.png")}};
    LevelManager::middleMappingOverride() = &mapping;

    Build(LevelOf(shape));

    const TreeOrder expected = ExpectedOrder(shape);
    // Each final word and each middle word is one merge: {2, 0, 0, 0, 0, 0} gives 6 + 2 = 8.
    EXPECT_EQ(LevelManager::MergeCount(), 6 + middleCount);
    EXPECT_EQ(LevelManager::curFinWordInfos(), expected.Finals);
    EXPECT_EQ(LevelManager::curMiddleWordInfos(), expected.Middles);
    EXPECT_EQ(LevelManager::CurBaseWordInfos(), expected.Bases);
    EXPECT_EQ(Keys(LevelManager::Level2WordCache()), expected.UnderFinals);
    EXPECT_EQ(Keys(LevelManager::Level3WordCache()), expected.UnderMiddles);
    // With one middle word this is 6 + 1 + 27 = 34. A key entered twice or left out would change
    // the size.
    EXPECT_EQ(LevelManager::WordDatas().size(), 6 + expected.Middles.size() + expected.Bases.size());
    EXPECT_TRUE(LevelManager::LevelWordTree()->Root()->Children().size() == 6);
    EXPECT_TRUE(LevelErrors().empty());

    for (int i = 0; i < 6; ++i) {
        const std::string final = "F" + std::to_string(i);
        const auto& record = *LevelManager::WordDatas().at(final);
        EXPECT_EQ(record.Type, WordType::Final);
        EXPECT_FALSE(record.ParentKey.has_value());
        EXPECT_EQ(record.ColorTag, i);
    }
    // The expected tag is read from the key itself: in F3c2 the second character gives 3. This
    // works because the six finals have one-digit numbers.
    for (const auto& [key, record] : LevelManager::WordDatas()) {
        SCOPED_TRACE(key);
        // Every word below a final word carries that final word's tag, and is white without flags.
        EXPECT_EQ(record->ColorTag, key[1] - '0');
        EXPECT_EQ(record->BgColor, engine::Color::white());
        EXPECT_FALSE(record->IsCollectItem || record->CanCollectGold || record->IsSeedWord || record->IsKettleWord);
        EXPECT_FALSE(record->Icon.has_value());
        if (record->Type == WordType::Final)
            continue;
        // The parent is also derived from the key. F0M0b2 is cut at the b and gives F0M0, while
        // F0c3 and F0M0 have no b and give their first two characters, F0.
        const std::string parent = key.find('b') != std::string::npos ? key.substr(0, key.find('b')) : key.substr(0, 2);
        EXPECT_EQ(record->ParentKey, parent);
        // The type is decided by the expected list, so a middle word stored as a base word fails
        // here even if its key looks right.
        const bool isMiddle =
            std::find(expected.Middles.begin(), expected.Middles.end(), key) != expected.Middles.end();
        EXPECT_EQ(record->Type, isMiddle ? WordType::Middle : WordType::Base);
        if (key == "F0M0")
            EXPECT_EQ(record->IconPath, "Icons/F0M0.png");
        else
            EXPECT_FALSE(record->IconPath.has_value());
    }
}

const ShapeCase kShapes[] = {
    {"SixPlainGroups", {0, 0, 0, 0, 0, 0}},
    {"OneMiddleWord", {1, 0, 0, 0, 0, 0}},
    {"TwoMiddleWordsUnderOneFinal", {2, 0, 0, 0, 0, 0}},
    {"FourMiddleWordsUnderFourFinals", {1, 1, 1, 1, 0, 0}},
    {"FourMiddleWordsUnderOneFinal", {0, 0, 0, 0, 0, 4}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, LevelBuild, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.Name); });

// ---- Faulty levels ----

struct FaultCase {
    // Relationships is a function, so the faulty list is built inside the test that uses it.
    // Message is compared whole, including the level number 7.
    const char* Name;
    std::function<std::vector<RelationshipData>()> Relationships;
    std::string Message;
};

class LevelFault : public LevelTest, public ::testing::WithParamInterface<FaultCase> {};

// Either fill step may throw, depending on the fault, so both stand in one try block. The log must
// hold exactly this one message, and the level must not stay confirmed.
TEST_P(LevelFault, IsRefusedWithItsMessageInTheLevelErrorLog) {
    const auto relationships = GetParam().Relationships();
    LevelManager::Reset();
    try {
        LevelManager::FillWordTreeByRelationships(relationships);
        LevelManager::FillWordDataDic();
        FAIL() << "the level was accepted";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), GetParam().Message);
    }
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{GetParam().Message});
    EXPECT_FALSE(GameEditorManager::Instance()->isCurrentLevelConfirmed);
}

// X is not a child of any other entry, so it counts as a seventh final word.
std::vector<RelationshipData> WithExtraFinal() {
    auto level = LevelOf({0, 0, 0, 0, 0, 0});
    level.emplace_back("X", std::vector<std::string>{"x0", "x1", "x2", "x3"});
    return level;
}

// Without middle words the list holds final words alone, so dropping the last entry leaves five.
std::vector<RelationshipData> WithoutOneFinal() {
    auto level = LevelOf({0, 0, 0, 0, 0, 0});
    level.pop_back();
    return level;
}

// The added entry has new children, so the repeated composite key F0M0 is the one fault.
std::vector<RelationshipData> WithRepeatedMiddle() {
    auto level = LevelOf({1, 0, 0, 0, 0, 0});
    level.emplace_back("F0M0", std::vector<std::string>{"y0", "y1", "y2", "y3"});
    return level;
}

// F0M0's last word is itself a composite: a fourth level of nesting.
std::vector<RelationshipData> WithNestedMiddle() {
    // LevelOf() puts F0M0 last here, which is why back() can be replaced. DEEP has an entry of its
    // own and does not count as a base word, so F0M0 is left with three, the number in the
    // message.
    auto level = LevelOf({1, 0, 0, 0, 0, 0});
    level.back() = RelationshipData("F0M0", {"F0M0b0", "F0M0b1", "F0M0b2", "DEEP"});
    level.emplace_back("DEEP", std::vector<std::string>{"d0", "d1", "d2", "d3"});
    return level;
}

// F1 takes over F0c3, which F0 already holds. Both groups still have four words, so the counts are
// right and just the shared word is wrong.
std::vector<RelationshipData> WithSharedBaseWord() {
    auto level = LevelOf({0, 0, 0, 0, 0, 0});
    level[1] = RelationshipData("F1", {"F1c0", "F1c1", "F1c2", "F0c3"});
    return level;
}

const FaultCase kFaults[] = {
    {"SevenFinalWords", WithExtraFinal, "最终词数量不等于6，实际为7，请检查随机关系数据！"},
    {"FiveFinalWords", WithoutOneFinal, "最终词数量不等于6，实际为5，请检查随机关系数据！"},
    {"RepeatedComposite", WithRepeatedMiddle, "Have same Key try add to relationshipMap, Key is F0M0"},
    {"MiddleWordWithACompositeChild", WithNestedMiddle,
     "The children count: 3 of middleword F0M0 is less than 4, the correct words is F0M0b0,F0M0b1,F0M0b2, Error "
     "level is 7"},
    {"BaseWordUnderTwoFinals", WithSharedBaseWord, "Have repetitive word: F0c3 in |ParentKey:F0 and F1|in level 7"},
};

INSTANTIATE_TEST_SUITE_P(Faults, LevelFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.Name); });

using LevelModel = LevelTest;

// The tree step throws without help from the dictionary step, and DEEP must not have been attached
// by the time it does.
TEST_F(LevelModel, NestedMiddleWordNeverGrowsAFourthLevel) {
    LevelManager::Reset();
    EXPECT_THROW(LevelManager::FillWordTreeByRelationships(WithNestedMiddle()), engine::InvalidOperationException);
    EXPECT_EQ(LevelManager::LevelWordTree()->FindNode("DEEP"), nullptr);
}

TEST_F(LevelModel, ResumedLevelRefusesARepeatedWordWithoutTheLevelErrorLogAndKeepsTheQueues) {
    Build(LevelOf({0, 0, 0, 0, 0, 0}));
    // A copy, so it can be compared after the dictionary has been emptied and filled again. The
    // refill must give 6 + 24 = 30 words and leave the queue alone, since a resumed level has its
    // own saved queues.
    const auto queue = LevelManager::Level2WordCache();
    LevelManager::WordDatas().clear();
    LevelManager::FillWordDataDicWithLevelData();
    EXPECT_EQ(LevelManager::Level2WordCache(), queue);
    EXPECT_EQ(LevelManager::WordDatas().size(), 30u);

    LevelManager::Reset();
    // The tree accepts a word shared by two finals; the dictionary step refuses it. On the resume
    // path the message names no parents and does not reach the level error log.
    LevelManager::FillWordTreeByRelationships(WithSharedBaseWord());
    try {
        LevelManager::FillWordDataDicWithLevelData();
        FAIL() << "the level was accepted";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Have repetitive word: F0c3 in level 7");
    }
    EXPECT_TRUE(LevelErrors().empty());
    EXPECT_TRUE(LevelManager::Level2WordCache().empty());
}

TEST_F(LevelModel, ResetClearsTheLevelAndKeepsLevelNumberDuelFlagAndPoolCursor) {
    Build(LevelOf({1, 0, 0, 0, 0, 0}));
    // The values are moved off their defaults first, so a Reset() that skipped one of them would
    // be noticed.
    LevelManager::SetCurMergeNum(3);
    LevelManager::SetHaveCompleted(true);
    LevelManager::haveHandleCheckCompleted() = true;
    LevelManager::SetIsInRacingDuelLevel(true);
    LevelManager::randomLevelIndex() = 4;

    LevelManager::Reset();

    EXPECT_EQ(LevelManager::MergeCount(), 0);
    EXPECT_EQ(LevelManager::CurMergeNum(), 0);
    EXPECT_TRUE(LevelManager::IsInGame());
    EXPECT_FALSE(LevelManager::HaveCompleted());
    EXPECT_FALSE(LevelManager::haveHandleCheckCompleted());
    EXPECT_TRUE(LevelManager::WordDatas().empty() && LevelManager::CurBaseWordInfos().empty() &&
                LevelManager::curFinWordInfos().empty() && LevelManager::curMiddleWordInfos().empty() &&
                LevelManager::Level2WordCache().empty() && LevelManager::Level3WordCache().empty() &&
                LevelManager::RelationshipDatas().empty());
    EXPECT_TRUE(LevelManager::LevelWordTree()->Root()->Children().empty());
    EXPECT_EQ(LevelManager::CurLevel(), kLevel);
    EXPECT_TRUE(LevelManager::IsInRacingDuelLevel());
    EXPECT_EQ(LevelManager::randomLevelIndex(), 4);
    // Reset() keeps this flag, so the test has to clear it itself.
    LevelManager::SetIsInRacingDuelLevel(false);
}

// ---- The text form ----

TEST_F(LevelModel, TextFormGivesRecordsInTextOrderWithWordsTrimmedAndSlashNRemoved) {
    // Here /n is a slash and a letter, and it is removed even inside a word: PE/nAR becomes PEAR.
    // The empty entry between BLUE and GREEN is dropped before the words are counted, so COLOURS
    // still has four. The closing semicolon adds no record.
    const auto records = LevelManager::ParseRelationshipData(
        std::optional<std::string>(" FRUIT : APPLE, PE/nAR ,PLUM,CHERRY;/nCOLOURS:RED,BLUE,,GREEN,YELLOW;"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], RelationshipData("FRUIT", {"APPLE", "PEAR", "PLUM", "CHERRY"}));
    EXPECT_EQ(records[1], RelationshipData("COLOURS", {"RED", "BLUE", "GREEN", "YELLOW"}));

    // A missing text and an empty one both give an empty list and are not errors.
    EXPECT_TRUE(LevelManager::ParseRelationshipData(std::optional<std::string>()).empty());
    EXPECT_TRUE(LevelManager::ParseRelationshipData(std::optional<std::string>("")).empty());
    EXPECT_TRUE(LevelErrors().empty());
}

TEST_F(LevelModel, MalformedTextEntryIsRefusedWithItsMessage) {
    // In the first text A is well formed, but the three words of B make the whole call throw. A
    // missing colon and a second colon are both format errors, and the message quotes the entry.
    const struct {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"A:a,b,c,d;B:e,f,g", "Invalid base words count for B: expected 4, got 3, Error level is 7"},
        {"A:a,b,c,d,e", "Invalid base words count for A: expected 4, got 5, Error level is 7"},
        {"A a,b,c,d", "Invalid relationship format: A a,b,c,d, Error level is 7"},
        {"A:a,b:c,d", "Invalid relationship format: A:a,b:c,d, Error level is 7"},
    };
    std::vector<std::string> expected;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Text);
        try {
            LevelManager::ParseRelationshipData(std::optional<std::string>(entry.Text));
            ADD_FAILURE() << "the text was accepted";
        } catch (const engine::InvalidOperationException& error) {
            EXPECT_EQ(error.Message(), entry.Message);
        }
        // The level error log grows over the loop, so the expected list is gathered in the same
        // order and compared once at the end.
        expected.push_back(entry.Message);
        EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, entry.Message), 1u);
    }
    EXPECT_EQ(LevelErrors(), expected);
}

TEST_F(LevelModel, ListAndRecordFormsCopyWhatTheyAreGiven) {
    // The same record twice in a list is passed through: repeats are not refused at this stage but
    // when the tree is filled. An empty optional gives an empty list.
    const RelationshipData record("A", {"a", "b", "c", "d"});
    EXPECT_EQ(LevelManager::ParseRelationshipData(std::optional<std::vector<RelationshipData>>({record, record})),
              (std::vector<RelationshipData>{record, record}));
    EXPECT_TRUE(LevelManager::ParseRelationshipData(std::optional<std::vector<RelationshipData>>()).empty());
    EXPECT_EQ(LevelManager::ParseRelationshipData(std::optional<RelationshipData>(record)),
              std::vector<RelationshipData>{record});
    EXPECT_TRUE(LevelManager::ParseRelationshipData(std::optional<RelationshipData>()).empty());
}

// ---- The random pool ----

TEST_F(LevelModel, RandomPoolIsCachedWhileNoLanguageChangeIsSeen) {
    // The row is put into the cache by hand together with the language it belongs to. Getting Id
    // 42 back, alone, shows that the cached pool was returned and not loaded anew.
    const VexaBaseLevelInfo row(42, 2, nullptr, nullptr, nullptr, nullptr, {}, true, 1, 2, std::nullopt);
    LevelManager::randomLevelInfo() = std::vector<VexaBaseLevelInfo>{row};
    LevelManager::lastLanguage() = engine::appfw::Language::English;
    ASSERT_EQ(LevelManager::RandomLevelInfo().size(), 1u);
    EXPECT_EQ(LevelManager::RandomLevelInfo()[0].Id(), 42);
}

// ---- Levels past the authored ones ----

// The rule rows of generated levels in a data-table component; no level is authored, so the rows count from 0.
class GeneratedLevelRules : public LevelTest {
protected:
    // The base is constructed first and creates the components, so the data-table component can be
    // fetched here. The destructor takes the binding back.
    GeneratedLevelRules() : LevelTest(engine::testing::WorldOptions{.CreateComponents = true}) {
        tables = engine::appfw::Framework::Get<engine::appfw::DataTableComponent>();
        VexaGameEntryBase::SetDataTable(tables);
    }
    ~GeneratedLevelRules() override { VexaGameEntryBase::SetDataTable(nullptr); }

    void LoadRules(const std::string& rows) {
        // The old table is removed first, so a test can load rules more than once. Rows start with
        // a tab because the first column is kept for the # marks of the header lines. A failed
        // ASSERT leaves this helper alone and does not stop the calling test.
        tables->DestroyDataTable<VexaRandomLevelInfo>();
        std::string error;
        ASSERT_TRUE(tables->CreateDataTable<VexaRandomLevelInfo>()->ParseData(
            "#\tRandomLevelInfo\n#\tId\tRange\tMiddleNum\tIsMiddleWordSymmetrical\tFirstSolutionNum\t"
            "SameGroupPerRowNum\n#\tint\tint[]\tint[]\tbool\tint\tint\n" +
                rows,
            {}, &error))
            << error;
    }

    std::shared_ptr<engine::appfw::DataTableComponent> tables;
};

TEST_F(GeneratedLevelRules, LevelTakesTheFirstCoveringRowElseTheFirstRow) {
    // Level 5 lies in 1 to 10 and takes row 1. Level 200 takes row 2, where an end of -1 leaves
    // the range open. Merges are six finals plus the middle words: 6 + 3 = 9 for level 5, and 6 +
    // 4 to 6 + 6 for level 200.
    LoadRules("\t1\t1,10\t3,3\tTrue\t1\t2\n\t2\t11,-1\t4,6\tTrue\t1\t1\n");
    EXPECT_EQ(LevelManager::ChooseRandomLevelRule(5)->Id(), 1);
    EXPECT_EQ(LevelManager::ChooseRandomLevelRule(200)->Id(), 2);
    EXPECT_EQ(LevelManager::GetLevelMergeCount(5), 9);
    // The number of middle words may differ from call to call, so the bounds are checked over
    // twenty calls.
    for (int i = 0; i < 20; ++i) {
        const int merges = LevelManager::GetLevelMergeCount(200);
        EXPECT_GE(merges, 10);
        EXPECT_LE(merges, 12);
    }

    // Level 15 falls in the gap between 10 and 20, so no row covers it and the first row is used.
    LoadRules("\t1\t1,10\t3,3\tTrue\t1\t2\n\t2\t20,30\t4,4\tTrue\t1\t1\n");
    EXPECT_EQ(LevelManager::ChooseRandomLevelRule(15)->Id(), 1);
}

TEST_F(GeneratedLevelRules, MalformedMiddleNumCountsNoMiddleWordsWithAnError) {
    // MiddleNum holds one value where a lowest and a highest are needed. It then counts as no
    // middle words, leaving the six finals.
    LoadRules("\t1\t1,-1\t3\tTrue\t1\t2\n");
    EXPECT_EQ(LevelManager::GetLevelMergeCount(4), 6);
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, "MiddleNum of level 4 does not hold two values"),
              1u);
}

TEST_F(GeneratedLevelRules, AMiddleNumOfTheLargestIntIsHeldAtTheBoundWithAnError) {
    // The upper value is the largest int, so even adding one to it would overflow. The accepted
    // result runs from 6 + 3 = 9 to 6 + 1000 = 1006, which means the upper value is held at 1000.
    LoadRules("\t1\t1,-1\t3,2147483647\tTrue\t1\t2\n");
    const int merges = LevelManager::GetLevelMergeCount(4);
    EXPECT_GE(merges, 9);
    EXPECT_LE(merges, 1006);
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, "MiddleNum 3,2147483647 of level 4 is out of"), 1u);
}

TEST_F(GeneratedLevelRules, NoRuleTableCountsSixMergesWithAnError) {
    // No table was loaded, so there is no row to fall back on and the result is null. The merge
    // count still comes out as the six finals, and the two calls together log one error.
    EXPECT_EQ(LevelManager::ChooseRandomLevelRule(4), nullptr);
    EXPECT_EQ(LevelManager::GetLevelMergeCount(4), 6);
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, "No rule row in RandomLevelInfo for level 4"), 1u);
}

} // namespace
