// The level screen's level: the start or resume, the tile reveal, the reset and the fake-tile pool.
#include "game/puzzle/GamePlayForm.h"

#include "engine/appfw/SettingComponent.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/garden/GardenManager.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/AutoPlay.h"
#include "game/puzzle/FakeWordItemView.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/puzzle/WordItemView.h"
#include "game/shop/AdManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"

#include <exception>
#include <string>

namespace {

// The same key and default as in GamePlayFormViews.cpp, where RefreshWordAllCap reads it. Change
// both together, or new tiles and refreshed ones would follow different settings.
constexpr const char* AllCapSetting = "Setting.AllCap";
// The pet tutorial step the new level's boosters wait for.
constexpr int PetGuideStep = PetManager::LevelGuideIndex;

} // namespace

// Closes input, then tries to resume the saved level and deals a fresh one if that fails. Input
// opens again in RevealTiles, once the tiles are out.
engine::Task<void> GamePlayForm::StartGame() {
    const std::weak_ptr<bool> alive = m_Opening;
    LevelManager::SetIsInRacingDuelLevel(RacingDuelManager::Instance()->GetRacingDuelStep() ==
                                         RacingDuelStep::InTheDuel);
    const auto& setting = VexaGameEntryBase::Setting();
    // IsWordAllCap returns a reference, so this writes the manager's flag. It is set before any
    // tile is dealt, and SetMiddleTipsTxt reads it later.
    GamePlayManager::IsWordAllCap() = setting ? setting->GetBool(AllCapSetting, true) : true;
    m_Dealing = true;
    TouchManager::SetCanBeInteracted(false);
    TouchManager::SetCanTapBtn(false);
    SetButtonActive(false);
    const auto& analytics = VexaAnalyticsService::Instance();
    analytics->TrackLevelBegin();
    analytics->StartCountdown();

    const bool resumed = co_await HandleLevelData();
    if (alive.expired())
        co_return;
    // Only a fresh deal clears the temporary seed and pass items; a resumed level keeps what was
    // collected before the break.
    if (!resumed) {
        GardenManager::Instance()->ClearTempSeed();
        PassManager::Instance()->ClearTempCollectItem();
        ResetPropState();
        PreloadFakeItemAsync(PreloadFakeCount, PreloadPerFrame).Forget();
        GamePlayManager::Init();
        if (!LevelManager::StartLevel(SaveManager::Instance()->Level())) {
            // Input stays closed and m_Dealing stays true after this return. The way on is
            // OnNextLevelClick or another reset.
            ShowStartFailed(true);
            co_return;
        }
        InitVisual();
        co_await InitWordItem();
        if (alive.expired())
            co_return;
        TryShowSeedFirstTips();
    }
    AdManager::Instance()->OnLevelStart();
    if (GamePlayManager::IsAutoPlaying())
        AutoPlay::GetSameGroupWordItems();
}

// Returns true when the saved level has been put back on screen, and false when StartGame must
// deal a new one. It also returns true if the opening ended during the reveal; StartGame tests for
// that before it uses the result.
engine::Task<bool> GamePlayForm::HandleLevelData() {
    const std::weak_ptr<bool> alive = m_Opening;
    const auto& save = SaveManager::Instance();
    const std::shared_ptr<LevelData> data = save->LevelData();
    if (!data || data->RelationshipDatas.empty())
        co_return false;
    // A record of another level is dropped: with level 12 in the save and a record of level 11,
    // the record is cleared and level 12 starts fresh.
    if (data->Level != save->Level()) {
        save->ClearLevelData();
        co_return false;
    }
    GamePlayManager::ResetAutoHint();
    GamePlayManager::SetLevelData(*data);
    try {
        LevelManager::StartLevel(*data);
    } catch (const std::exception& error) {
        // The record reads but its relationships do not build: it is kept aside and the level starts fresh.
        save->KeepLevelDataAside(std::string("the level does not resume: ") + error.what());
        co_return false;
    }
    SetVisualWithLevelData();
    SetGroupWithWordDatas(*data);
    co_await InitWordItemWithLevelData();
    if (alive.expired())
        co_return true;
    TryShowSeedFirstTips();
    // Handles a record saved one merge short of the end with both word caches empty. With 10
    // merges in the level and 9 recorded, the count is raised to 10 and the merge check runs at
    // once, without waiting for a move.
    if (data->CurMergeNum == LevelManager::MergeCount() - 1 && data->Level2WordCache.empty() &&
        data->Level3WordCache.empty()) {
        LevelManager::AddMergeCount();
        co_await LevelManager::CheckMergeConfirm();
    }
    co_return true;
}

engine::Task<void> GamePlayForm::InitWordItem() {
    const std::weak_ptr<bool> alive = m_Opening;
    co_await RevealTiles(false);
    if (alive.expired())
        co_return;
    const auto& pets = PetManager::Instance();
    // RevealTiles has already opened input, so the player can act while this waits for the
    // tutorial step to pass; only the active boosters are held back. The condition also ends on an
    // expired opening, otherwise the wait could outlive the screen.
    if (pets->CurrentGuideIndex() == PetGuideStep) {
        const auto guideDone = [alive] {
            return alive.expired() || PetManager::Instance()->CurrentGuideIndex() != PetGuideStep;
        };
        co_await engine::WaitUntil(guideDone);
        if (alive.expired())
            co_return;
    }
    co_await GamePlayManager::CheckActiveProps();
}

engine::Task<void> GamePlayForm::InitWordItemWithLevelData() {
    co_await RevealTiles(true);
}

engine::Task<void> GamePlayForm::RevealTiles(bool withLevelData) {
    const std::weak_ptr<bool> alive = m_Opening;
    // All tiles are shrunk to nothing first, so none shows before its turn in the loop below.
    for (const auto& tile : m_WordItems) {
        if (const engine::Ref<engine::RectTransform> view =
                std::static_pointer_cast<WordItemView>(tile)->rectTransform())
            view->SetLocalScale(engine::Vector3{0.0f, 0.0f, 1.0f});
    }
    // The tiles appear one per RevealStep. The list is indexed and its size read again on every
    // pass because the loop is suspended between tiles, where an iterator could become invalid.
    for (int i = 0; i < static_cast<int>(m_WordItems.size()); ++i) {
        co_await engine::Delay(RevealStep);
        if (alive.expired())
            co_return;
        const auto tile = std::static_pointer_cast<WordItemView>(m_WordItems[i]);
        if (withLevelData)
            tile->OnInitWithLevelData(i);
        else
            tile->OnInit(i);
    }
    co_await engine::Delay(RevealSettle);
    if (alive.expired())
        co_return;
    // Input opens only after the last tile has settled, and before the guide and the automatic
    // hint start, since both expect a player who can act.
    OpenInput();
    TryShowFingerGuide();
    GamePlayManager::StartAutoHint();
    co_await GamePlayManager::CheckActiveSuperHint();
}

void GamePlayForm::OpenInput() {
    m_Dealing = false;
    TouchManager::SetCanBeInteracted(true);
    TouchManager::SetCanTapBtn(true);
    SetButtonActive(true);
}

// The record is cleared before StartGame, so the restart deals afresh instead of resuming the
// level being reset. The failure panel is hidden first too, as IsOpeningSettled reads it.
void GamePlayForm::ResetLevel() {
    ReleaseAllFakeItem();
    SaveManager::Instance()->ClearLevelData();
    UpdateSuperHintProgress(false, false);
    ResetSettlementEffect();
    ShowStartFailed(false);
    StartGame().Forget();
}

bool GamePlayForm::IsOpeningSettled() const {
    // A failed start never reaches OpenInput and so never lowers m_Dealing; the visible failure
    // panel counts as settled in its place.
    return !m_Dealing || (startFailed && startFailed->activeSelf());
}

void GamePlayForm::ShowStartFailed(bool show) {
    if (startFailed)
        startFailed->SetActive(show);
    // A level that could not be set up has no merges to count.
    if (show)
        ShowLevelHeader(false);
}

void GamePlayForm::OnNextLevelClick() {
    const auto& save = SaveManager::Instance();
    VexaDebug::LogWarning0("Level " + std::to_string(save->Level()) + " could not be set up; the player goes on with " +
                           std::to_string(save->Level() + 1) + ".");
    // The level is raised before the reset because StartGame reads the number from the save.
    save->SetLevel(save->Level() + 1);
    ResetLevel();
}

// Fills the pool by taking all the objects first and returning them afterwards. Returning each one
// at once would let the pool hand out the same object again and create no more. With a count of 12
// and 5 per frame, 5 are taken now and 7 in the next frame.
engine::Task<void> GamePlayForm::PreloadFakeItemAsync(int count, int handlePerFrame) {
    if (!fakeWordPool || fakeWordPool->PoolSize() >= count)
        co_return;
    const std::weak_ptr<bool> alive = m_Opening;
    m_PreloadAsyncFinTag = false;
    std::vector<engine::Ref<FakeWordItemComponent>> taken;
    bool yielded = false;
    for (int i = 0; i < count; ++i) {
        taken.push_back(fakeWordPool->GetObject());
        if (!yielded && i + 1 == handlePerFrame) {
            yielded = true;
            co_await engine::NextFrame();
            if (alive.expired())
                co_return;
        }
    }
    for (const auto& object : taken) {
        if (object)
            fakeWordPool->ReleaseObject(object);
    }
    // Raised only when the objects are back in the pool; it stays false while they are out.
    m_PreloadAsyncFinTag = true;
}
