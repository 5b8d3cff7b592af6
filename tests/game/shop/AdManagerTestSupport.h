#pragma once

#include "framework/platform/AdParam.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/platform/VexaAdData.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/shop/AdManager.h"
#include "game/shop/AdManagerHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// One ad the bridge was asked to show.
struct AdShow {
    AdsType Type = AdsType::None;
    std::string PlaceId;

    bool operator==(const AdShow&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const AdShow& show) {
        return out << static_cast<int>(show.Type) << ":" << show.PlaceId;
    }
};

// The bridge without a native SDK: every ad is ready unless its place id is listed in NotReady, every show is
// recorded instead of answered, and analytics are recorded as RecordingBridge does.
class RecordingAdBridge : public RecordingBridge {
public:
    bool CheckConfigAd(const AdParam& adParam) override { return !NotReady.contains(adParam.mCpPlaceId); }
    void ShowConfigAd(const AdParam& adParam) override {
        Shows.push_back({static_cast<AdsType>(adParam.mType), adParam.mCpPlaceId});
    }

    std::set<std::string> NotReady;
    std::vector<AdShow> Shows;
};

// The game's platform component on the recording bridge, bound for the scheduler, with the forms it opens and the
// level input it sets recorded through its hooks. Lives inside a test world; unbinds everything when it goes.
class AdPlatformStandIn {
public:
    AdPlatformStandIn() {
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        AdManagerHooks::OpenUIForm = [this](int formId) { Opened.push_back(formId); };
        AdManagerHooks::SetLevelInput = [this](bool canBeInteracted) { Inputs.push_back(canBeInteracted); };
    }
    ~AdPlatformStandIn() {
        AdManagerHooks::Reset();
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
    }
    AdPlatformStandIn(const AdPlatformStandIn&) = delete;
    AdPlatformStandIn& operator=(const AdPlatformStandIn&) = delete;

    // The native side's final answer for the place id.
    void Answer(AdsType type, const std::string& placeId, CallBackStatus status) {
        VexaAdData data;
        data.mType = type;
        data.mStatus = status;
        data.mPlaceId = placeId;
        platform->OnVideoAdReward(data.Serialization2());
    }

    std::vector<AdShow>& Shows() { return bridge->Shows; }
    // Names of the analytics events sent.
    std::vector<std::string> Tracked() const { return TrackedNames(bridge->Calls); }

    std::shared_ptr<PlatformComponent> platform = std::make_shared<PlatformComponent>();
    std::shared_ptr<RecordingAdBridge> bridge = std::make_shared<RecordingAdBridge>();
    std::vector<int> Opened;
    std::vector<bool> Inputs;
};

// Records the status of every answer a callback receives.
struct AdAnswers {
    std::vector<CallBackStatus> Statuses;

    AdManager::AdCallBack CallBack() {
        return [this](std::shared_ptr<VexaModelBase> data) {
            const auto answer = std::dynamic_pointer_cast<VexaAdData>(data);
            Statuses.push_back(answer ? answer->mStatus : CallBackStatus{});
        };
    }
};

// A world with the settings store, the features and the platform stand-in, and ad rules that hold at every level
// from 1: a level-end ad at each level, a home ad from level 1, an ad break at half of each level after no play
// time, a 60 s cool-down and an ad-break reward of 50 gold.
class AdManagerTest : public SaveManagerWorldTest {
protected:
    explicit AdManagerTest(engine::testing::WorldOptions options = {.CreateComponents = true})
        : SaveManagerWorldTest(options) {
        Remote(RemoteParamType::IntsCD, "60");
        Remote(RemoteParamType::LevelIntervals, R"([{"start":1,"end":-1,"interval":-1}])");
        Remote(RemoteParamType::TimeIntervals,
               R"([{"start":1,"end":-1,"triggerCD":0,"triggerProgress":[0.5],"maxTime":1}])");
        Remote(RemoteParamType::HomeIntervals, "1");
        Remote(RemoteParamType::TimeIntervalsReward, "1001_50");
        Save().SetLevel(10);
        Save().SetGold(100);
        world.Step();
        world.Logs().Clear();
    }

    static AdManager& Ads() { return *AdManager::Instance(); }
    // Takes a remote value as a push would and lets the scheduler rebuild its rules.
    static void Remote(RemoteParamType id, const std::string& text) {
        ASSERT_TRUE(RemoteConfigManager::Instance()->ParseRemoteParam(id, text)) << text;
        Ads().UpdateConfig();
    }
    int TodayCount() { return Ads()._TodayInterstitialAdData().TodaysInterstitialAdCount; }
    // Seconds of real time, in steps the cool-down is insensitive to.
    void Wait(float seconds) { world.RunFor(seconds, 0.25f); }
    std::vector<AdShow> Interstitials() {
        std::vector<AdShow> shows;
        for (const AdShow& show : ads.Shows())
            if (show.Type == AdsType::AT_Interstitial)
                shows.push_back(show);
        return shows;
    }

    AdPlatformStandIn ads;
};
