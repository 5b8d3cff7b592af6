#pragma once

#include "engine/json/JsonRecord.h"
#include "game/state/WordData.h"
#include "game/tables/RelationshipData.h"

#include <array>
#include <string>
#include <vector>

// The level in progress as saved under "LevelDataKey". The record holds copies of the lists it is given; the save
// manager refreshes it from the live state at every save.
struct LevelData {
    LevelData() = default;
    LevelData(int level, int curMergeNum, std::array<SaveWordData, 24> sceneWordData,
              std::vector<WordDataPtr> level2WordCache, std::vector<WordDataPtr> level3WordCache,
              std::vector<std::string> canMergeGroups, std::vector<std::string> canMergeWords,
              std::vector<WordGroupData> groupItems, std::vector<std::string> itemCollectWords,
              std::vector<std::string> canCollectGoldWords, std::vector<RelationshipData> relationshipDatas);

    // Forgets the level without dropping the record: level and count 0, 24 empty slots, the hint lists, queues,
    // relationships and banners emptied. ItemCollectWords and CanCollectGoldWords keep their contents.
    void Clear();

    int Level = 0;
    std::array<SaveWordData, 24> SceneWordData;
    int CurMergeNum = 0;
    // Empty marks a record that is not resumed.
    std::vector<RelationshipData> RelationshipDatas;
    std::vector<std::string> CanMergeGroups;
    std::vector<std::string> CanMergeWords;
    std::vector<std::string> ItemCollectWords;
    // Never filled; kept for the stored format.
    std::vector<std::string> CanCollectGoldWords;
    std::vector<WordDataPtr> Level2WordCache;
    std::vector<WordDataPtr> Level3WordCache;
    std::vector<WordGroupData> GroupItems;

    VEXA_JSON_RECORD(LevelData, VEXA_FIELD(Level), VEXA_FIELD(SceneWordData), VEXA_FIELD(CurMergeNum),
                     VEXA_FIELD(RelationshipDatas), VEXA_FIELD(CanMergeGroups), VEXA_FIELD(CanMergeWords),
                     VEXA_FIELD(ItemCollectWords), VEXA_FIELD(CanCollectGoldWords), VEXA_FIELD(Level2WordCache),
                     VEXA_FIELD(Level3WordCache), VEXA_FIELD(GroupItems))
};
