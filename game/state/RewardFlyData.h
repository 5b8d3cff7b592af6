#pragma once

#include "engine/scene/Math.h"
#include "game/state/ShopItemType.h"

#include <functional>
#include <optional>

// The counter of the top bar a reward flight aims at; None flies to the caller's point.
enum class FlyingTarget : int {
    None = 0,
    GoldIcon = 1,
    CollectIcon = 2,
    GardenGoldIcon = 3,
    PetCoinIcon = 4,
    WisdomIcon = 5,
    PropBeeIcon = 6,
    PropFlowerIcon = 7,
    PropButterflyIcon = 8,
    PropMagicWandIcon = 9,
    StartPlayIcon = 10,
};

// One reward flight, made by the caller and handed to the top bar (ReceiveAwardForm) as the user data of a 10002
// notification, held by std::shared_ptr. The flight only animates icons: the caller has granted the reward and
// refreshes or rolls up the counter in its callbacks.
class RewardFlyData {
public:
    using Action = std::function<void()>;

    RewardFlyData() = default;
    RewardFlyData(ShopItemType type, const engine::Vector2& originalPos, const engine::Vector2& targetPos,
                  std::optional<engine::Vector2> originalSize, std::optional<engine::Vector2> targetSize, int count,
                  float duration, float interval, float randomRange = 50.0f,
                  ::FlyingTarget flyingTarget = ::FlyingTarget::None, ItemIconType specialIcon = ItemIconType::None,
                  Action callback = {}, Action midwayCallback = {})
        : Type(type), OriginalPos(originalPos), TargetPos(targetPos), OriginalSize(originalSize),
          TargetSize(targetSize), Count(count), Duration(duration), Interval(interval), RandomRange(randomRange),
          FlyingTarget(flyingTarget), SpecialIcon(specialIcon), MidwayCalback(std::move(midwayCallback)),
          Callback(std::move(callback)) {}

    // The item whose icon flies (ShopManager::GetShopItemIconPath).
    ShopItemType Type = ShopItemType::Gold;
    // World positions of the UI; TargetPos is replaced by the counter's position unless FlyingTarget is None.
    engine::Vector2 OriginalPos;
    engine::Vector2 TargetPos;
    // Size of each icon; 100 x 100 when absent.
    std::optional<engine::Vector2> OriginalSize;
    // Kept for the caller; the flights do not read it.
    std::optional<engine::Vector2> TargetSize;
    int Count = 0;
    // Seconds of one icon's flight.
    float Duration = 0.0f;
    // Seconds between the starts of two icons (curved and straight flights).
    float Interval = 0.0f;
    // Half-width of the square around OriginalPos the icons start or burst in; 0 starts them all there.
    float RandomRange = 50.0f;
    ::FlyingTarget FlyingTarget = ::FlyingTarget::None;
    // Icon variant; read by the straight flight only.
    ItemIconType SpecialIcon = ItemIconType::None;
    // Runs as icons arrive: after every icon, or once for the burst.
    Action MidwayCalback;
    // Runs once, after the last icon has finished.
    Action Callback;
};
