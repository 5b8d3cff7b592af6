#pragma once

#include "engine/base/LogCapture.h"
#include "game/garden/GardenManager.h"
#include "game/puzzle/AutoPlay.h"
#include "game/puzzle/LevelManager.h"
#include "game/state/CommonManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"

#include <gtest/gtest.h>

#include <string>

namespace result_test {

// The daily track on from level 1 and a level's gains waiting: 3 merges, 4 seeds, 2 pass items.
inline void PrepareGains() {
    RemoteConfigManager::Instance()->dailyReward = 1;
    DailyTaskManager::Instance()->UpdateConfig();
    LevelManager::SetMergeCount(3);
    GardenManager::Instance()->AddTempSeed(4);
    PassManager::Instance()->AddTempCollectItem(2);
}

// What a won level's gains change, read before the result opens.
struct Before {
    int points = SaveManager::Instance()->Integral();
    int words = static_cast<int>(LevelManager::CurBaseWordInfos().size());
    int seeds = SaveManager::Instance()->SeedCount();
    int daily = SaveManager::Instance()->CurrentDailyTaskProgress();
    int collected = PassManager::Instance()->Data().CollectedItemCount;
};

// The auto-player wins the level in play; it stops before the result opens, so the level flow goes on as for a
// player. runUntil(predicate, seconds) steps the world; false when the level did not complete.
template <class RunUntil> bool WinLevelByAutoPlay(RunUntil&& runUntil) {
    CommonManager::Instance()->IsGMActive = true;
    AutoPlay::StartAutoPlay();
    const bool won = runUntil([] { return LevelManager::HaveCompleted(); }, 15.0f);
    AutoPlay::StopAutoPlay();
    CommonManager::Instance()->IsGMActive = false;
    return won;
}

// The error lines logged since the last clear, one a line.
inline std::string ErrorLines(const engine::LogCapture& logs) {
    std::string lines;
    for (const auto& message : logs.Messages()) {
        if (message.Level == engine::LogLevel::Error)
            lines += message.Text + "\n";
    }
    return lines;
}

// The languages the result screens are drawn in, with their title and skip texts.
struct LanguageCase {
    const char* language;
    const char* title;
    const char* skip;
};

inline auto Languages() {
    return ::testing::Values(LanguageCase{"English", "Level complete!", "Tap to skip"},
                             LanguageCase{"German", "Level geschafft!", "Tippen zum Überspringen"},
                             LanguageCase{"Japanese", "レベルクリア！", "タップでスキップ"},
                             LanguageCase{"Thai", "ผ่านด่านแล้ว!", "แตะเพื่อข้าม"});
}

inline std::string LanguageName(const ::testing::TestParamInfo<LanguageCase>& info) {
    return info.param.language;
}

} // namespace result_test
