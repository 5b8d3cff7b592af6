#pragma once

#include "game/puzzle/IGamePlayForm.h"
#include "game/state/LevelData.h"

#include <memory>
#include <vector>

// The level screen's board without views: 24 tiles in 6 rows of 4, the six banners and the flying copies, timed by
// the engine's tweens and timers on the frame loop. Tests and solvers play on it through Swap; the rules run on it
// as they run on the level screen.
class HeadlessGamePlayForm : public IGamePlayForm, public std::enable_shared_from_this<HeadlessGamePlayForm> {
public:
    static constexpr float TileWidth = 264.0f;
    static constexpr float TileHeight = 194.0f;
    // Seconds of the flights of a swap.
    static constexpr float SwapSeconds = 0.4f;

    HeadlessGamePlayForm();

    // A board registered with the rules as the open level screen.
    static std::shared_ptr<HeadlessGamePlayForm> CreateRegistered();
    // Gives a board made elsewhere (a derived board) its banners and registers it.
    static void Register(const std::shared_ptr<HeadlessGamePlayForm>& board);

    const std::vector<WordItemPtr>& WordItems() const override { return m_Tiles; }
    const std::vector<WordGroupItemPtr>& WordGroupItems() const override { return m_Banners; }
    void SetWordData(int wordID, const WordDataPtr& data) override;
    void SetWordDataWithLevelData(int wordID, const SaveWordData& data) override;
    void UpdateProgress() override { ++ProgressUpdates; }
    std::vector<WordGroupData> GetGroupWordDatas() const override;
    void SetButtonActive(bool active) override { ButtonsActive = active; }
    FakeWordItemPtr CreateFakeWordItem(const WordItemPtr& tile, bool isDrag) override;
    FakeWordItemPtr CreateFakeWordItemOutsideTheScreen(const WordItemPtr& tile, engine::Vector2 position) override;
    void ReleaseFakeWordItem(const FakeWordItemPtr& fake) override;
    float TopCreatePosY() const override { return TileHeight * 8.0f; }
    engine::Task<void> PlaySettlementEffect() override;
    void ResetLevel() override { ++ResetCount; }
    void HideFingerGuide() override { FingerGuideHidden = true; }

    // A resumed level: banner k shows entry k of the saved banners.
    void SetGroupWithWordDatas(const LevelData& data);

    // The drop of tile a on tile b: the two words swap, both copies fly for 0.4 s, and when the tiles lie in
    // different rows the row check runs for a, then for b, once both have landed. False (nothing happens) when input
    // is closed, a == b, or either tile is locked or solved.
    bool Swap(int a, int b);

    // The tiles' words in board order (null for an empty slot).
    std::vector<WordDataPtr> Words() const;
    // Copies taken from the pool and not yet given back.
    int FakesInUse() const { return static_cast<int>(m_FakesInUse.size()); }

    // While set, no flight, pulse or banner ends: a screen whose animations were lost.
    bool StallAnimations = false;
    bool ButtonsActive = true;
    bool FingerGuideHidden = false;
    int ProgressUpdates = 0;
    int SettlementEffects = 0;
    int ResetCount = 0;

private:
    std::vector<WordItemPtr> m_Tiles;
    std::vector<WordGroupItemPtr> m_Banners;
    // The copies out of the pool; the pool keeps them alive until they are given back.
    std::vector<FakeWordItemPtr> m_FakesInUse;
};
