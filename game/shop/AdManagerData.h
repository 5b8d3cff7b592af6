#pragma once

#include "engine/json/JsonRecord.h"

#include <cstdint>

// The interstitials of one UTC day, saved under "TodayInterstitialAdData". The count drives the forced remove-ads
// popup, which starts it again.
struct TodayInterstitialAdData {
    static constexpr const char* Key = "TodayInterstitialAdData";

    // Unix seconds (UTC) stamped when the record is made and at each day turn, not at each ad.
    std::int64_t LastCollectTimestamp = 0;
    int TodaysInterstitialAdCount = 0;

    VEXA_JSON_RECORD(TodayInterstitialAdData, VEXA_FIELD(LastCollectTimestamp), VEXA_FIELD(TodaysInterstitialAdCount))
};
