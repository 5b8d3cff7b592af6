#pragma once

#include "game/shop/ShopItemBase.h"

// The store's remove-ads row: the buy button until no-ads is owned, then the "in effect" tag.
class RemoveAdsItem : public ShopItemBase {
public:
    static constexpr const char* InEffectTagPath = "InEffectTag";

    RemoveAdsItem() = default;
    RemoveAdsItem(const RemoveAdsItem& other) = default;

    void OnInit() override;
    void OnShow(std::shared_ptr<ShopItemInfo> data) override;
    void UpdateVisual() override;
    // Buys the product whatever it is; a success switches ads off (saved) and refreshes the no-ads views.
    void OnBuyClick() override;
    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::GameObject> inEffectTag;
};
