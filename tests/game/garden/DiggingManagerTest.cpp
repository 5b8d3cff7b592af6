/*
 * Drives DiggingManager through its public calls and checks unlocking, the round clock, shovels,
 * digging, boxes, forced popups and levels that have no usable grid. The fixture puts the player
 * at level 11 against active level 10, so the event is on unless a test changes that. The saved
 * record and its grid are made by the first call that reads them, so a test that needs its own
 * table loads it before that call. State, store and analytics can be checked straight after a
 * call, while notifications reach a listener when the world steps. Level 1 has one treasure of two
 * cells, which is where most small numbers here come from.
 */
#include "game/garden/DiggingManager.h"

#include "framework/core/DefaultSettingHelper.h"
#include "tests/game/garden/DiggingTestSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

using Notification = Constant::Notification;
using DigResult = DiggingManager::DigResult;
constexpr std::int64_t Day = DiggingManager::DaySeconds;

// The digging notifications (id 7000) in order, as "type" or "type:id" when they carry a treasure id.
class DigNotifications {
public:
    // Subscribing happens here and not in the fixture, so a test decides from which moment on
    // notifications count. Anything still queued at that moment is recorded too, which is why some
    // tests step the world first.
    DigNotifications() { VexaNotification::AddNotification(Notification::EventId_Setting, Handler()); }
    // This passes a newly built handler, not the one that was added. Lambdas cannot be compared,
    // so the this pointer given as second argument is what the two have in common. Without the
    // removal, the event system would keep a handler pointing at a destroyed object.
    ~DigNotifications() { VexaNotification::RemoveNotification(Notification::EventId_Setting, Handler()); }

    std::vector<std::string> Received;

private:
    engine::appfw::EventHandler Handler() {
        return engine::appfw::EventHandler(
            [this](std::any, engine::appfw::GameEventArgs& e) {
                const auto& args = static_cast<VexaEventArgs&>(e);
                std::string text = args.EventType().value_or("");
                // The pointer form of any_cast yields null instead of throwing when the data is
                // absent or not an int, so such a notification is recorded by its type alone.
                if (const int* id = std::any_cast<int>(&args.UserData()))
                    text += ":" + std::to_string(*id);
                Received.push_back(text);
            },
            static_cast<const void*>(this));
    }
};

class DiggingManagerTest : public DiggingTest {};

// ---- Unlock ----

struct UnlockCase {
    const char* Name;
    int ActiveLevel;
    int PlayerLevel;
    // Added to the player's level before the comparison; it lets a caller ask about a level near
    // the current one.
    int Offset;
    bool Unlocked;
};

class DiggingUnlockTest : public DiggingTest, public ::testing::WithParamInterface<UnlockCase> {};

// The event is open when PlayerLevel + Offset is greater than ActiveLevel. With active level 10,
// level 10 and offset 1 give 11 and open it, while level 11 and offset -1 give 10 and do not. An
// active level of -1 means off, although 99 is greater than -1.
TEST_P(DiggingUnlockTest, OpensOnceThePlayerPassesTheActiveLevel) {
    const auto& c = GetParam();
    Configure({c.ActiveLevel, 3, 2, 4});
    Save().SetLevel(c.PlayerLevel);
    EXPECT_EQ(Dig().CheckIsUnlock(c.Offset), c.Unlocked);
    EXPECT_EQ(Dig().CheckHaveShow(c.Offset), c.Unlocked) << "inside the first round";
    // Adding shovels goes by the real level, so the comparison uses offset 0 and not the case's
    // offset. In OffsetReachesIt the offset check is true, yet level 10 by itself is still locked,
    // so AddShovel answers false and the count stays 0.
    EXPECT_EQ(Dig().AddShovel(2), Dig().CheckIsUnlock(0)) << "shovels come only while unlocked";
    EXPECT_EQ(Dig().ShovelCount(), Dig().CheckIsUnlock(0) ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, DiggingUnlockTest,
                         ::testing::Values(UnlockCase{"AtTheActiveLevel", 10, 10, 0, false},
                                           UnlockCase{"OnePast", 10, 11, 0, true},
                                           UnlockCase{"OffsetReachesIt", 10, 10, 1, true},
                                           UnlockCase{"NegativeOffset", 10, 11, -1, false},
                                           UnlockCase{"SwitchedOff", -1, 99, 0, false}),
                         [](const ::testing::TestParamInfo<UnlockCase>& info) { return std::string(info.param.Name); });

TEST_F(DiggingManagerTest, WithoutItsRemoteRecordTheEventIsOff) {
    // The config is an optional, and an empty one stands for a missing remote record. Init has to
    // run afterwards for the manager to take it up.
    RemoteConfig().digging.reset();
    Dig().Init();
    // Level 11 plus 100 is far past any active level used here, so the missing config alone keeps
    // the event locked.
    EXPECT_FALSE(Dig().CheckIsUnlock(100));
    EXPECT_FALSE(Dig().CheckHaveShow(0));
    EXPECT_FALSE(Dig().TryRefreshRound());
    Dig().AddAfterLevel();
    EXPECT_EQ(Dig().ShovelCount(), 0);
}

// ---- Round clock ----

struct RoundCase {
    const char* Name;
    std::int64_t Elapsed; // seconds after the first round's start
    // What the first TryRefreshRound call answers; a second call at the same time has to answer
    // false.
    bool Refreshes;
    std::int64_t Start; // the round's start after the refresh, from the first start
    bool Shows;
};

class DiggingRoundTest : public DiggingTest, public ::testing::WithParamInterface<RoundCase> {};

// Rounds of 3 days every 5: [T, T + 3d), [T + 5d, T + 8d), ...
TEST_P(DiggingRoundTest, OneRefreshReachesTheRoundOfNow) {
    const auto& c = GetParam();
    // Reading the data creates the record and fixes the first start at the current time. It must
    // come before Advance, or the elapsed time would be counted from the wrong moment.
    const std::int64_t first = Dig().Data().ThisRoundStartTime;
    ASSERT_EQ(first, Now());
    Advance(c.Elapsed);

    EXPECT_EQ(Dig().TryRefreshRound(), c.Refreshes);
    EXPECT_FALSE(Dig().TryRefreshRound()) << "a single call catches up";
    EXPECT_EQ(Dig().Data().ThisRoundStartTime - first, c.Start);
    EXPECT_EQ(Dig().CheckHaveShow(0), c.Shows);
}

// The end of a round is exclusive: at 3 * Day - 1 it still shows, and at 3 * Day the refresh
// already moves the start to day 5. From there until day 5 the event is hidden, because its start
// lies ahead.
INSTANTIATE_TEST_SUITE_P(Clock, DiggingRoundTest,
                         ::testing::Values(RoundCase{"Start", 0, false, 0, true},
                                           RoundCase{"LastSecond", 3 * Day - 1, false, 0, true},
                                           RoundCase{"EndWaitsForTheNextStart", 3 * Day, true, 5 * Day, false},
                                           RoundCase{"IntervalsLastSecond", 5 * Day - 1, true, 5 * Day, false},
                                           RoundCase{"NextStart", 5 * Day, true, 5 * Day, true},
                                           RoundCase{"TwentyDaysIntoAFifthRound", 20 * Day, true, 20 * Day, true},
                                           RoundCase{"TwentyThreeDaysBetweenRounds", 23 * Day, true, 25 * Day, false},
                                           RoundCase{"AYearAway", 365 * Day + 3600, true, 365 * Day, true}),
                         [](const ::testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.Name); });

TEST_F(DiggingManagerTest, AClockSetBeforeTheStartHidesTheRoundAndRefreshesNothing) {
    // Creates the record now, so that the clock can then be moved to before its start.
    Dig().Data();
    Advance(-Day);
    EXPECT_FALSE(Dig().CheckHaveShow(0));
    EXPECT_FALSE(Dig().TryRefreshRound());
    // The round ends 3 days after its start and the clock stands 1 day before that start, so 4
    // days and 0 hours remain.
    EXPECT_EQ(Dig().GetRemainingTime(true), "4d0h");
}

// Builds up state that a refresh has to wipe: level 2, a completed box, 9 spare shovels and a used
// unlock popup. The tips flag is set as well, because it has to survive.
TEST_F(DiggingManagerTest, TheRefreshStartsLevelOneAfreshAndAnnouncesIt) {
    FinishLevel();
    Dig().AddShovel(9);
    Dig().MarkHaveForcePopOfUnlock();
    Dig().MarkHaveShowTips();
    Advance(3 * Day);
    // Lets the notifications of the finished level, including the delayed page refresh, go out
    // before the listener exists. Otherwise they would mix with those of the refresh.
    world.RunFor(0.5f);
    DigNotifications notes;
    ASSERT_TRUE(Dig().TryRefreshRound());
    world.Step();

    EXPECT_EQ(Dig().CurLevel(), 1);
    EXPECT_EQ(Dig().ShovelCount(), 0);
    EXPECT_TRUE(Dig().CheckCanForcePopupOfUnlock());
    EXPECT_FALSE(Dig().CheckCanShowTips()) << "the guide is shown once ever";
    EXPECT_EQ(Dig().Data().BoxesCollectState, std::vector<TaskState>(5, TaskState::InProgress));
    EXPECT_EQ(Grid().Size, 3);
    EXPECT_EQ(Dig().RewardCollectedCount(), 0);
    // The order is part of the check: the page first, then the shovel count, then the digging
    // state.
    EXPECT_EQ(notes.Received, (std::vector<std::string>{"RefreshDigPage", "RefreshShovelCount", "RefreshDigging"}));
}

// The refresh at day 3 moves the start to day 5 and clears the shovels at that point. A level won
// in the pause is therefore paid into the coming round. On day 5 there is nothing left to refresh,
// so the 4 shovels are not cleared again.
TEST_F(DiggingManagerTest, ShovelsEarnedBetweenRoundsStayForTheNextRound) {
    Dig().Data();
    Advance(3 * Day);
    ASSERT_TRUE(Dig().TryRefreshRound());
    Dig().AddAfterLevel();
    Advance(2 * Day);
    EXPECT_FALSE(Dig().TryRefreshRound());
    EXPECT_TRUE(Dig().CheckHaveShow(0));
    EXPECT_EQ(Dig().ShovelCount(), 4);
}

// ---- Shovels ----

struct ShovelCase {
    const char* Name;
    int PlayerLevel;
    int Shovels;
    std::vector<std::string> Events;
};

class DiggingShovelTest : public DiggingTest, public ::testing::WithParamInterface<ShovelCase> {};

// Both cases sit on the border of active level 10: a level won at player level 10 pays nothing,
// and at 11 it pays the configured 4. The event has to name the same amount as was added, and a
// win that pays nothing sends no event.
TEST_P(DiggingShovelTest, AWonLevelReportsOnlyTheShovelsItAdded) {
    const auto& c = GetParam();
    Save().SetLevel(c.PlayerLevel);
    // Drops calls recorded while the level was set, so that what follows comes from AddAfterLevel.
    bridge->Calls.clear();
    Dig().AddAfterLevel();
    EXPECT_EQ(Dig().ShovelCount(), c.Shovels);
    std::vector<std::string> items;
    for (const auto& json : Tracked("item_get")) {
        const auto event = engine::json::Parse(json);
        // Builds "id x amount activity", with the amount read from item_type2, so 4 shovels read
        // as "2014x4 coveTreasure".
        items.push_back(std::to_string(event["item_id"].get<int>()) + "x" +
                        std::to_string(event["item_type2"].get<int>()) + " " +
                        event["activity_name"].get<std::string>());
    }
    EXPECT_EQ(items, c.Events);
}

INSTANTIATE_TEST_SUITE_P(Levels, DiggingShovelTest,
                         ::testing::Values(ShovelCase{"LevelTenIsNotPaid", 10, 0, {}},
                                           ShovelCase{"LevelElevenIsPaid", 11, 4, {"2014x4 coveTreasure"}}),
                         [](const ::testing::TestParamInfo<ShovelCase>& info) { return std::string(info.param.Name); });

TEST_F(DiggingManagerTest, AZeroReceiveAddsAndReportsNothing) {
    // The last value is the number of shovels for a won level. With 0 the event stays unlocked, so
    // the empty result comes from the amount and not from the level.
    Configure({10, 3, 2, 0});
    Dig().AddAfterLevel();
    EXPECT_EQ(Dig().ShovelCount(), 0);
    EXPECT_TRUE(Tracked("item_get").empty());
}

TEST_F(DiggingManagerTest, ACountBelowOneIsRefusedAndAHugeOneSaturates) {
    for (const int count : {0, -3})
        EXPECT_FALSE(Dig().AddShovel(count));
    EXPECT_EQ(Dig().ShovelCount(), 0);
    // One warning for each refused count, 0 and -3.
    EXPECT_EQ(world.Logs().Texts(engine::LogLevel::Warning).size(), 2u);
    // Two such additions make 4,000,000,000, beyond the int maximum of 2,147,483,647. The count
    // has to stop at that maximum, since a plain int sum would overflow.
    Dig().AddShovel(2'000'000'000);
    Dig().AddShovel(2'000'000'000);
    EXPECT_EQ(Dig().ShovelCount(), std::numeric_limits<int>::max());
}

// ---- Digging ----

TEST_F(DiggingManagerTest, DiggingADugCellSpendsNoShovel) {
    Dig().AddShovel(3);
    // An uncovered cell cannot complete the treasure, so the grid stays the same between the two
    // digs. Digging a covered cell could end the level and put a new grid under the same
    // coordinates.
    const DigCellData empty = EmptyCell();
    ASSERT_EQ(Dig().DigCell(empty.x, empty.y), DigResult::Dug);
    EXPECT_EQ(Dig().ShovelCount(), 2);

    EXPECT_EQ(Dig().DigCell(empty.x, empty.y), DigResult::AlreadyDug);
    EXPECT_EQ(Dig().ShovelCount(), 2);
    EXPECT_EQ(Tracked("item_cost").size(), 1u) << "one shovel spent";
}

struct RefusedDigCase {
    const char* Name;
    int Shovels;
    int Row;
    int Column;
    DigResult Result;
};

class DiggingRefusedTest : public DiggingTest, public ::testing::WithParamInterface<RefusedDigCase> {};

// A refused dig must leave the count, the dug cells and the analytics as they were. Rows and
// columns run from 0 to 2 on the 3x3 grid, so row 3 and column -1 are outside. Those two cases
// hold 2 shovels, so the position alone refuses them, while NoShovel aims at a valid cell with
// none.
TEST_P(DiggingRefusedTest, SpendsNothingAndDigsNothing) {
    const auto& c = GetParam();
    Dig().AddShovel(c.Shovels);
    // A copy, so it keeps the state from before the dig for the comparison below.
    const auto before = Grid().GridUnlockData;
    EXPECT_EQ(Dig().DigCell(c.Row, c.Column), c.Result);
    EXPECT_EQ(Dig().ShovelCount(), c.Shovels);
    EXPECT_EQ(Grid().GridUnlockData, before);
    EXPECT_TRUE(Tracked("item_cost").empty());
}

INSTANTIATE_TEST_SUITE_P(Taps, DiggingRefusedTest,
                         ::testing::Values(RefusedDigCase{"NoShovel", 0, 1, 1, DigResult::NoShovel},
                                           RefusedDigCase{"RowOutside", 2, 3, 0, DigResult::NotDiggable},
                                           RefusedDigCase{"ColumnNegative", 2, 0, -1, DigResult::NotDiggable}),
                         [](const ::testing::TestParamInfo<RefusedDigCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(DiggingManagerTest, ATreasureIsFoundWhenItsLastCellIsDug) {
    // Replaces the table with a single level of two treasures, so that finding one leaves the
    // level unfinished. It must be loaded before AddShovel, which makes the record and its grid.
    LoadTable<VexaDiggingInfo>("\t1\t3\t2\t0\t0\t0\t0\t0\t0\t1001_10\n");
    Dig().AddShovel(10);
    const auto cells = Grid().Rewards.Find(2)->Covering;
    Dig().DigCell(cells[0].x, cells[0].y);
    // 0 means that no treasure has just become fully dug; treasure ids start at 1.
    EXPECT_EQ(Dig().CheckHaveRewardUnlocked(), 0);
    EXPECT_EQ(Dig().RewardCollectedCount(), 0);
    // Delivers what the first dig queued before the listener is created, so the list below holds
    // the second dig alone.
    world.Step();
    DigNotifications notes;
    Dig().DigCell(cells[1].x, cells[1].y);
    world.Step();

    EXPECT_EQ(notes.Received, (std::vector<std::string>{"RefreshShovelCount", "FlyDiggingItem:2"}));
    EXPECT_EQ(Dig().RewardCollectedCount(), 1);
    EXPECT_TRUE(Grid().Rewards.Find(2)->HaveCollected);
    EXPECT_FALSE(Grid().Rewards.Find(1)->HaveCollected);
    EXPECT_EQ(Dig().CurLevel(), 1) << "one treasure is left";
}

// Finishing a level has two parts. The data switches and is saved inside the last DigCell call,
// while the page is told later, once its animations are over.
TEST_F(DiggingManagerTest, ALevelsLastTreasureCompletesItsBoxAndSwitchesToTheNextGridAtOnce) {
    DigNotifications notes;
    Dig().AddShovel(2);
    DigTreasure(1);
    EXPECT_EQ(Dig().Data().BoxesCollectState[0], TaskState::Completed);
    EXPECT_EQ(Dig().CurLevel(), 2);
    // Levels 1 and 2 are both 3x3, so the size would not tell them apart. The treasure count does,
    // as it goes from 1 to 2.
    EXPECT_EQ(Dig().MaxRewardCount(), 2) << "level 2's grid is in place";
    EXPECT_FALSE(Dig().CanTouchGrid);
    EXPECT_EQ(Stored<DiggingManager::DigSaveData>(DiggingManager::SaveKey).CurLevel, 2) << "saved at once";
    ASSERT_EQ(Tracked("activity_success").size(), 1u);
    // Names the level just finished, 1, although CurLevel is already 2.
    EXPECT_EQ(engine::json::Parse(Tracked("activity_success")[0])["activity_mode1"], "1");

    // A non-zero tag stands for running animations and holds back RefreshDigPage for the whole
    // half second. Setting it back to 0 lets the notification out within the next two steps.
    Dig().HaveAniPlayingTag = 1;
    world.RunFor(0.5f);
    // One count refresh comes from AddShovel and two from the digs of the treasure's two cells.
    EXPECT_EQ(notes.Received, (std::vector<std::string>{"RefreshShovelCount", "RefreshShovelCount",
                                                        "RefreshShovelCount", "FlyDiggingItem:1"}))
        << "the page is told only after its animations";
    Dig().HaveAniPlayingTag = 0;
    world.Step();
    world.Step();
    EXPECT_EQ(notes.Received.back(), "RefreshDigPage");
}

// There is no level 6, so after the fifth level its grid stays in place with every treasure
// collected. A further dig is then NotDiggable even on an undug cell with a shovel in hand, and
// the shovel is kept.
TEST_F(DiggingManagerTest, TheLastLevelStaysAtFiveWithEveryTreasureFound) {
    for (int level = 1; level <= 5; ++level)
        FinishLevel();
    EXPECT_EQ(Dig().CurLevel(), 5);
    EXPECT_TRUE(Dig().CheckAllRewardsCollected());
    EXPECT_TRUE(Dig().CheckAllLevelUnlocked());
    EXPECT_EQ(Dig().Data().BoxesCollectState, std::vector<TaskState>(5, TaskState::Completed));
    Dig().AddShovel(1);
    const DigCellData empty = EmptyCell();
    EXPECT_EQ(Dig().DigCell(empty.x, empty.y), DigResult::NotDiggable);
    EXPECT_EQ(Dig().ShovelCount(), 1);
}

// ---- Boxes ----

TEST_F(DiggingManagerTest, ABoxIsClaimedOnceAfterItsLevel) {
    EXPECT_FALSE(Dig().CollectReward(2)) << "not earned yet";
    FinishLevel();
    FinishLevel();
    const auto gold = Save().Gold();
    bridge->Calls.clear();

    EXPECT_TRUE(Dig().CollectReward(2));
    EXPECT_FALSE(Dig().CollectReward(2)) << "claimed already";
    EXPECT_EQ(Granted, (std::vector<Rewards>{{{1001, 20}, {2001, 1}}}));
    EXPECT_EQ(Save().Gold(), gold + 20);
    EXPECT_TRUE(Dig().CheckBoxCollected(2));
    EXPECT_FALSE(Dig().CheckBoxCollected(1));
    EXPECT_EQ(Tracked("item_get").size(), 2u);
    for (const int index : {0, 6})
        EXPECT_FALSE(Dig().CollectReward(index));
}

TEST_F(DiggingManagerTest, ABoxIsMarkedCollectedInTheSameFlushThatHoldsItsGrant) {
    // Uses the helper that writes to a file, so that the test can tell what has been flushed from
    // what is merely in memory.
    settings->SetSettingHelper(std::make_shared<DefaultSettingHelper>());
    settings->Load();
    FinishLevel();
    // Loads the file through a new helper at each call, and so sees what a restarted app would
    // see.
    const auto persisted = [] {
        DefaultSettingHelper file;
        file.Load();
        return engine::json::FromJson<DiggingManager::DigSaveData>(file.GetString(DiggingManager::SaveKey))
            .BoxesCollectState[0];
    };
    std::vector<TaskState> seenDuringGrant;
    // The hook runs inside Distribute, before the shop hands out the reward. At that moment the
    // file must still say Completed. If it said Collected already, an app killed there would lose
    // the reward for good.
    OnGrant = [&] { seenDuringGrant.push_back(persisted()); };

    ASSERT_TRUE(Dig().CollectReward(1));
    EXPECT_EQ(seenDuringGrant, std::vector<TaskState>{TaskState::Completed})
        << "a kill before the grant's flush leaves the box claimable";
    EXPECT_EQ(persisted(), TaskState::Collected);
}

// With no grant function set, the claim has to fail before the box changes. The player can then
// claim it later, and one error is logged.
TEST_F(DiggingManagerTest, WithoutTheRewardGrantABoxStaysClaimable) {
    FinishLevel();
    ShopRoad::Instance()->Distribute = nullptr;
    EXPECT_FALSE(Dig().CollectReward(1));
    EXPECT_EQ(Dig().Data().BoxesCollectState[0], TaskState::Completed);
    EXPECT_EQ(Errors().size(), 1u);
}

// A refresh resets all boxes, so rewards that were earned but not claimed are paid out first. Box
// 1 was claimed by hand and must not be paid twice. The reboot shows that the reset was saved, so
// the same boxes are not paid again on the next run.
TEST_F(DiggingManagerTest, TheRoundRefreshGrantsBoxesLeftUnclaimed) {
    FinishLevel();
    FinishLevel();
    ASSERT_TRUE(Dig().CollectReward(1));
    Granted.clear();
    Advance(3 * Day);
    ASSERT_TRUE(Dig().TryRefreshRound());

    EXPECT_EQ(Granted, (std::vector<Rewards>{{{1001, 20}, {2001, 1}}})) << "box 2 only";
    Reboot();
    EXPECT_EQ(Dig().Data().BoxesCollectState, std::vector<TaskState>(5, TaskState::InProgress));
    EXPECT_EQ(Dig().CurLevel(), 1);
}

TEST_F(DiggingManagerTest, AllBoxesCollectedHidesTheEventUntilTheNextRound) {
    for (int level = 1; level <= 5; ++level)
        FinishLevel();
    for (int index = 1; index <= 5; ++index)
        ASSERT_TRUE(Dig().CollectReward(index));
    EXPECT_TRUE(Dig().CheckAllBoxCollected());
    // The 3 days have not passed yet; the event hides because nothing is left to claim.
    EXPECT_FALSE(Dig().CheckHaveShow(0));
    Advance(5 * Day);
    ASSERT_TRUE(Dig().TryRefreshRound());
    EXPECT_TRUE(Dig().CheckHaveShow(0));
}

// ---- Force popups ----

TEST_F(DiggingManagerTest, TheUnlockPopupIsForcedOncePerRound) {
    EXPECT_TRUE(Dig().CheckCanForcePopupOfUnlock());
    Dig().MarkHaveForcePopOfUnlock();
    EXPECT_FALSE(Dig().CheckCanForcePopupOfUnlock());
    // A restart makes new managers over the same store, so the flag is read back from the saved
    // record.
    Reboot();
    EXPECT_FALSE(Dig().CheckCanForcePopupOfUnlock()) << "saved";
}

TEST_F(DiggingManagerTest, ALevelPopupLaggingBehindIsForcedOnceForEachLevelItLags) {
    // Level 3 has a 4x4 grid, so 16 shovels are just enough for its cells and the shovel rule does
    // not block the popup. The popup level is 2 behind and rises by one per mark: 1, 2, 3.
    settings->SetString(DiggingManager::SaveKey, R"({"CurLevel":3,"ForcePopupLevel":1,"ShovelCount":16})");
    Reboot();
    for (const int expected : {2, 3}) {
        ASSERT_TRUE(Dig().CheckCanForcePopupOfLevel());
        Dig().MarkHaveForcePopOfLevel();
        EXPECT_EQ(Dig().Data().ForcePopupLevel, expected);
    }
    EXPECT_FALSE(Dig().CheckCanForcePopupOfLevel()) << "equal to the level";
}

struct LevelPopupCase {
    const char* Name;
    int Shovels;
    bool Forced;
};

class DiggingLevelPopupTest : public DiggingTest, public ::testing::WithParamInterface<LevelPopupCase> {};

// Level 1's 3x3 grid has 9 cells to dig.
TEST_P(DiggingLevelPopupTest, NeedsShovelsForEveryCellLeft) {
    const auto& c = GetParam();
    Dig().AddShovel(c.Shovels);
    EXPECT_EQ(Dig().CheckCanForcePopupOfLevel(), c.Forced);
}

INSTANTIATE_TEST_SUITE_P(Shovels, DiggingLevelPopupTest,
                         ::testing::Values(LevelPopupCase{"OneShort", 8, false}, LevelPopupCase{"Enough", 9, true}),
                         [](const ::testing::TestParamInfo<LevelPopupCase>& info) {
                             return std::string(info.param.Name);
                         });

// ---- Without a grid ----

struct NoGridCase {
    const char* Name;
    const char* Rows;
};

class DiggingNoGridTest : public DiggingTest, public ::testing::WithParamInterface<NoGridCase> {};

// When no grid can be made, CurDigGridData stays empty, an error is logged and the event hides.
// Every query still has to answer without a grid. Shovels can be added and are kept.
TEST_P(DiggingNoGridTest, FindsNoTreasureAndSpendsNoShovel) {
    LoadTable<VexaDiggingInfo>(GetParam().Rows);
    Dig().AddShovel(5);

    EXPECT_FALSE(Dig().Data().CurDigGridData.has_value());
    EXPECT_FALSE(Errors().empty());
    EXPECT_FALSE(Dig().CheckHaveShow(0));
    // 0 found of 0 must not count as all found, or a level without a grid would pass for finished.
    EXPECT_FALSE(Dig().CheckAllRewardsCollected());
    EXPECT_EQ(Dig().MaxRewardCount(), 0);
    EXPECT_EQ(Dig().DigCell(0, 0), DigResult::NotDiggable);
    EXPECT_EQ(Dig().CheckHaveRewardUnlocked(), 0);
    EXPECT_FALSE(Dig().CheckCanForcePopupOfLevel());
    EXPECT_EQ(Dig().ShovelCount(), 5);
}

// NoRowOne has a row for level 2 but none for level 1, NoTreasure has zero in all its treasure
// counts, and DoesNotFit asks for a treasure that a 3x3 grid cannot hold.
INSTANTIATE_TEST_SUITE_P(Rows, DiggingNoGridTest,
                         ::testing::Values(NoGridCase{"NoRowOne", "\t2\t3\t2\t0\t0\t0\t0\t0\t0\t1001_20\n"},
                                           NoGridCase{"NoTreasure", "\t1\t3\t0\t0\t0\t0\t0\t0\t0\t1001_20\n"},
                                           NoGridCase{"DoesNotFit", "\t1\t3\t0\t0\t0\t0\t0\t0\t1\t1001_20\n"}),
                         [](const ::testing::TestParamInfo<NoGridCase>& info) { return std::string(info.param.Name); });

} // namespace
