#pragma once

#include "engine/base/OrderedMap.h"
#include "game/shop/ShopItemBase.h"

// A coin pack of the store: its amount, its badge and its icon; a tap buys it only when it is paid for.
class ShopItem : public ShopItemBase {
public:
    static constexpr const char* DiscountTxtPath = "Discount/Label";
    static constexpr const char* ItemCountTxtPath = "ItemCount";
    static constexpr const char* DiscountObjPath = "Discount";
    static constexpr const char* RewardIconPath = "ItemIcon";

    ShopItem() = default;
    ShopItem(const ShopItem& other) = default;

    void OnInit() override;
    // Takes the product and its rewards (item id to summed count) and shows them.
    void OnShow(std::shared_ptr<ShopItemInfo> data) override;
    // The price; the "More" badge while the product has a discount; the count "x{0}" and icon of a single reward.
    void UpdateVisual() override;
    void OnBuyClick() override;
    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Text> discountTxt;
    engine::Ref<engine::Text> itemCountTxt;
    engine::Ref<engine::GameObject> discountObj;
    engine::Ref<engine::Image> rewardIcon;
    // Where the reward flights start; set in the layout.
    engine::Ref<engine::Transform> rewardIconObj;
    engine::OrderedMap<int, int> rewardData;

protected:
    // How the rewards fly and are tracked after a purchase.
    virtual bool IsPropRow() const { return false; }
};

// A prop pack of the store, shown only while pets are unlocked, with its own picture and title.
class ShopPropItem : public ShopItem {
public:
    ShopPropItem() = default;
    ShopPropItem(const ShopPropItem& other) = default;

    // The picture and title key of a prop pack's pay id; empty for any other id.
    static std::string GetBigIconPath(int payId);
    static std::string GetTitleKey(int payId);

    void OnShow(std::shared_ptr<ShopItemInfo> data) override;
    void UpdateVisual() override;
    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Image> bigIcon;

protected:
    bool IsPropRow() const override { return true; }
};
