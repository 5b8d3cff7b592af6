/*
 * Runs six routines side by side once the lobby has opened. Four serve a feature button: an item
 * flies to it, it punches, and on three of them a bar then runs from the count passed in to the
 * count held now. The other two only force a popup. They share haveForcePopup, which lets one
 * popup claim the opening, and the pause flags, which hold a routine until a notification releases
 * it. WaitFor ends a routine whose opening number is outdated.
 */
#include "engine/runtime/Waits.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/ActivityName.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/garden/GardenManager.h"
#include "game/home/HomeOffers.h"
#include "game/home/PetHomeForm.h"
#include "game/state/RewardFlyData.h"
#include "game/state/SaveManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"

#include <memory>

namespace {

using engine::Ref;

constexpr int DailyTaskItem = 2006;
constexpr int PiggyCoinItem = 1001;
constexpr int SeedItem = 2007;
constexpr int PassItem = 2013;
constexpr float BarSeconds = 0.5f;

Ref<engine::Transform> TransformOf(const Ref<PeripheralBtn>& button) {
    return button ? button->transform() : Ref<engine::Transform>();
}

} // namespace

// The counts are copied into each routine, because data may be a temporary that is gone before the
// first wait ends. Pass, treasure and garden gift test the popup slot before any wait; daily task
// and piggy bank test it only after their flight, so they find it taken if one of those three has
// opened.
void PetHomeForm::HandlePeriperipheryAniSync(const PetHomeData& data) {
    HandleDailyTask(data.DailyTaskProgress).Forget();
    HandlePiggyBank(data.PiggyCount).Forget();
    HandleGarden(data.SeedCount).Forget();
    HandlePass(data.PassCount).Forget();
    HandleForcePopupEndlessTreasure().Forget();
    HandleForcePopupGardenGift().Forget();
}

// Without a button the items go to the form's own position. The landed callback can run after the
// form has closed, so each caller checks self in it first.
void PetHomeForm::Fly(int item, int count, float interval, const Ref<engine::Transform>& button,
                      std::function<void()> landed) {
    const engine::Vector3 at = button ? button->position() : transform()->position();
    const engine::Vector2 target(at.x, at.y);
    const Ref<engine::RectTransform> rect =
        button ? button->gameObject()->GetComponent<engine::RectTransform>() : Ref<engine::RectTransform>();
    const engine::Vector2 size = rect ? rect->rect().size() * 0.5f : engine::Vector2(50, 50);
    // The first point is the target moved by (200, 75): a button at (300, 100) gives (500, 175).
    // The size is half the button's, so 120 by 100 gives 60 by 50.
    auto fly = std::make_shared<RewardFlyData>(static_cast<ShopItemType>(item), target + engine::Vector2(200, 75),
                                               target, size, std::nullopt, count, 0.3f, interval, 0.0f,
                                               FlyingTarget::None, ItemIconType::None, std::move(landed));
    VexaNotification::Push(this, FlyNotification, std::string("PlayFlyAniStraight"), fly);
}

void PetHomeForm::Punch(const Ref<engine::Transform>& button, float halfSeconds, float scale) {
    if (!button)
        return;
    auto punch = engine::tween::Sequence::Create();
    punch->Append(engine::tween::Scale(button, scale, halfSeconds));
    punch->Append(engine::tween::Scale(button, 1.0f, halfSeconds));
}

// Waits until the predicate holds, the form is gone or the opening is outdated. True means the
// form is alive and the opening still current, so callers touch members after the wait only on
// true.
engine::Task<bool> PetHomeForm::WaitFor(int opening, std::function<bool()> predicate) {
    const Ref<PetHomeForm> self(this);
    ++m_RunningAnimations;
    // The order of the tests matters: the predicates read self->paused without a check of their
    // own, so a lost form must end the wait before they are called.
    const std::function<bool()> done = [self, opening, predicate] {
        return !self || !self->IsCurrent(opening) || predicate();
    };
    co_await engine::WaitUntil(done);
    if (!self)
        co_return false;
    --m_RunningAnimations;
    co_return IsCurrent(opening);
}

// A progress of 0 means nothing to animate. With 3 passed in, a milestone of 5 and 5 saved now,
// the bar starts at 3 of 5, runs to 5 of 5 after the flight, and being full may force the daily
// form.
engine::Task<void> PetHomeForm::HandleDailyTask(int progress) {
    const int opening = m_Opening;
    auto& daily = *DailyTaskManager::Instance();
    SetShown(dailyTaskBtn, daily.CheckIsActive());
    if (progress == 0 || !daily.CheckIsActive() || !dailyTaskBtn)
        co_return;
    dailyTaskBtn->SetProgress(static_cast<float>(progress), static_cast<float>(daily.GetNextRewardMaxProgress()));
    // The flag is shared on the heap because a callback may still set it after this routine has
    // ended.
    const auto finished = std::make_shared<bool>(false);
    const Ref<PetHomeForm> self(this);
    Fly(DailyTaskItem, 1, 0.0f, TransformOf(dailyTaskBtn), [self, opening, progress, finished] {
        if (!self || !self->IsCurrent(opening) || !self->dailyTaskBtn)
            return;
        Punch(TransformOf(self->dailyTaskBtn), 0.15f);
        const int max = DailyTaskManager::Instance()->GetNextRewardMaxProgress();
        const int now = SaveManager::Instance()->CurrentDailyTaskProgress();
        self->dailyTaskBtn->SetProgress(static_cast<float>(progress), static_cast<float>(max), static_cast<float>(now),
                                        BarSeconds, [self, opening, finished, now, max] {
                                            *finished = true;
                                            if (!self || !self->IsCurrent(opening))
                                                return;
                                            self->dailyTaskBtn->SetVisual(DailyTaskState(now, max));
                                            auto& save = *SaveManager::Instance();
                                            bool force = false;
                                            // When the save reports the first active daily task,
                                            // the form is forced whatever the progress; otherwise
                                            // the bar must be full and HaveCollectToday still
                                            // false. Both need a free slot.
                                            if (save.IsFirstActiveDailyTask() && !self->haveForcePopup) {
                                                VexaAnalyticsService::Instance()->TrackActivityUnlock(
                                                    ActivityName::dailyReward);
                                                force = true;
                                            } else {
                                                force = !save.HaveCollectToday() && now >= max && !self->haveForcePopup;
                                            }
                                            if (force && CanForce(UIFormId::DailyTaskForm)) {
                                                self->haveForcePopup = true;
                                                save.SetHaveCollectToday(true);
                                                Open(UIFormId::DailyTaskForm);
                                                // Set in the same callback as finished, so the wait
                                                // below does not end in between; SetInteractive is
                                                // held back until a SetPause of false arrives.
                                                self->paused = true;
                                            }
                                        });
    });
    const std::function<bool()> ready = [self, finished] { return *finished && !self->paused; };
    if (co_await WaitFor(opening, ready))
        dailyTaskBtn->SetInteractive(true);
}

engine::Task<void> PetHomeForm::HandlePiggyBank(int count) {
    const int opening = m_Opening;
    auto& offers = *HomeOffers::Instance();
    SetShown(piggyBankBtn, offers.PiggyBankActive);
    if (count == 0 || !offers.PiggyBankActive)
        co_return;
    const auto finished = std::make_shared<bool>(false);
    const Ref<PetHomeForm> self(this);
    const Ref<engine::Transform> button = piggyBankBtn ? piggyBankBtn->transform() : Ref<engine::Transform>();
    Fly(PiggyCoinItem, 1, 0.1f, button, [self, opening, finished, button] {
        *finished = true;
        if (!self || !self->IsCurrent(opening))
            return;
        Punch(button, 0.2f);
        auto& piggy = HomeOffers::Instance()->Piggy;
        const auto force = [&self](const char* mode) {
            // The bank waits on a flag of its own, so a pause set for another popup does not hold
            // it.
            self->mPiggyBankFormPaused = true;
            self->haveForcePopup = true;
            Open(UIFormId::PiggyBankForm);
            VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::bankPop, mode, -1);
        };
        // Leaving here keeps FirstUnlockPop and FullPop as they are, so a popup that found the
        // slot taken stays due for a later opening.
        if (self->haveForcePopup || !CanForce(UIFormId::PiggyBankForm))
            return;
        // Each reason is cleared before its popup opens, so it does not force again at the next
        // opening. The first unlock goes ahead of the full bank.
        if (piggy.FirstUnlockPop) {
            piggy.FirstUnlockPop = false;
            force("1");
        } else if (piggy.FullPop && piggy.NowStorageCount == piggy.MaxNum) {
            piggy.FullPop = false;
            force("2");
        }
    });
    const std::function<bool()> ready = [self, finished] { return *finished && !self->mPiggyBankFormPaused; };
    co_await WaitFor(opening, ready);
}

engine::Task<void> PetHomeForm::HandleGarden(int seeds) {
    const int opening = m_Opening;
    auto& garden = *GardenManager::Instance();
    // The button follows the player's level as it is now, as at the opening.
    const bool active = garden.CheckIsActive(-1);
    SetShown(gardenBtn, active);
    if (seeds == 0 || !active || !gardenBtn)
        co_return;
    // The bar goes back to the earlier count first: with 4 seeds passed in, a target of 10 and 10
    // saved now, it starts at 4 of 10, runs to 10 of 10 and ends FullyCharged. With 9 saved it
    // ends Underfill.
    gardenBtn->SetProgress(static_cast<float>(seeds), static_cast<float>(garden.GetTargetCount()));
    const auto finished = std::make_shared<bool>(false);
    const Ref<PetHomeForm> self(this);
    Fly(SeedItem, 2, 0.2f, TransformOf(gardenBtn), [self, opening, seeds, finished] {
        // finished is set on this path too, because the button can be missing while the opening is
        // still current, and the wait would then have nothing to end it.
        if (!self || !self->IsCurrent(opening) || !self->gardenBtn) {
            *finished = true;
            return;
        }
        Punch(TransformOf(self->gardenBtn), 0.15f);
        const int max = GardenManager::Instance()->GetTargetCount();
        const int now = SaveManager::Instance()->SeedCount();
        self->gardenBtn->SetProgress(static_cast<float>(seeds), static_cast<float>(max), static_cast<float>(now),
                                     BarSeconds, [self, finished, now, max] {
                                         *finished = true;
                                         if (self && self->gardenBtn)
                                             self->gardenBtn->SetVisual(now >= max ? PeripheralState::FullyCharged
                                                                                   : PeripheralState::Underfill);
                                     });
    });
    const std::function<bool()> ready = [self, finished] { return *finished && !self->paused; };
    if (co_await WaitFor(opening, ready))
        gardenBtn->SetInteractive(true);
}

engine::Task<void> PetHomeForm::HandlePass(std::pair<int, int> count) {
    const int opening = m_Opening;
    auto& pass = *PassManager::Instance();
    const bool shown = pass.CheckHaveShow(0);
    SetShown(passBtn, shown);
    if (!shown || !passBtn)
        co_return;
    if (!haveForcePopup && CanForce(UIFormId::PassForm) && pass.CheckCanForcePop()) {
        Open(UIFormId::PassForm);
        pass.MarkHaveForcePop();
        haveForcePopup = true;
    }
    // The pair holds the bar's starting value and its maximum. A start of 0 skips the flight and
    // makes the button usable at once.
    if (count.first != 0) {
        passBtn->SetProgress(static_cast<float>(count.first), static_cast<float>(count.second));
        const auto finished = std::make_shared<bool>(false);
        const Ref<PetHomeForm> self(this);
        Fly(PassItem, 2, 0.2f, TransformOf(passBtn), [self, opening, count, finished] {
            if (!self || !self->IsCurrent(opening) || !self->passBtn) {
                *finished = true;
                return;
            }
            Punch(TransformOf(self->passBtn), 0.15f);
            const int now = PassManager::Instance()->GetCollectedItemCount();
            self->passBtn->SetProgress(static_cast<float>(count.first), static_cast<float>(count.second),
                                       static_cast<float>(now), BarSeconds, [self, finished] {
                                           *finished = true;
                                           if (!self || !self->passBtn)
                                               return;
                                           // -1 means no reward is ready, so the progress stays
                                           // visible; any other value swaps it for the claim
                                           // button.
                                           const bool claim = PassManager::Instance()->GetMaxRewardCanCollected() != -1;
                                           self->passBtn->SetClaimBtnActive(claim);
                                           self->passBtn->SetProgressActive(!claim);
                                       });
        });
        // This wait ignores paused, so a forced pass form does not hold the button back.
        const std::function<bool()> ready = [finished] { return *finished; };
        if (!co_await WaitFor(opening, ready))
            co_return;
    }
    passBtn->SetInteractive(true);
}

engine::Task<void> PetHomeForm::HandleForcePopupEndlessTreasure() {
    const int opening = m_Opening;
    auto& treasure = HomeOffers::Instance()->Treasure;
    // A slot already taken leaves FirstOpen set, which only postpones the first popup and its
    // tracking.
    if (haveForcePopup || !treasure.Unlocked || !CanForce(UIFormId::EndlessTreasureForm))
        co_return;
    if (treasure.FirstOpen) {
        treasure.FirstOpen = false;
        VexaAnalyticsService::Instance()->TrackActivityUnlock(ActivityName::endless);
    } else if (treasure.OpenedThisPeriod) {
        co_return;
    }
    // The flag is shared: while it is set, the daily task and garden routines also wait before
    // they make their buttons interactive.
    paused = true;
    treasure.OpenedThisPeriod = true;
    Open(UIFormId::EndlessTreasureForm);
    haveForcePopup = true;
    const Ref<PetHomeForm> self(this);
    const std::function<bool()> resumed = [self] { return !self->paused; };
    co_await WaitFor(opening, resumed);
}

engine::Task<void> PetHomeForm::HandleForcePopupGardenGift() {
    const int opening = m_Opening;
    auto& offers = *HomeOffers::Instance();
    // Both forcings are tested inside the display period; the first stays due until it has opened.
    if (haveForcePopup || !CanForce(UIFormId::GardenGiftForm))
        co_return;
    // The first forcing skips GiftCanForceAgain; FirstOpen decides only whether the unlock is
    // tracked.
    if (offers.GiftShown() && offers.Gift.FirstForceDue) {
        offers.Gift.FirstForceDue = false;
        if (offers.Gift.FirstOpen) {
            offers.Gift.FirstOpen = false;
            VexaAnalyticsService::Instance()->TrackActivityUnlock(ActivityName::seedOffer);
        }
    } else if (!offers.GiftCanForceAgain()) {
        co_return;
    }
    paused = true;
    offers.Gift.OpenedThisPeriod = true;
    Open(UIFormId::GardenGiftForm);
    haveForcePopup = true;
    const Ref<PetHomeForm> self(this);
    const std::function<bool()> resumed = [self] { return !self->paused; };
    co_await WaitFor(opening, resumed);
}
