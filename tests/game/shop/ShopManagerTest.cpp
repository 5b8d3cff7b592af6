/*
 * Drives the shop's reward path from end to end: entries of the form id_count are parsed into
 * pairs, each pair is handed to the manager that owns the item, and notifications and analytics
 * events follow. The fixture replaces the platform with a recording bridge and starts from known
 * gold and hint counts, so a test can compare saved state, pushed notifications, tracked events
 * and logged errors. Pushes are seen only after a world step, which is why grants run inside
 * Pushed when notifications matter. The later sections cover purchases by pay id or gold, gift
 * packs, the background chest and the icon lookups.
 */
#include "game/shop/ShopManager.h"

#include "engine/base/Clock.h"
#include "framework/core/Constant.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetPoolTimeLimitManager.h"
#include "game/pets/PropManager.h"
#include "game/shop/DecorateManager.h"
#include "game/shop/PiggyBankManager.h"
#include "game/shop/ShopItemManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tables/VexaGameTables.h"
#include "game/tasks/SevenDaysTaskManager.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Notification = Constant::Notification;

// A world with six backgrounds, a few shop rows and analytics recorded at the platform's bridge.
class ShopManagerTest : public SaveManagerWorldTest {
protected:
    // The order matters: the bridge is in the platform before anything is bound, the tables are
    // loaded before Init reads them, and the step lets whatever the setters queued run out before
    // the records are cleared.
    ShopManagerTest() {
        platform = std::make_shared<AnalyticsTestPlatform>();
        bridge = std::make_shared<RecordingBridge>();
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        // The ids run from 0 to 5, so 5 is the last background and 6 the first id out of range.
        LoadTable<VexaBackgroundInfo>("\t0\tbg0\n\t1\tbg1\n\t2\tbg2\n\t3\tbg3\n\t4\tbg4\n\t5\tbg5\n");
        // The third column hides a row once it is bought, which marks 3001, 3002 and 3011 as
        // packs. Row 3020 exists but its reward cannot be parsed.
        LoadTable<VexaShopItemInfo>("\t3001\t1\tTrue\t1001_500|2001_3\t0\t1\n"
                                    "\t3002\t1\tTrue\t1001_100\t0\t1\n"
                                    "\t3011\t1\tTrue\t2002_2,\t0\t2\n"
                                    "\t3015\t2\tFalse\t2008_1|2009_1\t50\t2\n"
                                    "\t3020\t1\tFalse\tjunk\t0\t1\n");
        ShopItemManager::Instance()->Init();
        Save().SetGold(1000);
        Save().SetGroupPropCount(0);
        Save().SetWordPropCount(0);
        world.Step();
        bridge->Calls.clear();
        world.Logs().Clear();
    }
    // Both bindings are made through static calls and would outlast the fixture, so they are
    // cleared here, in the reverse of the order they were made.
    ~ShopManagerTest() override {
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
    }

    static ShopManager& Shop() { return *ShopManager::Instance(); }

    // Names of the analytics events sent so far.
    std::vector<std::string> Tracked() const {
        // The bridge records other operations too; only tracking calls count, in the order they
        // were sent.
        std::vector<std::string> names;
        for (const auto& call : bridge->Calls)
            if (call.Operation == "OnTrack")
                names.push_back(call.Name);
        return names;
    }
    // The notifications the grant pushes once the frame has run.
    std::vector<std::string> Pushed(const std::function<void()>& run) {
        // The log must live across both the run and the step, since pushes arrive during the step.
        // It hears just the listed events, and each line it keeps reads as event id, colon, name.
        NotificationLog log({Notification::EventId_Setting, Notification::EventId_Result,
                             Notification::EventId_DailyTask, Notification::EventId_Garden,
                             Notification::EventId_RefreshGold, Notification::EventId_ShowGoldEffect,
                             Notification::EventId_RefreshProp});
        run();
        world.Step();
        return log.Received;
    }

    std::shared_ptr<AnalyticsTestPlatform> platform;
    std::shared_ptr<RecordingBridge> bridge;
};

// ---- Parsing ----

struct ParseCase {
    const char* Name;
    std::vector<std::string> Entries;
    // A list of pairs and not a map, so that the order of the result is compared as well.
    std::vector<std::pair<int, int>> Expected;
    // How many errors the parse must log; bad entries are dropped, not passed on.
    int Errors;
};

class RewardParseTest : public ShopManagerTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(RewardParseTest, SumsTheGoodEntriesInFirstAppearanceOrder) {
    const auto& c = GetParam();
    const auto rewards = Shop().ConvertShopItemRewardToDic(c.Entries);
    std::vector<std::pair<int, int>> got(rewards.begin(), rewards.end());
    EXPECT_EQ(got, c.Expected);
    EXPECT_EQ(static_cast<int>(Errors().size()), c.Errors) << ::testing::PrintToString(Errors());
}

// A semicolon is split only when the whole list is a single entry, and even then it is logged
// once; next to other entries, the one holding it is dropped. An empty entry is skipped without an
// error, since a trailing separator in a table cell produces one. In the last case 2000000000 +
// 2000000000 exceeds the int limit of 2147483647, so the first amount stands and the second is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Entries, RewardParseTest,
    ::testing::Values(
        ParseCase{"Empty", {}, {}, 0}, ParseCase{"EqualIdsSum", {"1001_5", "1001_7"}, {{1001, 12}}, 0},
        ParseCase{"OrderOfFirstAppearance", {"2002_1", "1001_5", "2002_2"}, {{2002, 3}, {1001, 5}}, 0},
        ParseCase{"SpacesAroundNumbers", {" 1001_ 5 "}, {{1001, 5}}, 0},
        ParseCase{"SemicolonInOneEntryIsSplit", {"1001_5;2001_1"}, {{1001, 5}, {2001, 1}}, 1},
        ParseCase{"TrailingSemicolon", {"1001_5;"}, {{1001, 5}}, 1},
        ParseCase{"SemicolonInSeveralEntriesIsNotSplit", {"1001_5;2001_1", "2002_1"}, {{2002, 1}}, 1},
        ParseCase{"TrailingEmptyCellEntryIsQuiet", {"2002_2", ""}, {{2002, 2}}, 0},
        ParseCase{"NotANumberLeavesTheRest", {"1001_x", "2001_1", "abc_2"}, {{2001, 1}}, 2},
        ParseCase{"ThreePartsIsLogged", {"1001_5_1", "2001_1"}, {{2001, 1}}, 1},
        ParseCase{"NegativeCountIsRefused", {"1001_-5", "2001_1"}, {{2001, 1}}, 1},
        ParseCase{"CountBeyondIntIsRefused", {"1001_3000000000", "2001_1"}, {{2001, 1}}, 1},
        ParseCase{"SumBeyondIntKeepsTheFirst", {"1001_2000000000", "1001_2000000000"}, {{1001, 2000000000}}, 1}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.Name); });

TEST_F(ShopManagerTest, TheSingleEntryAndListFormsKeepEntriesApart) {
    EXPECT_EQ(Shop().ConvertShopItemRewardToData("2002_3"), (ItemData{ShopItemType::WordHint, 3}));
    // A single entry that cannot be parsed comes back as a default ItemData, with one error logged
    // for each call.
    EXPECT_EQ(Shop().ConvertShopItemRewardToData("2002"), ItemData{});
    EXPECT_EQ(Shop().ConvertShopItemRewardToData("2002_y"), ItemData{});
    EXPECT_EQ(Errors().size(), 2u);

    // Unlike the map form this one does not sum equal ids: 5 and 7 gold stay two items, and the
    // bad entry between them leaves no gap.
    const std::vector<ItemData> list = Shop().ConvertShopItemRewardToDataList({"1001_5", "bad", "1001_7"});
    EXPECT_EQ(list, (std::vector<ItemData>{{ShopItemType::Gold, 5}, {ShopItemType::Gold, 7}}));
    // The log is not cleared in between, so this is the earlier two plus one for "bad".
    EXPECT_EQ(Errors().size(), 3u);

    engine::OrderedMap<int, int> dic;
    // The larger id goes in first, so the result shows insertion order and not key order.
    dic[2001] = 1;
    dic[1001] = 9;
    EXPECT_EQ(Shop().ConvertShopItemRewardToDataList(dic),
              (std::vector<ItemData>{{ShopItemType::MergeHint, 1}, {ShopItemType::Gold, 9}}));
}

// ---- The grant ----

TEST_F(ShopManagerTest, EachItemReachesItsOwnerWithItsNotifications) {
    // Seven-day points count only while that event is open.
    auto& tasks = *SevenDaysTaskManager::Instance();
    tasks.Init();
    tasks.MarkHaveForcePop();
    auto pushed = Pushed([] {
        ShopManager::Instance()->DistributeReward({"1001_5", "1003_4", "2001_2", "2002_3", "2007_6", "2008_1", "2009_2",
                                                   "2010_3", "2011_4", "4001_1", "6001_7"},
                                                  true);
    });
    // The fixture starts with 1000 gold and no hints, so the gold is 1000 + 5 while the hint
    // counts equal the granted amounts.
    EXPECT_EQ(Save().Gold(), 1005);
    EXPECT_EQ(PetManager::Instance()->PetCoin(), 4);
    EXPECT_EQ(Save().GroupPropCount(), 2);
    EXPECT_EQ(Save().WordPropCount(), 3);
    EXPECT_EQ(Save().SeedCount(), 6);
    EXPECT_EQ(Save().TempSeedCount(), 0);
    auto& props = *PropManager::Instance();
    EXPECT_EQ(
        (std::vector<int>{props.BeeAmount(), props.FlowerAmount(), props.ButterflyAmount(), props.MagicWandAmount()}),
        (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(Save().NoAd());
    EXPECT_EQ(SevenDaysTaskManager::Instance()->GetTaskProgress(static_cast<int>(TaskType::SevenDayTaskPoint)), 7);
    // The pet-coin animation is off in the text form.
    EXPECT_NE(std::find(pushed.begin(), pushed.end(), "10001:RefreshGoldAni"), pushed.end());
    EXPECT_EQ(std::find(pushed.begin(), pushed.end(), "10001:RefreshPetCoinAni"), pushed.end());
    for (const char* expected : {"7003:RefreshGardenSeedProgress", "7000:RefreshGardenBtn", "7000:RefreshNoAds"})
        EXPECT_NE(std::find(pushed.begin(), pushed.end(), expected), pushed.end()) << expected;
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(ShopManagerTest, AnimationsFollowTheirFlags) {
    engine::OrderedMap<int, int> rewards;
    rewards[1001] = 1;
    rewards[1003] = 1;
    rewards[2012] = 3;
    const int stars = Save().Integral();
    // All flags are off here, yet the items are still granted: the stars end 6 higher, 3 from this
    // call and 3 from the next.
    const auto quiet = Pushed([&] { Shop().DistributeReward(rewards, false, false, false); });
    EXPECT_EQ(std::count_if(quiet.begin(), quiet.end(), [](const std::string& n) { return n.find("Ani") != n.npos; }),
              0);
    const auto loud = Pushed([&] { Shop().DistributeReward(rewards, true, true, true); });
    for (const char* expected : {"10001:RefreshGoldAni", "10001:RefreshPetCoinAni", "7001:RefreshWisdomAni"})
        EXPECT_NE(std::find(loud.begin(), loud.end(), expected), loud.end()) << expected;
    EXPECT_EQ(Save().Integral(), stars + 6);
    const auto tracked = Tracked();
    // The recorded calls are not cleared between the two grants, so this counts both together.
    EXPECT_EQ(std::count(tracked.begin(), tracked.end(), "item_cost"), 2);
}

TEST_F(ShopManagerTest, AnEmptyRewardGrantsAndSendsNothing) {
    // The type is written out because a bare {} would not single out the overload taking text
    // entries.
    const auto pushed = Pushed([] { ShopManager::Instance()->DistributeReward(std::vector<std::string>{}, true); });
    EXPECT_TRUE(pushed.empty());
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(Save().Gold(), 1000);
}

TEST_F(ShopManagerTest, ABadEntryLeavesTheGoodOnesGranted) {
    // Two entries are bad, one for its text and one for its negative count. Neither stops the
    // entries after it, so the hint in the middle still arrives.
    Shop().DistributeReward({"1001_5", "2001_oops", "2002_1", "2001_-3"}, false);
    EXPECT_EQ(Save().Gold(), 1005);
    EXPECT_EQ(Save().WordPropCount(), 1);
    EXPECT_EQ(Save().GroupPropCount(), 0);
    EXPECT_EQ(Errors().size(), 2u);
}

// The text parser already refuses negative counts, but a map built in code never passes through
// it, so the grant needs its own check. Without it, 1000 gold would drop to 600.
TEST_F(ShopManagerTest, ANegativeCountFromCodeIsRefused) {
    engine::OrderedMap<int, int> rewards;
    rewards[1001] = -400;
    rewards[2002] = 2;
    Shop().DistributeReward(rewards, false, false, false);
    EXPECT_EQ(Save().Gold(), 1000);
    EXPECT_EQ(Save().WordPropCount(), 2);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("1001"), std::string::npos);
}

TEST_F(ShopManagerTest, AHintCountThatWouldOverflowIsRefused) {
    // One below the limit, so adding 5 cannot fit in an int. The grant is refused as a whole and
    // not cut down to the one hint that would still fit.
    Save().SetWordPropCount(std::numeric_limits<int>::max() - 1);
    Shop().DistributeReward({"2002_5"}, false);
    EXPECT_EQ(Save().WordPropCount(), std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(ShopManagerTest, ItemsNoGrantTakesAreLoggedAndChangeNothing) {
    const int gardenGold = Save().GardenGold();
    Shop().DistributeReward({"1002_5", "2003_1", "2006_1", "2013_1", "2014_1", "5001_1", "9999_1"}, true);
    EXPECT_EQ(Save().Gold(), 1000);
    EXPECT_EQ(Save().GardenGold(), gardenGold);
    // Seven entries, one error each: an id that no grant handles is reported, not skipped in
    // silence.
    EXPECT_EQ(Errors().size(), 7u);
    EXPECT_TRUE(Tracked().empty());
}

TEST_F(ShopManagerTest, EggsAreQueuedAndOneOpensAtOnce) {
    LoadTable<VexaPetParamInfo>("\t1\tBiscuit\t1\t5\t3\t30\t5\t10\t2\t2001\t1\t0.5\t1\n");
    PetManager::Instance()->Init();
    Shop().DistributeReward({"5002_3"}, false);
    // Three eggs come in; two stay queued and one has already become a pet.
    EXPECT_EQ(PetManager::Instance()->GetPetEggs().size(), 2u);
    EXPECT_EQ(PetManager::Instance()->PetCount(), 1);
}

// ---- Double task progress ----

class DoubleProgressTest : public ShopManagerTest {
protected:
    // Starts each test with a window that ends right now, so MinutesLeft is close to 0 before the
    // first grant.
    DoubleProgressTest() { Save().SetDoubleExpirationTime(Now()); }
    static engine::DateTime Now() { return engine::Clock::Now(); }
    // The clock may move on between the grant and this reading, hence comparisons with a tolerance
    // of 0.001 minutes, or 60 ms.
    static double MinutesLeft() { return (SaveManager::Instance()->DoubleExpirationTime() - Now()).TotalMinutes(); }
};

TEST_F(DoubleProgressTest, AClosedWindowOpensFromNowForEachItem) {
    // The window ended half an hour ago. Two items of 5 minutes must give 10 minutes from now;
    // adding them to the old end would leave it 20 minutes in the past.
    Save().SetDoubleExpirationTime(Now().AddMinutes(-30));
    const auto pushed = Pushed([] { ShopManager::Instance()->DistributeReward({"2004_2"}, false); });
    EXPECT_NEAR(MinutesLeft(), 10, 1e-3);
    EXPECT_EQ(pushed, std::vector<std::string>{"7002:RefreshDailyTaskDoubleState"});
}

TEST_F(DoubleProgressTest, AnOpenWindowIsExtendedNeverShortened) {
    // One 2005 item is worth 15 minutes and one 2004 item 5. The grants add up on the running
    // window: 15, then 15 + 5 = 20, then 20 + 3 * 15 = 65.
    Shop().DistributeReward({"2005_1"}, false);
    EXPECT_NEAR(MinutesLeft(), 15, 1e-3);
    Shop().DistributeReward({"2004_1"}, false);
    EXPECT_NEAR(MinutesLeft(), 20, 1e-3);
    Shop().DistributeReward({"2005_3"}, false);
    EXPECT_NEAR(MinutesLeft(), 65, 1e-3);
}

TEST_F(DoubleProgressTest, AZeroCountChangesNothing) {
    // Zero is a valid count for the parser, so it is the grant that must neither touch the window
    // nor announce a refresh.
    const auto pushed = Pushed([] { ShopManager::Instance()->DistributeReward({"2005_0"}, false); });
    EXPECT_NEAR(MinutesLeft(), 0, 1e-3);
    EXPECT_TRUE(pushed.empty());
}

// ---- Purchases ----

TEST_F(ShopManagerTest, APurchaseGrantsItsShopRow) {
    // The overload taking a number looks up the shop row by pay id and grants its reward cell,
    // here 500 gold and three group hints.
    Shop().DistributeReward(3001, false);
    EXPECT_EQ(Save().Gold(), 1500);
    EXPECT_EQ(Save().GroupPropCount(), 3);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ShopManagerTest, APurchaseThatGrantsNothingIsLogged) {
    // The two ways to end with nothing: 4444 has no shop row, and 3020 has one whose reward yields
    // no item. A purchase must leave a trace in the log in both.
    for (int payId : {4444, 3020}) {
        SCOPED_TRACE(payId);
        // Without this, the errors of the first pay id would satisfy the check for the second.
        world.Logs().Clear();
        Shop().DistributeReward(payId, true);
        EXPECT_EQ(Save().Gold(), 1000);
        EXPECT_FALSE(Errors().empty());
    }
}

struct HintCase {
    const char* Name;
    std::int64_t Gold;
    // True buys the word hint, false the group hint.
    bool Word;
    bool Bought;
};

class HintPurchaseTest : public ShopManagerTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintPurchaseTest, BuysOneHintWhenTheGoldReachesThePrice) {
    const auto& c = GetParam();
    // The two prices differ, so charging for the wrong hint would show in the gold left.
    Shop().SetGroupPropCost(100);
    Shop().SetWordPropCost(60);
    Save().SetGold(c.Gold);
    // Setting the gold may queue notifications of its own; they are flushed here so that Pushed
    // sees just those of the purchase.
    world.Step();
    bridge->Calls.clear();
    const int price = c.Word ? 60 : 100;
    // The check that callers ask beforehand must agree with what the purchase then does.
    EXPECT_EQ(c.Word ? Shop().IsBuyWordPropEnough() : Shop().IsBuyGroupPropEnough(), c.Bought);
    bool bought = false;
    const auto pushed = Pushed([&] { bought = c.Word ? Shop().BuyWordProp() : Shop().BuyGroupProp(); });
    EXPECT_EQ(bought, c.Bought);
    EXPECT_EQ(Save().Gold(), c.Bought ? c.Gold - price : c.Gold);
    EXPECT_EQ(c.Word ? Save().WordPropCount() : Save().GroupPropCount(), c.Bought ? 1 : 0);
    // The other kind of hint starts at 0 and must stay there.
    EXPECT_EQ(c.Word ? Save().GroupPropCount() : Save().WordPropCount(), 0);
    if (c.Bought) {
        // The comparison is exact: gold spent is reported before the hint gained, and nothing else
        // is sent.
        EXPECT_EQ(Tracked(), (std::vector<std::string>{"item_cost", "item_get"}));
        const std::string refresh = c.Word ? "11000:RefreshWord" : "11000:RefreshGroup";
        EXPECT_NE(std::find(pushed.begin(), pushed.end(), "10000:RefreshGold"), pushed.end());
        // The hint's own refresh must come last, after the gold refresh.
        EXPECT_EQ(pushed.back(), refresh);
    } else {
        EXPECT_TRUE(Tracked().empty());
        EXPECT_TRUE(pushed.empty());
    }
}

// The price is inclusive: 100 gold buys a hint costing 100 and leaves 0, while 99 buys nothing.
INSTANTIATE_TEST_SUITE_P(Gold, HintPurchaseTest,
                         ::testing::Values(HintCase{"GroupWithPlenty", 250, false, true},
                                           HintCase{"GroupWithExactPrice", 100, false, true},
                                           HintCase{"GroupShortByOne", 99, false, false},
                                           HintCase{"WordWithExactPrice", 60, true, true},
                                           HintCase{"WordShort", 10, true, false}),
                         [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.Name); });

TEST_F(ShopManagerTest, PricesComeFromTheRemoteRecordsAndAMissingOneKeepsTheOld) {
    auto& remote = *RemoteConfigManager::Instance();
    // No remote record has been parsed yet, so the values stay at -1 and the gaps are logged.
    Shop().UpdateConfig();
    EXPECT_EQ(Shop().GroupPropCost(), -1);
    EXPECT_EQ(Shop().AdGoldNum(), -1);
    EXPECT_EQ(Errors().size(), 3u);

    // Prop 2001 is listed twice, and the first price, 100, wins over the later 7. The entries are
    // also not in id order, so they have to be matched by id.
    remote.ParseItemControlConfigData(
        R"([{"propId":2002,"price":60},{"propId":2001,"price":100},{"propId":2001,"price":7}])");
    remote.ParseShopDailyAdRewardConfigData(R"({"adGold":30})");
    world.Logs().Clear();
    Shop().UpdateConfig();
    EXPECT_EQ(Shop().GroupPropCost(), 100);
    EXPECT_EQ(Shop().WordPropCost(), 60);
    EXPECT_EQ(Shop().AdGoldNum(), 30);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// ---- Packs bought ----

TEST_F(ShopManagerTest, GiftPacksAreTheHiddenRowsButTheSecondNewPlayerPack) {
    // Of the three rows that hide after buying, 3002 is left out.
    EXPECT_EQ(Shop().AllGiftPack(), (std::vector<int>{3001, 3011}));
    // Returns the first pack not yet bought, in catalogue order, and 0 once none is left.
    EXPECT_EQ(Shop().GetAllGiftPack(), 3001);
    EXPECT_FALSE(Shop().CheckHasBuyNewPlayerPack());
    Shop().AddReturnPayData(3001);
    // Adding the same pay id again must not store it twice.
    Shop().AddReturnPayData(3001);
    EXPECT_EQ(Shop().ReturnPayList, std::vector<int>{3001});
    EXPECT_TRUE(Shop().CheckHasBuyNewPlayerPack());
    EXPECT_EQ(Shop().GetAllGiftPack(), 3011);
    EXPECT_FALSE(Shop().HasBuyAllGift());
    Shop().AddReturnPayData(3011);
    EXPECT_EQ(Shop().GetAllGiftPack(), 0);
    EXPECT_TRUE(Shop().HasBuyAllGift());
}

TEST_F(ShopManagerTest, ThePiggyBankCanBeBoughtOnceTheLastIsClaimed) {
    auto& piggy = *PiggyBankManager::Instance();
    EXPECT_TRUE(Shop().CheckPiggyBankCanBuy());
    // A bank that is bought but not yet claimed blocks the next purchase; it opens again when both
    // counters are equal.
    piggy.BuyTimes = 1;
    EXPECT_FALSE(Shop().CheckPiggyBankCanBuy());
    piggy.GetTimes = 1;
    EXPECT_TRUE(Shop().CheckPiggyBankCanBuy());
}

// ---- Background chest ----

TEST_F(ShopManagerTest, TheBackgroundChestComesEveryTwentyLevelsFromTen) {
    // Due when the level is at least 10 and level - 10 is a multiple of 20: 30 - 10 = 20 fits, 20
    // - 10 = 10 does not.
    for (int level : {10, 30, 50})
        EXPECT_TRUE(Shop().CheckGrantBackground(level)) << level;
    for (int level : {0, 9, 20, 31})
        EXPECT_FALSE(Shop().CheckGrantBackground(level)) << level;
    // True in the run-up to a chest, that is from 6 to 9 and from 20 to 29. The false cases sit on
    // the borders: 5 and 19 are one level too early, 10 and 30 are the chest levels themselves.
    for (int level : {6, 9, 20, 29})
        EXPECT_TRUE(Shop().CheckGrantBackgroundNextReward(level)) << level;
    for (int level : {5, 10, 19, 30})
        EXPECT_FALSE(Shop().CheckGrantBackgroundNextReward(level)) << level;
}

TEST_F(ShopManagerTest, TheLastBackgroundEndsTheChest) {
    // With the last background in use there is nothing left to give, so even a chest level such as
    // 10 is refused. At 4 one is still to come.
    Save().SetCurBackground(5);
    EXPECT_FALSE(Shop().CheckGrantBackground(10));
    EXPECT_FALSE(Shop().CheckGrantBackgroundNextReward(6));
    Save().SetCurBackground(4);
    EXPECT_TRUE(Shop().CheckGrantBackground(10));
}

TEST_F(ShopManagerTest, ABackgroundItemMakesItsIdCurrentAndReportsIt) {
    // For item 3000 the number after the underscore is a background id and not an amount.
    const auto pushed = Pushed([] { ShopManager::Instance()->DistributeReward({"3000_4"}, false); });
    EXPECT_EQ(Save().CurBackground(), 4);
    EXPECT_EQ(pushed, std::vector<std::string>{"7000:RefreshBackground"});
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"item_use", "item_get"}));
}

TEST_F(ShopManagerTest, ARefusedBackgroundIsLoggedAndReportsNothing) {
    // Starts from a background other than 0, so a fallback to the default would not pass as
    // unchanged.
    Save().SetCurBackground(2);
    // The ids are the first one past the last background and one far beyond it.
    for (const char* entry : {"3000_6", "3000_99"}) {
        SCOPED_TRACE(entry);
        world.Logs().Clear();
        const auto pushed = Pushed([&] { ShopManager::Instance()->DistributeReward({entry}, false); });
        EXPECT_EQ(Save().CurBackground(), 2);
        EXPECT_TRUE(pushed.empty());
        EXPECT_TRUE(Tracked().empty());
        EXPECT_EQ(Errors().size(), 1u);
    }
}

TEST_F(ShopManagerTest, ABackgroundTheCallerStoredFirstIsStillReported) {
    // The id is already current before the call, so the setter must not return early on an equal
    // value, or the refresh and both events would be lost.
    Save().SetCurBackground(3);
    const auto pushed = Pushed([] { DecorateManager::Instance()->SetCurBackground(3, true); });
    EXPECT_EQ(pushed, std::vector<std::string>{"7000:RefreshBackground"});
    EXPECT_EQ(Tracked().size(), 2u);
    // With false the id is stored all the same, but nothing is pushed.
    const auto quiet = Pushed([] { DecorateManager::Instance()->SetCurBackground(1, false); });
    EXPECT_EQ(Save().CurBackground(), 1);
    EXPECT_TRUE(quiet.empty());
}

// ---- Icons and texts ----

struct IconCase {
    const char* Name;
    int ItemId;
    // Asks for a variant of the picture. It changes the gold icon, while the word hint keeps its
    // own whatever is passed.
    ItemIconType Special;
    const char* Path;
};

class ItemIconTest : public ShopManagerTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(ItemIconTest, MapsTheItemToItsSprite) {
    EXPECT_EQ(Shop().GetShopItemIconPath(GetParam().ItemId, GetParam().Special), GetParam().Path);
}

// The path is empty both for the known item 4001, which has no picture, and for the unknown id 77,
// so callers cannot tell the two apart by it.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemIconTest,
    ::testing::Values(IconCase{"Gold", 1001, ItemIconType::None, "Common/Sprites/ui_Common_icon_1"},
                      IconCase{"ManyGold", 1001, ItemIconType::ManyGold, "Common/Sprites/ui_Common_icon_3"},
                      IconCase{"WordHintIgnoresVariant", 2002, ItemIconType::ManyGold,
                               "Common/Sprites/ui_Common_icon_5"},
                      IconCase{"Background", 3000, ItemIconType::None, "Common/Sprites/ui_Common_icon_4"},
                      IconCase{"Double", 2005, ItemIconType::None, "Common/Sprites/ui_Common_icon_6"},
                      IconCase{"Star", 2012, ItemIconType::None, "Pet/Sprites/ui_Pet_icon_38"},
                      // Until the pool ticker has read the clock, the pool is unknown and its egg the purple one.
                      IconCase{"EggBeforeThePoolIsKnown", 5002, ItemIconType::None, "Pet/Sprites/ui_Pet_egg_5"},
                      IconCase{"RemoveAdsHasNone", 4001, ItemIconType::None, ""},
                      IconCase{"UnknownHasNone", 77, ItemIconType::None, ""}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.Name); });

TEST_F(ShopManagerTest, TheEggIconFollowsALimitedPoolInItsWindow) {
    // An empty list means the pools are known and no limited one is running, unlike the unknown
    // state in the table above. The three states give three eggs: 5 while unknown, 3 for an empty
    // list, 6 when it has entries.
    PetPoolTimeLimitManager::Instance()->InTimePools = std::vector<int>{};
    PetManager::Instance()->GetCurrentLotteryPoolIndex();
    EXPECT_EQ(Shop().GetShopItemIconPath(5002), "Pet/Sprites/ui_Pet_egg_3");
    PetPoolTimeLimitManager::Instance()->InTimePools = std::vector<int>{1, 2};
    EXPECT_EQ(Shop().GetShopItemIconPath(5002), "Pet/Sprites/ui_Pet_egg_6");
}

TEST_F(ShopManagerTest, FreeCoinPicturesAndDiscountKeys) {
    EXPECT_EQ(Shop().GetUrlShowInFreeCoin(ShowPackType::CoinPack), "FreeCoin/Sprites/ui_Freegold_icon_4");
    EXPECT_EQ(Shop().GetUrlShowInFreeCoin(ShowPackType::GiftPack3), "FreeCoin/Sprites/ui_Freegold_icon_7");
    // A value without a picture or key gives an empty string, also when it is cast from a plain
    // number as below.
    EXPECT_EQ(Shop().GetUrlShowInFreeCoin(ShowPackType::None), "");
    EXPECT_EQ(Shop().ConvertDiscountTypeToKey(DiscountType::Off), "Off");
    EXPECT_EQ(Shop().ConvertDiscountTypeToKey(static_cast<DiscountType>(9)), "");
}

} // namespace
