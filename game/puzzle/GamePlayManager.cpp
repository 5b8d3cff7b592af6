#include "game/puzzle/GamePlayManager.h"

// Placeholders until the rules engine and its board land: no screen is registered, so nothing is dealt.
void GamePlayManager::SetWordData(int, const WordDataPtr&) {}

void GamePlayManager::SetWordDataWithLevelData(int, const SaveWordData&) {}

std::array<SaveWordData, GamePlayManager::wordCount> GamePlayManager::GetFormWordData() {
    return {};
}

std::vector<WordGroupData> GamePlayManager::GetGroupWordDatas() {
    return std::vector<WordGroupData>(6);
}
