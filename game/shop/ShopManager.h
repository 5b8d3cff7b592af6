#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/VexaInstance.h"
#include "game/state/ShopItemType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VexaModelBase;
class VexaPayData;

// The shop: the text form of rewards and their grant, item icons, the hint prices and their purchase for gold,
// the purchase road of every pack seller, the packs bought this run and the background chest's level rule.
class ShopManager : public VexaInstance<ShopManager> {
public:
    // Takes the products the store reports as owned from the platform component.
    static void RegisterGameProvider();

    // Reward entries ("id_count") to item id -> summed count, in the order ids first appear. A single entry
    // holding ";" is split there (logged). A malformed entry, a negative count or a sum beyond the int range is
    // logged and left out; the other entries stay.
    engine::OrderedMap<int, int> ConvertShopItemRewardToDic(const std::vector<std::string>& rewardStr);
    // One entry; an invalid one logs and gives (0, 0).
    ItemData ConvertShopItemRewardToData(const std::string& rewardStr);
    std::vector<ItemData> ConvertShopItemRewardToDataList(const engine::OrderedMap<int, int>& rewards);
    // One pair per valid entry, in order; equal ids are not summed. Invalid entries are logged and left out.
    std::vector<ItemData> ConvertShopItemRewardToDataList(const std::vector<std::string>& rewardStr);

    // Hands each item to the record or manager that owns it, in order. A negative count, and an item no grant
    // takes, is logged and left out.
    void DistributeReward(const engine::OrderedMap<int, int>& rewards, bool playGoldAni, bool playPetGoldAni,
                          bool playStarAni);
    void DistributeReward(const std::vector<std::string>& rewardConfigs, bool playGoldAni);
    // Grants the reward of the shop row of the pay id; a purchase that grants nothing is logged.
    void DistributeReward(int payId, bool playGoldAni);

    // Sprite path of the item's icon; the empty text for an item without one.
    std::string GetShopItemIconPath(int itemId, ItemIconType specialType = ItemIconType::None);

    // Takes the hint prices and the ad gold from the remote configuration; a missing record keeps the old value.
    void UpdateConfig();
    int GroupPropCost() const { return groupPropCost; }
    void SetGroupPropCost(int value) { groupPropCost = value; }
    int WordPropCost() const { return wordPropCost; }
    void SetWordPropCost(int value) { wordPropCost = value; }
    int AdGoldNum() const { return adGoldNum; }
    void SetAdGoldNum(int value) { adGoldNum = value; }
    bool IsBuyGroupPropEnough();
    bool IsBuyWordPropEnough();
    // Buys one hint for gold; false, changing nothing, when the gold does not reach the price.
    bool BuyGroupProp();
    bool BuyWordProp();

    // What a seller does with the paid result of its own request.
    using PurchaseSuccess = std::function<void(const VexaPayData& result)>;
    // Asks the platform for an in-app purchase of the pay id. One purchase is pending at a time: while one waits,
    // or without a platform, the request is refused (logged) and false returned. The answer: a success of the pay
    // id asked for counts one purchase for the seven-day tasks, shows "Purchase_Success" and runs onSuccess, even
    // when the screen that asked has closed; any other status shows "Purchase_Failed" and changes nothing; a result
    // for another pay id is logged and grants nothing.
    bool RequestPurchase(int payId, PurchaseSuccess onSuccess);
    bool IsPurchasePending() const { return mPendingPayId.has_value(); }
    std::optional<int> PendingPayId() const { return mPendingPayId; }

    // Adds the pay id to ReturnPayList unless it is already there.
    void AddReturnPayData(int payID);
    bool HasBuyGiftPack(int payid) const;
    bool CheckHasBuyNewPlayerPack() const;
    // Ids of the shop rows hidden after purchase, except 3002; built on the first read.
    const std::vector<int>& AllGiftPack();
    // The first gift pack not bought yet; 0 when all are.
    int GetAllGiftPack();
    bool HasBuyAllGift();
    bool CheckPiggyBankCanBuy() const;

    // Levels 10, 30, 50, ... while a next background exists.
    bool CheckGrantBackground(int level);
    // The next ten-level chest holds a background.
    bool CheckGrantBackgroundNextReward(int level);

    std::string GetUrlShowInFreeCoin(ShowPackType itemId) const;
    std::string ConvertDiscountTypeToKey(DiscountType type) const;

    int groupPropCost = -1;
    int wordPropCost = -1;
    int adGoldNum = -1;
    static constexpr int backgroundInterval = 20;
    static constexpr int backgroundStart = 10;
    // Pay ids bought or restored since the app started, in the order they came; never saved.
    std::vector<int> ReturnPayList;
    std::vector<int> mAllGiftPack;

private:
    friend class VexaInstance<ShopManager>;
    ShopManager() = default;

    bool BuyProp(int cost, ShopItemType item, const char* refreshKey);
    void GrantItem(int id, int num, bool playGoldAni, bool playPetGoldAni, bool playStarAni);
    void GrantDoubleProgress(int num, int minutesEach);

    void OnPurchaseResult(int payId, const std::shared_ptr<VexaModelBase>& data, const PurchaseSuccess& onSuccess);

    bool mAllGiftPackBuilt = false;
    std::optional<int> mPendingPayId;
};
