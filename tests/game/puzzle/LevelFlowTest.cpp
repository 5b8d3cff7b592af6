/*
 * Exercises LevelManager from counting merges to winning a level and showing the result screen,
 * and also the supply of new words and the resuming of a saved level. Tests put the static
 * managers into a chosen state, start the completion without awaiting it, and then move simulated
 * time forward with world.RunFor(). The fixture lists opened and closed, together with the
 * managers' counters, show what had happened by each moment. Times in successive RunFor() calls
 * add up, so changing one step shifts the checks after it.
 */
#include "game/puzzle/LevelManager.h"

#include "engine/base/Exception.h"
#include "engine/base/ProcessState.h"
#include "game/garden/DiggingManager.h"
#include "game/pets/PetManager.h"
#include "game/shop/AdManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "game/tasks/SevenDaysTaskManager.h"
#include "tests/game/puzzle/LevelTestSupport.h"
#include "tests/game/puzzle/PuzzleTestSupport.h"
#include "tests/game/shop/AdManagerTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::LogLevel;
using KeyList = std::vector<std::string>;

// Order and duplicates are kept, so comparisons built on this also check the order of a queue. The
// pointers must not be null.
std::vector<std::string> KeysOf(const std::vector<WordDataPtr>& words) {
    std::vector<std::string> keys;
    for (const auto& word : words)
        keys.push_back(word->Key);
    return keys;
}

class LevelFlow : public PuzzleTest {
protected:
    // The seven-day event counts only once it is open.
    LevelFlow() {
        // As part of the fixture's constructor this runs after PuzzleTest's constructor and before
        // SetUp(). Init() comes before the event is marked.
        auto& tasks = *SevenDaysTaskManager::Instance();
        tasks.Init();
        tasks.MarkHaveForcePop();
    }
    // A level at its last merge: the win test completes it.
    void AtLastMerge(int mergeCount = 8) {
        // Both counters get the same value, which is what the win test looks for. Level 5 is the
        // base of later numbers: a win leads to level 6, while rewards and ads are checked against
        // level 5.
        LevelManager::SetMergeCount(mergeCount);
        LevelManager::SetCurMergeNum(mergeCount);
        SaveManager::Instance()->_PlayerData().Level = 5;
    }
    int Progress(TaskType type) { return SevenDaysTaskManager::Instance()->GetTaskProgress(static_cast<int>(type)); }
};

TEST_F(LevelFlow, MergeCountOffersTheInLevelInterstitialWithTheProgress) {
    AdPlatformStandIn ads;
    LevelManager::SetMergeCount(8);
    LevelManager::SetCurMergeNum(3);
    SaveManager::Instance()->_PlayerData().Level = 7;
    // An ad break at level 7 only, once half of the level is merged.
    AdManager::Instance()->playingAdConfig.intervals = {{7, 7, 0, {0.5f}, 1}};
    AdManager::Instance()->OnLevelStart();

    // The count goes from 3 to 4, and 4 / 8 = 0.5 reaches the break. The old count would give 3 /
    // 8 = 0.375 and open nothing.
    LevelManager::AddMergeCount();

    EXPECT_EQ(LevelManager::CurMergeNum(), 4);
    EXPECT_EQ(ads.Opened, (std::vector<int>{110})) << "progress 4 / 8, taken after the count was raised";
    EXPECT_EQ(board->ProgressUpdates, 1);
    // Form 110 is requested at once, but the interstitial itself is looked for after 3.25
    // simulated seconds.
    world.RunFor(3.25f);
    EXPECT_EQ(ads.Shows(), (std::vector<AdShow>{{AdsType::AT_Interstitial, "timeInts"}}));
}

// The supply of new words: groups on the board first, then the middle queue grouped by parent from its end, then
// the final queue.
struct SupplyCase {
    // One draw from the supply. expected is in the order the words are handed out, and middleLeft
    // is what stays in the middle queue, in queue order.
    const char* name;
    KeyList onBoard; // words of M dealt (the rest of the board is fillers)
    KeyList middleQueue;
    KeyList finalQueue;
    int need;
    KeyList expected;
    KeyList middleLeft;
};

class NewWordSupply : public LevelFlow, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(NewWordSupply, TakesWordsInPhaseOrder) {
    const SupplyCase& c = GetParam();
    // All the words are given their parents before the deal, whether or not the case uses them,
    // because grouping works by parent.
    for (const char* key : {"m1", "m2", "m3", "m4"})
        AddWord(key, "M", WordType::Base);
    for (const char* key : {"x1", "x2"})
        AddWord(key, "X", WordType::Base);
    for (const char* key : {"y1", "y2"})
        AddWord(key, "Y", WordType::Base);
    KeyList layout = c.onBoard;
    // The board needs 24 words. Fillers are named by their slot, so with two words dealt they run
    // from f2 to f23.
    while (layout.size() < 24)
        layout.push_back("f" + std::to_string(layout.size()));
    Deal(layout);
    QueueMiddle(c.middleQueue);
    // The final queue is Level2WordCache and the middle queue is Level3WordCache. Filler() has to
    // come before at(), which throws for a key that is not in the dictionary.
    for (const auto& key : c.finalQueue) {
        Filler(key);
        LevelManager::Level2WordCache().push_back(LevelManager::WordDatas().at(key));
    }

    // The draw changes the queue, so it must be made before the leftovers are compared.
    EXPECT_EQ(KeysOf(LevelManager::GetNewWordDatas(c.need)), c.expected);
    EXPECT_EQ(KeysOf(LevelManager::Level3WordCache()), c.middleLeft);
}

// In the first case M is on the board, so m4 and then m3 come from the end of the queue, leaving
// x1 and y1; the third word is y1 and x1 stays. In the last case no group is on the board: x1, y1,
// x2, y2 regroups to x1, x2, y1, y2, and three words from its end are y2, y1, x2.
INSTANTIATE_TEST_SUITE_P(
    Flow, NewWordSupply,
    ::testing::Values(
        SupplyCase{"GroupOnBoardFirstThenGroupedQueue",
                   {"m1", "m2"},
                   {"m3", "x1", "m4", "y1"},
                   {},
                   3,
                   {"m4", "m3", "y1"},
                   {"x1"}},
        SupplyCase{"GroupOnBoardFirstThenFinalQueue", {"m1", "m2"}, {"m3", "m4"}, {"z1"}, 3, {"m4", "m3", "z1"}, {}},
        SupplyCase{"StopsWithinTheFirstPhase", {"m1"}, {"m2", "m3", "m4"}, {}, 2, {"m4", "m3"}, {"m2"}},
        SupplyCase{"QueueRegroupedByFirstEntry", {}, {"x1", "y1", "x2", "y2"}, {}, 3, {"y2", "y1", "x2"}, {"x1"}}),
    [](const ::testing::TestParamInfo<SupplyCase>& info) { return std::string(info.param.name); });

// With no middle queue the words come from the final queue. The order of the draw is not checked,
// just its size and the union of taken and remaining keys, so a word that was lost would show as a
// missing key.
TEST_F(LevelFlow, FinalQueueIsDrawnUntilEnough) {
    Deal(KeyList(24, "f"));
    for (const char* key : {"z1", "z2", "z3", "z4"}) {
        Filler(key);
        LevelManager::Level2WordCache().push_back(LevelManager::WordDatas().at(key));
    }
    const auto taken = KeysOf(LevelManager::GetNewWordDatas(3));
    ASSERT_EQ(taken.size(), 3u);
    std::set<std::string> all(taken.begin(), taken.end());
    for (const auto& word : LevelManager::Level2WordCache())
        all.insert(word->Key);
    EXPECT_EQ(all, (std::set<std::string>{"z1", "z2", "z3", "z4"})) << "each word is taken once";
}

TEST_F(LevelFlow, LastMergeCompletesTheLevelOnce) {
    AdPlatformStandIn ads;
    // A level-end ad due at level 5 only: the level won, not the one after it.
    AdManager::Instance()->endingAdConfig.intervals = {{5, 5, 0}};
    RemoteConfigManager::Instance()->digging = DiggingConfigData{4, 3, 2, 5};
    DiggingManager::Instance()->Init();
    AtLastMerge();
    // The second call arrives while the first completion is still under way and must change
    // nothing. Otherwise the level would go from 5 to 7 and the pass would count twice.
    LevelManager::CheckMergeConfirm().Forget();
    LevelManager::CheckMergeConfirm().Forget();

    EXPECT_TRUE(LevelManager::HaveCompleted());
    EXPECT_FALSE(LevelManager::IsInGame());
    EXPECT_FALSE(TouchManager::CanBeInteracted());
    EXPECT_EQ(PlayerLevel(), 6) << "the level advances at once";
    EXPECT_EQ(Progress(TaskType::CategoryCount), 8);
    EXPECT_EQ(Progress(TaskType::LevelPassCount), 1);
    EXPECT_EQ(DiggingManager::Instance()->ShovelCount(), 5) << "the won level 5 pays the shovels from level 5 on";
    // The automatic hint must have no live cancellation source left: either none exists or it has
    // been cancelled.
    EXPECT_FALSE(GamePlayManager::autoHint() && !GamePlayManager::autoHint()->IsCancellationRequested());

    // Nothing opens in the first 1.9 s. By 2.4 s the result screen 105 is open and the level
    // screen 101 is closed, and the ad follows between 2.4 s and 2.7 s.
    world.RunFor(1.9f);
    EXPECT_TRUE(opened.empty());
    world.RunFor(0.5f);
    EXPECT_EQ(board->SettlementEffects, 1);
    EXPECT_EQ(opened, (std::vector<int>{105}));
    EXPECT_EQ(closed, (std::vector<int>{101}));
    EXPECT_TRUE(ads.Shows().empty());
    world.RunFor(0.3f);
    EXPECT_EQ(ads.Shows(), (std::vector<AdShow>{{AdsType::AT_Interstitial, "gameInts"}})) << "2.6 s after completion";
    EXPECT_TRUE(world.Logs().Contains("Level Completed!"));

    TouchManager::SetCanBeInteracted(true);
    EXPECT_FALSE(TouchManager::CanBeInteracted()) << "frozen once completed";
    // Three more seconds would let a second completion surface, as another opened form or another
    // level gained.
    world.RunFor(3.0f);
    EXPECT_EQ(PlayerLevel(), 6);
    EXPECT_EQ(opened.size(), 1u);
}

// At 7 of 8 merges the handled flag must stay false as well, since a call after the last merge
// still has to complete the level.
TEST_F(LevelFlow, WinTestWaitsForTheLastMerge) {
    LevelManager::SetMergeCount(8);
    LevelManager::SetCurMergeNum(7);
    LevelManager::CheckMergeConfirm().Forget();
    EXPECT_FALSE(LevelManager::HaveCompleted());
    EXPECT_FALSE(LevelManager::haveHandleCheckCompleted());
}

TEST_F(LevelFlow, RacingDuelScoreGrowsByTheMergesOnlyInADuelLevel) {
    for (bool duel : {false, true}) {
        // A completed level blocks a second completion, so each pass starts from fresh process
        // state. The board has to be registered again after the reset, and the counters set again.
        engine::ResetProcessState();
        StartPuzzleState();
        GamePlayManager::Register(board);
        AtLastMerge(8);
        LevelManager::SetIsInRacingDuelLevel(duel);
        // The score is compared as a difference, so the test does not depend on the starting
        // score.
        const int before = RacingDuelManager::Instance()->GetPlayerScore();
        LevelManager::CheckMergeConfirm().Forget();
        EXPECT_EQ(RacingDuelManager::Instance()->GetPlayerScore() - before, duel ? 8 : 0) << "duel " << duel;
    }
}

// payouts is how many times the level's coins are paid, 0 or 1, and resultForm is the form that
// must open, 105 without pets and 135 with them.
struct PetCase {
    const char* name;
    int activeLevel;
    bool firstUnlock;
    int payouts;
    int resultForm;
};

class CompletionWithPets : public LevelFlow, public ::testing::WithParamInterface<PetCase> {};

TEST_P(CompletionWithPets, PaysCoinsAfterTheFirstDrawAndPicksTheResultScreenByUnlock) {
    const PetCase& c = GetParam();
    const auto& pets = PetManager::Instance();
    // The configuration is optional, and emplace() creates it. At 7 coins a level, a paying case
    // ends with 7 and the others with 0.
    auto& config = pets->petConfigData.emplace();
    config.activeLevel = c.activeLevel;
    config.petCoinFromLevel = 7;
    pets->_PetSaveData().IsFirstUnlock = c.firstUnlock;
    AtLastMerge(); // player level 5

    LevelManager::CheckMergeConfirm().Forget();
    world.RunFor(2.5f);
    EXPECT_EQ(pets->PetCoin(), 7 * c.payouts);
    EXPECT_EQ(opened, (std::vector<int>{c.resultForm}));
}

// Pets are unlocked when activeLevel is reached by the level just won, which is 5. With
// activeLevel 6 the old screen 105 still opens and nothing is paid, although the player stands at
// level 6 by then. With activeLevel 5 the screen is 135 in both cases, and the unlock flag decides
// about the coins alone.
INSTANTIATE_TEST_SUITE_P(Flow, CompletionWithPets,
                         ::testing::Values(PetCase{"Locked", -1, false, 0, 105},
                                           PetCase{"UnlockedBeforeTheFirstDraw", 5, true, 0, 135},
                                           PetCase{"UnlockedAfterTheFirstDraw", 5, false, 1, 135},
                                           PetCase{"UnlockingAtTheNextLevel", 6, false, 0, 105}),
                         [](const ::testing::TestParamInfo<PetCase>& info) { return std::string(info.param.name); });

TEST_F(LevelFlow, ResultScreenThatNeverOpensTimesOutAndTheLevelScreenCloses) {
    // With formsOpen off, a request is still noted in opened but the form never comes up. The
    // level screen is still there at 2.5 + 9.0 = 11.5 s and closed by 13.0 s, so the wait gives up
    // between the two.
    formsOpen = false;
    AtLastMerge();
    LevelManager::CheckMergeConfirm().Forget();
    world.RunFor(2.5f);
    EXPECT_EQ(opened, (std::vector<int>{105}));
    EXPECT_TRUE(closed.empty());
    world.RunFor(9.0f);
    EXPECT_TRUE(closed.empty());
    world.RunFor(1.5f);
    EXPECT_EQ(closed, (std::vector<int>{101}));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "did not open in time"));
}

TEST_F(LevelFlow, AutoPlayerClosesTheLevelScreenFirstAndNeverWaitsForeverForAMerge) {
    // Both hooks are needed for the auto-player's behaviour; the next test sets IsAutoPlay alone.
    RemoteConfigManager::Instance()->IsGMActive = [] { return true; };
    LevelFlowHooks::IsAutoPlay = [] { return true; };
    formsOpen = false;
    TouchManager::SetHaveMiddleAni(true); // a merge that never settles
    AtLastMerge();

    LevelManager::CheckMergeConfirm().Forget();
    // The merge animation never ends, so completion is held back. It is still pending at 4.9 s and
    // has gone ahead by 5.2 s, with an error logged.
    world.RunFor(4.9f);
    EXPECT_FALSE(LevelManager::HaveCompleted());
    world.RunFor(0.3f);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "did not settle in time"));
    EXPECT_TRUE(LevelManager::HaveCompleted());
    EXPECT_EQ(PlayerLevel(), 6);
    world.RunFor(2.5f);
    EXPECT_EQ(closed, (std::vector<int>{101}));
    EXPECT_EQ(opened, (std::vector<int>{105}));
    EXPECT_FALSE(world.Logs().Contains(LogLevel::Error, "did not open in time")) << "the auto-player does not wait";
}

TEST_F(LevelFlow, AutoPlayWithoutDebugModeDoesNotWait) {
    LevelFlowHooks::IsAutoPlay = [] { return true; };
    // An unsettled merge is set here too, yet the level is complete as soon as CheckMergeConfirm()
    // returns, with no simulated time passed.
    TouchManager::SetHaveMiddleAni(true);
    AtLastMerge();
    LevelManager::CheckMergeConfirm().Forget();
    EXPECT_TRUE(LevelManager::HaveCompleted());
}

// Just 2 of 8 merges are made, but the category task gains 8: it is paid from the level's merge
// count and not from the merges done.
TEST_F(LevelFlow, DebugSkipCompletesWithoutTheCountTest) {
    LevelManager::SetMergeCount(8);
    LevelManager::SetCurMergeNum(2);
    LevelManager::LevelCompleted();
    EXPECT_TRUE(LevelManager::HaveCompleted());
    EXPECT_EQ(Progress(TaskType::CategoryCount), 8);
    EXPECT_EQ(Progress(TaskType::LevelPassCount), 1);
}

TEST_F(LevelFlow, LevelThatCannotBeBuiltReportsFailureAfterTryingAGeneratedLevel) {
    // Starts as true, so the check for false proves that StartLevel() returned a value and did not
    // throw. Both the level and its replacement fail, which gives three separate errors.
    bool started = true;
    EXPECT_NO_THROW(started = LevelManager::StartLevel(3));
    EXPECT_FALSE(started);
    EXPECT_FALSE(LevelManager::IsInGame());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Level 3 could not be started"));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "a generated level takes its place"));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "The generated level in place of level 3 failed too"));
}

TEST_F(LevelFlow, ResumeKeepsTheSavedCounterBoardAndQueues) {
    LevelData saved;
    saved.Level = 4;
    saved.CurMergeNum = 5;
    // Six finals with one middle word under the first: 6 + 1 merges.
    saved.RelationshipDatas = puzzle_test::LevelOf({1, 0, 0, 0, 0, 0});
    // The saved keys do not occur in the level's relationships, so finding them on the board shows
    // that the tiles come from the save and not from a new deal. The second argument returns as
    // HaveMerged, set for slot 23 alone.
    for (int slot = 0; slot < GamePlayManager::wordCount; ++slot) {
        auto word = std::make_shared<WordData>();
        word->Key = "saved" + std::to_string(slot);
        saved.SceneWordData[slot] = SaveWordData(false, slot == 23, word);
    }
    // A newly built level would queue all four words of F0M0. A queue of just F0M0b3 therefore
    // shows that the saved queue replaced it.
    saved.Level3WordCache = {std::make_shared<WordData>()};
    saved.Level3WordCache[0]->Key = "F0M0b3";

    LevelManager::StartLevel(saved);

    EXPECT_EQ(LevelManager::CurMergeNum(), 5);
    EXPECT_EQ(LevelManager::CurLevel(), 4);
    EXPECT_EQ(LevelManager::MergeCount(), 7);
    EXPECT_EQ(KeysOf(LevelManager::Level3WordCache()), KeyList{"F0M0b3"});
    for (int slot = 0; slot < GamePlayManager::wordCount; ++slot) {
        EXPECT_EQ(Tile(slot)->wordData->Key, saved.SceneWordData[slot].WordData->Key) << "slot " << slot;
        EXPECT_EQ(Tile(slot)->HaveMerged, slot == 23) << "slot " << slot;
    }
    // Counting goes on from the saved 5.
    LevelManager::AddMergeCount();
    EXPECT_EQ(LevelManager::CurMergeNum(), 6);
}

} // namespace
