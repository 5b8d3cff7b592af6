/*
 * Decides whether an ad may interrupt a level and, if so, runs the timed break around it.
 * OnLevelStart loads the progress thresholds, UpdateLevelPlayTime feeds the play clock, and
 * ShowPlayingInterstitialAd tests both before it starts a break. The break is a tween sequence
 * that closes the level's input, asks for the interstitial and opens the input again; a successful
 * showing pays a reward. Play time, break count and remaining thresholds belong to one level, so
 * OnLevelStart has to run before the first check of that level.
 */
#include "engine/tween/Sequence.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIFormId.h"
#include "game/shop/AdManager.h"
#include "game/shop/AdManagerHooks.h"
#include "game/shop/ShopManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/RewardFlyData.h"
#include "game/state/SaveManager.h"

#include <memory>
#include <utility>

// The in-level rule and the ad break it starts.

namespace {

using Notification = Constant::Notification;

void SetLevelInput(bool canBeInteracted) {
    // Calling an empty std::function throws std::bad_function_call, so the hook is tested first.
    if (AdManagerHooks::SetLevelInput)
        AdManagerHooks::SetLevelInput(canBeInteracted);
}

} // namespace

void AdManager::OnLevelStart() {
    levelPlayTime = 0.0f;
    levelPlayingAdCount = 0;
    // Cleared first because a level outside every interval assigns nothing below and would
    // otherwise keep the thresholds of the level before. The assignment copies the list, so
    // spending thresholds leaves the configuration whole for the next level.
    curTriggerProgress.clear();
    const int level = SaveManager::Instance()->Level();
    if (const PlayingLevelInterval* interval = ad_rules::FindInterval(playingAdConfig.intervals, level))
        curTriggerProgress = interval->TriggerProgress;
}

void AdManager::UpdateLevelPlayTime(float elapseSeconds) {
    levelPlayTime += elapseSeconds;
}

// Not a free query: with thresholds 0.3 and 0.6, a call at 0.7 during the cool-down returns false
// and still empties the list, so no later progress in that level can start a break.
bool AdManager::CheckCanPlayPlayingInterstitialAd(int curLevel, float progress) {
    if (SaveManager::Instance()->NoAd())
        return false;
    // Crossed thresholds are spent here, whatever follows: a merge that crosses several gets one chance.
    if (!ad_rules::TakeCrossedThresholds(curTriggerProgress, progress))
        return false;
    if (!IsCoolDownOver())
        return false;
    const PlayingLevelInterval* interval = ad_rules::FindInterval(playingAdConfig.intervals, curLevel);
    if (!interval) {
        VexaDebug::LogD("当前关卡{0}不在任何插屏区间内", curLevel);
        return false;
    }
    // With MaxTime 2 the counts 0 and 1 pass and 2 is refused; a MaxTime of 0 allows no break at
    // all.
    if (levelPlayingAdCount >= interval->MaxTime) {
        VexaDebug::LogD("当前关卡{0}已达到最大播放次数{1}次", curLevel, interval->MaxTime);
        return false;
    }
    if (levelPlayTime < static_cast<float>(interval->TriggerCD)) {
        VexaDebug::LogD("关卡游玩时间{0}秒未达到触发CD{1}秒", levelPlayTime, interval->TriggerCD);
        return false;
    }
    return true;
}

void AdManager::ShowPlayingInterstitialAd(const std::string& placeId, int curLevel, float progress,
                                          AdCallBack callback) {
    // Readiness is asked last, so an ad that is not ready costs the crossed thresholds but leaves
    // play time and count untouched. The callback is not called on this path.
    if (!CheckCanPlayPlayingInterstitialAd(curLevel, progress) || !IsReady(AdsType::AT_Interstitial, placeId))
        return;
    // Both change when the break starts, not when its ad is shown: a break skipped later still
    // uses up one of MaxTime and restarts the TriggerCD wait.
    levelPlayTime = 0.0f;
    ++levelPlayingAdCount;
    VexaDebug::LogD("Show Playing InterstitialAd，Cur level: {0}，progress: {1}", curLevel, progress);
    AdManagerHooks::OpenForm(static_cast<int>(UIFormId::AdTipsForm), false);
    StartAdBreak(placeId, std::move(callback));
}

void AdManager::StartAdBreak(const std::string& placeId, AdCallBack callback) {
    // Held weakly because the sequence can outlive the manager; a strong pointer in its callbacks
    // would keep the manager alive.
    const std::weak_ptr<AdManager> weak = Instance();
    AdCallBack reward = [weak, callback = std::move(callback)](std::shared_ptr<VexaModelBase> data) {
        // Only an interstitial that was really shown pays; a refusal, a not-ready or failed answer does not.
        if (const auto self = weak.lock(); self && IsSuccess(data))
            self->PayAdBreakReward();
        if (callback)
            callback(std::move(data));
    };
    // Runs on the tween facility, which keeps it to its end.
    const auto sequence = engine::tween::Sequence::Create();
    // The constants are marks counted from the start of the break, so each later wait is the
    // difference to the mark before it.
    sequence->AppendInterval(BreakLockAt);
    sequence->AppendCallback([] { SetLevelInput(false); });
    sequence->AppendInterval(BreakShowAt - BreakLockAt);
    sequence->AppendCallback([weak, placeId, reward] {
        const auto self = weak.lock();
        if (!self)
            return;
        // The notice took 3 s: another ad (a rewarded video, the level-end interstitial) may have run meanwhile.
        if (SaveManager::Instance()->NoAd() || !self->IsCoolDownOver()) {
            // Leaving here drops the caller's callback uncalled; the sequence itself goes on.
            VexaDebug::Log("Ad break skipped: an ad was shown during its notice");
            return;
        }
        self->ShowInterstitialAd(placeId, reward);
    });
    sequence->AppendInterval(BreakUnlockAt - BreakShowAt);
    // Input opens by time, not on the ad's answer, so it also comes back after a skipped or failed
    // ad.
    sequence->AppendCallback([] { SetLevelInput(true); });
}

void AdManager::PayAdBreakReward() {
    const auto& shop = ShopManager::Instance();
    const auto rewards = shop->ConvertShopItemRewardToDic({RemoteConfigManager::Instance()->GetTimeIntervalsReward()});
    shop->DistributeReward(rewards, false, false, false);
    for (const auto& [itemId, count] : rewards) {
        VexaAnalyticsService::Instance()->TrackItemGet(itemId, count, ActivityName::other, 0);
        auto landed = [] {
            VexaNotification::Push(std::any{}, Notification::EventId_ShowGoldEffect,
                                   std::string(Notification::RefreshGoldAni), {});
        };
        // Each reward entry gets its own flight, and all of them aim at the gold icon whatever the
        // item id.
        auto fly = std::make_shared<RewardFlyData>(
            static_cast<ShopItemType>(itemId), engine::Vector2{}, engine::Vector2{}, std::nullopt, std::nullopt, 10,
            1.0f, 0.1f, 100.0f, FlyingTarget::GoldIcon, ItemIconType::None, RewardFlyData::Action{}, std::move(landed));
        VexaNotification::Push(std::any{}, Notification::EventId_ReceiveAward,
                               std::string(Notification::PlayFlyAniBoom), std::move(fly));
    }
}
