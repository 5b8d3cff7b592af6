/*
 * Holds the booster stock in memory, read from the settings store on first use and saved after
 * each change. One set of helpers serves the four boosters, each told by a member pointer which
 * count to touch. Rewards reach Add through the grants registered in InitData, and uses in a level
 * go through TryUse. The use counters live in memory only and need ResetPropUseCount at each new
 * level.
 */
#include "game/pets/PropManager.h"

#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RewardItems.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

// Stock is reached through here, so the saved record is loaded before the first read or change and
// later calls keep the copy in memory.
PropManager::PropData& PropManager::Data() {
    if (!propData)
        propData = VexaSettingRecord::GetObject<PropData>(PropDataKey);
    return *propData;
}

const PropManager::PropData& PropManager::_PropData() {
    return Data();
}

void PropManager::Set_PropData(const PropData& value) {
    propData = value;
    SavePropData();
}

int PropManager::Amount(ShopItemType type) {
    switch (type) {
    case ShopItemType::PropBee:
        return BeeAmount();
    case ShopItemType::PropFlower:
        return FlowerAmount();
    case ShopItemType::PropButterfly:
        return ButterflyAmount();
    case ShopItemType::PropMagicWand:
        return MagicWandAmount();
    default:
        return 0;
    }
}

void PropManager::InitData() {
    VexaInstance::InitData();
    auto& items = *RewardItems::Instance();
    const auto grant = [&items](ShopItemType item, void (PropManager::*add)(int)) {
        // The manager is looked up when the reward is granted, so the stored callback holds no
        // pointer to this object.
        items.RegisterGrant(item, [add](int num, const RewardAnimations&) { (*Instance().*add)(num); });
    };
    grant(ShopItemType::PropBee, &PropManager::AddBeeAmount);
    grant(ShopItemType::PropFlower, &PropManager::AddFlowerAmount);
    grant(ShopItemType::PropButterfly, &PropManager::AddButterflyAmount);
    grant(ShopItemType::PropMagicWand, &PropManager::AddMagicWandAmount);
}

void PropManager::FeedBoosterUse(int uses) {
    if (const auto& feed = PlayerStateHooks::Instance()->BoosterUsed)
        feed(uses);
}

void PropManager::Add(int PropData::*field, int amount) {
    // A reward or table count past the int range saturates instead of wrapping: the stock is saved.
    int& stock = Data().*field;
    // Summed in 64 bits because an int overflow is undefined. The lower bound works too: a stock
    // of 5 with -8 gives -3 and is kept at 0.
    const std::int64_t sum = static_cast<std::int64_t>(stock) + amount;
    const std::int64_t kept = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max());
    if (kept != sum)
        VexaDebug::LogError("The booster stock " + std::to_string(stock) + " + " + std::to_string(amount) +
                            " is out of range; kept at " + std::to_string(kept) + ".");
    stock = static_cast<int>(kept);
    SavePropData();
}

bool PropManager::CanUse(int PropData::*field, int useCount, int limit) {
    return Data().*field > 0 && useCount < limit;
}

// Takes the counter by reference to raise the caller's own. All changes follow the check, so a
// refusal leaves everything as it was. With a limit of 2, counts 0 and 1 pass and 2 is refused.
bool PropManager::TryUse(ShopItemType type, int PropData::*field, int& useCount, int limit) {
    if (!CanUse(field, useCount, limit))
        return false;
    ++useCount;
    --(Data().*field);
    FeedBoosterUse(1);
    VexaAnalyticsService::Instance()->TrackItemCost(static_cast<int>(type), 1, ActivityName::other);
    SavePropData();
    return true;
}

void PropManager::RefundMagicWand() {
    ++Data().MagicWandAmount;
    magicWandUseCount = std::max(0, magicWandUseCount - 1);
    // The stock and the use are given back, so CanUse alone would allow the same wand again; this
    // flag blocks it until ResetPropUseCount.
    magicWandFoundNothing = true;
    FeedBoosterUse(-1);
    SavePropData();
}

void PropManager::ResetPropUseCount() {
    beeUseCount = 0;
    flowerUseCount = 0;
    butterflyUseCount = 0;
    magicWandUseCount = 0;
    magicWandFoundNothing = false;
}

void PropManager::SavePropData() {
    // The record must be in the store before the store is written, so a refusal here ends the
    // save.
    if (!VexaSettingRecord::SetObject(PropDataKey, Data())) {
        VexaDebug::LogWarning0("The booster stock can not be saved before the settings store is bound.");
        return;
    }
    if (!VexaGameEntryBase::Setting()->Save())
        VexaDebug::Error("Saving the booster stock failed; it stays in memory and is written with the next save.");
}
