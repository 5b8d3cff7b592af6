#include "game/puzzle/LevelManager.h"

#include "engine/base/Exception.h"

// Placeholders until the level flow lands.
namespace {
[[noreturn]] void NotBuilt() {
    throw engine::NotSupportedException("The level flow is not built yet.");
}
} // namespace

void LevelManager::StartLevel(int) {
    NotBuilt();
}
void LevelManager::StartLevel(const LevelData&) {
    NotBuilt();
}
void LevelManager::AddMergeCount() {
    NotBuilt();
}
std::vector<WordDataPtr> LevelManager::GetNewWordDatas(int) {
    NotBuilt();
}
engine::Task<void> LevelManager::CheckMergeConfirm() {
    NotBuilt();
}
void LevelManager::LevelCompleted() {
    NotBuilt();
}
engine::Task<void> LevelManager::OnLevelCompleted() {
    NotBuilt();
}
