/*
 * Plays swaps on a headless board of six rows of four tiles and checks what the merge rules leave
 * behind. A test declares word families, deals tiles, calls Swap, then advances simulated time
 * with world.RunFor before it reads rows, counters, saves, logs and input gates. The rules, the
 * level model and the gates are reached through static calls, so they live apart from the board
 * object. A completed row of a middle group collapses into its parent word and draws refills,
 * while a completed final group turns its row into a banner.
 */
#include "game/puzzle/GamePlayManager.h"

#include "tests/game/puzzle/PuzzleTestSupport.h"

#include <gtest/gtest.h>

namespace {

using KeyList = std::vector<std::string>;
using engine::LogLevel;

// Tile IDs run row by row, so tile n sits in row n / 4 and column n % 4: tile 7 is the last one of
// row 1.
class GamePlayRules : public PuzzleTest {
protected:
    // F0 over the middle word M0 (words m0a..m0d) and three base words c1..c3.
    void MiddleFamily() {
        Final("F0");
        Middle("M0", "F0");
        Group("m0", "M0");
        // With M0 these three words make up the four members of F0, so F0 can be completed only
        // after the m0 row has collapsed into M0.
        for (const char* key : {"c1", "c2", "c3"})
            AddWord(key, "F0", WordType::Base);
    }
};

// Row 0 already holds all four m0 words before and after the swap. A merge needs a word to arrive
// from another row, so reordering a full row counts nothing.
TEST_F(GamePlayRules, SwapInsideOneRowNeverMerges) {
    MiddleFamily();
    DealPlaced({{0, "m0a"}, {1, "m0b"}, {2, "m0c"}, {3, "m0d"}});
    ASSERT_TRUE(board->Swap(0, 1));
    world.RunFor(2.0f);

    EXPECT_EQ(RowKeys(0), (KeyList{"m0b", "m0a", "m0c", "m0d"}));
    EXPECT_EQ(LevelManager::CurMergeNum(), 0);
    ExpectBoardAtRest();
}

TEST_F(GamePlayRules, SwapIsRefusedForLockedTilesAndClosedInput) {
    MiddleFamily();
    DealPlaced({{0, "m0a"}, {1, "m0b"}, {2, "m0c"}, {3, "m0d"}});
    // Each refusal is set up on its own: a locked partner, a tile swapped with itself, and then
    // unlocked tiles behind a closed gate. The gate must be closed last, or it would hide the
    // reasons for the first two.
    Tile(5)->IsInterlocked = true;
    EXPECT_FALSE(board->Swap(0, 5));
    EXPECT_FALSE(board->Swap(0, 0));
    TouchManager::SetCanBeInteracted(false);
    EXPECT_FALSE(board->Swap(0, 9));
    EXPECT_EQ(RowKeys(0)[0], "m0a");
}

TEST_F(GamePlayRules, FinalGroupBecomesBannerAndLaterRefillsShiftPastIt) {
    Final("F0");
    Middle("M0", "F0");
    Group("m0", "M0");
    Final("F1", 3);
    Group("f1", "F1");
    // Each group lacks one word. F1 waits in row 2 for f1d at tile 15, and m0 waits in row 0 for
    // m0d at tile 7, so two swaps trigger the two kinds of merge one after the other.
    Deal({"m0a", "m0b", "m0c", "g1",  "a1", "a2", "a3", "m0d", "f1a", "f1b", "f1c", "b1",
          "c1",  "c2",  "c3",  "f1d", "d1", "d2", "d3", "b2",  "e1",  "e2",  "e3",  "b3"});
    QueueMiddle({"n1", "n2", "n3"});
    LevelManager::SetMergeCount(8);

    ASSERT_TRUE(board->Swap(11, 15));
    world.RunFor(3.0f);
    const auto& banner = board->WordGroupItems()[2]->GroupData;
    EXPECT_TRUE(banner.IsActive);
    // Slot 0 of the keys holds the parent, and the four words follow in column order.
    EXPECT_EQ(banner.Keys, (std::array<std::string, 5>{"F1", "f1a", "f1b", "f1c", "f1d"}));
    for (int id = 8; id < 12; ++id)
        EXPECT_TRUE(Tile(id)->HaveMerged);
    // The final merge pulls nothing up: row 3 changes only by b1, which the swap itself brought
    // there.
    EXPECT_EQ(RowKeys(3), (KeyList{"c1", "c2", "c3", "b1"}));
    EXPECT_EQ(saves, 2);
    ExpectBoardAtRest();

    ASSERT_TRUE(board->Swap(3, 7));
    world.RunFor(3.0f);
    // M0 takes the last column of the merged row and the other three columns move up. Row 1 is
    // filled from row 3 because row 2 is a banner, so c1..c3 jump over it. The last column does
    // not shift: g1, b1, b2 and b3 stay in their rows.
    EXPECT_EQ(RowKeys(0), (KeyList{"a1", "a2", "a3", "M0"}));
    EXPECT_EQ(RowKeys(1), (KeyList{"c1", "c2", "c3", "g1"}));
    EXPECT_EQ(RowKeys(2), (KeyList{"f1a", "f1b", "f1c", "f1d"}));
    EXPECT_EQ(RowKeys(3), (KeyList{"d1", "d2", "d3", "b1"}));
    EXPECT_EQ(RowKeys(4), (KeyList{"e1", "e2", "e3", "b2"}));
    // The queue is consumed from its back, so n1, n2, n3 arrive as n3, n2, n1 and leave the cache
    // empty.
    EXPECT_EQ(RowKeys(5), (KeyList{"n3", "n2", "n1", "b3"}));
    EXPECT_EQ(LevelManager::CurMergeNum(), 2);
    EXPECT_TRUE(LevelManager::Level3WordCache().empty());
    ExpectBoardAtRest();
}

TEST_F(GamePlayRules, TwoMiddleMergesInRowsOneAndThreeShareOneRefillOfSixWords) {
    Final("F0");
    Middle("M0", "F0");
    Middle("M1", "F0");
    Group("m0", "M0");
    Group("m1", "M1");
    // Rows 1 and 3 each hold three words of one group and the fourth word of the other, so the
    // single swap of tiles 7 and 15 completes both rows at once.
    Deal({"r0a", "r0b", "r0c", "r0d", "m0a", "m0b", "m0c", "m1d", "r2a", "r2b", "r2c", "r2d",
          "m1a", "m1b", "m1c", "m0d", "r4a", "r4b", "r4c", "r4d", "r5a", "r5b", "r5c", "r5d"});
    // Nothing of G or H is on the board, so the queue is taken grouped, from its end.
    Final("F5");
    Middle("G", "F5");
    Middle("H", "F5");
    for (const char* key : {"g1", "g2", "g3"})
        AddWord(key, "G", WordType::Base);
    for (const char* key : {"h1", "h2", "h3"})
        AddWord(key, "H", WordType::Base);
    // The last entry, h3, decides the first group taken: h3, h2, h1 come out before g3, g2, g1,
    // although the two groups alternate in the queue.
    QueueMiddle({"g1", "h1", "g2", "h2", "g3", "h3"});
    LevelManager::SetMergeCount(8);

    ASSERT_TRUE(board->Swap(7, 15));
    world.RunFor(4.0f);

    EXPECT_EQ(RowKeys(0), (KeyList{"r0a", "r0b", "r0c", "r0d"}));
    // Six places open up, three per merged row, and the rows close up in one pass: row 2 feeds row
    // 1, row 4 feeds row 2, row 5 feeds row 3, and rows 4 and 5 take the new words. Row 0 lies
    // above both merges and keeps its words.
    EXPECT_EQ(RowKeys(1), (KeyList{"r2a", "r2b", "r2c", "M0"}));
    EXPECT_EQ(RowKeys(2), (KeyList{"r4a", "r4b", "r4c", "r2d"}));
    EXPECT_EQ(RowKeys(3), (KeyList{"r5a", "r5b", "r5c", "M1"}));
    EXPECT_EQ(RowKeys(4), (KeyList{"h3", "h2", "h1", "r4d"}));
    EXPECT_EQ(RowKeys(5), (KeyList{"g3", "g2", "g1", "r5d"}));
    EXPECT_EQ(saves, 1) << "one refill for the wave";
    EXPECT_TRUE(LevelManager::Level3WordCache().empty());
    EXPECT_EQ(LevelManager::CurMergeNum(), 2);
    ExpectBoardAtRest();
}

TEST_F(GamePlayRules, MiddleMergeInTheHighestUnsolvedRowShiftsNothing) {
    MiddleFamily();
    // Places not listed get filler words named after their tile, such as x16 on tile 16. Row 5 is
    // the last row, so no row after it can feed the gap and the queued words land directly beside
    // M0.
    DealPlaced({{19, "m0d"}, {20, "m0a"}, {21, "m0b"}, {22, "m0c"}, {23, "y"}});
    QueueMiddle({"n1", "n2", "n3"});
    LevelManager::SetMergeCount(8);

    ASSERT_TRUE(board->Swap(23, 19));
    world.RunFor(3.0f);

    EXPECT_EQ(RowKeys(4), (KeyList{"x16", "x17", "x18", "y"}));
    EXPECT_EQ(RowKeys(5), (KeyList{"n3", "n2", "n1", "M0"}));
    EXPECT_EQ(RowKeys(0), (KeyList{"x0", "x1", "x2", "x3"}));
    ExpectBoardAtRest();
}

TEST_F(GamePlayRules, RefillStartsAChainMergeAndTheLevelCompletesOnce) {
    MiddleFamily();
    DealPlaced({{0, "m0a"}, {1, "m0b"}, {2, "m0c"}, {4, "c1"}, {5, "c2"}, {6, "c3"}, {7, "m0d"}});
    QueueMiddle({"n1", "n2", "n3"});
    // Two merges finish this level: the collapse of the m0 row is the first and the F0 banner the
    // second. Other tests set 8 so that their merges stay short of completion.
    LevelManager::SetMergeCount(2);
    SaveManager::Instance()->_PlayerData().Level = 10;

    // The swap completes row 0, and c1..c3 in row 1 are exactly the words that the refill lifts
    // into the three free columns.
    ASSERT_TRUE(board->Swap(3, 7));
    world.RunFor(3.0f);

    // Row 0 took c1..c3 above the new middle word M0: all four under F0, merged without a swap.
    const auto& banner = board->WordGroupItems()[0]->GroupData;
    EXPECT_TRUE(banner.IsActive);
    EXPECT_EQ(banner.Keys, (std::array<std::string, 5>{"F0", "c1", "c2", "c3", "M0"}));
    EXPECT_EQ(LevelManager::CurMergeNum(), 2);
    EXPECT_TRUE(LevelManager::HaveCompleted());
    // The extra time would let a second completion show up. One level gained, from 10 to 11, and a
    // single entry in closed prove that it ran once.
    world.RunFor(5.0f);
    EXPECT_EQ(PlayerLevel(), 11);
    EXPECT_EQ(closed, (std::vector<int>{101}));
}

TEST_F(GamePlayRules, MiddleMergeKeepsItsTimingAndGates) {
    MiddleFamily();
    DealGroupAcrossRows("m0");
    QueueMiddle({"n1", "n2", "n3"});
    LevelManager::SetMergeCount(8);

    ASSERT_TRUE(board->Swap(3, 7));
    // Counted at once; buttons off while the swap flies, tiles still open.
    EXPECT_EQ(LevelManager::CurMergeNum(), 1);
    EXPECT_FALSE(TouchManager::CanTapBtn());
    EXPECT_FALSE(board->ButtonsActive);
    // The row is locked as soon as Swap returns, which keeps its tiles out of further swaps
    // although the tile gate is still open.
    EXPECT_TRUE(Tile(0)->IsInterlocked);
    world.RunFor(0.3f);
    EXPECT_TRUE(TouchManager::CanBeInteracted());
    EXPECT_FALSE(TouchManager::HaveMiddleAni());

    world.RunFor(0.2f); // 0.5 s: the swap has landed, the collapse runs
    EXPECT_TRUE(TouchManager::HaveMiddleAni());
    EXPECT_FALSE(TouchManager::CanBeInteracted());
    EXPECT_EQ(Tile(3)->Alpha(), 0.0f);

    world.RunFor(1.3f); // 1.8 s: the pulse shows the parent word
    // The tile already carries its new word while it is invisible, so anything that reads the
    // board now sees M0 before the player does.
    EXPECT_EQ(RowKeys(0)[3], "M0");
    EXPECT_EQ(Tile(3)->Alpha(), 0.0f);
    world.RunFor(0.3f); // 2.1 s: pulse over, new words falling
    EXPECT_EQ(Tile(3)->Alpha(), 1.0f);
    // The lock of the tile ends before the gate opens. Input as a whole stays closed until the
    // refill has landed, or a swap could pick up a word that is still falling.
    EXPECT_FALSE(Tile(3)->IsInterlocked);
    EXPECT_FALSE(TouchManager::CanBeInteracted());

    world.RunFor(0.25f); // 2.35 s
    EXPECT_FALSE(TouchManager::CanBeInteracted());
    world.RunFor(0.25f); // 2.6 s: the new words have landed
    ExpectBoardAtRest();
    EXPECT_TRUE(board->ButtonsActive);
}

TEST_F(GamePlayRules, BannerReportsOpenButtonsAfterOneSecondAndSaveTwice) {
    Final("F1");
    Group("f1", "F1");
    DealGroupAcrossRows("f1");
    // F9 and x9 do not belong to the merged group. They must survive, which shows that only the
    // hints of the merged words are dropped.
    GamePlayManager::CanMergeGroups() = {"F1", "F9"};
    GamePlayManager::CanMergeWords() = {"f1a", "x9", "f1d"};
    LevelManager::SetMergeCount(8);

    ASSERT_TRUE(board->Swap(3, 7));
    world.RunFor(1.3f);
    EXPECT_TRUE(TouchManager::CanBeInteracted()) << "a final merge leaves tile input open";
    EXPECT_FALSE(TouchManager::CanTapBtn());
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(GamePlayManager::CanMergeGroups(), (KeyList{"F9"}));
    // The merge count in progress is back at zero while the buttons are still off, so that counter
    // alone does not tell whether buttons may be tapped.
    EXPECT_EQ(GamePlayManager::MixMergeNum(), 0);

    world.RunFor(0.3f); // 1.6 s
    EXPECT_TRUE(TouchManager::CanTapBtn());
    // The first save comes between 1.3 and 1.6 seconds, together with the buttons, and the second
    // between 2.5 and 2.8 seconds. The checks on both sides of each span pin the order.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(GamePlayManager::CanMergeWords(), (KeyList{"x9"}));
    world.RunFor(0.9f); // 2.5 s
    EXPECT_EQ(saves, 1);
    world.RunFor(0.3f); // 2.8 s
    EXPECT_EQ(saves, 2);
    ExpectBoardAtRest();
}

TEST_F(GamePlayRules, FirstMergeOfLevelOneHidesTheFingerGuide) {
    Final("F1");
    Group("f1", "F1");
    DealGroupAcrossRows("f1");
    LevelManager::SetCurLevel(1);
    // Tiles 8 and 12 hold fillers, so this swap is legal but completes nothing. The second after
    // it lets the flights land before the next swap.
    ASSERT_TRUE(board->Swap(8, 12));
    EXPECT_FALSE(board->FingerGuideHidden) << "no row completed";
    world.RunFor(1.0f);
    ASSERT_TRUE(board->Swap(3, 7));
    // No time passes between the swap and this check: the guide must go within the call to Swap
    // itself.
    EXPECT_TRUE(board->FingerGuideHidden);
}

// The merge never soft-locks the level: flights that do not land and errors inside the merge end with the merge
// finished or the input open again, and a logged error.
struct StallCase {
    // Becomes the suffix of the test name, so it must be unique in the suite and use only letters,
    // digits and underscores.
    const char* name;
    bool middle;          // the completed row is a middle group (else a final group)
    bool stallEverything; // every later animation is lost too, not only the swap's flights
};

class MergeWithLostFlights : public GamePlayRules, public ::testing::WithParamInterface<StallCase> {};

TEST_P(MergeWithLostFlights, FinishesTheMergeAndOpensTheGates) {
    const StallCase& c = GetParam();
    MiddleFamily();
    Final("F1");
    Group("f1", "F1");
    DealGroupAcrossRows(c.middle ? "m0" : "f1");
    QueueMiddle({"n1", "n2", "n3"});
    LevelManager::SetMergeCount(8);

    // The flag is raised around Swap, so the flights started there are lost. Setting it from the
    // case afterwards decides whether the later animations run or get lost as well.
    board->StallAnimations = true;
    ASSERT_TRUE(board->Swap(3, 7));
    board->StallAnimations = c.stallEverything;
    // The limit for a flight lies beyond 4.9 seconds, so no error may be logged yet. When
    // everything stalls, later stages have to run into their own limits too, hence the longer
    // second run.
    world.RunFor(4.9f);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u) << "the merge still waits";
    world.RunFor(c.stallEverything ? 20.0f : 5.0f);

    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "did not land in time; the merge goes on"));
    if (c.middle) {
        EXPECT_EQ(RowKeys(0), (KeyList{"x4", "x5", "x6", "M0"}));
        EXPECT_EQ(RowKeys(5), (KeyList{"n3", "n2", "n1", "x23"}));
        // Tile 7, the swap's other tile, waits for its own lost copy: that flight belongs to the tile input.
        for (const auto& tile : board->WordItems()) {
            EXPECT_EQ(tile->Alpha(), tile->ID == 7 ? 0.0f : 1.0f) << "tile " << tile->ID;
            EXPECT_FALSE(tile->IsInterlocked) << "tile " << tile->ID;
        }
    } else {
        EXPECT_TRUE(board->WordGroupItems()[0]->GroupData.IsActive);
        EXPECT_TRUE(Tile(0)->HaveMerged);
    }
    // These end conditions hold for both kinds of merge: nothing counted as in progress, and both
    // gates open.
    EXPECT_EQ(GamePlayManager::MixMergeNum(), 0);
    EXPECT_TRUE(TouchManager::CanBeInteracted());
    EXPECT_TRUE(TouchManager::CanTapBtn());
    EXPECT_TRUE(board->ButtonsActive);
    EXPECT_FALSE(TouchManager::HaveMiddleAni());
}

INSTANTIATE_TEST_SUITE_P(Rules, MergeWithLostFlights,
                         ::testing::Values(StallCase{"FinalSwapFlightsLost", false, false},
                                           StallCase{"MiddleSwapFlightsLost", true, false},
                                           StallCase{"FinalBannerNeverReports", false, true},
                                           StallCase{"MiddleEveryAnimationLost", true, true}),
                         [](const ::testing::TestParamInfo<StallCase>& info) { return std::string(info.param.name); });

TEST_F(GamePlayRules, MergeOfAWordWithoutItsParentLogsAndReopensInput) {
    // The four q words still form a complete row, so the merge starts and then fails when it needs
    // the parent word.
    Group("q", "Q"); // Q is not a word of the level
    DealGroupAcrossRows("q");
    ASSERT_TRUE(board->Swap(3, 7));
    world.RunFor(1.0f);

    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "merge of row 0 failed"));
    EXPECT_FALSE(Tile(0)->IsInterlocked) << "the row can be played again";
    ExpectBoardAtRest();
}

TEST_F(GamePlayRules, LevelScreenClosedDuringACollapseLogsAndReopensInput) {
    MiddleFamily();
    DealGroupAcrossRows("m0");
    QueueMiddle({"n1", "n2", "n3"});
    LevelManager::SetMergeCount(8);
    ASSERT_TRUE(board->Swap(3, 7));
    world.RunFor(1.0f);
    // Guards the premise: if the collapse were not running at this moment, closing the screen
    // would test nothing.
    ASSERT_TRUE(TouchManager::HaveMiddleAni());

    // The gates are static and outlive the board, so the interrupted merge has to reopen them
    // itself, or the next screen would start locked.
    board.reset();
    world.RunFor(6.0f);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "The level screen is closed."));
    EXPECT_TRUE(TouchManager::CanBeInteracted());
    EXPECT_TRUE(TouchManager::CanTapBtn());
    EXPECT_FALSE(TouchManager::HaveMiddleAni());
    EXPECT_EQ(GamePlayManager::MixMergeNum(), 0);
}

TEST_F(GamePlayRules, MergeSolutionsCountUnsolvedParentsWithFewerThanFour) {
    MiddleFamily();
    Final("F1");
    Group("f1", "F1");
    // Of 24 tiles, tile 0 is solved and four belong to F1. M0 has three, and the other 16 are
    // fillers with a parent each, named like of-x2, which gives 1 + 16 = 17 entries.
    DealPlaced({{1, "m0b"}, {3, "f1a"}, {4, "f1b"}, {5, "m0a"}, {7, "f1c"}, {10, "f1d"}, {23, "m0c"}});
    Tile(0)->HaveMerged = true; // a solved tile does not count
    const auto solutions = GamePlayManager::GetMergeSolutions();
    std::vector<std::pair<std::string, int>> listed(solutions.begin(), solutions.end());

    // Board order of each parent's first tile; F1 reached four and is left out.
    ASSERT_EQ(listed.size(), 17u);
    EXPECT_EQ(listed[0], (std::pair<std::string, int>{"M0", 3}));
    EXPECT_EQ(listed[1], (std::pair<std::string, int>{"of-x2", 1}));
    EXPECT_EQ(listed[2], (std::pair<std::string, int>{"of-x6", 1}));
    EXPECT_EQ(solutions.Find("F1"), nullptr);
    EXPECT_EQ(solutions.Find("of-x0"), nullptr);
}

TEST_F(GamePlayRules, InputGateIgnoresChangesOnceTheLevelIsCompleted) {
    // The gate is closed before completion, so the later attempt to open it shows the freeze. The
    // button and animation flags still accept changes after completion.
    TouchManager::SetCanBeInteracted(false);
    LevelManager::SetHaveCompleted(true);
    TouchManager::SetCanBeInteracted(true);
    EXPECT_FALSE(TouchManager::CanBeInteracted());
    TouchManager::SetCanTapBtn(false);
    TouchManager::SetHaveMiddleAni(true);
    EXPECT_FALSE(TouchManager::CanTapBtn());
    EXPECT_TRUE(TouchManager::HaveMiddleAni());
}

TEST_F(GamePlayRules, BoardSnapshotKeepsWordsAndSolvedFlagsButNoLocks) {
    MiddleFamily();
    DealGroupAcrossRows("m0");
    Tile(4)->HaveMerged = true;
    // A lock belongs to a running swap or merge. The snapshot leaves it out, so a board rebuilt
    // from it has no tile that waits for a lost animation.
    Tile(5)->IsInterlocked = true;
    const auto snapshot = GamePlayManager::GetFormWordData();
    EXPECT_EQ(snapshot[0].WordData->Key, "m0a");
    EXPECT_TRUE(snapshot[4].HaveMerged);
    EXPECT_FALSE(snapshot[5].IsInterlocked);

    board.reset();
    GamePlayManager::SetWordData(0, LevelManager::WordDatas().at("m0a")); // no screen: nothing happens
    EXPECT_EQ(GamePlayManager::GetGroupWordDatas().size(), 6u);
}

// A level left in any state by one world is gone in the next: the rules, the level model and the input gates
// start as in a fresh process, whichever fixture ran before.
TEST(LevelInPlay, TheNextWorldStartsFromAFreshProcess) {
    std::shared_ptr<HeadlessGamePlayForm> board; // outlives both worlds
    {
        // Each value set in this scope differs from the one expected afterwards, so a setting that
        // is not reset cannot pass by chance.
        engine::testing::World world;
        board = std::make_shared<HeadlessGamePlayForm>();
        GamePlayManager::Register(board);
        GamePlayManager::CanMergeGroups() = {"A"};
        GamePlayManager::SuperHintThreshold() = {3, 5};
        GamePlayManager::AutoHintLevel() = 9;
        GamePlayManager::MixMergeNum() = 2;
        GamePlayManager::IsWordAllCap() = true;
        LevelManager::SetCurLevel(12);
        LevelManager::SetHaveCompleted(true);
        LevelManager::WordDatas()["a"] = std::make_shared<WordData>();
        LevelManager::privateSeedOverride() = 4;
        LevelManager::randomLevelIndex() = 3;
        TouchManager::SetCanTapBtn(false);
        TouchManager::SetHaveMiddleAni(true);
    }
    engine::testing::World world;
    // The board is still held by the outer pointer, so a null form means that the registration was
    // cleared, not that the form died.
    EXPECT_EQ(GamePlayManager::Form(), nullptr);
    EXPECT_TRUE(GamePlayManager::CanMergeGroups().empty());
    EXPECT_EQ(GamePlayManager::SuperHintThreshold(), std::vector<int>{1});
    EXPECT_EQ(GamePlayManager::AutoHintLevel(), 3);
    EXPECT_EQ(GamePlayManager::MixMergeNum(), 0);
    EXPECT_FALSE(GamePlayManager::IsWordAllCap());
    EXPECT_EQ(LevelManager::CurLevel(), 0);
    EXPECT_FALSE(LevelManager::HaveCompleted());
    EXPECT_TRUE(LevelManager::WordDatas().empty());
    EXPECT_FALSE(LevelManager::privateSeedOverride().has_value());
    EXPECT_EQ(LevelManager::randomLevelIndex(), 0);
    EXPECT_TRUE(TouchManager::CanTapBtn());
    EXPECT_FALSE(TouchManager::HaveMiddleAni());
}

} // namespace
