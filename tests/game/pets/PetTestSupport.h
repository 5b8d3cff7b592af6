#pragma once

#include "engine/base/Clock.h"
#include "engine/base/TimeSpan.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "game/pets/PetManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tables/VexaGameTables.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <string>
#include <vector>

// Four pets of the qualities 1, 1, 2 and 4, with the side products 2001, 2012 (stars), 2008 and 2010. Pet 2 has one
// energy; pet 4 a 30-minute production at 5 gold per started minute.
inline constexpr const char* TestPetParamRows = "\t1\tBiscuit\t1\t5\t3\t30\t5\t10\t2\t2001\t1\t0.5\t1\n"
                                                "\t2\tMochi\t1\t5\t1\t20\t5\t10\t2\t2012\t1\t2.5\t2\n"
                                                "\t3\tPip\t2\t6\t4\t45\t4\t15\t3\t2008\t1\t0.4\t3\n"
                                                "\t4\tJuniper\t4\t10\t6\t30\t5\t30\t5\t2010\t3\t1.5\t7\n";
inline constexpr const char* TestPetUpgradeRows = "\t1\t0|10|20|30|40\n"
                                                  "\t2\t0|10|20|30|40|50\n"
                                                  "\t3\t0|10|20|30|40|50|60|70\n"
                                                  "\t4\t0|10|20|30|40|50|60|70|80|90\n";
inline constexpr const char* TestPetLotteryRows = "\t1\t1\t1\t0.5\n"
                                                  "\t2\t1\t2\t0.5\n"
                                                  "\t3\t2\t3\t0.6\n"
                                                  "\t4\t2\t4\t0.4\n";
inline constexpr const char* TestPetHeadPosRows = "\t1\t0,150\n\t2\t0,140\n\t3\t5,110\n\t4\t0,170\n";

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
