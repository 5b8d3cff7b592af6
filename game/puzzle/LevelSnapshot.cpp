/*
 * Gathers what LevelManager and GamePlayManager hold about the level in play into one LevelData
 * record and passes it to the save manager.
 */
#include "game/puzzle/LevelSnapshot.h"

#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/state/SaveManager.h"

LevelData TakeLevelSnapshot() {
    // The arguments go by position, so their order must follow the LevelData constructor.
    return LevelData(LevelManager::CurLevel(), LevelManager::CurMergeNum(), GamePlayManager::GetFormWordData(),
                     LevelManager::Level2WordCache(), LevelManager::Level3WordCache(),
                     GamePlayManager::CanMergeGroups(), GamePlayManager::CanMergeWords(),
                     GamePlayManager::GetGroupWordDatas(), GamePlayManager::CollectWords(), {},
                     LevelManager::RelationshipDatas());
}

void SaveLevelInPlay() {
    SaveManager::Instance()->SaveLevelData(TakeLevelSnapshot());
}
