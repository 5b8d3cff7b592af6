#pragma once

#include <string>
#include <vector>

// The catalogue's records, one new object per table row at every build. Held by std::shared_ptr: the lists, the
// maps and the callers share them, and a record handed out stays valid after a rebuild.

// A store product; Id is the pay id handed to the payment bridge.
class ShopItemInfo {
public:
    int Id = 0;
    // BuyType: Gold 0, Ad 1, Pay 2.
    int BuyType = 0;
    // A one-time pack.
    bool HideAfterBuy = false;
    // Reward entries "id_count".
    std::vector<std::string> Reward;
    // The badge number; 0 shows no badge.
    int Discount = 0;
    // DiscountType: More 1, Off 2, Hot 3.
    int DiscountType = 0;
};

// A gift pack of an offer.
class GiftInfo {
public:
    int Id = 0;
    std::vector<std::string> Rewards;
    int PayId = 0;
};

// One step of the endless treasure chain; RewardType 1 is free, 2 is bought with PayId.
class EndlessTreasureInfo {
public:
    int Id = 0;
    int RewardType = 0;
    std::vector<std::string> Rewards;
    int PayId = 0;
};
