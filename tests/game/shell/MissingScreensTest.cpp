/*
 * Checks what the installed replacement for the level result does for the daily track and the
 * seven-day event. The fixture loads small task tables, sets the two opening levels, brings the
 * managers up and installs the replacement through the level flow hooks. A test then wins a level
 * by saving the next one and calling the hook, and reads the progress from the save and the task
 * manager. The hooks are static, so they are reset both before the installation and after the
 * test.
 */
#include "game/shell/MissingScreens.h"

#include "engine/base/Clock.h"
#include "engine/base/TimeSpan.h"
#include "framework/core/VexaTimeUtils.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/SevenDaysTaskManager.h"
#include "tests/game/tasks/TaskTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int ResultFormId = 105;

// The level result's stand-in, with the daily track on from level 3 and the seven-day event from level 4.
class MissingResultScreen : public TaskWorldTest {
protected:
    MissingResultScreen() {
        LoadTable<VexaDailyTaskInfo>("\t1\t10\t1001_5\n\t2\t10\t1001_5\n");
        LoadTable<VexaTaskInfo>("\t0\tD\tI\n\t1\tD\tI\n\t9\tD\tI\n");
        LoadTable<VexaSevenDaysTaskInfo>("\t1\t1\t1\t9\t2\t1001_5\t10\n\t101\t-1\t-1\t0\t10\t1001_5\t0\n");
        RemoteConfigManager::Instance()->dailyReward = 3;
        RemoteConfigManager::Instance()->sevenDaysTaskActiveLevel = 4;
        DailyTaskManager::Instance()->UpdateConfig();
        SevenDaysTaskManager::Instance()->Init();
        LevelFlowHooks::Reset();
        MissingScreens::Install();
        // These six merges are the daily progress that a won level is expected to add once the
        // track is open.
        LevelManager::SetMergeCount(6);
        ClearRecords();
    }
    ~MissingResultScreen() override { LevelFlowHooks::Reset(); }

    // A won level: the level already counts as the next one when the result would open.
    static void WinLevel(int wonLevel) {
        Save().SetLevel(wonLevel + 1);
        // The hook must report that it took the form over; otherwise the checks that follow would
        // say nothing about the replacement.
        ASSERT_TRUE(LevelFlowHooks::ReplaceResultForm(ResultFormId));
    }
    static SevenDaysTaskManager& Tasks() { return *SevenDaysTaskManager::Instance(); }
};

struct WonLevelCase {
    const char* Name;
    int WonLevel;
    int DailyProgress;
    bool TasksOpen;
};

class MissingResultScreenLevels : public MissingResultScreen, public ::testing::WithParamInterface<WonLevelCase> {};

TEST_P(MissingResultScreenLevels, FeedsTheDailyTrackAndOpensTheSevenDayEventAtTheirLevels) {
    WinLevel(GetParam().WonLevel);
    EXPECT_EQ(Save().CurrentDailyTaskProgress(), GetParam().DailyProgress);
    EXPECT_EQ(Tasks().CheckIsUnlock(0), GetParam().TasksOpen);
}

// The saved levels are 2, 3 and 4. Level 2 is below both limits, 3 reaches the daily track's limit
// of 3, and 4 also reaches the event's limit of 4.
INSTANTIATE_TEST_SUITE_P(Levels, MissingResultScreenLevels,
                         ::testing::Values(WonLevelCase{"BeforeBoth", 1, 0, false},
                                           WonLevelCase{"DailyTrackOnly", 2, 6, false},
                                           WonLevelCase{"Both", 3, 6, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MissingResultScreen, RollsTheSevenDayRoundOnceItIsOver) {
    // Winning level 3 saves level 4, which opens the event, so there is a round start to read on
    // the next line.
    WinLevel(3);
    const auto start = Tasks().Data().ThisRoundStartTime;
    engine::Clock::Advance(engine::TimeSpan::FromDays(7));
    VexaTimeUtils::CheckNowTime();
    WinLevel(4);
    // The start moves by exactly one round from the old start.
    EXPECT_EQ(Tasks().Data().ThisRoundStartTime, start + SevenDaysTaskManager::RoundSeconds);
}

} // namespace
