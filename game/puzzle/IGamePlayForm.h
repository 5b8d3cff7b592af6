#pragma once

#include "engine/runtime/Task.h"
#include "game/puzzle/WordItem.h"

#include <string>
#include <vector>

// What the rules call on the open level screen. The level screen implements it; HeadlessGamePlayForm keeps the same
// board without views.
class IGamePlayForm {
public:
    virtual ~IGamePlayForm() = default;

    // The 24 tiles, index = tile ID.
    virtual const std::vector<WordItemPtr>& WordItems() const = 0;
    // The six banners, entry k over board row k.
    virtual const std::vector<WordGroupItemPtr>& WordGroupItems() const = 0;

    virtual void SetWordData(int wordID, const WordDataPtr& data) = 0;
    virtual void SetWordDataWithLevelData(int wordID, const SaveWordData& data) = 0;
    // Refreshes the level's progress view.
    virtual void UpdateProgress() = 0;
    // The banners for the level save, banner 0 first.
    virtual std::vector<WordGroupData> GetGroupWordDatas() const = 0;
    // The screen's buttons (settings, reset, home, hints).
    virtual void SetButtonActive(bool active) = 0;
    // A copy of the tile from the pool, on the drag layer when isDrag.
    virtual FakeWordItemPtr CreateFakeWordItem(const WordItemPtr& tile, bool isDrag) = 0;
    // A copy of the tile placed at position, above the board.
    virtual FakeWordItemPtr CreateFakeWordItemOutsideTheScreen(const WordItemPtr& tile, engine::Vector2 position) = 0;
    virtual void ReleaseFakeWordItem(const FakeWordItemPtr& fake) = 0;
    // World y where new words enter the board.
    virtual float TopCreatePosY() const = 0;
    // The end-of-level effect.
    virtual engine::Task<void> PlaySettlementEffect() = 0;
    virtual void ResetLevel() = 0;
    // Hides the finger guide of the first level.
    virtual void HideFingerGuide() = 0;

    // A screen point (pixels from the lower-left corner) in local coordinates of the flight layer, where dragged
    // copies move.
    virtual engine::Vector2 ScreenToUIPos(engine::Vector2 screenPoint) const { return screenPoint; }
    // The middle-word tip of a long press: shown or hidden, its text and the copy of the pressed tile.
    virtual void SetTipsVisual(bool showMiddleTips) { (void)showMiddleTips; }
    virtual void SetMiddleTipsTxt(const std::string& txt) { (void)txt; }
    virtual void SetMiddleTipsWordItem(const WordItemPtr& item) { (void)item; }

    // ---- Hints ----

    // Fills a free chip with the hinted group's parent key.
    virtual void ShowTips(const std::string& key, int colorTag) {
        (void)key;
        (void)colorTag;
    }
    // Empties the chip of key, with its animation when playAni.
    virtual engine::Task<void> HideTips(std::string key, bool playAni) {
        (void)key;
        (void)playAni;
        co_return;
    }
    // Colours the tiles of GamePlayManager::CanMergeWords() that are not coloured yet.
    virtual engine::Task<void> UpdateWordTips() { co_return; }
    // The one-time explanation of the first automatic hint.
    virtual void ShowAutoHintTipsVisual() {}
    // The super-hint ring: its count and fill, and its bounce once the threshold is reached.
    virtual void UpdateSuperHintProgress(bool playAni, bool initProgress) {
        (void)playAni;
        (void)initProgress;
    }
    virtual void BounceSuperHintBtn() {}

    // ---- Boosters and the super hint, each true when it changed the board ----

    virtual engine::Task<bool> HandleSuperWordProp() { co_return false; }
    virtual engine::Task<bool> HandleBeeWordProp() { co_return false; }
    virtual engine::Task<bool> HandleFlowerWordProp() { co_return false; }
    virtual engine::Task<bool> HandleButterflyProp() { co_return false; }
    virtual engine::Task<bool> HandleMagicWandProp() { co_return false; }
};
