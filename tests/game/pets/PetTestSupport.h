#pragma once

#include "engine/base/Clock.h"
#include "engine/base/TimeSpan.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "game/pets/PetManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tables/VexaGameTables.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/pets/PetTestRows.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <string>
#include <vector>

// The game's tables and record slots bound (SaveManagerWorldTest), analytics reaching a recording bridge, the test
// pets loaded and the pet manager initialised with pets unlocked from level 3.
class PetWorldTest : public SaveManagerWorldTest {
protected:
    PetWorldTest() {
        platform = std::make_shared<AnalyticsTestPlatform>();
        bridge = std::make_shared<RecordingBridge>();
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        LoadTable<VexaPetParamInfo>(TestPetParamRows);
        LoadTable<VexaPetUpgradeInfo>(TestPetUpgradeRows);
        LoadTable<VexaPetLotteryInfo>(TestPetLotteryRows);
        LoadTable<VexaPetHeadPosInfo>(TestPetHeadPosRows);
        config.activeLevel = 3;
        config.initPetCoin = 100;
        config.bonusPoolRefreshHour = 24;
        config.initBonusPoolCost = 100;
        config.alternateBonusPoolCost = 150;
        config.petCoinFromLevel = 10;
        config.samePetConvertExp = 10;
        InitPets();
    }
    ~PetWorldTest() override {
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
    }

    static PetManager& Pets() { return *PetManager::Instance(); }
    // The pet manager's start-up step with the test configuration.
    void InitPets() {
        RemoteConfigManager::Instance()->pet = config;
        Pets().Init();
    }
    // A new run of the app over the same store.
    void RestartPets() {
        Restart();
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        InitPets();
    }
    // The analytics events of a name, as their JSON texts.
    std::vector<std::string> Tracked(const std::string& name) const {
        std::vector<std::string> events;
        for (const auto& call : bridge->Calls)
            if (call.Name == name)
                events.push_back(call.Json);
        return events;
    }
    static int64_t NowSeconds() { return engine::Clock::UnixTimeMilliseconds() / 1000; }
    static void Advance(double seconds) { engine::Clock::Advance(engine::TimeSpan::FromSeconds(seconds)); }

    PetConfigData config;
    std::shared_ptr<AnalyticsTestPlatform> platform;
    std::shared_ptr<RecordingBridge> bridge;
};
