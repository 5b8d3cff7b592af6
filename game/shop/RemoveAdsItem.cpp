/*
 * Sells the removal of ads and shows whether it is in effect. The saved no-ad flag decides
 * everything: UpdateVisual reads it, a purchase sets it, and the in-level ad break and the forced
 * popup test the same flag.
 */
#include "game/shop/RemoveAdsItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/core/Constant.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/shop/ShopCounts.h"
#include "game/state/SaveManager.h"

void RemoveAdsItem::OnInit() {
    ShopItemBase::OnInit();
    const auto tag = Child(InEffectTagPath);
    inEffectTag = tag ? tag->gameObject() : engine::Ref<engine::GameObject>();
}

void RemoveAdsItem::OnShow(std::shared_ptr<ShopItemInfo> data) {
    ShopItemBase::OnShow(std::move(data));
    UpdateVisual();
}

void RemoveAdsItem::UpdateVisual() {
    SetPrice();
    const bool noAd = SaveManager::Instance()->NoAd();
    // Button and tag get opposite states, so a player who already owns the removal is not offered
    // it again.
    if (buyButton)
        buyButton->gameObject()->SetActive(!noAd);
    if (inEffectTag)
        inEffectTag->SetActive(noAd);
}

void RemoveAdsItem::OnBuyClick() {
    if (!itemData)
        return;
    // Captures nothing from the row, so it works even if the row is gone by then. The flag is set
    // before the push, so listeners that redraw read the new value.
    ShopManager::Instance()->RequestPurchase(itemData->Id, [](const VexaPayData&) {
        SaveManager::Instance()->SetNoAd(true);
        VexaAnalyticsService::Instance()->TrackItemUse(-1, static_cast<int>(ShopItemType::RemoveAds));
        shop_detail::Push(Constant::Notification::EventId_Setting, Constant::Notification::RefreshNoAds);
    });
}

void RemoveAdsItem::VisitReferences(engine::ReferenceVisitor& visit) {
    ShopItemBase::VisitReferences(visit);
    visit("inEffectTag", inEffectTag);
}
