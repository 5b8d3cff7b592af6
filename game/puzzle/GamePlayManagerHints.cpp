/*
 * Chooses which groups and words of the board to hint, runs the timed automatic hint and the
 * super-hint check, and takes their settings from RemoteConfigManager. CanMergeGroups() and
 * CanMergeWords() hold what has been hinted and steer later choices. Choosing is kept apart from
 * recording: HandleMergeHint and HandleWordProp choose and then add to the lists, while
 * CanMergeHint and CanWordHint make the same kind of choice and change nothing. AutoHintHandle
 * alternates between group and word hints until its level ends or its token is cancelled.
 */
#include "game/puzzle/GamePlayManager.h"

#include "engine/base/Time.h"
#include "engine/runtime/OperationCanceledException.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopItemType.h"

#include <algorithm>
#include <unordered_map>

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The board's tiles outside banners, grouped by parent in order of each parent's first tile.
engine::OrderedMap<std::string, std::vector<WordItemPtr>> GroupsOnBoard(const IGamePlayForm& gamePlayForm) {
    // Merged tiles are left out, so a group's size is the number of its tiles still in play. Tiles
    // that get in have word data, which the helpers below dereference without a test.
    engine::OrderedMap<std::string, std::vector<WordItemPtr>> groups;
    for (const auto& tile : gamePlayForm.WordItems())
        if (tile && !tile->HaveMerged && tile->wordData && tile->wordData->ParentKey)
            groups[*tile->wordData->ParentKey].push_back(tile);
    return groups;
}

int RevealedCount(const std::vector<WordItemPtr>& tiles) {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](const WordItemPtr& tile) {
        return Contains(GamePlayManager::CanMergeWords(), tile->wordData->Key);
    }));
}

std::vector<WordItemPtr> NotRevealed(const std::vector<WordItemPtr>& tiles) {
    // Keeps the order of the tiles, so that ChoosePartial can cut the list from the end.
    std::vector<WordItemPtr> result;
    for (const auto& tile : tiles)
        if (!Contains(GamePlayManager::CanMergeWords(), tile->wordData->Key))
            result.push_back(tile);
    return result;
}

// Full-group mode: the group to colour whole, or the rest of the last group on the board.
std::vector<WordItemPtr> ChooseFullGroup(const engine::OrderedMap<std::string, std::vector<WordItemPtr>>& groups) {
    // Pointers into groups, which must stay unchanged until the chosen group is copied out on
    // return.
    std::vector<const std::vector<WordItemPtr>*> candidates;
    for (const auto& [parent, tiles] : groups)
        if (tiles.size() == GamePlayManager::rowSize && RevealedCount(tiles) == 0)
            candidates.push_back(&tiles);
    const auto& revealed = GamePlayManager::CanMergeWords();
    if (candidates.empty()) {
        // No untouched complete group is left. A single remaining group gives its unrevealed
        // tiles, possibly none; with several groups nothing is chosen, even if one is partly
        // revealed.
        if (groups.Count() == 1)
            return NotRevealed(groups.begin()->second);
        return {};
    }
    // Either there is no revealed colour to avoid or there is no choice.
    if (revealed.empty() || candidates.size() == 1)
        return *candidates.front();

    // Prefer a group whose colour differs from the revealed words at even positions still on the board.
    std::unordered_map<std::string, int> colours;
    for (const auto& [parent, tiles] : groups)
        for (const auto& tile : tiles)
            colours.emplace(tile->wordData->Key, tile->wordData->ColorTag);
    for (const auto* candidate : candidates) {
        // The first tile stands for the colour of its group; candidates have rowSize tiles, so
        // front() exists.
        const int colour = candidate->front()->wordData->ColorTag;
        bool matches = false;
        // Looks at positions 0, 2, 4 and so on. If the word at position 0 is on the board with
        // colour 1, a candidate of colour 1 is passed over for a later one of colour 2. A word
        // that has left the board is not in colours and rules nothing out.
        for (std::size_t i = 0; i < revealed.size() && !matches; i += 2) {
            const auto found = colours.find(revealed[i]);
            matches = found != colours.end() && found->second == colour;
        }
        if (!matches)
            return *candidate;
    }
    // Each candidate shares a colour with a compared word, so the order on the board decides.
    return *candidates.front();
}

// Partial mode: more words of a partly revealed group, else the first words of an unrevealed complete group.
std::vector<WordItemPtr> ChoosePartial(const engine::OrderedMap<std::string, std::vector<WordItemPtr>>& groups,
                                       int hintCount) {
    // A group already begun is continued before a new one is opened.
    for (const auto& [parent, tiles] : groups) {
        const int revealed = RevealedCount(tiles);
        if (tiles.size() == GamePlayManager::rowSize && revealed > 0 && revealed < GamePlayManager::rowSize) {
            auto rest = NotRevealed(tiles);
            // With a hintCount of 2 and three words revealed, min(2, 4 - 3) leaves 1 tile. The
            // floor of 0 keeps a negative count from becoming a huge size when it is converted to
            // std::size_t.
            rest.resize(std::min<std::size_t>(rest.size(), std::max(0, std::min(hintCount, 4 - revealed))));
            return rest;
        }
    }
    for (const auto& [parent, tiles] : groups) {
        if (tiles.size() == GamePlayManager::rowSize && RevealedCount(tiles) == 0) {
            std::vector<WordItemPtr> first = tiles;
            // The cap at rowSize keeps resize from adding null tiles. A hintCount of 2 gives the
            // first two tiles, 0 an empty list.
            first.resize(std::max(0, std::min(hintCount, GamePlayManager::rowSize)));
            return first;
        }
    }
    return {};
}

} // namespace

void GamePlayManager::RemoveGroupPropData(const std::string& parentKey) {
    // A group that was not listed leaves the screen alone. parentKey is read again after the
    // erase, so it must not refer to an element of CanMergeGroups().
    if (std::erase(CanMergeGroups(), parentKey) == 0)
        return;
    if (auto gamePlayForm = Form())
        gamePlayForm->HideTips(parentKey, true).Forget();
}

void GamePlayManager::RemoveWordPropData(const std::vector<std::string>& keys) {
    // The word tips are updated afterwards even if no key was removed.
    std::erase_if(CanMergeWords(),
                  [&keys](const std::string& word) { return std::find(keys.begin(), keys.end(), word) != keys.end(); });
    if (auto gamePlayForm = Form())
        gamePlayForm->UpdateWordTips().Forget();
}

// Returns the first group with rowSize tiles in play, hinted or not, and records nothing.
std::vector<WordItemPtr> GamePlayManager::HandleWordProp4() {
    const auto gamePlayForm = Form();
    if (!gamePlayForm)
        return {};
    for (const auto& [parent, tiles] : GroupsOnBoard(*gamePlayForm))
        if (tiles.size() == rowSize)
            return tiles;
    return {};
}

namespace {

// The tiles completing the groups a group hint reveals, up to quantity, in board order; the lists stay as they are.
// A group counts at the position of its fourth tile.
std::vector<WordItemPtr> GroupsToReveal(const IGamePlayForm& gamePlayForm, int quantity) {
    std::vector<WordItemPtr> fourthTiles;
    std::unordered_map<std::string, int> counts;
    for (const auto& tile : gamePlayForm.WordItems()) {
        if (!tile || tile->HaveMerged || !tile->wordData || !tile->wordData->ParentKey)
            continue;
        const std::string& parent = *tile->wordData->ParentKey;
        // A group already hinted is skipped before it is counted. For tiles in the order A A B A B
        // A B B, A is complete at the sixth tile and B at the eighth, so a quantity of 1 picks A.
        // A group with three tiles left does not reach the count.
        if (Contains(GamePlayManager::CanMergeGroups(), parent) || ++counts[parent] != GamePlayManager::rowSize)
            continue;
        fourthTiles.push_back(tile);
        // A quantity of 0 or less has no limit.
        if (static_cast<int>(fourthTiles.size()) == quantity)
            break;
    }
    return fourthTiles;
}

std::vector<WordItemPtr> WordsToReveal(const IGamePlayForm& gamePlayForm, int hintCount) {
    const auto groups = GroupsOnBoard(gamePlayForm);
    // Full-group mode needs a count equal to rowSize; a larger one goes to ChoosePartial, which
    // caps it.
    return hintCount == GamePlayManager::rowSize ? ChooseFullGroup(groups) : ChoosePartial(groups, hintCount);
}

} // namespace

bool GamePlayManager::HandleMergeHint() {
    const auto gamePlayForm = Form();
    if (!gamePlayForm)
        return false;
    // The choice is finished before the loop below adds to CanMergeGroups(), the list it depends
    // on.
    const auto fourthTiles = GroupsToReveal(*gamePlayForm, mergeHintEffectiveQuantity());
    // Each fourth tile stands for its group and supplies the parent key and the colour of the
    // tips.
    for (const auto& tile : fourthTiles) {
        CanMergeGroups().push_back(*tile->wordData->ParentKey);
        gamePlayForm->ShowTips(*tile->wordData->ParentKey, tile->wordData->ColorTag);
    }
    return !fourthTiles.empty();
}

bool GamePlayManager::CanMergeHint() {
    const auto gamePlayForm = Form();
    // A quantity of 1 stops the search at the first group, which is enough for a yes or no.
    return gamePlayForm && !GroupsToReveal(*gamePlayForm, 1).empty();
}

std::vector<WordItemPtr> GamePlayManager::HandleWordProp(int hintCount) {
    const auto gamePlayForm = Form();
    if (!gamePlayForm)
        return {};
    std::vector<WordItemPtr> result = WordsToReveal(*gamePlayForm, hintCount);
    // Recorded at once, so that the next call does not choose the same words. Showing them is left
    // to the caller, as AutoHintHandle does with UpdateWordTips.
    for (const auto& tile : result)
        CanMergeWords().push_back(tile->wordData->Key);
    return result;
}

// Pass the same hintCount as to HandleWordProp, since it selects the mode. On a board with two
// groups, both partly revealed and complete, 4 finds nothing while 2 finds words.
bool GamePlayManager::CanWordHint(int hintCount) {
    const auto gamePlayForm = Form();
    return gamePlayForm && !WordsToReveal(*gamePlayForm, hintCount).empty();
}

int GamePlayManager::GetSuperHintCollectThreshold() {
    if (SuperHintThreshold().empty())
        return 0;
    // Indexes the thresholds. With 10, 20 and 30 listed, 0 gives 10 and 2 gives 30; 3 or more, or
    // a negative value, falls back to the last entry, 30.
    const int time = SaveManager::Instance()->SuperHintActiveTime();
    if (time >= 0 && time < static_cast<int>(SuperHintThreshold().size()))
        return SuperHintThreshold()[time];
    return SuperHintThreshold().back();
}

engine::Task<void> GamePlayManager::CheckActiveSuperHint() {
    // A threshold of 0 or less (an empty list included) switches the super hint off.
    const int threshold = GetSuperHintCollectThreshold();
    // Tested here as well as in AfterCollect, so a direct call is held to the threshold too;
    // progress equal to it is enough.
    if (threshold <= 0 || SaveManager::Instance()->SuperHintCollectProgress() < threshold)
        co_return;
    if (auto gamePlayForm = Form())
        co_await gamePlayForm->HandleSuperWordProp();
}

void GamePlayManager::StartAutoHint() {
    // -1 means off; otherwise this is the last level with automatic hints. With 20, level 20
    // starts the task and level 21 does not.
    if (AutoHintLevel() == -1 || LevelManager::CurLevel() > AutoHintLevel())
        return;
    // A level started again over a running task replaces it: one task per level.
    StopAutoHint();
    // Must be in place before AutoHintHandle begins, which takes its token from here. Two running
    // tasks would both add to the one AutoHintCD() and shorten the period.
    autoHint() = std::make_shared<engine::CancellationTokenSource>();
    AutoHintHandle().Forget();
}

void GamePlayManager::StopAutoHint() {
    // The cancelled source stays stored until StartAutoHint replaces it.
    if (autoHint())
        autoHint()->Cancel();
}

// StartAutoHint does not call this; without it, a new task carries on with the elapsed time and
// the next step of the previous one.
void GamePlayManager::ResetAutoHint() {
    AutoHintCD() = 0.0f;
    AutoHintHaveShowGroup() = false;
}

engine::Task<void> GamePlayManager::AutoHintHandle() {
    // Kept for the whole run, so a later replacement of autoHint() does not detach this task from
    // its own cancellation.
    const engine::CancellationToken token = autoHint() ? autoHint()->Token() : engine::CancellationToken::None();
    const auto runs = [] {
        return AutoHintLevel() != -1 && LevelManager::CurLevel() <= AutoHintLevel() && LevelManager::IsInGame() &&
               Form() != nullptr;
    };
    const auto interactive = [] { return TouchManager::CanBeInteracted(); };
    try {
        while (runs()) {
            // At least one frame per period, so that a period of 0 cannot spin.
            do {
                AutoHintCD() += engine::Time::DeltaTime();
                co_await engine::NextFrame(token);
            } while (AutoHintCD() < AutoHintTime());
            // Time spent waiting for input to open is not added to AutoHintCD().
            co_await engine::WaitUntil(interactive, token);
            // Neither wait above tests runs(), and the level may have ended during them.
            if (!runs())
                co_return;

            // Not null: runs() has just tested it, and nothing is awaited in between.
            const auto gamePlayForm = Form();
            const bool groupStep = !AutoHintHaveShowGroup();
            if (groupStep) {
                // The first-time tip needs a group that was really hinted; if none was found, the
                // flag stays set for a later step.
                if (HandleMergeHint() && SaveManager::Instance()->IsFirstAutoHint()) {
                    SaveManager::Instance()->SetIsFirstAutoHint(false);
                    gamePlayForm->ShowAutoHintTipsVisual();
                }
            } else if (!HandleWordProp(WordHintEffectiveQuantity()).empty()) {
                gamePlayForm->UpdateWordTips().Forget();
            }
            // Set whether or not anything was revealed, so the steps alternate: false leads to a
            // group step and becomes true, true leads to a word step and becomes false.
            AutoHintHaveShowGroup() = groupStep;
            // Subtracting instead of clearing carries the excess over: with a period of 10, an
            // elapsed 10.25 leaves 0.25.
            AutoHintCD() -= AutoHintTime();
        }
    } catch (const engine::OperationCanceledException&) {
        // Stopped with its level.
    }
}

void GamePlayManager::CancelGroupPropVisual(const std::string& parentKey) {
    // Unlike RemoveGroupPropData, this drops the entry without asking the screen to hide its tips.
    std::erase(CanMergeGroups(), parentKey);
}

// Each part returns early when its own settings are missing and keeps the values in force, so the
// others are still updated.
void GamePlayManager::UpdateConfig() {
    UpdateSuperHintConfig();
    UpdateAutoHintConfig();
    UpdateItemConfig();
}

void GamePlayManager::UpdateSuperHintConfig() {
    const auto& config = RemoteConfigManager::Instance()->GetSuperHint();
    if (!config)
        return;
    SuperHintActiveLevel() = config->activeLevel;
    SuperHintThreshold() = config->progress;
    // The amount that MergeGoldWords reports and ReceiveGoldWord pays for each gold word.
    receiveGoldNumPerWord() = config->goldNumOnWord;
    if (SuperHintThreshold().empty())
        VexaDebug::LogWarning0("The super-hint settings list no collect threshold; the super hint is off.");
}

void GamePlayManager::UpdateAutoHintConfig() {
    const auto& config = RemoteConfigManager::Instance()->GetAutoHintControl();
    if (!config)
        return;
    // Taken over even if the interval below is refused.
    AutoHintLevel() = config->activeLevel;
    // An interval of 0 would make AutoHintHandle give a step on each frame in which input is open.
    if (config->triggeringTime > 0)
        AutoHintTime() = static_cast<float>(config->triggeringTime);
    else
        VexaDebug::Error("The automatic-hint interval " + std::to_string(config->triggeringTime) +
                         " is not positive; it stays " + std::to_string(static_cast<int>(AutoHintTime())) +
                         " seconds.");
}

void GamePlayManager::UpdateItemConfig() {
    const auto& config = RemoteConfigManager::Instance()->GetItemControl();
    if (!config)
        return;
    // The first entry with a matching propId counts; without one, quantity keeps its former value.
    const auto take = [&config](ShopItemType item, int& quantity) {
        const auto found = std::find_if(config->props.begin(), config->props.end(),
                                        [item](const PropData& prop) { return prop.propId == static_cast<int>(item); });
        if (found != config->props.end())
            quantity = found->effectiveQuantity;
        else
            VexaDebug::LogWarning0("The item settings have no entry for item " +
                                   std::to_string(static_cast<int>(item)) + "; its hint reveals " +
                                   std::to_string(quantity) + ".");
    };
    // A value of 0 or less lifts the limit on groups in GroupsToReveal.
    take(ShopItemType::MergeHint, mergeHintEffectiveQuantity());
    // A value equal to rowSize makes the automatic word step reveal a full group; other values go
    // through ChoosePartial.
    take(ShopItemType::WordHint, WordHintEffectiveQuantity());
}
