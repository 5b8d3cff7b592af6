/*
 * Builds the saved level record from the live lists and resets it.
 */
#include "game/state/LevelData.h"

// The lists come in by value and are moved on, so a caller that passes its own list keeps it. The
// parameters are ordered differently from the fields, so match them by name.
LevelData::LevelData(int level, int curMergeNum, std::array<SaveWordData, 24> sceneWordData,
                     std::vector<WordDataPtr> level2WordCache, std::vector<WordDataPtr> level3WordCache,
                     std::vector<std::string> canMergeGroups, std::vector<std::string> canMergeWords,
                     std::vector<WordGroupData> groupItems, std::vector<std::string> itemCollectWords,
                     std::vector<std::string> canCollectGoldWords, std::vector<RelationshipData> relationshipDatas)
    : Level(level), SceneWordData(std::move(sceneWordData)), CurMergeNum(curMergeNum),
      RelationshipDatas(std::move(relationshipDatas)), CanMergeGroups(std::move(canMergeGroups)),
      CanMergeWords(std::move(canMergeWords)), ItemCollectWords(std::move(itemCollectWords)),
      CanCollectGoldWords(std::move(canCollectGoldWords)), Level2WordCache(std::move(level2WordCache)),
      Level3WordCache(std::move(level3WordCache)), GroupItems(std::move(groupItems)) {}

void LevelData::Clear() {
    Level = 0;
    CurMergeNum = 0;
    // The array has a fixed size, so it is overwritten with 24 default slots.
    SceneWordData = {};
    CanMergeGroups.clear();
    CanMergeWords.clear();
    Level2WordCache.clear();
    Level3WordCache.clear();
    // Emptying this list is what marks the record as not to be resumed.
    RelationshipDatas.clear();
    GroupItems.clear();
}
