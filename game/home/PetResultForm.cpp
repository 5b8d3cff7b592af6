/*
 * Runs one showing of the level-complete screen as a chain of one-shot steps. OnOpen clears the
 * step flags and commits the level's progress, then the star's landing adds the points and starts
 * the tree, whose closing event reveals the slider, and SliderChain ends at the chest or the pet
 * home. A tap on skip enters the same chain at the slider reveal. The flags let animation
 * callbacks, watchers and taps ask for the same step while it runs once. Work that outlives a call
 * carries the opening number and stops once that opening is closed or replaced.
 */
#include "game/home/PetResultForm.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/home/ResultGains.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/AutoPlay.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/shop/DecorateManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"

namespace {

using N = Constant::Notification;
using engine::Ref;
using namespace result_screen;

std::shared_ptr<SaveManager> Save() {
    return SaveManager::Instance();
}

bool OpenForm(UIFormId id, std::any userData = {}) {
    return UIExtension::OpenUIForm(VexaGameEntryBase::UI(), id, std::move(userData)).has_value();
}

bool HasRow(UIFormId id) {
    return UIExtension::GetUIFormInfo(id) != nullptr;
}

} // namespace

void PetResultForm::RegisterComponentType() {
    RegisterFormType<PetResultForm>("PetResultForm");
}

void PetResultForm::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    BindView("PetResultForm", engine::UIEvent<>::Listener(this, &PetResultForm::OnTapToSkipBtnClick));
}

void PetResultForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    // A new number for each opening makes callbacks and coroutines left from an earlier one fail
    // IsCurrent, even though the same object is open again.
    ++m_Opening;
    m_Open = true;
    // The notes of the last opening go, whatever it left behind.
    haveClickSkip = haveResultFormAni = pointsAdded = gainsCommitted = false;
    sliderShown = barFilled = homeStarted = chestOpened = false;
    // Each entry of the level's base words is worth one point; the count is taken once here and
    // used by AddPoints whenever it runs.
    m_LevelPoints = static_cast<int>(LevelManager::CurBaseWordInfos().size());

    if (AutoPlay::IsAutoPlay && RemoteConfigManager::Instance()->IsDebugMode()) {
        // The auto-player goes on with the next level; nothing of the level is counted here.
        pointsAdded = true;
        const Ref<PetResultForm> self(this);
        // The form and the opening number are parameters rather than captures: a coroutine's
        // parameters are copied into its frame, while this temporary lambda, captures included, is
        // gone after the statement.
        [](Ref<PetResultForm> form, int at) -> engine::Task<void> {
            // Waiting a frame lets OnOpen return before the click closes the form.
            co_await engine::NextFrame();
            if (form && form->IsCurrent(at))
                form->OnClickNextLevelBtn();
        }(self, m_Opening)
                                                   .Forget();
        return;
    }
    if (const auto& sound = VexaGameEntryBase::Sound())
        SoundExtension::PlaySound(*sound, SoundType::Success);
    // The slider stays at zero scale until RevealSlider or its watcher brings it up.
    if (mSliderNode)
        mSliderNode->SetLocalScale(engine::Vector3(0, 0, 0));
    CheckCanShowSkipBtn();
    InitStarSkeleton(starSettleVfx);
    VexaNotification::AddNotification(N::EventId_Setting, Handler());
    RefreshInfo();
    ShowBanner();
    DecorateManager::Instance()->SetSpriteOfBackground(bg, true);
    SetBgRewardState();
    // Filling petHomeData here, during the opening, means it is ready whichever path later goes
    // home.
    HandleData();
    RouteRacingDuel();
}

void PetResultForm::CheckCanShowSkipBtn() {
    // Skip is offered only when the level is not the chapter's last and this is not the first pet
    // unlock. SliderChain hides the button again once the bar is full.
    const auto [position, size] = Progress(FinishedLevel());
    ShowOf(tapToSkipBtn, position != size && !PetManager::Instance()->CheckIsFirstUnlock());
}

void PetResultForm::RefreshInfo() {
    ShowOpeningState();
    EffectFlyStep();
}

void PetResultForm::HandleData() {
    if (gainsCommitted)
        return;
    // Set before the commits, so a second call in the same opening neither commits twice nor
    // overwrites the before-values with the new ones.
    gainsCommitted = true;
    petHomeData.ShowMaskAni = false;
    petHomeData.DailyTaskProgress = Save()->CurrentDailyTaskProgress();
    // The piggy bank keeps no rules yet: it stores nothing and is fed nothing.
    petHomeData.PiggyCount = 0;
    petHomeData.SeedCount = Save()->SeedCount();
    petHomeData.PassCount = PassManager::Instance()->GetNextNotUnlockedRewardProgress();
    // The commits must follow the reads above; otherwise the pet home would be handed values that
    // already include this level's gains.
    ResultGains::CommitDailyProgress();
    ResultGains::CommitSeeds();
    ResultGains::CommitPassItems();
}

void PetResultForm::RouteRacingDuel() {
    auto& duel = *RacingDuelManager::Instance();
    if (duel.GetRacingDuelStep() != RacingDuelStep::InTheDuel)
        return;
    // One popup at a time: a popup already in front keeps its place and the duel waits for the pet home. The
    // duel's own forms are not in the way: an open score form is refreshed.
    const auto ui = VexaGameEntryBase::UI();
    int popups = UIExtension::GetIUIGroup(ui);
    // The duel's own open forms are taken off the count. With a count of 1 that is the score form,
    // 0 remains and the duel form opens; with one more popup, 1 remains and it does not.
    for (const UIFormId duelForm : {UIFormId::RacingDuelSettlementForm, UIFormId::RacingScoreForm})
        popups -= UIExtension::HasUIForm(ui, duelForm) ? 1 : 0;
    if (popups > 0) {
        VexaDebug::Log0("PetResultForm: a popup is in front; the duel's form does not open over it.");
        return;
    }
    OpenDuelForm(this);
}

// Builds the check that the waits are given: it holds the form by Ref and turns false when the
// form is gone, closed or opened anew.
result_screen::Alive PetResultForm::AliveFor(int opening) {
    const Ref<PetResultForm> self(this);
    return [self, opening] { return self && self->IsCurrent(opening); };
}

void PetResultForm::EffectFlyStep() {
    // A flight still running is stopped before its handle is overwritten.
    if (mSeq && mSeq->IsActive())
        mSeq->Kill();
    const int opening = m_Opening;
    const Ref<PetResultForm> self(this);
    mSeq = StarFlight(starSettleVfxRect, mEndNode, [self, opening] {
        if (!self || !self->IsCurrent(opening))
            return;
        PlayTreeShow(self->mSkeTree, [self, opening] {
            if (self && self->IsCurrent(opening))
                self->HandleSkeletonEvent(CloseEvent);
        });
        self->NumChangeEffect();
        // A second route to the same step, in case the tree's closing event does not come. Both
        // routes end in HandleSkeletonEvent, and haveResultFormAni lets only the first start the
        // slider.
        WatchEvent(
            self->AliveFor(opening), "PetResultForm", CloseEvent, [self] { return !self || self->haveResultFormAni; },
            [self] { self->HandleSkeletonEvent(CloseEvent); })
            .Forget();
    });
}

// Adds the level's points to the saved total once per opening and returns whether this call did
// it. The landing, the skip and OnClose all call it, so whichever comes first counts.
bool PetResultForm::AddPoints() {
    if (pointsAdded)
        return false;
    pointsAdded = true;
    Save()->SetIntegral(Save()->Integral() + m_LevelPoints);
    return true;
}

void PetResultForm::NumChangeEffect() {
    // The old total must be read before AddPoints changes it: with 40 saved and 12 level points
    // the text counts from 40 to 52. After a skip AddPoints returns false and no count-up runs.
    const int start = Save()->Integral();
    if (AddPoints())
        CountUp(mPointsNumText, start, Save()->Integral());
}

void PetResultForm::HandleSkeletonEvent(const std::string& eventName) {
    if (eventName == CloseEvent && m_Open)
        HandlePeripheryAni();
}

void PetResultForm::HandlePeripheryAni() {
    // A skip has already started the slider itself, so the tree's event has nothing left to do.
    if (!haveClickSkip)
        HandlePeriperipheryAniSync();
}

void PetResultForm::HandlePeriperipheryAniSync() {
    if (haveResultFormAni)
        return;
    haveResultFormAni = true;
    const int opening = m_Opening;
    const Ref<PetResultForm> self(this);
    if (m_SliderReveal && m_SliderReveal->IsActive())
        m_SliderReveal->Kill();
    m_SliderReveal = RevealSlider(mAni, mSliderNode, [self, opening] {
        if (self && self->IsCurrent(opening))
            self->OnAnimationEvent(SliderShowEvent);
    });
    WatchEvent(
        AliveFor(opening), "PetResultForm", SliderShowEvent, [self] { return !self || self->sliderShown; },
        [self] {
            // Full size is set directly because this route does not rely on the reveal having
            // scaled the node up.
            if (self->mSliderNode)
                self->mSliderNode->SetLocalScale(engine::Vector3(1, 1, 1));
            self->OnAnimationEvent(SliderShowEvent);
        })
        .Forget();
}

void PetResultForm::OnAnimationEvent(const std::string& eventName) {
    // The reveal's callback and the watcher can both report the event; sliderShown keeps
    // SliderChain from starting twice.
    if (eventName != SliderShowEvent || sliderShown || !m_Open)
        return;
    sliderShown = true;
    SliderChain(m_Opening).Forget();
}

engine::Task<void> PetResultForm::SliderChain(int opening) {
    const auto alive = AliveFor(opening);
    const auto [position, size] = Progress(FinishedLevel());
    // The casts keep the fraction: level 3 of 5 fills to 0.6, where integer division would give 0.
    co_await FillSlider(alive, mSlider, static_cast<float>(position) / static_cast<float>(size));
    // The form may have closed or reopened during any wait, so each one is followed by this check
    // before the form is touched.
    if (!alive())
        co_return;
    barFilled = true;
    SetBar(mSlider, mSliderText, position, size);
    ShowOf(tapToSkipBtn, false);
    // Short of the chapter's end, such as 3 of 5, there is no chest and the screen leaves for the
    // pet home; 5 of 5 goes on to the chest below.
    if (position != size) {
        co_await engine::Delay(ChainWaitSeconds);
        if (alive())
            OnClickHomeBtn();
        co_return;
    }
    ShowOf(mBoxSke, true);
    ShowOf(mBtnBox, false);
    co_await engine::Delay(ChainWaitSeconds);
    if (!alive())
        co_return;
    VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::level_reward, "-1", -1);
    // HasRow is tested first, so a form without an entry is not requested; either failure leaves
    // chest false and sends the screen home below.
    const bool chest = HasRow(UIFormId::RewardsGetForm) && OpenForm(UIFormId::RewardsGetForm, std::any(ChestGold()));
    co_await engine::Delay(ChainWaitSeconds);
    if (!alive())
        co_return;
    Show(mBtnBoxOpen, true);
    ShowOf(mBtnBox, false);
    ShowOf(mBoxSke, false);
    chestOpened = chest;
    // The chest popup closes this screen when the player claims; without it the screen goes on by itself.
    if (!chest) {
        VexaDebug::Log0("PetResultForm: the chest popup did not open; the screen goes on to the pet home.");
        OnClickHomeBtn();
    }
}

void PetResultForm::OnTapToSkipBtnClick() {
    if (!m_Open || haveClickSkip)
        return;
    haveClickSkip = true;
    // Points go in before the text is set, so the text shows the final total. If the star has
    // landed already, the call changes nothing.
    AddPoints();
    SetText(mPointsNumText, std::to_string(Save()->Integral()));
    HandlePeriperipheryAniSync();
    const auto [position, size] = Progress(FinishedLevel());
    SetBar(mSlider, mSliderText, position, size);
    ShowOf(tapToSkipBtn, false);
}

void PetResultForm::OnClickNextLevelBtn() {
    Close(true);
    OpenForm(UIFormId::GamePlayForm);
}

void PetResultForm::OnClickHomeBtn() {
    // homeStarted lets one HomeAsync run per opening, however often home is asked for.
    if (!m_Open || homeStarted)
        return;
    homeStarted = true;
    HomeAsync(m_Opening).Forget();
}

engine::Task<void> PetResultForm::HomeAsync(int opening) {
    const auto alive = AliveFor(opening);
    const auto ui = VexaGameEntryBase::UI();
    // The pet home is opened first and this screen closes only after the wait, so it stays up
    // until the next one is there. The std::any receives a copy of petHomeData.
    OpenForm(UIFormId::PetHomeForm, petHomeData);
    CloseBanner();
    const std::function<bool()> away = [ui] { return !UIExtension::HasUIForm(ui, UIFormId::PetHomeForm); };
    const bool arrived = co_await WaitWhile(alive, away, HomeWaitSeconds);
    if (!alive())
        co_return;
    if (!arrived) {
        engine::Log::Error("PetResultForm: the pet home did not open in time; the next level opens.");
        // A level form that is already open is not opened a second time.
        if (!UIExtension::HasUIForm(ui, UIFormId::GamePlayForm))
            OpenForm(UIFormId::GamePlayForm);
    }
    Close(true);
    // The pet gift offers keep no rules yet: neither forces its popup here.
}

// Adding and removing the notification both build their handler here, so the two name the same
// object and method.
engine::appfw::EventHandler PetResultForm::Handler() {
    auto self = std::dynamic_pointer_cast<PetResultForm>(shared_from_this());
    return engine::appfw::EventHandler(self, &PetResultForm::OnEvent);
}

void PetResultForm::OnEvent(std::any, engine::appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<VexaEventArgs*>(&e);
    // EventType is tested before it is dereferenced below, and events that arrive while the screen
    // is closed are dropped.
    if (!args || !args->EventType() || !m_Open || args->Id() != N::EventId_Setting)
        return;
    if (*args->EventType() == N::RefreshBackground)
        DecorateManager::Instance()->SetSpriteOfBackground(bg, true);
}

void PetResultForm::OnClose(bool isShutdown, std::any userData) {
    // The star's landing counts the points even when the screen leaves first.
    AddPoints();
    // From here IsCurrent fails for this opening, which stops its pending waits and callbacks
    // without waiting for the next opening to raise the number.
    m_Open = false;
    if (mSliderNode)
        mSliderNode->SetLocalScale(engine::Vector3(0, 0, 0));
    VexaNotification::RemoveNotification(N::EventId_Setting, Handler());
    if (m_SliderReveal && m_SliderReveal->IsActive())
        m_SliderReveal->Kill();
    UGuiForm::OnClose(isShutdown, userData);
}
