#pragma once

#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/shell/FeatureRoads.h"
#include "game/shop/ShopManager.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <algorithm>
#include <memory>
#include <string>

// The state world with analytics recorded at the platform's bridge and the shop's reward road set, the player with
// no gold and no hints: the timed features' rewards land in the real records.
class TaskWorldTest : public SaveManagerWorldTest {
protected:
    explicit TaskWorldTest(engine::testing::WorldOptions options = {.CreateComponents = true})
        : SaveManagerWorldTest(options) {
        platform = std::make_shared<AnalyticsTestPlatform>();
        bridge = std::make_shared<RecordingBridge>();
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        ShopManager::RegisterGameProvider();
        RegisterFeatureRoads();
        Save().SetGold(0);
        Save().SetGroupPropCount(0);
        Save().SetWordPropCount(0);
    }
    ~TaskWorldTest() override {
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
    }

    // A new run of the app whose settings store lives in its file, to see what a kill at any moment would leave;
    // the player has no gold.
    void RestartOnSettingsFile() {
        Restart();
        settings->SetSettingHelper(std::make_shared<DefaultSettingHelper>());
        settings->Load();
        ShopManager::RegisterGameProvider();
        RegisterFeatureRoads();
        Save().SetGold(0);
    }
    // The gold the settings file holds now.
    static std::int64_t PersistedGold(DefaultSettingHelper& file) {
        return VexaSettingRecord::GetObject<PlayerData>(file, SaveManager::playerDataKey).Gold;
    }

    // Forgets what the set-up sent and logged.
    void ClearRecords() {
        world.Step();
        bridge->Calls.clear();
        world.Logs().Clear();
    }
    // The analytics events of the name sent so far whose JSON holds the part.
    int Tracked(const std::string& name, const std::string& part = {}) const {
        return static_cast<int>(std::count_if(bridge->Calls.begin(), bridge->Calls.end(), [&](const auto& call) {
            return call.Operation == "OnTrack" && call.Name == name && call.Json.find(part) != std::string::npos;
        }));
    }

    std::shared_ptr<AnalyticsTestPlatform> platform;
    std::shared_ptr<RecordingBridge> bridge;
};
