#pragma once

#include "engine/scene/Math.h"
#include "game/state/WordData.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

// The marks a word can carry on the board.
enum class WordMark { Collect, Seed, Kettle, Gold };

// One of the 24 board tiles as the rules see it. The level screen's tile view derives from it and shows the state;
// the headless board uses it as it is.
class WordItem {
public:
    virtual ~WordItem() = default;

    // Board index 0..23: row ID / 4, slot ID % 4.
    int ID = 0;
    WordDataPtr wordData;
    // Locked by the rules: the tile can be neither dragged nor dropped on.
    bool IsInterlocked = false;
    // Belongs to a solved final group, or is a top slot while the refill picks new words.
    bool HaveMerged = false;

    // 1 shown, 0 hidden while the tile's word is in flight.
    virtual float Alpha() const { return m_Alpha; }
    virtual void SetActive(bool shown) { m_Alpha = shown ? 1.0f : 0.0f; }
    // World position, where flights to this tile aim.
    virtual engine::Vector2 Position() const { return m_Position; }
    void SetPosition(engine::Vector2 position) { m_Position = position; }
    // Shows the current word.
    virtual void SyncData() {}

    // Takes the exchanged word, which flies in from data.Position; onLanded runs once it has landed.
    virtual void BeExchange(const ExchangeData& data, std::function<void()> onLanded) {
        SetData(data.WordData);
        if (onLanded)
            onLanded();
    }

    // The marks of the tile's word; hiding one clears its flag and takes its tag off the tile.
    virtual void HideCollectTag() { ClearMark(&WordData::IsCollectItem); }
    virtual void HideSeedTag() { ClearMark(&WordData::IsSeedWord); }
    virtual void HideKettleTag() { ClearMark(&WordData::IsKettleWord); }
    virtual void HideGoldTag() { ClearMark(&WordData::CanCollectGold); }
    // World position and size of a mark's tag, where its reward flight starts.
    virtual engine::Vector2 MarkPosition(WordMark mark) const {
        (void)mark;
        return Position();
    }
    virtual engine::Vector2 MarkSize(WordMark mark) const {
        (void)mark;
        return {};
    }

    void SetData(WordDataPtr data) {
        wordData = std::move(data);
        SyncData();
    }
    void SetDataWithLevelData(const SaveWordData& data) {
        IsInterlocked = data.IsInterlocked;
        HaveMerged = data.HaveMerged;
        wordData = data.WordData;
        SyncData();
    }

private:
    void ClearMark(bool WordData::*flag) {
        if (wordData)
            (*wordData).*flag = false;
    }

    float m_Alpha = 1.0f;
    engine::Vector2 m_Position;
};

using WordItemPtr = std::shared_ptr<WordItem>;

// A pooled copy of a tile that performs every flight of a word across the board.
class FakeWordItem {
public:
    virtual ~FakeWordItem() = default;

    // Becomes a copy of the tile's current word; with setPos it is placed on the tile.
    virtual void Init(const WordItemPtr& tile, bool setPos) = 0;
    virtual void SetPos(engine::Vector2 position) = 0;
    // Flies to position in duration seconds; at the landing completeCallback runs, then ReleaseSelf.
    virtual void AbsorbToTarget(engine::Vector2 position, float duration, bool activeWordAfterRelease,
                                std::function<void()> completeCallback) = 0;
    // The same flight; at the landing completeCallback runs, the copy is released and targetItem shows, unlocked.
    virtual void AbsorbToTargetWithItem(const WordItemPtr& targetItem, engine::Vector2 position, float duration,
                                        std::function<void()> completeCallback) = 0;
    // Scales the copy to scale in duration seconds, then runs completeCallback.
    virtual void ScaleTo(float scale, float duration, std::function<void()> completeCallback) = 0;
    // Back to the pool; with activeWordAfterRelease the copied tile shows again.
    virtual void ReleaseSelf(bool activeWordAfterRelease) = 0;
};

using FakeWordItemPtr = std::shared_ptr<FakeWordItem>;

// The banner that covers a row once its final group is solved.
class WordGroupItem {
public:
    virtual ~WordGroupItem() = default;

    // Shows the title and the four words in the group colour. completeCallback runs twice: when the banner is
    // opaque (after 1 s) and when its show animation ends (after 2.2 s).
    virtual void Show(int colorTag, const std::string& titleKey, const std::array<std::string, 4>& wordKey,
                      std::function<void()> completeCallback) = 0;
    virtual void ShowWithWordGroupData(const WordGroupData& data) { GroupData = data; }
    virtual void Hide() { GroupData.IsActive = false; }

    WordGroupData GroupData;
};

using WordGroupItemPtr = std::shared_ptr<WordGroupItem>;
