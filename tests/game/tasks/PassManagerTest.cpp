/*
 * Drives the PassManager singleton through the game's own managers and checks its milestones,
 * claims, timed rounds, purchase and saved record. The fixture fixes the clock, loads small reward
 * and gift tables, configures the manager and sets a level above the unlock level, so each test
 * starts inside round one. Tests move time with SetNow, which triggers nothing by itself: a round
 * changes only when a manager call notices the new time. Data() shows the live record and Stored()
 * what reached the settings store, so a check on Stored() also proves that the manager saved.
 * Notifications are queued, so Deliver() must run before notes is read.
 */
#include "game/tasks/PassManager.h"

#include "engine/json/JsonSerializer.h"
#include "game/shop/ShopItemManager.h"
#include "game/state/ShopRoad.h"
#include "game/tables/VexaGameTables.h"
#include "tests/game/tasks/FeatureTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Seconds, the unit of SetNow and ThisRoundStartTime. With 72 hours of play and 24 of pause,
// rounds start 96 hours apart.
constexpr std::int64_t Hour = 3600;
// 2024-01-15 08:00 UTC.
constexpr std::int64_t T0 = 1705305600;

// Two passes: pass 0 pays gold on the free track and word hints on the paid one; pass 1 has one milestone.
constexpr const char* TwoPasses = "\t1\t0\t1001_10\t2002_1\t10\n"
                                  "\t2\t0\t1001_20\t2002_2\t20\n"
                                  "\t3\t0\t1001_30\t2002_3\t30\n"
                                  "\t4\t0\t1001_40\t2002_4\t40\n"
                                  "\t5\t1\t1001_5\t2002_5\t5\n";
// Gift pack 4, the pass pack.
constexpr const char* PassPack = "\t4\t1001_500,2001_2\t104\n";

class PassManagerTest : public FeatureWorldTest {
protected:
    // The clock is set first because a newly made record takes the current time as its round
    // start. The tables are loaded before the managers that use them are initialised.
    PassManagerTest() {
        SetNow(T0);
        LoadTable<VexaPassRewardInfo>(TwoPasses);
        LoadTable<VexaGiftInfo>(PassPack);
        ShopItemManager::Instance()->Init();
        // In order: active level 5, a round of 72 hours, a pause of 24 hours, and at most 5 pass
        // items placed in a level.
        Configure({5, 72, 24, 5});
        Save().SetLevel(10);
    }

    static PassManager& Pass() { return *PassManager::Instance(); }
    // Init() follows the write so that the manager works with the new remote record.
    static void Configure(const PassConfigData& config) {
        RemoteConfigManager::Instance()->pass = config;
        Pass().Init();
    }
    // Sets the score directly and saves it, bypassing the temporary count and the doubling of a
    // bought pass.
    static void Bank(int items) {
        auto& data = Pass().Data();
        data.CollectedItemCount = items;
        Pass().SavePassData();
    }
    // HandleBuy() only leaves a callback with the platform; the purchase takes effect when
    // Answer() runs it. If no purchase was opened, the assertion in Answer() fails the test but
    // returns only from Answer(), so the test body goes on.
    void Buy() {
        Pass().HandleBuy();
        platform->Answer(CallBackStatus::CALL_SUCCESS);
    }
    // Reads the record back from the settings store, not from the manager. The base call must be
    // qualified because this method hides the base template of the same name.
    PassManager::PassSaveData Stored() {
        return SaveManagerWorldTest::Stored<PassManager::PassSaveData>("PassSaveData");
    }
};

// ---- Unlock and rounds ----

struct UnlockCase {
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // hold only letters, digits and underscores.
    const char* name;
    int activeLevel;
    int level;
    // Added to the player's level before the comparison. A result screen passes -1 to judge by the
    // level just finished: 6 - 1 = 5 does not pass 5.
    int offset;
    bool unlocked;
};

class PassUnlock : public PassManagerTest, public ::testing::WithParamInterface<UnlockCase> {};

// The comparison is strict: level 5 stays locked at active level 5 and level 6 opens it. Active
// level 1 is a switch, not a threshold, so even level 500 stays locked, while 0 and -1 open the
// pass from level 1.
TEST_P(PassUnlock, TheLevelPlusOffsetMustPassTheActiveLevelAndOneSwitchesItOff) {
    const auto& c = GetParam();
    Configure({c.activeLevel, 72, 24, 5});
    Save().SetLevel(c.level);
    EXPECT_EQ(Pass().CheckIsUnlock(c.offset), c.unlocked);
    EXPECT_EQ(Pass().CheckHaveShow(c.offset), c.unlocked) << "the first round starts when the record is made";
}

INSTANTIATE_TEST_SUITE_P(Cases, PassUnlock,
                         ::testing::Values(UnlockCase{"OneIsOff", 1, 500, 0, false},
                                           UnlockCase{"AtTheActiveLevelLocked", 5, 5, 0, false},
                                           UnlockCase{"ResultScreenOfTheLevelReachingSix", 5, 6, -1, false},
                                           UnlockCase{"AboveTheActiveLevel", 5, 6, 0, true},
                                           UnlockCase{"MinusOneFromTheFirstLevel", -1, 1, 0, true},
                                           UnlockCase{"ZeroFromTheFirstLevel", 0, 1, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An offset of 100 would pass any ordinary active level, so the lock here can only come from the
// absent record.
TEST_F(PassManagerTest, WithoutARemoteRecordThePassIsLockedAndPlacesNothing) {
    RemoteConfigManager::Instance()->pass.reset();
    Pass().Init();
    EXPECT_FALSE(Pass().CheckIsUnlock(100));
    EXPECT_FALSE(Pass().CheckHaveShow(0));
    EXPECT_FALSE(Pass().TryRefreshRound());
    EXPECT_EQ(Pass().GetCollectedItemCountInGamePlay(), 0);
}

struct WindowCase {
    const char* name;
    std::int64_t at;
    bool shown;
};

class PassWindow : public PassManagerTest, public ::testing::WithParamInterface<WindowCase> {};

// The window includes its start and excludes its end: 72 * 3600 = 259200, so the last second shown
// is T0 + 259199. A clock before the start hides the round as well.
TEST_P(PassWindow, ARoundShowsFromItsStartUntilJustBeforeItsEnd) {
    SetNow(GetParam().at);
    EXPECT_EQ(Pass().CheckHaveShow(0), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, PassWindow,
                         ::testing::Values(WindowCase{"AtTheStart", T0, true},
                                           WindowCase{"ASecondBeforeTheEnd", T0 + 72 * Hour - 1, true},
                                           WindowCase{"AtTheEnd", T0 + 72 * Hour, false},
                                           WindowCase{"ClockSetBeforeTheStart", T0 - 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The next start is the old start plus 72 and 24 hours, so a roll at hour 77 still gives hour 96.
// The pass id goes 0, 1, 0 because the table has two passes, and RewardCount follows with 4, 1, 4
// milestones.
TEST_F(PassManagerTest, TheRollStartsTheNextRoundOnePauseAfterTheEndAndCyclesThePasses) {
    EXPECT_FALSE(Pass().TryRefreshRound());
    SetNow(T0 + 72 * Hour + 5 * Hour);
    ASSERT_TRUE(Pass().TryRefreshRound());
    EXPECT_EQ(Pass().Data().ThisRoundStartTime, T0 + 96 * Hour) << "the roll's own time does not matter";
    EXPECT_EQ(Pass().Data().PassId, 1);
    EXPECT_EQ(Pass().RewardCount, 1);
    EXPECT_FALSE(Pass().CheckHaveShow(0)) << "the pause before the next round";
    // The new round has not ended yet, so a second call during the pause must not skip over it.
    EXPECT_FALSE(Pass().TryRefreshRound());
    SetNow(T0 + 96 * Hour);
    EXPECT_TRUE(Pass().CheckHaveShow(0));
    // Round two runs from hour 96 to hour 168, and its pause ends at hour 192, where round three
    // begins.
    SetNow(T0 + 192 * Hour);
    ASSERT_TRUE(Pass().TryRefreshRound());
    EXPECT_EQ(Pass().Data().PassId, 0);
    EXPECT_EQ(Pass().RewardCount, 4);
    EXPECT_EQ(Stored().PassId, 0);
    Deliver();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "RefreshPass"), 2);
}

// Ten periods have passed, yet one call moves the start by one period only, to hour 96 and not
// hour 960. Level 5 shows that the lock is checked before the time.
TEST_F(PassManagerTest, OneCallRollsOneRoundAndALockedPassNeverRolls) {
    SetNow(T0 + 10 * 96 * Hour);
    Save().SetLevel(5);
    EXPECT_FALSE(Pass().TryRefreshRound());
    Save().SetLevel(10);
    ASSERT_TRUE(Pass().TryRefreshRound());
    EXPECT_EQ(Pass().Data().ThisRoundStartTime, T0 + 96 * Hour);
}

// The argument selects the format: 65 seconds read as minutes and seconds with units when true,
// and as hours, minutes and seconds with colons when false.
TEST_F(PassManagerTest, TheRemainingTimeCountsToTheRoundEndAndThenReadsEnded) {
    SetNow(T0 + 72 * Hour - 65);
    EXPECT_EQ(Pass().GetRemainingTime(true), "01m 05s");
    EXPECT_EQ(Pass().GetRemainingTime(false), "00:01:05");
    SetNow(T0 + 72 * Hour);
    EXPECT_EQ(Pass().GetRemainingTime(false), "Ended");
}

// ---- Milestones and claims ----

TEST_F(PassManagerTest, AClaimTakesEveryReachedFreeMilestoneAndABuyLaterTheSamePaidOnes) {
    // A score of 35 reaches the thresholds 10, 20 and 30 but not 40. That makes three claimable
    // milestones, the highest with index 2, since indexes start at 0.
    Bank(35);
    EXPECT_EQ(Pass().GetCanClaimRewardCount(), 3);
    EXPECT_EQ(Pass().GetMaxRewardCanCollected(), 2);
    EXPECT_EQ(Pass().GetNextNotUnlockedRewardProgress(), std::make_pair(35, 40));
    const auto gold = Save().Gold();
    Pass().CollectRewards();
    // The free rewards of milestones 0 to 2 add up: 10 + 20 + 30 = 60.
    EXPECT_EQ(Save().Gold(), gold + 60);
    EXPECT_EQ(Stored().MaxCollectFreePass, 2);
    // The marks hold the index of the last claimed milestone, and -1 means none. The paid mark
    // must stay at -1 without a purchase, or a later buyer would lose the paid rewards already
    // reached.
    EXPECT_EQ(Stored().MaxCollectPayPass, -1);
    EXPECT_EQ(Tracked("activity_success").size(), 3u);
    EXPECT_EQ(Pass().GetCanClaimRewardCount(), 0);

    Buy();
    EXPECT_EQ(Save().Gold(), gold + 60 + 500) << "the pass pack's own gold";
    const int hints = Save().WordPropCount();
    // The same three milestones count again because their paid side has just opened.
    EXPECT_EQ(Pass().GetCanClaimRewardCount(), 3);
    Pass().CollectRewards();
    // Paid hints of milestones 0 to 2: 1 + 2 + 3 = 6.
    EXPECT_EQ(Save().WordPropCount(), hints + 6);
    EXPECT_EQ(Save().Gold(), gold + 560) << "the free track is not paid twice";
    EXPECT_EQ(Stored().MaxCollectPayPass, 2);
    Deliver();
    EXPECT_NE(std::find(notes.begin(), notes.end(), "PassDistributeReward"), notes.end());
    EXPECT_NE(std::find(notes.begin(), notes.end(), "OnPassBuySuccess"), notes.end());
}

TEST_F(PassManagerTest, NothingClaimableGrantsNothingAndChangesNothing) {
    Bank(5);
    // Both start at 0, a valid milestone index, so the -1 read below proves that the call writes
    // its out parameters even when it returns false.
    int lastFree = 0;
    int lastPay = 0;
    EXPECT_FALSE(Pass().GetAllRewardsCanClaim(lastFree, lastPay, false));
    EXPECT_EQ(lastFree, -1);
    EXPECT_EQ(lastPay, -1);
    Pass().CollectRewards();
    Deliver();
    EXPECT_EQ(Stored().MaxCollectFreePass, -1);
    EXPECT_TRUE(notes.empty());
}

// The claim marks may move only when the grant can be made. Otherwise the two milestones reached
// at 20 would be lost to the player.
TEST_F(PassManagerTest, WhenTheGrantIsNotThereTheMilestonesStayClaimable) {
    Bank(20);
    ShopRoad::Instance()->Distribute = nullptr;
    Pass().CollectRewards();
    EXPECT_EQ(Stored().MaxCollectFreePass, -1);
    EXPECT_EQ(Pass().GetCanClaimRewardCount(), 2);
}

// The first free reward has no id and count to parse, so it reads as an empty ItemData. It must
// not block the ladder: the claim pays the 20 gold of milestone 1 and moves the mark past both.
TEST_F(PassManagerTest, AnInvalidRewardIsClaimedLikeAnyOtherAndGrantsNothing) {
    LoadTable<VexaPassRewardInfo>("\t1\t0\tgold\t2002_1\t10\n\t2\t0\t1001_20\t2002_2\t20\n");
    // Cleared after the table is replaced, so that rewards built from the fixture's table are not
    // used again.
    Pass().haveCache = false;
    Bank(20);
    EXPECT_EQ(Pass().GetRewardItemType(0, true), ItemData{});
    const auto gold = Save().Gold();
    Pass().CollectRewards();
    EXPECT_EQ(Save().Gold(), gold + 20);
    EXPECT_EQ(Pass().Data().MaxCollectFreePass, 1);
}

// At 40, the last threshold, no milestone is left to unlock: the index reads -1 and the progress
// stays at a full 40 of 40 instead of pointing past the ladder.
TEST_F(PassManagerTest, AllClaimedIsReportedOnlyOnceTheLastScoreIsReached) {
    Bank(40);
    EXPECT_FALSE(Pass().CheckHaveClaimAllReward());
    Pass().CollectRewards();
    EXPECT_TRUE(Pass().CheckHaveClaimAllReward());
    EXPECT_EQ(Pass().GetNextNotUnlockedRewardIndex(), -1);
    EXPECT_EQ(Pass().GetNextNotUnlockedRewardProgress(), std::make_pair(40, 40));
}

// ---- Pass items ----

struct PlaceCase {
    const char* name;
    int collected;
    int collection;
    int placed;
};

class PassItemsToPlace : public PassManagerTest, public ::testing::WithParamInterface<PlaceCase> {};

// The count is the smaller of the collection limit and what is missing to the last score, and not
// below zero: 40 - 38 = 2, 40 - 0 is limited to 5, and 40 - 50 gives 0.
TEST_P(PassItemsToPlace, ALevelPlacesWhatTheLadderLacksUpToTheCollectionLimit) {
    const auto& c = GetParam();
    Configure({5, 72, 24, c.collection});
    Bank(c.collected);
    EXPECT_EQ(Pass().GetCollectedItemCountInGamePlay(), c.placed);
}

INSTANTIATE_TEST_SUITE_P(Cases, PassItemsToPlace,
                         ::testing::Values(PlaceCase{"TwoShortOfTheLastScore", 38, 5, 2},
                                           PlaceCase{"LimitedByCollection", 0, 5, 5},
                                           PlaceCase{"PastTheLastScore", 50, 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The doubling applies when an item is added, not when it is banked: 1 before the purchase plus 2
// after it makes 3.
TEST_F(PassManagerTest, ABoughtPassCountsEachItemTwiceAndTheResultBanksThem) {
    Pass().AddTempCollectItem(1);
    EXPECT_EQ(Stored().TempCollectedItemCount, 1);
    Buy();
    Pass().AddTempCollectItem(1);
    EXPECT_EQ(Stored().TempCollectedItemCount, 3);
    Pass().ConvertToCollectItem();
    EXPECT_EQ(Stored().CollectedItemCount, 3);
    EXPECT_EQ(Stored().TempCollectedItemCount, 0);
    // Clearing throws the temporary items away without banking them, unlike the conversion above.
    Pass().AddTempCollectItem(4);
    Pass().ClearTempCollectItem();
    EXPECT_EQ(Stored().TempCollectedItemCount, 0);
}

// Hour 97 lies in round two. The conversion itself rolls the round, with no TryRefreshRound() call
// here, and the two waiting items are dropped with the old round.
TEST_F(PassManagerTest, ItemsCollectedInOneRoundDoNotMoveIntoTheNext) {
    Pass().AddTempCollectItem(1);
    Pass().AddTempCollectItem(1);
    SetNow(T0 + 96 * Hour + Hour);
    Pass().ConvertToCollectItem();
    EXPECT_EQ(Pass().Data().ThisRoundStartTime, T0 + 96 * Hour);
    EXPECT_EQ(Stored().CollectedItemCount, 0);
    EXPECT_EQ(Stored().TempCollectedItemCount, 0);
}

TEST_F(PassManagerTest, ItemsCollectedDuringAPauseAreNotCounted) {
    SetNow(T0 + 80 * Hour);
    Pass().AddTempCollectItem(1);
    EXPECT_EQ(Pass().Data().TempCollectedItemCount, 0);
}

// ---- Purchase ----

TEST_F(PassManagerTest, APurchaseCountsForTheTasksAndAFailedOneChangesNothing) {
    Pass().HandleBuy();
    // 104 is the pay id in the third column of gift pack 4.
    ASSERT_EQ(platform->PayIds, std::vector<int>{104});
    Pass().HandleBuy();
    EXPECT_EQ(platform->PayIds.size(), 1u) << "one purchase waits at a time";
    // A failed answer must also end the wait, or the Buy() below could not open a new purchase.
    platform->Answer(CallBackStatus::CALL_FALIED);
    EXPECT_FALSE(Pass().HaveBuy());
    EXPECT_TRUE(taskReports.empty());
    Buy();
    EXPECT_TRUE(Stored().HavePay);
    EXPECT_EQ(taskReports, (std::vector<std::pair<TaskType, int>>{{TaskType::PurchaseCount, 1}}));
    EXPECT_EQ(Pass().GetUnlockCoinCount(), 500);
}

// The roll has to claim before it clears the purchase flag and the marks. Score 25 reaches
// thresholds 10 and 20, so it grants 1 + 2 hints and 10 + 20 gold; the balances are read after
// Buy() to leave out the pack's own items.
TEST_F(PassManagerTest, TheRollGrantsWhatABoughtRoundReachedBeforeClearingIt) {
    Buy();
    Bank(25);
    const auto gold = Save().Gold();
    const int hints = Save().WordPropCount();
    SetNow(T0 + 100 * Hour);
    ASSERT_TRUE(Pass().TryRefreshRound());
    EXPECT_EQ(Save().WordPropCount(), hints + 3) << "paid milestones 0 and 1";
    EXPECT_EQ(Save().Gold(), gold + 30) << "free milestones 0 and 1, claimed with them";
    EXPECT_FALSE(Stored().HavePay);
    EXPECT_EQ(Stored().MaxCollectPayPass, -1);
}

TEST_F(PassManagerTest, TheSaleIsClosedBetweenRoundsAndALateAnswerHoldsForTheNextRound) {
    SetNow(T0 + 80 * Hour);
    Pass().HandleBuy();
    EXPECT_TRUE(platform->PayIds.empty()) << "nothing is sold during a pause";

    SetNow(T0 + 96 * Hour + Hour);
    ASSERT_TRUE(Pass().TryRefreshRound());
    Pass().HandleBuy();
    // The purchase opened in round two is answered at hour 193, in round three. The answer must
    // roll the round before it marks the purchase, since a roll afterwards would clear the mark.
    SetNow(T0 + 2 * 96 * Hour + Hour);
    platform->Answer(CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(Pass().Data().ThisRoundStartTime, T0 + 2 * 96 * Hour);
    EXPECT_TRUE(Pass().HaveBuy()) << "the round the answer reaches keeps the purchase";
    EXPECT_FALSE(Pass().TryRefreshRound());
}

// The flag is part of the saved record, so a restart within the round does not bring the popup
// back. The roll resets it.
TEST_F(PassManagerTest, TheForcedOpeningHappensOncePerRoundAlsoAfterARestart) {
    EXPECT_TRUE(Pass().CheckCanForcePop());
    Pass().MarkHaveForcePop();
    RestartApp();
    Configure({5, 72, 24, 5});
    EXPECT_FALSE(Pass().CheckCanForcePop());
    SetNow(T0 + 96 * Hour);
    ASSERT_TRUE(Pass().TryRefreshRound());
    EXPECT_TRUE(Pass().CheckCanForcePop());
}

// ---- The saved record ----

TEST_F(PassManagerTest, TheRecordRoundTripsThroughTheStore) {
    Bank(12);
    Pass().MarkHaveForcePop();
    const std::string text = settings->GetString("PassSaveData");
    // Key names and their order are the stored format. Renaming a field would make existing
    // records lose that value.
    EXPECT_EQ(text, "{\"MaxCollectFreePass\":-1,\"MaxCollectPayPass\":-1,\"HavePay\":false,\"HaveForcePopup\":true,"
                    "\"ThisRoundStartTime\":1705305600,\"CollectedItemCount\":12,\"TempCollectedItemCount\":0,"
                    "\"PassId\":0}");
    RestartApp();
    EXPECT_EQ(engine::json::ToJson(Pass().Data()), text);
}

// The text is written after the restart and before the first Data() call, which is what loads it.
// Without a stored start the round begins at the current time, here T0 + 5.
TEST_F(PassManagerTest, MissingFieldsReadAsTheirFirstValues) {
    RestartApp();
    settings->SetString("PassSaveData", "{\"CollectedItemCount\":7}");
    SetNow(T0 + 5);
    const auto& data = Pass().Data();
    EXPECT_EQ(data.CollectedItemCount, 7);
    EXPECT_EQ(data.MaxCollectFreePass, -1);
    EXPECT_EQ(data.MaxCollectPayPass, -1);
    EXPECT_EQ(data.ThisRoundStartTime, T0 + 5);
    EXPECT_EQ(data.PassId, 0);
}

// Text where a number belongs makes the whole record unreadable. The manager logs an error, copies
// the original under a second key and goes on with first values.
TEST_F(PassManagerTest, AnUnreadableRecordIsKeptAsideAndANewRoundStarts) {
    RestartApp();
    settings->SetString("PassSaveData", "{\"CollectedItemCount\":\"many\"}");
    EXPECT_EQ(Pass().Data().CollectedItemCount, 0);
    EXPECT_EQ(settings->GetString("PassSaveData.corrupt"), "{\"CollectedItemCount\":\"many\"}");
    EXPECT_FALSE(Errors().empty());
}

} // namespace
