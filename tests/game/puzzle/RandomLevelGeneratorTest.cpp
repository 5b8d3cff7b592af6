/*
 * Hand-made pools of small levels, or one read from the shipped tables, are put into LevelManager,
 * and CreateRandomLevelData is asked for a level from them. The result is either read directly or
 * passed to MiddlesPerFinal, which rebuilds the level state from it and counts the tree that comes
 * out. Pool, cursor, seed and error log are shared state outside the fixture, so a test sets the
 * ones it depends on before it generates, and loops set them again for each round. Fall-backs are
 * checked twice, in the world's log and in the error list of level 7.
 */
#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTable.h"
#include "engine/base/Exception.h"
#include "engine/base/Random.h"
#include "game/puzzle/LevelManager.h"
#include "game/tables/VexaLevelInfo.h"
#include "game/tables/VexaRelationshipInfo.h"
#include "tests/game/puzzle/LevelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

// Generated levels: the spread of middle words over the six final words, the walk through the random pool from its
// cursor, the fall-back of an asymmetric spread, and levels generated from the shipped English content.

namespace {

using puzzle_test::LevelOf;
using puzzle_test::LevelTest;
using puzzle_test::Shape;

// A pool row holding the level LevelOf(shape, tag), with its final and middle words listed.
VexaBaseLevelInfo PoolRow(const std::string& tag, const Shape& shape) {
    auto relationships = LevelOf(shape, tag);
    VexaStringArray finals;
    VexaStringArray middles;
    // LevelOf puts the six finals' relationships first, so the index alone tells finals from
    // middle words. Shape {0, 1, 2, 0, 1, 2} gives 12 relationships: 6 finals, then 6 middle
    // words.
    for (std::size_t i = 0; i < relationships.size(); ++i)
        (i < 6 ? finals : middles).push_back(relationships[i].CompositeWord());
    // The relationships are moved only here, after their words have been copied into the two
    // lists.
    return VexaBaseLevelInfo(1, 2, nullptr, std::make_shared<const VexaStringArray>(finals),
                             std::make_shared<const VexaStringArray>(middles), nullptr, {0, 0}, true, 1, 2,
                             std::move(relationships));
}

// The tags "R0", "R1" and so on keep the words of different rows distinct, so no row of this pool
// is refused because of a word it shares with another.
std::vector<VexaBaseLevelInfo> PoolOf(int rows, const Shape& shape) {
    std::vector<VexaBaseLevelInfo> pool;
    for (int i = 0; i < rows; ++i)
        pool.push_back(PoolRow("R" + std::to_string(i), shape));
    return pool;
}

class Generator : public LevelTest {
protected:
    // Leaves the cursor where it is: a test that uses several pools, or needs a certain first row,
    // sets randomLevelIndex after this call.
    void UsePool(std::vector<VexaBaseLevelInfo> pool) {
        LevelManager::randomLevelInfo() = std::move(pool);
        LevelManager::lastLanguage() = engine::appfw::Language::English;
    }

    // Builds the generated level and counts the middle words under each final word in order.
    static std::vector<int> MiddlesPerFinal(const std::vector<RelationshipData>& relationships) {
        // Build resets the level state before it fills it, so the counts below belong to this
        // level only. The level passed in was generated before that reset.
        Build(relationships);
        std::vector<int> counts;
        for (const auto& final : LevelManager::curFinWordInfos()) {
            int count = 0;
            // A final word has no parent, and an empty optional equals no string, so only true
            // children are counted. A final word without middle words still adds its 0, which
            // keeps position i of the result for final word i.
            for (const auto& [key, word] : LevelManager::WordDatas())
                count += word->Type == WordType::Middle && word->ParentKey == final ? 1 : 0;
            counts.push_back(count);
        }
        return counts;
    }
};

// Expected holds one count for each final word in order, and the counts add up to MiddleNum.
struct SpreadCase {
    int MiddleNum;
    std::vector<int> Expected;
};

class SymmetricSpread : public Generator, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(SymmetricSpread, AsksTheFinalWordsInTurn) {
    // Every row offers final words with 0, 1 and 2 middle words, which are all the counts the
    // cases below ask for, so no case has to fall back.
    UsePool(PoolOf(8, {0, 1, 2, 0, 1, 2}));
    const auto level = LevelManager::CreateRandomLevelData(GetParam().MiddleNum, true);
    EXPECT_EQ(MiddlesPerFinal(level), GetParam().Expected);
    // Each final word and each middle word heads one group to merge: 8 middle words make 14.
    EXPECT_EQ(LevelManager::MergeCount(), 6 + GetParam().MiddleNum);
}

// Middle words are handed out in rounds over the six final words: 8 is one full round, then one
// more for each of the first two; 3 stops within the first round.
const SpreadCase kSpreads[] = {
    {0, {0, 0, 0, 0, 0, 0}}, {3, {1, 1, 1, 0, 0, 0}},  {6, {1, 1, 1, 1, 1, 1}},
    {8, {2, 2, 1, 1, 1, 1}}, {12, {2, 2, 2, 2, 2, 2}},
};

// The name is built from MiddleNum alone, for example "Middle8", so two cases with the same number
// would clash: test names must be unique within a suite.
INSTANTIATE_TEST_SUITE_P(MiddleNums, SymmetricSpread, ::testing::ValuesIn(kSpreads),
                         [](const ::testing::TestParamInfo<SpreadCase>& info) {
                             return "Middle" + std::to_string(info.param.MiddleNum);
                         });

TEST_F(Generator, AsymmetricSpreadKeepsAtMostFourPerFinalAndUsesMoreThanTheSixth) {
    // Each row has final words with 0 to 4 middle words, so whatever count up to the cap is drawn
    // for a final word, the pool can serve it.
    UsePool(PoolOf(6, {0, 1, 2, 3, 4, 0}));
    for (int middleNum = 1; middleNum <= 12; ++middleNum) {
        SCOPED_TRACE("middle words " + std::to_string(middleNum));
        // Gathered over all 20 seeds, since a single seed may rightly give everything to the sixth
        // final word. It matters for 1 to 4 middle words; from 5 on the cap of four already rules
        // that out.
        bool spreadBeforeTheSixth = false;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            LevelManager::privateSeedOverride() = seed;
            const auto counts = MiddlesPerFinal(LevelManager::CreateRandomLevelData(middleNum, false));
            EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), middleNum);
            for (int count : counts)
                EXPECT_LE(count, 4);
            spreadBeforeTheSixth |= counts[5] != middleNum;
        }
        EXPECT_TRUE(spreadBeforeTheSixth);
    }
    // The error list spans all 240 generations, so this shows that none of them fell back to
    // another spread or a smaller number.
    EXPECT_TRUE(LevelErrors().empty());
}

TEST_F(Generator, AsymmetricSpreadThatFindsNoFinalWordFallsBackToTheSymmetricOne) {
    // No final word of the pool has more than one middle word.
    UsePool(PoolOf(8, {0, 1, 0, 1, 0, 1}));
    // The world's log is cleared for each seed while the level's error list keeps growing, so the
    // warnings are summed here to be compared with that list at the end.
    int warnings = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        LevelManager::privateSeedOverride() = seed;
        world.Logs().Clear();
        // Six ones, not the pair 6 and 1. The result is the same whether the drawn spread happened
        // to fit the pool or was replaced by the symmetric one.
        EXPECT_EQ(MiddlesPerFinal(LevelManager::CreateRandomLevelData(6, false)), std::vector<int>(6, 1));
        warnings += static_cast<int>(world.Logs().CountContaining(engine::LogLevel::Warning,
                                                                  "middle words for an asymmetric spread of 6; level 7 "
                                                                  "is generated with 6 middle words."));
    }
    // At least one seed must have drawn a count above one, or the fall-back would not have been
    // exercised at all.
    EXPECT_GT(warnings, 0);
    EXPECT_EQ(LevelErrors().size(), static_cast<std::size_t>(warnings));
}

// A pool row of shape {1, 0, 0, 0, 0, 0}, tagged "M<i>", offers a final word with one middle word; the others offer
// only final words without middle words.
std::vector<VexaBaseLevelInfo> MixedPool(int withMiddle, int plain) {
    // The rows with a middle word come first, so a walk from cursor 0 meets them before the plain
    // ones. The two tags keep all words distinct.
    std::vector<VexaBaseLevelInfo> pool;
    for (int i = 0; i < withMiddle; ++i)
        pool.push_back(PoolRow("M" + std::to_string(i), {1, 0, 0, 0, 0, 0}));
    for (int i = 0; i < plain; ++i)
        pool.push_back(PoolRow("P" + std::to_string(i), {0, 0, 0, 0, 0, 0}));
    return pool;
}

TEST_F(Generator, FallsBackOneMiddleWordAtATimeToWhatThePoolOffers) {
    const struct {
        const char* Name;
        std::vector<VexaBaseLevelInfo> Pool;
        int MiddleNum;
        int Built;
    } cases[] = {
        // The authored levels have no middle words at all: the level is built without them.
        {"NoMiddleWordsInThePack", MixedPool(0, 8), 3, 0},
        // Two levels offer a final word with a middle word: three are asked, two are kept.
        {"TwoLevelsWithMiddleWords", MixedPool(2, 6), 3, 2},
        {"EnoughForTheAsk", MixedPool(3, 6), 3, 3},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Name);
        // The error counts below are per case, so the test relies on a new run starting with an
        // empty list.
        GameEditorManager::Instance()->StartTest();
        UsePool(entry.Pool);
        // The case before has moved the cursor on.
        LevelManager::randomLevelIndex() = 0;
        world.Logs().Clear();
        const auto counts = MiddlesPerFinal(LevelManager::CreateRandomLevelData(entry.MiddleNum, true));
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), entry.Built);
        EXPECT_EQ(LevelManager::MergeCount(), 6 + entry.Built);
        // One warning per step, in the singular where one middle word is meant.
        const auto steps = static_cast<std::size_t>(entry.MiddleNum - entry.Built);
        // Asking for 3 where the pool has none steps down through 2 and 1 to 0, which makes three
        // errors; with two such levels a single step is enough.
        EXPECT_EQ(LevelErrors().size(), steps);
        EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Warning,
                                               "Cannot find suitable final word with 1 middle word for "),
                  steps);
        if (steps > 0) {
            // Looks for the number the level was finally built with; the steps before it are
            // covered by the counts above.
            EXPECT_TRUE(world.Logs().Contains("; level 7 is generated with " + std::to_string(entry.Built) +
                                              (entry.Built == 1 ? " middle word." : " middle words.")));
        }
    }
}

TEST_F(Generator, FailsWithTheCauseWhenNotEvenALevelWithoutMiddleWordsFits) {
    // The message gives the levels that offer a fitting final word out of the whole pool. Its
    // ending depends on the cause: fewer than six such levels, or enough of them but with repeated
    // words. It speaks of 0 middle words even where 2 were asked, because the failure comes only
    // after the steps down.
    const struct {
        const char* Name;
        std::vector<VexaBaseLevelInfo> Pool;
        int MiddleNum;
        std::string Message;
    } cases[] = {
        {"EmptyPool",
         {},
         0,
         "Cannot find suitable final word with 0 middle words: 0 of the 0 levels of the pool offer a final word with "
         "0 middle words, and a generated level takes each of its 6 final words from another level"},
        // Three rows give three final words at most: the fourth slot finds the visits spent.
        {"TooFewRows", PoolOf(3, {0, 0, 0, 0, 0, 0}), 2,
         "Cannot find suitable final word with 0 middle words: 3 of the 3 levels of the pool offer a final word with "
         "0 middle words, and a generated level takes each of its 6 final words from another level"},
        {"EveryFinalWordHasAMiddleWord", PoolOf(8, {1, 1, 1, 1, 1, 1}), 0,
         "Cannot find suitable final word with 0 middle words: 0 of the 8 levels of the pool offer a final word with "
         "0 middle words, and a generated level takes each of its 6 final words from another level"},
        // Six levels offer the same final word without middle words: it fits once.
        {"EveryLevelRepeatsTheSameFinalWord", std::vector<VexaBaseLevelInfo>(6, PoolRow("A", {0, 1, 1, 1, 1, 1})), 0,
         "Cannot find suitable final word with 0 middle words: 6 of the 6 levels of the pool offer a final word with "
         "0 middle words, but their words repeat words of the groups taken before them (a word in two levels)"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Name);
        GameEditorManager::Instance()->StartTest();
        UsePool(entry.Pool);
        LevelManager::randomLevelIndex() = 1;
        // Caught by hand rather than with a throw assertion so that the message can be compared in
        // full.
        try {
            LevelManager::CreateRandomLevelData(entry.MiddleNum, true);
            ADD_FAILURE() << "a level was generated";
        } catch (const engine::InvalidOperationException& error) {
            EXPECT_EQ(error.Message(), entry.Message);
        }
        // The steps down to no middle words, then the failure.
        ASSERT_EQ(LevelErrors().size(), static_cast<std::size_t>(entry.MiddleNum + 1));
        EXPECT_EQ(LevelErrors().back(), entry.Message);
        // One visit per row and attempt: the cursor has gone round once each time.
        EXPECT_EQ(LevelManager::randomLevelIndex(), 1);
    }
}

TEST_F(Generator, WalksThePoolFromItsCursorAndWrapsAtTheEnd) {
    UsePool(PoolOf(10, {0, 0, 0, 0, 0, 0}));
    // Starting at the last of ten rows forces the wrap: rows 9, 0, 1, 2, 3 and 4 are visited,
    // which leaves the cursor at 5.
    LevelManager::randomLevelIndex() = 9;
    auto level = LevelManager::CreateRandomLevelData(0, true);
    ASSERT_EQ(level.size(), 6u);
    const std::vector<std::string> first{"R9F0", "R0F0", "R1F0", "R2F0", "R3F0", "R4F0"};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(level[i].CompositeWord(), first[i]);
    EXPECT_EQ(LevelManager::randomLevelIndex(), 5);

    // The next generation goes on from the row after the last one visited.
    level = LevelManager::CreateRandomLevelData(0, true);
    // Rows 5 to 9 and then 0 are visited. R0F0 may appear again because words count as taken only
    // within one generated level.
    EXPECT_EQ(level[0].CompositeWord(), "R5F0");
    EXPECT_EQ(level[5].CompositeWord(), "R0F0");
}

TEST_F(Generator, SkipsFinalWordsWhoseWordsAreTakenAlready) {
    auto clashing = PoolRow("B", {0, 0, 0, 0, 0, 0});
    // Index 0 is the relationship of BF0, as the finals come first. Only its last base word
    // changes, to one that AF0 in row 0 owns, so the clash shows only because row 0 is visited
    // earlier.
    clashing.Relationship[0] = RelationshipData("BF0", {"BF0c0", "BF0c1", "BF0c2", "AF0c3"});
    UsePool({PoolRow("A", {0, 0, 0, 0, 0, 0}), clashing, PoolRow("A", {0, 0, 0, 0, 0, 0}),
             PoolRow("C", {0, 0, 0, 0, 0, 0}), PoolRow("D", {0, 0, 0, 0, 0, 0}), PoolRow("E", {0, 0, 0, 0, 0, 0})});
    const auto level = LevelManager::CreateRandomLevelData(0, true);
    std::vector<std::string> finals;
    for (const auto& relationship : level)
        finals.push_back(relationship.CompositeWord());
    // Row 1's first final word shares a word with AF0; row 2 repeats row 0, whose AF0 is used.
    EXPECT_EQ(finals, (std::vector<std::string>{"AF0", "BF1", "AF1", "CF0", "DF0", "EF0"}));
}

TEST_F(Generator, CollectsAFinalWordsRelationshipThenThoseOfItsWords) {
    // F5 has a middle word too, so the size of 3 below also shows that F5M0 is not collected with
    // F1's family.
    const auto full = LevelOf({0, 2, 0, 0, 0, 1});
    const auto family = LevelManager::CollectRelationShipData(full, "F1");
    ASSERT_EQ(family.size(), 3u);
    EXPECT_EQ(family[0].CompositeWord(), "F1");
    EXPECT_EQ(family[1].CompositeWord(), "F1M0");
    EXPECT_EQ(family[2].CompositeWord(), "F1M1");
    EXPECT_TRUE(LevelManager::CollectRelationShipData(full, "NONE").empty());
}

// ---- The shipped English content ----

std::filesystem::path Tables() {
    return std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt";
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// read or parse the table is still returned, so callers must cope with one that has few or no
// rows.
template <class TRow> std::shared_ptr<engine::appfw::DataTable<TRow>> LoadShipped(const std::string& name) {
    std::string text;
    std::string error;
    EXPECT_TRUE(engine::appfw::ReadWholeFile(Tables() / (name + ".txt"), text, &error)) << error;
    auto table = std::make_shared<engine::appfw::DataTable<TRow>>();
    EXPECT_TRUE(table->ParseData(std::string_view(text), {}, &error)) << name << ": " << error;
    return table;
}

std::vector<VexaBaseLevelInfo> EnglishPool() {
    const auto levels = LoadShipped<VexaLevelInfoEnA>("LevelInfoEnA");
    const auto relationships = LoadShipped<VexaRelationshipEnglishInfo>("RelationshipEnglishInfo");
    std::vector<VexaBaseLevelInfo> pool;
    for (const auto& row : levels->GetAllDataRows()) {
        // A row for which no level info comes back is left out, so the pool can be smaller than
        // the table.
        if (auto info = VexaLevelTables::GetLevelInfo(*levels, *relationships, row->Id()))
            pool.push_back(std::move(*info));
    }
    return pool;
}

struct EnglishCase {
    int MiddleNum;
    bool Symmetrical;
};

class EnglishPoolLevels : public Generator, public ::testing::WithParamInterface<EnglishCase> {};

TEST_P(EnglishPoolLevels, AreValidAndLayAWholeBoardFromEveryCursor) {
    UsePool(EnglishPool());
    const int rows = static_cast<int>(LevelManager::RandomLevelInfo().size());
    // Without this check an empty pool would skip the loop and the test would pass having
    // generated nothing.
    ASSERT_GT(rows, 50);
    // Every third row serves as a start; each level takes its final words from six different rows,
    // so the walks also cover the rows between.
    for (int cursor = 0; cursor < rows; cursor += 3) {
        SCOPED_TRACE("cursor " + std::to_string(cursor));
        LevelManager::randomLevelIndex() = cursor;
        // Both random sources are seeded from the cursor, so a failure can be repeated from the
        // traced cursor alone, whatever ran before it.
        LevelManager::privateSeedOverride() = static_cast<std::uint32_t>(cursor + 1);
        engine::Random::Seed(static_cast<std::uint32_t>(cursor + 1));
        const auto level = LevelManager::CreateRandomLevelData(GetParam().MiddleNum, GetParam().Symmetrical);
        const auto counts = MiddlesPerFinal(level);
        // Also shows that the full number was reached: a level that had stepped down would have
        // fewer groups.
        EXPECT_EQ(LevelManager::MergeCount(), 6 + GetParam().MiddleNum);
        for (int count : counts)
            EXPECT_LE(count, 4);
        // Reads the relationships that Build stored during MiddlesPerFinal, so the count must come
        // before the dealing.
        LevelManager::LayingWordBlocksWithRandomRelationships(LevelManager::RelationshipDatas(), 1, 2);
        EXPECT_EQ(LevelManager::LastDealtCount(), 24);
        // Stops at the first bad cursor instead of repeating the same failure for the rest of the
        // pool.
        if (HasFailure())
            return;
    }
}

// Nine numbers of middle words, each with both spreads, give 18 cases.
std::vector<EnglishCase> EnglishCases() {
    std::vector<EnglishCase> cases;
    for (int middleNum = 0; middleNum <= 8; ++middleNum) {
        cases.push_back({middleNum, true});
        cases.push_back({middleNum, false});
    }
    return cases;
}

// The spread is part of the name because each number occurs twice, as in "Middle3Symmetrical" and
// "Middle3Asymmetrical".
INSTANTIATE_TEST_SUITE_P(MiddleNums, EnglishPoolLevels, ::testing::ValuesIn(EnglishCases()),
                         [](const ::testing::TestParamInfo<EnglishCase>& info) {
                             return "Middle" + std::to_string(info.param.MiddleNum) +
                                    (info.param.Symmetrical ? "Symmetrical" : "Asymmetrical");
                         });

} // namespace
