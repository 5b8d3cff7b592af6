#pragma once

#include "game/puzzle/WordData.h"

#include <array>
#include <string>
#include <vector>

// The rules engine of the level screen.
class GamePlayManager {
public:
    static constexpr int rowSize = 4;
    static constexpr int rowCount = 6;
    static constexpr int wordCount = 24;

    // Puts the word into tile wordID of the level screen; nothing while no screen is registered.
    static void SetWordData(int wordID, const WordDataPtr& data);
    // Puts the saved slot into tile wordID of the level screen.
    static void SetWordDataWithLevelData(int wordID, const SaveWordData& data);
    // The board for the level save, slot 0 to 23.
    static std::array<SaveWordData, wordCount> GetFormWordData();
    // The six banners for the level save, banner 0 first.
    static std::vector<WordGroupData> GetGroupWordDatas();

    // Hint lists of groups and words that can be merged, saved with the level.
    inline static std::vector<std::string> CanMergeGroups;
    inline static std::vector<std::string> CanMergeWords;
    // Keys of the level's super-hint collect words.
    inline static std::vector<std::string> CollectWords;

    // Runs at every remote-configuration apply; counts the runs until the settings it takes exist.
    static void UpdateConfig() { ++s_UpdateCount; }
    static int UpdateCount() { return s_UpdateCount; }

private:
    inline static int s_UpdateCount = 0;
};
