#pragma once

#include "framework/core/VexaInstance.h"

#include <string>

// Interstitial and rewarded ads: takes the ad intervals of the remote configuration.
class AdManager : public VexaInstance<AdManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void UpdateConfig() { ++InitCount; }

    // Offers an interstitial during a level; the ad itself comes with the ad rules. Keeps the last offer.
    void ShowPlayingInterstitialAd(const std::string& placeId, int level, float progress) {
        ++PlayingOfferCount;
        LastPlayingPlaceId = placeId;
        LastPlayingLevel = level;
        LastPlayingProgress = progress;
    }
    // Offers the interstitial at the end of a level; keeps the last offer.
    void ShowEndingInterstitialAd(const std::string& placeId, int level) {
        ++EndingOfferCount;
        LastEndingPlaceId = placeId;
        LastEndingLevel = level;
    }

    // The level play time read by the in-level interstitial rule; a level start sets it back to 0.
    void UpdateLevelPlayTime(float seconds) { LevelPlayTime += seconds; }
    void OnLevelStart() {
        LevelPlayTime = 0.0f;
        ++LevelStarts;
    }

    int InitCount = 0;
    float LevelPlayTime = 0.0f;
    int LevelStarts = 0;
    // The bottom banner of the level screen is showing.
    bool IsPlayingBanner = false;
    int PlayingOfferCount = 0;
    std::string LastPlayingPlaceId;
    int LastPlayingLevel = 0;
    float LastPlayingProgress = 0.0f;
    int EndingOfferCount = 0;
    std::string LastEndingPlaceId;
    int LastEndingLevel = 0;

private:
    friend class VexaInstance<AdManager>;
    AdManager() = default;
};
