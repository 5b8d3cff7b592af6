/*
 * Exercises GardenManager against a simulated save, settings store and event queue, with remote
 * config and data tables filled in by the fixture. A typical test sets weights and seeds, calls
 * the manager, then compares the live save, the stored JSON, the pushed notifications and the
 * recorded analytics. Notifications are delivered when the world steps, so tests that read a log
 * step it first. Later suites run the same manager on the shipped tables instead of the small
 * invented ones.
 */
#include "game/garden/GardenManager.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/base/Random.h"
#include "framework/core/Constant.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/RewardFlyData.h"
#include "game/state/RewardItems.h"
#include "game/state/SaveManager.h"
#include "game/tables/VexaGameTables.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Notification = Constant::Notification;

// The reward flights pushed to the top bar.
class FlyLog {
public:
    FlyLog() { VexaNotification::AddNotification(Notification::EventId_ReceiveAward, Handler()); }
    ~FlyLog() { VexaNotification::RemoveNotification(Notification::EventId_ReceiveAward, Handler()); }

    // Filled by the handler in order of arrival, and only once the world has run long enough for
    // the event to be delivered.
    std::vector<std::shared_ptr<RewardFlyData>> Flights;

private:
    // Called once to subscribe and once to unsubscribe, so two separate handler objects are built.
    // The this pointer passed beside the lambda is what they have in common, and it must stay the
    // same in both for the removal to match.
    engine::appfw::EventHandler Handler() {
        return engine::appfw::EventHandler(
            [this](std::any, engine::appfw::GameEventArgs& e) {
                // Several event types share one id, so the type is compared before the payload is
                // unpacked; std::any_cast throws when the payload holds another type.
                const auto& args = static_cast<VexaEventArgs&>(e);
                if (args.EventType() == std::string(Notification::PlayFlyAniBoom))
                    Flights.push_back(std::any_cast<std::shared_ptr<RewardFlyData>>(args.UserData()));
            },
            static_cast<const void*>(this));
    }
};

// Rows "\t<id>\tFlower.<id>\tf<id>_1,f<id>_2,f<id>_3\t<weight>" for weights of flowers 1, 2, ...
std::string FlowerRows(const std::vector<int>& weights) {
    // Ids come from the position, starting at 1, so the weights {0, 5} give flower 1 weight 0 and
    // flower 2 weight 5. An empty vector gives an empty table text.
    std::string rows;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const std::string id = std::to_string(i + 1);
        rows += "\t" + id + "\tFlower." + id + "\tf" + id + "_1,f" + id + "_2,f" + id + "_3\t" +
                std::to_string(weights[i]) + "\n";
    }
    return rows;
}

// A garden of two scenes (4 and 6 slots) and eight flowers of equal weight; garden gold and task progress are
// counted, analytics recorded at the bridge, the shared generator seeded.
class GardenManagerTest : public SaveManagerWorldTest {
protected:
    // The recording bridge goes into the platform before the platform is bound and the analytics
    // object is created. The fixed seed makes the draws repeat from run to run. SetControl and
    // SetWeights here are only defaults, and tests call them again to replace them.
    GardenManagerTest() {
        platform = std::make_shared<AnalyticsTestPlatform>();
        bridge = std::make_shared<RecordingBridge>();
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        engine::Random::Seed(20240601);
        SetControl({10, 20, 30});
        LoadTable<VexaGardenSceneInfo>("\t1\tGardenScene1\t4\n\t2\tGardenScene2\t6\n");
        SetWeights(std::vector<int>(8, 1));
        // Progress is summed per task type, so a test reads the total reported since construction
        // and not the last value.
        PlayerStateHooks::Instance()->TaskProgress = [this](TaskType type, int value) { tasks[type] += value; };
    }
    // Both bindings are global and would outlive the fixture, so they are cleared here, in the
    // reverse order of their setup.
    ~GardenManagerTest() override {
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
    }

    static GardenManager& Garden() { return *GardenManager::Instance(); }

    // The record is filled by position, so a new field in the struct shifts these numbers. Tests
    // below rely on 100 as the price of a new flower, 200 and 400 as the two upgrade prices, and
    // 50 as the gold paid for a duplicate.
    void SetControl(std::vector<int> progress, int activeLevel = 3) {
        RemoteConfigManager::Instance()->gardenControl =
            GardenControlConfigData{activeLevel, 3, 100, 200, 400, 50, std::move(progress)};
    }
    void SetWeights(const std::vector<int>& weights) {
        // The table is replaced first and SetupFlowerInfo run second, because the manager keeps
        // its own FlowerInfos and would otherwise go on drawing from the previous rows.
        LoadTable<VexaFlowerInfo>(FlowerRows(weights));
        Garden().SetupFlowerInfo();
    }
    // Owns the flowers (level 1, not planted) without a draw.
    void Own(std::initializer_list<int> ids) {
        // Only the flower map is filled. FlowersIDs(), FlowerNumb(), the red dots and the task
        // progress stay as they were, so a test that owns flower 1 this way and then draws flower
        // 3 finds FlowersIDs() equal to {3}.
        for (int id : ids)
            Save().Flowers().Add(id, FlowerData{id, 1, false, 0});
        Save().SaveGardenData();
    }
    int Tracked(const std::string& name) const {
        // Counts over the whole test, since the recorded calls are not cleared between steps.
        return static_cast<int>(std::count_if(bridge->Calls.begin(), bridge->Calls.end(), [&](const BridgeCall& call) {
            return call.Operation == "OnTrack" && call.Name == name;
        }));
    }
    // Reads the stored record and not the manager's copy, so a test using it also proves that the
    // change was saved.
    std::vector<int> RedDots() {
        return Stored<FlowerRedDotSaveData>(GardenManager::FlowerRedDotSaveDataKey).FlowerIds;
    }

    std::shared_ptr<AnalyticsTestPlatform> platform;
    // Kept beside the platform that also holds it, so that Tracked can read the recorded calls.
    std::shared_ptr<RecordingBridge> bridge;
    std::map<TaskType, int> tasks;
};

// ---- The switch and the seeds ----

struct ActiveCase {
    // The garden is on when the level is strictly greater than this value: with 5, level 5 is off
    // and level 6 is on. A value of -1 turns it off at any level, which a plain comparison would
    // not do, as 500 is greater than -1.
    int activeLevel;
    int level;
    bool on;
};

class GardenSwitch : public GardenManagerTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(GardenSwitch, IsOnAboveTheActiveLevel) {
    const auto& c = GetParam();
    SetControl({10}, c.activeLevel);
    EXPECT_EQ(Garden().CheckIsActive(c.level), c.on);
    // Set only after the first check, so that check has the expected level as its argument alone;
    // the second then has to find it in the save.
    Save().SetLevel(c.level);
    EXPECT_EQ(Garden().CheckIsActive(-1), c.on) << "-1 asks for the player's level";
}

INSTANTIATE_TEST_SUITE_P(Levels, GardenSwitch,
                         ::testing::Values(ActiveCase{5, 6, true}, ActiveCase{5, 5, false}, ActiveCase{-1, 1, false},
                                           ActiveCase{-1, 500, false}, ActiveCase{0, 1, true}));

// Level 50 is far above the fixture's threshold of 3, so only the absent record can turn the
// garden off.
TEST_F(GardenManagerTest, TheSwitchIsOffWithoutItsRemoteRecord) {
    RemoteConfigManager::Instance()->gardenControl.reset();
    EXPECT_FALSE(Garden().CheckIsActive(50));
}

// Temporary seeds add up, 2 + 1 = 3, and move to the real count on conversion. The 0 returned is
// therefore not the amount credited. The last conversion follows a clear, and the count staying at
// 3 shows both that the 4 dropped seeds are gone and that the first 3 are not credited twice.
TEST_F(GardenManagerTest, TemporarySeedsAreCreditedOnceOrDropped) {
    Garden().AddTempSeed(2);
    Garden().AddTempSeed(1);
    EXPECT_EQ(Garden().ConvertTempSeed(), 0);
    EXPECT_EQ(Save().SeedCount(), 3);
    Garden().AddTempSeed(4);
    Garden().ClearTempSeed();
    Garden().ConvertTempSeed();
    EXPECT_EQ(Save().SeedCount(), 3);
    EXPECT_EQ(Stored<GardenData>(SaveManager::gardenDataKey).SeedCount, 3);
}

TEST_F(GardenManagerTest, ASeedRewardAlsoCreditsTheSeedsOfTheLevelInPlay) {
    Garden().AddTempSeed(2);
    // Created after the temporary seeds are added, so the log holds only what the reward itself
    // causes: 5 seeds granted plus 2 waiting make 7, and the waiting count drops to 0.
    NotificationLog log({Notification::EventId_Garden, Notification::EventId_Setting});
    ASSERT_TRUE(RewardItems::Instance()->TryGrant(static_cast<int>(ShopItemType::Seed), 5, {}));
    world.Step();
    EXPECT_EQ(Save().SeedCount(), 7);
    EXPECT_EQ(Save().TempSeedCount(), 0);
    EXPECT_EQ(log.Received, (std::vector<std::string>{"7003:RefreshGardenSeedProgress", "7000:RefreshGardenBtn"}));
}

// ---- Targets and grows ----

TEST_F(GardenManagerTest, TargetsFollowTheProgressListAndStayAtItsLastEntry) {
    // Enough for all five grows, which cost 10 + 20 + 30 + 30 + 30 = 120.
    Save().AddSeedCount(1000);
    std::vector<int> targets;
    for (int grow = 0; grow < 5; ++grow) {
        // Read before the grow, because a successful grow moves on to the next target.
        targets.push_back(Garden().GetTargetCount());
        ASSERT_NE(Garden().SeedConvertToFlower(), -1);
    }
    EXPECT_EQ(targets, (std::vector<int>{10, 20, 30, 30, 30}));
    // A zero-based index into the progress list {10, 20, 30}. It stops at 2 although five flowers
    // were grown; going further would read past the end of the list.
    EXPECT_EQ(Save().SeedEnoughLevel(), 2);
    EXPECT_EQ(Save().SeedCount(), 1000 - 120);
    EXPECT_EQ(Save().FlowerTimes(), 5);
}

TEST_F(GardenManagerTest, TooFewSeedsGrowNothing) {
    // One seed short of the first target of 10. A refused grow returns -1 and must leave the
    // seeds, the flowers and the grow count untouched.
    Save().AddSeedCount(9);
    EXPECT_FALSE(Garden().CheckIsSeedEnough());
    EXPECT_EQ(Garden().SeedConvertToFlower(), -1);
    EXPECT_EQ(Save().SeedCount(), 9);
    EXPECT_TRUE(Save().FlowersIDs().empty());
    EXPECT_EQ(Save().FlowerTimes(), 0);
}

TEST_F(GardenManagerTest, WithoutSeedTargetsNoFlowerGrowsAndTheFaultIsLogged) {
    // An empty progress list has no last entry to stay at. The grow must be refused, since
    // treating the missing target as 0 would hand out flowers for free.
    SetControl({});
    Save().AddSeedCount(50);
    EXPECT_FALSE(Garden().CheckIsSeedEnough());
    EXPECT_EQ(Garden().SeedConvertToFlower(), -1);
    EXPECT_EQ(Save().SeedCount(), 50);
    EXPECT_FALSE(Errors().empty());
}

// ---- The draw ----

struct DrawCase {
    const char* name;
    // Weight of flower 1 first, then flower 2 and so on, in the form FlowerRows expects.
    std::vector<int> weights;
    // Flowers the draws may yield; empty: the draw is refused.
    std::set<int> drawable;
};

class GardenDraw : public GardenManagerTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(GardenDraw, YieldsOnlyFlowersOfPositiveWeight) {
    const auto& c = GetParam();
    SetWeights(c.weights);
    std::set<int> drawn;
    // With four equal weights the chance of missing a given flower in 200 draws is 0.75 to the
    // power of 200, practically nil. The set can therefore be compared for equality, which proves
    // both that no excluded flower appears and that none of the allowed ones is left out.
    for (int i = 0; i < 200; ++i)
        drawn.insert(Garden().GetRandomFlower());
    // A refused draw must return -1 each time and leave no trace in the owned flowers or the task
    // progress, only an error in the log.
    if (c.drawable.empty()) {
        EXPECT_EQ(drawn, std::set<int>{-1});
        EXPECT_FALSE(Errors().empty());
        EXPECT_TRUE(Save().FlowersIDs().empty());
        EXPECT_EQ(tasks[TaskType::FlowerCount], 0);
        return;
    }
    EXPECT_EQ(drawn, c.drawable);
    EXPECT_EQ(tasks[TaskType::FlowerCount], 200) << "every draw counts for the seven-day task";
}

// In the negative case the raw weights {-5, 3} would sum to -2 and look like nothing to draw;
// counted as zero they sum to 3 and leave flower 2 as the only outcome.
INSTANTIATE_TEST_SUITE_P(Weights, GardenDraw,
                         ::testing::Values(DrawCase{"ZeroWeightIsNeverDrawn", {0, 5, 5}, {2, 3}},
                                           DrawCase{"OneFlowerOfWeight", {0, 0, 7}, {3}},
                                           DrawCase{"EveryFlower", {1, 1, 1, 1}, {1, 2, 3, 4}},
                                           DrawCase{"NegativeWeightsCountAsZero", {-5, 3}, {2}},
                                           DrawCase{"AllZero", {0, 0, 0}, {}}, DrawCase{"EmptyTable", {}, {}}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// The 10 seeds meet the first target, so the grow gets as far as the draw and fails there. Seeds
// and grow count may change only once a flower has been drawn, or the player would pay for
// nothing.
TEST_F(GardenManagerTest, AGrowWithNothingToDrawKeepsItsSeeds) {
    SetWeights({0, 0});
    Save().AddSeedCount(10);
    EXPECT_EQ(Garden().SeedConvertToFlower(), -1);
    EXPECT_EQ(Save().SeedCount(), 10);
    EXPECT_EQ(Save().FlowerTimes(), 0);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(GardenManagerTest, ANewFlowerIsOwnedAndPlantedInTheFirstEmptySlot) {
    // A single positive weight makes the outcome certain, here flower 3, without depending on the
    // seed.
    SetWeights({0, 0, 4});
    Own({1});
    // Slot indexes start at 0, so flower 1 takes the first slot and the new flower has to land in
    // the second. An empty slot is held as -1.
    Save().SetEquipedFlowers(0, 1);
    NotificationLog log({Notification::EventId_Garden});

    EXPECT_EQ(Garden().GetRandomFlower(), 3);
    world.Step();

    // The fields are id, level, planted flag and scene id.
    EXPECT_EQ(Garden().GetFlowerData(3), (FlowerData{3, 1, true, 1}));
    EXPECT_EQ(Save().EquipedFlowers(), (std::vector<int>{1, 3, -1, -1}));
    EXPECT_EQ(Save().FlowersIDs(), std::vector<int>{3});
    EXPECT_EQ(Save().FlowerNumb(), 1);
    // The red dot refresh is sent even though the planted flower leaves no red dot behind.
    EXPECT_EQ(log.Received, (std::vector<std::string>{"7003:RefreshGardenRedDot", "7003:RefreshGarden"}));
    EXPECT_FALSE(Garden().CheckHaveFirstGetFlower());
    const auto stored = Stored<GardenData>(SaveManager::gardenDataKey);
    EXPECT_EQ(stored.Flowers.At(3), (FlowerData{3, 1, true, 1}));
    EXPECT_EQ(Tracked("activity_success"), 1);
}

TEST_F(GardenManagerTest, ANewFlowerWithoutAFreeSlotWaitsWithARedDot) {
    SetWeights({0, 0, 0, 0, 0, 3});
    Own({1, 2, 3, 4});
    // EquipFlower chooses the slot itself, so four calls fill the four slots of scene 1 in order
    // with flowers 1 to 4.
    for (int slot = 0; slot < 4; ++slot)
        Garden().EquipFlower(slot + 1);

    EXPECT_EQ(Garden().GetRandomFlower(), 6);

    // The flower is owned but unplanted, and no planted flower is pushed out to make room. The red
    // dot is what marks it as waiting.
    EXPECT_FALSE(Garden().GetFlowerData(6)->isEquiped);
    EXPECT_EQ(Save().EquipedFlowers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(Garden().CheckHaveFirstGetFlower());
    EXPECT_EQ(RedDots(), std::vector<int>{6});
}

TEST_F(GardenManagerTest, ADuplicatePaysGardenGoldAndFliesItToTheGardenGoldCounter) {
    SetWeights({0, 5});
    Own({2});
    // Taken after Own so that it reflects the saved garden before the draw; the duplicate must not
    // add its id to the list a second time.
    const auto before = Stored<GardenData>(SaveManager::gardenDataKey);
    FlyLog flights;
    NotificationLog goldAni({Notification::EventId_ShowGoldEffect});

    EXPECT_EQ(Garden().GetRandomFlower(), 2);
    // The gold is credited at the draw, before the flight starts, so the amount does not depend on
    // the animation ever finishing.
    EXPECT_EQ(Save().GardenGold(), 50);
    EXPECT_EQ(Garden().GetFlowerData(2), (FlowerData{2, 1, false, 0}));
    EXPECT_EQ(Save().FlowersIDs(), before.FlowersIDs);
    EXPECT_EQ(Tracked("item_get"), 1);
    EXPECT_EQ(Tracked("activity_success"), 1);

    // The two runs straddle the delay: 1.4 s is still too early, and 1.4 + 0.2 = 1.6 s is past the
    // 1.5 s mark.
    world.RunFor(1.4f);
    EXPECT_TRUE(flights.Flights.empty()) << "the flight starts 1.5 s after the draw";
    world.RunFor(0.2f);
    ASSERT_EQ(flights.Flights.size(), 1u);
    const auto& fly = *flights.Flights.front();
    EXPECT_EQ(fly.FlyingTarget, FlyingTarget::GardenGoldIcon);
    EXPECT_EQ(fly.Type, ShopItemType::GardenGold);
    // The number carried by the flight, not the amount credited, which is 50.
    EXPECT_EQ(fly.Count, 10);
    EXPECT_FLOAT_EQ(fly.RandomRange, 100.0f);

    // Emptied so that only the notification sent by the flight's callback is left to compare. The
    // step after the callback delivers it.
    goldAni.Received.clear();
    fly.Callback();
    world.Step();
    EXPECT_EQ(goldAni.Received, std::vector<std::string>{"10001:RefreshGardenGoldAni"});
}

// ---- Slots ----

TEST_F(GardenManagerTest, PlantingIntoAShortStoredListPadsItWithEmptySlots) {
    // A stored list of two entries for a scene that has four slots, written before the test first
    // reads the garden. Dictionaries are stored as parallel _keys and _values arrays, so the
    // entries must stay in matching order.
    settings->SetString(
        SaveManager::gardenDataKey,
        R"({"EquipedFlowerDic":{"_keys":[1],"_values":[{"list":[3,5]}]},"Scenes":[1],)"
        R"("Flowers":{"_keys":[3,5,7],"_values":[{"ID":3,"Level":1,"isEquiped":true,"EquipedSceneId":1},)"
        R"({"ID":5,"Level":1,"isEquiped":true,"EquipedSceneId":1},)"
        R"({"ID":7,"Level":1,"isEquiped":false,"EquipedSceneId":0}]}})");

    EXPECT_EQ(Garden().GetEquipedFlowersCount(), 2);
    Garden().EquipFlower(7);

    // Flower 7 takes index 2, the first place beyond the stored entries, and index 3 is filled
    // with -1 so that the list matches the scene's four slots.
    EXPECT_EQ(Save().EquipedFlowers(), (std::vector<int>{3, 5, 7, -1}));
    EXPECT_TRUE(Garden().GetFlowerData(7)->isEquiped);
    const auto stored = Stored<GardenData>(SaveManager::gardenDataKey);
    // Copied into a plain vector for the comparison. The stored record is checked as well as the
    // live one, because the padding has to be saved too.
    EXPECT_EQ(std::vector<int>(stored.EquipedFlowerDic.At(1).begin(), stored.EquipedFlowerDic.At(1).end()),
              (std::vector<int>{3, 5, 7, -1}));
    EXPECT_TRUE(stored.Flowers.At(7).isEquiped);
}

TEST_F(GardenManagerTest, AFlowerIsPlantedOnceAndTakenOutKeepingItsScene) {
    Own({4, 5});
    // Scene 2 has six slots, hence the longer lists expected below.
    Save().SetEquipedScene(2);
    Garden().EquipFlower(4);
    Garden().EquipFlower(4);
    Garden().EquipFlower(9); // not owned
    EXPECT_EQ(Save().EquipedFlowers(), (std::vector<int>{4, -1, -1, -1, -1, -1}));

    Garden().UnequipFlower(4);
    Garden().UnequipFlower(5); // not planted
    EXPECT_EQ(Save().EquipedFlowers(), std::vector<int>(6, -1));
    // Taking a flower out clears the planted flag but keeps scene id 2, so the scene id alone does
    // not tell whether a flower is planted.
    EXPECT_EQ(Garden().GetFlowerData(4), (FlowerData{4, 1, false, 2}));
    EXPECT_EQ(Garden().GetEquipedFlowersCount(), 0);
}

TEST_F(GardenManagerTest, AFlowerPlantedInOneSceneIsNotPlantedInAnother) {
    Own({4});
    Garden().EquipFlower(4);
    Save().SetEquipedScene(2);
    // The flower is still planted in scene 1, so this call must change nothing: scene 2 keeps six
    // empty slots and the flower keeps scene id 1. Otherwise one flower would stand in two scenes.
    Garden().EquipFlower(4);
    EXPECT_EQ(Save().EquipedFlowers(), std::vector<int>(6, -1));
    EXPECT_EQ(Garden().GetFlowerData(4)->EquipedSceneId, 1);
}

// ---- Prices, purchases and upgrades ----

TEST_F(GardenManagerTest, EachStepHasItsPrice) {
    Own({1, 2, 3});
    // Levels are written straight into the save to reach each price without buying anything.
    Save().Flowers().At(2).Level = 2;
    Save().Flowers().At(3).Level = 3;
    // Pairs of flower id and price. Flower 8 is not owned, so its price is that of unlocking. The
    // 0 for flower 3 means there is no further step, not a free one, so a caller must check the
    // level as well as the price.
    const std::vector<std::pair<int, int>> costs = {{8, 100}, {1, 200}, {2, 400}, {3, 0}};
    for (const auto& [id, cost] : costs)
        EXPECT_EQ(Garden().GetCost(id), cost) << "flower " << id;
}

TEST_F(GardenManagerTest, UnlockingAnOwnedFlowerIsRefused) {
    EXPECT_TRUE(Garden().UnlockFlowerByID(3));
    // Raised above the starting level so that a second unlock overwriting the record would show as
    // a drop back to level 1.
    Save().Flowers().At(3).Level = 2;

    EXPECT_FALSE(Garden().UnlockFlowerByID(3));

    EXPECT_EQ(Save().FlowersIDs(), std::vector<int>{3});
    EXPECT_EQ(Garden().GetFlowerData(3)->Level, 2);
    EXPECT_EQ(tasks[TaskType::FlowerCount], 1);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(GardenManagerTest, AnUnlockedFlowerIsPlantedWhileASlotIsFreeAndGetsNoRedDot) {
    NotificationLog log({Notification::EventId_Garden});
    EXPECT_TRUE(Garden().UnlockFlowerByID(5));
    world.Step();
    EXPECT_EQ(Save().EquipedFlowers(), (std::vector<int>{5, -1, -1, -1}));
    // Unlike a drawn flower, an unlocked one sends no RefreshGardenRedDot, so the garden refresh
    // stands alone.
    EXPECT_EQ(log.Received, std::vector<std::string>{"7003:RefreshGarden"});
    EXPECT_FALSE(Garden().CheckHaveFirstGetFlower());
    EXPECT_FALSE(Garden().UnlockFlowerByID(99)) << "a flower without a row";
}

struct BuyCase {
    const char* name;
    int gold;
    bool owned;
    bool bought;
    // For a refused purchase this equals the starting gold, as with 99 against a price of 100; for
    // a successful one it is the gold less 100, as in 130 - 100 = 30.
    int goldAfter;
};

class GardenBuy : public GardenManagerTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(GardenBuy, ChargesOnlyForAFlowerItUnlocks) {
    const auto& c = GetParam();
    if (c.owned)
        Own({6});
    Save().AddGardenGold(c.gold);
    // Read before the purchase so that the check below is on the change and not on an absolute
    // count.
    const int numb = Save().FlowerNumb();

    EXPECT_EQ(Garden().BuyFlower(6), c.bought);

    EXPECT_EQ(Save().GardenGold(), c.goldAfter);
    EXPECT_EQ(Save().FlowerNumb(), numb + (c.bought ? 1 : 0));
    // For the already owned flower 0 is right, because Own leaves FlowersIDs() alone and the
    // refused purchase must not add to it.
    EXPECT_EQ(std::count(Save().FlowersIDs().begin(), Save().FlowersIDs().end(), 6), c.bought ? 1 : 0);
    EXPECT_EQ(Tracked("item_cost"), c.bought ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Purchases, GardenBuy,
                         ::testing::Values(BuyCase{"Affordable", 130, false, true, 30},
                                           BuyCase{"ExactPrice", 100, false, true, 0},
                                           BuyCase{"ShortOfGold", 99, false, false, 99},
                                           BuyCase{"AlreadyOwned", 500, true, false, 500}),
                         [](const ::testing::TestParamInfo<BuyCase>& info) { return std::string(info.param.name); });

TEST_F(GardenManagerTest, UpgradesRaiseAFlowerToLevelThreeAndNoFurther) {
    Own({2});
    Save().AddGardenGold(1000);
    EXPECT_TRUE(Garden().BuyUpgrade(2));
    EXPECT_TRUE(Garden().BuyUpgrade(2));
    EXPECT_EQ(Save().GardenGold(), 1000 - 200 - 400);
    EXPECT_EQ(Garden().GetFlowerData(2)->Level, 3);

    // The 400 gold left would cover the dearest upgrade, and the price at level 3 is 0, so gold
    // cannot be what stops this call. The refusal has to come from the level.
    EXPECT_FALSE(Garden().BuyUpgrade(2));
    EXPECT_FALSE(Garden().UpgradeFlower(2));
    EXPECT_FALSE(Garden().UpgradeFlower(7)) << "not owned";
    EXPECT_EQ(Save().GardenGold(), 400);
    EXPECT_EQ(Stored<GardenData>(SaveManager::gardenDataKey).Flowers.At(2).Level, 3);
    // Each successful upgrade counts once here and in FlowerNumb(), while the refused attempts
    // count nothing.
    EXPECT_EQ(tasks[TaskType::FlowerCount], 2);
    EXPECT_EQ(Save().FlowerNumb(), 2);
}

TEST_F(GardenManagerTest, AnUpgradeShortOfGoldIsRefused) {
    Own({2});
    // One short of the first upgrade price of 200; neither the level nor the gold may move.
    Save().AddGardenGold(199);
    EXPECT_FALSE(Garden().BuyUpgrade(2));
    EXPECT_EQ(Garden().GetFlowerData(2)->Level, 1);
    EXPECT_EQ(Save().GardenGold(), 199);
}

// ---- Scenes ----

TEST_F(GardenManagerTest, TheFifthOwnedFlowerOpensSceneTwoOnce) {
    for (int id = 1; id <= 4; ++id)
        Garden().UnlockFlowerByID(id);
    // Four owned flowers are not yet enough.
    EXPECT_EQ(Save().GardenScenes(), std::vector<int>{1});

    SetWeights({0, 0, 0, 0, 0, 0, 0, 1});
    // The fifth flower comes from a draw and not from an unlock, which shows that drawing checks
    // the scene condition too.
    EXPECT_EQ(Garden().GetRandomFlower(), 8);
    EXPECT_EQ(Save().GardenScenes(), (std::vector<int>{1, 2}));

    // Meets the condition again, once through another unlock and once directly. Scene 2 must not
    // be listed twice.
    Garden().UnlockFlowerByID(5);
    Garden().TryUnlockScene();
    EXPECT_EQ(Save().GardenScenes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Stored<GardenData>(SaveManager::gardenDataKey).Scenes, (std::vector<int>{1, 2}));
}

TEST_F(GardenManagerTest, SceneChangesPushTheirNotificationsInOrder) {
    NotificationLog log({Notification::EventId_Garden});
    Garden().CloseGardenForm();
    Garden().ChangeGardenScene();
    world.Step();
    world.Step();
    // Order matters here: the closing notifications come before the refresh, so a listener sees
    // the old scene go before it builds the new one.
    EXPECT_EQ(log.Received, (std::vector<std::string>{"7003:CloseGarden", "7003:CloseGardenScene",
                                                      "7003:CloseGardenScene", "7003:RefreshGardenScene"}));
}

TEST_F(GardenManagerTest, TheSlotCountIsTheSceneOnShows) {
    EXPECT_EQ(Garden().GetCurrentFlowerMaxCount(), 4);
    Save().SetEquipedScene(2);
    EXPECT_EQ(Garden().GetCurrentFlowerMaxCount(), 6);
    Save().SetEquipedScene(3);
    // Scene 3 has no row in the table, and the count falls back to 0 slots.
    EXPECT_EQ(Garden().GetCurrentFlowerMaxCount(), 0);
}

// ---- Red dots and the first seed tip ----

TEST_F(GardenManagerTest, TheSmallestNewFlowerComesFirstAndTheSetStaysSorted) {
    EXPECT_EQ(Garden().GetMinFirstGetFlowerId(), -1);
    Garden().RedDotData().FlowerIds = {7, 3, 5};
    EXPECT_EQ(Garden().GetMinFirstGetFlowerId(), 3);
    // Asking for the smallest id sorts the list in place. Reading RedDotData() alone does not, as
    // the stored list {4, 2} further down comes back unsorted.
    EXPECT_EQ(Garden().RedDotData().FlowerIds, (std::vector<int>{3, 5, 7}));
}

TEST_F(GardenManagerTest, AWatchedFlowerLeavesTheSavedSetAndTheSnapshotOnlyWhenAsked) {
    Garden().RedDotData().FlowerIds = {3, 5};
    // The snapshot copies the set as it is now, {3, 5}, and afterwards changes separately from it.
    Garden().CreateFlowerRedDotSnapshoot();

    Garden().MarkTargetFlowerWatched(3, false);
    EXPECT_EQ(RedDots(), std::vector<int>{5});
    EXPECT_TRUE(Garden().CheckIsFlowerFirstGetFromSnapshoot(3));

    // With true the id leaves the snapshot as well; with false, as for flower 3 above, only the
    // saved set changes.
    Garden().MarkTargetFlowerWatched(5, true);
    EXPECT_TRUE(RedDots().empty());
    EXPECT_FALSE(Garden().CheckIsFlowerFirstGetFromSnapshoot(5));
    EXPECT_FALSE(Garden().CheckHaveFirstGetFlower());
}

struct RedDotRecordCase {
    const char* name;
    // No value means that the key is never written, which differs from a stored but empty record
    // such as {}.
    std::optional<std::string> stored;
    std::vector<int> ids;
    bool firstShowSeed;
    // True when the text could not be read and is expected under the same key with .corrupt
    // appended.
    bool keptAside;
};

class GardenRedDotRecord : public GardenManagerTest, public ::testing::WithParamInterface<RedDotRecordCase> {};

TEST_P(GardenRedDotRecord, ReadsWithItsDefaults) {
    const auto& c = GetParam();
    if (c.stored)
        settings->SetString(GardenManager::FlowerRedDotSaveDataKey, *c.stored);
    // This first read loads the record, so it has to come before the check for the set-aside copy.
    EXPECT_EQ(Garden().RedDotData().FlowerIds, c.ids);
    EXPECT_EQ(Garden().IsFirstShowSeed(), c.firstShowSeed);
    EXPECT_EQ(settings->HasSetting(std::string(GardenManager::FlowerRedDotSaveDataKey) + ".corrupt"), c.keptAside);
}

// Absent fields fall back to an empty list and a tip still to be shown, without counting as
// corrupt. A field of the wrong type, here a string in place of the list, gives the same defaults
// but keeps the old text aside.
INSTANTIATE_TEST_SUITE_P(
    Records, GardenRedDotRecord,
    ::testing::Values(RedDotRecordCase{"None", std::nullopt, {}, true, false},
                      RedDotRecordCase{
                          "Stored", R"({"FlowerIds":[4,2],"IsFirstShowSeed":false})", {4, 2}, false, false},
                      RedDotRecordCase{"MissingFields", "{}", {}, true, false},
                      RedDotRecordCase{"Unreadable", R"({"FlowerIds":"x"})", {}, true, true}),
    [](const ::testing::TestParamInfo<RedDotRecordCase>& info) { return std::string(info.param.name); });

TEST_F(GardenManagerTest, TheFirstSeedTipIsShownOnceAcrossARestart) {
    EXPECT_TRUE(Garden().IsFirstShowSeed());
    Garden().SetNotFirstShowSeed();
    // The flag can only survive this if SetNotFirstShowSeed saved it.
    Restart();
    EXPECT_FALSE(GardenManager::Instance()->IsFirstShowSeed());
}

// ---- The shipped content ----

class ShippedGardenTest : public GardenManagerTest {
protected:
    // Runs after the base constructor, so it replaces the small tables loaded there. The remote
    // record is cleared before parsing so that the values from SetControl cannot remain if the
    // shipped text fails to parse.
    ShippedGardenTest() {
        LoadTable<VexaFlowerInfo>(Shipped("FlowerInfo"));
        LoadTable<VexaGardenSceneInfo>(Shipped("GardenSceneInfo"));
        LoadTable<VexaRemoteConfigInfo>(Shipped("RemoteConfigInfo"));
        Garden().SetupFlowerInfo();
        auto& remote = *RemoteConfigManager::Instance();
        remote.gardenControl.reset();
        remote.ParseGardenControlConfigData(remote.GetDatatableRemoteConfig(RemoteParamType::GardenControl));
    }
    static std::string Shipped(const std::string& table) {
        std::string text;
        // A file that cannot be read fails the test without stopping it, and the text returned is
        // then whatever was read. The fatal ASSERT form cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(engine::appfw::ReadWholeFile(
            engine::testing::World::DefaultContentRoot() / "VexaResources/DataTables/Txt" / (table + ".txt"), text));
        return text;
    }
};

TEST_F(ShippedGardenTest, AFreshSaveOpensTheGardenWithinTheFirstLevels) {
    int first = 0;
    // Stops at the first level where the garden is on. If none of the ten qualifies, first stays 0
    // and the lower bound below fails; the garden also has to be off at level 1.
    for (int level = 1; level <= 10 && first == 0; ++level)
        first = Garden().CheckIsActive(level) ? level : 0;
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 5);
}

TEST_F(ShippedGardenTest, GrowingLongEnoughOwnsEveryFlowerAndFillsTheFirstScene) {
    // Allows about 333 seeds for each of the 300 grows. If the shipped targets rise above that on
    // average, the loop fails on a -1.
    Save().AddSeedCount(100000);
    for (int grow = 0; grow < 300; ++grow)
        ASSERT_NE(Garden().SeedConvertToFlower(), -1);

    EXPECT_EQ(Save().FlowersIDs().size(), Garden().FlowerInfos.size());
    EXPECT_EQ(Save().GardenScenes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Garden().GetEquipedFlowersCount(), Garden().GetCurrentFlowerMaxCount());
    // The flowers that found no free slot are exactly the ones with a red dot, so the two groups
    // add up to the whole table.
    EXPECT_EQ(RedDots().size(), Garden().FlowerInfos.size() - Garden().GetCurrentFlowerMaxCount());
    // Gold was never granted directly, so a positive amount shows that duplicates were drawn and
    // paid for.
    EXPECT_GT(Save().GardenGold(), 0);
    EXPECT_TRUE(Errors().empty());
}

} // namespace
