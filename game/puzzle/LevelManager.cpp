#include "game/puzzle/LevelManager.h"

int LevelManager::CurMergeNum() {
    return s_CurMergeNum;
}

int LevelManager::MergeCount() {
    return s_MergeCount;
}
