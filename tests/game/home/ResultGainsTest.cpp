#include "game/home/ResultGains.h"

#include "game/garden/GardenManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "tests/game/tasks/FeatureTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 2024-01-15 08:00 UTC.
constexpr std::int64_t T0 = 1705305600;

// A won level whose 6 merges, 4 seeds and 3 pass items wait for the result screen; the daily track opens at level
// 3 and the pass past level 5 (its round starts when the pass first looks at the player's level).
class ResultGainsTest : public FeatureWorldTest {
protected:
    ResultGainsTest() {
        SetNow(T0);
        LoadTable<VexaDailyTaskInfo>("\t1\t10\t1001_5\n\t2\t10\t1001_5\n");
        LoadTable<VexaPassRewardInfo>("\t1\t0\t1001_10\t2002_1\t10\n");
        RemoteConfigManager::Instance()->dailyReward = 3;
        RemoteConfigManager::Instance()->pass = {5, 72, 24, 5};
        DailyTaskManager::Instance()->UpdateConfig();
        PassManager::Instance()->Init();
        LevelManager::SetMergeCount(6);
    }
    // The level flow's part of a won level: the gains picked up in play, then the player's level advanced.
    static void WinLevel(int wonLevel) {
        Save().SetLevel(wonLevel);
        GardenManager::Instance()->AddTempSeed(4);
        PassManager::Instance()->AddTempCollectItem(3);
        Save().SetLevel(wonLevel + 1);
    }
    static PassManager::PassSaveData& Pass() { return PassManager::Instance()->Data(); }
};

struct GainCase {
    const char* Name;
    int WonLevel;
    int DailyProgress;
    int PassItems;
};

class ResultGainsLevels : public ResultGainsTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(ResultGainsLevels, EachFeatureTakesTheLevelsGainsOnceItIsOpen) {
    WinLevel(GetParam().WonLevel);
    ResultGains::Commit();
    EXPECT_EQ(Save().CurrentDailyTaskProgress(), GetParam().DailyProgress);
    EXPECT_EQ(Save().SeedCount(), 4) << "the seeds of a won level always join the garden";
    EXPECT_EQ(Save().TempSeedCount(), 0);
    EXPECT_EQ(Pass().CollectedItemCount, GetParam().PassItems);
    EXPECT_EQ(Pass().TempCollectedItemCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ResultGainsLevels,
                         ::testing::Values(GainCase{"BeforeBoth", 1, 0, 0}, GainCase{"DailyTrackOnly", 3, 6, 0},
                                           GainCase{"Both", 6, 6, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
