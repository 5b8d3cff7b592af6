/*
 * Deals boards of 24 slots, six rows of four, by four routes and checks what lands on them: random
 * laying from relationships, a manual layout, a plain list of keys and a saved board. A typical
 * test seeds the generators, builds a level from a Shape, copies the word queues, lays the board
 * and compares the dealt words and the shrunken queues with those copies. The state lives in
 * LevelManager's statics, so the copies have to be taken before the laying changes the queues.
 */
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/puzzle/LevelManager.h"
#include "game/state/RemoteConfigManager.h"
#include "tests/game/puzzle/LevelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// Laying the starting board: the random laying of a level's relationships (solutions, middle words owed, the draw,
// row balancing and shuffling), the manual layout, the dealing by key and the re-dealing of a saved board.

namespace {

using puzzle_test::Keys;
using puzzle_test::LevelOf;
using puzzle_test::LevelTest;
using puzzle_test::Shape;

// An empty slot becomes an empty string instead of being skipped, so index i of the result stays
// slot i of the board.
std::vector<std::string> DealtKeys() {
    std::vector<std::string> keys;
    for (const auto& word : LevelManager::LastDealtWords())
        keys.push_back(word ? word->Key : std::string());
    return keys;
}

// Fixture for tests that lay a board. It inherits the constructors of LevelTest, so a derived
// fixture can pass world options through it, as SavedBoard does.
class BoardTest : public LevelTest {
protected:
    using LevelTest::LevelTest;

    // Seeds both generators so that a laying can be repeated.
    static void Script(std::uint32_t seed) {
        engine::Random::Seed(seed);
        LevelManager::privateSeedOverride() = seed;
    }

    // The queue as it was built, minus the dealt words, in the same order.
    static std::vector<std::string> Without(const std::vector<std::string>& queue,
                                            const std::vector<std::string>& dealt) {
        // Keeps the queue's order because the callers compare whole sequences: a laying that took
        // the right words but reordered the rest has to fail.
        std::vector<std::string> left;
        for (const auto& key : queue) {
            if (std::find(dealt.begin(), dealt.end(), key) == dealt.end())
                left.push_back(key);
        }
        return left;
    }

    // The board is whole: 24 distinct base words, rows within the limit, queues in tree order minus the board, and at
    // least `solutions` complete groups.
    static void ExpectWholeBoard(const std::vector<std::string>& level2, const std::vector<std::string>& level3,
                                 int limit, int solutions) {
        // Stands first because the loops below dereference slots 0 to 23, where a null word would
        // crash instead of failing. A failed ASSERT leaves just this helper, not the calling test.
        ASSERT_EQ(LevelManager::LastDealtCount(), 24);
        const auto dealt = DealtKeys();
        // A word dealt twice would still give a count of 24, but the set would then hold 23.
        EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 24u);
        std::map<std::string, int> perParent;
        for (int row = 0; row < 6; ++row) {
            std::map<std::string, int> inRow;
            for (int slot = row * 4; slot < row * 4 + 4; ++slot) {
                const auto& word = *LevelManager::LastDealtWords()[static_cast<std::size_t>(slot)];
                EXPECT_EQ(word.Type, WordType::Base) << word.Key;
                ++inRow[*word.ParentKey];
                ++perParent[*word.ParentKey];
            }
            for (const auto& [parent, count] : inRow)
                EXPECT_LE(count, limit) << "row " << row << " parent " << parent;
        }
        EXPECT_EQ(Keys(LevelManager::Level2WordCache()), Without(level2, dealt));
        EXPECT_EQ(Keys(LevelManager::Level3WordCache()), Without(level3, dealt));
        int whole = 0;
        // A group is whole when four base words on the board share a parent. A final with a middle
        // word among its four has at most three base words, so it cannot count here, while the
        // middle word's own four can.
        for (const auto& [parent, count] : perParent)
            whole += count == 4 ? 1 : 0;
        EXPECT_GE(whole, solutions);
    }

    // Builds the level and lays it at random with the given arguments; the queues as built are kept.
    void BuildAndLay(const Shape& shape, int firstSolutionNum, int sameGroupPerRowNum) {
        Build(LevelOf(shape));
        // Copied before the laying, which takes the dealt words out of both caches;
        // ExpectWholeBoard needs the full queues to work out what should remain.
        level2 = Keys(LevelManager::Level2WordCache());
        level3 = Keys(LevelManager::Level3WordCache());
        LevelManager::LayingWordBlocksWithRandomRelationships(LevelManager::RelationshipDatas(), firstSolutionNum,
                                                              sameGroupPerRowNum);
    }

    std::vector<std::string> level2;
    std::vector<std::string> level3;
};

// Middles gives the number of middle words under each of the six finals. A middle word takes one
// of its final's four places and brings four base words, so m middle words make 24 + 3m base
// words: 27 for one, 60 for twelve.
struct LayingCase {
    const char* Name;
    Shape Middles;
    int FirstSolutionNum;
    int SameGroupPerRowNum;
    // Complete groups the board must show.
    int Solutions;
};

class RandomLaying : public BoardTest, public ::testing::WithParamInterface<LayingCase> {};

TEST_P(RandomLaying, DealsAWholeBalancedBoardForEverySeed) {
    const LayingCase& param = GetParam();
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Script(seed);
        BuildAndLay(param.Middles, param.FirstSolutionNum, param.SameGroupPerRowNum);
        ExpectWholeBoard(level2, level3, std::clamp(param.SameGroupPerRowNum, 1, 3), param.Solutions);
        // Stops at the first bad seed, which the trace names; an ASSERT failing inside the helper
        // would otherwise just return to this loop.
        if (HasFailure())
            return;
    }
}

// Solutions of 0 leaves the number of whole groups open, since the check is a lower bound. In the
// last row the final with four middle words has no base word of its own, so whole groups come from
// the five plain finals and the four middle words.
const LayingCase kLayings[] = {
    // Six relationships: six whole groups whatever firstSolutionNum says.
    {"SixPlainGroupsLimitThree", {0, 0, 0, 0, 0, 0}, 1, 3, 0},
    {"SixPlainGroupsLimitOne", {0, 0, 0, 0, 0, 0}, 2, 1, 0},
    {"OneMiddleWord", {1, 0, 0, 0, 0, 0}, 2, 2, 2},
    {"FourMiddleWordsThreeSolutions", {1, 1, 1, 1, 0, 0}, 3, 2, 3},
    {"EightMiddleWords", {2, 2, 1, 1, 1, 1}, 2, 1, 0},
    {"TwelveMiddleWordsSixSolutions", {2, 2, 2, 2, 2, 2}, 6, 2, 6},
    {"FourMiddleWordsUnderOneFinal", {0, 0, 0, 0, 0, 4}, 4, 3, 4},
};

// The generator turns Name into the end of the test's name, so names have to be unique within the
// table and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Levels, RandomLaying, ::testing::ValuesIn(kLayings),
                         [](const ::testing::TestParamInfo<LayingCase>& info) { return std::string(info.param.Name); });

using Laying = BoardTest;

TEST_F(Laying, SixRelationshipsAreDealtAsSixWholeGroupsBeforeBalancing) {
    // Limit 4 is clamped to 3, so a row holding a whole group still has to give one word away; with the groups dealt
    // whole every word of the level is on the board.
    Script(3);
    BuildAndLay({0, 0, 0, 0, 0, 0}, 1, 4);
    ExpectWholeBoard(level2, level3, 3, 6);
    EXPECT_TRUE(LevelManager::Level2WordCache().empty());
}

// The laying clamps firstSolutionNum to 1..6 and sameGroupPerRowNum to 1..3. Under one seed a pair
// outside the range and its clamped pair must give the same board slot by slot: (9, 5) lays as (6,
// 3), (-3, 2) as (1, 2).
TEST_F(Laying, ArgumentsOutsideTheirRangeLayAsTheirClampedValues) {
    const struct {
        int FirstSolutionNum, SameGroupPerRowNum, ClampedFirst, ClampedSame;
    } cases[] = {{0, 0, 1, 1}, {-3, 2, 1, 2}, {9, 5, 6, 3}, {7, -1, 6, 1}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.FirstSolutionNum) + "," + std::to_string(entry.SameGroupPerRowNum));
        Script(11);
        BuildAndLay({1, 1, 1, 1, 0, 0}, entry.FirstSolutionNum, entry.SameGroupPerRowNum);
        const auto outside = DealtKeys();
        // The first laying has moved the generators on, so they are set back; otherwise the boards
        // could differ for that reason alone.
        Script(11);
        BuildAndLay({1, 1, 1, 1, 0, 0}, entry.ClampedFirst, entry.ClampedSame);
        EXPECT_EQ(DealtKeys(), outside);
    }
}

// With limit 1 the four words of a group need four different rows, and the four slots of a row
// hold words of four different groups.
TEST_F(Laying, SameGroupLimitOneSpreadsEveryGroupOverFourRows) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Script(seed);
        BuildAndLay({0, 0, 0, 0, 0, 0}, 6, 1);
        ExpectWholeBoard(level2, level3, 1, 6);
    }
}

// Relationships handed to the laying that cannot supply a board the regular way: the fault is logged and the board is
// still dealt whole from the level's words.
struct ShortfallCase {
    const char* Name;
    Shape Middles;
    // Turns the level's own relationships into the faulty list given to the laying. The level
    // itself is built whole, so its dictionary and queues still have enough words to fill the
    // board.
    std::vector<RelationshipData> (*Handed)(const std::vector<RelationshipData>& level);
    // Each of these has to be among the logged errors; further errors do not fail the test.
    std::vector<std::string> Messages;
};

class LayingShortfall : public BoardTest, public ::testing::WithParamInterface<ShortfallCase> {};

TEST_P(LayingShortfall, IsLoggedAndTheBoardIsStillDealtWhole) {
    const ShortfallCase& param = GetParam();
    Script(5);
    Build(LevelOf(param.Middles));
    level2 = Keys(LevelManager::Level2WordCache());
    level3 = Keys(LevelManager::Level3WordCache());
    LevelManager::LayingWordBlocksWithRandomRelationships(param.Handed(LevelManager::RelationshipDatas()), 2, 2);
    // No whole group is demanded, because the faulty list may not supply one; the count, the row
    // limit and the queues still have to hold.
    ExpectWholeBoard(level2, level3, 2, 0);
    const auto errors = LevelErrors();
    for (const auto& message : param.Messages)
        EXPECT_NE(std::find(errors.begin(), errors.end(), message), errors.end()) << message;
}

// Only the six finals, each with a middle word among its words: the pool holds 24 words of which 6 are middle
// words, so the draw runs dry at 18.
std::vector<RelationshipData> OnlyMixedFinals(const std::vector<RelationshipData>& level) {
    // The six finals come first in the level's relationships, so this slice drops those of the
    // middle words.
    return {level.begin(), level.begin() + 6};
}

// Two plain finals only: the pool cannot cover the board.
std::vector<RelationshipData> TwoPlainFinals(const std::vector<RelationshipData>& level) {
    return {level.begin(), level.begin() + 2};
}

// The middle word's relationship names words the level does not know: the middle words owed stay owed with no
// middle relationship left.
std::vector<RelationshipData> MiddleOfUnknownWords(const std::vector<RelationshipData>& level) {
    std::vector<RelationshipData> handed(level.begin(), level.begin() + 6);
    handed.emplace_back("F0M0", std::vector<std::string>{"u0", "u1", "u2", "u3"});
    return handed;
}

// The Chinese messages say, in order: the middle and final relationships together are too few to
// fill the first solutions; too few solutions remain to top up the starting words; too few middle
// relationships remain to bring the middle words on the board to their minimum. They are compared
// character by character, so a new wording in the laying has to be repeated here.
const ShortfallCase kShortfalls[] = {
    {"PoolRunsDry",
     {1, 1, 1, 1, 1, 1},
     OnlyMixedFinals,
     {"关卡数据异常，中间词合成关系和最终词合成关系总数量不足以填满初始解",
      "LayingWordBlocksWithRandomRelationships: layingWordDatas.Count != 24 (18)"}},
    {"PoolTooSmall", {0, 0, 0, 0, 0, 0}, TwoPlainFinals, {"剩余解数量不足，无法补充初始词，初始词数量不达标"}},
    {"NoMiddleRelationshipLeftForTheTopUp",
     {1, 0, 0, 0, 0, 0},
     MiddleOfUnknownWords,
     {"中间词合成关系不足，无法补充中间词，至少在场的中间词数量未达标"}},
};

INSTANTIATE_TEST_SUITE_P(Shortfalls, LayingShortfall, ::testing::ValuesIn(kShortfalls),
                         [](const ::testing::TestParamInfo<ShortfallCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(Laying, LevelWithTooFewWordsForABoardDealsNothing) {
    Build(LevelOf({0, 0, 0, 0, 0, 0}));
    // Four words of the level are gone: 20 base words cannot fill 24 slots.
    for (const std::string key : {"F0c0", "F0c1", "F0c2", "F0c3"}) {
        LevelManager::WordDatas().erase(key);
        std::erase(LevelManager::CurBaseWordInfos(), key);
    }
    // Copied after the removals and before the laying: a refused laying must leave the queue as it
    // found it.
    const auto queue = Keys(LevelManager::Level2WordCache());
    LevelManager::LayingWordBlocksWithRandomRelationships(LevelManager::RelationshipDatas(), 1, 2);
    EXPECT_EQ(LevelManager::LastDealtCount(), 0);
    EXPECT_EQ(Keys(LevelManager::Level2WordCache()), queue);
    EXPECT_EQ(LevelErrors().back(), "Level 7 holds too few base words for a board; nothing is dealt.");
}

// ---- Manual layouts and dealing by key ----

std::vector<std::string> AllBaseWords() {
    return LevelManager::CurBaseWordInfos();
}

// The layout is taken by value and moved into a shared read-only array, so a caller that passes a
// named vector can still compare against it after the laying.
VexaBaseLevelInfo WithLayout(std::vector<std::string> layout) {
    return VexaBaseLevelInfo(7, 0, std::make_shared<const VexaStringArray>(std::move(layout)), nullptr, nullptr,
                             nullptr, {}, true, 2, 2, std::nullopt);
}

TEST_F(Laying, ManualLayoutOfThirtyEntriesDealsTheFirstTwentyFourInOrder) {
    Build(LevelOf({2, 0, 0, 0, 0, 0}));
    const auto level3Before = Keys(LevelManager::Level3WordCache());
    std::vector<std::string> layout = AllBaseWords(); // 30 base words
    ASSERT_EQ(layout.size(), 30u);
    // Reversed so that the dealt order differs from tree order; a laying that ignored the layout
    // and followed the queue would fail.
    std::reverse(layout.begin(), layout.end());
    LevelManager::LayingWordBlocks(WithLayout(layout));

    EXPECT_EQ(LevelManager::LastDealtCount(), 24);
    EXPECT_EQ(DealtKeys(), std::vector<std::string>(layout.begin(), layout.begin() + 24));
    // The six words left out are the first six in tree order, all under F0's middle words.
    EXPECT_EQ(Keys(LevelManager::Level3WordCache()),
              (std::vector<std::string>{"F0M0b0", "F0M0b1", "F0M0b2", "F0M0b3", "F0M1b0", "F0M1b1"}));
    EXPECT_EQ(level3Before.size(), 8u);
    EXPECT_TRUE(LevelManager::Level2WordCache().empty());
    EXPECT_TRUE(LevelErrors().empty());
}

// A manual layout is used whole or not at all: too few words, an unknown word or a repeated one
// sends the laying back to the relationships, with one error giving the level and the reason.
TEST_F(Laying, FaultyManualLayoutIsLaidAtRandomWithTheLevelNamedInTheError) {
    const struct {
        const char* Name;
        // A function and not a finished list, because AllBaseWords reads the level currently
        // built; it is called in the loop below, after Build.
        std::vector<std::string> (*Layout)();
        std::string Message;
    } cases[] = {
        {"FifthWordMissing",
         [] {
             auto layout = AllBaseWords();
             layout[4] = "NOPE";
             return layout;
         },
         "The manual layout of level 7 cannot fill the board (it names the unknown word NOPE); its relationships are "
         "laid at random."},
        {"TwentyWords",
         [] {
             auto layout = AllBaseWords();
             layout.resize(20);
             return layout;
         },
         "The manual layout of level 7 cannot fill the board (it holds 20 words); its relationships are laid at "
         "random."},
        {"RepeatedWord",
         [] {
             auto layout = AllBaseWords();
             // The list still holds 24 known words, so neither the count nor the lookup shows this
             // fault.
             layout[10] = layout[3];
             return layout;
         },
         "The manual layout of level 7 cannot fill the board (it names the word F0c3 twice); its relationships are "
         "laid at random."},
        {"Empty", [] { return std::vector<std::string>(); },
         "The manual layout of level 7 cannot fill the board (it holds 0 words); its relationships are laid at "
         "random."},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Name);
        GameEditorManager::Instance()->StartTest();
        // Emptied for each case, so that the first error and the count below belong to this
        // layout.
        world.Logs().Clear();
        Script(2);
        Build(LevelOf({0, 0, 0, 0, 0, 0}));
        level2 = Keys(LevelManager::Level2WordCache());
        LevelManager::LayingWordBlocks(WithLayout(entry.Layout()));
        ExpectWholeBoard(level2, {}, 2, 0);
        ASSERT_FALSE(LevelErrors().empty());
        EXPECT_EQ(LevelErrors().front(), entry.Message);
        EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, entry.Message), 1u);
    }
}

TEST_F(Laying, MissingWordOfTheManualLayoutIsNamedInTheErrorLog) {
    Build(LevelOf({0, 0, 0, 0, 0, 0}));
    auto layout = AllBaseWords();
    layout[4] = "NOPE";
    LevelManager::LayingWordBlocks(WithLayout(layout));
    EXPECT_EQ(
        world.Logs().CountContaining(engine::LogLevel::Error,
                                     "Error: The Word Datas is not contain manual layout word: NOPE,Error level is 7"),
        1u);
}

// Unlike the manual layout, a list of keys has no random fallback. The unknown key costs its own
// slot and later words do not move up: 23 are dealt, and F0c2, whose place NOPE took, stays in the
// queue.
TEST_F(Laying, DealingByKeyLeavesTheSlotOfAnUnknownWordEmptyAndGoesOn) {
    Build(LevelOf({0, 0, 0, 0, 0, 0}));
    auto keys = AllBaseWords();
    keys[2] = "NOPE";
    LevelManager::LayingWordBlocksWithRandomRelationships(keys);
    EXPECT_EQ(LevelManager::LastDealtCount(), 23);
    EXPECT_EQ(LevelManager::LastDealtWords()[2], nullptr);
    EXPECT_EQ(LevelManager::LastDealtWords()[3]->Key, keys[3]);
    EXPECT_EQ(Keys(LevelManager::Level2WordCache()), std::vector<std::string>{"F0c2"});
    EXPECT_EQ(
        world.Logs().CountContaining(engine::LogLevel::Error,
                                     "Error: The Word Datas is not contain manual layout word: NOPE,Error level is 7"),
        1u);
}

// Comparing shared pointers compares addresses, so an equal copy would fail. Board and dictionary
// share one record per word, and a flag set through one is seen through the other.
TEST_F(Laying, DealtWordsAreTheDictionaryRecords) {
    Script(4);
    BuildAndLay({1, 1, 0, 0, 0, 0}, 2, 2);
    for (const auto& word : LevelManager::LastDealtWords())
        EXPECT_EQ(word, LevelManager::WordDatas().at(word->Key));
}

// ---- Re-dealing a saved board ----

class SavedBoard : public BoardTest {
protected:
    SavedBoard() : BoardTest(engine::testing::WorldOptions{.CreateComponents = true}) {
        for (int slot = 0; slot < 24; ++slot) {
            if (slot == 5)
                continue;
            auto word = std::make_shared<WordData>("P", WordType::Base, "w" + std::to_string(slot), 0,
                                                   engine::Color::white(), std::nullopt, true, false, false, false);
            data.SceneWordData[static_cast<std::size_t>(slot)] = SaveWordData(false, false, word);
        }
    }

    // Reads the saved slots and not the dealt words, so it shows that the laying clears marks in
    // the saved records themselves.
    int Marked() const {
        int marked = 0;
        for (const auto& slot : data.SceneWordData)
            marked += slot.WordData && slot.WordData->IsCollectItem ? 1 : 0;
        return marked;
    }

    LevelData data;
};

// A collect mark survives if the super hint is active at the current level. With active level -1
// even level 30 loses its marks; with 10, level 9 loses them and level 10 keeps all 23.
TEST_F(SavedBoard, KeepsCollectMarksOnlyFromTheSuperHintsActiveLevel) {
    const struct {
        const char* SuperHint;
        int Level;
        int Marked;
    } cases[] = {
        {R"({"activeLevel":-1,"hintType":0,"goldNumOnWord":0,"progress":[]})", 30, 0},
        {R"({"activeLevel":10,"hintType":0,"goldNumOnWord":0,"progress":[]})", 9, 0},
        {R"({"activeLevel":10,"hintType":0,"goldNumOnWord":0,"progress":[]})", 10, 23},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.SuperHint + std::string(" level ") + std::to_string(entry.Level));
        // An earlier case may have cleared the marks in these shared records, so they are set
        // again.
        for (auto& slot : data.SceneWordData) {
            if (slot.WordData)
                slot.WordData->IsCollectItem = true;
        }
        ASSERT_TRUE(RemoteConfigManager::Instance()->ParseRemoteParam(RemoteParamType::SuperHint, entry.SuperHint));
        LevelManager::SetCurLevel(entry.Level);
        LevelManager::LayingWordBlocksWithLevelData(data);
        EXPECT_EQ(Marked(), entry.Marked);
        EXPECT_EQ(LevelManager::LastDealtCount(), 23);
        // Slot 6 lies behind the gap at slot 5, so this fails if words move up instead of keeping
        // their saved slots.
        EXPECT_EQ(LevelManager::LastDealtWords()[6], data.SceneWordData[6].WordData);
    }
    LevelManager::SetCurLevel(kLevel);
}

} // namespace
