/*
 * Shows a one-time pack in the store and completes its purchase. OnInit finds the product by pay
 * id, OnShow decides whether the row is visible and fills it, and OnBuyClick sends the purchase
 * with a callback that delivers the result. Bundles are flown, tracked and granted here, while the
 * piggy bank just raises a counter. Rewards, their origins and their count texts are matched by
 * index, so the layout lists must follow the order of the converted rewards.
 */
#include "game/shop/GiftPackItem.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaPayData.h"
#include "game/shop/PiggyBankManager.h"
#include "game/shop/ShopCounts.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopRowFlies.h"
#include "game/shop/ShopText.h"

#include <algorithm>
#include <optional>

namespace {

// The piggy bank's 3002 is left out on purpose of this list's use: an id listed here has its
// rewards granted as soon as the payment completes.
constexpr int kBundles[] = {3001, 3011, 3012, 3013};

bool IsBundle(int payId) {
    return std::find(std::begin(kBundles), std::end(kBundles), payId) != std::end(kBundles);
}

// The world position of each reward's origin while the row is on screen.
std::vector<std::optional<engine::Vector2>> Origins(const engine::Ref<GiftPackItem>& row) {
    std::vector<std::optional<engine::Vector2>> origins;
    if (row)
        for (const auto& item : row->rewardItems)
            origins.push_back(item ? std::optional(engine::Vector2(item->position())) : std::nullopt);
    return origins;
}

// Flies and tracks each reward of a bundle in reward order, then grants the pack.
void CompleteBundle(const ShopItemInfo& product, const std::vector<std::optional<engine::Vector2>>& origins) {
    auto& shop = *ShopManager::Instance();
    std::size_t index = 0;
    for (const auto& [id, amount] : shop.ConvertShopItemRewardToDic(product.Reward)) {
        // A reward without an origin just loses its flight: with 2 origins and 3 rewards, the
        // third is still tracked and granted.
        if (index < origins.size() && origins[index])
            if (const auto fly = MakeShopRowFly(ShopRowKind::Gift, id, amount, *origins[index]))
                PushShopRowFly(*fly);
        VexaAnalyticsService::Instance()->TrackItemGet(id, amount, ActivityName::other, 0);
        ++index;
    }
    shop.DistributeReward(product.Reward, false);
}

} // namespace

void GiftPackItem::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<GiftPackItem>("GiftPackItem")
        .Property(
            "mPayID", [](const GiftPackItem& self) { return self.mPayID; },
            [](GiftPackItem& self, int value) { self.mPayID = value; });
}

void GiftPackItem::OnInit() {
    ShopItemBase::OnInit();
    mTextDiscount = ChildComponent<engine::Text>(TextDiscountPath, false);
    const auto discount = Child(DiscountNodePath);
    mDiscountNode = discount ? discount->gameObject() : engine::Ref<engine::GameObject>();
    // Needs mPayID to be set already; an id without a product leaves itemData empty, which the
    // later methods check.
    itemData = ShopItemManager::Instance()->GetShopItemInfo(mPayID);
}

void GiftPackItem::OnShow(bool isUnLockPet) {
    if (!isUnLockPet) {
        if (const auto object = gameObject())
            object->SetActive(false);
        return;
    }
    OnShow();
}

void GiftPackItem::OnShow() {
    auto& shop = *ShopManager::Instance();
    mIsBuy = shop.HasBuyGiftPack(mPayID);
    // The piggy bank replaces the plain bought flag with its own test, and gets a "Hot" badge that
    // shows whatever the discount is. It skips UpdateVisual, so its count texts are not filled
    // here.
    if (mPayID == PiggyBankPayId) {
        // A bought piggy bank waits for its claim before it can be bought again.
        mIsBuy = !shop.CheckPiggyBankCanBuy();
        SetPrice();
        if (mDiscountNode)
            mDiscountNode->SetActive(true);
        if (mTextDiscount && itemData)
            mTextDiscount->SetText(shop_text::Localized("Hot", itemData->Discount));
    } else {
        UpdateVisual();
    }
    if (const auto object = gameObject())
        object->SetActive(!mIsBuy);
}

void GiftPackItem::UpdateVisual() {
    SetPrice();
    if (!itemData)
        return;
    if (mDiscountNode)
        mDiscountNode->SetActive(itemData->Discount != 0);
    if (mTextDiscount)
        mTextDiscount->SetText(shop_text::Localized("Off", itemData->Discount));
    std::size_t index = 0;
    for (const auto& [id, amount] : ShopManager::Instance()->ConvertShopItemRewardToDic(itemData->Reward)) {
        if (index < itemTxts.size() && itemTxts[index])
            itemTxts[index]->SetText("\u00d7" + std::to_string(amount));
        // Advances even when a slot has no text, which keeps the following amounts in their own
        // slots.
        ++index;
    }
}

void GiftPackItem::OnBuyClick() {
    if (!itemData)
        return;
    // The callback holds its own product and a reference to the row, because the row may be gone
    // when the payment completes. The grant then still runs, without flights.
    ShopManager::Instance()->RequestPurchase(
        itemData->Id, [self = engine::Ref<GiftPackItem>(this), product = itemData](const VexaPayData& result) {
            auto& shop = *ShopManager::Instance();
            // Goes by the pay id in the result. Origins are read now, before the row is hidden
            // below.
            if (IsBundle(result.mPayId))
                CompleteBundle(*product, Origins(self));
            else if (result.mPayId == PiggyBankPayId)
                ++PiggyBankManager::Instance()->BuyTimes;
            shop.AddReturnPayData(result.mPayId);
            if (self)
                self->gameObject()->SetActive(false);
            // Sent last, so listeners refresh after the purchase is recorded and the row hidden.
            shop_detail::Push(Constant::Notification::EventId_Setting, Constant::Notification::RefreshPack);
        });
}

// Each reference field added to this class needs its own visit here, after those of the base.
void GiftPackItem::VisitReferences(engine::ReferenceVisitor& visit) {
    ShopItemBase::VisitReferences(visit);
    visit("rewardItems", rewardItems);
    visit("itemTxts", itemTxts);
    visit("mTextDiscount", mTextDiscount);
    visit("mDiscountNode", mDiscountNode);
}
