#include "game/puzzle/LevelManager.h"

#include "engine/base/Exception.h"
#include "framework/platform/VexaGameProvider.h"

void LevelManager::RegisterGameProvider() {
    auto& entries = VexaGameProvider::Registered();
    entries.CurMergeNum = &CurMergeNum;
    entries.MergeCount = &MergeCount;
}

// Placeholders until the level model and the laying land.
namespace {
[[noreturn]] void NotBuilt() {
    throw engine::NotSupportedException("The level model is not built yet.");
}
} // namespace

void LevelManager::Reset() {
    NotBuilt();
}
void LevelManager::FillWordTreeByRelationships(const std::vector<RelationshipData>&) {
    NotBuilt();
}
void LevelManager::FillWordDataDic() {
    NotBuilt();
}
void LevelManager::FillWordDataDicWithLevelData() {
    NotBuilt();
}
std::vector<RelationshipData> LevelManager::ParseRelationshipData(const std::optional<std::string>&) {
    NotBuilt();
}
std::vector<RelationshipData> LevelManager::ParseRelationshipData(const std::optional<std::vector<RelationshipData>>&) {
    NotBuilt();
}
std::vector<RelationshipData> LevelManager::ParseRelationshipData(const std::optional<RelationshipData>&) {
    NotBuilt();
}
const std::vector<VexaBaseLevelInfo>& LevelManager::RandomLevelInfo() {
    NotBuilt();
}
int LevelManager::GetLevelMergeCount(int) {
    NotBuilt();
}
std::shared_ptr<VexaRandomLevelInfo> LevelManager::ChooseRandomLevelRule(int) {
    NotBuilt();
}
void LevelManager::LayingWordBlocksWithRandomRelationships(const std::vector<std::string>&) {
    NotBuilt();
}
void LevelManager::LayingWordBlocks(const VexaBaseLevelInfo&) {
    NotBuilt();
}
void LevelManager::LayingWordBlocksWithRandomRelationships(const std::vector<RelationshipData>&, int, int) {
    NotBuilt();
}
void LevelManager::LayingWordBlocksWithLevelData(const LevelData&) {
    NotBuilt();
}
std::vector<RelationshipData> LevelManager::CreateRandomLevelData(int, bool) {
    NotBuilt();
}
std::vector<RelationshipData> LevelManager::CollectRelationShipData(const std::vector<RelationshipData>&,
                                                                    const std::string&) {
    NotBuilt();
}
