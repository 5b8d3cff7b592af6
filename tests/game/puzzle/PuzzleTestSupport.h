#pragma once

#include "engine/testing/WorldTest.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/HeadlessGamePlayForm.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/state/SaveManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A level in play at level 10, as the level screen starts it. The world's reset brings the level state back between
// tests.
inline void StartPuzzleState() {
    LevelManager::SetIsInGame(true);
    LevelManager::SetCurLevel(10);
}

// A hand-built level on a headless board registered as the level screen, with the form operations and the level
// save recorded.
class PuzzleTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        StartPuzzleState();
        board = HeadlessGamePlayForm::CreateRegistered();
        LevelFlowHooks::SaveLevelData = [this] { ++saves; };
        LevelFlowHooks::OpenUIForm = [this](int id) { opened.push_back(id); };
        LevelFlowHooks::CloseUIForm = [this](int id) { closed.push_back(id); };
        LevelFlowHooks::HasUIForm = [this](int id) {
            return formsOpen && std::find(opened.begin(), opened.end(), id) != opened.end();
        };
    }
    void TearDown() override {
        board.reset();
        // The hooks capture the fixture, which is gone before the world ends.
        LevelFlowHooks::Reset();
    }

    WordDataPtr AddWord(const std::string& key, std::optional<std::string> parent, WordType type, int colorTag = 0) {
        auto word = std::make_shared<WordData>();
        word->Key = key;
        word->ParentKey = std::move(parent);
        word->Type = type;
        word->ColorTag = colorTag;
        LevelManager::WordDatas()[key] = word;
        return word;
    }
    void Final(const std::string& key, int colorTag = 0) { AddWord(key, std::nullopt, WordType::Final, colorTag); }
    void Middle(const std::string& key, const std::string& parent) { AddWord(key, parent, WordType::Middle); }
    // Four base words key+"a" .. key+"d" under parent.
    void Group(const std::string& key, const std::string& parent) {
        for (const char* suffix : {"a", "b", "c", "d"})
            AddWord(key + suffix, parent, WordType::Base);
    }
    // A base word whose parent has no other word: it never completes a row.
    void Filler(const std::string& key) { AddWord(key, "of-" + key, WordType::Base); }

    // Deals the 24 keys, slot 0 first; a key not yet known becomes a filler.
    void Deal(const std::vector<std::string>& keys) {
        for (int id = 0; id < static_cast<int>(keys.size()); ++id) {
            if (!LevelManager::WordDatas().contains(keys[id]))
                Filler(keys[id]);
            GamePlayManager::SetWordData(id, LevelManager::WordDatas().at(keys[id]));
        }
    }
    // Deals the placed keys; every other slot id gets the filler "x<id>".
    void DealPlaced(const std::map<int, std::string>& placed) {
        std::vector<std::string> keys;
        for (int id = 0; id < GamePlayManager::wordCount; ++id)
            keys.push_back(placed.contains(id) ? placed.at(id) : "x" + std::to_string(id));
        Deal(keys);
    }
    // Row 0 holds the group's words a, b and c, tile 7 its word d: swapping tiles 3 and 7 completes row 0.
    void DealGroupAcrossRows(const std::string& group) {
        DealPlaced({{0, group + "a"}, {1, group + "b"}, {2, group + "c"}, {7, group + "d"}});
    }
    void QueueMiddle(const std::vector<std::string>& keys) {
        for (const auto& key : keys) {
            if (!LevelManager::WordDatas().contains(key))
                Filler(key);
            LevelManager::Level3WordCache().push_back(LevelManager::WordDatas().at(key));
        }
    }

    std::vector<std::string> RowKeys(int row) const {
        std::vector<std::string> keys;
        for (int slot = 0; slot < GamePlayManager::rowSize; ++slot) {
            const auto& word = board->WordItems()[row * GamePlayManager::rowSize + slot]->wordData;
            keys.push_back(word ? word->Key : "");
        }
        return keys;
    }
    const WordItemPtr& Tile(int id) const { return board->WordItems().at(id); }

    // Every tile shown and free to move except the solved rows, and no copy still in flight.
    void ExpectBoardAtRest() const {
        for (const auto& tile : board->WordItems()) {
            EXPECT_EQ(tile->Alpha(), 1.0f) << "tile " << tile->ID;
            EXPECT_FALSE(tile->IsInterlocked && !tile->HaveMerged) << "tile " << tile->ID;
        }
        EXPECT_EQ(board->FakesInUse(), 0);
        EXPECT_EQ(GamePlayManager::MixMergeNum(), 0);
        EXPECT_TRUE(TouchManager::CanBeInteracted());
        EXPECT_TRUE(TouchManager::CanTapBtn());
        EXPECT_FALSE(TouchManager::HaveMiddleAni());
    }

    int PlayerLevel() const { return SaveManager::Instance()->_PlayerData().Level; }

    std::shared_ptr<HeadlessGamePlayForm> board;
    int saves = 0;
    std::vector<int> opened;
    std::vector<int> closed;
    bool formsOpen = true;
};
