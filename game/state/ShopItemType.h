#pragma once

// Item ids of rewards and costs. Two pairs of members share a value.
enum class ShopItemType : int {
    Gold = 1001,
    GardenGold = 1002,
    PetCoin = 1003,
    MergeHint = 2001,
    WordHint = 2002,
    SuperHint = 2003,
    DoubleDailyTaskProgress = 2004,
    doubleDailyTaskProgress5 = 2004,
    DoubleDailyTaskProgressPro = 2005,
    doubleDailyTaskProgress15 = 2005,
    DailyTaskPoint = 2006,
    Seed = 2007,
    PropBee = 2008,
    PropFlower = 2009,
    PropButterfly = 2010,
    PropMagicWand = 2011,
    PropStar = 2012,
    Kettle = 2013,
    Shovel = 2014,
    Background = 3000,
    RemoveAds = 4001,
    Flower = 5001,
    PetEggCurrentPool = 5002,
    SevenTaskPoint = 6001,
};

// One reward entry: an item id and its count.
struct ItemData {
    ShopItemType Type = static_cast<ShopItemType>(0);
    int Num = 0;

    bool operator==(const ItemData&) const = default;
};

// The icon variant asked for with an item id; only ManyGold changes an icon.
enum class ItemIconType : int {
    None = 0,
    Gold = 1,
    ManyGold = 2,
    MergeHint = 3,
    WordHint = 4,
    DoubleDailyTaskProgress = 5,
    DoubleDailyTaskProgressPro = 6,
    Background = 7,
    RemoveAds = 8,
    SuperHint = 9,
    doubleDailyTaskProgress5 = 10,
    doubleDailyTaskProgress15 = 11,
};

enum class DiscountType : int {
    More = 1,
    Off = 2,
    Hot = 3,
};

// The packs the free-coin popup can picture.
enum class ShowPackType : int {
    None = 0,
    CoinPack = 2004,
    NewPlayerPack = 3001,
    GiftPack1 = 3011,
    GiftPack2 = 3012,
    GiftPack3 = 3013,
};
