/*
 * Chooses how reward icons fly from a bought store row, and hands the flight on as a notification.
 * MakeShopRowFly only builds the data, from the row kind, item and amount; PushShopRowFly sends
 * it.
 */
#include "game/shop/ShopRowFlies.h"

#include "framework/core/Constant.h"
#include "game/shop/ShopCounts.h"

#include <algorithm>

namespace {

using Notification = Constant::Notification;

constexpr const char* kBoom = "PlayFlyAniBoom";
constexpr const char* kStraight = "PlayFlyAniStraight";
constexpr engine::Vector2 kIconSize{108.0f, 105.0f};
constexpr float kInterval = 0.1f;
constexpr float kRise = 150.0f;
constexpr int kMaxIcons = 10;

// Given to the gold and gift pet coin flights as their midway action; the other flights carry an
// empty one.
void RefreshGoldCounter() {
    shop_detail::Push(Notification::EventId_ShowGoldEffect, Notification::RefreshGoldAni);
}

} // namespace

std::optional<ShopRowFly> MakeShopRowFly(ShopRowKind kind, int itemId, int amount, engine::Vector2 origin) {
    const auto item = static_cast<ShopItemType>(itemId);
    const engine::Vector2 above{origin.x, origin.y + kRise};
    const auto fly = [&](const char* type, int count, engine::Vector2 target, float duration, float spread,
                         FlyingTarget flyingTarget, RewardFlyData::Action midway) -> std::optional<ShopRowFly> {
        // An amount that leaves no icon ends here, so callers must test the result before pushing
        // it.
        if (count <= 0)
            return std::nullopt;
        // Spread applies only from two icons up; a single icon gets 0.
        return ShopRowFly{type, std::make_shared<RewardFlyData>(item, origin, target, kIconSize, std::nullopt, count,
                                                                duration, kInterval, count > 1 ? spread : 0.0f,
                                                                flyingTarget, ItemIconType::None,
                                                                RewardFlyData::Action{}, std::move(midway))};
    };
    // Tested before the row kind, so gold flies one icon per coin in every row: 3 coins give 3
    // icons, 25 give 10.
    if (item == ShopItemType::Gold) {
        const int count = std::min(amount, kMaxIcons);
        // Coin and prop rows aim at the counter alone; gift rows give the point above them as well.
        const engine::Vector2 target = kind == ShopRowKind::Gift ? above : engine::Vector2{};
        return fly(kBoom, count, target, 1.0f, 100.0f, FlyingTarget::GoldIcon, RefreshGoldCounter);
    }
    if (kind == ShopRowKind::Gift && item == ShopItemType::PetCoin)
        return fly(kBoom, 1, above, 1.0f, 0.0f, FlyingTarget::None, RefreshGoldCounter);
    // The cast drops the fraction: 25 items give 2 icons, and 100 or more give 10.
    if (kind == ShopRowKind::Prop)
        return fly(kStraight, std::min(static_cast<int>(amount * 0.1), kMaxIcons), above, 0.25f, 50.0f,
                   FlyingTarget::None, {});
    // What is left flies a single icon, whatever the amount.
    return fly(kStraight, 1, above, 0.25f, 0.0f, FlyingTarget::None, {});
}

void PushShopRowFly(const ShopRowFly& fly) {
    VexaNotification::Push(ShopManager::Instance().get(), Notification::EventId_ReceiveAward, fly.EventType, fly.Data);
}
