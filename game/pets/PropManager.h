#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/core/VexaInstance.h"
#include "game/state/ShopItemType.h"

#include <optional>

// The stock of the four pet boosters, saved under "PropDataKey", and their uses in the level in play. Boosters are
// used only automatically, at the start of a new level, up to a limit of each kind per level.
class PropManager : public VexaInstance<PropManager> {
public:
    static constexpr const char* PropDataKey = "PropDataKey";

    struct PropData {
        int BeeAmount = 0;
        int FlowerAmount = 0;
        int ButterflyAmount = 0;
        int MagicWandAmount = 0;

        VEXA_JSON_RECORD(PropData, VEXA_FIELD(BeeAmount), VEXA_FIELD(FlowerAmount), VEXA_FIELD(ButterflyAmount),
                         VEXA_FIELD(MagicWandAmount))
    };

    // Registers the four boosters as reward items.
    void InitData() override;

    // The saved stock, read from the settings store on first use; setting it stores and saves it.
    const PropData& _PropData();
    void Set_PropData(const PropData& value);

    int BeeAmount() { return _PropData().BeeAmount; }
    int FlowerAmount() { return _PropData().FlowerAmount; }
    int ButterflyAmount() { return _PropData().ButterflyAmount; }
    int MagicWandAmount() { return _PropData().MagicWandAmount; }
    // The stock of a booster by its item id; 0 for any other item.
    int Amount(ShopItemType type);

    // Adds to the stock and saves; the reward grant of items 2008 to 2011.
    void AddBeeAmount(int amount) { Add(&PropData::BeeAmount, amount); }
    void AddFlowerAmount(int amount) { Add(&PropData::FlowerAmount, amount); }
    void AddButterflyAmount(int amount) { Add(&PropData::ButterflyAmount, amount); }
    void AddMagicWandAmount(int amount) { Add(&PropData::MagicWandAmount, amount); }

    // Stock above 0 and this level's uses below the limit.
    bool CheckCanUseBee() { return CanUse(&PropData::BeeAmount, beeUseCount, beeTriggerLimit); }
    bool CheckCanUseFlower() { return CanUse(&PropData::FlowerAmount, flowerUseCount, flowerTriggerLimit); }
    bool CheckCanUseButterfly() { return CanUse(&PropData::ButterflyAmount, butterflyUseCount, butterflyTriggerLimit); }
    bool CheckCanUseMagicWand() {
        return !magicWandFoundNothing && CanUse(&PropData::MagicWandAmount, magicWandUseCount, magicWandTriggerLimit);
    }

    // Spends one booster when allowed: one use more, one less in stock, the task progress and the item-cost event,
    // then saves.
    bool TryUseBee() { return TryUse(ShopItemType::PropBee, &PropData::BeeAmount, beeUseCount, beeTriggerLimit); }
    bool TryUseFlower() {
        return TryUse(ShopItemType::PropFlower, &PropData::FlowerAmount, flowerUseCount, flowerTriggerLimit);
    }
    bool TryUseButterfly() {
        return TryUse(ShopItemType::PropButterfly, &PropData::ButterflyAmount, butterflyUseCount,
                      butterflyTriggerLimit);
    }
    bool TryUseMagicWand() {
        return !magicWandFoundNothing && TryUse(ShopItemType::PropMagicWand, &PropData::MagicWandAmount,
                                                magicWandUseCount, magicWandTriggerLimit);
    }
    // Undoes one use of the magic wand that changed nothing: the stock, the use and the task progress come back, and
    // no further wand is used this level (the board offers it nothing).
    void RefundMagicWand();

    // Every use counter back to 0, for a new level.
    void ResetPropUseCount();
    // Writes the stock under "PropDataKey" and saves the settings store.
    void SavePropData();

    static constexpr int beeTriggerLimit = 3;
    static constexpr int flowerTriggerLimit = 1;
    static constexpr int butterflyTriggerLimit = 2;
    static constexpr int magicWandTriggerLimit = 2;

    int beeUseCount = 0;
    int flowerUseCount = 0;
    int butterflyUseCount = 0;
    int magicWandUseCount = 0;
    // A wand of this level found nothing to reveal.
    bool magicWandFoundNothing = false;

private:
    friend class VexaInstance<PropManager>;
    PropManager() = default;

    PropData& Data();
    void Add(int PropData::*field, int amount);
    bool CanUse(int PropData::*field, int useCount, int limit);
    bool TryUse(ShopItemType type, int PropData::*field, int& useCount, int limit);
    // Tells the task features of a use (1) or a refund (-1).
    static void FeedBoosterUse(int uses);

    std::optional<PropData> propData;
};
