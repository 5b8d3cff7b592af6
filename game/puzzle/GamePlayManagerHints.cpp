#include "game/puzzle/GamePlayManager.h"

#include "engine/base/Random.h"
#include "game/puzzle/LevelManager.h"
#include "game/shell/SaveManager.h"

#include <algorithm>
#include <unordered_map>

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The board's tiles outside banners, grouped by parent in order of each parent's first tile.
engine::OrderedMap<std::string, std::vector<WordItemPtr>> GroupsOnBoard(const IGamePlayForm& gamePlayForm) {
    engine::OrderedMap<std::string, std::vector<WordItemPtr>> groups;
    for (const auto& tile : gamePlayForm.WordItems())
        if (tile && !tile->HaveMerged && tile->wordData && tile->wordData->ParentKey)
            groups[*tile->wordData->ParentKey].push_back(tile);
    return groups;
}

int RevealedCount(const std::vector<WordItemPtr>& tiles) {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](const WordItemPtr& tile) {
        return Contains(GamePlayManager::CanMergeWords, tile->wordData->Key);
    }));
}

std::vector<WordItemPtr> NotRevealed(const std::vector<WordItemPtr>& tiles) {
    std::vector<WordItemPtr> result;
    for (const auto& tile : tiles)
        if (!Contains(GamePlayManager::CanMergeWords, tile->wordData->Key))
            result.push_back(tile);
    return result;
}

// Full-group mode: the group to colour whole, or the rest of the last group on the board.
std::vector<WordItemPtr> ChooseFullGroup(const engine::OrderedMap<std::string, std::vector<WordItemPtr>>& groups) {
    std::vector<const std::vector<WordItemPtr>*> candidates;
    for (const auto& [parent, tiles] : groups)
        if (tiles.size() == GamePlayManager::rowSize && RevealedCount(tiles) == 0)
            candidates.push_back(&tiles);
    const auto& revealed = GamePlayManager::CanMergeWords;
    if (candidates.empty()) {
        if (groups.Count() == 1)
            return NotRevealed(groups.begin()->second);
        return {};
    }
    if (revealed.empty() || candidates.size() == 1)
        return *candidates.front();

    // Prefer a group whose colour differs from the revealed words at even positions still on the board.
    std::unordered_map<std::string, int> colours;
    for (const auto& [parent, tiles] : groups)
        for (const auto& tile : tiles)
            colours.emplace(tile->wordData->Key, tile->wordData->ColorTag);
    for (const auto* candidate : candidates) {
        const int colour = candidate->front()->wordData->ColorTag;
        bool matches = false;
        for (std::size_t i = 0; i < revealed.size() && !matches; i += 2) {
            const auto found = colours.find(revealed[i]);
            matches = found != colours.end() && found->second == colour;
        }
        if (!matches)
            return *candidate;
    }
    return *candidates.front();
}

// Partial mode: more words of a partly revealed group, else the first words of an unrevealed complete group.
std::vector<WordItemPtr> ChoosePartial(const engine::OrderedMap<std::string, std::vector<WordItemPtr>>& groups,
                                       int hintCount) {
    for (const auto& [parent, tiles] : groups) {
        const int revealed = RevealedCount(tiles);
        if (tiles.size() == GamePlayManager::rowSize && revealed > 0 && revealed < GamePlayManager::rowSize) {
            auto rest = NotRevealed(tiles);
            rest.resize(std::min<std::size_t>(rest.size(), std::max(0, std::min(hintCount, 4 - revealed))));
            return rest;
        }
    }
    for (const auto& [parent, tiles] : groups) {
        if (tiles.size() == GamePlayManager::rowSize && RevealedCount(tiles) == 0) {
            std::vector<WordItemPtr> first = tiles;
            first.resize(std::max(0, std::min(hintCount, GamePlayManager::rowSize)));
            return first;
        }
    }
    return {};
}

} // namespace

void GamePlayManager::RemoveGroupPropData(const std::string& parentKey) {
    std::erase(CanMergeGroups, parentKey);
}

void GamePlayManager::RemoveWordPropData(const std::vector<std::string>& keys) {
    std::erase_if(CanMergeWords,
                  [&keys](const std::string& word) { return std::find(keys.begin(), keys.end(), word) != keys.end(); });
}

void GamePlayManager::MergeCollectWords(const RowItems& words, const WaitCallback&) {
    for (const auto& tile : words) {
        auto& word = *tile->wordData;
        if (word.IsCollectItem) {
            word.IsCollectItem = false;
            word.CanCollectGold = false;
        }
        word.IsSeedWord = false;
        word.IsKettleWord = false;
    }
}

void GamePlayManager::MergeGoldWords(const RowItems& words) {
    for (const auto& tile : words)
        tile->wordData->CanCollectGold = false;
}

void GamePlayManager::SetCollectItem() {
    CollectWords.clear();
    std::vector<std::string> keys = LevelManager::CurBaseWordInfos();
    if (keys.size() < 10)
        return;
    const std::size_t count = keys.size() / 10;
    for (std::size_t i = 0; i < count && !keys.empty(); ++i) {
        const int index = engine::Random::Range(0, static_cast<int>(keys.size()));
        const std::string key = keys[index];
        keys.erase(keys.begin() + index);
        if (auto found = LevelManager::WordDatas().find(key); found != LevelManager::WordDatas().end())
            found->second->IsCollectItem = true;
        CollectWords.push_back(key);
    }
}

void GamePlayManager::SetCollectItemWithLevelData(const std::vector<std::string>& keys) {
    CollectWords = keys;
    for (const auto& key : keys)
        if (auto found = LevelManager::WordDatas().find(key); found != LevelManager::WordDatas().end())
            found->second->IsCollectItem = true;
}

std::vector<WordItemPtr> GamePlayManager::HandleWordProp4() {
    const auto gamePlayForm = Form();
    if (!gamePlayForm)
        return {};
    for (const auto& [parent, tiles] : GroupsOnBoard(*gamePlayForm))
        if (tiles.size() == rowSize)
            return tiles;
    return {};
}

bool GamePlayManager::HandleMergeHint() {
    const auto gamePlayForm = Form();
    if (!gamePlayForm)
        return false;
    int quantity = mergeHintEffectiveQuantity;
    bool revealed = false;
    std::unordered_map<std::string, int> counts;
    for (const auto& tile : gamePlayForm->WordItems()) {
        if (!tile || tile->HaveMerged || !tile->wordData || !tile->wordData->ParentKey)
            continue;
        const std::string& parent = *tile->wordData->ParentKey;
        if (Contains(CanMergeGroups, parent))
            continue;
        if (++counts[parent] != rowSize)
            continue;
        CanMergeGroups.push_back(parent);
        gamePlayForm->ShowTips(parent, tile->wordData->ColorTag);
        revealed = true;
        if (quantity == 1)
            return true;
        --quantity;
    }
    return revealed;
}

std::vector<WordItemPtr> GamePlayManager::HandleWordProp(int hintCount) {
    const auto gamePlayForm = Form();
    if (!gamePlayForm)
        return {};
    const auto groups = GroupsOnBoard(*gamePlayForm);
    std::vector<WordItemPtr> result = hintCount == rowSize ? ChooseFullGroup(groups) : ChoosePartial(groups, hintCount);
    for (const auto& tile : result)
        CanMergeWords.push_back(tile->wordData->Key);
    return result;
}

int GamePlayManager::GetSuperHintCollectThreshold() {
    if (SuperHintThreshold.empty())
        return 0;
    const int time = SaveManager::Instance()->SuperHintActiveTime();
    if (time >= 0 && time < static_cast<int>(SuperHintThreshold.size()))
        return SuperHintThreshold[time];
    return SuperHintThreshold.back();
}

engine::Task<void> GamePlayManager::CheckActiveSuperHint() {
    co_return;
}

void GamePlayManager::StartAutoHint() {}

void GamePlayManager::StopAutoHint() {
    if (autoHint)
        autoHint->Cancel();
}

void GamePlayManager::ResetAutoHint() {
    AutoHintCD = 0.0f;
    AutoHintHaveShowGroup = false;
}

engine::Task<void> GamePlayManager::AutoHintHandle() {
    co_return;
}

void GamePlayManager::CancelGroupPropVisual(const std::string& parentKey) {
    std::erase(CanMergeGroups, parentKey);
}

void GamePlayManager::SetSeedWord() {}
void GamePlayManager::SetKettleWord() {}
void GamePlayManager::ReceiveGoldWord(engine::Vector2) {}
void GamePlayManager::AddCollectProgress(engine::Vector2, engine::Vector2) {}
void GamePlayManager::AddSeedCollectProgress(engine::Vector2, engine::Vector2) {}
void GamePlayManager::AddKettleCollectProgress(engine::Vector2, engine::Vector2) {}

engine::Task<void> GamePlayManager::CheckActivePropBee() {
    co_return;
}
engine::Task<void> GamePlayManager::CheckActivePropFlower() {
    co_return;
}
engine::Task<void> GamePlayManager::CheckActivePropMagicWand() {
    co_return;
}
engine::Task<void> GamePlayManager::CheckActiveButterfly() {
    co_return;
}

void GamePlayManager::UpdateConfig() {
    UpdateSuperHintConfig();
    UpdateAutoHintConfig();
    UpdateItemConfig();
}
void GamePlayManager::UpdateSuperHintConfig() {}
void GamePlayManager::UpdateAutoHintConfig() {}
void GamePlayManager::UpdateItemConfig() {}
