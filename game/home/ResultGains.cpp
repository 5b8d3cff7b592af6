/*
 * Hands a won level's gains to the managers that own them and rolls the timed rounds. It keeps no
 * state, so each call works on what the managers hold at that moment.
 */
#include "game/home/ResultGains.h"

#include "game/garden/DiggingManager.h"
#include "game/garden/GardenManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

void ResultGains::Commit() {
    CommitPassItems();
    CommitDailyProgress();
    CommitSeeds();
}

void ResultGains::CommitPassItems() {
    auto& pass = *PassManager::Instance();
    if (pass.CheckHaveShow(-1))
        pass.ConvertToCollectItem();
}

void ResultGains::CommitDailyProgress() {
    auto& daily = *DailyTaskManager::Instance();
    if (daily.CheckIsActive())
        daily.AddProgress(LevelManager::MergeCount());
}

void ResultGains::CommitSeeds() {
    GardenManager::Instance()->ConvertTempSeed();
}

void ResultGains::RollRounds() {
    SevenDaysTaskManager::Instance()->TryRefreshRound();
    PassManager::Instance()->TryRefreshRound();
    // The digging round is asked to roll only once CheckIsUnlock(0) holds; the other two are asked
    // on every call.
    if (DiggingManager::Instance()->CheckIsUnlock(0))
        DiggingManager::Instance()->TryRefreshRound();
}
