/*
 * Maps items to icons, sells hints for gold, and answers which packs are bought and which levels
 * grant a background. UpdateConfig sets the prices that BuyGroupProp and BuyWordProp hand to
 * BuyProp, which changes the saved gold and hint count and then notifies the views.
 * RegisterGameProvider routes owned products into ReturnPayList, which the gift pack queries read
 * through HasBuyGiftPack. The background checks combine a level rule with the player's current
 * background from SaveManager.
 */
#include "game/shop/ShopManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "game/shop/PiggyBankManager.h"
#include "game/shop/ShopCounts.h"
#include "game/shop/ShopItemManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/RewardItems.h"
#include "game/state/SaveManager.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>
#include <optional>

using namespace shop_detail;

namespace {

using Notification = Constant::Notification;

constexpr int kNewPlayerPack = 3001;
// Left out of AllGiftPack, so GetAllGiftPack never offers it and HasBuyAllGift does not wait for
// it.
constexpr int kExcludedGiftPack = 3002;

} // namespace

void ShopManager::RegisterGameProvider() {
    // The callbacks fetch the instance when they run, so registering them captures no manager.
    VexaGameProvider::Registered().AddOwnedProduct = [](int payId) { Instance()->AddReturnPayData(payId); };
    // The features beside the shop grant their rewards through this road.
    RewardItems::Instance()->SetRewardRoad(
        [](const std::vector<std::string>& entries) { return Instance()->ConvertShopItemRewardToDic(entries); },
        [](const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) {
            Instance()->DistributeReward(rewards, animations.Gold, animations.PetCoin, animations.Star);
        });
}

// ---- Icons ----

std::string ShopManager::GetShopItemIconPath(int itemId, ItemIconType specialType) {
    // These are item ids, not pay ids, though the numbers overlap: item 2007 gives
    // ui_Homegarden_icon_2, while the prop pack with pay id 2007 has its own picture in
    // ShopPropItem. The special type matters for 1001 only.
    switch (itemId) {
    case 1001:
        return specialType == ItemIconType::ManyGold ? "Common/Sprites/ui_Common_icon_3"
                                                     : "Common/Sprites/ui_Common_icon_1";
    case 1002:
        return "Common/Sprites/ui_Homegarden_icon_1";
    case 1003:
        return "Common/Sprites/ui_Pet_icon_3";
    case 2001:
    case 3000:
        return "Common/Sprites/ui_Common_icon_4";
    case 2002:
        return "Common/Sprites/ui_Common_icon_5";
    case 2003:
        return "Common/Sprites/ui_Game_icon_5";
    case 2004:
    case 2005:
        return "Common/Sprites/ui_Common_icon_6";
    case 2006:
        return "Home/Sprites/ui_Home_icon_2";
    case 2007:
        return "Common/Sprites/ui_Homegarden_icon_2";
    case 2008:
        return "Common/Sprites/ui_Common_icon_7";
    case 2009:
        return "Common/Sprites/ui_Common_icon_8";
    case 2010:
        return "Common/Sprites/ui_Common_icon_9";
    case 2011:
        return "Common/Sprites/ui_Common_icon_11";
    case 2012:
        return "Pet/Sprites/ui_Pet_icon_38";
    case 2013:
        return "Common/Sprites/ui_Common_icon_10";
    case 2014:
        return "Common/Sprites/ui_Common_icon_14";
    case 6001:
        return "Common/Sprites/ui_Common_icon_12";
    default:
        // The pictures that depend on a feature's state, such as the egg of the current pool.
        return RewardItems::Instance()->IconPath(itemId).value_or("");
    }
}

// ---- Hint prices ----

void ShopManager::UpdateConfig() {
    const auto& remote = *RemoteConfigManager::Instance();
    // Returns the price of the first entry with the id. A missing item control and a control
    // without the item end in the same error and an empty result, so each hint keeps its old price
    // independently of the other.
    const auto price = [&](int propId) -> std::optional<int> {
        if (const auto& control = remote.GetItemControl())
            for (const auto& prop : control->props)
                if (prop.propId == propId)
                    return prop.price;
        VexaDebug::Error("ShopManager: the item control holds no price of item " + std::to_string(propId) +
                         "; the old price stays");
        return std::nullopt;
    };
    if (const auto cost = price(static_cast<int>(ShopItemType::MergeHint)))
        groupPropCost = *cost;
    if (const auto cost = price(static_cast<int>(ShopItemType::WordHint)))
        wordPropCost = *cost;
    if (const auto& adReward = remote.GetShopDailyAdRewardConfig())
        adGoldNum = adReward->adGold;
    else
        VexaDebug::Error("ShopManager: no shop daily ad reward record; the old ad gold stays");
}

// Gold equal to the price is enough, the same limit BuyProp applies. BuyGroupProp can still refuse
// after a true here, when the hint count is already at the int maximum.
bool ShopManager::IsBuyGroupPropEnough() {
    return SaveManager::Instance()->Gold() >= groupPropCost;
}

bool ShopManager::IsBuyWordPropEnough() {
    return SaveManager::Instance()->Gold() >= wordPropCost;
}

bool ShopManager::BuyGroupProp() {
    return BuyProp(groupPropCost, ShopItemType::MergeHint, Notification::RefreshGroup);
}

bool ShopManager::BuyWordProp() {
    return BuyProp(wordPropCost, ShopItemType::WordHint, Notification::RefreshWord);
}

// Both refusals come before the first write, so a failed purchase leaves gold and count untouched.
// With 250 gold, a cost of 100 and 3 hints, the save ends at 150 gold and 4 hints. Any item other
// than MergeHint is counted as a word hint, so a new kind of hint needs its own branch here.
bool ShopManager::BuyProp(int cost, ShopItemType item, const char* refreshKey) {
    auto& save = *SaveManager::Instance();
    if (save.Gold() < cost)
        return false;
    const bool group = item == ShopItemType::MergeHint;
    const auto count = AddCount(group ? save.GroupPropCount() : save.WordPropCount(), 1);
    if (!count) {
        RefuseOverflow(static_cast<int>(item), 1);
        return false;
    }
    save.SetGold(save.Gold() - cost);
    if (group)
        save.SetGroupPropCount(*count);
    else
        save.SetWordPropCount(*count);
    auto& analytics = *VexaAnalyticsService::Instance();
    analytics.TrackItemCost(static_cast<int>(ShopItemType::Gold), cost, ActivityName::other);
    analytics.TrackItemGet(static_cast<int>(item), 1, ActivityName::other, 0);
    // Pushed after the save is updated, so a view that reads it on the event finds the new gold
    // and count. Both hints share the prop event id; refreshKey tells them apart.
    Push(Notification::EventId_RefreshGold, Notification::RefreshGold);
    Push(Notification::EventId_RefreshProp, refreshKey);
    return true;
}

// ---- Packs bought ----

void ShopManager::AddReturnPayData(int payID) {
    // The check keeps each pay id in the list once, even when a product is both bought and
    // reported as owned in the same run.
    if (!HasBuyGiftPack(payID))
        ReturnPayList.push_back(payID);
}

bool ShopManager::HasBuyGiftPack(int payid) const {
    return std::find(ReturnPayList.begin(), ReturnPayList.end(), payid) != ReturnPayList.end();
}

bool ShopManager::CheckHasBuyNewPlayerPack() const {
    return HasBuyGiftPack(kNewPlayerPack);
}

const std::vector<int>& ShopManager::AllGiftPack() {
    // A flag marks the list as built, rather than its being non-empty, so a result without packs
    // is not searched for again.
    if (!mAllGiftPackBuilt) {
        mAllGiftPackBuilt = true;
        for (const auto& row :
             ShopItemManager::Instance()->GetShopItemInfos([](const ShopItemInfo& r) { return r.HideAfterBuy; }))
            if (row->Id != kExcludedGiftPack)
                mAllGiftPack.push_back(row->Id);
    }
    return mAllGiftPack;
}

// Goes through the packs in the catalogue map's order. With packs 3001 and 3003 and only 3001
// bought, it gives 3003. Since 0 means that none is left, no pack may use 0 as its id.
int ShopManager::GetAllGiftPack() {
    for (int id : AllGiftPack())
        if (!HasBuyGiftPack(id))
            return id;
    return 0;
}

bool ShopManager::HasBuyAllGift() {
    return GetAllGiftPack() == 0;
}

// True only when the two counters are exactly equal; either one being ahead gives false.
bool ShopManager::CheckPiggyBankCanBuy() const {
    const auto& piggy = *PiggyBankManager::Instance();
    return piggy.BuyTimes == piggy.GetTimes;
}

// ---- Background chest ----

namespace {

// The current background is a zero-based index: with 5 rows, 3 still has a next one and 4 does
// not. Without the table the count is 0, so an index of 0 or more gives false.
bool NextBackgroundExists() {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaBackgroundInfo>() : nullptr;
    const int count = table ? table->Count() : 0;
    return SaveManager::Instance()->CurBackground() < count - 1;
}

} // namespace

// At level 30 the distance from the start is 20, which divides evenly; at level 20 it is 10, which
// does not. The table is consulted last, only for levels that fit.
bool ShopManager::CheckGrantBackground(int level) {
    return level >= backgroundStart && (level - backgroundStart) % backgroundInterval == 0 && NextBackgroundExists();
}

bool ShopManager::CheckGrantBackgroundNextReward(int level) {
    if (level < 6 || !NextBackgroundExists())
        return false;
    // Integer division finds the next multiple of ten above the level: 23 gives 30, which holds a
    // background, and 14 gives 20, which does not. A level already on a multiple looks at the
    // following chest, so 10 gives 20.
    const int next = level / 10 * 10 + 10;
    return next >= backgroundStart && (next - backgroundStart) % backgroundInterval == 0;
}

// ---- Texts ----

std::string ShopManager::GetUrlShowInFreeCoin(ShowPackType itemId) const {
    switch (itemId) {
    case ShowPackType::CoinPack:
        return "FreeCoin/Sprites/ui_Freegold_icon_4";
    case ShowPackType::NewPlayerPack:
        return "FreeCoin/Sprites/ui_Freegold_icon_2";
    case ShowPackType::GiftPack1:
        return "FreeCoin/Sprites/ui_Freegold_icon_5";
    case ShowPackType::GiftPack2:
        return "FreeCoin/Sprites/ui_Freegold_icon_6";
    case ShowPackType::GiftPack3:
        return "FreeCoin/Sprites/ui_Freegold_icon_7";
    default:
        return "";
    }
}

// Gives the localisation key for a badge type, or empty text for an unlisted one. ShopItem does
// not come through here; its badge uses the "More" key directly.
std::string ShopManager::ConvertDiscountTypeToKey(DiscountType type) const {
    switch (type) {
    case DiscountType::More:
        return "More";
    case DiscountType::Off:
        return "Off";
    case DiscountType::Hot:
        return "Hot";
    default:
        return "";
    }
}
