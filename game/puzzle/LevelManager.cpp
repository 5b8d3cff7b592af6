#include "game/puzzle/LevelManager.h"

#include "framework/platform/VexaGameProvider.h"

void LevelManager::RegisterGameProvider() {
    auto& entries = VexaGameProvider::Registered();
    entries.CurMergeNum = &CurMergeNum;
    entries.MergeCount = &MergeCount;
}

int LevelManager::CurMergeNum() {
    return s_CurMergeNum;
}

int LevelManager::MergeCount() {
    return s_MergeCount;
}
