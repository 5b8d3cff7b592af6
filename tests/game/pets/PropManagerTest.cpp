/*
 * Tests the stock of the four boosters: saving and loading it, the limit of uses per level, the
 * item_cost event and task progress of a use, and the refund of a magic wand. The fixture binds a
 * settings store and a recording analytics bridge, and the managers are singletons that work
 * through them. Restart drops the managers while the store stays, so what a test reads afterwards
 * comes from the saved text. PropLimits runs one body over the four kinds by means of pointers to
 * member functions.
 */
#include "game/pets/PropManager.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/ProcessState.h"
#include "engine/testing/World.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "game/tasks/SevenDaysTaskManager.h"
#include "tests/framework/platform/AnalyticsRecorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include <string>

namespace {

// The settings store bound, analytics reaching a recording bridge, the seven-day tasks taking the booster feed;
// Restart() drops the managers and keeps the store.
class PropManagerTest : public ::testing::Test {
protected:
    // The order matters. The world creates the components first, the reset clears what an earlier
    // test left in the singletons, and the settings and analytics are bound after it. The
    // seven-day tasks come last because their manager starts on top of these.
    PropManagerTest() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        engine::ResetProcessState();
        settings = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
        VexaGameEntryBase::SetSetting(settings);
        platform = std::make_shared<AnalyticsTestPlatform>();
        bridge = std::make_shared<RecordingBridge>();
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        OpenSevenDayTasks();
    }
    // Undoes the bindings while the world still exists: members are destroyed after this body
    // runs. The final reset keeps managers of this test from reaching the next one.
    ~PropManagerTest() override {
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
        VexaGameEntryBase::SetSetting(nullptr);
        engine::ResetProcessState();
    }

    static PropManager& Props() { return *PropManager::Instance(); }
    static void Restart() {
        engine::ResetProcessState();
        OpenSevenDayTasks();
    }
    // The seven-day event counts the boosters used only once it is open.
    static void OpenSevenDayTasks() {
        // Repeated after a restart, because the new task manager starts closed and would not count
        // the boosters used.
        auto& tasks = *SevenDaysTaskManager::Instance();
        tasks.Init();
        tasks.MarkHaveForcePop();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::World world;
    std::shared_ptr<engine::appfw::SettingComponent> settings;
    std::shared_ptr<AnalyticsTestPlatform> platform;
    std::shared_ptr<RecordingBridge> bridge;
};

// Four different amounts, so a value stored under the wrong name would show. The second restart
// proves that a use is saved too: 2 bees become 1 without a separate save call.
TEST_F(PropManagerTest, StockIsSavedAndReadBack) {
    Props().AddBeeAmount(2);
    Props().AddFlowerAmount(3);
    Props().AddButterflyAmount(4);
    Props().AddMagicWandAmount(5);
    EXPECT_EQ(settings->GetString(PropManager::PropDataKey),
              R"({"BeeAmount":2,"FlowerAmount":3,"ButterflyAmount":4,"MagicWandAmount":5})");

    Restart();
    EXPECT_EQ(Props().BeeAmount(), 2);
    EXPECT_EQ(Props().FlowerAmount(), 3);
    EXPECT_EQ(Props().ButterflyAmount(), 4);
    EXPECT_EQ(Props().MagicWandAmount(), 5);
    EXPECT_TRUE(Props().TryUseBee());
    Restart();
    EXPECT_EQ(Props().BeeAmount(), 1);
}

TEST_F(PropManagerTest, UnreadableStockStartsEmptyAndIsKeptAside) {
    // JSON cut off in the middle, stored before the manager is first asked for, so that it meets
    // this text when it loads.
    settings->SetString(PropManager::PropDataKey, "{\"BeeAmount\":");
    EXPECT_EQ(Props().BeeAmount(), 0);
    EXPECT_FALSE(Props().CheckCanUseBee());
    // The unreadable text is copied to a second key. The next save overwrites the main one, and
    // the copy is then what is left of the player's stock.
    EXPECT_EQ(settings->GetString(std::string(PropManager::PropDataKey) + ".corrupt"), "{\"BeeAmount\":");
    EXPECT_FALSE(world.Logs().Texts(engine::LogLevel::Error).empty());
}

// One booster kind: its item id and its three operations.
struct Kind {
    ShopItemType item;
    // Pointers to member functions, so one test body can drive the four kinds without a switch.
    void (PropManager::*add)(int);
    bool (PropManager::*canUse)();
    bool (PropManager::*tryUse)();
};

const Kind Bee{ShopItemType::PropBee, &PropManager::AddBeeAmount, &PropManager::CheckCanUseBee,
               &PropManager::TryUseBee};
const Kind Flower{ShopItemType::PropFlower, &PropManager::AddFlowerAmount, &PropManager::CheckCanUseFlower,
                  &PropManager::TryUseFlower};
const Kind Butterfly{ShopItemType::PropButterfly, &PropManager::AddButterflyAmount, &PropManager::CheckCanUseButterfly,
                     &PropManager::TryUseButterfly};
const Kind MagicWand{ShopItemType::PropMagicWand, &PropManager::AddMagicWandAmount, &PropManager::CheckCanUseMagicWand,
                     &PropManager::TryUseMagicWand};

struct LimitCase {
    // The uses expected are the smaller of the stock and the limit of the kind: 3 for bees, 1 for
    // flowers, 2 for butterflies and 2 for wands. Bees with a stock of 5 give 3 uses, with a stock
    // of 1 just 1.
    const char* name;
    Kind kind;
    int stock;
    int used;

    // GoogleTest finds this function by the type of its argument and prints the case name instead
    // of the bytes of the struct.
    friend void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }
};

class PropLimits : public PropManagerTest, public ::testing::WithParamInterface<LimitCase> {};

// Spends until the limit or the stock stops it, then compares the four places a use must reach:
// the count of successes, the stock, the task progress and the events.
TEST_P(PropLimits, ALevelUsesUpToTheLimit) {
    const auto& c = GetParam();
    const ShopItemType item = c.kind.item;
    (Props().*c.kind.add)(c.stock);
    int used = 0;
    // Ten attempts are more than the largest limit, 3, so the loop goes on past the last allowed
    // use and the later attempts have to be refused.
    for (int i = 0; i < 10; ++i) {
        // The check and the use must give the same answer at each attempt. The extra parentheses
        // are needed because a call binds tighter than the .* operator.
        const bool allowed = (Props().*c.kind.canUse)();
        const bool spent = (Props().*c.kind.tryUse)();
        EXPECT_EQ(allowed, spent) << "use " << i;
        used += spent ? 1 : 0;
    }
    EXPECT_EQ(used, c.used);
    EXPECT_EQ(Props().Amount(item), c.stock - c.used);
    EXPECT_EQ(SevenDaysTaskManager::Instance()->GetTaskProgress(static_cast<int>(TaskType::UseAllProps)), c.used);

    int costs = 0;
    for (const auto& call : bridge->Calls)
        if (call.Name == "item_cost") {
            ++costs;
            EXPECT_NE(call.Json.find("\"item_id\":" + std::to_string(static_cast<int>(item))), std::string::npos);
            // The comma closes the number, so that a value such as 10 does not pass for 1.
            EXPECT_NE(call.Json.find("\"item_type2\":1,"), std::string::npos) << call.Json;
        }
    EXPECT_EQ(costs, c.used);

    // A new level clears the uses but not the stock. With 5 bees and 3 used there are 2 left and
    // the check allows one; with 2 wands and 2 used it still refuses.
    Props().ResetPropUseCount();
    EXPECT_EQ((Props().*c.kind.canUse)(), c.stock > c.used);
}

INSTANTIATE_TEST_SUITE_P(Cases, PropLimits,
                         ::testing::Values(LimitCase{"BeeThree", Bee, 5, 3}, LimitCase{"FlowerOne", Flower, 4, 1},
                                           LimitCase{"ButterflyTwo", Butterfly, 9, 2},
                                           LimitCase{"MagicWandTwo", MagicWand, 2, 2},
                                           LimitCase{"ShortOfStock", Bee, 1, 1}, LimitCase{"NoStock", Butterfly, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sum stops at the largest int. An ordinary addition would overflow, which is undefined for
// signed numbers and would in practice turn the stock negative and block its use.
TEST_F(PropManagerTest, AStockPastTheIntRangeSaturatesAndIsSavedSo) {
    Props().AddBeeAmount(std::numeric_limits<int>::max());
    Props().AddBeeAmount(5);
    EXPECT_EQ(Props().BeeAmount(), std::numeric_limits<int>::max());
    Restart();
    EXPECT_EQ(Props().BeeAmount(), std::numeric_limits<int>::max());
    EXPECT_TRUE(Props().CheckCanUseBee());
}

// The refund takes back the whole use: the stock returns from 2 to 3, the use count to 0 and the
// task progress to 0. The wand is then refused until the next level although there is stock and
// the limit is not reached, since another try on the same board could find nothing again.
TEST_F(PropManagerTest, AWandThatFoundNothingIsGivenBackAndRestsForTheLevel) {
    Props().AddMagicWandAmount(3);
    ASSERT_TRUE(Props().TryUseMagicWand());
    Props().RefundMagicWand();
    EXPECT_EQ(Props().MagicWandAmount(), 3);
    EXPECT_EQ(Props().magicWandUseCount, 0);
    EXPECT_EQ(SevenDaysTaskManager::Instance()->GetTaskProgress(static_cast<int>(TaskType::UseAllProps)), 0);
    EXPECT_FALSE(Props().CheckCanUseMagicWand());
    EXPECT_FALSE(Props().TryUseMagicWand());

    Props().ResetPropUseCount();
    EXPECT_TRUE(Props().TryUseMagicWand());
    // Three wands, one use refunded and one kept, leave 2. The saved stock therefore includes the
    // refund.
    Restart();
    EXPECT_EQ(Props().MagicWandAmount(), 2);
}

} // namespace
