/*
 * Decides when an interstitial may be shown and passes ad requests to the platform. UpdateConfig
 * turns the remote configuration into rule records, the CheckCan methods test them against the
 * saved player state and the cool-down, and the Show methods lead to ShowInterstitialAd, which
 * asks the platform. Rewarded videos take their own path but write the same time stamp, so
 * watching one also delays the next interstitial.
 */
#include "game/shop/AdManager.h"

#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaTimeUtils.h"
#include "framework/platform/VexaAdData.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"

#include <memory>
#include <utility>

namespace {

std::shared_ptr<VexaAdData> FailedAnswer() {
    auto answer = std::make_shared<VexaAdData>();
    answer->mStatus = CallBackStatus::CALL_FALIED;
    return answer;
}

} // namespace

void AdManager::InitData() {
    VexaInstance::InitData();
    UpdateConfig();
}

void AdManager::UpdateConfig() {
    const auto& remote = RemoteConfigManager::Instance();
    // Starts from defaults, so nothing but the cool-down assigned next differs from them after an
    // update.
    commonAdConfig = CommonAdConfig{};
    commonAdConfig.CD = remote->GetIntsCD();
    endingAdConfig = ad_rules::EndingConfigOf(remote->GetLevelIntervals());
    playingAdConfig = ad_rules::PlayingConfigOf(remote->GetTimeIntervals());
}

// False without a platform, which is why the Show methods may use Platform() unchecked after it
// returned true.
bool AdManager::IsReady(AdsType type, const std::string& placeId) {
    const auto& platform = VexaGameEntryBase::Platform();
    return platform && platform->CheckConfigAd(type, placeId);
}

bool AdManager::IsSuccess(const std::shared_ptr<VexaModelBase>& data) {
    // A null answer or one of another type fails the cast and counts as no success.
    const auto answer = std::dynamic_pointer_cast<VexaAdData>(data);
    return answer && answer->mStatus == CallBackStatus::CALL_SUCCESS;
}

bool AdManager::IsCoolDownOver() const {
    return ad_rules::IsCoolDownOver(lastInterstitialShowTime, VexaTimeUtils::CurrentTimeMillis(), commonAdConfig.CD);
}

// ---- Level end and back home ----

bool AdManager::CheckCanPlayEndingInterstitialAd(int curLevel) {
    if (SaveManager::Instance()->NoAd() || !IsCoolDownOver())
        return false;
    // A level outside the configured intervals gets no ad.
    const EndingLevelInterval* interval = ad_rules::FindInterval(endingAdConfig.intervals, curLevel);
    if (!interval || !ad_rules::IsEndingDue(*interval, curLevel))
        return false;
    VexaDebug::LogD("Current level is {0} can show interstitial，range is [{1}-{2}]，interval is{3}", curLevel,
                    interval->Start, interval->End, interval->Interval);
    return true;
}

void AdManager::ShowEndingInterstitialAd(const std::string& placeId, int curLevel, AdCallBack callback) {
    if (CheckCanPlayEndingInterstitialAd(curLevel))
        ShowInterstitialAd(placeId, std::move(callback));
}

bool AdManager::CheckCanPlayHomeInterstitialAd() {
    const auto& save = SaveManager::Instance();
    // The remote value is the lowest level allowed: with 10, level 9 is refused and level 10 goes
    // on to the cool-down.
    if (save->NoAd() || save->Level() < RemoteConfigManager::Instance()->GetHomeIntervals())
        return false;
    return IsCoolDownOver();
}

void AdManager::ShowHomeInterstitialAd(const std::string& placeId, AdCallBack callback) {
    // Readiness is tested here as well, so an ad that is not ready ends without a callback,
    // whereas at a level end ShowInterstitialAd answers with a failure.
    if (CheckCanPlayHomeInterstitialAd() && IsReady(AdsType::AT_Interstitial, placeId))
        ShowInterstitialAd(placeId, std::move(callback));
}

// ---- The common step ----

void AdManager::ShowInterstitialAd(const std::string& placeId, AdCallBack callback) {
    if (!IsReady(AdsType::AT_Interstitial, placeId)) {
        VexaDebug::Log("Current interstitial ad have not refresh，can't play");
        if (callback)
            callback(FailedAnswer());
        return;
    }
    VexaDebug::Log("Show interstitial ad");
    // The platform refuses at once, inside ShowAd, while another full-screen ad holds it; such a request showed
    // nothing, so it neither starts the cool-down nor counts for the day.
    auto asking = std::make_shared<bool>(true);
    // Both flags are shared because the answer may arrive after this method has returned. Only a
    // failure that comes while asking is still true marks a refusal; a later one is just
    // forwarded, and the ad stays counted.
    auto refused = std::make_shared<bool>(false);
    AdCallBack answer = [asking, refused, callback = std::move(callback)](std::shared_ptr<VexaModelBase> data) {
        if (*asking && !IsSuccess(data))
            *refused = true;
        if (callback)
            callback(std::move(data));
    };
    VexaGameEntryBase::Platform()->ShowAd(AdsType::AT_Interstitial, placeId, std::move(answer), 0, 0);
    *asking = false;
    // The callback already got the refusal through the wrapper, so it is not called again.
    if (*refused)
        return;
    lastInterstitialShowTime = VexaTimeUtils::CurrentTimeMillis();
    AddTodaysInterstitialAdCount();
}

// ---- Rewarded videos ----

void AdManager::ShowRewardAd(const std::string& placeId, AdCallBack callback) {
    if (!callback) {
        VexaDebug::Error("ShowRewardAd('" + placeId + "'): a rewarded ad needs a callback to grant its reward.");
        return;
    }
    if (!IsReady(AdsType::AT_RewardVideo, placeId)) {
        VexaDebug::Log("Current reward ad have not refresh，can't play");
        callback(FailedAnswer());
        return;
    }
    // Held weakly, as the answer may come after the manager is gone; the callback is still called
    // then, so the reward is not lost.
    const std::weak_ptr<AdManager> weak = Instance();
    AdCallBack wrapped = [weak, callback = std::move(callback)](std::shared_ptr<VexaModelBase> data) {
        // Stamped before the callback runs, so an interstitial requested from inside it already
        // meets the new cool-down.
        if (const auto self = weak.lock())
            self->lastInterstitialShowTime = VexaTimeUtils::CurrentTimeMillis();
        callback(std::move(data));
    };
    VexaGameEntryBase::Platform()->ShowAd(AdsType::AT_RewardVideo, placeId, std::move(wrapped), 0, 0);
}
