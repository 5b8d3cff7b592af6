#pragma once

#include "framework/core/VexaInstance.h"
#include "framework/platform/PlatformComponentBase.h"
#include "game/shop/AdManagerData.h"
#include "game/shop/AdManagerRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The one way the game asks for interstitial and rewarded ads. Three interstitial rules (level end, the in-level
// ad break, back home from a level) share one cool-down in memory; rewarded videos go through ShowRewardAd. No
// interstitial is asked for while the player owns no-ads. A count of interstitials per UTC day, saved, forces the
// remove-ads popup. Main thread only.
class AdManager : public VexaInstance<AdManager> {
public:
    // Takes one VexaAdData, the platform's answer or one made here.
    using AdCallBack = PlatformComponentBase::VexaCallBack;

    void InitData() override;
    // Rebuilds the three rule records from the remote configuration; per-level state, the cool-down stamp and the
    // daily record stay.
    void UpdateConfig();

    // The level screen: a level was dealt or resumed, and the play time of each update.
    void OnLevelStart();
    void UpdateLevelPlayTime(float elapseSeconds);

    bool CheckCanPlayEndingInterstitialAd(int curLevel);
    // Uses up every threshold the progress has crossed, whatever the rest of the rule decides.
    bool CheckCanPlayPlayingInterstitialAd(int curLevel, float progress);
    bool CheckCanPlayHomeInterstitialAd();

    // Each asks for the interstitial when its rule holds; a refused rule calls no callback.
    void ShowEndingInterstitialAd(const std::string& placeId, int curLevel, AdCallBack callback = {});
    // Starts an ad break: the notice, a short input lock, the interstitial at 3 s and its reward.
    void ShowPlayingInterstitialAd(const std::string& placeId, int curLevel, float progress, AdCallBack callback = {});
    void ShowHomeInterstitialAd(const std::string& placeId, AdCallBack callback = {});
    // The common last step. A ready interstitial that the platform takes is stamped for the cool-down and counted
    // for the day; one the platform refuses at once (another full-screen ad holds it) is neither.
    void ShowInterstitialAd(const std::string& placeId, AdCallBack callback = {});

    // The rewarded-video wrapper every placement uses. Any answer of the platform restarts the interstitial
    // cool-down; a success (mStatus 1 only) also counts a rewarded view for the seven-day tasks, so placements
    // grant their own reward and send their own analytics but never count the view. Not ready: the callback gets
    // mStatus 2 at once and the cool-down is left alone.
    void ShowRewardAd(const std::string& placeId, AdCallBack callback);

    // Opens the remove-ads pack offer when two interstitials were asked for today, the level-end ads are unlocked
    // and no-ads is not owned; the count then starts again. True when it opened.
    bool TryForcePopupRemoveAdsPackForm();
    // The level-end list is not empty and the player level reaches the Start of its first entry.
    bool HaveUnlockEndingInterstitialAd();
    // Starts the count again at the first use on a new UTC date.
    void HandleIsSameDay();
    void AddTodaysInterstitialAdCount();
    void ResetTodaysInterstitialAdCount();
    void SaveData();
    // Now in Unix seconds on the device's UTC clock.
    static std::int64_t GetNowTimestamp();
    // The saved record, read on first use ((now, 0) when absent, saved at once); the setter saves.
    ::TodayInterstitialAdData& _TodayInterstitialAdData();
    void Set_TodayInterstitialAdData(const ::TodayInterstitialAdData& value);

    // The ad break's timetable in seconds after it starts.
    static constexpr float BreakLockAt = 2.5f;
    static constexpr float BreakShowAt = 3.0f;
    static constexpr float BreakUnlockAt = 3.5f;

    AdEndingIntervalConfig endingAdConfig;
    AdPlayingIntervalConfig playingAdConfig;
    CommonAdConfig commonAdConfig;
    // Unix milliseconds on VexaTimeUtils of the last interstitial asked for or rewarded answer; 0 until the first
    // one of this run; never saved.
    std::int64_t lastInterstitialShowTime = 0;
    float levelPlayTime = 0.0f;
    int levelPlayingAdCount = 0;
    std::vector<float> curTriggerProgress;
    // The bottom banner "bn01" is on screen; set and cleared by the screens that show it, never read here.
    bool IsPlayingBanner = false;
    std::optional<::TodayInterstitialAdData> todayInterstitialAdData;

private:
    friend class VexaInstance<AdManager>;
    AdManager() = default;

    bool IsCoolDownOver() const;
    static bool IsReady(AdsType type, const std::string& placeId);
    // Only CALL_SUCCESS is a success.
    static bool IsSuccess(const std::shared_ptr<VexaModelBase>& data);
    void StartAdBreak(const std::string& placeId, AdCallBack callback);
    // Pays the ad break's reward for a shown interstitial.
    void PayAdBreakReward();
};
