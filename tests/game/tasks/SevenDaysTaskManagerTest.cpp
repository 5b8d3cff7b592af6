/*
 * Tests the seven-day task feature from the player's side: unlocking, counters, day tabs, logins,
 * claims with point milestones, weekly rounds and the saved record. The fixture loads small task
 * tables, puts the player exactly at the active level and runs Init, so a test needs only
 * MarkHaveForcePop to open the feature. Tests then feed progress through Report and move the fake
 * clock through Advance. They read the outcome from the manager, the player's save, the settings
 * store and the recorded analytics. Queued notifications are read after world.Step. Expected
 * totals are worked out from the tables below, so changing a row changes many expectations.
 */
#include "game/tasks/SevenDaysTaskManager.h"

#include "engine/base/Clock.h"
#include "engine/base/TimeSpan.h"
#include "engine/json/Json.h"
#include "framework/core/Constant.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/core/VexaTimeUtils.h"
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

using Notification = Constant::Notification;
using Record = SevenDaysTaskManager::SevenDaysTaskSaveData;

// Eleven kinds with ids 0 to 10. A record gets one counter for each, which is where the expected
// TaskProgress size of 11 comes from.
constexpr const char* kKinds = "\t0\tDes0\tIcon0\n\t1\tDes1\tIcon1\n\t2\tDes2\tIcon2\n\t3\tDes3\tIcon3\n"
                               "\t4\tDes4\tIcon4\n\t5\tDes5\tIcon5\n\t6\tDes6\tIcon6\n\t7\tDes7\tIcon7\n"
                               "\t8\tDes8\tIcon8\n\t9\tDes9\tIcon9\n\t10\tDes10\tIcon10\n";
// Day tasks on levels won (9), merges (1) and logins (4); four milestones, the second adding points of its own.
constexpr const char* kTasks = "\t1\t1\t1\t9\t2\t1001_50\t10\n"
                               "\t2\t1\t1\t9\t4\t1001_50\t10\n"
                               "\t3\t1\t2\t9\t3\t2001_1\t10\n"
                               "\t4\t1\t1\t1\t5\t1001_10\t10\n"
                               "\t5\t1\t3\t4\t2\t2002_1\t10\n"
                               "\t101\t-1\t-1\t0\t10\t1001_100\t0\n"
                               "\t102\t-1\t-1\t0\t20\t2001_1\t5\n"
                               "\t103\t-1\t-1\t0\t25\t2002_1\t0\n"
                               "\t104\t-1\t-1\t0\t60\t1001_500|2001_2\t0\n";

// Leaves the feature locked by the popup alone: the level condition is already met, so tests that
// want it open call MarkHaveForcePop first.
class SevenDaysTaskTest : public TaskWorldTest {
protected:
    SevenDaysTaskTest() {
        LoadTable<VexaTaskInfo>(kKinds);
        // Columns as the tests rely on them: id first, the opening day third, then the kind, the
        // target, the reward and the points. Row 3 opens on day 2 and needs 3 levels won.
        // Milestone rows carry -1 for the day, and their target is a points total.
        LoadTable<VexaSevenDaysTaskInfo>(kTasks);
        // Active level and player level are equal, which is the lowest level that passes the
        // check.
        RemoteConfigManager::Instance()->sevenDaysTaskActiveLevel = 3;
        Save().SetLevel(3);
        Tasks().Init();
        // Drops the events and logs of the set-up, so that Tracked and the log checks count just
        // what the test itself causes.
        ClearRecords();
    }

    static SevenDaysTaskManager& Tasks() { return *SevenDaysTaskManager::Instance(); }
    // The value is an amount to add, not a new total: reports of 3 and 4 leave a counter at 7.
    static void Report(TaskType type, int value) { Tasks().UpdateTaskProgress(type, value); }
    static int Counter(TaskType type) { return Tasks().GetTaskProgress(static_cast<int>(type)); }
    // Negative hours set the clock back; several tests use this to go before the round's start.
    static void Advance(double hours) {
        engine::Clock::Advance(engine::TimeSpan::FromHours(hours));
        // The game clock takes a new base from the device clock, as at the next start of the app.
        VexaTimeUtils::CheckNowTime();
    }
    // A new run of the app over the same store and tables.
    void RestartTasks() {
        // The registrations follow the same order as in the base fixture's set-up, and Init comes
        // last. The manager then reads whatever record the store holds, or starts a new round at
        // the current clock if there is none.
        Restart();
        ShopManager::RegisterGameProvider();
        RegisterFeatureRoads();
        Tasks().Init();
    }
};

// ---- Unlock ----

struct SevenDaysUnlockCase {
    // Becomes the suffix of the test's name, so it must be unique in its list and hold just
    // letters, digits or underscores, as GoogleTest demands.
    const char* Name;
    int ActiveLevel;
    int Level;
    bool PopupShown;
    bool Unlocked;
    // Unlocked and CanForcePop are never both true: the popup may be forced when the level is
    // reached and it was not shown yet, and the feature opens once it was shown.
    bool CanForcePop;
};

class SevenDaysUnlockTest : public SevenDaysTaskTest, public ::testing::WithParamInterface<SevenDaysUnlockCase> {};

// The level is compared anew rather than remembered. With active level 4 and the popup shown,
// level 4 is open, and dropping to level 3 locks it again. An active level of -1 keeps it shut
// even at level 50.
TEST_P(SevenDaysUnlockTest, OpensAtTheActiveLevelOnceThePopupWasShown) {
    const auto& c = GetParam();
    RemoteConfigManager::Instance()->sevenDaysTaskActiveLevel = c.ActiveLevel;
    Tasks().Init();
    Save().SetLevel(c.Level);
    if (c.PopupShown)
        Tasks().MarkHaveForcePop();
    EXPECT_EQ(Tasks().CheckIsUnlock(0), c.Unlocked);
    EXPECT_EQ(Tasks().CheckCanForcePop(), c.CanForcePop);
}

INSTANTIATE_TEST_SUITE_P(Rules, SevenDaysUnlockTest,
                         ::testing::Values(SevenDaysUnlockCase{"SwitchedOff", -1, 50, true, false, false},
                                           SevenDaysUnlockCase{"BelowTheLevel", 4, 3, false, false, false},
                                           SevenDaysUnlockCase{"AtTheLevelBeforeThePopup", 4, 4, false, false, true},
                                           SevenDaysUnlockCase{"AtTheLevelAfterThePopup", 4, 4, true, true, false},
                                           SevenDaysUnlockCase{"LevelDroppedBelowAfterThePopup", 4, 3, true, false, false},
                                           SevenDaysUnlockCase{"FromTheFirstLevel", 0, 1, true, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The missing save key also shows that Init by itself writes no record. Tests that move the clock
// and then call RestartTasks depend on this to get a fresh round start.
TEST_F(SevenDaysTaskTest, AReportWhileLockedCountsAndSavesNothing) {
    Report(TaskType::LevelPassCount, 5);
    EXPECT_EQ(Counter(TaskType::LevelPassCount), 0);
    EXPECT_FALSE(settings->HasSetting(SevenDaysTaskManager::SaveKey));
    EXPECT_TRUE(Tasks().Bubbles().empty());
}

TEST_F(SevenDaysTaskTest, AReportOfZeroStillRefreshesAndSaves) {
    Tasks().MarkHaveForcePop();
    // Removes what the unlock may have stored, so that finding the key at the end proves the zero
    // report saved.
    settings->RemoveSetting(SevenDaysTaskManager::SaveKey);
    NotificationLog log({Notification::EventId_Setting});
    Report(TaskType::LevelPassCount, 0);
    // The notification is delivered on the world's step, so the log is read after it.
    world.Step();
    EXPECT_EQ(log.Received, std::vector<std::string>{"7000:RefreshSevenDayTask"});
    EXPECT_TRUE(settings->HasSetting(SevenDaysTaskManager::SaveKey));
}

// ---- Counters ----

struct CounterCase {
    const char* Name;
    std::vector<int> Reports;
    int Expected;
};

class SevenDaysCounterTest : public SevenDaysTaskTest, public ::testing::WithParamInterface<CounterCase> {};

// Plain int addition would overflow at the largest value plus 5. The counter must stop at that
// value instead, and a negative report must not take it below zero: 1 then -3 gives 0, not -2.
TEST_P(SevenDaysCounterTest, SaturatesInsteadOfOverflowing) {
    Tasks().MarkHaveForcePop();
    for (int value : GetParam().Reports)
        Report(TaskType::CategoryCount, value);
    EXPECT_EQ(Counter(TaskType::CategoryCount), GetParam().Expected);
}

constexpr int kMax = std::numeric_limits<int>::max();
INSTANTIATE_TEST_SUITE_P(Reports, SevenDaysCounterTest,
                         ::testing::Values(CounterCase{"Sums", {3, 4}, 7},
                                           CounterCase{"StopsAtTheTop", {kMax, 5}, kMax},
                                           CounterCase{"TwiceTheTop", {kMax, kMax}, kMax},
                                           CounterCase{"GiveBackBelowZeroStopsAtZero", {1, -3}, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Rises alone are added: 0 to 1000 gives 1000, 900 to 950 gives 50, and the two drops give
// nothing, so the counter ends at 1050.
TEST_F(SevenDaysTaskTest, TheGoldCounterTakesTheGainNotTheBalance) {
    Tasks().MarkHaveForcePop();
    Save().SetGold(1000);
    Save().SetGold(900);
    Save().SetGold(950);
    Save().SetGold(0);
    EXPECT_EQ(Counter(TaskType::GoldCount), 1050);
}

// The second report moves the counter from 1 to 5 and so passes the targets 2, 3 and 4 at once.
// Tasks 1 and 2 belong to day 1 and queue bubbles; task 3 belongs to day 2 and queues none.
TEST_F(SevenDaysTaskTest, OneReportPastThreeTargetsQueuesTheOpenDaysBubblesInTableOrder) {
    Tasks().MarkHaveForcePop();
    Report(TaskType::LevelPassCount, 1);
    Report(TaskType::LevelPassCount, 4);
    std::vector<int> ids;
    for (const auto& bubble : Tasks().Bubbles()) {
        ids.push_back(bubble.TaskInfo->Id());
        // The score before the report that completed the task, not zero: the first report had left
        // the counter at 1.
        EXPECT_EQ(bubble.BeforeScore, 1);
        EXPECT_EQ(bubble.MaxScore, bubble.TaskInfo->TaskCompleteValue());
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2})) << "the task of day 2 is not open yet";
    EXPECT_EQ(Tracked("activity_success"), 2);
    EXPECT_EQ(Tasks().GetTaskState(3), TaskState::Locked);
    // No further report is made: the state is worked out from the counter and the open day, so 5
    // against a target of 3 is enough once day 2 opens.
    Advance(24);
    EXPECT_EQ(Tasks().GetTaskState(3), TaskState::Completed) << "its day opened; the counter was already past";
}

TEST_F(SevenDaysTaskTest, BubblesShowOneAtATime) {
    Tasks().MarkHaveForcePop();
    // Going from 0 to 4 passes the targets of tasks 1 and 2, which queues exactly two bubbles.
    Report(TaskType::LevelPassCount, 4);
    EXPECT_TRUE(Tasks().TryShowBubble());
    EXPECT_FALSE(Tasks().TryShowBubble()) << "one is on show";
    // Stands in for the bubble's view closing. Until the flag is cleared, TryShowBubble refuses
    // and the next bubble stays in the queue.
    Tasks().IsShowingBubble = false;
    EXPECT_TRUE(Tasks().TryShowBubble());
    Tasks().IsShowingBubble = false;
    EXPECT_FALSE(Tasks().TryShowBubble()) << "the queue is empty";
}

// ---- Days ----

struct DayCase {
    const char* Name;
    double HoursAfterStart;
    int Day;
};

class SevenDaysDayTest : public SevenDaysTaskTest, public ::testing::WithParamInterface<DayCase> {};

// Days are counted by UTC date, not by 24-hour spans since the start. One hour after 23:00 is
// already day 2. 145 hours land on the midnight that begins the eighth date, and 167 hours fall
// later on that same date; both are held at tab 7. A clock before the start gives 1.
TEST_P(SevenDaysDayTest, TheDayTabTurnsAtMidnightUtc) {
    // The round starts at 23:00 UTC.
    engine::Clock::SetFake(engine::DateTime(2024, 1, 15, 23, 0, 0, engine::DateTimeKind::Utc));
    // Restarts after the clock is set, so that the round begins at 23:00 and not at the time the
    // fixture was built.
    RestartTasks();
    Tasks().MarkHaveForcePop();
    Advance(GetParam().HoursAfterStart);
    EXPECT_EQ(Tasks().CurrentDay(), GetParam().Day);
}

INSTANTIATE_TEST_SUITE_P(Clock, SevenDaysDayTest,
                         ::testing::Values(DayCase{"AtTheStart", 0, 1}, DayCase{"OneHourLaterIsTheNextDate", 1, 2},
                                           DayCase{"SixDaysAndAnHour", 6 * 24 + 1, 7},
                                           DayCase{"TheEighthDateStaysOnTheSeventhTab", 7 * 24 - 1, 7},
                                           DayCase{"ClockSetBackBeforeTheStart", -48, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// With 3 levels won, task 1 (target 2) is complete on day 1. A day later task 3 (target 3) joins
// it without a new report, giving 2. One more win makes 4 and completes task 2, whose bubble is
// the last in the queue.
TEST_F(SevenDaysTaskTest, TheDayIsReadFromTheClockEachTimeNotFromAnEarlierRead) {
    Tasks().MarkHaveForcePop();
    Report(TaskType::LevelPassCount, 3);
    EXPECT_EQ(Tasks().CurrentDay(), 1);
    EXPECT_EQ(Tasks().GetAllCompletedTaskCount(), 1);
    Advance(24);
    EXPECT_EQ(Tasks().CurrentDay(), 2);
    EXPECT_EQ(Tasks().GetAllCompletedTaskCount(), 2) << "the red dot counts the task of the day just opened";
    Report(TaskType::LevelPassCount, 1);
    EXPECT_EQ(Tasks().Bubbles().back().TaskInfo->Id(), 2);
}

// After 167 of the round's 168 hours one hour is left. Going back 192 hours puts the clock 25
// hours before the start, so 168 + 25 = 193 hours remain, shown as 8d1h rather than cut to seven
// days.
TEST_F(SevenDaysTaskTest, TheCountdownShowsTheRestOfTheRoundAndLongerWhenTheClockIsSetBack) {
    Tasks().MarkHaveForcePop();
    EXPECT_EQ(Tasks().GetRemainingTime(true), "7d0h");
    Advance(6 * 24 + 23);
    EXPECT_EQ(Tasks().GetRemainingTime(false), "01:00:00");
    Advance(-8 * 24);
    EXPECT_EQ(Tasks().GetRemainingTime(true), "8d1h");
}

// ---- Login ----

struct LoginCase {
    const char* Name;
    // When true, the first login happens while the feature is locked and the unlock follows it.
    bool UnlockAfterFirst;
    std::vector<double> HoursBetween;
    int Days;
};

class SevenDaysLoginTest : public SevenDaysTaskTest, public ::testing::WithParamInterface<LoginCase> {};

// Login days turn at midnight UTC+8, unlike the day tabs, which turn at midnight UTC. From 23:30
// on that clock, 0.25 hours stay on the same day, while 1 hour reaches 00:30 of the next.
TEST_P(SevenDaysLoginTest, CountsEachUtcPlusEightDayOnce) {
    const auto& c = GetParam();
    // 15:30 UTC is 23:30 on the UTC+8 clock.
    engine::Clock::SetFake(engine::DateTime(2024, 1, 15, 15, 30, 0, engine::DateTimeKind::Utc));
    RestartTasks();
    if (!c.UnlockAfterFirst)
        Tasks().MarkHaveForcePop();
    // If a locked login used up the day, the login 15 minutes after the unlock would count nothing
    // and the case expecting 1 would fail.
    Tasks().TryLogin();
    if (c.UnlockAfterFirst)
        Tasks().MarkHaveForcePop();
    for (double hours : c.HoursBetween) {
        Advance(hours);
        Tasks().TryLogin();
    }
    EXPECT_EQ(Counter(TaskType::LoginDays), c.Days);
}

INSTANTIATE_TEST_SUITE_P(Days, SevenDaysLoginTest,
                         ::testing::Values(LoginCase{"TwiceOnOneDay", false, {0.25}, 1},
                                           LoginCase{"BeforeAndAfterMidnightUtcPlusEight", false, {1}, 2},
                                           LoginCase{"ALoginWhileLockedLeavesTheDayToTheUnlock", true, {0.25}, 1},
                                           LoginCase{"ThreeDays", false, {24, 24}, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

// LastStartDay remembers how far the start events went, so a later login reports just the days
// after it. Tasks 1, 2 and 4 are reported first; two days later tasks 3 and 5 follow, bringing the
// total to 5.
TEST_F(SevenDaysTaskTest, ALoginReportsTheDaysNewlyReachedAsStarted) {
    Tasks().MarkHaveForcePop();
    Tasks().TryLogin();
    EXPECT_EQ(Tracked("activity_start"), 3) << "the three tasks of day 1";
    EXPECT_EQ(Tasks().Data().LastStartDay, 1);
    Advance(48);
    Tasks().TryLogin();
    EXPECT_EQ(Tracked("activity_start"), 5) << "the tasks of days 2 and 3";
    EXPECT_EQ(Tasks().Data().LastStartDay, 3);
}

// ---- Claims and milestones ----

TEST_F(SevenDaysTaskTest, AClaimGrantsOnceAndAddsItsPoints) {
    Tasks().MarkHaveForcePop();
    Report(TaskType::LevelPassCount, 2);
    EXPECT_TRUE(Tasks().CollectTaskReward(1));
    EXPECT_FALSE(Tasks().CollectTaskReward(1));
    EXPECT_EQ(Counter(TaskType::SevenDayTaskPoint), 10);
    EXPECT_EQ(Tasks().GetTaskState(1), TaskState::Collected);
    EXPECT_EQ(Tasks().GetTaskState(101), TaskState::Collected) << "the points reached the first milestone";
    EXPECT_EQ(Save().Gold(), 50 + 100) << "the task's gold and the milestone's, once each";
    EXPECT_EQ(Tracked("item_get", "\"item_id\":6001"), 1);
    EXPECT_EQ(Tracked("item_get", "\"item_id\":1001"), 2);
}

// A claim looks up the id's claim state first. An id with none returns false and leaves a log
// line, without touching the player's gold.
TEST_F(SevenDaysTaskTest, AClaimOfAnIdWithoutClaimStateIsLoggedAndChangesNothing) {
    Tasks().MarkHaveForcePop();
    EXPECT_FALSE(Tasks().CollectTaskReward(999));
    const auto errors = world.Logs().Texts(engine::LogLevel::Info);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const auto& t) {
        return t.find("CollectTaskReward error, no collect state data for task id 999") != std::string::npos;
    }));
    EXPECT_EQ(Save().Gold(), 0);
}

// 30 points pass the targets 10, 20 and 25, yet the milestones stay Completed and unpaid. Paying
// them is part of a claim, not of a raised points counter.
TEST_F(SevenDaysTaskTest, PointsGrantedAsAnItemRaiseTheTotalWithoutPayingMilestones) {
    Tasks().MarkHaveForcePop();
    ShopRoad::Instance()->TryDistribute({{static_cast<int>(ShopItemType::SevenTaskPoint), 30}}, {});
    EXPECT_EQ(Counter(TaskType::SevenDayTaskPoint), 30);
    EXPECT_EQ(Tasks().GetTaskState(101), TaskState::Completed);
    EXPECT_EQ(Save().Gold(), 0);
}

// The points go from 10 to 20 by the claim and to 25 by milestone 102's reward, while the payout
// is still running. Each milestone must be marked before its reward is handed out, or the nested
// pass could pay it again.
TEST_F(SevenDaysTaskTest, AMilestoneClaimedInsideThePayoutIsPaidAndReportedOnce) {
    Tasks().MarkHaveForcePop();
    // 10 points now; the claim adds 10 more: milestones 101 and 102 pay, and 102's own 5 points reach 103 inside.
    Report(TaskType::SevenDayTaskPoint, 10);
    Report(TaskType::LevelPassCount, 2);
    std::vector<std::vector<int>> pushed;
    const engine::appfw::EventHandler handler(
        [&](std::any, engine::appfw::GameEventArgs& e) {
            const auto& args = static_cast<VexaEventArgs&>(e);
            if (args.EventType() == Notification::CollectTargetProgressTask)
                pushed.push_back(std::any_cast<std::vector<int>>(args.UserData()));
        },
        static_cast<const void*>(this));
    // The handler holds references to locals of this test, so it is removed before they go out of
    // scope, after the step that delivers the queued events.
    VexaNotification::AddNotification(Notification::EventId_Setting, handler);
    ASSERT_TRUE(Tasks().CollectTaskReward(1));
    world.Step();
    VexaNotification::RemoveNotification(Notification::EventId_Setting, handler);

    EXPECT_EQ(Counter(TaskType::SevenDayTaskPoint), 25);
    EXPECT_EQ(Save().Gold(), 50 + 100);
    EXPECT_EQ(Save().GroupPropCount(), 1) << "milestone 102 paid once";
    EXPECT_EQ(Save().WordPropCount(), 1) << "milestone 103 paid once";
    std::vector<int> indices;
    // The nested payout may announce its milestones in a separate event, so the lists are joined
    // and sorted before comparing. The values are milestone positions from zero: 0 to 2 stand for
    // 101 to 103.
    for (const auto& list : pushed)
        indices.insert(indices.end(), list.begin(), list.end());
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    for (const char* id : {"\"101\"", "\"102\"", "\"103\""})
        EXPECT_EQ(Tracked("activity_success", id), 1) << id;
}

// Runs on a settings store backed by a file, so a test can see what would be left if the app
// stopped at that moment. The restart makes a new run, hence the second Init.
class SevenDaysTaskFileTest : public SevenDaysTaskTest {
protected:
    SevenDaysTaskFileTest() {
        RestartOnSettingsFile();
        Tasks().Init();
    }
    // The gold and the claim state of task 1 the file holds now.
    static std::pair<std::int64_t, bool> Persisted() {
        // A new helper loads the file each time, so changes still held in memory by the running
        // store do not show up here.
        DefaultSettingHelper file;
        file.Load();
        const auto record = VexaSettingRecord::GetObject<Record>(file, SevenDaysTaskManager::SaveKey);
        const bool* claimed = record.TaskCollectState.Find(1);
        // Find gives a null pointer for a task with no stored claim state, which reads as not
        // claimed.
        return {PersistedGold(file), claimed && *claimed};
    }
};

TEST_F(SevenDaysTaskFileTest, AClaimAndItsGrantReachTheFileTogether) {
    Tasks().MarkHaveForcePop();
    Report(TaskType::LevelPassCount, 2);
    const auto before = Persisted();
    std::vector<std::pair<std::int64_t, bool>> duringGrant;
    // Replaces the reward road with one that makes the real grant and then reads the file at once.
    // That is the moment when gold has been given but the claim has not finished.
    ShopRoad::Instance()->Distribute = [&](const engine::OrderedMap<int, int>& rewards, const RewardAnimations&) {
        ShopManager::Instance()->DistributeReward(rewards, false, false, false);
        duringGrant.push_back(Persisted());
    };
    ASSERT_TRUE(Tasks().CollectTaskReward(1));
    // Without this check the loop below would pass even if the claim never went through the
    // replaced road.
    ASSERT_FALSE(duringGrant.empty());
    for (const auto& seen : duringGrant)
        EXPECT_EQ(seen, before) << "nothing of the claim reached the file before it ended";
    // Both halves must be on file after the claim. Gold without the mark could be claimed again
    // after a restart; the mark without gold would lose the reward.
    EXPECT_EQ(Persisted(), std::make_pair(std::int64_t{50 + 100}, true));
}

// ---- Rounds ----

TEST_F(SevenDaysTaskTest, TheRoundRollsAWeekAfterItsStartGrantingWhatWasCompleted) {
    Tasks().MarkHaveForcePop();
    // Kept as a copy, because rolling the round changes the record that Data refers to.
    const auto start = Tasks().Data().ThisRoundStartTime;
    Report(TaskType::LevelPassCount, 4);
    Advance(7 * 24 - 0.5);
    Tasks().TryRefreshRound();
    EXPECT_EQ(Tasks().Data().ThisRoundStartTime, start) << "not over yet";
    Advance(0.5);
    Tasks().TryRefreshRound();
    const auto& data = Tasks().Data();
    EXPECT_EQ(data.ThisRoundStartTime, start + SevenDaysTaskManager::RoundSeconds);
    // Every day is open at the round's end: tasks 1, 2 (50 gold each) and 3 (a group hint) are granted with their
    // 30 points, and milestones 101 to 103 that the points reach, all in one grant.
    EXPECT_EQ(Save().Gold(), 100 + 100);
    // One hint comes from task 3 and one from milestone 102. That milestone's 5 points bring the
    // total to 35, still short of the 60 that milestone 104 needs.
    EXPECT_EQ(Save().GroupPropCount(), 2);
    EXPECT_EQ(Save().WordPropCount(), 1);
    EXPECT_EQ(data.LastStartDay, 0);
    // Counters and claim marks are reset in place, so the entries remain and just their values go
    // back to 0 and false.
    for (const auto& [type, counter] : data.TaskProgress)
        EXPECT_EQ(counter, 0) << type;
    for (const auto& [id, claimed] : data.TaskCollectState)
        EXPECT_FALSE(claimed) << id;
    EXPECT_EQ(data.TaskProgress.Count(), 11u) << "the keys stay";
    EXPECT_EQ(Tracked("item_get"), 0) << "the auto-grant sends no analytics";
}

// Each call moves the start by one week, not straight to the current time. After 3.5 weeks three
// calls roll and the fourth finds a round with 3.5 days left. The first roll clears the counters,
// so the later ones have nothing to grant.
TEST_F(SevenDaysTaskTest, AfterWeeksAwayEachCallRollsOneWeekAndOnlyTheFirstGrants) {
    Tasks().MarkHaveForcePop();
    const auto start = Tasks().Data().ThisRoundStartTime;
    Report(TaskType::LevelPassCount, 2);
    Advance(3.5 * 7 * 24);
    for (int roll = 1; roll <= 4; ++roll)
        Tasks().TryRefreshRound();
    EXPECT_EQ(Tasks().Data().ThisRoundStartTime, start + 3 * SevenDaysTaskManager::RoundSeconds);
    EXPECT_EQ(Save().Gold(), 50 + 100) << "task 1 and the milestone its points reach, once";
    EXPECT_EQ(Tasks().GetRemainingTime(false), "3d12h") << "the round reached has half a week left";
}

// The first half is a day past the round's end but locked. The second is unlocked but 8 days
// before the start, where the elapsed time is negative. The start must stay put in both.
TEST_F(SevenDaysTaskTest, NoRoundRollsWhileLockedOrWithTheClockSetBack) {
    const auto start = Tasks().Data().ThisRoundStartTime;
    Advance(8 * 24);
    Tasks().TryRefreshRound();
    EXPECT_EQ(Tasks().Data().ThisRoundStartTime, start) << "locked";
    Tasks().MarkHaveForcePop();
    Advance(-16 * 24);
    Tasks().TryRefreshRound();
    EXPECT_EQ(Tasks().Data().ThisRoundStartTime, start);
}

// ---- Record ----

TEST_F(SevenDaysTaskTest, TheRecordIsStoredInTheSavedContainersShape) {
    Tasks().MarkHaveForcePop();
    Report(TaskType::LevelPassCount, 2);
    const auto json = engine::json::Json::parse(settings->GetString(SevenDaysTaskManager::SaveKey));
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // The order is compared too, so reordering the record's fields fails this test even though
    // their contents stay the same.
    EXPECT_EQ(keys, (std::vector<std::string>{"ThisRoundStartTime", "WeekId", "TaskProgress", "TaskCollectState",
                                              "HaveForcePopup", "LastStartDay"}));
    EXPECT_EQ(json["TaskProgress"]["_keys"].size(), 11u);
    EXPECT_EQ(json["TaskProgress"]["_values"][9], 2);
    EXPECT_EQ(json["TaskCollectState"]["_keys"].size(), 9u);
    EXPECT_EQ(json["WeekId"], 1);
}

struct FixtureCase {
    const char* Name;
    const char* Json;
    bool Unlocked;
    int LevelsWon;
    int LastStartDay;
    // True where the stored text gives no round start and the round must therefore begin at the
    // current time. False simply skips that check.
    bool StartIsNow;
};

class SevenDaysRecordTest : public SevenDaysTaskTest, public ::testing::WithParamInterface<FixtureCase> {};

// The stored text is put in place before the restart, since Init is what reads it. Text that
// cannot be parsed ends up the same as an empty object: locked, zero counters and a new round.
TEST_P(SevenDaysRecordTest, ReadsWithDefaultsForMissingFields) {
    const auto& c = GetParam();
    settings->SetString(SevenDaysTaskManager::SaveKey, c.Json);
    RestartTasks();
    const auto& data = Tasks().Data();
    EXPECT_EQ(Tasks().CheckIsUnlock(0), c.Unlocked);
    EXPECT_EQ(Counter(TaskType::LevelPassCount), c.LevelsWon);
    EXPECT_EQ(data.LastStartDay, c.LastStartDay);
    // Most cases leave WeekId out, so this also checks its default of 1.
    EXPECT_EQ(data.WeekId, 1);
    if (c.StartIsNow) {
        EXPECT_EQ(data.ThisRoundStartTime, engine::Clock::UnixTimeMilliseconds() / 1000);
    }
    // The full case stores a claim state for task 1 alone; the other eight rows are filled in when
    // the record is read.
    EXPECT_EQ(data.TaskCollectState.Count(), 9u) << "every row has its claim state";
}

INSTANTIATE_TEST_SUITE_P(Json, SevenDaysRecordTest,
                         ::testing::Values(FixtureCase{"Empty", "{}", false, 0, 0, true},
                                           FixtureCase{"OnlyThePopup", R"({"HaveForcePopup":true})", true, 0, 0, true},
                                           FixtureCase{"Full",
                                                       R"({"ThisRoundStartTime":1705305600,"WeekId":1,)"
                                                       R"("TaskProgress":{"_keys":[0,9],"_values":[5,3]},)"
                                                       R"("TaskCollectState":{"_keys":[1],"_values":[true]},)"
                                                       R"("HaveForcePopup":true,"LastStartDay":1})",
                                                       true, 3, 1, false},
                                           FixtureCase{"Unreadable", "{\"TaskProgress\":", false, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The record knows task 1 and kinds 0 and 9 alone. Task 2 has 4 wins against a target of 4, so it
// is Completed. Its claim pays 50 gold, and its 10 points lift the stored 0 to milestone 101,
// which adds 100.
TEST_F(SevenDaysTaskTest, RowsAddedAfterTheRecordWasMadeGetTheirClaimStateAndCanBeClaimed) {
    settings->SetString(SevenDaysTaskManager::SaveKey,
                        R"({"ThisRoundStartTime":1705305600,"TaskProgress":{"_keys":[0,9],"_values":[0,4]},)"
                        R"("TaskCollectState":{"_keys":[1],"_values":[true]},"HaveForcePopup":true})");
    RestartTasks();
    EXPECT_EQ(Tasks().GetTaskState(1), TaskState::Collected);
    EXPECT_EQ(Tasks().GetTaskState(2), TaskState::Completed);
    EXPECT_TRUE(Tasks().CollectTaskReward(2));
    EXPECT_EQ(Save().Gold(), 50 + 100);
    Report(TaskType::CategoryCount, 5);
    EXPECT_EQ(Counter(TaskType::CategoryCount), 5) << "a kind missing from the record counts too";
}

// No explicit save is made before the restart, so the report and the claim must have stored the
// record themselves. The refused second claim shows that a restart cannot be used to collect a
// reward twice.
TEST_F(SevenDaysTaskTest, TheRecordSurvivesARestart) {
    Tasks().MarkHaveForcePop();
    Report(TaskType::LevelPassCount, 2);
    ASSERT_TRUE(Tasks().CollectTaskReward(1));
    RestartTasks();
    EXPECT_TRUE(Tasks().CheckIsUnlock(0));
    EXPECT_EQ(Counter(TaskType::LevelPassCount), 2);
    EXPECT_EQ(Tasks().GetTaskState(1), TaskState::Collected);
    EXPECT_FALSE(Tasks().CollectTaskReward(1));
}

} // namespace
