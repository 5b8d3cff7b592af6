/*
 * Checks the game's own platform component: native messages taken by name, prices, purchases, the
 * restore button and the remote configuration. The fixture puts functions into VexaGameProvider
 * that write down what the component tells the game, and a subclass collects the messages it would
 * show. Tests send texts through Native() and then read that record, the component's fields and
 * the collected messages. The tests at the end run without Java, where the component produces the
 * answers itself.
 */
#include "PlatformTestSupport.h"

#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/platform/VexaGameProvider.h"
#include "framework/platform/VexaNetLoginData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records the messages the restore button would show.
class TestGamePlatform : public PlatformComponent {
public:
    // Messages stay in the order they were shown, and repeats are kept, so a test can also see how
    // often one appeared.
    std::vector<std::string> Dialogs;

protected:
    void OpenMessageDialog(const std::string& message) override { Dialogs.push_back(message); }
};

// What the platform component told the game, through the game provider.
struct GameRecord {
    bool NoAdsOwned = false;
    int NoAdsGrants = 0;
    std::vector<int> Owned;
    int RemoteConfigSyncs = 0;
};

class GamePlatform : public PlatformTest<TestGamePlatform> {
protected:
    GamePlatform() {
        // The component looks its messages up by key. Registering the texts here gives the tests
        // known words to compare, such as "Loading..." for a product without a price.
        auto localization = VexaGameEntryBase::Localization();
        localization->AddRawString("Loading", "Loading...");
        localization->AddRawString("RestorePurchaseSuccess", "Purchases restored");
        localization->AddRawString("NotFindRestoreData", "Nothing to restore");
        // The provider's entries are static, and these functions hold a pointer to this fixture.
        // The destructor must reset them, or a later call would write into a destroyed object.
        auto& entries = VexaGameProvider::Registered();
        entries.MarkNoAdsOwned = [this] { game.NoAdsOwned = true; };
        entries.GrantNoAds = [this] { ++game.NoAdsGrants; };
        entries.AddOwnedProduct = [this](int payId) { game.Owned.push_back(payId); };
        entries.SyncRemoteConfig = [this] { ++game.RemoteConfigSyncs; };
    }
    ~GamePlatform() override { VexaGameProvider::Reset(); }

    // Makes the payment message as text, so that it goes through the component's parser like a
    // native one.
    static std::string PayText(int payId, CallBackStatus status, const std::string& price = "") {
        VexaPayData data;
        data.mPayId = payId;
        data.mStatus = status;
        data.mPrice = price;
        return data.Serialization2();
    }

    GameRecord game;
};

struct NativeCase {
    const char* Method;
    std::string Text;
    // Runs after the message was delivered and tells whether its effect can be seen in the
    // component, in the game record or in a callback.
    std::function<bool(TestGamePlatform&)> Effect;
};

} // namespace

TEST_F(GamePlatform, EveryNativeCallbackIsTakenByName) {
    VexaAdData shown;
    shown.mType = AdsType::AT_Banner_Bottom;
    shown.mStatus = CallBackStatus::CALL_AD_SHOW;
    VexaAdData closed = shown;
    closed.mStatus = CallBackStatus::CALL_CLOSE;
    bool login = false;
    bool custom = false;
    bool reward = false;
    // The callbacks must be waiting before the messages arrive. The ad is requested with an empty
    // placement because the closing message built above names none, and the two have to match for
    // the callback to run.
    platform->Login([&login](std::shared_ptr<VexaModelBase>) { login = true; }, 0);
    platform->AddCustomCallBack("Act_1", [&custom](const std::string&) { custom = true; });
    platform->ShowConfigAd(
        AdsType::AT_Banner_Bottom, "", [&reward](std::shared_ptr<VexaModelBase>) { reward = true; }, 0, 0, 0, 0);
    // Used for messages without an effect that is checked here; for those rows the test shows just
    // that the name was recognised.
    const std::function<bool(TestGamePlatform&)> none = [](TestGamePlatform&) { return true; };

    const std::vector<NativeCase> cases = {
        {"AdStatusListen", shown.Serialization2(), [](TestGamePlatform& p) { return p.BannerIsShowed; }},
        {"OnVideoAdReward", closed.Serialization2(), [&reward](TestGamePlatform&) { return reward; }},
        {"LoginData", R"({"openid":"o"})", [&login](TestGamePlatform&) { return login; }},
        {"PlatformCallBack", R"({"callBackName":"Act_1"})", [&custom](TestGamePlatform&) { return custom; }},
        {"RefreshSubscribeData", "0", none},
        {"FireBaseRemoteConfigData", R"([{"mKey":"k","mValue":"v"}])",
         [](TestGamePlatform& p) { return p.GetConfigStr("k") == "v"; }},
        {"OnGetSnapshot", "{}", none},
        {"OnGetMultipleSnapshots", "{}", none},
        {"SimulateBackgroundAction", "1", [](TestGamePlatform&) { return VexaGameEntryBase::Base()->IsGamePaused(); }},
        {"PaymentDataList", R"({"mType":1,"mValue":[{"mPayId":7,"mPrice":"$1"}]})",
         [](TestGamePlatform& p) { return p.mPurchaseDict.ContainsKey(7); }},
        {"PaymentReturnData", PayText(7, CallBackStatus::CALL_SUCCESS), none},
        {"RecheckReturnData", PayText(1001, CallBackStatus::CALL_SUCCESS),
         [this](TestGamePlatform&) { return game.NoAdsOwned; }},
        {"EnterForeground", "", none},
        {"RecoveryCheckNetWork", "",
         [](TestGamePlatform& p) { return p.VexaEnumNetWorkState == VexaEnumNetWorkState::Wifi; }},
        {"OnSplashAdGamePause", "paused", none},
    };
    // Guards the table itself: a row added or lost by mistake fails here.
    ASSERT_EQ(cases.size(), 15u);
    for (const auto& c : cases) {
        // A message that no handler takes leaves "Native message" in the log. The log is emptied
        // for each row so that an earlier message cannot decide the result of this one.
        world.Logs().Clear();
        Native(c.Method, c.Text);
        EXPECT_FALSE(Logged("Native message")) << c.Method << " was not taken";
        EXPECT_TRUE(c.Effect(*platform)) << c.Method;
    }
}

TEST_F(GamePlatform, ProductListsOfTypeOneOrTwoGiveThePrices) {
    EXPECT_EQ(platform->GetPrice(1001), "Loading...");
    // Type 3 is not a product list that carries prices, so the text is read without changing
    // anything and the price stays at "Loading...".
    Native("PaymentDataList", R"({"mType":3,"mValue":[{"mPayId":1001,"mPrice":"$0.99"}]})");
    EXPECT_EQ(platform->GetPrice(1001), "Loading...");
    Native("PaymentDataList",
           R"({"mType":1,"mValue":[{"mPayId":1001,"mPrice":"$0.99"},{"mPayId":1002,"mPrice":"$2"}]})");
    // Lists are merged by product id: 1002 goes from $2 to $3, while 1001, missing from this list,
    // keeps the $0.99 of the list before.
    Native("PaymentDataList", R"({"mType":2,"mValue":[{"mPayId":1002,"mPrice":"$3"}]})");
    EXPECT_EQ(platform->GetPrice(1001), "$0.99");
    EXPECT_EQ(platform->GetPrice(1002), "$3");
    EXPECT_TRUE(Logged(">>>查询商品数据：1002 $3"));
    // Asking for an unknown product gives an empty result and logs "null" in place of a price.
    EXPECT_FALSE(platform->GetPayData(5));
    EXPECT_TRUE(Logged(">>>查询商品数据：5 null"));
}

TEST_F(GamePlatform, EveryPurchaseOfTheGameIsAnInAppProduct) {
    Answers<VexaPayData> answers;
    platform->ToPay(2001, answers.CallBack());
    // The caller gives no product type; the component adds the 1 itself.
    EXPECT_THAT(BaseCallTexts("toPay"), ElementsAre("toPay(int 2001, int 1)"));
    Native("PaymentReturnData", PayText(2001, CallBackStatus::CALL_SUCCESS));
    EXPECT_EQ(answers.Received.size(), 1u);
    EXPECT_TRUE(Logged("PaymentReturnData payData.mPayId = 2001"));
}

struct GameRestoreCase {
    const char* Name;
    std::vector<std::string> Reports;
    bool NoAdsOwned;
    std::vector<int> Owned;
    std::string Dialog;
    bool Granted;
};

TEST_F(GamePlatform, OwnedProductsReportedAtStartDecideTheRestore) {
    // Success is the default status, so the rows name a status only where it differs.
    const auto owned = [](int payId, CallBackStatus status = CallBackStatus::CALL_SUCCESS) {
        return PayText(payId, status);
    };
    // The shop and the restore follow different rules. A failed report of 1001 still marks it as
    // owned, but the restore needs a successful one. With 1001 and then 1002, the pack does not
    // displace the remembered product, so the restore succeeds. A product reported twice is passed
    // on twice, and an unreadable report changes nothing.
    const std::vector<GameRestoreCase> cases = {
        {"remove ads", {owned(1001)}, true, {1001}, "Purchases restored", true},
        // The pack is owned for the shop, but only the remove-ads product itself is remembered for the restore.
        {"remove-ads pack", {owned(1002)}, false, {1002}, "Nothing to restore", false},
        {"pack after the product", {owned(1001), owned(1002)}, true, {1001, 1002}, "Purchases restored", true},
        {"already owned",
         {owned(1001, CallBackStatus::CALL_BILLING_ALREADY_OWNED)},
         true,
         {1001},
         "Nothing to restore",
         false},
        {"another product", {owned(3005)}, false, {3005}, "Nothing to restore", false},
        {"twice", {owned(3005), owned(3005)}, false, {3005, 3005}, "Nothing to restore", false},
        {"failed report", {owned(1001, CallBackStatus::CALL_FALIED)}, true, {1001}, "Nothing to restore", false},
        {"unreadable", {"{mPayId"}, false, {}, "Nothing to restore", false},
        {"nothing", {}, false, {}, "Nothing to restore", false},
    };
    for (const auto& c : cases) {
        game = {};
        // The component remembers the remove-ads report in payData. Left in place, the success of
        // the first row would make later rows restore as well.
        platform->payData.reset();
        platform->Dialogs.clear();
        for (const auto& report : c.Reports)
            Native("RecheckReturnData", report);
        EXPECT_EQ(game.NoAdsOwned, c.NoAdsOwned) << c.Name;
        EXPECT_EQ(game.Owned, c.Owned) << c.Name;

        platform->HandleRecheckReturnData();
        EXPECT_THAT(platform->Dialogs, ElementsAre(c.Dialog)) << c.Name;
        // The record was cleared for this row, so the count is exactly 1 or 0. The grant comes
        // with the success message and must be missing with the other one.
        EXPECT_EQ(game.NoAdsGrants, c.Granted ? 1 : 0) << c.Name;
    }
}

TEST_F(GamePlatform, ARestoredRemoveAdsPurchaseRefreshesTheScreensEveryTime) {
    int refreshes = 0;
    // The handler refers to a local counter, so it is removed at the end of the test, before that
    // counter goes out of scope.
    const engine::appfw::EventHandler handler([&refreshes](std::any, engine::appfw::GameEventArgs&) { ++refreshes; },
                                              "refresh-counter");
    VexaNotification::AddNotification(7000, handler);
    Native("RecheckReturnData", PayText(1001, CallBackStatus::CALL_SUCCESS));
    platform->HandleRecheckReturnData();
    platform->HandleRecheckReturnData();
    world.Step();
    // Restoring does not use up the remembered purchase: two presses give two refreshes, two
    // messages and two grants.
    EXPECT_EQ(refreshes, 2);
    EXPECT_THAT(platform->Dialogs, ElementsAre("Purchases restored", "Purchases restored"));
    EXPECT_EQ(game.NoAdsGrants, 2);
    VexaNotification::RemoveNotification(7000, handler);
}

TEST_F(GamePlatform, TheRemoteConfigurationIsReReadAfterEveryPush) {
    int pushes = 0;
    // The second text cannot be read, yet the game is still told to sync, so the count reaches 2.
    // The value from the first push stays, as the last check shows.
    for (const std::string text : {R"([{"mKey":"k","mValue":"v"}])", "garbage"}) {
        Native("FireBaseRemoteConfigData", text);
        EXPECT_EQ(game.RemoteConfigSyncs, ++pushes) << text;
    }
    EXPECT_EQ(platform->GetConfigStr("k"), "v");
}

TEST_F(GamePlatform, VibrationNeverReachesTheNativeSide) {
    platform->Vibrate(100);
    // The journal covers both Java objects, so a count of 0 rules out a call through either of
    // them.
    EXPECT_EQ(journal->Count(), 0u);
}

TEST_F(GamePlatform, InAppBuyingFollowsTheProjectAnswer) {
    // The queued answers are used in turn, one per call. They are texts, not booleans: "0" leaves
    // InAppBuy false and "1" sets it.
    project->Enqueue("isinAppBuy", engine::native::JavaValue("0"))
        .Enqueue("isinAppBuy", engine::native::JavaValue("1"));
    platform->SetisAppBuy();
    EXPECT_FALSE(platform->InAppBuy);
    platform->SetisAppBuy();
    EXPECT_TRUE(platform->InAppBuy);
    EXPECT_TRUE(Logged("isinAppBuy = 1"));
}

namespace {

class GameWithoutSdk : public PlatformTest<TestGamePlatform> {
protected:
    // The SDK is started here with Java switched off, so each test begins with a component that is
    // ready to simulate its answers.
    GameWithoutSdk() : PlatformTest(PlatformOptions{.WithJava = false}) { platform->InitSdk(0); }
};

} // namespace

TEST_F(GameWithoutSdk, ASimulatedRewardedAdSucceedsAndOpensTheLock) {
    Answers<VexaAdData> answers;
    platform->ShowAd(AdsType::AT_RewardVideo, "doubleCoin", answers.CallBack(), 0, 0);
    // The answer does not come from within ShowAd: the lock is still held here and opens when the
    // simulated success arrives, within the one second allowed below.
    EXPECT_TRUE(platform->mIsShowingAd);
    ASSERT_TRUE(world.RunUntil([&] { return answers.Count() > 0; }, 1.0f));
    EXPECT_EQ(answers.Received[0].mStatus, CallBackStatus::CALL_SUCCESS);
    EXPECT_FALSE(platform->mIsShowingAd);
}

TEST_F(GameWithoutSdk, ASimulatedLoginSucceedsWithTheDeviceIdentifier) {
    Answers<VexaNetLoginData> answers;
    platform->Login(answers.CallBack(), 0);
    // Unlike the ad and the purchase, the login is answered before Login returns, so no time has
    // to pass.
    ASSERT_EQ(answers.Received.size(), 1u);
    EXPECT_EQ(answers.Received[0].mState, CallBackStatus::CALL_SUCCESS);
    // With no account to ask, the device identifier serves as the open id, and the login still
    // counts as done in IsGPLogin.
    EXPECT_EQ(answers.Received[0].OpenId(), platform->UniqueIdentifier());
    EXPECT_TRUE(platform->IsGPLogin);
}

TEST_F(GameWithoutSdk, APurchaseWithoutAStoreFails) {
    Answers<VexaPayData> answers;
    platform->ToPay(1001, answers.CallBack());
    // The failure also arrives a little later, not inside ToPay. It carries the product id, so the
    // caller can tell which purchase failed.
    ASSERT_TRUE(world.RunUntil([&] { return answers.Count() > 0; }, 1.0f));
    EXPECT_EQ(answers.Received[0].mStatus, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(answers.Received[0].mPayId, 1001);
}
