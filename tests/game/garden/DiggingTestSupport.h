#pragma once

#include "engine/base/Clock.h"
#include "framework/core/Constant.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/garden/DiggingManager.h"
#include "game/shop/ShopManager.h"
#include "game/state/ShopRoad.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tables/VexaGameTables.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Five small digging levels (3x3 and 4x4 grids of one or two treasures), the event on from level 11 in rounds of
// three days every five, four shovels per won level, analytics recorded at the bridge and the reward grant of the
// shop behind the state's hooks, each grant also listed in Granted.
class DiggingTest : public SaveManagerWorldTest {
protected:
    using Rewards = std::vector<std::pair<int, int>>;
    static constexpr std::int64_t Day = DiggingManager::DaySeconds;

    DiggingTest() {
        platform = std::make_shared<AnalyticsTestPlatform>();
        bridge = std::make_shared<RecordingBridge>();
        platform->mPlatform = bridge;
        LoadTable<VexaDiggingInfo>("\t1\t3\t1\t0\t0\t0\t0\t0\t0\t1001_10\n"
                                   "\t2\t3\t2\t0\t0\t0\t0\t0\t0\t1001_20|2001_1\n"
                                   "\t3\t4\t1\t0\t1\t0\t0\t0\t0\t1001_30\n"
                                   "\t4\t4\t0\t1\t0\t0\t0\t0\t0\t1001_40\n"
                                   "\t5\t4\t1\t0\t0\t0\t0\t0\t0\t1001_50\n");
        Boot();
        Save().SetLevel(11);
        world.Step();
        bridge->Calls.clear();
        world.Logs().Clear();
    }
    ~DiggingTest() override {
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
    }

    // The managers of a new run of the app over the same store.
    void Boot(DiggingConfigData config = {10, 3, 2, 4}) {
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        auto& road = *ShopRoad::Instance();
        road.ParseRewards = [](const std::vector<std::string>& entries) {
            return ShopManager::Instance()->ConvertShopItemRewardToDataList(entries);
        };
        road.Distribute = [this](const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) {
            Granted.emplace_back(rewards.begin(), rewards.end());
            if (OnGrant)
                OnGrant();
            ShopManager::Instance()->DistributeReward(rewards, animations.Gold, animations.PetCoin, animations.Star);
        };
        Configure(config);
    }
    void Reboot() {
        Restart();
        Boot(*RemoteConfig().digging);
    }
    static RemoteConfigManager& RemoteConfig() { return *RemoteConfigManager::Instance(); }
    static void Configure(DiggingConfigData config) {
        RemoteConfig().digging = config;
        Dig().Init();
    }

    static DiggingManager& Dig() { return *DiggingManager::Instance(); }
    static const DigGridData& Grid() { return *Dig().Data().CurDigGridData; }
    static std::int64_t Now() { return DiggingManager::GetNowTimeStamp(); }
    static void Advance(std::int64_t seconds) {
        engine::Clock::Advance(engine::TimeSpan::FromSeconds(static_cast<double>(seconds)));
    }

    // Digs every cell of the treasure, spending a shovel for each; answers the last result.
    static DiggingManager::DigResult DigTreasure(int id) {
        const auto cells = Grid().Rewards.Find(id)->Covering;
        auto result = DiggingManager::DigResult::NotDiggable;
        for (const auto& cell : cells)
            result = Dig().DigCell(cell.x, cell.y);
        return result;
    }
    // Finds every treasure of the current level with shovels added for it.
    static void FinishLevel() {
        int cells = 0;
        for (const auto& [id, item] : Grid().Rewards)
            cells += item.Covering.Count();
        Dig().AddShovel(cells);
        const int treasures = static_cast<int>(Grid().Rewards.Count());
        for (int id = 1; id <= treasures; ++id)
            DigTreasure(id);
    }
    // A cell of the current grid that no treasure covers.
    static DigCellData EmptyCell() {
        for (int row = 0; row < Grid().Size; ++row)
            for (int column = 0; column < Grid().Size; ++column)
                if (Grid().GetGrid(column, row) == 0)
                    return {row, column};
        return {-1, -1};
    }

    // The analytics events sent so far as "name json".
    std::vector<std::string> Tracked(const std::string& name) const {
        std::vector<std::string> events;
        for (const auto& call : bridge->Calls)
            if (call.Operation == "OnTrack" && call.Name == name)
                events.push_back(call.Json);
        return events;
    }

    std::shared_ptr<AnalyticsTestPlatform> platform;
    std::shared_ptr<RecordingBridge> bridge;
    std::vector<Rewards> Granted;
    std::function<void()> OnGrant;
};
