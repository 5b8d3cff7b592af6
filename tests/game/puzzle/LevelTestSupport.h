#pragma once

#include "engine/testing/World.h"
#include "game/tables/RelationshipData.h"
#include "game/puzzle/GameEditorManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/tables/RelationshipData.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace puzzle_test {

// Middle words wanted under each of the six final words.
using Shape = std::array<int, 6>;

// A well-formed level: final i is "<tag>F<i>"; its first shape[i] children are middle words "<tag>F<i>M<j>" with base
// words "<tag>F<i>M<j>b<k>", the others base words "<tag>F<i>c<j>". The finals' relationships come first, then the
// middle words' ones.
inline std::vector<RelationshipData> LevelOf(const Shape& shape, const std::string& tag = "") {
    std::vector<RelationshipData> finals;
    std::vector<RelationshipData> middles;
    for (int i = 0; i < 6; ++i) {
        const std::string final = tag + "F" + std::to_string(i);
        std::vector<std::string> children;
        for (int j = 0; j < 4; ++j) {
            if (j < shape[static_cast<std::size_t>(i)]) {
                const std::string middle = final + "M" + std::to_string(j);
                children.push_back(middle);
                std::vector<std::string> bases;
                for (int k = 0; k < 4; ++k)
                    bases.push_back(middle + "b" + std::to_string(k));
                middles.emplace_back(middle, bases);
            } else {
                children.push_back(final + "c" + std::to_string(j));
            }
        }
        finals.emplace_back(final, children);
    }
    finals.insert(finals.end(), middles.begin(), middles.end());
    return finals;
}

// The keys of the records, in order.
inline std::vector<std::string> Keys(const std::vector<WordDataPtr>& words) {
    std::vector<std::string> keys;
    for (const auto& word : words)
        keys.push_back(word->Key);
    return keys;
}

// A headless world with the level model cleared, level 7 in play and a level test run open, so that every fault the
// builder reports is kept.
class LevelTest : public ::testing::Test {
protected:
    static constexpr int kLevel = 7;
    inline static const std::unordered_map<std::string, VexaBaseMiddleMappingInfo> kNoIcons;

    explicit LevelTest(engine::testing::WorldOptions options = {}) : world(std::move(options)) {
        LevelManager::Reset();
        LevelManager::SetCurLevel(kLevel);
        LevelManager::privateSeedOverride() = 1;
        // The language's mapping is not loaded here: middle words get no icon unless a test maps them.
        LevelManager::middleMappingOverride() = &kNoIcons;
        GameEditorManager::Instance()->StartTest();
    }

    // Builds the level's tree, dictionary and queues from a fresh state.
    static void Build(const std::vector<RelationshipData>& relationships) {
        LevelManager::Reset();
        LevelManager::RelationshipDatas() = relationships;
        LevelManager::FillWordTreeByRelationships(relationships);
        LevelManager::FillWordDataDic();
    }

    // What the level error log holds for the level in play.
    static std::vector<std::string> LevelErrors() {
        const auto* errors = GameEditorManager::Instance()->errorLevels.Find(kLevel);
        return errors ? *errors : std::vector<std::string>();
    }

    engine::testing::World world;
};

} // namespace puzzle_test
