/*
 * Fills a store row for a coin or prop pack and carries a tap on it through to granted, animated
 * and tracked rewards. OnShow parses the product's rewards into rewardData and then calls the
 * virtual UpdateVisual, so a prop row adds its picture and title in the same pass. OnBuyClick
 * hands ShopManager a callback holding its own copy of those rewards, and CompleteRowPurchase runs
 * from that callback once the payment succeeds. OnInit has to come first, since it binds the
 * labels and icons that UpdateVisual writes to.
 */
#include "game/shop/ShopItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIUtils.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopRowFlies.h"
#include "game/shop/ShopText.h"
#include "game/state/PlayerStateHooks.h"

#include <optional>

namespace {

struct PropPack {
    int PayId;
    const char* Picture;
    const char* TitleKey;
};
// The title keys do not follow the pay ids: 2007 is the fourth pack.
constexpr PropPack kPropPacks[] = {
    {2006, "Shop/Sprites/ui_Shop_icon_10", "PropPack1"},
    {2007, "Shop/Sprites/ui_Shop_icon_11", "PropPack4"},
    {2008, "Shop/Sprites/ui_Shop_icon_12", "PropPack2"},
    {2009, "Shop/Sprites/ui_Shop_icon_13", "PropPack3"},
};

// Gives a pointer into the static table, valid for the whole run, or null for a pay id outside it;
// both callers turn null into empty text.
const PropPack* FindPropPack(int payId) {
    for (const auto& pack : kPropPacks)
        if (pack.PayId == payId)
            return &pack;
    return nullptr;
}

void Track(int itemId, int amount) {
    VexaAnalyticsService::Instance()->TrackItemGet(itemId, amount, ActivityName::other, 0);
}

// Grants a coin or prop pack, then flies and tracks each reward: a coin row tracks only its gold (before the
// flight), a prop row every item (after it). Without the row on screen nothing flies; the grant stays.
void CompleteRowPurchase(const engine::OrderedMap<int, int>& rewards, bool propRow,
                         std::optional<engine::Vector2> origin) {
    // The three false flags switch off the grant's own animations, because the loop below starts
    // the flights itself.
    ShopManager::Instance()->DistributeReward(rewards, false, false, false);
    for (const auto& [id, amount] : rewards) {
        const bool gold = id == static_cast<int>(ShopItemType::Gold);
        if (!propRow && gold)
            Track(id, amount);
        if (origin)
            if (const auto fly = MakeShopRowFly(propRow ? ShopRowKind::Prop : ShopRowKind::Coin, id, amount, *origin))
                PushShopRowFly(*fly);
        if (propRow)
            Track(id, amount);
    }
}

} // namespace

// ---- ShopItem ----

void ShopItem::OnInit() {
    ShopItemBase::OnInit();
    discountTxt = ChildComponent<engine::Text>(DiscountTxtPath);
    itemCountTxt = ChildComponent<engine::Text>(ItemCountTxtPath);
    const auto discount = Child(DiscountObjPath);
    discountObj = discount ? discount->gameObject() : engine::Ref<engine::GameObject>();
    rewardIcon = ChildComponent<engine::Image>(RewardIconPath);
}

void ShopItem::OnShow(std::shared_ptr<ShopItemInfo> data) {
    ShopItemBase::OnShow(std::move(data));
    // Equal ids are summed, so two entries of one item count as a single reward in UpdateVisual.
    // Null data clears the rewards of the product shown before.
    rewardData = itemData ? ShopManager::Instance()->ConvertShopItemRewardToDic(itemData->Reward)
                          : engine::OrderedMap<int, int>{};
    UpdateVisual();
}

void ShopItem::UpdateVisual() {
    SetPrice();
    if (!itemData)
        return;
    if (discountObj)
        discountObj->SetActive(itemData->Discount != 0);
    if (discountTxt)
        discountTxt->SetText(shop_text::Localized("More", itemData->Discount));
    // The row has one count label and one icon, so with several rewards, or none, both keep what
    // they had. A lone reward of 500 of item 1001 shows "x500" and ui_Common_icon_1.
    if (rewardData.Count() != 1)
        return;
    const auto& [id, amount] = *rewardData.begin();
    if (itemCountTxt)
        itemCountTxt->SetText("x" + std::to_string(amount));
    const auto icon = ShopManager::Instance()->GetShopItemIconPath(id, ItemIconType::Gold);
    if (rewardIcon && !icon.empty())
        UIUtils::ReplaceUIImage(rewardIcon, icon);
}

void ShopItem::OnBuyClick() {
    if (!itemData || itemData->BuyType != BuyTypePay)
        return;
    // The rewards and the row kind are copied at the tap. The answer may come when the row is gone
    // or shows another product, and the grant must still match what was bought.
    ShopManager::Instance()->RequestPurchase(
        itemData->Id, [self = engine::Ref<ShopItem>(this), rewards = rewardData, propRow = IsPropRow()](const auto&) {
            std::optional<engine::Vector2> origin;
            if (self && self->rewardIconObj)
                origin = engine::Vector2(self->rewardIconObj->position());
            CompleteRowPurchase(rewards, propRow, origin);
        });
}

void ShopItem::VisitReferences(engine::ReferenceVisitor& visit) {
    ShopItemBase::VisitReferences(visit);
    visit("discountTxt", discountTxt);
    visit("itemCountTxt", itemCountTxt);
    visit("discountObj", discountObj);
    visit("rewardIcon", rewardIcon);
    visit("rewardIconObj", rewardIconObj);
}

// ---- ShopPropItem ----

std::string ShopPropItem::GetBigIconPath(int payId) {
    const auto* pack = FindPropPack(payId);
    return pack ? pack->Picture : "";
}

std::string ShopPropItem::GetTitleKey(int payId) {
    const auto* pack = FindPropPack(payId);
    return pack ? pack->TitleKey : "";
}

// The base call fills the row first, even when the pet check then hides it; a later OnShow with
// pets unlocked makes it visible again.
void ShopPropItem::OnShow(std::shared_ptr<ShopItemInfo> data) {
    ShopItem::OnShow(std::move(data));
    if (const auto object = gameObject())
        object->SetActive(PlayerStateHooks::Instance()->IsPetUnlocked(0));
}

void ShopPropItem::UpdateVisual() {
    ShopItem::UpdateVisual();
    if (!itemData)
        return;
    // Pay id 2007 gives ui_Shop_icon_11 here and the title key PropPack4 below. An id outside the
    // table leaves the picture as it is.
    const auto picture = GetBigIconPath(itemData->Id);
    if (bigIcon && !picture.empty())
        UIUtils::ReplaceUIImage(bigIcon, picture);
    if (titleTxt)
        titleTxt->SetText(shop_text::Localized(GetTitleKey(itemData->Id)));
}

void ShopPropItem::VisitReferences(engine::ReferenceVisitor& visit) {
    ShopItem::VisitReferences(visit);
    visit("titleTxt", titleTxt);
    visit("bigIcon", bigIcon);
}
