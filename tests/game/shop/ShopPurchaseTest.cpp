/*
 * Drives shop purchases from a tap or a direct request, through the platform component's waiting
 * callback, to the saved balances, and checks what a paid, failed, cancelled or stray result
 * changes. The fixture binds a real platform component to a bridge that only records, so a
 * purchase stays pending until a test answers it, either through PaymentReturnData or by running
 * the stored callback itself. Row tests build a small object tree by child name, show the row from
 * a short table, tap it and answer. The effects are read from the save, the notification bus, the
 * recorded analytics calls and the fixture's dialog and purchase records. The answer has to come
 * after the tap, because the tap is what leaves a callback to answer.
 */
#include "game/shop/GiftPackItem.h"
#include "game/shop/RemoveAdsItem.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopRowTypes.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaPayData.h"
#include "game/shop/PiggyBankManager.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RewardFlyData.h"
#include "game/tables/VexaGameTables.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using Notification = Constant::Notification;

// The bridge without a store: it records the purchases asked for and answers none.
class PurchaseBridge : public RecordingBridge {
public:
    // Returns without a result, so the request stays pending until the test supplies an answer.
    void ToPay(int payId, VexaPayType payType) override {
        (void)payType;
        Pays.push_back(payId);
    }
    // Pay ids in the order asked. A refused request leaves no entry here, which is how the tests
    // tell a refusal from a request that went out.
    std::vector<int> Pays;
};

// Keeps a copy of the flight data, not the shared pointer, so the assertions read the values as
// they were when the event was pushed.
struct Fly {
    std::string EventType;
    RewardFlyData Data;
};

// The top bar's side of the bus: every reward flight pushed.
class FlyLog {
public:
    // The handler captures this, so the log must unregister before it dies; tying both calls to
    // its lifetime also limits what it sees to events pushed while it is in scope.
    FlyLog() { VexaNotification::AddNotification(Notification::EventId_ReceiveAward, Handler()); }
    ~FlyLog() { VexaNotification::RemoveNotification(Notification::EventId_ReceiveAward, Handler()); }
    std::vector<Fly> Received;

private:
    // Builds a new handler around a new lambda on every call. What the adding and the removing
    // call have in common is the this pointer passed as the second argument, so it must stay the
    // same in both.
    engine::appfw::EventHandler Handler() {
        return engine::appfw::EventHandler(
            [this](std::any, engine::appfw::GameEventArgs& e) {
                const auto& args = static_cast<VexaEventArgs&>(e);
                // The pointer form of any_cast gives null on another payload type, so events that
                // share this id but carry something else are skipped instead of throwing. The type
                // must match exactly, shared_ptr included.
                if (const auto* data = std::any_cast<std::shared_ptr<RewardFlyData>>(&args.UserData()))
                    Received.push_back({args.EventType().value_or(""), **data});
            },
            static_cast<const void*>(this));
    }
};

// A store catalogue, the game's platform component on a bridge that records purchases, the message dialog and
// the seven-day purchase count recorded.
class ShopPurchaseTest : public SaveManagerWorldTest {
protected:
    ShopPurchaseTest() {
        platform = std::make_shared<PlatformComponent>();
        bridge = std::make_shared<PurchaseBridge>();
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        // Rewards are written as id_count. Row 3001 uses both separators, the bar and the comma,
        // and is expected to give three rewards. The number after the reward is non-zero on the
        // rows whose discount badge the tests expect, such as 2001, and zero on 2002, which shows
        // none. Row 2005 differs from 2003 only in its id and the second column, and its taps are
        // expected to be ignored.
        LoadTable<VexaShopItemInfo>("\t1001\t2\tFalse\t4001_1\t0\t0\n"
                                    "\t2001\t2\tFalse\t1001_5\t20\t1\n"
                                    "\t2002\t2\tFalse\t1001_1\t0\t1\n"
                                    "\t2003\t2\tFalse\t1001_300\t0\t1\n"
                                    "\t2005\t1\tFalse\t1001_300\t0\t1\n"
                                    "\t2006\t2\tFalse\t2001_5\t0\t0\n"
                                    "\t2007\t2\tFalse\t2001_30\t0\t0\n"
                                    "\t3001\t2\tTrue\t1001_20|2001_3,1003_7\t40\t2\n"
                                    "\t3002\t2\tTrue\t1001_900\t80\t3\n");
        // The table rows are in place before the manager initialises.
        ShopItemManager::Instance()->Init();
        VexaGameEntryBase::UIHooks hooks;
        // Dialogs are kept as the text handed to the hook, in order, so tests compare keys such as
        // Purchase_Failed and can also see that none was opened.
        hooks.OpenMessageDialog = [this](const std::string& text) { Dialogs.push_back(text); };
        VexaGameEntryBase::SetUIHooks(std::move(hooks));
        PlayerStateHooks::Instance()->TaskProgress = [this](TaskType type, int value) {
            // Adds up the reported values, not the number of reports; progress of other task types
            // is left out.
            if (type == TaskType::PurchaseCount)
                Purchases += value;
        };
        // A known start, so later checks can compare absolute amounts, such as 20 gold after a
        // bundle that gives 20.
        Save().SetGold(0);
        Save().SetGroupPropCount(0);
        Save().SetNoAd(false);
        // The step comes before the clearing, so whatever it delivers from the setup is dropped
        // with the setup's own calls and logs. In the other order those entries would show up in
        // the tests' exact counts.
        world.Step();
        bridge->Calls.clear();
        world.Logs().Clear();
    }
    // These registrations are process-wide and outlive the fixture unless undone. The dialog hook
    // in particular holds this and would dangle in a later test.
    ~ShopPurchaseTest() override {
        VexaGameEntryBase::SetUIHooks({});
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
    }

    static ShopManager& Shop() { return *ShopManager::Instance(); }

    // The native side's answer to a purchase, through the platform component.
    void Answer(int payId, CallBackStatus status) {
        // Goes through the serialised form, so the platform component does its own matching: an
        // answer for 2002 while 2001 waits leaves that purchase waiting. The step then delivers
        // what the result has queued.
        VexaPayData data;
        data.mPayId = payId;
        data.mStatus = status;
        platform->PaymentReturnData(data.Serialization2());
        world.Step();
    }
    // An answer handed straight to the waiting purchase, as a platform that does not check the pay id would.
    void AnswerWaitingPurchase(int payId, CallBackStatus status) {
        auto data = std::make_shared<VexaPayData>();
        data->mPayId = payId;
        data->mStatus = status;
        // Needs a purchase to be waiting. The callback is copied and its entry removed before it
        // runs, so the ToPay slot is already free while the handler executes and one request is
        // answered once.
        auto callback = platform->mCallBacks.At("ToPay");
        platform->mCallBacks.Remove("ToPay");
        callback(data);
        world.Step();
    }

    // The item ids of the analytics events of the name.
    std::vector<int> TrackedItems(const std::string& event) const {
        // Keeps the order in which the events were recorded, which the bundle test relies on. An
        // event of this name without an item_id makes at() throw, so a malformed event fails the
        // test and is not silently passed over.
        std::vector<int> ids;
        for (const auto& call : bridge->Calls)
            if (call.Operation == "OnTrack" && call.Name == event)
                ids.push_back(nlohmann::json::parse(call.Json).at("item_id").get<int>());
        return ids;
    }

    // A row object with the children the rows find by path.
    template <class Row> Ref<Row> MakeRow(const std::string& name) {
        // One tree serves the coin, prop, remove-ads and gift rows, so it has two objects called
        // Discount: one under the root with a Label, one under Image1 with a TextDiscount. The row
        // component is added last, when its children exist. OnInit is left to the caller, who may
        // have fields to assign first.
        auto root = GameObject::Create(name);
        auto buy = GameObject::Create("BuyBtn", root->transform());
        buy->AddComponent<engine::Image>();
        buy->AddComponent<engine::Button>();
        GameObject::Create("Label", buy->transform())->AddComponent<engine::Text>();
        auto discount = GameObject::Create("Discount", root->transform());
        GameObject::Create("Label", discount->transform())->AddComponent<engine::Text>();
        GameObject::Create("ItemCount", root->transform())->AddComponent<engine::Text>();
        GameObject::Create("ItemIcon", root->transform())->AddComponent<engine::Image>();
        GameObject::Create("InEffectTag", root->transform());
        auto image = GameObject::Create("Image1", root->transform());
        auto giftDiscount = GameObject::Create("Discount", image->transform());
        GameObject::Create("TextDiscount", giftDiscount->transform())->AddComponent<engine::Text>();
        return root->AddComponent<Row>();
    }
    Ref<ShopItem> CoinRow(int payId) {
        auto row = MakeRow<ShopItem>("Coin" + std::to_string(payId));
        row->rewardIconObj = row->transform()->Find("ItemIcon");
        // An uneven position, so that a flight starting at 10, 20 can be traced to this icon and
        // not to the origin.
        row->rewardIconObj->SetPosition({10.0f, 20.0f, 0.0f});
        row->OnInit();
        row->OnShow(ShopItemManager::Instance()->GetShopItemInfo(payId));
        return row;
    }
    Ref<GiftPackItem> GiftRow(int payId, int rewards) {
        auto row = MakeRow<GiftPackItem>("Gift" + std::to_string(payId));
        // The gift row's OnShow is given no table row, unlike the coin row's, so the pay id has to
        // be set on the component beforehand.
        row->mPayID = payId;
        for (int i = 0; i < rewards; ++i) {
            auto item = GameObject::Create("Reward" + std::to_string(i), row->transform());
            // Slots stand 100 apart, so the start of a flight names its slot: index 1 is at x =
            // 100. With rewards = 0 the loop leaves both lists empty, as the piggy bank test uses
            // it.
            item->transform()->SetPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            row->rewardItems.push_back(item->transform());
            row->itemTxts.push_back(item->AddComponent<engine::Text>());
        }
        row->OnInit();
        row->OnShow();
        return row;
    }
    // Fires the click event directly, without going through pointer input.
    static void Tap(const Ref<ShopItemBase>& row) { row->buyButton->onClick().Invoke(); }

    std::shared_ptr<PlatformComponent> platform;
    std::shared_ptr<PurchaseBridge> bridge;
    std::vector<std::string> Dialogs;
    int Purchases = 0;
};

// ---- The purchase road ----

enum class Delivery { Native, StraightToTheHandler };

// PayId and Status describe the answer, not the request, which is for 2001 in every case. Dialogs
// is the full list expected, so an empty one means no dialog may open.
struct ResultCase {
    const char* Name;
    Delivery Via;
    int PayId;
    CallBackStatus Status;
    bool Granted;
    std::vector<std::string> Dialogs;
    bool StillWaiting;
};

class PurchaseResult : public ShopPurchaseTest, public ::testing::WithParamInterface<ResultCase> {};

// The grant callback records the pay id of its result, so one comparison shows whether it ran, how
// often and for which product. With the request fixed at 2001, a case with PayId 2002 is a
// mismatch.
TEST_P(PurchaseResult, OnlyThePaidResultOfTheRequestGrants) {
    const auto& c = GetParam();
    std::vector<int> granted;
    ASSERT_TRUE(Shop().RequestPurchase(2001, [&](const VexaPayData& result) { granted.push_back(result.mPayId); }));
    EXPECT_EQ(bridge->Pays, std::vector<int>{2001});
    EXPECT_EQ(Shop().PendingPayId(), 2001);

    if (c.Via == Delivery::Native)
        Answer(c.PayId, c.Status);
    else
        AnswerWaitingPurchase(c.PayId, c.Status);

    EXPECT_EQ(granted, c.Granted ? std::vector<int>{2001} : std::vector<int>{});
    EXPECT_EQ(Purchases, c.Granted ? 1 : 0);
    EXPECT_EQ(Dialogs, c.Dialogs);
    EXPECT_EQ(Shop().IsPurchasePending(), c.StillWaiting);
}

// The two cases that answer with 2002 differ only in their route. On the native route the stray
// result is dropped before it reaches the waiting purchase, so 2001 keeps waiting. Handed straight
// to the handler it uses up the callback, so the wait ends, with no grant and no dialog.
INSTANTIATE_TEST_SUITE_P(
    Results, PurchaseResult,
    ::testing::Values(
        ResultCase{"Success", Delivery::Native, 2001, CallBackStatus::CALL_SUCCESS, true, {"Purchase_Success"}, false},
        ResultCase{"Failure", Delivery::Native, 2001, CallBackStatus::CALL_FALIED, false, {"Purchase_Failed"}, false},
        ResultCase{"Cancel", Delivery::Native, 2001, CallBackStatus::CALL_CANCEL, false, {"Purchase_Failed"}, false},
        ResultCase{"AlreadyOwnedIsAFailure",
                   Delivery::Native,
                   2001,
                   CallBackStatus::CALL_BILLING_ALREADY_OWNED,
                   false,
                   {"Purchase_Failed"},
                   false},
        ResultCase{"ResultOfAnotherProductKeepsWaiting",
                   Delivery::Native,
                   2002,
                   CallBackStatus::CALL_SUCCESS,
                   false,
                   {},
                   true},
        ResultCase{"MismatchedPayIdAtTheHandlerGrantsNothing",
                   Delivery::StraightToTheHandler,
                   2002,
                   CallBackStatus::CALL_SUCCESS,
                   false,
                   {},
                   false}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.Name); });

// The empty callback shows that a request needs no grant function to be accepted. The message
// names the answered id first and the awaited one second.
TEST_F(ShopPurchaseTest, AMismatchedResultIsLoggedWithBothPayIds) {
    ASSERT_TRUE(Shop().RequestPurchase(2001, {}));
    AnswerWaitingPurchase(2002, CallBackStatus::CALL_SUCCESS);
    // Stops the test here if the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("2002 does not answer the purchase of pay id 2001"), std::string::npos) << Errors()[0];
}

TEST_F(ShopPurchaseTest, TapsWhileAPurchaseWaitsAreRefusedAndItsPaidResultIsStillGranted) {
    std::vector<int> granted;
    const auto grant = [&](const VexaPayData& result) { granted.push_back(result.mPayId); };
    ASSERT_TRUE(Shop().RequestPurchase(2001, grant));
    // Refused for the same product as well as for another one; neither attempt reaches the bridge.
    EXPECT_FALSE(Shop().RequestPurchase(2001, grant));
    EXPECT_FALSE(Shop().RequestPurchase(2002, grant));
    EXPECT_EQ(bridge->Pays, std::vector<int>{2001});
    EXPECT_TRUE(Dialogs.empty()) << "a replaced request would have been answered as failed";

    // A stray answer for another product neither grants nor frees the road.
    Answer(2002, CallBackStatus::CALL_SUCCESS);
    EXPECT_FALSE(Shop().RequestPurchase(2002, grant));

    Answer(2001, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(granted, std::vector<int>{2001});
    EXPECT_EQ(Purchases, 1);
    // The paid result has freed the road, so 2002, refused twice above, now goes out. Pays ends as
    // 2001, 2002, with no trace of the three refusals.
    EXPECT_TRUE(Shop().RequestPurchase(2002, grant));
    EXPECT_EQ(bridge->Pays, (std::vector<int>{2001, 2002}));
}

TEST_F(ShopPurchaseTest, WithoutAPlatformNothingIsAsked) {
    // Only the binding is dropped; the fixture still owns the component. The request must return
    // false, leave no pending state that would block later purchases, and log one error.
    PlatformComponentBase::Bind(nullptr);
    EXPECT_FALSE(Shop().RequestPurchase(2001, {}));
    EXPECT_FALSE(Shop().IsPurchasePending());
    EXPECT_EQ(Errors().size(), 1u);
}

// ---- Coin and prop rows ----

struct FlyCase {
    // PropRow picks the row class that shows the pack, so 2006 can be run through both. Icons and
    // Spread are compared only when EventType is set, since the test returns early when nothing
    // flies.
    const char* Name;
    int PayId;
    bool PropRow;
    std::string EventType; // empty: no icon flies
    int Icons;
    float Spread;
    std::vector<int> Tracked;
};

class RowFlies : public ShopPurchaseTest, public ::testing::WithParamInterface<FlyCase> {};

TEST_P(RowFlies, APaidPackGrantsFliesAndTracksByTheTable) {
    const auto& c = GetParam();
    Ref<ShopItem> row;
    if (c.PropRow) {
        auto prop = MakeRow<ShopPropItem>("Prop");
        prop->rewardIconObj = prop->transform()->Find("ItemIcon");
        prop->rewardIconObj->SetPosition({10.0f, 20.0f, 0.0f});
        prop->OnInit();
        prop->OnShow(ShopItemManager::Instance()->GetShopItemInfo(c.PayId));
        row = prop;
    } else {
        row = CoinRow(c.PayId);
    }
    // Read after the row is shown and before the tap, so the differences below are the grant
    // alone.
    const int gold = Save().Gold();
    const int hints = Save().GroupPropCount();
    FlyLog flies;
    Tap(row);
    Answer(c.PayId, CallBackStatus::CALL_SUCCESS);

    const auto& reward = ShopItemManager::Instance()->GetShopItemInfo(c.PayId)->Reward.front();
    // Drops the four-digit id and its underscore: "1001_300" leaves "300", which is 300.
    const int amount = std::stoi(reward.substr(5));
    // A pack here credits one of the two balances, so the sum of both differences is its amount:
    // 300 + 0 for pack 2003, 0 + 30 for pack 2007.
    EXPECT_EQ(Save().Gold() - gold + Save().GroupPropCount() - hints, amount);
    EXPECT_EQ(TrackedItems("item_get"), c.Tracked);
    if (c.EventType.empty()) {
        EXPECT_TRUE(flies.Received.empty());
        return;
    }
    ASSERT_EQ(flies.Received.size(), 1u);
    const auto& fly = flies.Received[0];
    EXPECT_EQ(fly.EventType, c.EventType);
    EXPECT_EQ(fly.Data.Count, c.Icons);
    EXPECT_FLOAT_EQ(fly.Data.RandomRange, c.Spread);
    EXPECT_FLOAT_EQ(fly.Data.OriginalPos.x, 10.0f);
    EXPECT_FLOAT_EQ(fly.Data.OriginalPos.y, 20.0f);
    EXPECT_FLOAT_EQ(fly.Data.Interval, 0.1f);
    // The size is optional and is dereferenced next, so a missing one has to stop the test.
    ASSERT_TRUE(fly.Data.OriginalSize);
    EXPECT_FLOAT_EQ(fly.Data.OriginalSize->x, 108.0f);
    EXPECT_FLOAT_EQ(fly.Data.OriginalSize->y, 105.0f);
    // Gold bursts towards the named gold icon and carries a midway callback. Hints fly straight to
    // a position, with no named target, in a quarter of the time.
    if (fly.EventType == "PlayFlyAniBoom") {
        EXPECT_EQ(fly.Data.FlyingTarget, FlyingTarget::GoldIcon);
        EXPECT_FLOAT_EQ(fly.Data.Duration, 1.0f);
        EXPECT_TRUE(static_cast<bool>(fly.Data.MidwayCalback));
    } else {
        EXPECT_EQ(fly.Data.FlyingTarget, FlyingTarget::None);
        EXPECT_FLOAT_EQ(fly.Data.TargetPos.y, 170.0f);
        EXPECT_FLOAT_EQ(fly.Data.Duration, 0.25f);
    }
}

// On the coin row 1 and 5 gold send as many icons, while 300 gold sends 10. A single icon has no
// spread. The prop row's numbers fit one icon per ten hints in whole numbers: 5 gives none, 30
// gives 3. The coin row sends one icon for its 5 hints and reports no item_get, while the prop row
// reports 2001 for the same pack.
INSTANTIATE_TEST_SUITE_P(
    Packs, RowFlies,
    ::testing::Values(FlyCase{"FiveGold", 2001, false, "PlayFlyAniBoom", 5, 100.0f, {1001}},
                      FlyCase{"OneGold", 2002, false, "PlayFlyAniBoom", 1, 0.0f, {1001}},
                      FlyCase{"ManyGoldFlyTen", 2003, false, "PlayFlyAniBoom", 10, 100.0f, {1001}},
                      FlyCase{"CoinRowHintIsNotTracked", 2006, false, "PlayFlyAniStraight", 1, 0.0f, {}},
                      FlyCase{"PropRowFiveFlyNone", 2006, true, "", 0, 0.0f, {2001}},
                      FlyCase{"PropRowThirtyFlyThree", 2007, true, "PlayFlyAniStraight", 3, 50.0f, {2001}}),
    [](const ::testing::TestParamInfo<FlyCase>& info) { return std::string(info.param.Name); });

TEST_F(ShopPurchaseTest, ACoinPackNotPaidForIgnoresTaps) {
    Tap(CoinRow(2005));
    EXPECT_TRUE(bridge->Pays.empty());
    EXPECT_FALSE(Shop().IsPurchasePending());
}

TEST_F(ShopPurchaseTest, APaidResultIsGrantedAfterItsRowIsGone) {
    auto row = CoinRow(2003);
    FlyLog flies;
    Tap(row);
    GameObject::Destroy(row->gameObject());
    // Lets the destruction take effect before the answer arrives. The 300 gold must then come
    // without the row, and no icon flies, as the row that would start it is gone.
    world.Step();
    Answer(2003, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(Save().Gold(), 300);
    EXPECT_TRUE(flies.Received.empty());
}

TEST_F(ShopPurchaseTest, ACoinRowShowsItsPriceBadgeCountAndIcon) {
    VexaPayData product;
    product.mPayId = 2001;
    product.mPrice = "$0.99";
    // The store's product must be in the dictionary before the row is shown, since that is when
    // the row looks up its price.
    platform->mPurchaseDict.Set(2001, product);
    auto row = CoinRow(2001);
    EXPECT_EQ(row->priceTxt->text(), "$0.99");
    EXPECT_TRUE(row->discountObj->activeSelf());
    EXPECT_EQ(row->itemCountTxt->text(), "x5");
    EXPECT_FALSE(CoinRow(2002)->discountObj->activeSelf());
    // Without the store's product the price waits.
    EXPECT_NE(CoinRow(2003)->priceTxt->text(), "$0.99");
}

TEST_F(ShopPurchaseTest, APropRowShowsOnlyWhilePetsAreUnlockedWithItsOwnTitle) {
    auto row = MakeRow<ShopPropItem>("Prop");
    row->titleTxt = GameObject::Create("Title", row->transform())->AddComponent<engine::Text>();
    row->OnInit();
    row->OnShow(ShopItemManager::Instance()->GetShopItemInfo(2007));
    // With no unlock hook set by the test, the row hides itself, yet its title has already been
    // filled in.
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->titleTxt->text(), "PropPack4");

    // True for offset 0 only, so the row appears only if it asks with that offset.
    PlayerStateHooks::Instance()->PetUnlocked = [](int offset) { return offset == 0; };
    row->OnShow(ShopItemManager::Instance()->GetShopItemInfo(2007));
    EXPECT_TRUE(row->gameObject()->activeSelf());
    // 2008 and 2009 are not in the table, so these lookups do not depend on the catalogue. Titles
    // do not follow the id order: 2007 gives PropPack4 and 2008 gives PropPack2. A coin pack's id
    // gives an empty key.
    EXPECT_EQ(ShopPropItem::GetTitleKey(2008), "PropPack2");
    EXPECT_EQ(ShopPropItem::GetBigIconPath(2009), "Shop/Sprites/ui_Shop_icon_13");
    EXPECT_EQ(ShopPropItem::GetTitleKey(2001), "");
}

// ---- Remove-ads row ----

TEST_F(ShopPurchaseTest, TheRemoveAdsRowSwitchesAdsOffAndShowsItIsInEffect) {
    auto row = MakeRow<RemoveAdsItem>("RemoveAds");
    row->OnInit();
    row->OnShow(ShopItemManager::Instance()->GetShopItemInfo(1001));
    EXPECT_TRUE(row->buyButton->gameObject()->activeSelf());
    EXPECT_FALSE(row->inEffectTag->activeSelf());

    // Created after the row is shown, so it holds only what the purchase sends.
    NotificationLog log({Notification::EventId_Setting});
    Tap(row);
    Answer(1001, CallBackStatus::CALL_SUCCESS);
    EXPECT_TRUE(Save().NoAd());
    EXPECT_EQ(Purchases, 1);
    // The reward 4001_1 is reported as used at once, not as an item received, hence the empty
    // item_get list.
    EXPECT_EQ(TrackedItems("item_use"), std::vector<int>{4001});
    EXPECT_TRUE(TrackedItems("item_get").empty());
    EXPECT_EQ(log.Received, std::vector<std::string>{"7000:RefreshNoAds"});
    EXPECT_FALSE(Shop().HasBuyGiftPack(1001));

    // Called directly, so the check does not depend on who listens to RefreshNoAds.
    row->UpdateVisual();
    EXPECT_FALSE(row->buyButton->gameObject()->activeSelf());
    EXPECT_TRUE(row->inEffectTag->activeSelf());
}

// ---- Gift rows ----

TEST_F(ShopPurchaseTest, ABoughtBundleGrantsFliesFromEachRewardAndHidesItsRow) {
    // Three slots, one for each reward of 3001.
    auto row = GiftRow(3001, 3);
    ASSERT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->itemTxts[0]->text(), "\u00d720");
    EXPECT_EQ(row->itemTxts[2]->text(), "\u00d77");
    EXPECT_TRUE(row->mDiscountNode->activeSelf());

    FlyLog flies;
    NotificationLog log({Notification::EventId_Setting});
    Tap(row);
    Answer(3001, CallBackStatus::CALL_SUCCESS);

    EXPECT_EQ(Save().Gold(), 20);
    EXPECT_EQ(Save().GroupPropCount(), 3);
    EXPECT_EQ(TrackedItems("item_get"), (std::vector<int>{1001, 2001, 1003}));
    EXPECT_TRUE(Shop().HasBuyGiftPack(3001));
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(log.Received, std::vector<std::string>{"7000:RefreshPack"});
    // Flights arrive in reward order: gold to its icon, the hint straight from the second slot,
    // and 1003 as a burst with no named target and a single icon for its 7 pieces.
    ASSERT_EQ(flies.Received.size(), 3u);
    EXPECT_EQ(flies.Received[0].EventType, "PlayFlyAniBoom");
    EXPECT_EQ(flies.Received[0].Data.FlyingTarget, FlyingTarget::GoldIcon);
    EXPECT_EQ(flies.Received[1].EventType, "PlayFlyAniStraight");
    EXPECT_FLOAT_EQ(flies.Received[1].Data.OriginalPos.x, 100.0f);
    EXPECT_EQ(flies.Received[2].EventType, "PlayFlyAniBoom");
    EXPECT_EQ(flies.Received[2].Data.FlyingTarget, FlyingTarget::None);
    EXPECT_EQ(flies.Received[2].Data.Count, 1);

    // Bought this run, the row stays hidden when the store shows it again.
    row->gameObject()->SetActive(true);
    row->OnShow();
    EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(ShopPurchaseTest, ABoughtPiggyBankGrantsNothingAndWaitsForItsClaim) {
    auto& piggy = *PiggyBankManager::Instance();
    // The manager is a singleton, so counts left by another test would carry over. Equal counts
    // mean nothing is waiting to be claimed.
    piggy.BuyTimes = piggy.GetTimes = 0;
    auto row = GiftRow(3002, 0);
    ASSERT_TRUE(row->gameObject()->activeSelf());
    EXPECT_TRUE(row->mDiscountNode->activeSelf());

    Tap(row);
    Answer(3002, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(piggy.BuyTimes, 1);
    // The table lists 900 gold for 3002, but buying only raises BuyTimes. The row is hidden at one
    // bought and none claimed, and shown again at one and one.
    EXPECT_EQ(Save().Gold(), 0);
    EXPECT_FALSE(row->gameObject()->activeSelf());

    row->OnShow();
    EXPECT_FALSE(row->gameObject()->activeSelf());
    piggy.GetTimes = 1;
    row->OnShow();
    EXPECT_TRUE(row->gameObject()->activeSelf()) << "claimed, the piggy bank can be bought again";
}

TEST_F(ShopPurchaseTest, AFailedBundlePurchaseChangesNothing) {
    auto row = GiftRow(3001, 3);
    Tap(row);
    // Already owned counts as a failure for a bundle too: the pack is not marked as bought, so its
    // row stays up and can be tapped again.
    Answer(3001, CallBackStatus::CALL_BILLING_ALREADY_OWNED);
    EXPECT_EQ(Dialogs, std::vector<std::string>{"Purchase_Failed"});
    EXPECT_EQ(Save().Gold(), 0);
    EXPECT_FALSE(Shop().HasBuyGiftPack(3001));
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(Purchases, 0);
}

TEST_F(ShopPurchaseTest, AGiftRowIsHiddenWhilePetsAreLocked) {
    auto row = GiftRow(3001, 3);
    // The argument alone hides a pack that has not been bought; showing it again with true needs
    // no new OnInit.
    row->OnShow(false);
    EXPECT_FALSE(row->gameObject()->activeSelf());
    row->OnShow(true);
    EXPECT_TRUE(row->gameObject()->activeSelf());
}

// ---- Templates ----

TEST_F(ShopPurchaseTest, ALayoutPlacesEveryRowTypeAndSetsAGiftRowsPayId) {
    // The types have to be registered before they can be found by name.
    RegisterShopRowTypes();
    auto object = GameObject::Create("Row");
    for (const char* name : {"RemoveAdsItem", "ShopItem", "ShopPropItem"}) {
        const auto type = engine::appfw::ComponentRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        // All the row types are added to one and the same object, as this checks only that each
        // can be created by name.
        EXPECT_TRUE(type->AddTo(*object)) << name;
    }
    const auto gift = engine::appfw::ComponentRegistry::Find("GiftPackItem");
    ASSERT_NE(gift, nullptr);
    const Ref<GiftPackItem> row = gift->AddTo(*object).As<GiftPackItem>();
    ASSERT_TRUE(row);
    const auto* payId = gift->FindProperty("mPayID");
    ASSERT_NE(payId, nullptr);
    // Sets the field through the registered property from a JSON number, the way a layout supplies
    // it. 3011 has no table row, so nothing but the field is checked.
    payId->Read(*row, nlohmann::ordered_json(3011));
    EXPECT_EQ(row->mPayID, 3011);
}

} // namespace
