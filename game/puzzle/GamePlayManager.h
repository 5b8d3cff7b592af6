#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Math.h"
#include "game/puzzle/IGamePlayForm.h"
#include "game/state/LevelData.h"
#include "game/state/WordData.h"

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The rules engine of the level screen: the row check after every swap, the merge of a complete row (a banner for
// a final group, the parent word for a middle group), the refill after middle merges and the chain merges it
// starts. The screen registers itself; every wait is a frame-loop task.
class GamePlayManager {
public:
    static constexpr int rowSize = 4;
    static constexpr int rowCount = 6;
    static constexpr int wordCount = 24;
    // Longest wait of a merge for its flights, in seconds of scaled game time.
    static constexpr float MergeWaitSeconds = 5.0f;
    // Sound ids of the merges.
    static constexpr int MergeWordSound = 10;
    static constexpr int MergeGroupSound = 11;

    using RowItems = std::array<WordItemPtr, rowSize>;
    using WaitCallback = std::function<bool()>;

    // ---- The level screen ----

    // Stores the open level screen; the rules keep only a weak reference.
    static void Register(const std::shared_ptr<IGamePlayForm>& gamePlayForm);
    // The registered screen, or null once it is gone.
    static std::shared_ptr<IGamePlayForm> Form() { return S().form.lock(); }

    // Puts the word into tile wordID of the level screen; nothing while no screen is registered.
    static void SetWordData(int wordID, const WordDataPtr& data);
    // Puts the saved slot into tile wordID of the level screen.
    static void SetWordDataWithLevelData(int wordID, const SaveWordData& data);
    // The board for the level save, slot 0 to 23.
    static std::array<SaveWordData, wordCount> GetFormWordData();
    // The six banners for the level save, banner 0 first.
    static std::vector<WordGroupData> GetGroupWordDatas();
    // Copies of tiles from the screen's pool; null while no screen is registered.
    static FakeWordItemPtr CreateFakeWordItem(const WordItemPtr& tile, bool isDrag);
    // A copy placed above the board at the tile's x.
    static FakeWordItemPtr CreateFakeWordItemOutsideTheScreen(const WordItemPtr& tile);
    static void ReleaseFakeWordItem(const FakeWordItemPtr& fake);
    static void UpdateProgress();
    static void ResetLevel();
    // Waits for the level screen's end-of-level effect.
    static engine::Task<void> ShowSettleEffect();
    // The screen point in the flight layer's coordinates; the point itself while no screen is registered.
    static engine::Vector2 ScreenToUIPos(engine::Vector2 screenPoint);
    // The level screen's middle-word tip.
    static void SetTipsVisual(bool showMiddleTips);
    static void SetMiddleTipsTxt(const std::string& txt);
    static void SetMiddleTipsWordItem(const WordItemPtr& item);

    // ---- Level set-up ----

    // For every new level: no merge in flight, both hint lists empty, the auto-hint timer reset.
    static void Init();
    // On resume the saved hint lists become the hint lists.
    static void SetLevelData(const LevelData& data);

    // ---- Rows and the board ----

    // Row check of wordID's row; a complete row starts its merge once waitCallback holds.
    static void HandleRowSameGroup(int wordID, WaitCallback waitCallback);
    // The merge of one complete row.
    static engine::Task<void> MarkAsFinished(RowItems rowItems, WaitCallback waitCallback);
    // Final merge: the row becomes a banner.
    static void HandleMergeFin(const RowItems& words);
    // Middle merge: the collapse, then the end of the merge (and the refill when it is the wave's last).
    static engine::Task<void> HandleMergeMiddle(RowItems rowItems);
    static engine::Task<void> MergeMiddleAni(RowItems rowItems);
    static engine::Task<void> MixMergeWord(int rowIndex);
    // The refill after the middle merges of one wave.
    static engine::Task<void> UpdateAboveWord(std::vector<int> rowIDs);

    // The leading slots of the unsolved rows from rowIndex up to row 5.
    static std::vector<WordItemPtr> GetLeadingWordsFromIncompleteRowsAbove(int rowIndex);
    // sourceWords without the tiles whose row is in rowIndex, order kept.
    static std::vector<WordItemPtr> RemoveSpecifiedRows(const std::vector<int>& rowIndex,
                                                        const std::vector<WordItemPtr>& sourceWords);
    // The row is a banner.
    static bool CheckIsRowMerged(int rowIndex);
    // For each parent with 1 to 3 children on the board, how many, in board order of the first child.
    static engine::OrderedMap<std::string, int> GetMergeSolutions();
    static bool IsSameRow(int id1, int id2) { return id1 / rowSize == id2 / rowSize; }
    static int GetRowIndex(int wordID) { return wordID / rowSize; }
    static WordItemPtr GetWordIDFromRow(int targetRowID, int rowIndex);
    // The four tiles of id's row in slot order, in the shared buffer tempWords.
    static const RowItems& GetWordItemsSameRow(int id);

    // ---- Hints ----

    // Group hint: the chips of up to mergeHintEffectiveQuantity complete groups; true when one was revealed.
    static bool HandleMergeHint();
    // Word hint: the tiles whose words it reveals, their keys appended to CanMergeWords; empty when nothing.
    static std::vector<WordItemPtr> HandleWordProp(int hintCount);
    // Whether a group hint, or a word hint of hintCount words, would reveal anything now; nothing changes.
    static bool CanMergeHint();
    static bool CanWordHint(int hintCount);
    // The four tiles of the first group whose four words are all on the board outside banners; the hint lists
    // stay as they are. Empty when there is none.
    static std::vector<WordItemPtr> HandleWordProp4();
    // The collect progress the next super hint needs.
    static int GetSuperHintCollectThreshold();
    // Fires the super hint through the level screen once the collect progress has reached the threshold.
    static engine::Task<void> CheckActiveSuperHint();
    // The timed free hints of the first levels.
    static void StartAutoHint();
    static void StopAutoHint();
    static void ResetAutoHint();
    static engine::Task<void> AutoHintHandle();
    // Takes the group off the group-hint list and hides its chip.
    static void RemoveGroupPropData(const std::string& parentKey);
    // Takes the words off the word-hint list and colours the board again.
    static void RemoveWordPropData(const std::vector<std::string>& keys);
    // Takes the group off the group-hint list; the view stays as it is.
    static void CancelGroupPropVisual(const std::string& parentKey);

    // ---- Collectibles and boosters ----

    // The marked words of a new level, picked at random among its base words.
    static void SetCollectItem();
    static void SetSeedWord();
    static void SetKettleWord();
    // Marks the saved collect words again on a resumed level.
    static void SetCollectItemWithLevelData(const std::vector<std::string>& keys);
    // Pays the row's collect, seed and kettle marks, then waits for the super-hint check.
    static void MergeCollectWords(const RowItems& words, const WaitCallback& waitCallback);
    // Pays the row's gold marks.
    static void MergeGoldWords(const RowItems& words);
    static void ReceiveGoldWord(engine::Vector2 position);
    static void AddCollectProgress(engine::Vector2 position, engine::Vector2 size);
    static void AddSeedCollectProgress(engine::Vector2 position, engine::Vector2 size);
    static void AddKettleCollectProgress(engine::Vector2 position, engine::Vector2 size);
    // The automatic use of one booster kind at the start of a new level.
    static engine::Task<void> CheckActivePropBee();
    static engine::Task<void> CheckActivePropFlower();
    static engine::Task<void> CheckActivePropMagicWand();
    static engine::Task<void> CheckActiveButterfly();
    // The four booster checks together, once pets are unlocked; nothing before.
    static engine::Task<void> CheckActiveProps();

    // Reads the hint, auto-hint and item settings of the remote configuration.
    static void UpdateConfig();
    static void UpdateSuperHintConfig();
    static void UpdateAutoHintConfig();
    static void UpdateItemConfig();

    // Waits until condition holds, testing it once per frame: true when it held, false once seconds of game time
    // (real time when unscaled) have passed first.
    static engine::Task<bool> WaitFor(WaitCallback condition, float seconds, bool unscaled = false);

    // The text of a caught error, for the log.
    static std::string ErrorText(const std::exception_ptr& error);

    // The debug auto-player runs: switched on while debug mode is on.
    static bool IsAutoPlaying();

    // ---- State ----
    // The rules' state lives in one object, made on first use; a test world's reset brings back its state at start.

    // Hint lists of groups and words that can be merged, saved with the level.
    static std::vector<std::string>& CanMergeGroups() { return S().CanMergeGroups; }
    static std::vector<std::string>& CanMergeWords() { return S().CanMergeWords; }
    // First level with super-hint collect words; -1 switches them off.
    static int& SuperHintActiveLevel() { return S().SuperHintActiveLevel; }
    // Collect progress for the n-th super hint, n from 0; the last entry repeats. Empty: no super hint.
    static std::vector<int>& SuperHintThreshold() { return S().SuperHintThreshold; }
    static int& receiveGoldNumPerWord() { return S().receiveGoldNumPerWord; }
    // Last level with automatic hints; -1 switches them off.
    static int& AutoHintLevel() { return S().AutoHintLevel; }
    // Seconds between two automatic hints.
    static float& AutoHintTime() { return S().AutoHintTime; }
    static int& mergeHintEffectiveQuantity() { return S().mergeHintEffectiveQuantity; }
    static int& WordHintEffectiveQuantity() { return S().WordHintEffectiveQuantity; }
    // Seconds gathered towards the next automatic hint; the last one was a group hint.
    static float& AutoHintCD() { return S().AutoHintCD; }
    static bool& AutoHintHaveShowGroup() { return S().AutoHintHaveShowGroup; }
    // Stops the running automatic-hint task.
    static std::shared_ptr<engine::CancellationTokenSource>& autoHint() { return S().autoHint; }
    // Keys of the level's super-hint collect words.
    static std::vector<std::string>& CollectWords() { return S().CollectWords; }
    // Collect flights of the current merge still in the air.
    static int& CollectCount() { return S().CollectCount; }
    // Words are shown in capitals.
    static bool& IsWordAllCap() { return S().IsWordAllCap; }

    // Text and icon colour of a tile that shows no hint colour.
    static constexpr engine::Color InitColor{0.243f, 0.361f, 0.843f, 1.0f};
    // By ColorTag: the colour of a final group, its banner background and its group-hint chip background.
    static constexpr std::array<engine::Color, rowCount> colors{
        engine::Color{0.96f, 0.44f, 0.72f, 1.0f}, engine::Color{0.97f, 0.54f, 0.48f, 1.0f},
        engine::Color{0.14f, 0.86f, 0.65f, 1.0f}, engine::Color{0.27f, 0.73f, 0.95f, 1.0f},
        engine::Color{0.97f, 0.71f, 0.18f, 1.0f}, engine::Color{0.71f, 0.45f, 0.98f, 1.0f}};
    static constexpr std::array<const char*, rowCount> finalBlockSprites{
        "GamePlay/Sprites/ui_Game_box_9",  "GamePlay/Sprites/ui_Game_box_10", "GamePlay/Sprites/ui_Game_box_11",
        "GamePlay/Sprites/ui_Game_box_12", "GamePlay/Sprites/ui_Game_box_13", "GamePlay/Sprites/ui_Game_box_14"};
    static constexpr std::array<const char*, rowCount> finalTipsSprites{
        "GamePlay/Sprites/ui_Game_box_15", "GamePlay/Sprites/ui_Game_box_16", "GamePlay/Sprites/ui_Game_box_17",
        "GamePlay/Sprites/ui_Game_box_18", "GamePlay/Sprites/ui_Game_box_19", "GamePlay/Sprites/ui_Game_box_20"};
    static engine::Color GetColorByTag(int tag) { return colors.at(tag); }

    static RowItems& tempWords() { return S().tempWords; }
    // Row merges started and not yet finished.
    static int& MixMergeNum() { return S().MixMergeNum; }
    // Rows whose middle merge has finished in the current wave and wait for the refill.
    static std::vector<int>& mergeRowIDs() { return S().mergeRowIDs; }

private:
    struct State {
        std::vector<std::string> CanMergeGroups;
        std::vector<std::string> CanMergeWords;
        int SuperHintActiveLevel = 5;
        std::vector<int> SuperHintThreshold{1};
        int receiveGoldNumPerWord = 10;
        int AutoHintLevel = 3;
        float AutoHintTime = 30.0f;
        int mergeHintEffectiveQuantity = 2;
        int WordHintEffectiveQuantity = 4;
        float AutoHintCD = 0.0f;
        bool AutoHintHaveShowGroup = false;
        std::shared_ptr<engine::CancellationTokenSource> autoHint;
        std::vector<std::string> CollectWords;
        int CollectCount = 0;
        bool IsWordAllCap = false;
        RowItems tempWords;
        int MixMergeNum = 0;
        std::vector<int> mergeRowIDs;
        std::weak_ptr<IGamePlayForm> form;
    };
    static State& S();
};
