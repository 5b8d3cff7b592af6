/*
 * Keeps a saved count of interstitials for the current UTC day and opens the remove-ads form once
 * the count is high enough. The record is loaded on first use and then lives in memory, and each
 * change is written through SaveData. Both counting and the popup test first call HandleIsSameDay,
 * so a count from another day is never used by them.
 */
#include "engine/base/Clock.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/ui/UIFormId.h"
#include "game/shop/AdManager.h"
#include "game/shop/AdManagerHooks.h"
#include "game/state/SaveManager.h"

#include <string>

// The daily interstitial count on the device's UTC clock and the forced remove-ads popup it drives.

std::int64_t AdManager::GetNowTimestamp() {
    const std::int64_t millis = engine::Clock::UnixTimeMilliseconds();
    // Integer division rounds toward zero, so a negative remainder takes one more off: -1500 ms
    // gives -1, then -2 seconds.
    return millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
}

::TodayInterstitialAdData& AdManager::_TodayInterstitialAdData() {
    if (todayInterstitialAdData)
        return *todayInterstitialAdData;
    // An unreadable stored record is kept aside by the read and replaced by a new one.
    todayInterstitialAdData = VexaSettingRecord::GetObject<::TodayInterstitialAdData>(
        ::TodayInterstitialAdData::Key, ::TodayInterstitialAdData{GetNowTimestamp(), 0});
    // The cached record is set before this call, so SaveData finds it and a newly made record
    // reaches storage at once.
    SaveData();
    return *todayInterstitialAdData;
}

void AdManager::Set_TodayInterstitialAdData(const ::TodayInterstitialAdData& value) {
    todayInterstitialAdData = value;
    SaveData();
}

void AdManager::SaveData() {
    if (!todayInterstitialAdData ||
        !VexaSettingRecord::SetObject(::TodayInterstitialAdData::Key, *todayInterstitialAdData))
        return;
    if (!VexaGameEntryBase::Setting()->Save())
        VexaDebug::Error(std::string("Saving '") + ::TodayInterstitialAdData::Key +
                         "' failed; the count stays in memory and is written again with the next change.");
}

void AdManager::HandleIsSameDay() {
    ::TodayInterstitialAdData& data = _TodayInterstitialAdData();
    const std::int64_t now = GetNowTimestamp();
    // Compares days for equality, so a clock moved back to an earlier day also starts a new count.
    if (ad_rules::UtcDayOf(data.LastCollectTimestamp) == ad_rules::UtcDayOf(now))
        return;
    data.LastCollectTimestamp = now;
    data.TodaysInterstitialAdCount = 0;
    SaveData();
}

void AdManager::AddTodaysInterstitialAdCount() {
    // The day turn comes before the increment; the other way round, the first ad of a new day
    // would be wiped.
    HandleIsSameDay();
    ++_TodayInterstitialAdData().TodaysInterstitialAdCount;
    SaveData();
}

void AdManager::ResetTodaysInterstitialAdCount() {
    _TodayInterstitialAdData().TodaysInterstitialAdCount = 0;
    SaveData();
}

bool AdManager::HaveUnlockEndingInterstitialAd() {
    const auto& intervals = endingAdConfig.intervals;
    // Looks at the first interval in remote order and ignores its End, so the unlock holds for all
    // higher levels.
    return !intervals.empty() && SaveManager::Instance()->Level() >= intervals.front().Start;
}

bool AdManager::TryForcePopupRemoveAdsPackForm() {
    HandleIsSameDay();
    // A count of 1 is not enough. The second ad makes it due, the reset below sets it to 0, and
    // two more ads are needed for the next popup.
    const bool due = _TodayInterstitialAdData().TodaysInterstitialAdCount > 1 && HaveUnlockEndingInterstitialAd() &&
                     !SaveManager::Instance()->NoAd();
    if (!due)
        return false;
    AdManagerHooks::OpenForm(static_cast<int>(UIFormId::RemoveAdPackForm));
    ResetTodaysInterstitialAdCount();
    return true;
}
