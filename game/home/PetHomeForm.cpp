/*
 * Drives the pet lobby from opening to close. OnOpen stores the user data and HandleOpen starts
 * RunOpening, which sets up the buttons, lets the popups try for the single slot in order, then
 * starts the button animations and draws the pet area. Every start and every close raises
 * m_Opening, and routines that wait compare their remembered number with it to see whether they
 * are outdated. In between, OnUpdate refreshes the countdown texts once a second, and
 * notifications redraw single parts or set the pause flags the animations wait on.
 */
#include "game/home/PetHomeForm.h"

#include "engine/base/Random.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaEngineExtension.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/platform/ActivityName.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/content/PlayerInfoManager.h"
#include "game/garden/GardenManager.h"
#include "game/home/HomeOffers.h"
#include "game/home/RatingManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetPoolTimeLimitManager.h"
#include "game/shop/AdManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

#include <memory>

namespace {

using engine::Ref;

constexpr int PetCoinItem = 1003;
constexpr const char* ScoreScrambleDigits = "0123456789";
constexpr float ScoreTweenSeconds = 1.0f;

} // namespace

// The pet view is registered together with the form because OnInit looks one up in the layout by
// its type.
void PetHomeForm::RegisterComponentType() {
    RegisterFormType<PetHomeForm>("PetHomeForm");
    PetSkeletonView::RegisterComponentType();
}

// The base binds the shared part first. Only the score, the pet and the tap mask are reported when
// missing; the code that uses the other parts copes with an empty reference.
void PetHomeForm::OnInit(std::any userData) {
    HomeScreenBase::OnInit(userData);
    const Ref<engine::Transform> root = transform();
    wisdomNum = VexaUIComponent::FindComponent<engine::Text>(root, ScoreNumPath);
    wisdomImg = VexaUIComponent::FindComponent<engine::Image>(root, ScoreIconPath);
    eggIcon = VexaUIComponent::FindComponent<engine::Image>(root, EggIconPath);
    eggTimeTxt = VexaUIComponent::FindComponent<engine::Text>(root, EggTimePath);
    limitedEggIcon = VexaUIComponent::FindComponent<engine::Image>(root, LimitedEggIconPath);
    limitedEggTimeTxt = VexaUIComponent::FindComponent<engine::Text>(root, LimitedEggTimePath);
    mFirstPetGiftTimer = VexaUIComponent::FindComponent<engine::Text>(root, FirstPetGiftTimePath);
    mBonusPoolPetGiftTimer = VexaUIComponent::FindComponent<engine::Text>(root, BonusPoolPetGiftTimePath);
    petRedPoint = FindObject(PetRedPointPath);
    petSkeletonView = VexaUIComponent::FindComponent<PetSkeletonView>(root, PetSkeletonPath);
    tapMask = FindObject(TapMaskPath);
    if (!wisdomNum || !petSkeletonView || !tapMask)
        VexaDebug::Error("PetHomeForm: the layout lacks the score, the pet or the tap mask.");

    using Listener = engine::UIEvent<>::Listener;
    wisdomBtn = AddButtonListener(ScoreNodePath, Listener([] { Open(UIFormId::AvatarForm); }, "avatar"));
    mEggBtn = AddButtonListener(EggBtnPath, Listener(this, &PetHomeForm::OnEggBtnClick));
    mEggLimitedBtn = AddButtonListener(LimitedEggBtnPath, Listener(this, &PetHomeForm::OnLimitedEggBtnClick));
    mFirstPetGiftBtn =
        AddButtonListener(FirstPetGiftBtnPath, Listener([] { Open(UIFormId::FirstPetGiftForm); }, "firstPetGift"));
    mBonusPoolPetGiftBtn = AddButtonListener(
        BonusPoolPetGiftBtnPath, Listener([] { Open(UIFormId::BonusPoolPetGiftForm); }, "bonusPoolPetGift"));
    mIllustrationsBtn =
        AddButtonListener(IllustrationsBtnPath, Listener([] { Open(UIFormId::PetIllustrationsForm); }, "petBook"));
    WirePetDebugButtons();
}

// Takes the data by value or through a non-null shared pointer. Anything else is logged and the
// lobby still opens, with the mask hidden and a default PetHomeData for the animations.
void PetHomeForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    // Cleared first, so that wrong user data does not replay the counts of the previous opening.
    petHomeData.reset();
    if (const auto* data = std::any_cast<PetHomeData>(&userData))
        petHomeData = *data;
    else if (const auto* shared = std::any_cast<std::shared_ptr<PetHomeData>>(&userData); shared && *shared)
        petHomeData = **shared;
    else
        VexaDebug::Error("PetHomeForm: the opening user data must be a PetHomeData.");
    StartMask(petHomeData && petHomeData->ShowMaskAni);
    HandleOpen();
}

// Raising the number first makes the waiting routines outdated: one that began as opening 4 finds
// 5 and stops without forcing a popup on a closed lobby.
void PetHomeForm::OnClose(bool isShutdown, std::any userData) {
    ++m_Opening;
    HomeScreenBase::OnClose(isShutdown, userData);
    Unsubscribe({HomeNotification, FeatureNotification, PauseNotification, PetNotification});
    // A collect animation cut short by the close returns without lifting the tap mask, so it is
    // lifted here; otherwise it would still block taps at the next opening.
    SetShown(tapMask, false);
    // The running score animation would go on writing to the text after the close.
    if (m_WisdomTween)
        m_WisdomTween->Kill();
    m_WisdomTween.reset();
    VexaNotification::PushNow(this, TopBarNotification, std::string("SetGoldEdge"), GoldEdgeClosed);
}

// The clock is real time, so the texts keep pace when game time is scaled. Endless treasure,
// garden gift and racing duel are not refreshed here, as the base keeps a loop token for each of
// them.
void PetHomeForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!TickSecond(realElapseSeconds))
        return;
    UpdateSevenDaysTaskTime();
    UpdateEggTime();
    UpdateLimitedEggTime();
    UpdateFirstPetGiftTime();
    UpdateBonusPoolPetGiftTime();
    UpdatePassTime();
    UpdateDiggingTime();
}

// The number must rise before RunOpening reads it. The debug level buttons come here while the
// lobby is open, and the raise retires the routines of the run before.
void PetHomeForm::HandleOpen() {
    ++m_Opening;
    RunOpening().Forget();
}

bool PetHomeForm::IsCurrent(int opening) const {
    return opening == m_Opening;
}

// The order carries the popup priority: first-unlock and guide popups, then rating and seven days,
// then those of the animation routines. What comes before the first wait is drawn at once; the pet
// area is filled in only after the guide has had its turn.
engine::Task<void> PetHomeForm::RunOpening() {
    const Ref<PetHomeForm> self(this);
    const int opening = m_Opening;
    haveForcePopup = false;
    // A flag left by a popup of an earlier opening would hold this opening's routines for good.
    paused = false;
    mPiggyBankFormPaused = false;
    // Done before any popup opens, since the release of the pause flags arrives through
    // PauseNotification. A second run while open does not double the subscriptions.
    Subscribe({HomeNotification, FeatureNotification, PauseNotification, PetNotification});
    SevenDaysTaskManager::Instance()->TryShowBubble();
    SetShown(dailyTaskBtn, DailyTaskManager::Instance()->CheckIsActive());
    SetShown(gardenBtn, GardenManager::Instance()->CheckIsActive(-1));
    HandleLimitedPet();
    SetShown(passBtn, PassManager::Instance()->CheckHaveShow(0));
    SetLevelText();
    SetHardVisual();
    InitPeriphery();
    SyncPlayerIcon();
    VexaNotification::Push(this, TopBarNotification, std::string("SetGoldEdge"), GoldEdgeOpen);

    bool firstUnlock = false;
    FirstForcedPopups(firstUnlock);
    // The cultivation guide has just been opened on a first unlock, so the play guide is left for
    // another time.
    if (!firstUnlock) {
        co_await CheckShowPetPlayGuide();
        // The guide may have waited, and the form can be destroyed, closed or reopened meanwhile.
        // self is tested first because IsCurrent reads a member.
        if (!self || !self->IsCurrent(opening))
            co_return;
    }
    LaterForcedPopups();
    // Started after the other popups so that those have the first claim on the slot.
    HandlePeriperipheryAniSync(petHomeData.value_or(PetHomeData{}));
    ShowDebugPanel(true);
    ChangeBackground();
    RefreshWisdomNum();
    SetEggIcon();
    SetPetRedPoint();
    RefreshPetSkeletonView();
    // The next tick comes a full second from now, so the egg time is written here once to avoid
    // showing an old text until then.
    timeUpdateTimer = 0.0f;
    UpdateEggTime();
}

// Sets the slot without testing it: the first-unlock grant has to run even if the ads pack or an
// egg has already taken the slot. firstUnlock tells RunOpening to skip the play guide.
void PetHomeForm::FirstForcedPopups(bool& firstUnlock) {
    if (AdManager::Instance()->TryForcePopupRemoveAdsPackForm())
        haveForcePopup = true;
    auto& pets = *PetManager::Instance();
    if (pets.TryUsePetEgg())
        haveForcePopup = true;
    // The rest is a one-time grant, a draw, the starting coins and the guide; MarkNotFirstUnlock
    // keeps it from running at the next opening.
    if (!pets.CheckIsFirstUnlock())
        return;
    firstUnlock = true;
    if (CanForce(UIFormId::PetCultivateGuideForm))
        haveForcePopup = true;
    pets.Lottery("1");
    const auto& config = RemoteConfigManager::Instance()->GetPetConfig();
    // Without a pet config the grant is 0 coins, and the remaining steps still run.
    const int coins = config ? config->initPetCoin : 0;
    pets.AddPetCoin(coins);
    PushLater(PetCoinNotification, "RefreshPetCoinAni");
    auto& analytics = *VexaAnalyticsService::Instance();
    analytics.TrackItemGet(PetCoinItem, coins, ActivityName::petGuide);
    pets.MarkNotFirstUnlock();
    analytics.TrackActivitySuccess(ActivityName::petGuide, "1", -1);
    Open(UIFormId::PetCultivateGuideForm);
}

// Steps 0 and 1 are always due, step 3 only when the coins cover a bonus pool draw: at a cost of
// 500, 480 coins return at once and 500 go on. Other steps return without touching the tap mask.
// It also runs on the CheckShowPetMainGuide notification.
engine::Task<void> PetHomeForm::CheckShowPetPlayGuide() {
    auto& pets = *PetManager::Instance();
    const int step = pets.CurrentGuideIndex();
    const auto& config = RemoteConfigManager::Instance()->GetPetConfig();
    const bool lotteryAffordable = config && pets.PetCoin() >= config->initBonusPoolCost;
    if (!(step == 0 || step == 1 || (step == 3 && lotteryAffordable)))
        co_return;
    const Ref<PetHomeForm> self(this);
    // Taps are blocked during the delay so that the player cannot open another screen just before
    // the guide appears.
    SetTapActive(false);
    co_await engine::Delay(PlayGuideWaitSeconds);
    if (!self)
        co_return;
    // HandleGuide is asked only when the guide's screen exists, and the slot is claimed only when
    // it answers true.
    if (CanForce(UIFormId::PetPlayGuideForm) && PetManager::Instance()->HandleGuide())
        haveForcePopup = true;
    SetTapActive(true);
}

// Blocks taps while the collect animation plays, measured in real time so that a changed time
// scale does not stretch it. An outdated run must not go on, as it would close a later lobby.
engine::Task<void> PetHomeForm::PlayPetProductCollectAni() {
    const Ref<PetHomeForm> self(this);
    const int opening = m_Opening;
    SetTapActive(false);
    co_await engine::DelayRealtime(ProductCollectSeconds);
    if (!self || !self->IsCurrent(opening))
        co_return;
    SetTapActive(true);
    // Only the level step of the guide leads straight into a level; at other steps the lobby just
    // takes taps again.
    if (PetManager::Instance()->CurrentGuideIndex() != PetManager::LevelGuideIndex)
        co_return;
    UIExtension::CloseUIForm(VexaGameEntryBase::UI(), UIFormId::PetHomeForm);
    Open(UIFormId::GamePlayForm);
}

void PetHomeForm::LaterForcedPopups() {
    // The slot is tested first, so the managers are not even asked once it is taken, and rating
    // goes ahead of seven days.
    if (!haveForcePopup && CanForce(UIFormId::RatingForm) && RatingManager::Instance()->CheckCanShowRatingPopup()) {
        haveForcePopup = true;
        Open(UIFormId::RatingForm);
    }
    auto& tasks = *SevenDaysTaskManager::Instance();
    if (!haveForcePopup && CanForce(UIFormId::SevenDaysTaskForm) && tasks.CheckCanForcePop()) {
        haveForcePopup = true;
        tasks.MarkHaveForcePop();
        Open(UIFormId::SevenDaysTaskForm);
    }
    // These calls do not depend on the tests above and run even when the slot is taken, because
    // they also set up the feature buttons.
    HandleEndlessTreasure();
    HandleSevenDaysTask();
    HandleDigging();
    HandleGardenGift();
    HandleRacingDuel();
    HandleFirstPetGift();
    HandleBonusPoolPetGift();
}

void PetHomeForm::SetTapActive(bool isActive) {
    // The mask is what blocks the taps, so it is shown exactly when taps are off.
    SetShown(tapMask, !isActive);
}

// ---- Pet area and score ----

void PetHomeForm::SyncPlayerIcon() {
    if (!wisdomImg)
        return;
    // The avatar table's row of the id, as every screen that shows the avatar reads it (id 0 is row 1).
    const auto row = PlayerInfoManager::GetAvatarIconInfo(PlayerInfoManager::Instance()->GetAvatarId());
    // An avatar id without a row keeps the image that is there.
    if (row)
        UIUtils::ReplaceUIImage(wisdomImg, row->AssetPath(), false, 1, nullptr);
}

// A running animation is killed first, as its next step would write over the plain number.
void PetHomeForm::RefreshWisdomNum() {
    if (m_WisdomTween)
        m_WisdomTween->Kill();
    m_WisdomTween.reset();
    SetText(wisdomNum, std::to_string(SaveManager::Instance()->Integral()));
}

// Replaces a running animation and fixes the target number at the start, so a score that changes
// during the second needs another call to show.
void PetHomeForm::RefreshWisdomNumAni() {
    if (!wisdomNum)
        return;
    if (m_WisdomTween)
        m_WisdomTween->Kill();
    const std::string target = std::to_string(SaveManager::Instance()->Integral());
    const Ref<engine::Text> text = wisdomNum;
    // The digits not yet settled scramble; they settle from the left as the second runs.
    m_WisdomTween = engine::tween::Tweener::Create(ScoreTweenSeconds, nullptr, [text, target](float eased) {
        // The text is held apart from the form and can be gone while the tween still runs.
        if (!text)
            return;
        std::string shown = target;
        // The count is cut to a whole number: for "1250" at 0.5 it is 0.5 * 4 = 2, so "12" stands
        // and the last two digits are random. At 0.7 it is 2.8, still 2.
        const auto settled = static_cast<std::size_t>(eased * static_cast<float>(target.size()));
        for (std::size_t i = settled; i < shown.size(); ++i)
            shown[i] = ScoreScrambleDigits[engine::Random::Range(0, 10)];
        text->SetText(eased >= 1.0f ? target : shown);
    });
}

// The picture belongs to the equipped pet, so RefreshPet calls this along with the skeleton.
void PetHomeForm::ChangeBackground() {
    if (bgImage)
        UIUtils::ReplaceUIImage(bgImage,
                                PetManager::Instance()->GetPetBackground(PetManager::Instance()->CurrentEquipPetId()),
                                false, 1, nullptr);
}

void PetHomeForm::RefreshPetSkeletonView() {
    auto& pets = *PetManager::Instance();
    if (petSkeletonView)
        petSkeletonView->LoadSkeleton(pets.CurrentEquipPetId(), pets.GetCurrentPetState());
}

void PetHomeForm::SetEggIcon() {
    if (eggIcon)
        UIUtils::ReplaceUIImage(eggIcon, PetManager::Instance()->GetCurPoolEggPath(), false, 1, nullptr);
}

void PetHomeForm::SetPetRedPoint() {
    SetShown(petRedPoint, PetManager::Instance()->CheckHaveNewPetTag());
}

void PetHomeForm::UpdateEggTime() {
    SetText(eggTimeTxt, PetManager::Instance()->GetCurPoolTimeRemainingString());
}

// Takes the first open pool, the same one the button's click passes on. With none open it changes
// nothing; the tick in UpdateLimitedEggTime hides the button.
void PetHomeForm::HandleLimitedPet() {
    const auto pools = PetPoolTimeLimitManager::Instance()->GetInTimePool();
    if (!pools || pools->empty())
        return;
    limitedId = pools->front();
    haveLimitedPool = true;
    if (limitedEggIcon)
        UIUtils::ReplaceUIImage(limitedEggIcon,
                                PetPoolTimeLimitManager::Instance()->GetLimitedTimeEggSpritePath(limitedId), false, 1,
                                nullptr);
    SetShown(mEggLimitedBtn, true);
    UpdateLimitedEggTime();
}

// Asks for the pools anew at each tick, so the button appears and disappears with them while the
// lobby stays open.
void PetHomeForm::UpdateLimitedEggTime() {
    const auto pools = PetPoolTimeLimitManager::Instance()->GetInTimePool();
    const bool open = pools && !pools->empty();
    SetShown(mEggLimitedBtn, open);
    // The limited pools' windows come with their remote list; until then the button shows no time.
    if (open)
        SetText(limitedEggTimeTxt, "");
}

void PetHomeForm::HandleFirstPetGift() {
    isShowFirstPetGiftTime = HomeOffers::Instance()->FirstPetGift.Shown;
    SetShown(mFirstPetGiftBtn, isShowFirstPetGiftTime);
}

// isShowFirstPetGiftTime remembers what was last drawn. When the gift ends, the first tick hides
// the button and clears the flag, and later ticks do nothing. A duration of 3725 seconds reads
// "01:02:05".
void PetHomeForm::UpdateFirstPetGiftTime() {
    const auto& gift = HomeOffers::Instance()->FirstPetGift;
    if (gift.Shown)
        SetText(mFirstPetGiftTimer, FormatHours(gift.DurationSeconds));
    else if (isShowFirstPetGiftTime)
        HandleFirstPetGift();
}

void PetHomeForm::HandleBonusPoolPetGift() {
    isShowBonusPoolPetGiftTime = HomeOffers::Instance()->BonusPoolPetGift.Shown;
    SetShown(mBonusPoolPetGiftBtn, isShowBonusPoolPetGiftTime);
}

// Works as the first pet gift does: the remembered flag lets the end of the offer hide the button
// once.
void PetHomeForm::UpdateBonusPoolPetGiftTime() {
    const auto& gift = HomeOffers::Instance()->BonusPoolPetGift;
    if (gift.Shown)
        SetText(mBonusPoolPetGiftTimer, FormatHours(gift.DurationSeconds));
    else if (isShowBonusPoolPetGiftTime)
        HandleBonusPoolPetGift();
}

// ---- Buttons ----

void PetHomeForm::OnEggBtnClick() {
    Open(UIFormId::PetBonusPoolForm);
}

void PetHomeForm::OnLimitedEggBtnClick() {
    // The pools are read again because the one shown may have ended since the last tick; the click
    // then opens nothing.
    const auto pools = PetPoolTimeLimitManager::Instance()->GetInTimePool();
    if (pools && !pools->empty())
        Open(UIFormId::PetLimitedBonusPoolForm, pools->front());
}

void PetHomeForm::WirePetDebugButtons() {
    BindDebugButton("GMAddPetGoldBtn", [](HomeScreenBase&) {
        PetManager::Instance()->AddPetCoin(80000);
        PushLater(PetCoinNotification, "RefreshPetCoinAni");
    });
    BindDebugButton("GMMinusPetGoldBtn", [](HomeScreenBase&) { PetManager::Instance()->SetPetCoin(0); });
    BindDebugButton("GMNextPetPoolBtn", [](HomeScreenBase&) { PetManager::Instance()->AheadLotteryPoolStartTime(); });
}

// ---- Notifications ----

void PetHomeForm::OnHomeEvent(const std::string& key, std::any userData) {
    // Stopped here so that the base does not handle it: this lobby's background follows the
    // equipped pet and changes on RefreshPet.
    if (key == "RefreshBackground")
        return;
    // Keys not matched here go on to the base with their data, which is moved only in that last
    // branch.
    if (key == "RefreshFirstPetGiftBtn")
        HandleFirstPetGift();
    else if (key == "RefreshBonusPoolPetGiftBtn")
        HandleBonusPoolPetGift();
    else if (key == "CheckShowPetMainGuide")
        CheckShowPetPlayGuide().Forget();
    else if (key == "PlayStartBtnAni")
        Punch(startBtn ? startBtn->transform() : Ref<engine::Transform>(), 0.1f, 1.1f);
    else if (key == "RefreshAvatar")
        SyncPlayerIcon();
    else
        HomeScreenBase::OnHomeEvent(key, std::move(userData));
}

void PetHomeForm::OnOtherEvent(int id, const std::string& key, std::any userData) {
    if (id == PauseNotification) {
        // The pointer is null when the data is not a bool, and the pause keys are then ignored. A
        // false value is what lets the waiting animation routines go on.
        const bool* value = std::any_cast<bool>(&userData);
        if (key == "SetPause" && value)
            paused = *value;
        else if (key == "SetPiggyBankPause" && value)
            mPiggyBankFormPaused = *value;
        else if (key == "RefreshWisdom")
            RefreshWisdomNum();
        else if (key == "RefreshWisdomAni")
            RefreshWisdomNumAni();
    } else if (id == PetNotification) {
        // The skeleton and the background both depend on the equipped pet and are changed
        // together.
        if (key == "RefreshPet") {
            RefreshPetSkeletonView();
            ChangeBackground();
        } else if (key == "RefreshPetState") {
            // Changes only the animation of the loaded pet; data of another type is ignored.
            if (const auto* state = std::any_cast<PetState>(&userData); state && petSkeletonView)
                petSkeletonView->SetSkeletonAnimation(*state);
        } else if (key == "PlayPetProductCollectAni") {
            PlayPetProductCollectAni().Forget();
        } else if (key == "RefreshEggPool") {
            SetEggIcon();
        } else if (key == "RefreshPetRedPoint") {
            SetPetRedPoint();
        }
    }
}

// The visitor learns only of the references named here, so a new one on the form needs its own
// line. The base adds the shared ones.
void PetHomeForm::VisitReferences(engine::ReferenceVisitor& visit) {
    HomeScreenBase::VisitReferences(visit);
    visit("wisdomBtn", wisdomBtn);
    visit("wisdomNum", wisdomNum);
    visit("wisdomImg", wisdomImg);
    visit("mEggBtn", mEggBtn);
    visit("eggIcon", eggIcon);
    visit("eggTimeTxt", eggTimeTxt);
    visit("mEggLimitedBtn", mEggLimitedBtn);
    visit("limitedEggIcon", limitedEggIcon);
    visit("limitedEggTimeTxt", limitedEggTimeTxt);
    visit("mFirstPetGiftBtn", mFirstPetGiftBtn);
    visit("mFirstPetGiftTimer", mFirstPetGiftTimer);
    visit("mBonusPoolPetGiftBtn", mBonusPoolPetGiftBtn);
    visit("mBonusPoolPetGiftTimer", mBonusPoolPetGiftTimer);
    visit("mIllustrationsBtn", mIllustrationsBtn);
    visit("petRedPoint", petRedPoint);
    visit("petSkeletonView", petSkeletonView);
    visit("tapMask", tapMask);
}
