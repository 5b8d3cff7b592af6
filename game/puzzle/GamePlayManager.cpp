/*
 * Merges rows of four words that share a parent and refills the board afterwards. A row check
 * hands a complete row to a detached task, which waits for the flights and then turns the row into
 * a banner or collapses it into its parent word. MixMergeNum counts the merges in flight and
 * mergeRowIDs gathers the collapsed rows, so overlapping middle merges share the refill started by
 * the one that brings the counter to 0. The refill runs the row check again, which can start
 * further merges. Input closed on the way is reopened by the banner's report, the refill or the
 * error path. The screen is held weakly, so code after a wait has to fetch it again.
 */
#include "game/puzzle/GamePlayManager.h"

#include "engine/appfw/SettingComponent.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/SoundExtension.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/LevelSnapshot.h"
#include "game/puzzle/TouchManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"

#include <algorithm>
#include <exception>

namespace {

// Whether a merge has already lowered MixMergeNum, so that a merge ended by an error lowers it exactly once.
using SettledFlag = std::shared_ptr<bool>;

// A null flag means the caller keeps no record, so each such call lowers the counter.
void Settle(const SettledFlag& settled) {
    if (settled && *settled)
        return;
    if (settled)
        *settled = true;
    // Init may reset the counter while a merge is still waiting. Without the floor, that merge's
    // late end would leave -1, the next single merge would go -1, 0, -1, and the test for 0 that
    // starts the refill would fail.
    GamePlayManager::MixMergeNum() = std::max(0, GamePlayManager::MixMergeNum() - 1);
}

// Throws instead of returning null, so a merge whose screen has closed ends in the catch block
// that settles the counter and reopens input.
std::shared_ptr<IGamePlayForm> RequireForm() {
    auto gamePlayForm = GamePlayManager::Form();
    if (!gamePlayForm)
        throw engine::InvalidOperationException("The level screen is closed.");
    return gamePlayForm;
}

// The TouchManager flag is set even when no screen is registered, so it cannot stay closed because
// the screen went away.
void SetButtons(bool active) {
    TouchManager::SetCanTapBtn(active);
    if (auto gamePlayForm = GamePlayManager::Form())
        gamePlayForm->SetButtonActive(active);
}

void PlaySound(int soundId) {
    if (const auto& sound = VexaGameEntryBase::Sound())
        SoundExtension::PlaySound(*sound, soundId);
}

// An installed hook replaces the standard save; the two do not both run.
void SaveLevel() {
    if (LevelFlowHooks::SaveLevelData)
        LevelFlowHooks::SaveLevelData();
    else
        SaveLevelInPlay();
}

// After an error in a merge: nothing may stay closed, or the level could not be played on. Every unsolved tile
// with a word is shown and free again.
void ReopenGates(const std::string& where, const std::exception_ptr& error) {
    engine::Log::Error("The " + where + " failed: " + GamePlayManager::ErrorText(error) + "; input is open again.");
    // The screen may be gone, as that is one of the errors that lead here. The TouchManager flags
    // below are therefore reset outside this check.
    if (auto gamePlayForm = GamePlayManager::Form())
        for (const auto& tile : gamePlayForm->WordItems())
            if (tile->wordData && !tile->HaveMerged) {
                tile->IsInterlocked = false;
                tile->SetActive(true);
            }
    TouchManager::SetHaveMiddleAni(false);
    TouchManager::SetCanBeInteracted(true);
    SetButtons(true);
}

// A tile without a word gives an empty string, so key i still belongs to slot i.
std::vector<std::string> KeysOf(const GamePlayManager::RowItems& row) {
    std::vector<std::string> keys;
    for (const auto& tile : row)
        keys.push_back(tile->wordData ? tile->wordData->Key : std::string());
    return keys;
}

// Needs four tiles that all hold a word. Throws when the screen is closed, before anything has
// been changed.
void FinishFinal(const GamePlayManager::RowItems& words, const SettledFlag& settled) {
    auto gamePlayForm = RequireForm();
    const int rowIndex = GamePlayManager::GetRowIndex(words[0]->ID);
    const int colorTag = words[0]->wordData->ColorTag;
    const std::string titleKey = words[0]->wordData->ParentKey.value_or("");
    std::array<std::string, 4> wordKeys;
    for (int i = 0; i < GamePlayManager::rowSize; ++i) {
        wordKeys[i] = words[i]->wordData->Key;
        // All four tiles are marked together; CheckIsRowMerged relies on this when it looks at
        // slot 0 alone.
        words[i]->HaveMerged = true;
        words[i]->wordData->IsCollectItem = false;
        words[i]->SyncData();
    }
    // The counter is lowered before the banner is shown. If showing it throws, the shared flag
    // keeps the error path from lowering it a second time.
    Settle(settled);
    PlaySound(GamePlayManager::MergeGroupSound);

    // The banner reports twice (opaque, then its animation's end); the buttons open at the first report. A banner
    // that never reports would leave them closed, so a watch opens them after the merge wait.
    auto reported = std::make_shared<bool>(false);
    std::vector<std::string> keys(wordKeys.begin(), wordKeys.end());
    // The callback may run after this function has returned, so it owns copies of the keys and of
    // the shared flag. It runs in full on each report, so the level is saved on both.
    gamePlayForm->WordGroupItems().at(rowIndex)->Show(colorTag, titleKey, wordKeys, [keys, reported] {
        *reported = true;
        GamePlayManager::RemoveWordPropData(keys);
        SaveLevel();
        SetButtons(true);
    });
    // The lambda is a coroutine that outlives this function, so it takes its values as parameters,
    // which are copied into the coroutine's frame. Captures would live in the lambda object, which
    // is destroyed when this function returns.
    auto watch = [](std::shared_ptr<bool> reported, int rowIndex) -> engine::Task<void> {
        const auto hasReported = [reported] { return *reported; };
        if (!co_await GamePlayManager::WaitFor(hasReported, GamePlayManager::MergeWaitSeconds)) {
            engine::Log::Error("The banner of row " + std::to_string(rowIndex) + " did not report; buttons are on.");
            SetButtons(true);
        }
    };
    watch(reported, rowIndex).Forget();
}

// Settles first, so that a merge does not count itself in the test for 0. With middle merges of
// rows 1 and 3 in flight, the first lowers 2 to 1 and leaves the list at {1}; the second lowers 1
// to 0 and refills once for {1, 3}.
engine::Task<void> MixMergeWordImpl(int rowIndex, SettledFlag settled) {
    Settle(settled);
    GamePlayManager::mergeRowIDs().push_back(rowIndex);
    // The list is passed by value: the refill sorts its own copy, and a later merge may clear the
    // shared list during the refill's wait.
    if (GamePlayManager::MixMergeNum() == 0)
        co_await GamePlayManager::UpdateAboveWord(GamePlayManager::mergeRowIDs());
}

// Errors of the collapse and of the refill end here and do not reach the awaiting task. The row is
// taken by value because the coroutine runs on across frames.
engine::Task<void> MiddleMerge(GamePlayManager::RowItems rowItems, SettledFlag settled) {
    try {
        co_await GamePlayManager::MergeMiddleAni(rowItems);
        co_await MixMergeWordImpl(GamePlayManager::GetRowIndex(rowItems[0]->ID), settled);
    } catch (...) {
        Settle(settled);
        ReopenGates("middle merge", std::current_exception());
    }
}

} // namespace

// Rethrowing gives access to the stored exception's type. The pointer must not be null, as
// std::rethrow_exception requires one that holds an exception.
std::string GamePlayManager::ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The condition is tested before the time, so one that already holds costs no frame, and one that
// comes true in the last frame still counts as success. Scaled time stands still while the game's
// time scale is 0, and so does the limit. An empty condition throws std::bad_function_call.
engine::Task<bool> GamePlayManager::WaitFor(WaitCallback condition, float seconds, bool unscaled) {
    float waited = 0.0f;
    while (!condition()) {
        if (waited >= seconds)
            co_return false;
        co_await engine::NextFrame();
        waited += unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    }
    co_return true;
}

// Registering null detaches the screen, since the weak pointer then locks to null.
void GamePlayManager::Register(const std::shared_ptr<IGamePlayForm>& gamePlayForm) {
    S().form = gamePlayForm;
}

// This and the similar forwarders below lock the screen for the one call and do nothing once it is
// gone.
void GamePlayManager::SetWordData(int wordID, const WordDataPtr& data) {
    if (auto gamePlayForm = Form())
        gamePlayForm->SetWordData(wordID, data);
}

void GamePlayManager::SetWordDataWithLevelData(int wordID, const SaveWordData& data) {
    if (auto gamePlayForm = Form())
        gamePlayForm->SetWordDataWithLevelData(wordID, data);
}

// Without a screen the result is 24 default slots; if the screen has fewer tiles, the remaining
// slots stay default.
std::array<SaveWordData, GamePlayManager::wordCount> GamePlayManager::GetFormWordData() {
    std::array<SaveWordData, wordCount> result;
    auto gamePlayForm = Form();
    if (!gamePlayForm)
        return result;
    const auto& tiles = gamePlayForm->WordItems();
    for (int i = 0; i < wordCount && i < static_cast<int>(tiles.size()); ++i)
        result[i] = SaveWordData(false, tiles[i]->HaveMerged, tiles[i]->wordData);
    return result;
}

// Without a screen there is still one default entry per row, so the result can be indexed by row.
std::vector<WordGroupData> GamePlayManager::GetGroupWordDatas() {
    if (auto gamePlayForm = Form())
        return gamePlayForm->GetGroupWordDatas();
    return std::vector<WordGroupData>(rowCount);
}

FakeWordItemPtr GamePlayManager::CreateFakeWordItem(const WordItemPtr& tile, bool isDrag) {
    auto gamePlayForm = Form();
    return gamePlayForm ? gamePlayForm->CreateFakeWordItem(tile, isDrag) : nullptr;
}

FakeWordItemPtr GamePlayManager::CreateFakeWordItemOutsideTheScreen(const WordItemPtr& tile) {
    auto gamePlayForm = Form();
    if (!gamePlayForm)
        return nullptr;
    return gamePlayForm->CreateFakeWordItemOutsideTheScreen(tile, {tile->Position().x, gamePlayForm->TopCreatePosY()});
}

void GamePlayManager::ReleaseFakeWordItem(const FakeWordItemPtr& fake) {
    if (auto gamePlayForm = Form())
        gamePlayForm->ReleaseFakeWordItem(fake);
}

void GamePlayManager::UpdateProgress() {
    if (auto gamePlayForm = Form())
        gamePlayForm->UpdateProgress();
}

void GamePlayManager::ResetLevel() {
    if (auto gamePlayForm = Form())
        gamePlayForm->ResetLevel();
}

engine::Task<void> GamePlayManager::ShowSettleEffect() {
    // The local pointer lives across the wait, so the screen stays alive until its effect has
    // ended. Without a screen the task finishes at once.
    if (auto gamePlayForm = Form())
        co_await gamePlayForm->PlaySettlementEffect();
}

engine::Vector2 GamePlayManager::ScreenToUIPos(engine::Vector2 screenPoint) {
    if (auto gamePlayForm = Form())
        return gamePlayForm->ScreenToUIPos(screenPoint);
    return screenPoint;
}

void GamePlayManager::SetTipsVisual(bool showMiddleTips) {
    if (auto gamePlayForm = Form())
        gamePlayForm->SetTipsVisual(showMiddleTips);
}

void GamePlayManager::SetMiddleTipsTxt(const std::string& txt) {
    if (auto gamePlayForm = Form())
        gamePlayForm->SetMiddleTipsTxt(txt);
}

void GamePlayManager::SetMiddleTipsWordItem(const WordItemPtr& item) {
    if (auto gamePlayForm = Form())
        gamePlayForm->SetMiddleTipsWordItem(item);
}

// Has to run before SetLevelData on a resumed level, because it empties the hint lists that
// SetLevelData fills.
void GamePlayManager::Init() {
    MixMergeNum() = 0;
    mergeRowIDs().clear();
    CanMergeGroups().clear();
    CanMergeWords().clear();
    ResetAutoHint();
}

void GamePlayManager::SetLevelData(const LevelData& data) {
    CanMergeGroups() = data.CanMergeGroups;
    CanMergeWords() = data.CanMergeWords;
}

void GamePlayManager::HandleRowSameGroup(int wordID, WaitCallback waitCallback) {
    // Copied, because GetWordItemsSameRow returns the shared buffer and the next row check
    // overwrites it.
    const RowItems row = GetWordItemsSameRow(wordID);
    for (const auto& tile : row)
        if (!tile || !tile->wordData)
            return;
    const auto& parent = row[0]->wordData->ParentKey;
    // Two empty optionals compare equal, so without this test four words that have no parent would
    // pass as a group.
    if (!parent)
        return;
    for (int slot = 1; slot < rowSize; ++slot)
        if (row[slot]->wordData->ParentKey != parent)
            return;

    // Gets the callback before the merge below takes it by move; after that, waitCallback must not
    // be used.
    MergeCollectWords(row, waitCallback);
    MergeGoldWords(row);
    ResetAutoHint();
    MarkAsFinished(row, std::move(waitCallback)).Forget();

    // The first level's finger guide goes away with a completed row. A missing settings component
    // counts as the guide being switched on.
    if (LevelManager::CurLevel() == 1) {
        const auto& setting = VexaGameEntryBase::Setting();
        if (!setting || setting->GetBool("FingerGuide", true))
            if (auto gamePlayForm = Form())
                gamePlayForm->HideFingerGuide();
    }
}

engine::Task<void> GamePlayManager::MarkAsFinished(RowItems rowItems, WaitCallback waitCallback) {
    // Shared with the middle merge, which may run on after this task has stopped waiting for it.
    // Whichever of them ends the merge first lowers the counter, and the other finds the flag set.
    auto settled = std::make_shared<bool>(false);
    const int rowIndex = GetRowIndex(rowItems[0]->ID);
    try {
        SetButtons(false);
        // Raised before the first wait, so that a merge finishing in the meantime sees this one
        // and leaves the refill to it.
        ++MixMergeNum();
        for (const auto& tile : rowItems)
            tile->IsInterlocked = true;
        LevelManager::AddMergeCount();

        // Flights that never land must not leave the row half merged: the merge goes on after the wait.
        if (!co_await WaitFor(waitCallback, MergeWaitSeconds))
            engine::Log::Error("The flights into row " + std::to_string(rowIndex) +
                               " did not land in time; the merge goes on.");
        // Drops the rows of an earlier wave, which have been refilled already; the rows of this
        // wave are added once their collapse has ended.
        mergeRowIDs().clear();

        const std::string parentKey = rowItems[0]->wordData->ParentKey.value_or("");
        RemoveGroupPropData(parentKey);
        const auto found = LevelManager::WordDatas().find(parentKey);
        // A missing parent is treated as an error, since its type decides between banner and
        // collapse. The catch block below then frees the row again.
        if (found == LevelManager::WordDatas().end() || !found->second)
            throw engine::KeyNotFoundException("The parent word \"" + parentKey + "\" is not in the level.");

        if (found->second->Type == WordType::Final) {
            FinishFinal(rowItems, settled);
        } else {
            // Input stays closed through the collapse. The refill opens it again, or ReopenGates
            // does after an error.
            TouchManager::SetCanBeInteracted(false);
            SetButtons(false);
            TouchManager::SetHaveMiddleAni(true);
            auto middle = MiddleMerge(rowItems, settled);
            const auto middleDone = [middle] { return middle.IsCompleted(); };
            // The middle merge can outlast this wait, because its collapse, its pulse and its
            // refill may each wait up to 5 seconds. It is then detached and still settles the
            // counter and opens the input itself.
            if (co_await WaitFor(middleDone, MergeWaitSeconds))
                co_await middle;
            else {
                engine::Log::Error("The middle merge of row " + std::to_string(rowIndex) +
                                   " did not finish in time; it goes on by itself.");
                middle.Forget();
            }
        }

        LevelManager::CheckMergeConfirm().Forget();
        // The auto-player steps on only when no row merge is counted as in flight, so it does not
        // act on a board that is still changing.
        if (IsAutoPlaying() && LevelManager::CurMergeNum() != LevelManager::MergeCount() && MixMergeNum() == 0 &&
            LevelFlowHooks::AutoPlayNextStep)
            LevelFlowHooks::AutoPlayNextStep();
    } catch (...) {
        // Does nothing when the error came after the merge had been settled, for example from the
        // check started above.
        Settle(settled);
        ReopenGates("merge of row " + std::to_string(rowIndex), std::current_exception());
    }
}

// Has no catch block of its own, so a closed screen throws to the caller. The null flag makes each
// call lower the counter.
void GamePlayManager::HandleMergeFin(const RowItems& words) {
    FinishFinal(words, nullptr);
}

engine::Task<void> GamePlayManager::HandleMergeMiddle(RowItems rowItems) {
    co_await MiddleMerge(std::move(rowItems), nullptr);
}

// Slots 0 to 2 fly onto slot 3, whose tile takes the parent word. The other three tiles keep their
// old words until UpdateAboveWord overwrites them.
engine::Task<void> GamePlayManager::MergeMiddleAni(RowItems rowItems) {
    std::array<FakeWordItemPtr, rowSize> fakeWords;
    {
        // The screen is not kept across the waits below.
        auto gamePlayForm = RequireForm();
        for (int slot = 0; slot < rowSize; ++slot) {
            rowItems[slot]->SetActive(false);
            fakeWords[slot] = gamePlayForm->CreateFakeWordItem(rowItems[slot], false);
        }
    }
    // Three copies fly, so the count starts at 3. It is shared because a callback may still arrive
    // after the wait has timed out and this task has ended.
    auto pending = std::make_shared<int>(rowSize - 1);
    const engine::Vector2 anchor = rowItems[rowSize - 1]->Position();
    for (int slot = 0; slot < rowSize - 1; ++slot)
        fakeWords[slot]->AbsorbToTarget(anchor, 1.0f, false, [pending] { --*pending; });
    PlaySound(MergeWordSound);
    // Has to come before the anchor tile takes the parent word, or the fourth key would be the
    // parent's instead of the merged child's.
    RemoveWordPropData(KeysOf(rowItems));

    const WordItemPtr anchorTile = rowItems[rowSize - 1];
    const std::string parentKey = anchorTile->wordData->ParentKey.value_or("");
    const auto found = LevelManager::WordDatas().find(parentKey);
    if (found == LevelManager::WordDatas().end() || !found->second)
        throw engine::KeyNotFoundException("The middle word \"" + parentKey + "\" is not in the level.");
    anchorTile->wordData = found->second;
    anchorTile->SyncData();

    const auto landed = [pending] { return *pending <= 0; };
    if (!co_await WaitFor(landed, MergeWaitSeconds))
        engine::Log::Error("The collapse of row " + std::to_string(GetRowIndex(anchorTile->ID)) +
                           " did not land in time.");

    // Pulse: the anchor copy grows, takes the parent word and shrinks back, then shows the anchor tile.
    // The copy keeps its scale tween and the tween its callbacks: they hold the copy weakly, or the three would keep
    // each other alive after the pulse.
    const FakeWordItemPtr pulse = fakeWords[rowSize - 1];
    const std::weak_ptr<FakeWordItem> weakPulse = pulse;
    auto pulsed = std::make_shared<bool>(false);
    pulse->ScaleTo(1.2f, 0.25f, [weakPulse, anchorTile, pulsed] {
        const FakeWordItemPtr grown = weakPulse.lock();
        // When the copy is gone, pulsed stays false, so the wait below times out and shows the
        // anchor tile itself.
        if (!grown)
            return;
        // The word changes while the copy is at its largest, between growing and shrinking.
        grown->Init(anchorTile, false);
        grown->ScaleTo(1.0f, 0.25f, [weakPulse, pulsed] {
            if (const FakeWordItemPtr shrunk = weakPulse.lock())
                shrunk->ReleaseSelf(true);
            *pulsed = true;
        });
    });
    const auto pulseDone = [pulsed] { return *pulsed; };
    if (!co_await WaitFor(pulseDone, MergeWaitSeconds)) {
        engine::Log::Error("The pulse of row " + std::to_string(GetRowIndex(anchorTile->ID)) + " did not end.");
        anchorTile->SetActive(true);
    }
}

// Unlike HandleMergeMiddle, this passes errors of the refill on to the caller.
engine::Task<void> GamePlayManager::MixMergeWord(int rowIndex) {
    co_await MixMergeWordImpl(rowIndex, nullptr);
}

// Closes the gaps by moving words towards row 0 and filling the top with new ones. Say row 1 has
// merged and row 3 is a banner: above holds the leading tiles of rows 1, 2, 4 and 5 (12), sources
// those of rows 2, 4 and 5 (9). Row 1 takes row 2's words, row 2 takes row 4's, row 4 takes row
// 5's, and row 5 gets 3 new words.
engine::Task<void> GamePlayManager::UpdateAboveWord(std::vector<int> rowIDs) {
    // The screen is not kept across the wait for the new words.
    auto gamePlayForm = RequireForm();
    // Puts the lowest merged row in front, where the shift has to begin. rowIDs must not be empty,
    // because front() is read next.
    std::sort(rowIDs.begin(), rowIDs.end());
    const std::vector<WordItemPtr> above = GetLeadingWordsFromIncompleteRowsAbove(rowIDs.front());
    const std::vector<WordItemPtr> sources = RemoveSpecifiedRows(rowIDs, above);
    const int total = static_cast<int>(above.size());
    const int shifted = static_cast<int>(sources.size());

    // The order matters: sources[i] lies further along in above than above[i], so each word is
    // read and copied before its own tile is overwritten.
    for (int i = 0; i < shifted; ++i) {
        auto copy = gamePlayForm->CreateFakeWordItem(sources[i], false);
        above[i]->wordData = sources[i]->wordData;
        above[i]->SyncData();
        copy->AbsorbToTargetWithItem(above[i], above[i]->Position(), 0.5f, nullptr);
    }
    // Slot 3 holds the parent word and takes no part in the shift, so the lock set at the start of
    // the merge is lifted here.
    for (int row : rowIDs)
        GetWordIDFromRow(row, rowSize - 1)->IsInterlocked = false;
    for (const auto& source : sources) {
        source->SetActive(false);
        source->IsInterlocked = true;
    }
    // The vacated slots still hold words that have already moved. While marked as merged, they are
    // skipped by GetMergeSolutions, so those words are not counted twice if it is called while new
    // words are chosen; the loop below clears the mark.
    for (int i = shifted; i < total; ++i)
        above[i]->HaveMerged = true;

    const int needed = total - shifted;
    const std::vector<WordDataPtr> newWords = LevelManager::GetNewWordDatas(needed);
    if (static_cast<int>(newWords.size()) < needed)
        engine::Log::Error("The refill got " + std::to_string(newWords.size()) + " of " + std::to_string(needed) +
                           " new words; the slots left over stay empty.");

    // Counts only flights that really start, so a slot left without a word is not waited for. The
    // shifted words report no landing; they started earlier with the same duration of 0.5 seconds.
    auto pending = std::make_shared<int>(0);
    for (int k = 0; k < needed; ++k) {
        const WordItemPtr& slot = above[shifted + k];
        slot->IsInterlocked = true;
        slot->SetActive(false);
        slot->HaveMerged = false;
        slot->wordData = k < static_cast<int>(newWords.size()) ? newWords[k] : nullptr;
        slot->SyncData();
        // A slot without a word stays hidden and locked, and its row fails the row check.
        if (!slot->wordData)
            continue;
        auto copy =
            gamePlayForm->CreateFakeWordItemOutsideTheScreen(slot, {slot->Position().x, gamePlayForm->TopCreatePosY()});
        ++*pending;
        copy->AbsorbToTargetWithItem(slot, slot->Position(), 0.5f, [pending] { --*pending; });
    }
    gamePlayForm.reset();
    // Saved before the wait, because the tiles already hold their new words; leaving during the
    // flights does not lose the refill.
    SaveLevel();

    // Late landings can take the count below 0 after a timeout has set it to 0, hence the test for
    // 0 or less.
    const auto landed = [pending] { return *pending <= 0; };
    if (!co_await WaitFor(landed, MergeWaitSeconds)) {
        engine::Log::Error("The refill's words did not land in time; they are shown where they belong.");
        for (const auto& tile : above)
            if (tile->wordData) {
                tile->SetActive(true);
                tile->IsInterlocked = false;
            }
        *pending = 0;
    }
    // Opened before the chain check, since a merge started there closes the buttons again and must
    // have the last word.
    TouchManager::SetCanBeInteracted(true);
    SetButtons(true);
    // Cleared before the chain check, so that a chain middle merge keeps its own mark.
    TouchManager::SetHaveMiddleAni(false);
    // above holds three tiles per row, so a step of 3 checks each row once: in the example with 12
    // tiles, IDs 4, 8, 16 and 20. The condition already holds here, so a chain merge starts
    // without waiting for flights.
    for (int i = 0; i < total; i += rowSize - 1)
        HandleRowSameGroup(above[i]->ID, landed);
}

// Higher row numbers count as above. Slot 3 is left out because it keeps its word during a refill;
// with rows 4 and 5 unsolved, rowIndex 4 gives tiles 16, 17, 18, 20, 21 and 22.
std::vector<WordItemPtr> GamePlayManager::GetLeadingWordsFromIncompleteRowsAbove(int rowIndex) {
    std::vector<WordItemPtr> result;
    for (int row = std::max(rowIndex, 0); row < rowCount; ++row) {
        if (CheckIsRowMerged(row))
            continue;
        for (int slot = 0; slot < rowSize - 1; ++slot)
            result.push_back(GetWordIDFromRow(row, slot));
    }
    return result;
}

std::vector<WordItemPtr> GamePlayManager::RemoveSpecifiedRows(const std::vector<int>& rowIndex,
                                                              const std::vector<WordItemPtr>& sourceWords) {
    std::vector<WordItemPtr> result;
    for (const auto& tile : sourceWords)
        if (std::find(rowIndex.begin(), rowIndex.end(), GetRowIndex(tile->ID)) == rowIndex.end())
            result.push_back(tile);
    return result;
}

// Slot 0 stands for the whole row. Throws when no screen is registered.
bool GamePlayManager::CheckIsRowMerged(int rowIndex) {
    return GetWordIDFromRow(rowIndex, 0)->HaveMerged;
}

engine::OrderedMap<std::string, int> GamePlayManager::GetMergeSolutions() {
    engine::OrderedMap<std::string, int> result;
    auto gamePlayForm = Form();
    if (!gamePlayForm)
        return result;
    for (const auto& tile : gamePlayForm->WordItems()) {
        if (tile->HaveMerged || !tile->wordData || !tile->wordData->ParentKey)
            continue;
        int& count = result[*tile->wordData->ParentKey];
        // A complete group is dropped, so four words of one parent and two of another leave only
        // the second, with 2. The reference count must not be used after the removal.
        if (++count == rowSize)
            result.Remove(*tile->wordData->ParentKey);
    }
    return result;
}

// Here targetRowID is the row and rowIndex the slot within it: row 2, slot 3 is tile 11.
WordItemPtr GamePlayManager::GetWordIDFromRow(int targetRowID, int rowIndex) {
    return RequireForm()->WordItems().at(targetRowID * rowSize + rowIndex);
}

// The returned reference is valid only until the next call, which writes into the same buffer;
// copy it to keep the row across a wait or another row check.
const GamePlayManager::RowItems& GamePlayManager::GetWordItemsSameRow(int id) {
    const int row = GetRowIndex(id);
    for (int slot = 0; slot < rowSize; ++slot)
        tempWords()[slot] = GetWordIDFromRow(row, slot);
    return tempWords();
}

bool GamePlayManager::IsAutoPlaying() {
    return LevelFlowHooks::IsAutoPlay && LevelFlowHooks::IsAutoPlay() && RemoteConfigManager::Instance()->IsDebugMode();
}

GamePlayManager::State& GamePlayManager::S() {
    static State& state = engine::NeverDestroyed<State>();
    static bool registered = false;
    if (!registered)
        engine::RegisterResetOnce(registered, [] {
            // The running automatic-hint task stops with the state it counts in.
            if (state.autoHint)
                state.autoHint->Cancel();
            // The old state is moved out and destroyed only when the lambda ends, so whatever its
            // destruction sets off already finds the fresh state.
            [[maybe_unused]] State dropped = std::exchange(state, State{});
        });
    return state;
}
