// The level screen's hint buttons, tile colouring, tip panels, guides and the home action.
#include "game/puzzle/GamePlayForm.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Screen.h"
#include "engine/scene/ScreenConversions.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/EffectEntityData.h"
#include "framework/ui/EntityExtension.h"
#include "framework/ui/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/garden/GardenManager.h"
#include "game/pets/PetHomeData.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/LevelSnapshot.h"
#include "game/puzzle/TipPlacement.h"
#include "game/puzzle/TouchManager.h"
#include "game/puzzle/WordItemView.h"
#include "game/shop/ShopManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

namespace {

using engine::Ref;
namespace tween = engine::tween;

// Read with a default of true and set to false by HideFingerGuide, so a player with no stored
// value still gets the guide.
constexpr const char* FingerGuideSetting = "FingerGuide";
constexpr int HintEffectId = 8002;
constexpr int GroupHintItem = 2001;
constexpr int WordHintItem = 2002;
// The first-seed tip sits this far above its tile, in the screen's layout units.
constexpr float SeedTipsRise = 250.0f;
// The tip's arrow keeps this far from the bubble's sides: half its width and the bubble's rounded corner.
constexpr float SeedTipsArrowInset = 70.0f;
// The bubble keeps this far from the safe area's edges.
constexpr float SeedTipsMargin = 20.0f;
// One pass of the guide finger along the line.
constexpr float FingerPass = 1.2f;

// A tile no hint has marked shows white.
bool IsWhite(const engine::Color& color) {
    // The four differences are squared and summed, so alpha counts as much as the colours and
    // rounding noise still passes as white. One 8-bit step in a single channel is 1/255, about
    // 0.0039; its square, about 0.000015, is far above the limit, so even the faintest tint counts
    // as marked.
    const float r = color.r - 1.0f, g = color.g - 1.0f, b = color.b - 1.0f, a = color.a - 1.0f;
    return r * r + g * g + b * b + a * a < 1e-10f;
}

// A faded panel: fadeIn to 1, held, fadeOut to 0.
tween::SequencePtr PanelFade(const Ref<engine::CanvasGroup>& panel, float fadeIn, float hold, float fadeOut) {
    // The caller can append to the returned sequence, as ShowSeedTips does to clean up after the
    // fade-out. With 0.4, 2.0 and 0.4 the whole pass takes 2.8 seconds.
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::Fade(panel, 1.0f, fadeIn));
    sequence->AppendInterval(hold);
    sequence->Append(tween::Fade(panel, 0.0f, fadeOut));
    return sequence;
}

// The screen's safe area in the local space of the rectangle.
engine::Rect SafeAreaIn(const Ref<engine::RectTransform>& space, const Ref<engine::Canvas>& canvas) {
    // An overlay canvas is drawn directly in screen pixels, so the conversion gets no camera; the
    // other render modes use the canvas's own one. A null canvas is treated like an overlay.
    const Ref<engine::Camera> camera =
        canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
    const engine::Rect safe = engine::Screen::safeArea();
    engine::Vector2 min, max;
    engine::ScreenPointToLocalPointInRectangle(space, safe.min(), camera, min);
    engine::ScreenPointToLocalPointInRectangle(space, safe.max(), camera, max);
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// Says in the message dialog, in the player's language, why a tap did nothing.
void TellPlayer(const char* key) {
    // The dialog is a hook that may be unset, and then the tap stays silent. Without localization
    // the key itself is shown.
    const auto& open = VexaGameEntryBase::GetUIHooks().OpenMessageDialog;
    if (!open)
        return;
    const auto& localization = VexaGameEntryBase::Localization();
    open(localization ? localization->GetString(key) : std::string(key));
}

// Short of gold for a hint: the free-coin form, or while the build has none, a word why nothing happened.
void AskForCoins() {
    if (UIExtension::GetUIFormInfo(static_cast<int>(UIFormId::FreeCoinForm)))
        LevelFlowHooks::OpenForm(static_cast<int>(UIFormId::FreeCoinForm));
    else
        TellPlayer("NotEnoughGold");
}

} // namespace

// Has to run before the tip, bounce and guide methods, which skip whatever reference is empty.
// FirstSeedTips is fetched twice because its rectangle is used to place the bubble and its canvas
// group to fade it.
void GamePlayForm::BindControls() {
    autoHintTips = Find<engine::CanvasGroup>("Bottom/AutoHintTips");
    superHintBtn = Find<engine::Transform>("Top/SuperHint");
    firstSeedTipsTrans = Find<engine::RectTransform>("FirstSeedTips");
    firstSeedTipsCG = Find<engine::CanvasGroup>("FirstSeedTips");
    guideMask = Find<GuideMask>("FirstSeedTipsMask");
    guideAni = GetComponent<engine::Animator>();
    skipLevelBtn = Node("SkipBtn");
    autoPlayOnBtn = Node("AutoPlayOnBtn");
    autoPlayOffBtn = Node("AutoPlayOffBtn");
    showMiddleIconBtn = Node("ShowMiddleIconBtn");
    hideMiddleIconBtn = Node("HideMiddleIconBtn");
}

void GamePlayForm::PlayUISound(SoundType sound) {
    if (const auto& component = VexaGameEntryBase::Sound())
        SoundExtension::PlaySound(*component, sound);
}

// The lock is a count, so overlapping runs can hold it together. Two calls take it from 0 to 2,
// and only the first one disables the buttons. Pair each call with UnlockFlightButtons.
void GamePlayForm::LockFlightButtons() {
    if (m_FlightLocks++ > 0)
        return;
    for (const auto& button : {restartBtn, wordPropBtn}) {
        if (button)
            button->SetInteractable(false);
    }
}

void GamePlayForm::UnlockFlightButtons() {
    // A call with nothing locked stops at the first test, before the decrement, so the count
    // cannot go negative. From 2 the count drops to 1 and the buttons stay off; the next call
    // reaches 0 and turns them on.
    if (m_FlightLocks <= 0 || --m_FlightLocks > 0)
        return;
    for (const auto& button : {restartBtn, wordPropBtn}) {
        if (button)
            button->SetInteractable(true);
    }
}

// ---- Hint buttons ----

void GamePlayForm::OnGroupPropClick() {
    // Unlike the other buttons the group hint does not wait for canTapBtn.
    if (!TouchManager::CanBeInteracted() || LevelManager::HaveCompleted())
        return;
    // Nothing is bought or spent for a hint that would reveal nothing.
    if (!GamePlayManager::CanMergeHint())
        TellPlayer("NothingToHint");
    else if (SaveManager::Instance()->GroupPropCount() > 0 || ShopManager::Instance()->BuyGroupProp())
        HandleMergeHint();
    else
        AskForCoins();
}

void GamePlayForm::HandleMergeHint() {
    // When the manager reports that nothing was revealed, the method leaves before any task, stock
    // or analytics change, so the player is not charged.
    if (!GamePlayManager::HandleMergeHint())
        return;
    const auto& tasks = SevenDaysTaskManager::Instance();
    tasks->UpdateTaskProgress(TaskType::UseAllProps, 1);
    tasks->UpdateTaskProgress(TaskType::TypeHintProp, 1);
    const auto& save = SaveManager::Instance();
    // A hint from stock and one bought a moment ago both come through here, so this is the one
    // place in the group hint's path that takes it off the count. The badge is redrawn afterwards
    // because it reads the count back from the save.
    save->SetGroupPropCount(save->GroupPropCount() - 1);
    UpdateGroupPropBtnVisual();
    VexaAnalyticsService::Instance()->TrackItemCost(GroupHintItem, 1, ActivityName::other);
    SaveLevelInPlay();
    PlayUISound(SoundType::TipType);
}

void GamePlayForm::OnWordPropClick() {
    if (!CanTapButtons())
        return;
    // Tested before the stock and the purchase, so no gold goes on a hint with nothing to show.
    // HandleWordProp asks for the same effective quantity again when it reveals the words.
    if (!GamePlayManager::CanWordHint(GamePlayManager::WordHintEffectiveQuantity()))
        TellPlayer("NothingToHint");
    else if (SaveManager::Instance()->WordPropCount() > 0 || ShopManager::Instance()->BuyWordProp())
        HandleWordProp().Forget();
    else
        AskForCoins();
}

engine::Task<void> GamePlayForm::HandleWordProp() {
    // A weak pointer to the object m_Opening holds. Once that object is gone the pointer expires,
    // and a coroutine that resumes must return without touching the form. The other coroutines of
    // this form use the same check after their waits.
    const std::weak_ptr<bool> alive = m_Opening;
    if (GamePlayManager::HandleWordProp(GamePlayManager::WordHintEffectiveQuantity()).empty())
        co_return;
    const auto& tasks = SevenDaysTaskManager::Instance();
    tasks->UpdateTaskProgress(TaskType::UseWordHintProp, 1);
    tasks->UpdateTaskProgress(TaskType::UseAllProps, 1);
    const auto& save = SaveManager::Instance();
    // The hint is paid for before the first wait, so leaving the screen while the tiles bounce
    // does not give it back.
    save->SetWordPropCount(save->WordPropCount() - 1);
    VexaAnalyticsService::Instance()->TrackItemCost(WordHintItem, 1, ActivityName::other);
    UpdateWordPropBtnVisual();
    // The tiles take their hint colours during this wait, so the level is saved after it and not
    // before.
    co_await UpdateWordTips();
    if (!alive.expired())
        SaveLevelInPlay();
}

// Marks the tiles of the mergeable words one at a time, each with a sound, an effect and a bounce,
// and keeps the restart and word hint buttons locked until the last bounce ends. Tiles that
// already have a colour are passed over, so a second hint animates just the newly revealed words.
engine::Task<void> GamePlayForm::UpdateWordTips() {
    const std::weak_ptr<bool> alive = m_Opening;
    LockFlightButtons();
    // The list may change while a tile bounces: its length is read again before each step.
    for (std::size_t i = 0; i < GamePlayManager::CanMergeWords().size(); ++i) {
        // Copied, not referenced: the list can change during the wait below, which would leave a
        // reference dangling.
        const std::string key = GamePlayManager::CanMergeWords()[i];
        const auto found = std::find_if(m_WordItems.begin(), m_WordItems.end(), [&key](const WordItemPtr& tile) {
            return tile->wordData && tile->wordData->Key == key;
        });
        if (found == m_WordItems.end() || !IsWhite((*found)->wordData->BgColor))
            continue;
        const auto tile = std::static_pointer_cast<WordItemView>(*found);
        // The colour is set before the wait, so another run that overlaps this one no longer finds
        // the tile white and does not bounce it twice.
        tile->wordData->BgColor = GamePlayManager::GetColorByTag(tile->wordData->ColorTag);
        tile->ForceUpdateColor();
        PlayUISound(SoundType::TipWord);
        EntityExtension::ShowHintEffectEntity(
            VexaGameEntryBase::Entity(), HintEffectEntityData::Create(HintEffectId, tile->rectTransform()->position()));
        // Waiting here makes the tiles bounce in turn instead of all together.
        co_await WaitForTween(tile->DoBounce());
        if (alive.expired())
            co_return;
    }
    UnlockFlightButtons();
}

// ---- Tip panels ----

void GamePlayForm::ShowAutoHintTipsVisual() {
    if (autoHintTips)
        PanelFade(autoHintTips, 0.4f, 2.0f, 0.4f);
}

void GamePlayForm::BounceSuperHintBtn() {
    if (!superHintBtn)
        return;
    // A bounce still running is stopped first, so two sequences never pull at the same scale. The
    // new one starts from whatever size the button has and ends at 1.0, so repeated calls do not
    // make it grow.
    tween::KillAndClear(superHintBounceAni);
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::Scale(superHintBtn, 1.2f, 0.2f));
    sequence->Append(tween::Scale(superHintBtn, 1.0f, 0.2f));
    superHintBounceAni = sequence;
}

void GamePlayForm::TryShowSeedFirstTips() {
    const auto& garden = GardenManager::Instance();
    // The first-time flag is read once, before the loop. ShowSeedTips clears it at the first seed
    // tile, so testing it inside the loop would keep later seed tiles from being reached.
    if (!garden->CheckIsActive(-1) || !garden->IsFirstShowSeed())
        return;
    for (const auto& tile : m_WordItems) {
        if (tile->wordData && tile->wordData->IsSeedWord)
            ShowSeedTips(tile);
    }
}

void GamePlayForm::ShowSeedTips(const WordItemPtr& tile) {
    const auto view = std::static_pointer_cast<WordItemView>(tile);
    // The super hint tip gives way to the seed tip: its sequence is killed, its panel is hidden at
    // once, and the flag asks for it to be shown again later. With several seed tiles the second
    // call finds no active sequence and leaves the flag raised.
    if (superHintShowAni && superHintShowAni->IsActive()) {
        tween::KillAndClear(superHintShowAni);
        if (superHintTips)
            superHintTips->SetAlpha(0.0f);
        superHintTipsAfterSeed = true;
    }
    if (guideMask) {
        // The mask covers the screen around the tile and lets no click through while the tip is
        // up. It is switched off by the sequence's callback below or by HideSeedTips.
        guideMask->gameObject()->SetActive(true);
        guideMask->AllowClickThrough = false;
        guideMask->SetTarget(view->rectTransform(), engine::Vector2{});
    }
    if (firstSeedTipsTrans)
        PlaceSeedTips(view->rectTransform());
    if (firstSeedTipsCG) {
        // A level with several seed tiles shows the tip at the last; one fade runs on the bubble.
        tween::KillAndClear(firstSeedTipsAni);
        auto sequence = PanelFade(firstSeedTipsCG, 0.3f, 3.0f, 0.3f);
        const Ref<GuideMask> mask = guideMask;
        const Ref<GamePlayForm> self(this);
        // Runs after the fade-out, 3.6 seconds after the start, so both references are tested
        // again at that point. Killing the sequence drops this callback, so whoever kills it must
        // take over this work.
        sequence->AppendCallback([mask, self] {
            if (mask)
                mask->gameObject()->SetActive(false);
            if (self)
                self->ShowPutOffSuperHintTips();
        });
        firstSeedTipsAni = sequence;
    }
    GardenManager::Instance()->SetNotFirstShowSeed();
}

void GamePlayForm::PlaceSeedTips(const Ref<engine::RectTransform>& tile) {
    const Ref<engine::RectTransform> space = firstSeedTipsTrans->parent().As<engine::RectTransform>();
    // Without a parent rectangle there is no layout space to clamp in, so the bubble is simply
    // raised above the tile in world units and the arrow is left alone.
    if (!space) {
        firstSeedTipsTrans->SetPosition(tile->position() + engine::Vector3{0.0f, SeedTipsRise, 0.0f});
        return;
    }
    // The rise is in the screen's layout units, so that the gap looks the same in any window; the bubble is kept
    // whole inside the safe area, off its edges, with the arrow still over the tile.
    engine::Canvas::ForceUpdateCanvases();
    // Tile, safe area and bubble are all brought into the parent's local space, since PlaceTip can
    // only compare them in one common space.
    const engine::Vector3 point = space->InverseTransformPoint(tile->position());
    const engine::Rect safe = SafeAreaIn(space, firstSeedTipsTrans->GetComponentInParent<engine::Canvas>());
    // Each side moves inwards by the margin: a safe area from -540 to 540 becomes -520 to 520.
    const engine::Rect area = engine::Rect::MinMaxRect(safe.xMin() + SeedTipsMargin, safe.yMin() + SeedTipsMargin,
                                                       safe.xMax() - SeedTipsMargin, safe.yMax() - SeedTipsMargin);
    // For a tile at (400, 100) the wanted centre is (400, 350). The tile's x is passed a second
    // time as the arrow's target, because the bubble may have to shift sideways near an edge while
    // the arrow still points at the tile.
    const TipPlacement placement = PlaceTip(area, {point.x, point.y + SeedTipsRise}, point.x,
                                            firstSeedTipsTrans->rect().size(), SeedTipsArrowInset);
    // The result is turned back into world space with the tile's own local depth.
    firstSeedTipsTrans->SetPosition(
        space->TransformPoint(engine::Vector3{placement.Center.x, placement.Center.y, point.z}));
    if (const auto arrow = firstSeedTipsTrans->Find("Arrow").As<engine::RectTransform>()) {
        // Only x follows the tile; the arrow keeps its height on the bubble.
        const engine::Vector2 at = arrow->anchoredPosition();
        arrow->SetAnchoredPosition({placement.ArrowX, at.y});
    }
}

// Ends the seed tip early. The killed sequence never reaches its callback, so this method hides
// the mask and brings back the postponed super hint tip itself. The bubble fades from its current
// alpha, so there is no jump.
void GamePlayForm::HideSeedTips() {
    tween::KillAndClear(firstSeedTipsAni);
    if (guideMask)
        guideMask->gameObject()->SetActive(false);
    if (firstSeedTipsCG)
        tween::Fade(firstSeedTipsCG, 0.0f, 0.3f);
    ShowPutOffSuperHintTips();
}

void GamePlayForm::ShowPutOffSuperHintTips() {
    if (!superHintTipsAfterSeed)
        return;
    // Lowered before the tip is shown, so one postponement brings the tip back once, whichever of
    // the two endings comes first.
    superHintTipsAfterSeed = false;
    ShowSuperHintTips();
}

// ---- Finger guide ----

std::string GamePlayForm::FingerGuideTrigger(const std::string& levelType) {
    // The comparison binds tighter than the conditional, so "B" and "C" both give "B", and
    // everything else, an empty type included, gives "A".
    return levelType == "B" || levelType == "C" ? "B" : "A";
}

void GamePlayForm::TryShowFingerGuide() {
    const auto& setting = VexaGameEntryBase::Setting();
    // Shown on level 1 only, and only until HideFingerGuide has stored false. Without a settings
    // component there is no guide, since its dismissal could not be remembered.
    if (LevelManager::CurLevel() != 1 || !setting || !setting->GetBool(FingerGuideSetting, true))
        return;
    const std::string trigger = FingerGuideTrigger(RemoteConfigManager::Instance()->GetLevelType());
    if (guideAni) {
        guideAni->SetEnabled(true);
        guideAni->SetTrigger(trigger);
    }
    if (guideLine)
        guideLine->SetActive(true);
    if (!guideFinger)
        return;
    guideFinger->SetActive(true);
    // The finger slides along the line, left to right; variant B comes back the other way.
    const auto finger = guideFinger->transform().As<engine::RectTransform>();
    const auto line = guideLine ? guideLine->transform().As<engine::RectTransform>() : Ref<engine::RectTransform>();
    const float half = line ? line->sizeDelta().x / 2.0f : 300.0f;
    const engine::Vector2 centre = line ? line->anchoredPosition() : finger->anchoredPosition();
    tween::KillAndClear(fingerAni);
    // The finger is put at the left end before the tween is made, because the tween starts from
    // the current position and Restart jumps back to that start on each loop.
    finger->SetAnchoredPosition({centre.x - half, centre.y});
    // The loop count of -1 means endless, so the finger moves until HideFingerGuide kills the
    // tween.
    fingerAni = tween::MoveAnchoredX(finger, centre.x + half, FingerPass)
                    ->SetEase(tween::Ease::InOutQuad)
                    ->SetLoops(-1, trigger == "B" ? tween::LoopType::Yoyo : tween::LoopType::Restart);
}

void GamePlayForm::HideFingerGuide() {
    if (guideAni)
        guideAni->SetEnabled(false);
    tween::KillAndClear(fingerAni);
    if (guideLine)
        guideLine->SetActive(false);
    if (guideFinger)
        guideFinger->SetActive(false);
    if (const auto& setting = VexaGameEntryBase::Setting()) {
        // Stored even when no guide was on screen, and saved at once so that it does not depend on
        // a later save.
        setting->SetBool(FingerGuideSetting, false);
        setting->Save();
    }
}

// ---- Home ----

void GamePlayForm::OnHomeClick() {
    if (!CanTapButtons())
        return;
    // The level is saved and the automatic hint stopped while the form is still open; closing
    // comes last, after the home form has been asked for.
    SaveLevelInPlay();
    GamePlayManager::StopAutoHint();
    const auto& pets = PetManager::Instance();
    // The pet home opens only when pet 0 is unlocked and that unlock is no longer a first one;
    // otherwise the plain home is used. The two forms take different data, a bare false or a
    // PetHomeData, hence the two calls.
    const bool plainHome = !pets->CheckIsUnlock(0) || pets->CheckIsFirstUnlock();
    const int home = static_cast<int>(plainHome ? UIFormId::HomeForm : UIFormId::PetHomeForm);
    if (plainHome)
        LevelFlowHooks::OpenForm(home, false);
    else
        LevelFlowHooks::OpenForm(home, PetHomeData{false});
    Close(true);
}
