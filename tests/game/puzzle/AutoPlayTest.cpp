/*
 * Tests the debug auto-player on a headless board whose words take time to fly and whose banners
 * take time to show. MakePlan picks a group with its four words on the board, the row that gathers
 * it and the tiles to swap; GetSameGroupWordItems plays the swaps, and the merge they cause starts
 * the next group. A test deals chosen words to chosen tiles, lets the simulated world run for some
 * seconds and then looks at tiles, merges and warnings. The auto-player, the game managers and the
 * time scale are global state, so SetUp and TearDown reset them. Tile ids run along rows of four:
 * tile 17 is in row 17 / 4 = 4.
 */
#include "game/puzzle/AutoPlay.h"

#include "engine/base/Time.h"
#include "engine/runtime/Timers.h"
#include "game/state/RemoteConfigManager.h"
#include "tests/game/puzzle/PuzzleTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using Ids = std::vector<int>;

// Parts of log texts, matched by containment. They must change together with the messages they
// stand for.
constexpr const char* NoGroupWarning = "AutoPlay: no parent has all four of its words on the board";
constexpr const char* NotCompletedWarning = "did not complete row";
constexpr const char* NullWarning = "ExchangeTwoWordItems: one or both items are null";
constexpr const char* LockedWarning = "ExchangeTwoWordItems: one of items is locked or already merged";

// A tile whose exchanged word flies in, as the level screen's tile view does: it lands after the flight.
class FlyingTile final : public WordItem {
public:
    static constexpr float FlySeconds = 0.4f;

    // The word changes at once but the tile stays inactive until the flight ends, so for 0.4 s the
    // board already holds the new word on a tile that cannot be used. Code that goes on before
    // onLanded would meet this half-finished state.
    void BeExchange(const ExchangeData& data, std::function<void()> onLanded) override {
        SetActive(false);
        SetData(data.WordData);
        // The timer holds a weak pointer, so it neither keeps a tile alive nor touches one whose
        // board is gone. The callback runs in both cases, because the swap waits for it.
        engine::Timers::AddOnce(FlySeconds, [self = Self, onLanded = std::move(onLanded)] {
            if (const auto tile = self.lock())
                tile->SetActive(true);
            if (onLanded)
                onLanded();
        });
    }
    // Set by FlyingBoard right after the tile is made. Without it the timer could not reach the
    // tile, which would stay inactive after its first flight.
    std::weak_ptr<WordItem> Self;
};

// A banner that reports as the level screen's does: opaque after 1 s, its show over after 2.2 s.
class TimedBanner final : public WordGroupItem {
public:
    void Show(int, const std::string& titleKey, const std::array<std::string, 4>& wordKey,
              std::function<void()> completeCallback) override {
        GroupData.IsActive = true;
        // The title takes slot 0 and the four words follow in slots 1 to 4.
        GroupData.Keys[0] = titleKey;
        for (int i = 0; i < 4; ++i)
            GroupData.Keys[i + 1] = wordKey[i];
        // The same callback runs twice, after 1 s and after 2.2 s, so the code that passes it has
        // to tell the two calls apart.
        engine::Timers::AddOnce(1.0f, completeCallback);
        engine::Timers::AddOnce(2.2f, completeCallback);
    }
};

// The headless board with flying tiles and timed banners.
class FlyingBoard final : public HeadlessGamePlayForm {
public:
    FlyingBoard() {
        for (int id = 0; id < GamePlayManager::wordCount; ++id) {
            auto tile = std::make_shared<FlyingTile>();
            tile->Self = tile;
            tile->ID = id;
            // The qualified call reads the tiles of the base board. The override below returns
            // m_Tiles, which has no entry for this id yet.
            tile->SetPosition(HeadlessGamePlayForm::WordItems()[id]->Position());
            m_Tiles.push_back(tile);
        }
        for (int row = 0; row < GamePlayManager::rowCount; ++row)
            m_Banners.push_back(std::make_shared<TimedBanner>());
    }
    const std::vector<WordItemPtr>& WordItems() const override { return m_Tiles; }
    const std::vector<WordGroupItemPtr>& WordGroupItems() const override { return m_Banners; }
    // Dealing clears the lock and merge flags, so a test that wants a locked or merged tile sets
    // the flag after the deal.
    void SetWordData(int wordID, const WordDataPtr& data) override {
        const auto& tile = m_Tiles.at(wordID);
        tile->IsInterlocked = false;
        tile->HaveMerged = false;
        tile->SetActive(true);
        tile->SetData(data);
    }

private:
    std::vector<WordItemPtr> m_Tiles;
    std::vector<WordGroupItemPtr> m_Banners;
};

// The auto-player over a headless board in debug mode, with the final groups G (words ga..gd) and H (ha..hd).
class AutoPlayTest : public PuzzleTest {
public:
    // Public, like Merge, because the lambdas in the case tables call it from outside the class.
    void Lock(int id) { Tile(id)->IsInterlocked = true; }
    void Merge(int id) { Tile(id)->HaveMerged = true; }

protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        // Replaces the board of the base fixture, so the game moves flying tiles. It has to be
        // registered before the auto-player is installed and a group is dealt.
        board = std::make_shared<FlyingBoard>();
        GamePlayManager::Register(board);
        AutoPlay::Reset();
        AutoPlay::Install();
        // Asked at each call and tied to the member, so a test can switch debug mode while it
        // runs.
        RemoteConfigManager::Instance()->IsGMActive = [this] { return debug; };
        Final("G", 1);
        Group("g", "G");
        Final("H", 2);
        Group("h", "H");
        // More groups than the board holds: a merge never completes the level.
        LevelManager::SetMergeCount(6);
    }
    // A test may end while the auto-player has set the game to eight times the speed. Both are put
    // back before the base fixture takes down the rest.
    void TearDown() override {
        AutoPlay::Reset();
        engine::Time::SetTimeScale(1.0f);
        PuzzleTest::TearDown();
    }

    static Ids IdsOf(const std::vector<WordItemPtr>& tiles) {
        Ids ids;
        for (const auto& tile : tiles)
            ids.push_back(tile->ID);
        return ids;
    }
    bool RowMerged(int row) const {
        for (int slot = 0; slot < GamePlayManager::rowSize; ++slot)
            if (!Tile(row * GamePlayManager::rowSize + slot)->HaveMerged)
                return false;
        return true;
    }
    // A snapshot of the words by tile id. Two equal snapshots mean that no word has moved.
    std::vector<WordDataPtr> Words() const {
        std::vector<WordDataPtr> words;
        for (const auto& tile : board->WordItems())
            words.push_back(tile->wordData);
        return words;
    }
    std::size_t Warnings(const char* text) { return world.Logs().CountContaining(LogLevel::Warning, text); }

    bool debug = true;
};

// ---- The plan for one group, and its play

struct PlanCase {
    const char* Name;
    // The key of a word by tile id. Movers are the tiles outside the target row that hold words of
    // the group, Others the tiles in that row that must give way. They pair up by position: with
    // movers 14, 15 and others 6, 7 the swaps are 14 with 6 and 15 with 7.
    std::map<int, std::string> Placed;
    int TargetRow;
    Ids Movers;
    Ids Others;
};

class AutoPlanTest : public AutoPlayTest, public ::testing::WithParamInterface<PlanCase> {};

// First compares the plan with the case, then lets the auto-player make and play its own. A tile
// outside both lists must keep its word, which includes the words of the group that already lie in
// the target row.
TEST_P(AutoPlanTest, GathersTheGroupIntoItsFullestRow) {
    const PlanCase& c = GetParam();
    DealPlaced(c.Placed);
    const std::vector<WordDataPtr> before = Words();

    const std::optional<AutoPlay::Plan> plan = AutoPlay::MakePlan();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->Parent, "G");
    EXPECT_EQ(plan->TargetRow, c.TargetRow);
    EXPECT_EQ(IdsOf(plan->Movers), c.Movers);
    EXPECT_EQ(IdsOf(plan->Others), c.Others);

    // Sets the flag directly. StartAutoPlay would also raise the time scale to 8, and the times
    // below are meant for normal speed.
    AutoPlay::IsAutoPlay = true;
    AutoPlay::GetSameGroupWordItems();
    // Long enough for the longest case: three flights of 0.4 s and a banner of 2.2 s make 3.4 s.
    world.RunFor(4.0f);

    EXPECT_FALSE(AutoPlay::IsPlaying());
    const std::vector<WordDataPtr> after = Words();
    for (int id = 0; id < GamePlayManager::wordCount; ++id) {
        const bool planned = std::count(c.Movers.begin(), c.Movers.end(), id) > 0 ||
                             std::count(c.Others.begin(), c.Others.end(), id) > 0;
        if (!planned) {
            EXPECT_EQ(after[id], before[id]) << "tile " << id << " is not part of the plan";
        }
    }
    // With four words in one row there is nothing to swap, and since a swap is what triggers a
    // merge, the plan ends without one.
    if (c.Movers.empty()) {
        EXPECT_EQ(LevelManager::CurMergeNum(), 0) << "nothing is played for a group already in one row";
    } else {
        EXPECT_TRUE(RowMerged(c.TargetRow));
        EXPECT_EQ(board->WordGroupItems()[c.TargetRow]->GroupData.Keys[0], "G");
        EXPECT_EQ(LevelManager::CurMergeNum(), 1);
        EXPECT_EQ(Warnings(NotCompletedWarning), 0u);
        ExpectBoardAtRest();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spreads, AutoPlanTest,
    ::testing::Values(
        // Rows 0, 2 and 4 hold 1, 2 and 1 words: row 2 takes the other two, row 0's first.
        PlanCase{"TwoOneOneOverThreeRows", {{1, "gc"}, {8, "ga"}, {9, "gb"}, {17, "gd"}}, 2, {1, 17}, {10, 11}},
        // Two and two: the first row in board order is the target.
        PlanCase{"TwoTwo", {{4, "ga"}, {5, "gb"}, {14, "gc"}, {15, "gd"}}, 1, {14, 15}, {6, 7}},
        PlanCase{"ThreeOne", {{0, "ga"}, {2, "gb"}, {3, "gc"}, {21, "gd"}}, 0, {21}, {1}},
        // One word in each of four rows: the first row, three swaps in row order.
        PlanCase{"OneInEachOfFourRows", {{7, "ga"}, {9, "gb"}, {12, "gc"}, {22, "gd"}}, 1, {9, 12, 22}, {4, 5, 6}},
        PlanCase{"AlreadyInOneRow", {{20, "ga"}, {21, "gb"}, {22, "gc"}, {23, "gd"}}, 5, {}, {}}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.Name); });

// ---- Group after group, and stopping

TEST_F(AutoPlayTest, TheMergeOfTheLastSwapStartsTheNextGroup) {
    // G gathers in row 2, then H in row 3, where 12 and 13 already hold two of its words and 22
    // and 23 bring the rest. One call starts both, so the second plan must come from the merge of
    // the first.
    DealPlaced({{1, "gc"}, {8, "ga"}, {9, "gb"}, {17, "gd"}, {12, "ha"}, {13, "hb"}, {22, "hc"}, {23, "hd"}});
    AutoPlay::IsAutoPlay = true;
    AutoPlay::GetSameGroupWordItems();
    world.RunFor(8.0f);

    EXPECT_TRUE(RowMerged(2));
    EXPECT_TRUE(RowMerged(3)) << "H was not played after G";
    EXPECT_EQ(LevelManager::CurMergeNum(), 2);
    EXPECT_FALSE(AutoPlay::IsPlaying());
    // The board has no complete group left: the auto-player says so and stops planning.
    EXPECT_EQ(Warnings(NoGroupWarning), 1u);
}

TEST_F(AutoPlayTest, StopDuringAPlanLetsItsSwapsFinishAndPlansNoMore) {
    DealPlaced({{1, "gc"}, {8, "ga"}, {9, "gb"}, {17, "gd"}, {12, "ha"}, {13, "hb"}, {22, "hc"}, {23, "hd"}});
    AutoPlay::IsAutoPlay = true;
    AutoPlay::GetSameGroupWordItems();
    ASSERT_TRUE(AutoPlay::IsPlaying());
    // Stopping clears the wish to go on but does not break off the plan: the two swaps of G are
    // finished, so the board is not left with half a group moved. H keeps its words in rows 3 and
    // 5.
    AutoPlay::StopAutoPlay();
    world.RunFor(8.0f);

    EXPECT_TRUE(RowMerged(2)) << "the planned swaps of G did not all run";
    EXPECT_FALSE(RowMerged(3));
    EXPECT_EQ(RowKeys(5), (std::vector<std::string>{"x20", "x21", "hc", "hd"}));
    EXPECT_EQ(LevelManager::CurMergeNum(), 1);
    EXPECT_FALSE(AutoPlay::IsPlaying());
}

TEST_F(AutoPlayTest, StopBeforeThePlanIsMadePlansNothing) {
    DealPlaced({{1, "gc"}, {8, "ga"}, {9, "gb"}, {17, "gd"}});
    // A merge elsewhere is still in flight: the auto-player waits before it plans.
    GamePlayManager::MixMergeNum() = 1;
    // Set while the merge count is above 0, so GetSameGroupWordItems waits and has no plan yet.
    // The stop falls into that wait, and when the count returns to 0 the auto-player must look at
    // its flag again before it plans.
    AutoPlay::IsAutoPlay = true;
    AutoPlay::GetSameGroupWordItems();
    world.RunFor(0.5f);
    AutoPlay::StopAutoPlay();
    GamePlayManager::MixMergeNum() = 0;
    world.RunFor(2.0f);

    EXPECT_FALSE(AutoPlay::IsPlaying());
    EXPECT_EQ(Tile(1)->wordData->Key, "gc");
    EXPECT_EQ(LevelManager::CurMergeNum(), 0);
}

TEST_F(AutoPlayTest, StartAndStopSetTheSpeedAndStartIsRefusedOutsideDebugMode) {
    // Row 0 lacks one word, so a single swap of tile 7 with tile 3 completes it. The filler words
    // are named after their tile, and x3 still in slot 3 proves that nothing was played.
    DealPlaced({{0, "ga"}, {1, "gb"}, {2, "gc"}, {7, "gd"}});
    debug = false;
    AutoPlay::StartAutoPlay();
    EXPECT_FALSE(AutoPlay::IsAutoPlay);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Warning, "debug mode is off"), 1u);
    world.RunFor(2.0f);
    EXPECT_EQ(RowKeys(0)[3], "x3") << "the auto-player played outside debug mode";

    // The same call now succeeds, and it sets three things together: the flag, the answer of
    // GamePlayManager::IsAutoPlaying and the time scale. Stopping has to put back all of them.
    debug = true;
    AutoPlay::StartAutoPlay();
    EXPECT_TRUE(AutoPlay::IsAutoPlay);
    EXPECT_TRUE(GamePlayManager::IsAutoPlaying());
    EXPECT_EQ(engine::Time::TimeScale(), 8.0f);
    world.RunFor(1.0f);
    EXPECT_TRUE(RowMerged(0));

    AutoPlay::StopAutoPlay();
    EXPECT_FALSE(GamePlayManager::IsAutoPlaying());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// ---- What cannot be played

TEST_F(AutoPlayTest, ABoardWithoutACompleteGroupIsLoggedAndNothingWaits) {
    // G has three of its words here and H one, so neither can be planned. MakePlan returns
    // nothing, and the played attempt logs one warning and ends instead of waiting for a merge
    // that cannot come.
    DealPlaced({{1, "gc"}, {8, "ga"}, {9, "gb"}, {12, "ha"}});
    const std::vector<WordDataPtr> before = Words();
    EXPECT_FALSE(AutoPlay::MakePlan());
    AutoPlay::IsAutoPlay = true;
    AutoPlay::GetSameGroupWordItems();
    world.RunFor(1.0f);

    EXPECT_EQ(Warnings(NoGroupWarning), 1u);
    EXPECT_FALSE(AutoPlay::IsPlaying());
    EXPECT_EQ(Words(), before);
}

TEST_F(AutoPlayTest, APlanWhoseSwapIsRefusedEndsWithAReason) {
    DealPlaced({{1, "gc"}, {8, "ga"}, {9, "gb"}, {17, "gd"}});
    // The plan pairs 1 with 10 and 17 with 11. It does not look at locks, so the first swap runs
    // and the second is refused by the exchange itself. Row 2 stays incomplete, and the plan ends
    // with a warning instead of waiting for its merge.
    Tile(11)->IsInterlocked = true;
    AutoPlay::IsAutoPlay = true;
    AutoPlay::GetSameGroupWordItems();
    world.RunFor(2.0f);

    EXPECT_EQ(Warnings(LockedWarning), 1u);
    EXPECT_EQ(Warnings(NotCompletedWarning), 1u);
    EXPECT_FALSE(AutoPlay::IsPlaying());
    // The first swap ran; the refused one left both tiles as they were.
    EXPECT_EQ(Tile(10)->wordData->Key, "gc");
    EXPECT_EQ(Tile(17)->wordData->Key, "gd");
    EXPECT_EQ(LevelManager::CurMergeNum(), 0);
}

struct EndCase {
    const char* Name;
    // Ends the level in one of two ways. The fixture comes as an argument because the lambdas in
    // the table cannot capture it.
    void (*End)(AutoPlayTest&);
};

class AutoPlayEndTest : public AutoPlayTest, public ::testing::WithParamInterface<EndCase> {};

// A merge that never settles keeps the plan waiting only while its level goes on.
TEST_P(AutoPlayEndTest, TheWaitForTheMergesEndsWithTheLevel) {
    DealPlaced({{1, "gc"}, {8, "ga"}, {9, "gb"}, {17, "gd"}});
    // Stays at 1 for the rest of the test, so the end of the level is the one thing that can
    // release the wait.
    GamePlayManager::MixMergeNum() = 1;
    AutoPlay::IsAutoPlay = true;
    AutoPlay::GetSameGroupWordItems();
    world.RunFor(1.0f);
    ASSERT_TRUE(AutoPlay::IsPlaying());

    GetParam().End(*this);
    // Much shorter than a flight of 0.4 s, so the wait has to notice the end within a few frames.
    world.RunFor(0.2f);
    EXPECT_FALSE(AutoPlay::IsPlaying());
    EXPECT_EQ(Tile(1)->wordData->Key, "gc") << "a swap ran after the level ended";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AutoPlayEndTest,
    ::testing::Values(EndCase{"LevelCompletes", [](AutoPlayTest&) { LevelManager::SetHaveCompleted(true); }},
                      EndCase{"ScreenCloses", [](AutoPlayTest&) { GamePlayManager::Register(nullptr); }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.Name); });

// ---- One swap

struct ExchangeCase {
    const char* Name;
    // Tile ids, -1 for a missing tile.
    int First;
    int Second;
    void (*Prepare)(AutoPlayTest&);
    // Null when the swap is dropped without a message, as for a tile exchanged with itself.
    const char* Warning;
};

class ExchangeTest : public AutoPlayTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(ExchangeTest, AnImpossibleSwapChangesNothing) {
    const ExchangeCase& c = GetParam();
    DealPlaced({});
    // Runs after the deal, because dealing a word clears the flags that Prepare sets.
    c.Prepare(*this);
    const std::vector<WordDataPtr> before = Words();
    const auto tile = [this](int id) { return id < 0 ? WordItemPtr() : Tile(id); };
    // Forget drops the returned task, since a refused swap is judged by the board and the log.
    AutoPlay::ExchangeTwoWordItems(tile(c.First), tile(c.Second)).Forget();
    world.RunFor(0.5f);

    EXPECT_EQ(Words(), before);
    const std::size_t expected = c.Warning ? 1u : 0u;
    // Counts the warnings of every kind first, so an extra one also fails the case, and then
    // checks the text of the expected one.
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), expected);
    if (c.Warning) {
        EXPECT_EQ(Warnings(c.Warning), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refused, ExchangeTest,
    ::testing::Values(ExchangeCase{"MissingTile", 3, -1, [](AutoPlayTest&) {}, NullWarning},
                      ExchangeCase{"SameTile", 3, 3, [](AutoPlayTest&) {}, nullptr},
                      ExchangeCase{"LockedTile", 3, 9, [](AutoPlayTest& t) { t.Lock(9); }, LockedWarning},
                      ExchangeCase{"BannerTile", 3, 9, [](AutoPlayTest& t) { t.Merge(3); }, LockedWarning}),
    [](const ::testing::TestParamInfo<ExchangeCase>& info) { return std::string(info.param.Name); });

// Calls the exchange directly with the auto-player off, which shows that the merge belongs to the
// swap and not to the plan. The 3 s cover a flight of 0.4 s and a banner of 2.2 s, after which the
// task is done and the board is at rest.
TEST_F(AutoPlayTest, ASwapBetweenRowsCompletesARowAsADropWould) {
    DealPlaced({{0, "ga"}, {1, "gb"}, {2, "gc"}, {7, "gd"}});
    auto swap = AutoPlay::ExchangeTwoWordItems(Tile(7), Tile(3));
    world.RunFor(3.0f);

    EXPECT_TRUE(swap.IsCompleted());
    EXPECT_EQ(Tile(7)->wordData->Key, "x3");
    EXPECT_TRUE(RowMerged(0));
    ExpectBoardAtRest();
}

} // namespace
