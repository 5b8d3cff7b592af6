#pragma once

#include "game/shop/ShopItemBase.h"

#include <vector>

// A one-time pack of the store (the bundles and the piggy bank), hidden once bought. Its pay id, reward origins
// and count texts are set in the layout, one of each per reward.
class GiftPackItem : public ShopItemBase {
public:
    static constexpr const char* TextDiscountPath = "Image1/Discount/TextDiscount";
    static constexpr const char* DiscountNodePath = "Image1/Discount";
    static constexpr int PiggyBankPayId = 3002;

    GiftPackItem() = default;
    GiftPackItem(const GiftPackItem& other) = default;

    // Binds the widgets, then takes the product of mPayID from the catalogue.
    void OnInit() override;
    // Hides the row while pets are locked; otherwise the plain OnShow.
    void OnShow(bool isUnLockPet);
    // Shows the row exactly while the pack can be bought: not bought this run, or for the piggy bank, not bought
    // and waiting for its claim.
    void OnShow();
    using ShopItemBase::OnShow;
    // The price, the "Off" badge while the product has a discount and "×{0}" per reward.
    void UpdateVisual() override;
    void OnBuyClick() override;
    void VisitReferences(engine::ReferenceVisitor& visit) override;

    static void RegisterComponentType();

    int mPayID = 0;
    std::vector<engine::Ref<engine::Transform>> rewardItems;
    std::vector<engine::Ref<engine::Text>> itemTxts;
    bool mIsBuy = false;
    engine::Ref<engine::Text> mTextDiscount;
    engine::Ref<engine::GameObject> mDiscountNode;
};
