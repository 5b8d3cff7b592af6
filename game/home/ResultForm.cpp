/*
 * Drives the screen that follows a finished level: it banks the level's gains, plays them as
 * flights and filling bars, and then offers the ways out. OnOpen resets the state and starts the
 * star flight, whose end raises CloseEvent, and that event starts a chain of steps run one after
 * another. A skip tap starts the remaining steps side by side instead. Coroutines carry the
 * opening number they began with and stop once IsCurrent rejects it. Gains are written once per
 * opening behind commit flags, by a step or at the latest when the form closes, while
 * haveForcePopup keeps later popups from being forced over an earlier one.
 */
#include "game/home/ResultForm.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/PeripheralBtn.h"
#include "framework/ui/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/content/LanguageManager.h"
#include "game/garden/DiggingManager.h"
#include "game/garden/GardenManager.h"
#include "game/home/RatingManager.h"
#include "game/home/ResultGains.h"
#include "game/home/ResultScreen.h"
#include "game/puzzle/AutoPlay.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/DecorateManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/RewardFlyData.h"
#include "game/state/SaveManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "game/tasks/SevenDaysTaskManager.h"


namespace {

using N = Constant::Notification;
using engine::Ref;
namespace tw = engine::tween;

// OnOpen subscribes from this list and OnClose unsubscribes from it, so an id added here is
// covered on both sides.
constexpr int NotificationIds[] = {N::EventId_Setting, N::EventId_RefreshRedPoint, N::EventId_Result};
const char* const StepNames[] = {"daily task",       "piggy bank",  "garden", "result animation",
                                 "endless treasure", "garden gift", "pass",   "digging"};

using result_screen::FindAt;
using result_screen::FinishedLevel;
using result_screen::Fraction;
using result_screen::NodeAt;
using result_screen::SetText;
using result_screen::Show;
using result_screen::ShowOf;

std::shared_ptr<SaveManager> Save() {
    return SaveManager::Instance();
}

// The feature button's parts by their child names: its own button, "ProgressBase/Progress" (the fill),
// "ProgressBase/Text", "RedDot", "Claim" and "Tips" with its text.
void WirePeripheral(const Ref<PeripheralBtn>& button) {
    if (!button)
        return;
    const Ref<engine::Transform> root = button->transform();
    // Each part is looked up only while it is null, so a reference that was set earlier wins over
    // the lookup by name.
    if (!button->btn)
        button->btn = button->GetComponent<engine::Button>();
    if (!button->progressImg)
        button->progressImg = FindAt<engine::Image>(root, "ProgressBase/Progress");
    if (!button->progressTxt)
        button->progressTxt = FindAt<engine::Text>(root, "ProgressBase/Text");
    if (!button->progressObj)
        button->progressObj = NodeAt(root, "ProgressBase");
    if (!button->redDot)
        button->redDot = NodeAt(root, "RedDot");
    if (!button->claimObj)
        button->claimObj = NodeAt(root, "Claim");
    // "Tips" is one node used twice: its rect is stored here and its text just below.
    if (!button->tips)
        button->tips = FindAt<engine::RectTransform>(root, "Tips");
    if (!button->tipsTxt)
        button->tipsTxt = FindAt<engine::Text>(root, "Tips");
}

// A null component gives a null rect, which the callers accept: Fly then aims at the form's own
// position and Punch does nothing.
Ref<engine::RectTransform> RectOf(const Ref<engine::Component>& component) {
    return component ? component->GetComponent<engine::RectTransform>() : Ref<engine::RectTransform>();
}

// The reward id is tested first, so an id of 11 gives AllCompleted whatever the progress.
// Otherwise 3 of 5 is Underfill, and 5 of 5 or more is FullyCharged.
PeripheralState DailyState(int progress, int target) {
    if (Save()->CurRewardId() > 10)
        return PeripheralState::AllCompleted;
    return progress >= target ? PeripheralState::FullyCharged : PeripheralState::Underfill;
}

} // namespace

void ResultForm::RegisterComponentType() {
    RegisterFormType<ResultForm>("ResultForm");
}

int ResultForm::CalculateTotalLevel() {
    return result_screen::ChapterSize();
}

int ResultForm::CalculateRwdShow() {
    return result_screen::ChestGold();
}

// The pair is the level's position and the size of its chapter. FillBar takes equal numbers as a
// completed chapter, and the bar code divides by the second one, so it must not be 0.
std::pair<int, int> ResultForm::GetProgress(int level) {
    return result_screen::Progress(level);
}

// The lowest index that is due wins, and the index is cast straight to the enum, so the array must
// keep the order of the enumerators. For example {false, true, true, false} gives the value 1;
// with nothing due the result is None.
ResultOpeningPopup ResultForm::PickOpeningPopup(const std::array<bool, 4>& due) {
    for (int i = 0; i < static_cast<int>(due.size()); ++i) {
        if (due[i])
            return static_cast<ResultOpeningPopup>(i);
    }
    return ResultOpeningPopup::None;
}

void ResultForm::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    BindView("ResultForm", engine::UIEvent<>::Listener(this, &ResultForm::OnTapToSkipBtnClick));
    const Ref<engine::Transform> root = transform();
    nextBtnRoot = NodeAt(root, NextBtnRootPath);
    nextTextRect = FindAt<engine::RectTransform>(root, NextTextPath);
    hardStartGo = NodeAt(root, HardStartPath);
    dailyTaskBtn = FindAt<PeripheralBtn>(root, DailyTaskBtnPath);
    gardenBtn = FindAt<PeripheralBtn>(root, GardenBtnPath);
    fakeGardenBtn = NodeAt(root, FakeGardenBtnPath);
    passBtn = FindAt<PeripheralBtn>(root, PassBtnPath);
    passRedDot = NodeAt(root, PassRedDotPath);
    passRedDotTxt = FindAt<engine::Text>(root, PassRedDotNumPath);
    // The digging, racing duel and seven-day entries are plain buttons here, without a
    // PeripheralBtn, so the form holds their labels and red points itself and writes them
    // directly.
    diggingRedPoint = NodeAt(root, std::string(DiggingBtnPath) + "/ImgRedPoint");
    diggingRedPointNum = FindAt<engine::Text>(root, std::string(DiggingBtnPath) + "/ImgRedPoint/Num");
    diggingDuration = FindAt<engine::Text>(root, std::string(DiggingBtnPath) + "/ProgressBase/Progress");
    diggingTips = FindAt<engine::RectTransform>(root, std::string(DiggingBtnPath) + "/Tips");
    racingDuelDurationObj = NodeAt(root, std::string(RacingDuelBtnPath) + "/ProgressBase");
    racingDuelDuration = FindAt<engine::Text>(root, std::string(RacingDuelBtnPath) + "/ProgressBase/Progress");
    sevenDaysTaskDuration = FindAt<engine::Text>(root, std::string(SevenDaysTaskBtnPath) + "/ProgressBase/Progress");
    sevenDaysTaskRedPoint = NodeAt(root, std::string(SevenDaysTaskBtnPath) + "/ImgRedPoint");
    sevenDaysTaskRedPointNum = FindAt<engine::Text>(root, std::string(SevenDaysTaskBtnPath) + "/ImgRedPoint/Num");
    mPiggyBank = NodeAt(root, PiggyBankPath);
    // The loop copies references, not buttons, so the parts are set on the real components. A
    // button that was not found is passed as null and ignored.
    for (const auto& button : {dailyTaskBtn, gardenBtn, passBtn})
        WirePeripheral(button);

    using Listener = engine::UIEvent<>::Listener;
    // Builds a listener for one form id. The listener captures the id alone and not this form, and
    // it drops the result of the open.
    const auto open = [this](int id) {
        return Listener([id] { UIExtension::OpenUIForm(VexaGameEntryBase::UI(), id); }, "open");
    };
    mNextLevelBtn = AddButtonListener(NextLevelBtnPath, Listener(this, &ResultForm::OnClickNextLevelBtn));
    mHomeBtn = AddButtonListener(HomeBtnPath, Listener(this, &ResultForm::OnClickHomeBtn));
    AddButtonListener(DailyTaskBtnPath, open(static_cast<int>(UIFormId::DailyTaskForm)));
    sevenDaysTaskBtn = AddButtonListener(SevenDaysTaskBtnPath, open(static_cast<int>(UIFormId::SevenDaysTaskForm)));
    diggingBtn = AddButtonListener(DiggingBtnPath, open(static_cast<int>(UIFormId::DiggingForm)));
    // The lambda reads gardenMask through this at click time, so it sees the member even though
    // the member is assigned from this very call.
    gardenMask = AddButtonListener(GardenMaskPath, Listener([this] { ShowOf(gardenMask, false); }, "mask"));
    // While the save still reports the first garden opening, the click also removes the mask that
    // HandleGarden puts up.
    AddButtonListener(GardenBtnPath, Listener(
                                         [this] {
                                             GardenManager::Instance()->OpenGardenForm();
                                             if (Save()->IsFirstOpenGarden())
                                                 ShowOf(gardenMask, false);
                                         },
                                         "garden"));
    endlessTreasureBtn =
        AddButtonListener(EndlessTreasureBtnPath, open(static_cast<int>(UIFormId::EndlessTreasureForm)));
    gardenGiftBtn = AddButtonListener(GardenGiftBtnPath, open(static_cast<int>(UIFormId::GardenGiftForm)));
    AddButtonListener(PassBtnPath, open(static_cast<int>(UIFormId::PassForm)));
    racingDuelBtn = AddButtonListener(RacingDuelBtnPath, Listener(this, &ResultForm::OnRacingDuelBtnClick));
}

// The UI call returns an optional, and an empty one is reported as false, meaning that no form was
// opened. TryForcePopup relies on this to decide whether its gate closes.
bool ResultForm::OpenForm(int formId, std::any userData) {
    return UIExtension::OpenUIForm(VexaGameEntryBase::UI(), formId, std::move(userData)).has_value();
}

// The gate for forced popups. The first one that really opens sets haveForcePopup, and from then
// on each call in this opening returns false before it tries anything.
bool ResultForm::TryForcePopup(int formId, std::any userData) {
    if (haveForcePopup)
        return false;
    // A popup whose form is not built yet is not forced on the player (the missing-feature notice would stand in
    // for it at every opening): the gate stays open for the next candidate.
    if (!UIExtension::GetUIFormInfo(formId)) {
        VexaDebug::Log0("ResultForm: popup " + std::to_string(formId) + " has no form yet; nothing is forced.");
        return false;
    }
    // A failed open leaves the gate as it was, so the flag and the list change only after success.
    if (!OpenForm(formId, std::move(userData)))
        return false;
    haveForcePopup = true;
    forcedPopups.push_back(formId);
    return true;
}

void ResultForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    // The number goes up before anything else starts, so that coroutines and callbacks left over
    // from an earlier opening find themselves outdated and do not touch the new one.
    ++m_Opening;
    m_Open = true;
    // Every flag of the last opening goes, the pause flags too: a popup of an earlier opening that never cleared
    // its pause must not hold this chain.
    paused = false;
    mPiggyBankFormPaused = false;
    haveClickSkip = false;
    // A step is marked started before it runs and finished after it. The started marks are what
    // keeps the chain and the skip tap from running the same step twice.
    stepStarted.fill(false);
    stepFinished.fill(false);
    haveForcePopup = false;
    // One flag for each gain. They start false here, and each is set before its gain is written,
    // so that the steps, the skip tap, the leave buttons and OnClose can all ask for a gain
    // without doubling it.
    pointsGranted = passCommitted = dailyCommitted = seedsCommitted = false;
    chainStarted = sliderShown = barFilled = false;
    timeUpdateTimer = 0.0f;
    forcedPopups.clear();
    // The level is worth its base words, read before the level screen closes behind this one.
    m_LevelPoints = static_cast<int>(LevelManager::CurBaseWordInfos().size());

    if (AutoPlay::IsAutoPlay && RemoteConfigManager::Instance()->IsDebugMode()) {
        // The auto-player goes on with the next level, after this opening has ended.
        const Ref<ResultForm> self(this);
        const int opening = m_Opening;
        // The form and the number are parameters rather than captures: a coroutine copies its
        // parameters into its frame, while the captures of this temporary lambda would be gone
        // after the statement, before the coroutine resumes in the next frame.
        [](Ref<ResultForm> form, int at) -> engine::Task<void> {
            co_await engine::NextFrame();
            if (form && form->IsCurrent(at))
                form->OnClickNextLevelBtn();
        }(self, opening)
                                                .Forget();
        // Nothing below runs for the auto-player: no popups, no subscriptions, no star flight. Its
        // gains come from CommitMissingGains in OnClickNextLevelBtn.
        return;
    }
    const bool hard = LanguageManager::Instance()->CheckIsDifficultLevel(Save()->Level());
    Show(hardStartGo, hard);
    if (nextTextRect)
        nextTextRect->SetAnchoredPosition(hard ? engine::Vector2(0, 26) : engine::Vector2(0, 7.23f));
    if (PassManager::Instance()->CheckHaveShow(-1))
        ResultGains::CommitPassItems();
    // Set even when the pass is not shown, so that CommitMissingGains does not add pass items
    // later for a level that gave none here.
    passCommitted = true;
    if (const auto& sound = VexaGameEntryBase::Sound())
        SoundExtension::PlaySound(*sound, SoundType::Success);
    Show(mPiggyBank, false);
    // The slider stays at scale zero until the result animation reveals it; PlayResultAni has a
    // fallback that restores the scale if the reveal never reports.
    if (mSliderNode)
        mSliderNode->SetLocalScale(engine::Vector3(0, 0, 0));
    SevenDaysTaskManager::Instance()->TryShowBubble();

    // The opening popups come before HandleRacingDuel, which forces its own form only if the gate
    // is still open. Swapping the calls would change which popup wins.
    OpenOpeningPopups();
    HandleDigging();
    HandleSevenDaysTask();
    ShowOf(endlessTreasureBtn, false);
    ShowOf(gardenGiftBtn, false);
    // The argument true marks the opening and allows the duel's form to be forced. A refresh by
    // notification passes false and only redraws the button.
    HandleRacingDuel(true);
    InitStarSkeleton();
    for (int id : NotificationIds)
        VexaNotification::AddNotification(id, Handler());
    RefreshInfo();
    result_screen::ShowBanner();
    DecorateManager::Instance()->SetSpriteOfBackground(bg, true);
    SetBgRewardState();
    InitPeriphery();
}

void ResultForm::OpenOpeningPopups() {
    // Remove-ads pack, rating, then (after the skip rule) seven-day; each only while none was forced.
    if (AdManager::Instance()->TryForcePopupRemoveAdsPackForm()) {
        // AdManager opens this popup itself, so the gate and the list are updated by hand here
        // instead of through TryForcePopup.
        haveForcePopup = true;
        forcedPopups.push_back(static_cast<int>(UIFormId::RemoveAdPackForm));
    }
    if (!haveForcePopup && RatingManager::Instance()->CheckCanShowRatingPopup())
        TryForcePopup(static_cast<int>(UIFormId::RatingForm));
    // The skip rule asks the managers and the save, not haveForcePopup, so a popup forced above
    // does not hide the button by that flag.
    CheckCanShowSkipBtn();
    auto& tasks = *SevenDaysTaskManager::Instance();
    if (!haveForcePopup && tasks.CheckCanForcePop()) {
        tasks.MarkHaveForcePop();
        TryForcePopup(static_cast<int>(UIFormId::SevenDaysTaskForm));
    }
}

// Skipping is offered only when nothing the player should meet is due: a first daily task, a daily
// reward that can be collected, a completed chapter, a first garden visit, or a forced pass or
// digging popup. A level at position 5 of 5 hides the button because the box will open; at 3 of 5
// the other conditions decide.
void ResultForm::CheckCanShowSkipBtn() {
    auto& daily = *DailyTaskManager::Instance();
    const auto save = Save();
    const int level = FinishedLevel();
    const auto [position, size] = GetProgress(level);
    auto& digging = *DiggingManager::Instance();
    // The piggy bank, the endless treasure and the garden gift have no rules yet: never active, locked.
    const bool shown =
        !(daily.CheckIsActive() && save->IsFirstActiveDailyTask()) &&
        (save->HaveCollectToday() || save->CurrentDailyTaskProgress() < daily.GetNextRewardMaxProgress()) &&
        position < size && !(GardenManager::Instance()->CheckIsActive(level - 1) && save->IsFirstOpenGarden()) &&
        !PassManager::Instance()->CheckCanForcePop() && !digging.CheckCanForcePopupOfLevel() &&
        !digging.CheckCanForcePopupOfUnlock();
    ShowOf(tapToSkipBtn, shown);
}

void ResultForm::HandleDigging() {
    auto& digging = *DiggingManager::Instance();
    const bool shown = digging.CheckHaveShow(0);
    ShowOf(diggingBtn, shown);
    // The button takes no touches until HandleDiggingAni has shown the shovels arriving.
    if (diggingBtn)
        diggingBtn->SetInteractable(false);
    // The level's shovels are left out of the number for now. HandleDiggingAni shows the full
    // count after its flight, so the red point appears to grow as the icons land.
    SetDiggingRedDot(digging.ShovelCount() - LevelShovels);
    if (shown)
        SetText(diggingDuration, digging.GetRemainingTime(false));
}

// The text is written in each case, but a count of 0 or less hides the red point. That happens at
// opening when the player holds no shovels beyond those of this level.
void ResultForm::SetDiggingRedDot(int count) {
    SetText(diggingRedPointNum, std::to_string(count));
    Show(diggingRedPoint, count > 0);
}

void ResultForm::HandleSevenDaysTask() {
    auto& tasks = *SevenDaysTaskManager::Instance();
    ShowOf(sevenDaysTaskBtn, tasks.CheckIsUnlock(0));
    const int done = tasks.GetAllCompletedTaskCount();
    SetText(sevenDaysTaskRedPointNum, std::to_string(done));
    Show(sevenDaysTaskRedPoint, done > 0);
    SetText(sevenDaysTaskDuration, tasks.GetRemainingTime(false));
}

void ResultForm::HandleRacingDuel(bool click) {
    auto& duel = *RacingDuelManager::Instance();
    // A running countdown is cancelled before a new one starts, so two loops never write the same
    // label. This also covers the branch where the duel is locked and no new loop follows.
    if (_updateRacingDuelTimeToken) {
        _updateRacingDuelTimeToken->Cancel();
        _updateRacingDuelTimeToken.reset();
    }
    if (!duel.CheckIsUnlock(-1)) {
        ShowOf(racingDuelBtn, false);
        return;
    }
    ShowOf(racingDuelBtn, true);
    _updateRacingDuelTimeToken.emplace();
    // The loop gets its own token. If the duel has not begun, it hides the timer and ends in its
    // first pass.
    RacingDuelLoop(_updateRacingDuelTimeToken->Token()).Forget();
    if (duel.GetRacingDuelStep() == RacingDuelStep::NotBegun) {
        Show(racingDuelDurationObj, false);
        return;
    }
    Show(racingDuelDurationObj, true);
    // At opening the duel's form is one of the forced popups: it never opens over another one.
    if (!click || haveForcePopup)
        return;
    // A duel that is in progress maps to the score form. The remaining cases, including a duel
    // whose step says InTheDuel while CheckIsInDuel is false, map to the settlement form.
    const int target = duel.GetRacingDuelStep() == RacingDuelStep::InTheDuel && duel.CheckIsInDuel()
                           ? static_cast<int>(UIFormId::RacingScoreForm)
                           : static_cast<int>(UIFormId::RacingDuelSettlementForm);
    if (!UIExtension::GetUIFormInfo(target))
        return;
    // The target is only checked and recorded here. The opening itself goes through
    // OnRacingDuelBtnClick, which chooses by the duel's step as a real click would.
    haveForcePopup = true;
    forcedPopups.push_back(target);
    OnRacingDuelBtnClick();
}

// Writes the duel's remaining time about once a second. It ends on cancellation, when the form is
// gone or inactive, or when the duel falls back to NotBegun, which also hides the timer.
engine::Task<void> ResultForm::RacingDuelLoop(engine::CancellationToken token) {
    const Ref<ResultForm> self(this);
    while (self && !token.IsCancellationRequested() && self->gameObject()->activeInHierarchy()) {
        auto& duel = *RacingDuelManager::Instance();
        if (duel.GetRacingDuelStep() == RacingDuelStep::NotBegun) {
            Show(self->racingDuelDurationObj, false);
            co_return;
        }
        Show(self->racingDuelDurationObj, true);
        const int seconds = duel.GetDurationTime();
        std::string text;
        // Below one second the label reads "Ended", with the plain English word if there is no
        // localization component. The loop keeps running, so a later change of the duel's step is
        // still noticed.
        if (seconds < 1) {
            const auto& localization = VexaGameEntryBase::Localization();
            text = localization ? localization->GetString("Ended") : "Ended";
        } else {
            // Minutes are not split into hours: 125 seconds give "02:05" and 3725 seconds give
            // "62:05".
            text = engine::Format(engine::Culture::Invariant(), "{0:D2}:{1:D2}", seconds / 60, seconds % 60);
        }
        SetText(self->racingDuelDuration, text);
        try {
            // Cancelling the token during the delay surfaces as an exception. It is swallowed here
            // because the task was started with Forget and nobody awaits it.
            co_await engine::Delay(1.0f, token);
        } catch (...) {
            co_return;
        }
    }
}

void ResultForm::OnRacingDuelBtnClick() {
    auto& duel = *RacingDuelManager::Instance();
    switch (duel.GetRacingDuelStep()) {
    case RacingDuelStep::NotBegun:
        OpenForm(static_cast<int>(UIFormId::RacingDuelInitForm));
        break;
    case RacingDuelStep::InTheDuel:
        result_screen::OpenDuelForm(this);
        break;
    case RacingDuelStep::PendingSettlement:
        OpenForm(static_cast<int>(UIFormId::RacingDuelSettlementForm));
        break;
    }
}

void ResultForm::InitStarSkeleton() {
    result_screen::InitStarSkeleton(starSettleVfx);
}

void ResultForm::RefreshInfo() {
    ShowOpeningState();
    EffectFlyStep();
    // Home and next stay hidden until ShowLeaveButtons, which is called when the chapter bar has
    // filled, after the box reward, or on a skip tap.
    ShowOf(mHomeBtn, false);
    Show(nextBtnRoot, false);
}

// Draws the three feature buttons in their state before the animations and blocks their touches.
// Each step unblocks its own button at its end, so a feature form is not opened from a button
// whose flight is still under way.
void ResultForm::InitPeriphery() {
    auto& daily = *DailyTaskManager::Instance();
    if (dailyTaskBtn) {
        dailyTaskBtn->SetInteractive(false);
        dailyTaskBtn->SetActive(daily.CheckIsActive());
    }
    const bool garden = GardenManager::Instance()->CheckIsActive(FinishedLevel());
    if (gardenBtn) {
        gardenBtn->SetActive(garden);
        gardenBtn->SetInteractive(false);
    }
    Show(fakeGardenBtn, garden);
    ShowOf(gardenMask, false);
    if (passBtn)
        passBtn->SetInteractive(false);
    InitDailyTask();
    InitGarden();
    InitPass();
}

// Redraws from the save alone, so it serves both the opening and the refresh notification. At
// opening the daily progress of this level is not committed yet, so the bar shows the old value
// that HandleDailyTask starts from.
void ResultForm::InitDailyTask() {
    if (!dailyTaskBtn)
        return;
    const int progress = Save()->CurrentDailyTaskProgress();
    const int target = DailyTaskManager::Instance()->GetNextRewardMaxProgress();
    dailyTaskBtn->SetProgress(static_cast<float>(progress), static_cast<float>(target));
    dailyTaskBtn->SetVisual(DailyState(progress, target));
}

void ResultForm::InitGarden() {
    if (!gardenBtn)
        return;
    const int seeds = Save()->SeedCount();
    const int target = GardenManager::Instance()->GetTargetCount();
    gardenBtn->SetProgress(static_cast<float>(seeds), static_cast<float>(target));
    gardenBtn->SetVisual(seeds >= target ? PeripheralState::FullyCharged : PeripheralState::Underfill);
}

void ResultForm::InitPass() {
    auto& pass = *PassManager::Instance();
    const bool shown = pass.CheckHaveShow(0);
    if (passBtn)
        passBtn->SetActive(shown);
    if (!shown || !passBtn)
        return;
    passBtn->SetTime(pass.GetRemainingTime(false));
    const auto [collected, score] = pass.GetNextNotUnlockedRewardProgress();
    passBtn->SetProgress(static_cast<float>(collected), static_cast<float>(score));
    const int claims = pass.GetCanClaimRewardCount();
    SetText(passRedDotTxt, std::to_string(claims));
    Show(passRedDot, claims > 0);
    // The claim button and the progress bar exclude each other: a result of -1 means that no
    // reward is waiting and keeps the bar, while another value swaps the bar for the claim button.
    const bool claim = pass.GetMaxRewardCanCollected() != -1;
    passBtn->SetClaimBtnActive(claim);
    passBtn->SetProgressActive(!claim);
}

// Starts the star flight and, on its arrival, the tree animation and the points count. The end of
// the tree animation raises CloseEvent, which begins the chain of steps.
void ResultForm::EffectFlyStep() {
    if (m_StarSequence && m_StarSequence->IsActive())
        m_StarSequence->Kill();
    const int opening = m_Opening;
    const Ref<ResultForm> self(this);
    m_StarSequence = result_screen::StarFlight(starSettleVfxRect, mEndNode, [self, opening] {
        if (!self || !self->IsCurrent(opening))
            return;
        result_screen::PlayTreeShow(self->mSkeTree, [self, opening] {
            if (self && self->IsCurrent(opening))
                self->HandleSkeletonEvent(CloseEvent);
        });
        self->NumChangeEffect();
        // Stands in for a tree animation that never reports its end; without it the chain would
        // not start. If both arrive, chainStarted turns the second into a no-op.
        self->WatchEvent(
                opening, CloseEvent, [self] { return !self || self->chainStarted; },
                [self] { self->HandleSkeletonEvent(CloseEvent); })
            .Forget();
    });
}

// The flag goes up before the write, so repeated calls add nothing. With a total of 120 and a
// level of 8 base words the save goes to 128 once, however the form is left.
void ResultForm::GrantPoints() {
    if (pointsGranted)
        return;
    pointsGranted = true;
    Save()->SetIntegral(Save()->Integral() + m_LevelPoints);
}

// The old total has to be read before the grant, so that the number counts from 120 to 128 rather
// than from 128 to 128. If a skip already granted the points, it has also written the final text,
// and no count starts.
void ResultForm::NumChangeEffect() {
    if (pointsGranted)
        return;
    const int start = Save()->Integral();
    GrantPoints();
    result_screen::CountUp(mPointsNumText, start, Save()->Integral());
}

// Accepts CloseEvent once per opening and ignores it after the form has closed.
void ResultForm::HandleSkeletonEvent(const std::string& eventName) {
    if (eventName != CloseEvent || chainStarted || !m_Open)
        return;
    chainStarted = true;
    HandlePeripheryAni(m_Opening).Forget();
}

engine::Task<void> ResultForm::HandlePeripheryAni(int opening) {
    // A skip tapped before the chain began has already started the steps, so there is nothing left
    // to run.
    if (haveClickSkip)
        co_return;
    const Ref<ResultForm> self(this);
    for (int i = 0; i < StepCount; ++i) {
        if (!self || !self->IsCurrent(opening))
            co_return;
        const auto step = static_cast<Step>(i);
        if (self->stepStarted[step])
            continue;
        // Marked before the await: a skip tap during this step then leaves it running and starts
        // only the ones after it, and this loop passes over those when it resumes.
        self->stepStarted[step] = true;
        co_await self->RunStep(step, opening);
    }
}

// The skip version of the chain: the steps not yet started are launched together without waiting
// for one another. They still play their flights, but no longer hold each other up.
void ResultForm::HandlePeriperipheryAniSync() {
    for (int i = 0; i < StepCount; ++i) {
        const auto step = static_cast<Step>(i);
        if (stepStarted[step])
            continue;
        stepStarted[step] = true;
        RunStep(step, m_Opening).Forget();
    }
}

engine::Task<void> ResultForm::RunStep(Step step, int opening) {
    const Ref<ResultForm> self(this);
    switch (step) {
    case DailyTask:
        co_await HandleDailyTask(opening);
        break;
    case Garden:
        co_await HandleGarden(opening);
        break;
    case ResultAni:
        // Not awaited: the call only starts the slider reveal, so the steps after it run while the
        // slider appears and fills.
        PlayResultAni(opening);
        break;
    case Pass: {
        const auto pair = PassManager::Instance()->GetNextNotUnlockedRewardProgress();
        co_await HandlePass(pair, opening);
    } break;
    case Digging:
        co_await HandleDiggingAni(opening);
        break;
    case PiggyBank:
        // No piggy-bank rules yet: the feature is never active.
        Show(mPiggyBank, false);
        break;
    case EndlessTreasure:
        ShowOf(endlessTreasureBtn, false);
        break;
    case GardenGift:
        ShowOf(gardenGiftBtn, false);
        break;
    case StepCount:
        break;
    }
    // After the awaits the form may have closed or opened again, and a late step must not mark
    // itself finished in the new opening's array.
    if (self && self->IsCurrent(opening))
        self->stepFinished[step] = true;
}

// Ties a wait to one opening, so closing or reopening the form ends it as well. Callers read false
// as a condition that did not clear in time.
engine::Task<bool> ResultForm::WaitWhile(int opening, const std::function<bool()>& waiting, float seconds) {
    const Ref<ResultForm> self(this);
    return result_screen::WaitWhile([self, opening] { return self && self->IsCurrent(opening); }, waiting, seconds);
}

// A safety net for animation events: came tells whether the event has been handled, and raise
// stands in for it if it has not.
engine::Task<void> ResultForm::WatchEvent(int opening, const char* eventName, std::function<bool()> came,
                                          std::function<void()> raise) {
    const Ref<ResultForm> self(this);
    return result_screen::WatchEvent([self, opening] { return self && self->IsCurrent(opening); }, "ResultForm",
                                     eventName, std::move(came), std::move(raise));
}

// Asks the top bar, by notification, for a straight flight of count icons into a button and waits
// until its callback reports the landing. The start lies 200 right of and 75 above the target, and
// icons are half the button's size, so a button of 120 by 100 gets icons of 60 by 50. Without a
// button the form's position and a size of 50 by 50 are used.
engine::Task<void> ResultForm::Fly(int opening, const char* stepName, int item, int count, float interval,
                                   const Ref<engine::RectTransform>& button) {
    const Ref<ResultForm> self(this);
    // Shared with the callback, because the flight can outlast this coroutine when the wait runs
    // out or the form closes.
    const auto landed = std::make_shared<bool>(false);
    const engine::Vector3 at = button ? button->position() : transform()->position();
    const engine::Vector2 target(at.x, at.y);
    const engine::Vector2 size = button ? button->rect().size() * 0.5f : engine::Vector2(50, 50);
    // FlyingTarget::None makes the top bar fly to the point given here instead of one of its own
    // counters.
    auto fly = std::make_shared<RewardFlyData>(static_cast<ShopItemType>(item), target + engine::Vector2(200, 75),
                                               target, size, std::nullopt, count, 0.3f, interval, 0.0f,
                                               FlyingTarget::None, ItemIconType::None, [landed] { *landed = true; });
    VexaNotification::Push(this, N::EventId_ReceiveAward, N::PlayFlyAniStraight, fly);
    const std::function<bool()> inFlight = [landed] { return !*landed; };
    // The wait is limited, so a flight that nobody plays or that loses its callback delays the
    // chain but cannot stop it.
    const bool inTime = co_await WaitWhile(opening, inFlight, FlightWaitSeconds);
    if (!inTime && self && self->IsCurrent(opening))
        engine::Log::Error(std::string("ResultForm: the ") + stepName + " flight did not land; the step goes on.");
}

engine::Task<void> ResultForm::BarTo(int opening, const Ref<PeripheralBtn>& button, float start, float max, float end) {
    if (!button)
        co_return;
    const auto ended = std::make_shared<bool>(false);
    button->SetProgress(start, max, end, ButtonBarSeconds, [ended] { *ended = true; });
    const std::function<bool()> barRunning = [ended] { return !*ended; };
    // The limit is four times the bar's length plus one second, so a bar of 0.5 s would get 3 s
    // before the step moves on.
    if (!co_await WaitWhile(opening, barRunning, ButtonBarSeconds * 4 + 1.0f))
        engine::Log::Error("ResultForm: a feature bar did not end; the step goes on.");
}

// Grows the target to 1.2 and back to 1, each in the given time, so 0.15 takes 0.3 s in all. It is
// not awaited and overlaps the bar that the callers start next.
void ResultForm::Punch(const Ref<engine::RectTransform>& target, float seconds) {
    if (!target)
        return;
    const Ref<engine::Transform> node = target;
    auto punch = tw::Sequence::Create();
    punch->Append(tw::Scale(node, 1.2f, seconds));
    punch->Append(tw::Scale(node, 1.0f, seconds));
}

engine::Task<void> ResultForm::HandleDailyTask(int opening) {
    const Ref<ResultForm> self(this);
    auto& daily = *DailyTaskManager::Instance();
    if (!daily.CheckIsActive()) {
        if (dailyTaskBtn)
            dailyTaskBtn->SetActive(false);
        // With the feature inactive the gain counts as settled without being written, so that
        // leaving the form does not add daily progress after all.
        dailyCommitted = true;
        co_return;
    }
    // The old progress is kept before the commit, as the bar needs it as its starting point. The
    // commit comes before the flight, so closing the form halfway loses only the animation.
    const int start = Save()->CurrentDailyTaskProgress();
    if (!dailyCommitted) {
        dailyCommitted = true;
        ResultGains::CommitDailyProgress();
    }
    if (dailyTaskBtn)
        dailyTaskBtn->SetProgress(static_cast<float>(start), static_cast<float>(daily.GetNextRewardMaxProgress()));
    const auto dailyTaskBtnRect = RectOf(dailyTaskBtn);
    co_await Fly(opening, "daily task", static_cast<int>(ShopItemType::DailyTaskPoint), 1, 0.0f, dailyTaskBtnRect);
    if (!self || !self->IsCurrent(opening))
        co_return;
    Punch(RectOf(dailyTaskBtn), 0.15f);
    const int target = daily.GetNextRewardMaxProgress();
    co_await BarTo(opening, dailyTaskBtn, static_cast<float>(start), static_cast<float>(target),
                   static_cast<float>(Save()->CurrentDailyTaskProgress()));
    if (!self || !self->IsCurrent(opening))
        co_return;
    const int progress = Save()->CurrentDailyTaskProgress();
    if (dailyTaskBtn)
        dailyTaskBtn->SetVisual(DailyState(progress, target));
    // Two cases force the daily form: the very first activation, which is also reported to
    // analytics, or a target reached on a day with nothing collected yet.
    if (!haveForcePopup) {
        bool force = false;
        if (Save()->IsFirstActiveDailyTask()) {
            VexaAnalyticsService::Instance()->TrackActivityUnlock(ActivityName::dailyReward);
            force = true;
        } else if (!Save()->HaveCollectToday() && progress >= target) {
            force = true;
        }
        if (force) {
            Save()->SetHaveCollectToday(true);
            // The pause is raised only if the form really opened. Otherwise no popup would send
            // the SetPause notification that ends the wait below.
            if (TryForcePopup(static_cast<int>(UIFormId::DailyTaskForm)))
                paused = true;
        }
    }
    const std::function<bool()> pausedNow = [self] { return self && self->paused; };
    // 1e9 seconds is in effect no limit: the player may keep the popup open as long as they like.
    // The wait ends when SetPause clears the flag or this opening is over.
    co_await WaitWhile(opening, pausedNow, 1e9f);
    if (self && self->IsCurrent(opening) && dailyTaskBtn)
        dailyTaskBtn->SetInteractive(true);
}

engine::Task<void> ResultForm::HandleGarden(int opening) {
    const Ref<ResultForm> self(this);
    auto& garden = *GardenManager::Instance();
    // Seeds are earned even while the garden is inactive, so they are committed before the early
    // return. The check is then repeated to decide whether there is anything to animate.
    if (!seedsCommitted && !garden.CheckIsActive(FinishedLevel())) {
        seedsCommitted = true;
        ResultGains::CommitSeeds();
    }
    if (!garden.CheckIsActive(FinishedLevel())) {
        if (gardenBtn)
            gardenBtn->SetActive(false);
        Show(fakeGardenBtn, false);
        co_return;
    }
    // Read before the commit below, so that the bar runs from the old seed count to the new one.
    const int start = Save()->SeedCount();
    if (gardenBtn)
        gardenBtn->SetProgress(static_cast<float>(start), static_cast<float>(garden.GetTargetCount()));
    if (!seedsCommitted) {
        seedsCommitted = true;
        ResultGains::CommitSeeds();
    }
    const auto gardenBtnRect = RectOf(gardenBtn);
    // The 2 is the number of icons in the flight. How far the bar moves is decided by the seed
    // count in the save.
    co_await Fly(opening, "garden", static_cast<int>(ShopItemType::Seed), 2, 0.2f, gardenBtnRect);
    if (!self || !self->IsCurrent(opening))
        co_return;
    Punch(RectOf(gardenBtn), 0.15f);
    const int target = garden.GetTargetCount();
    co_await BarTo(opening, gardenBtn, static_cast<float>(start), static_cast<float>(target),
                   static_cast<float>(Save()->SeedCount()));
    if (!self || !self->IsCurrent(opening))
        co_return;
    if (gardenBtn)
        gardenBtn->SetVisual(Save()->SeedCount() >= target ? PeripheralState::FullyCharged
                                                           : PeripheralState::Underfill);
    // Set before the pause wait, so that a popup holding the chain does not leave a garden
    // animation that has ended marked as unfinished. RunStep sets it again at the end.
    stepFinished[Garden] = true;
    const std::function<bool()> pausedStill = [self] { return self && self->paused; };
    co_await WaitWhile(opening, pausedStill, 1e9f);
    if (!self || !self->IsCurrent(opening))
        co_return;
    // For a first visit no form is opened here. The mask is raised for the player to act on, and
    // the gate closes at once so that later steps do not force a popup over it.
    if (Save()->IsFirstOpenGarden() && !haveForcePopup) {
        haveForcePopup = true;
        forcedPopups.push_back(static_cast<int>(UIFormId::GardenForm));
        ShowOf(gardenMask, true);
    }
    if (gardenBtn)
        gardenBtn->SetInteractive(true);
}

void ResultForm::PlayResultAni(int opening) {
    const Ref<ResultForm> self(this);
    if (m_SliderReveal && m_SliderReveal->IsActive())
        m_SliderReveal->Kill();
    // The end of the reveal is passed on as SliderShowEvent, which starts the filling of the
    // chapter bar.
    m_SliderReveal = result_screen::RevealSlider(mAni, mSliderNode, [self, opening] {
        if (self && self->IsCurrent(opening))
            self->OnAnimationEvent(SliderShowEvent);
    });
    WatchEvent(
        opening, SliderShowEvent, [self] { return !self || self->sliderShown; },
        [self] {
            // If the reveal did not report, the slider may still have the zero scale from OnOpen,
            // so it is made visible before the event is raised by hand.
            if (self->mSliderNode)
                self->mSliderNode->SetLocalScale(engine::Vector3(1, 1, 1));
            self->OnAnimationEvent(SliderShowEvent);
        })
        .Forget();
}

// The reveal's callback and the watcher can both arrive here; sliderShown lets one of them start
// the bar, and a closed form starts none.
void ResultForm::OnAnimationEvent(const std::string& eventName) {
    if (eventName != SliderShowEvent || sliderShown || !m_Open)
        return;
    sliderShown = true;
    FillBar(m_Opening).Forget();
}

engine::Task<void> ResultForm::FillBar(int opening) {
    const Ref<ResultForm> self(this);
    const auto [position, size] = GetProgress(FinishedLevel());
    // Both numbers are cast because integer division would give 0 for an unfinished chapter: 3 of
    // 5 has to be 0.6.
    const float v = static_cast<float>(position) / static_cast<float>(size);
    const result_screen::Alive alive = [self, opening] { return self && self->IsCurrent(opening); };
    co_await result_screen::FillSlider(alive, mSlider, v);
    if (!self || !self->IsCurrent(opening))
        co_return;
    barFilled = true;
    result_screen::SetBar(mSlider, mSliderText, position, size);
    ShowOf(tapToSkipBtn, false);
    if (position != size) {
        ShowLeaveButtons();
        co_return;
    }
    // The chapter is complete. The closed box gives way to its animation for a second, and then
    // the rewards form opens with the chest's gold, whatever haveForcePopup says because this is a
    // reward and not a forced popup.
    ShowOf(mBoxSke, true);
    ShowOf(mBtnBox, false);
    co_await engine::Delay(1.0f);
    if (!self || !self->IsCurrent(opening))
        co_return;
    VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::level_reward, "-1", -1);
    OpenForm(static_cast<int>(UIFormId::RewardsGetForm), std::any(CalculateRwdShow()));
    // The leave buttons come a second after the rewards form was requested, not when it closes.
    co_await engine::Delay(1.0f);
    if (!self || !self->IsCurrent(opening))
        co_return;
    ShowLeaveButtons();
    Show(mBtnBoxOpen, true);
    ShowOf(mBtnBox, false);
    ShowOf(mBoxSke, false);
}

void ResultForm::ShowLeaveButtons() {
    ShowOf(mHomeBtn, true);
    Show(nextBtnRoot, true);
}

// The pair is the progress that RunStep read as the step began: items collected and items needed.
// Unlike the daily step, a popup forced here does not pause the chain.
engine::Task<void> ResultForm::HandlePass(std::pair<int, int> pair, int opening) {
    const Ref<ResultForm> self(this);
    auto& pass = *PassManager::Instance();
    if (!pass.CheckHaveShow(0)) {
        if (passBtn)
            passBtn->SetActive(false);
        co_return;
    }
    if (!haveForcePopup && pass.CheckCanForcePop()) {
        pass.MarkHaveForcePop();
        TryForcePopup(static_cast<int>(UIFormId::PassForm));
    }
    // With nothing collected there is no flight and no bar to move, and the step goes straight to
    // unblocking the button.
    if (pair.first > 0) {
        if (passBtn)
            passBtn->SetProgress(static_cast<float>(pair.first), static_cast<float>(pair.second));
        const auto passBtnRect = RectOf(passBtn);
        co_await Fly(opening, "pass", static_cast<int>(ShopItemType::Kettle), 2, 0.2f, passBtnRect);
        if (!self || !self->IsCurrent(opening))
            co_return;
        Punch(RectOf(passBtn), 0.15f);
        co_await BarTo(opening, passBtn, static_cast<float>(pair.first), static_cast<float>(pair.second),
                       static_cast<float>(pass.GetCollectedItemCount()));
        if (!self || !self->IsCurrent(opening))
            co_return;
        const bool claim = pass.GetMaxRewardCanCollected() != -1;
        if (passBtn) {
            passBtn->SetClaimBtnActive(claim);
            passBtn->SetProgressActive(!claim);
        }
    }
    if (passBtn)
        passBtn->SetInteractive(true);
}

engine::Task<void> ResultForm::HandleDiggingAni(int opening) {
    const Ref<ResultForm> self(this);
    auto& digging = *DiggingManager::Instance();
    if (!digging.CheckHaveShow(0)) {
        ShowOf(diggingBtn, false);
        co_return;
    }
    const auto diggingBtnRect = RectOf(diggingBtn);
    co_await Fly(opening, "digging", static_cast<int>(ShopItemType::Shovel), LevelShovels, 0.2f, diggingBtnRect);
    if (!self || !self->IsCurrent(opening))
        co_return;
    Punch(RectOf(diggingBtn), 0.15f);
    // Now the count includes this level's shovels, which HandleDigging had held back.
    SetDiggingRedDot(digging.ShovelCount());
    DiggingTipAni();
    if (!haveForcePopup) {
        // The level reason is tried before the unlock reason and only the one used is marked, so
        // if both are due the unlock popup remains for a later opening.
        if (digging.CheckCanForcePopupOfLevel()) {
            digging.MarkHaveForcePopOfLevel();
            TryForcePopup(static_cast<int>(UIFormId::DiggingForm));
        } else if (digging.CheckCanForcePopupOfUnlock()) {
            digging.MarkHaveForcePopOfUnlock();
            TryForcePopup(static_cast<int>(UIFormId::DiggingForm));
        }
    }
    if (diggingBtn)
        diggingBtn->SetInteractable(true);
}

// Shows "+n" at the button: it rises 100 units while fading in for half a second, fades out for
// another half, and is then hidden.
void ResultForm::DiggingTipAni() {
    if (!diggingTips)
        return;
    diggingTips->gameObject()->SetActive(true);
    diggingTips->SetAnchoredPosition(engine::Vector2(0, 0));
    const Ref<engine::Text> text = diggingTips->GetComponent<engine::Text>();
    SetText(text, engine::Format(engine::Culture::Invariant(), "+{0}", LevelShovels));
    const Ref<engine::RectTransform> tips = diggingTips;
    auto seq = tw::Sequence::Create();
    seq->Append(tw::MoveAnchoredY(tips, 100.0f, 0.5f));
    if (text) {
        engine::Color clear = text->color();
        // Made transparent before the sequence starts; otherwise the text would already be visible
        // and the fade-in would have nothing to do.
        clear.a = 0.0f;
        text->SetColor(clear);
        seq->Join(tw::Fade(Ref<engine::Graphic>(text), 1.0f, 0.5f));
        seq->Append(tw::Fade(Ref<engine::Graphic>(text), 0.0f, 0.5f));
    } else {
        // Without a text there is nothing to fade, and the interval keeps the tip on screen for
        // the same second in all.
        seq->AppendInterval(0.5f);
    }
    seq->AppendCallback([tips] {
        if (tips)
            tips->gameObject()->SetActive(false);
    });
}

// Jumps to the final numbers and launches the remaining steps together. The flag is set first, so
// a second tap does nothing and a chain that has not begun yet ends at once.
void ResultForm::OnTapToSkipBtnClick() {
    if (!m_Open || haveClickSkip)
        return;
    haveClickSkip = true;
    GrantPoints();
    SetText(mPointsNumText, std::to_string(Save()->Integral()));
    HandlePeriperipheryAniSync();
    const auto [position, size] = GetProgress(FinishedLevel());
    if (mSlider)
        mSlider->SetValue(static_cast<float>(position) / static_cast<float>(size));
    SetText(mSliderText, Fraction(position, size));
    ShowLeaveButtons();
    ShowOf(tapToSkipBtn, false);
}

// Gains are committed before the level form opens, so whatever reads the save there finds this
// level already counted.
void ResultForm::OnClickNextLevelBtn() {
    CommitMissingGains();
    Close(true);
    OpenForm(static_cast<int>(UIFormId::GamePlayForm));
}

void ResultForm::OnClickHomeBtn() {
    HomeAsync(m_Opening).Forget();
}

// Home is opened first and this form closes only once the UI reports it present, so the screen is
// not left empty in between. The loop also ends if this form is closed in another way.
engine::Task<void> ResultForm::HomeAsync(int opening) {
    const Ref<ResultForm> self(this);
    const auto ui = VexaGameEntryBase::UI();
    constexpr int home = static_cast<int>(UIFormId::HomeForm);
    CommitMissingGains();
    OpenForm(home, std::any(false));
    result_screen::CloseBanner();
    const auto arrived = [ui] { return UIExtension::HasUIForm(ui, UIFormId::HomeForm); };
    while (self && self->IsCurrent(opening) && !arrived())
        co_await engine::NextFrame();
    if (self && self->IsCurrent(opening))
        self->Close(true);
}

// The catch-all for leaving before the steps have run. Next, home and OnClose all call it, and
// each flag is set before its write, so the second call in the same opening changes nothing.
void ResultForm::CommitMissingGains() {
    if (!passCommitted) {
        passCommitted = true;
        ResultGains::CommitPassItems();
    }
    if (!dailyCommitted) {
        dailyCommitted = true;
        ResultGains::CommitDailyProgress();
    }
    if (!seedsCommitted) {
        seedsCommitted = true;
        ResultGains::CommitSeeds();
    }
    GrantPoints();
}

void ResultForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    timeUpdateTimer += realElapseSeconds;
    if (timeUpdateTimer < 1.0f)
        return;
    // One second is subtracted instead of resetting to 0, so the remainder is kept: 1.25 leaves
    // 0.25. After a long frame of 3.5 s the labels are refreshed once in each of the next frames
    // until the timer is below 1.
    timeUpdateTimer -= 1.0f;
    RefreshTimes();
}

void ResultForm::RefreshTimes() {
    auto& pass = *PassManager::Instance();
    // The round is refreshed before the remaining time is read, so the label belongs to the
    // current round when one has just run out.
    pass.TryRefreshRound();
    if (passBtn)
        passBtn->SetTime(pass.GetRemainingTime(false));
    auto& tasks = *SevenDaysTaskManager::Instance();
    tasks.TryRefreshRound();
    SetText(sevenDaysTaskDuration, tasks.GetRemainingTime(false));
    auto& digging = *DiggingManager::Instance();
    if (digging.CheckHaveShow(0)) {
        digging.TryRefreshRound();
        SetText(diggingDuration, digging.GetRemainingTime(false));
    }
}

// Each call builds a new handler, so removal in OnClose depends on two handlers for the same form
// and method being treated as equal. The form must be owned by a shared pointer for
// shared_from_this to work.
engine::appfw::EventHandler ResultForm::Handler() {
    auto self = std::dynamic_pointer_cast<ResultForm>(shared_from_this());
    return engine::appfw::EventHandler(self, &ResultForm::OnEvent);
}

void ResultForm::OnEvent(std::any, engine::appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<VexaEventArgs*>(&e);
    if (!args || !args->EventType() || !m_Open)
        return;
    const std::string& key = *args->EventType();
    const std::any& data = args->UserData();
    if (args->Id() == N::EventId_Result) {
        // The pointer form of any_cast gives null for a payload of another type, so a pause
        // message without a bool is ignored instead of throwing.
        const bool* value = std::any_cast<bool>(&data);
        if (key == N::SetPause && value)
            paused = *value;
        else if (key == N::SetPiggyBankPause && value)
            mPiggyBankFormPaused = *value;
        return;
    }
    if (args->Id() != N::EventId_Setting)
        return;
    // Most keys redraw one part from the state its manager holds now. SetHaveForcePopup instead
    // closes the popup gate from outside, without an entry in forcedPopups.
    if (key == N::RefreshBackground)
        DecorateManager::Instance()->SetSpriteOfBackground(bg, true);
    else if (key == N::RefreshDailyTaskBtn)
        InitDailyTask();
    else if (key == N::RefreshSevenDayTask)
        HandleSevenDaysTask();
    else if (key == N::RefreshGardenBtn)
        InitGarden();
    else if (key == N::RefreshRacingDuelBtn)
        HandleRacingDuel(false);
    else if (key == N::RefreshPass)
        InitPass();
    else if (key == N::SetHaveForcePopup)
        haveForcePopup = true;
    else if (key == N::RefreshDigging)
        HandleDigging();
    else if (key == N::RefreshShovelCount)
        SetDiggingRedDot(DiggingManager::Instance()->ShovelCount());
}

void ResultForm::OnClose(bool isShutdown, std::any userData) {
    // The last place where gains can be written, reached whichever way the form closes, so it
    // comes before the cleanup.
    CommitMissingGains();
    // From here on late animation events, notifications and skip taps are ignored, as their
    // handlers test this flag first.
    m_Open = false;
    if (mSliderNode)
        mSliderNode->SetLocalScale(engine::Vector3(0, 0, 0));
    for (int id : NotificationIds)
        VexaNotification::RemoveNotification(id, Handler());
    // Killed so that a flight still running does not go on moving nodes of a closed form.
    if (m_StarSequence && m_StarSequence->IsActive())
        m_StarSequence->Kill();
    if (m_SliderReveal && m_SliderReveal->IsActive())
        m_SliderReveal->Kill();
    UGuiForm::OnClose(isShutdown, userData);
    if (_updateRacingDuelTimeToken) {
        // Ends the duel countdown, which would otherwise wake from its delay once more after the
        // form has closed.
        _updateRacingDuelTimeToken->Cancel();
        _updateRacingDuelTimeToken->Dispose();
        _updateRacingDuelTimeToken.reset();
    }
}

void ResultForm::VisitReferences(engine::ReferenceVisitor& visit) {
    ResultScreenForm::VisitReferences(visit);
    visit("dailyTaskBtn", dailyTaskBtn);
    visit("gardenBtn", gardenBtn);
    visit("passBtn", passBtn);
    visit("mHomeBtn", mHomeBtn);
    visit("mNextLevelBtn", mNextLevelBtn);
}
