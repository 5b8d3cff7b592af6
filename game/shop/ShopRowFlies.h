#pragma once

#include "engine/scene/Math.h"
#include "game/state/RewardFlyData.h"

#include <memory>
#include <optional>
#include <string>

// The reward flights of the store rows after a purchase.
enum class ShopRowKind : int { Coin, Prop, Gift };

struct ShopRowFly {
    // "PlayFlyAniBoom" or "PlayFlyAniStraight".
    std::string EventType;
    std::shared_ptr<RewardFlyData> Data;
};

// The flight of amount of the item from origin (world position) for a row of the kind; none when no icon flies
// (a prop row's other items fly one icon per ten, so fewer than ten fly none).
std::optional<ShopRowFly> MakeShopRowFly(ShopRowKind kind, int itemId, int amount, engine::Vector2 origin);
// Hands the flight to the top bar (10002).
void PushShopRowFly(const ShopRowFly& fly);
