/*
 * Finds the lobby's controls once in OnInit, wires their clicks, and then fills and refreshes them
 * from the game's managers. A derived form drives this through HandleOpen and a per-frame tick,
 * while notifications reach the same Handle and Init methods by string key, so these methods also
 * run again on a screen that is already open. The handlers share haveForcePopup, which holds them
 * to one forced popup for each run of HandleOpen. Three features run a one-second countdown
 * coroutine, each with its own cancellation source that is replaced on a restart and cancelled on
 * close.
 */
#include "game/home/HomeScreenBase.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/runtime/OperationCanceledException.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaEngineExtension.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/platform/ActivityName.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/SoundExtension.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "framework/ui/VexaUILocalization.h"
#include "game/content/LanguageManager.h"
#include "game/garden/DiggingManager.h"
#include "game/garden/GardenManager.h"
#include "game/home/HomeOffers.h"
#include "game/shop/AdManager.h"
#include "game/state/CommonManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/state/TaskTypes.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

#include <exception>

namespace {

using engine::Ref;

// The daily track's last reward id; past it the track is all done.
constexpr int DailyTrackRewardCount = 11;

// Either source is enough to turn the debug tools on: the IsGM value of the configuration or the
// flag in CommonManager. With no configuration component the flag alone decides.
bool DebugOn() {
    const auto& config = VexaGameEntryBase::VexaConfig();
    return (config && config->CustomBool("IsGM")) || CommonManager::Instance()->IsGMActive;
}

} // namespace

void HomeScreenBase::SetShown(const Ref<engine::GameObject>& go, bool shown) {
    VexaEngineExtension::TrySetActive(go, shown);
}

// A label the layout lacks is skipped, so the refresh methods can pass their fields without
// testing them first.
void HomeScreenBase::SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

// Without a localization component the key itself stands in for the text, so "Level" with 12 reads
// "Level 12".
std::string HomeScreenBase::Localized(const std::string& key, int arg) {
    const auto& localization = VexaGameEntryBase::Localization();
    return localization ? localization->GetString(key, arg) : key + " " + std::to_string(arg);
}

std::string HomeScreenBase::Localized(const std::string& key) {
    const auto& localization = VexaGameEntryBase::Localization();
    return localization ? localization->GetString(key) : key;
}

void HomeScreenBase::Open(UIFormId id, std::any userData) {
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), id, std::move(userData));
}

// A forcing that cannot open leaves its rule due and the slot free, and the player is not told about a screen
// nobody asked for.
bool HomeScreenBase::CanForce(UIFormId id) {
    return UIExtension::GetUIFormInfo(id) != nullptr;
}

void HomeScreenBase::PushLater(int id, const char* key, std::any userData) {
    VexaNotification::Push(std::any(), id, std::string(key), std::move(userData));
}

// The path is resolved from this form's own transform. An absent child gives an empty reference,
// which the callers have to expect.
Ref<engine::GameObject> HomeScreenBase::FindObject(const char* path) const {
    const Ref<engine::Transform> found = transform()->Find(path);
    return found ? found->gameObject() : Ref<engine::GameObject>();
}

void HomeScreenBase::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    // Music that is already playing is left alone, so creating the lobby does not start the track
    // over.
    if (const auto& sound = VexaGameEntryBase::Sound(); sound && !SoundExtension::IsPlayingMusic(*sound))
        SoundExtension::PlaySound(*sound, SoundType::BGM1);

    const Ref<engine::Transform> root = transform();
    // This local name hides the one-argument member so that the object lookups below take the same
    // (root, path) form as FindComponent. The first argument is ignored, because the member starts
    // from the form's transform anyway.
    const auto FindObject = [this](const Ref<engine::Transform>&, const char* path) {
        return HomeScreenBase::FindObject(path);
    };
    levelTxt = VexaUIComponent::FindComponent<engine::Text>(root, LevelTxtPath);
    hardStart = FindObject(root, HardStartPath);
    bgImage = VexaUIComponent::FindComponent<engine::Image>(root, BgImagePath);
    mask = VexaUIComponent::FindComponent<engine::Image>(root, MaskPath);
    dailyTaskBtn = VexaUIComponent::FindComponent<PeripheralBtn>(root, DailyTaskBtnPath);
    gardenBtn = VexaUIComponent::FindComponent<PeripheralBtn>(root, GardenBtnPath);
    signRedPoint = FindObject(root, SignRedPointPath);
    endlessTreasureRedPoint = FindObject(root, EndlessTreasureRedPointPath);
    endlessTreasureTime = VexaUIComponent::FindComponent<engine::Text>(root, EndlessTreasureTimePath);
    sevenDaysTaskTime = VexaUIComponent::FindComponent<engine::Text>(root, SevenDaysTaskTimePath);
    sevenDaysTaskRedPoint = FindObject(root, SevenDaysTaskRedPointPath);
    sevenDaysTaskNum = VexaUIComponent::FindComponent<engine::Text>(root, SevenDaysTaskNumPath);
    diggingTime = VexaUIComponent::FindComponent<engine::Text>(root, DiggingTimePath);
    diggingRedPoint = FindObject(root, DiggingRedPointPath);
    diggingNum = VexaUIComponent::FindComponent<engine::Text>(root, DiggingNumPath);
    gardenGiftRedPoint = FindObject(root, GardenGiftRedPointPath);
    gardenGiftTime = VexaUIComponent::FindComponent<engine::Text>(root, GardenGiftTimePath);
    racingDuelProgressBase = FindObject(root, RacingDuelProgressBasePath);
    racingDuelTime = VexaUIComponent::FindComponent<engine::Text>(root, RacingDuelTimePath);
    passBtn = VexaUIComponent::FindComponent<PeripheralBtn>(root, PassBtnPath);
    passRedDot = FindObject(root, PassRedDotPath);
    passRedDotNum = VexaUIComponent::FindComponent<engine::Text>(root, PassRedDotNumPath);
    gm = FindObject(root, GMPath);
    gmUserTag = VexaUIComponent::FindComponent<engine::Text>(root, GMUserTagPath);
    // The controls tested here are reported together in one message. The other lookups above are
    // not checked at this point and may have left their fields empty.
    if (!levelTxt || !mask || !bgImage || !dailyTaskBtn || !gardenBtn || !passBtn)
        VexaDebug::Error(std::string(FormName()) +
                         ": the layout lacks the level label, the mask, the background or a feature button.");

    using Listener = engine::UIEvent<>::Listener;
    startBtn = AddButtonListener(StartBtnPath, Listener(this, &HomeScreenBase::OnStartBtnClick));
    settingBtn = AddButtonListener(SettingBtnPath, Listener(this, &HomeScreenBase::OnClickSettingBtn));
    racingDuelBtn = AddButtonListener(RacingDuelBtnPath, Listener(this, &HomeScreenBase::OnRacingDuelBtnClick));
    // Peripheral buttons take a plain callback instead of a Listener bound to an object, so the
    // callback carries its own reference to the form and tests it before the call. The two
    // callbacks after it use no form state and need no such reference.
    if (passBtn)
        passBtn->AddListener([self = Ref<HomeScreenBase>(this)] {
            if (self)
                self->OnPassBtnClick();
        });
    if (dailyTaskBtn)
        dailyTaskBtn->AddListener([] { Open(UIFormId::DailyTaskForm); });
    if (gardenBtn)
        gardenBtn->AddListener([] { GardenManager::Instance()->OpenGardenForm(); });
    signBtn = AddButtonListener(SignBtnPath, Listener([] { Open(UIFormId::SignForm); }, "sign"));
    endlessTreasureBtn = AddButtonListener(EndlessTreasureBtnPath,
                                           Listener([] { Open(UIFormId::EndlessTreasureForm); }, "endlessTreasure"));
    sevenDaysTaskBtn =
        AddButtonListener(SevenDaysTaskBtnPath, Listener([] { Open(UIFormId::SevenDaysTaskForm); }, "sevenDays"));
    diggingBtn = AddButtonListener(DiggingBtnPath, Listener([] { Open(UIFormId::DiggingForm); }, "digging"));
    gardenGiftBtn =
        AddButtonListener(GardenGiftBtnPath, Listener([] { Open(UIFormId::GardenGiftForm); }, "gardenGift"));
    piggyBankBtn = VexaUIComponent::FindComponent<engine::Button>(root, PiggyBankBtnPath);
    remoteConfigEditorBtn = AddButtonListener(
        RemoteConfigEditorBtnPath, Listener([] { Open(UIFormId::RemoteConfigEditorForm); }, "remoteConfigEditor"));
    WireDebugButtons();
}

// Any fade still running is killed first, as it would otherwise go on changing the alpha and hide
// the mask at its end. Without a fade the mask is just hidden; with one it is made opaque, faded
// to zero over MaskFadeSeconds and then deactivated.
void HomeScreenBase::StartMask(bool fade) {
    if (m_MaskFade)
        m_MaskFade->Kill();
    m_MaskFade.reset();
    if (!fade || !mask) {
        SetShown(mask, false);
        return;
    }
    mask->gameObject()->SetActive(true);
    // An earlier fade leaves the alpha at or near 0, so it is put back to 1 here; otherwise a
    // second fade would run from 0 to 0 and show nothing.
    engine::Color colour = mask->color();
    colour.a = 1.0f;
    mask->SetColor(colour);
    // The completion callback holds the image itself and not the form, and tests it, since the
    // image may be gone by the time the fade ends.
    const Ref<engine::Image> faded = mask;
    m_MaskFade = engine::tween::Fade(mask, 0.0f, MaskFadeSeconds);
    m_MaskFade->OnComplete([faded] {
        if (faded)
            faded->gameObject()->SetActive(false);
    });
    // The loading form is closed only after the opaque mask is up, so the mask covers the change
    // from one screen to the other.
    UIExtension::CloseUIForm(VexaGameEntryBase::UI(), UIFormId::LoadingForm);
}

// Countdowns and the fade are stopped before the base class closes the form, so neither goes on
// working on a closed screen. Both steps accept that nothing is running.
void HomeScreenBase::OnClose(bool isShutdown, std::any userData) {
    CancelLoops();
    if (m_MaskFade)
        m_MaskFade->Kill();
    m_MaskFade.reset();
    UGuiForm::OnClose(isShutdown, userData);
}

void HomeScreenBase::CancelLoops() {
    Cancel(_updateEndlessTreasureTimeToken);
    Cancel(_updateGardenGiftTimeToken);
    Cancel(_updateRacingDuelTimeToken);
}

// Adds up frame time and returns true when a full second has gathered. One second is subtracted
// instead of resetting to zero, so the rest carries over: 0.7 plus 0.5 gives 1.2, returns true and
// keeps 0.2. After a long frame of 3.5 seconds the next calls return true too, one second at a
// time.
bool HomeScreenBase::TickSecond(float realElapseSeconds) {
    timeUpdateTimer += realElapseSeconds;
    if (timeUpdateTimer < 1.0f)
        return false;
    timeUpdateTimer -= 1.0f;
    return true;
}

// Each id gets the same handler; OnEvent later tells them apart by the id in the arguments. A form
// should pass the same ids to Unsubscribe when it closes.
void HomeScreenBase::Subscribe(std::initializer_list<int> ids) {
    for (int id : ids)
        VexaNotification::AddNotification(id, NotificationHandler());
}

void HomeScreenBase::Unsubscribe(std::initializer_list<int> ids) {
    for (int id : ids)
        VexaNotification::RemoveNotification(id, NotificationHandler());
}

// ---- Views ----

void HomeScreenBase::SetHardVisual() {
    // The difficulty belongs to the saved current level, so this has to run again after the level
    // changes. The label's height depends on the same answer, 26 with the hard marker shown and
    // 7.23 without it, so the two must be set together.
    const bool hard = LanguageManager::Instance()->CheckIsDifficultLevel(SaveManager::Instance()->Level());
    SetShown(hardStart, hard);
    if (levelTxt)
        levelTxt->rectTransform()->SetAnchoredPosition({0.0f, hard ? 26.0f : 7.23f});
}

void HomeScreenBase::SetLevelText() {
    SetText(levelTxt, Localized("Level", SaveManager::Instance()->Level()));
}

void HomeScreenBase::InitPeriphery() {
    InitDailyTask();
    InitGarden();
    InitPiggyBank();
    InitPass();
}

// The end of the reward track wins over the progress. With reward id 10, progress 5 of 5 gives
// FullyCharged and 4 of 5 gives Underfill; with reward id 11 both give AllCompleted.
PeripheralState HomeScreenBase::DailyTaskState(int progress, int max) {
    if (SaveManager::Instance()->CurRewardId() >= DailyTrackRewardCount)
        return PeripheralState::AllCompleted;
    return progress >= max ? PeripheralState::FullyCharged : PeripheralState::Underfill;
}

void HomeScreenBase::InitDailyTask() {
    if (!dailyTaskBtn)
        return;
    const auto& save = SaveManager::Instance();
    const int progress = save->CurrentDailyTaskProgress();
    const int max = DailyTaskManager::Instance()->GetNextRewardMaxProgress();
    dailyTaskBtn->SetProgress(static_cast<float>(progress), static_cast<float>(max));
    dailyTaskBtn->SetVisual(DailyTaskState(progress, max));
}

void HomeScreenBase::InitGarden() {
    if (!gardenBtn)
        return;
    const auto& garden = GardenManager::Instance();
    // The button follows the player's level as it is now, also on a refresh while the screen stays open.
    SetShown(gardenBtn, garden->CheckIsActive(-1));
    // The bar and the state come from the same two numbers, and reaching the target exactly
    // already counts as full: 20 seeds of 20 is FullyCharged, 19 is Underfill.
    const int seeds = SaveManager::Instance()->SeedCount();
    const int target = garden->GetTargetCount();
    gardenBtn->SetProgress(static_cast<float>(seeds), static_cast<float>(target));
    gardenBtn->SetVisual(seeds >= target ? PeripheralState::FullyCharged : PeripheralState::Underfill);
}

void HomeScreenBase::InitPiggyBank() {
    SetShown(piggyBankBtn, HomeOffers::Instance()->PiggyBankActive);
}

void HomeScreenBase::InitPass() {
    auto& pass = *PassManager::Instance();
    SetShown(passBtn, pass.CheckHaveShow(0));
    // This also lets the manager refresh its round, so it comes before the progress and reward
    // counts are read; reading them first could show numbers from the round before.
    UpdatePassTime();
    const auto [items, score] = pass.GetNextNotUnlockedRewardProgress();
    if (passBtn)
        passBtn->SetProgress(static_cast<float>(items), static_cast<float>(score));
    const int claimable = pass.GetCanClaimRewardCount();
    VexaEngineExtension::TrySetActive(passRedDot, claimable > 0);
    SetText(passRedDotNum, std::to_string(claimable));
    if (passBtn) {
        // A result of -1 means no reward waits to be collected. The claim button and the progress
        // bar get opposite values, so exactly one of them is active.
        const bool nothingToCollect = pass.GetMaxRewardCanCollected() == -1;
        passBtn->SetClaimBtnActive(!nothingToCollect);
        passBtn->SetProgressActive(nothingToCollect);
    }
}

// Runs from InitPass and also on the form's one-second tick. The round is refreshed before the
// remaining time is read, so the label follows the new round as soon as one round ends.
void HomeScreenBase::UpdatePassTime() {
    auto& pass = *PassManager::Instance();
    pass.TryRefreshRound();
    if (passBtn)
        passBtn->SetTime(pass.GetRemainingTime(false));
}

// The tick calls this whether or not the feature is unlocked, so the lock is tested here again;
// while locked, neither the round nor the label is touched.
void HomeScreenBase::UpdateSevenDaysTaskTime() {
    auto& tasks = *SevenDaysTaskManager::Instance();
    if (!tasks.CheckIsUnlock(0))
        return;
    tasks.TryRefreshRound();
    SetText(sevenDaysTaskTime, tasks.GetRemainingTime(false));
}

void HomeScreenBase::UpdateDiggingTime() {
    auto& digging = *DiggingManager::Instance();
    digging.TryRefreshRound();
    SetText(diggingTime, digging.GetRemainingTime(false));
}

// ---- Features and forced popups ----

void HomeScreenBase::HandleEndlessTreasure() {
    auto& offers = *HomeOffers::Instance();
    if (!offers.Treasure.Unlocked) {
        SetShown(endlessTreasureBtn, false);
        return;
    }
    SetShown(endlessTreasureBtn, true);
    // FirstOpen is cleared as the unlock is reported, so later refreshes do not report it again.
    if (offers.Treasure.FirstOpen) {
        offers.Treasure.FirstOpen = false;
        VexaAnalyticsService::Instance()->TrackActivityUnlock(ActivityName::endless, 0);
    }
    SetEndlessTreasureRedPoint();
    // The popup needs a free slot, a rule that is due and a form that can be found. The two flags
    // set below then turn the rule off: with OpenedThisPeriod true and JustOpenAppNoPop false,
    // TreasureCanForce gives false until one of them changes. If the slot is taken, the flags stay
    // as they are and the popup remains due.
    if (!haveForcePopup && offers.TreasureCanForce() && CanForce(UIFormId::EndlessTreasureForm)) {
        Open(UIFormId::EndlessTreasureForm);
        offers.Treasure.JustOpenAppNoPop = false;
        offers.Treasure.OpenedThisPeriod = true;
        haveForcePopup = true;
    }
    // Replace cancels the loop of an earlier run first, so repeating this handler does not leave
    // two loops writing to one label.
    CountdownLoop(Replace(_updateEndlessTreasureTimeToken), &HomeScreenBase::EndlessTreasurePass).Forget();
}

void HomeScreenBase::HandleSevenDaysTask() {
    auto& tasks = *SevenDaysTaskManager::Instance();
    if (!tasks.CheckIsUnlock(0)) {
        SetShown(sevenDaysTaskBtn, false);
        return;
    }
    SetShown(sevenDaysTaskBtn, true);
    // The same count drives the red point and its number, so a visible point has a number of at
    // least 1.
    const int completed = tasks.GetAllCompletedTaskCount();
    SetShown(sevenDaysTaskRedPoint, completed > 0);
    SetText(sevenDaysTaskNum, std::to_string(completed));
    UpdateSevenDaysTaskTime();
}

// Kept apart from HandleDigging so that a change in the shovel count can refresh the badge without
// touching the button or trying to force a popup.
void HomeScreenBase::SetDiggingRedPoint() {
    const int shovels = DiggingManager::Instance()->ShovelCount();
    SetShown(diggingRedPoint, shovels > 0);
    SetText(diggingNum, std::to_string(shovels));
}

void HomeScreenBase::HandleDigging() {
    auto& digging = *DiggingManager::Instance();
    if (!digging.CheckHaveShow(0)) {
        SetShown(diggingBtn, false);
        return;
    }
    SetShown(diggingBtn, true);
    SetDiggingRedPoint();
    UpdateDiggingTime();
    if (haveForcePopup || !CanForce(UIFormId::DiggingForm))
        return;
    // The level rule goes before the unlock rule, and at most one of them opens the form in a run.
    // If both are due, only the level rule is marked as used; the unlock rule stays due for a
    // later run that finds the slot free. A rule is marked only when it has really opened the
    // form.
    if (digging.CheckCanForcePopupOfLevel()) {
        haveForcePopup = true;
        Open(UIFormId::DiggingForm);
        digging.MarkHaveForcePopOfLevel();
    } else if (digging.CheckCanForcePopupOfUnlock()) {
        haveForcePopup = true;
        Open(UIFormId::DiggingForm);
        digging.MarkHaveForcePopOfUnlock();
    }
}

void HomeScreenBase::HandleGardenGift() {
    auto& offers = *HomeOffers::Instance();
    if (!offers.GiftShown()) {
        if (offers.Gift.TimeOut && offers.Gift.InDisplayPeriod)
            offers.EndGiftDisplayAndStartSleep();
        SetShown(gardenGiftBtn, false);
        return;
    }
    SetShown(gardenGiftBtn, true);
    if (offers.Gift.FirstOpen) {
        offers.Gift.FirstOpen = false;
        VexaAnalyticsService::Instance()->TrackActivityUnlock(ActivityName::seedOffer, 0);
    }
    // The first forcing stays due until it has opened; each forcing is tested inside the display period, which
    // the branch above has checked now, not at the first opening.
    if (offers.Gift.FirstForceDue && !haveForcePopup && CanForce(UIFormId::GardenGiftForm)) {
        // Both flags change together. EndGiftDisplayAndStartSleep clears OpenedThisPeriod but
        // leaves FirstForceDue alone, so a new display period does not make this first forcing due
        // again.
        offers.Gift.FirstForceDue = false;
        offers.Gift.OpenedThisPeriod = true;
        Open(UIFormId::GardenGiftForm);
        haveForcePopup = true;
    }
    SetGardenGiftRedPoint();
    CountdownLoop(Replace(_updateGardenGiftTimeToken), &HomeScreenBase::UpdateGardenGiftTime).Forget();
}

void HomeScreenBase::HandleRacingDuel() {
    auto& duel = *RacingDuelManager::Instance();
    if (!duel.CheckIsUnlock(0)) {
        // A loop from an earlier, unlocked run may still be going, and its next pass would show
        // the progress object again.
        Cancel(_updateRacingDuelTimeToken);
        SetShown(racingDuelBtn, false);
        return;
    }
    SetShown(racingDuelBtn, true);
    // If the duel has not begun, the loop ends after its first pass. It is this handler, run again
    // on opening or by "RefreshRacingDuel", that starts a new loop once there is a duel to count
    // down.
    CountdownLoop(Replace(_updateRacingDuelTimeToken), &HomeScreenBase::UpdateRacingDuelTime).Forget();
    SetShown(racingDuelProgressBase, duel.GetRacingDuelStep() != RacingDuelStep::NotBegun);
}

void HomeScreenBase::SetSignRedPoint() {
    const bool shown = HomeOffers::Instance()->SignRedPoint;
    // The object is switched only when its state differs, so repeated sign-in notifications cause
    // no needless activation.
    if (signRedPoint && signRedPoint->activeSelf() != shown)
        signRedPoint->SetActive(shown);
}

void HomeScreenBase::SetEndlessTreasureRedPoint() {
    SetShown(endlessTreasureRedPoint, HomeOffers::Instance()->TreasureRedDot());
}

void HomeScreenBase::SetGardenGiftRedPoint() {
    SetShown(gardenGiftRedPoint, HomeOffers::Instance()->GiftRedDot());
}

// ---- Countdowns ----

std::string HomeScreenBase::FormatHours(std::int64_t seconds) {
    // Zero and negative times both read as zero, which keeps minus signs out of the label. Hours
    // are not split into days: 90061 seconds gives "25:01:01".
    if (seconds <= 0)
        return "00:00:00";
    return engine::Format(engine::Culture::Invariant(), "{0:D2}:{1:D2}:{2:D2}", seconds / 3600, (seconds % 3600) / 60,
                          seconds % 60);
}

// Minutes are not carried into hours, so 3725 seconds gives "62:05". There is no guard for
// negative values here; the duel countdown passes only values of 1 or more.
std::string HomeScreenBase::FormatMinutes(std::int64_t seconds) {
    return engine::Format(engine::Culture::Invariant(), "{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

void HomeScreenBase::UpdateEndlessTreasureTime() {
    SetText(endlessTreasureTime, FormatHours(HomeOffers::Instance()->Treasure.DurationSeconds));
}

// One pass of the gift countdown; the return value tells CountdownLoop whether to go on. At zero
// the button is hidden and the display period ends, which also makes GiftShown false, so a later
// HandleGardenGift keeps the button hidden.
bool HomeScreenBase::UpdateGardenGiftTime() {
    auto& offers = *HomeOffers::Instance();
    const std::int64_t seconds = offers.Gift.DurationSeconds;
    SetText(gardenGiftTime, FormatHours(seconds));
    if (seconds > 0)
        return true;
    SetShown(gardenGiftBtn, false);
    offers.EndGiftDisplayAndStartSleep();
    // The period has ended once; the loop stops so that it does not end it again each second.
    return false;
}

// One pass of the duel countdown. Only a duel that has not begun stops the loop. When the time is
// up the loop keeps running and shows the "Ended" text, so a later change of step is still noticed
// within about a second.
bool HomeScreenBase::UpdateRacingDuelTime() {
    auto& duel = *RacingDuelManager::Instance();
    if (duel.GetRacingDuelStep() == RacingDuelStep::NotBegun) {
        SetShown(racingDuelProgressBase, false);
        return false;
    }
    SetShown(racingDuelProgressBase, true);
    const int seconds = duel.GetDurationTime();
    SetText(racingDuelTime, seconds < 1 ? Localized("Ended") : FormatMinutes(seconds));
    return true;
}

// Gives a countdown a fresh token after cancelling the one before. The order matters: once the
// field has been overwritten, nothing here could reach the old source to stop its loop.
engine::CancellationToken HomeScreenBase::Replace(std::shared_ptr<engine::CancellationTokenSource>& held) {
    Cancel(held);
    held = std::make_shared<engine::CancellationTokenSource>();
    return held->Token();
}

// Cancels and drops the source. An empty holder is accepted, so closing a screen whose countdowns
// never started, or cancelling twice, does nothing.
void HomeScreenBase::Cancel(std::shared_ptr<engine::CancellationTokenSource>& held) {
    if (held)
        held->Cancel();
    held.reset();
}

// Runs the pass, waits a second and repeats until the pass returns false, the token is cancelled
// or the screen is gone or inactive. The token is taken by value because the coroutine outlives
// the call that started it; a reference to the caller's temporary would dangle after the first
// wait.
engine::Task<void> HomeScreenBase::CountdownLoop(engine::CancellationToken token, bool (HomeScreenBase::*pass)()) {
    const Ref<HomeScreenBase> self(this);
    ++m_RunningLoops;
    // Tested before each pass, since anything may have happened to the screen during the wait. An
    // inactive screen ends the loop and does not pause it, so the feature's handler has to run
    // again to bring the countdown back. The captured references point to values kept in the
    // coroutine's own frame.
    const auto alive = [&self, &token] {
        return !token.IsCancellationRequested() && self && self->gameObject() &&
               self->gameObject()->activeInHierarchy();
    };
    try {
        while (alive()) {
            // The pass runs before the first wait, so the label does not stay empty or stale for a
            // second after a start.
            if (!(this->*pass)())
                break;
            // Waiting with the token means that a cancellation ends the wait itself, through the
            // exception caught below, instead of being seen only at the next pass.
            co_await engine::Delay(1.0f, token);
        }
    } catch (const engine::OperationCanceledException&) {
        // Replaced, or the screen closed.
    } catch (const std::exception& failure) {
        // The loop is started with Forget, so no caller waits for its result; the failure is
        // logged here and goes no further. This countdown stays stopped until it is started again,
        // while the others go on.
        VexaDebug::LogWarning0(std::string(FormName()) + ": a countdown stopped: " + failure.what());
    }
    // Reached by each way out of the loop, normal or by a caught exception, to balance the
    // increment at the start. The form may be gone by now, so the counter is touched only through
    // the tested reference.
    if (self)
        --self->m_RunningLoops;
}

// ---- Buttons ----

void HomeScreenBase::OnStartBtnClick() {
    Open(UIFormId::GamePlayForm);
    Close(true);
}

void HomeScreenBase::OnClickSettingBtn() {
    Open(UIFormId::SettingForm, false);
}

void HomeScreenBase::OnPassBtnClick() {
    Open(UIFormId::PassForm);
}

// The duel's step picks the form to open: the entry form before a duel, the score during it and
// the settlement after it.
void HomeScreenBase::OnRacingDuelBtnClick() {
    auto& duel = *RacingDuelManager::Instance();
    switch (duel.GetRacingDuelStep()) {
    case RacingDuelStep::NotBegun:
        Open(UIFormId::RacingDuelInitForm);
        break;
    case RacingDuelStep::InTheDuel:
        // The stored step can still say InTheDuel when the duel itself is over, so this is asked
        // first and leads to the settlement. If the score form already exists, it is told to show
        // itself, which avoids opening a second one.
        if (!duel.CheckIsInDuel())
            Open(UIFormId::RacingDuelSettlementForm);
        else if (UIExtension::HasUIForm(VexaGameEntryBase::UI(), UIFormId::RacingScoreForm))
            PushLater(RacingNotification, "ShowRacingScore");
        else
            Open(UIFormId::RacingScoreForm);
        break;
    case RacingDuelStep::PendingSettlement:
        Open(UIFormId::RacingDuelSettlementForm);
        break;
    }
}

// ---- Notifications ----

engine::appfw::EventHandler HomeScreenBase::NotificationHandler() {
    // Subscribe and Unsubscribe both build their handler here, so the removal names the same
    // object and method as the registration did.
    return engine::appfw::EventHandler(this, &HomeScreenBase::OnEvent);
}

// Arguments of another type, or without an event key, are ignored. The id then picks the group of
// keys: home and feature events have their own methods, and any other id a derived form subscribes
// to goes to OnOtherEvent.
void HomeScreenBase::OnEvent(std::any, engine::appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<VexaEventArgs*>(&e);
    if (!args || !args->EventType())
        return;
    if (args->Id() == HomeNotification)
        OnHomeEvent(*args->EventType(), args->UserData());
    else if (args->Id() == FeatureNotification)
        OnFeatureEvent(*args->EventType());
    else
        OnOtherEvent(args->Id(), *args->EventType(), args->UserData());
}

// Does nothing by default; a form that subscribes to further ids overrides it.
void HomeScreenBase::OnOtherEvent(int, const std::string&, std::any) {}

// Maps a key to the method that refreshes that part of the screen; an unknown key is ignored.
// "RefreshDigging" and "RefreshGardenGift" run the full handlers, so they can also force a popup
// if the slot is still free.
void HomeScreenBase::OnHomeEvent(const std::string& key, std::any) {
    if (key == "RefreshLanguage") {
        for (const auto& text : TextsLocalization()) {
            if (text)
                text->SetText();
        }
        // The level label contains a number, so it is built again after the general texts. The
        // hard marker is refreshed too, because the difficulty is asked of LanguageManager.
        SetLevelText();
        SetHardVisual();
    } else if (key == "RefreshSevenDayTask") {
        HandleSevenDaysTask();
    } else if (key == "RefreshDigging") {
        HandleDigging();
    } else if (key == "RefreshShovelCount") {
        SetDiggingRedPoint();
    } else if (key == "RefreshDailyTaskBtn") {
        InitDailyTask();
    } else if (key == "RefreshGardenBtn") {
        InitGarden();
    } else if (key == "RefreshGardenGift") {
        HandleGardenGift();
    } else if (key == "RefreshRacingDuel") {
        HandleRacingDuel();
    } else if (key == "RefreshHomeGM") {
        ShowDebugPanel(false);
    } else if (key == "RefreshPass") {
        InitPass();
    } else if (key == "SetHaveForcePopup") {
        // Lets code outside this screen claim the popup slot. The handlers then stop forcing until
        // the flag is cleared again.
        haveForcePopup = true;
    }
}

// These keys update only the red points. Buttons, countdowns and popups are left as they are, so
// this is the light way to report that a reward has become available or been taken.
void HomeScreenBase::OnFeatureEvent(const std::string& key) {
    if (key == "SignFunction") {
        SetSignRedPoint();
    } else if (key == "EndlessTreasure") {
        SetEndlessTreasureRedPoint();
    } else if (key == "GardenGift") {
        SetGardenGiftRedPoint();
    }
}

// ---- Debug panel ----

void HomeScreenBase::ShowDebugPanel(bool setEditorButton) {
    // The state is read afresh on each call, so "RefreshHomeGM" can show or hide the panel while
    // the screen is open. That event passes false and so leaves the remote config editor button as
    // the last opening set it.
    const bool on = DebugOn();
    SetShown(gm, on);
    if (setEditorButton)
        SetShown(remoteConfigEditorBtn, on);
    if (on)
        SetText(gmUserTag, "ABTestType : " + SaveManager::Instance()->ABTestType());
}

// HandleOpen runs again because the level decides more than the label: the hard marker and the
// garden button depend on it too. It also frees the popup slot, so a popup that is due may open
// right after the button is pressed.
void HomeScreenBase::AddLevels(int delta) {
    const auto& save = SaveManager::Instance();
    save->SetLevel(save->Level() + delta);
    HandleOpen();
}

// Sends the letter through the remote config parser, as if it had been received as a parameter. A
// missing field and an exception are both logged and end the attempt, so a debug click does not
// break the screen.
void HomeScreenBase::SetLevelType(const char* letter) {
    try {
        // The variant's own parse sets it and stores its setting.
        if (!RemoteConfigManager::Instance()->ParseRemoteParam(RemoteParamType::LevelType, letter)) {
            VexaDebug::LogError("Failed to find levelType field in RemoteConfigManager");
            return;
        }
        VexaDebug::Log0(std::string("Successfully modified levelType to ") + letter, "FFCC00");
    } catch (const std::exception& failure) {
        VexaDebug::LogError(std::string("Error modifying levelType: ") + failure.what());
    }
}

// Looks for the button under the debug panel's content first and returns an empty reference if it
// is not there, so a layout may leave out any of the debug buttons. The name serves both as the
// last part of the path and as the listener's tag.
Ref<engine::Button> HomeScreenBase::BindDebugButton(const std::string& name,
                                                    std::function<void(HomeScreenBase&)> action) {
    const std::string path = std::string(GMContentPath) + name;
    if (!transform()->Find(path))
        return Ref<engine::Button>();
    const Ref<HomeScreenBase> self(this);
    return AddButtonListener(path, engine::UIEvent<>::Listener(
                                       [self, action] {
                                           // The action receives the form as an argument and does
                                           // not capture it, so this one test covers all the debug
                                           // actions.
                                           if (self)
                                               action(*self);
                                       },
                                       name));
}

// Binds each debug button by name. Actions that change a saved amount also push a notification,
// because saving alone does not tell the open views to redraw.
void HomeScreenBase::WireDebugButtons() {
    const auto bind = [this](const std::string& name, std::function<void(HomeScreenBase&)> action) {
        return BindDebugButton(name, std::move(action));
    };
    bind("GMAddLevelBtn", [](HomeScreenBase& form) { form.AddLevels(1); });
    bind("GMMinusLevelBtn", [](HomeScreenBase& form) { form.AddLevels(-1); });
    bind("GMAddLevel10Btn", [](HomeScreenBase& form) { form.AddLevels(10); });
    bind("GMMinusLevel10Btn", [](HomeScreenBase& form) { form.AddLevels(-10); });
    bind("GMAddGoldBtn", [](HomeScreenBase&) {
        SaveManager::Instance()->SetGold(99999);
        PushLater(GoldNotification, "RefreshGold");
    });
    bind("GMMinusGoldBtn", [](HomeScreenBase&) {
        SaveManager::Instance()->SetGold(0);
        PushLater(GoldNotification, "RefreshGold");
    });
    // Sets both kinds of prop to the same count and announces each one separately. The buttons
    // below capture this helper by value, since their clicks come long after this function has
    // returned.
    const auto setProps = [](int count) {
        SaveManager::Instance()->SetGroupPropCount(count);
        SaveManager::Instance()->SetWordPropCount(count);
        PushLater(PropNotification, "RefreshGroup");
        PushLater(PropNotification, "RefreshWord");
    };
    bind("GMAddPropBtn", [setProps](HomeScreenBase&) { setProps(99999); });
    bind("GMMinusPropBtn", [setProps](HomeScreenBase&) { setProps(0); });
    bind("GMAddGardenGoldBtn", [](HomeScreenBase&) {
        SaveManager::Instance()->AddGardenGold(100);
        PushLater(GoldNotification, "RefreshGardenGold");
    });
    // The index is the task type: "GMTaskBtn3" adds 10 to the progress of the type with value 3.
    // The order of TaskType therefore decides what each button does. The index is captured by
    // value, so each button keeps its own.
    for (int i = 0; i < GMTaskBtnCount; ++i) {
        const std::string name = "GMTaskBtn" + std::to_string(i);
        gmTaskBtns[i] = bind(name, [i](HomeScreenBase&) {
            SevenDaysTaskManager::Instance()->UpdateTaskProgress(static_cast<TaskType>(i), 10);
        });
    }
    bind("GMAddRandomFlowerBtn", [](HomeScreenBase&) { GardenManager::Instance()->GetRandomFlower(); });
    bind("GMTestABtn", [](HomeScreenBase& form) { form.SetLevelType("A"); });
    bind("GMTestBBtn", [](HomeScreenBase& form) { form.SetLevelType("B"); });
    bind("GMTestCBtn", [](HomeScreenBase& form) { form.SetLevelType("C"); });
}

// Hands the screen's references to the visitor, each under the name of its field, after the base
// class has handed over its own.
void HomeScreenBase::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("startBtn", startBtn);
    visit("levelTxt", levelTxt);
    visit("hardStart", hardStart);
    visit("settingBtn", settingBtn);
    visit("bgImage", bgImage);
    visit("mask", mask);
    visit("dailyTaskBtn", dailyTaskBtn);
    visit("gardenBtn", gardenBtn);
    visit("signBtn", signBtn);
    visit("signRedPoint", signRedPoint);
    visit("endlessTreasureBtn", endlessTreasureBtn);
    visit("endlessTreasureRedPoint", endlessTreasureRedPoint);
    visit("endlessTreasureTime", endlessTreasureTime);
    visit("sevenDaysTaskBtn", sevenDaysTaskBtn);
    visit("sevenDaysTaskTime", sevenDaysTaskTime);
    visit("sevenDaysTaskRedPoint", sevenDaysTaskRedPoint);
    visit("sevenDaysTaskNum", sevenDaysTaskNum);
    visit("diggingBtn", diggingBtn);
    visit("diggingTime", diggingTime);
    visit("diggingRedPoint", diggingRedPoint);
    visit("diggingNum", diggingNum);
    visit("gardenGiftBtn", gardenGiftBtn);
    visit("gardenGiftRedPoint", gardenGiftRedPoint);
    visit("gardenGiftTime", gardenGiftTime);
    visit("racingDuelBtn", racingDuelBtn);
    visit("racingDuelProgressBase", racingDuelProgressBase);
    visit("racingDuelTime", racingDuelTime);
    visit("piggyBankBtn", piggyBankBtn);
    visit("passBtn", passBtn);
    visit("passRedDot", passRedDot);
    visit("passRedDotNum", passRedDotNum);
    visit("remoteConfigEditorBtn", remoteConfigEditorBtn);
    visit("gm", gm);
    visit("gmUserTag", gmUserTag);
}
