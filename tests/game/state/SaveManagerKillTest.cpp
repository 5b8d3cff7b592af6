#include "framework/core/DefaultSettingHelper.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/LevelSnapshot.h"
#include "game/state/LevelData.h"
#include "game/state/SaveManager.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The settings store in its file, as the app keeps it.
class SaveManagerKillTest : public SaveManagerWorldTest {
protected:
    static void UseSettingsFile(engine::appfw::SettingComponent& settings) {
        settings.SetSettingHelper(std::make_shared<DefaultSettingHelper>());
        settings.Load();
    }

    // Runs in the child until it is killed: each turn advances the player's level, saves it, saves a level record
    // of that level, and then reports the level through the pipe.
    [[noreturn]] void AdvanceAndSaveUntilKilled(int reportFd) {
        Restart();
        UseSettingsFile(*settings);
        SaveManager& save = Save();
        for (int level = save.Level();;) {
            ++level;
            save.SetLevel(level);
            LevelManager::SetCurLevel(level);
            LevelManager::SetCurMergeNum(level % 9);
            LevelManager::Level2WordCache().assign(
                12, std::make_shared<WordData>("F", WordType::Base, "W" + std::to_string(level), 2,
                                               engine::Color::white(), std::nullopt, false, false, false, false));
            LevelManager::RelationshipDatas().assign(6, RelationshipData("F", {"A", "B", "C", "D"}));
            SaveLevelInPlay();
            if (write(reportFd, &level, sizeof level) != static_cast<ssize_t>(sizeof level))
                _exit(2);
        }
    }

    // Forks a saver, kills it after the delay and answers the last level it reported (or `last` without a report).
    int RunSaverFor(std::chrono::milliseconds delay, int last) {
        int fds[2];
        if (pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe";
            return last;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            AdvanceAndSaveUntilKilled(fds[1]);
        }
        close(fds[1]);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver stopped by itself: " << status;
        int level = 0;
        while (read(fds[0], &level, sizeof level) == static_cast<ssize_t>(sizeof level))
            last = level;
        close(fds[0]);
        return last;
    }
};

TEST_F(SaveManagerKillTest, AKilledSaveNeverLosesAReportedLevelAndItsLevelRecordAlwaysLoads) {
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> delayMs(10, 150);
    int reported = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        reported = RunSaverFor(std::chrono::milliseconds(delayMs(random)), reported);

        // A fresh read of the file, as the next run of the app makes it.
        DefaultSettingHelper fresh;
        ASSERT_TRUE(fresh.Load());
        if (reported == 0)
            continue;
        ASSERT_TRUE(fresh.HasSetting(SaveManager::playerDataKey));
        ASSERT_TRUE(fresh.HasSetting(SaveManager::levelDataKey));
        PlayerData player;
        LevelData level;
        ASSERT_NO_THROW(player = engine::json::FromJson<PlayerData>(fresh.GetString(SaveManager::playerDataKey)));
        ASSERT_NO_THROW(level = engine::json::FromJson<LevelData>(fresh.GetString(SaveManager::levelDataKey)));
        EXPECT_GE(player.Level, reported);
        EXPECT_GE(level.Level, reported);
        EXPECT_LE(level.Level, player.Level);
        EXPECT_EQ(level.Level2WordCache.size(), 12u);
    }
    EXPECT_GT(reported, 0) << "no saver got as far as one save";
}

} // namespace
