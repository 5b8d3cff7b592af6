/*
 * Checks the daily reward track of DailyTaskManager: progress is added, steps are claimed for
 * items, and a new local day starts the track again. The fixture loads ten steps, sets the unlock
 * level and runs UpdateConfig, which tests repeat after changing the remote level or the day.
 * Results are read from the save record that the manager works on. Time comes from engine::Clock,
 * which the tests move by hand to reach the end of a double window or midnight.
 */
#include "game/tasks/DailyTaskManager.h"

#include "engine/base/Clock.h"
#include "engine/base/TimeSpan.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaSettingRecord.h"
#include "game/shop/ShopManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/shell/FeatureRoads.h"
#include "game/state/ShopRoad.h"
#include "tests/game/tasks/TaskTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// Ten steps of 10; step 3 holds an item the track does not give.
constexpr const char* kSteps = "\t1\t10\t1001_5\n\t2\t10\t2001_1\n\t3\t10\t1001_7|5001_1\n\t4\t10\t2004_1\n"
                               "\t5\t10\t2005_1\n\t6\t10\t2002_2\n\t7\t10\t1001_1\n\t8\t10\t1001_1\n"
                               "\t9\t10\t1001_1\n\t10\t10\t1001_100\n";

class DailyTaskTest : public TaskWorldTest {
protected:
    // 2024-01-15 08:00 UTC is 10:00 on the device's UTC+2 clock.
    DailyTaskTest() : TaskWorldTest({.CreateComponents = true, .LocalOffsetMinutes = 120}) {
        LoadTable<VexaDailyTaskInfo>(kSteps);
        RemoteConfigManager::Instance()->dailyReward = 3;
        // Comes after the table and the unlock level are in place. This pass also resets the fresh
        // record and stamps it, so the tests start at step 1 with a stamp from the current day.
        Daily().UpdateConfig();
        ClearRecords();
    }

    static DailyTaskManager& Daily() { return *DailyTaskManager::Instance(); }
    static DailyTaskData& Record() { return Save()._DailyTaskData(); }
    static void Advance(double minutes) { engine::Clock::Advance(engine::TimeSpan::FromMinutes(minutes)); }
};

// ---- Unlock ----

struct ActiveCase {
    const char* Name;
    int UnlockLevel;
    int Level;
    bool Active;
};

class DailyActiveTest : public DailyTaskTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(DailyActiveTest, IsOnFromTheRemoteLevel) {
    RemoteConfigManager::Instance()->dailyReward = GetParam().UnlockLevel;
    Daily().UpdateConfig();
    Save().SetLevel(GetParam().Level);
    EXPECT_EQ(Daily().CheckIsActive(), GetParam().Active);
}

// An unlock level of -1 keeps the track off even at level 99. Otherwise the bound is inclusive:
// with 3, level 2 is off and level 3 is on.
INSTANTIATE_TEST_SUITE_P(Levels, DailyActiveTest,
                         ::testing::Values(ActiveCase{"SwitchedOff", -1, 99, false},
                                           ActiveCase{"FromTheStart", 0, 1, true},
                                           ActiveCase{"BelowTheLevel", 3, 2, false},
                                           ActiveCase{"AtTheLevel", 3, 3, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Progress and claims ----

struct ClaimCase {
    const char* Name;
    // Steps count from 1, and 11 is one past the last of the ten, which means that all are
    // claimed.
    int StartStep;
    std::vector<int> Added;
    int Progress;
    int NextStep;
    bool Stamped;
};

class DailyClaimTest : public DailyTaskTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(DailyClaimTest, ClaimsEveryReachableStepAndCarriesTheSurplus) {
    const auto& c = GetParam();
    Save().SetCurRewardId(c.StartStep);
    const auto stampBefore = Record().ActiveTimeStamp;
    // Leaves the moment at which the fixture stamped the record; otherwise a new stamp would equal
    // the old one and go unnoticed.
    Advance(1);
    for (int count : c.Added)
        Daily().AddProgress(count);
    Daily().ClaimAllReward();
    EXPECT_EQ(Record().CurrentProgress, c.Progress);
    EXPECT_EQ(Record().CurRewardId, c.NextStep);
    if (c.NextStep != c.StartStep) {
        EXPECT_EQ(Record().LastProgress, c.Progress);
    }
    EXPECT_EQ(Record().ActiveTimeStamp != stampBefore, c.Stamped);
}

// With 10 to a step, 25 claims steps 1 and 2 and leaves 5 towards step 3. On the last step 12
// leaves 2 and moves on to 11, where progress is still counted but nothing is left to claim.
INSTANTIATE_TEST_SUITE_P(Steps, DailyClaimTest,
                         ::testing::Values(ClaimCase{"BelowTheThreshold", 1, {9}, 9, 1, false},
                                           ClaimCase{"EqualToTheThreshold", 1, {10}, 0, 2, true},
                                           ClaimCase{"TwoStepsAndASurplus", 1, {25}, 5, 3, true},
                                           ClaimCase{"AddingZeroOrBelowChangesNothing", 1, {0, -5}, 0, 1, false},
                                           ClaimCase{"TheLastStep", 10, {12}, 2, 11, true},
                                           ClaimCase{"AllClaimedProgressStillGrows", 11, {30}, 30, 11, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DailyTaskTest, ProgressStopsAtTheTopOfTheIntRange) {
    Daily().AddProgress(std::numeric_limits<int>::max());
    // A plain sum would overflow the int here, so the progress has to stop at its largest value.
    Daily().AddProgress(10);
    EXPECT_EQ(Record().CurrentProgress, std::numeric_limits<int>::max());
}

TEST_F(DailyTaskTest, NextThresholdIsZeroOnceEveryStepIsClaimed) {
    EXPECT_EQ(Daily().GetNextRewardMaxProgress(), 10);
    Save().SetCurRewardId(11);
    EXPECT_EQ(Daily().GetNextRewardMaxProgress(), 0);
}

TEST_F(DailyTaskTest, AStepGrantsItsItemsAndReportsOnlyWhatItGave) {
    // 30 pays for steps 1 to 3. Gold is item 1001, 5 from step 1 and 7 from step 3, and the two
    // grants are reported separately. Item 5001 is left out with an error, while the gold beside
    // it in step 3 is still given.
    Daily().AddProgress(30);
    Daily().ClaimAllReward();
    EXPECT_EQ(Save().Gold(), 5 + 7);
    EXPECT_EQ(Save().GroupPropCount(), 1);
    EXPECT_EQ(Tracked("item_get", "\"item_id\":1001"), 2);
    EXPECT_EQ(Tracked("item_get", "\"item_id\":5001"), 0) << "a flower is not something the track gives";
    EXPECT_EQ(Tracked("activity_success", "dailyReward"), 3);
    const auto errors = Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const auto& e) { return e.find("item 5001") != std::string::npos; }));
}

class DailyTaskFileTest : public DailyTaskTest {
protected:
    DailyTaskFileTest() {
        RestartOnSettingsFile();
        Daily().UpdateConfig();
    }
    // The gold and the step the file holds now.
    static std::pair<std::int64_t, int> Persisted() {
        // A separate helper loads the file afresh, so the result shows what has been saved and not
        // what the game holds in memory.
        DefaultSettingHelper file;
        file.Load();
        const auto daily = VexaSettingRecord::GetObject<DailyTaskData>(file, SaveManager::dailyTaskDataKey);
        return {PersistedGold(file), daily.CurRewardId};
    }
};

TEST_F(DailyTaskFileTest, AClaimConsumesAndGrantsInOneSave) {
    Daily().AddProgress(10);
    const auto before = Persisted();
    std::vector<std::pair<std::int64_t, int>> duringGrant;
    // Hands out the items through ShopManager and then looks at the file while the claim is still
    // under way.
    const auto road = [&](const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) {
        ShopManager::Instance()->DistributeReward(rewards, animations.Gold, false, false);
        duringGrant.push_back(Persisted());
    };
    ShopRoad::Instance()->Distribute = road;
    ASSERT_TRUE(Daily().TryClaimReward(0));
    ASSERT_EQ(duringGrant.size(), 1u);
    // The step and its gold must reach the file together. If one were saved without the other
    // before a sudden stop, the gold would be lost or could be claimed twice.
    EXPECT_EQ(duringGrant[0], before) << "nothing of the claim reached the file before it ended";
    EXPECT_EQ(Persisted(), std::make_pair(before.first + 5, 2));
}

// ---- Double window ----

TEST_F(DailyTaskTest, ADoubleWindowDoublesUpToItsEndInclusive) {
    // Inside the window 7 counts as 14, and 1 at its very end as 2, which makes 16. A millisecond
    // later 1 counts once, for 17.
    Save().SetDoubleExpirationTime(engine::Clock::Now().AddMinutes(5));
    Daily().AddProgress(7);
    EXPECT_EQ(Record().CurrentProgress, 14);
    Advance(5);
    Daily().AddProgress(1);
    EXPECT_EQ(Record().CurrentProgress, 16) << "at the end itself still doubled";
    engine::Clock::Advance(engine::TimeSpan::FromMilliseconds(1));
    Daily().AddProgress(1);
    EXPECT_EQ(Record().CurrentProgress, 17);
}

TEST_F(DailyTaskTest, ADoubleItemExtendsTheRunningWindow) {
    // 15 minutes from step 5, then 2 minutes later 5 more from step 4.
    Save().SetCurRewardId(5);
    Daily().AddProgress(10);
    Daily().ClaimAllReward();
    const auto fifteen = Save().DoubleExpirationTime();
    EXPECT_EQ(fifteen, engine::Clock::Now().AddMinutes(15));
    Advance(2);
    // The index counts from 0, so 3 is step 4. Its 5 minutes go on top of the old end, 20 minutes
    // after the window began; counted from now they would end it after 7.
    Daily().DistributeReward(3);
    EXPECT_EQ(Save().DoubleExpirationTime(), fifteen.AddMinutes(5));
}

// ---- Day turn ----

struct RefreshCase {
    const char* Name;
    double MinutesLater;
    bool Reset;
};

class DailyRefreshTest : public DailyTaskTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(DailyRefreshTest, StartsAgainOnANewLocalDay) {
    // A claim at 23:59 local time (21:59 UTC).
    engine::Clock::SetFake(engine::DateTime(2024, 1, 15, 21, 59, 0, engine::DateTimeKind::Utc));
    // A window that ended an hour ago: its stamp is kept by the reset.
    Save().SetDoubleExpirationTime(engine::Clock::Now().AddHours(-1));
    Save().SetIsFirstActiveDailyTask(false);
    Daily().AddProgress(15);
    Daily().ClaimAllReward();
    ASSERT_EQ(Record().CurRewardId, 2);
    const auto doubleEnd = Record().DoubleExpirationTimeStamp;
    Advance(GetParam().MinutesLater);
    Daily().UpdateConfig();
    EXPECT_EQ(Record().CurRewardId, GetParam().Reset ? 1 : 2);
    EXPECT_EQ(Record().CurrentProgress, GetParam().Reset ? 0 : 5);
    EXPECT_EQ(Record().DoubleExpirationTimeStamp, doubleEnd);
    EXPECT_FALSE(Record().IsFirstActive);
}

// Two minutes after 21:59 UTC the UTC day is the same, but local time is 00:01 on the next day, so
// the reset shows that the local day counts. With the clock set back the date differs too, yet an
// earlier day does not reset the track.
INSTANTIATE_TEST_SUITE_P(Clock, DailyRefreshTest,
                         ::testing::Values(RefreshCase{"SameDay", 0.5, false},
                                           RefreshCase{"TwoMinutesLaterAfterMidnight", 2, true},
                                           RefreshCase{"ClockSetBackADay", -24 * 60, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DailyTaskTest, AFreshRecordIsResetAndStampedAtTheFirstPass) {
    EXPECT_EQ(Record().ActiveTimeStamp, engine::Clock::UnixTimeMilliseconds());
    EXPECT_EQ(Record().CurRewardId, 1);
}

// ---- Record ----

struct RecordCase {
    const char* Name;
    const char* Json;
    DailyTaskData Expected;
};

class DailyRecordTest : public DailyTaskTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(DailyRecordTest, ReadsMissingFieldsAsTheirDefaults) {
    settings->SetString(SaveManager::dailyTaskDataKey, GetParam().Json);
    // The restart makes the save read the text set above. UpdateConfig is not called after it,
    // since that pass would reset and stamp a fresh record before its fields could be compared.
    Restart();
    const auto& read = Record();
    const auto& expected = GetParam().Expected;
    EXPECT_EQ(read.IsFirstActive, expected.IsFirstActive);
    EXPECT_EQ(read.CurrentProgress, expected.CurrentProgress);
    EXPECT_EQ(read.LastProgress, expected.LastProgress);
    EXPECT_EQ(read.CurRewardId, expected.CurRewardId);
    EXPECT_EQ(read.ActiveTimeStamp, expected.ActiveTimeStamp);
    EXPECT_EQ(read.DoubleExpirationTimeStamp, expected.DoubleExpirationTimeStamp);
    EXPECT_EQ(read.HaveCollectToday, expected.HaveCollectToday);
}

// The braces list the fields in the order in which the test compares them. In Some the JSON sets
// two fields and the others take their defaults, with IsFirstActive true. JSON that breaks off
// gives the defaults instead of an error. The stamps in Full are too large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Json, DailyRecordTest,
    ::testing::Values(RecordCase{"Empty", "{}", {}},
                      RecordCase{"Some", R"({"CurrentProgress":12,"CurRewardId":4})", {true, 12, 0, 4, 0, 0, false}},
                      RecordCase{"Full",
                                 R"({"IsFirstActive":false,"CurrentProgress":3,"LastProgress":3,"CurRewardId":11,)"
                                 R"("ActiveTimeStamp":1705305600000,"DoubleExpirationTimeStamp":1705306200000,)"
                                 R"("HaveCollectToday":true})",
                                 {false, 3, 3, 11, 1705305600000, 1705306200000, true}},
                      RecordCase{"Unreadable", "{\"CurrentProgress\":", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
