/*
 * Declares the row types of the feature tables by one repeated pattern. A list macro applies its
 * parameter C to each (type, name) pair, VEXA_ROW_COLUMNS expands that list inside a column class,
 * and VexaTableRow turns the column class into a row type. Adding, removing or moving a column is
 * therefore done in the list alone, and the list must keep the order of the table's columns. The
 * list macros stay defined after this header, so their names must not clash with macros in files
 * that include it.
 */
#pragma once

#include "engine/scene/Math.h"
#include "game/tables/VexaTableRow.h"

#include <string>

// The rows of the game's feature tables: scenes, shop, backgrounds, tasks, garden, treasure, gifts, avatars, racing
// duel, pets, pass and digging. Each list macro names a row's columns in table order.

#define VEXA_SCENE_INFO_COLUMNS(C) C(std::string, AssetName) C(int, BackgroundMusicId)
// The expansion supplies a member and an accessor for each pair, such as m_AssetName and
// AssetName(), so a renamed column also renames the accessor its callers use.
class VexaSceneInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_SCENE_INFO_COLUMNS)
};
// The row's Id comes with VexaTableRow, which is why no column list names it.
class VexaSceneInfo final : public VexaTableRow<VexaSceneInfoColumns> {};

// Reward is one column holding an array of strings, so a row can carry several entries without
// more columns.
#define VEXA_SHOP_ITEM_INFO_COLUMNS(C)                                                                                 \
    C(int, BuyType) C(bool, HideAfterBuy) C(VexaStringArray, Reward) C(int, Discount) C(int, DiscountType)
class VexaShopItemInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_SHOP_ITEM_INFO_COLUMNS)
};
class VexaShopItemInfo final : public VexaTableRow<VexaShopItemInfoColumns> {};
// Built on the same column class as VexaShopItemInfo but a distinct type, so a DataTable of one
// can't be passed where the other is expected. An edit to the shared list changes the layout of
// both, and both tables must then follow.
class VexaShopItemInfoB final : public VexaTableRow<VexaShopItemInfoColumns> {};

#define VEXA_BACKGROUND_INFO_COLUMNS(C) C(std::string, AssetName)
class VexaBackgroundInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_BACKGROUND_INFO_COLUMNS)
};
class VexaBackgroundInfo final : public VexaTableRow<VexaBackgroundInfoColumns> {};

// UnlockProgress is a single number, while Rewards is an array whose length can differ from row to
// row.
#define VEXA_DAILY_TASK_INFO_COLUMNS(C) C(int, UnlockProgress) C(VexaStringArray, Rewards)
class VexaDailyTaskInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_DAILY_TASK_INFO_COLUMNS)
};
class VexaDailyTaskInfo final : public VexaTableRow<VexaDailyTaskInfoColumns> {};

// RemoteValue is kept as text whatever it represents, so code that needs a number or a flag must
// convert it.
#define VEXA_REMOTE_CONFIG_INFO_COLUMNS(C) C(std::string, Name) C(std::string, RemoteValue)
class VexaRemoteConfigInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_REMOTE_CONFIG_INFO_COLUMNS)
};
class VexaRemoteConfigInfo final : public VexaTableRow<VexaRemoteConfigInfoColumns> {};

// AssetName is an array here, unlike the single string of the same name in the scene and
// background rows.
#define VEXA_FLOWER_INFO_COLUMNS(C) C(std::string, NameKey) C(VexaStringArray, AssetName) C(int, Weight)
class VexaFlowerInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_FLOWER_INFO_COLUMNS)
};
class VexaFlowerInfo final : public VexaTableRow<VexaFlowerInfoColumns> {};

#define VEXA_GARDEN_SCENE_INFO_COLUMNS(C) C(std::string, NameKey) C(int, FlowerCount)
class VexaGardenSceneInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_GARDEN_SCENE_INFO_COLUMNS)
};
class VexaGardenSceneInfo final : public VexaTableRow<VexaGardenSceneInfoColumns> {};

// Rewards sits between two int columns, so moving it in the list shifts which cell each int is
// read from.
#define VEXA_ENDLESS_TREASURE_INFO_COLUMNS(C) C(int, RewardType) C(VexaStringArray, Rewards) C(int, PayId)
class VexaEndlessTreasureInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_ENDLESS_TREASURE_INFO_COLUMNS)
};
class VexaEndlessTreasureInfo final : public VexaTableRow<VexaEndlessTreasureInfoColumns> {};
// Has the columns of VexaEndlessTreasureInfo under its own type, and the two layouts can't diverge
// without a second column class.
class VexaEndlessTreasureInfoB final : public VexaTableRow<VexaEndlessTreasureInfoColumns> {};

#define VEXA_GIFT_INFO_COLUMNS(C) C(VexaStringArray, Rewards) C(int, PayId)
class VexaGiftInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_GIFT_INFO_COLUMNS)
};
class VexaGiftInfo final : public VexaTableRow<VexaGiftInfoColumns> {};
// Shares its column list with VexaGiftInfo, so a column added for one is expected in both tables.
class VexaGiftInfoB final : public VexaTableRow<VexaGiftInfoColumns> {};

#define VEXA_AVATAR_ICON_INFO_COLUMNS(C) C(std::string, AssetPath)
class VexaAvatarIconInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_AVATAR_ICON_INFO_COLUMNS)
};
class VexaAvatarIconInfo final : public VexaTableRow<VexaAvatarIconInfoColumns> {};

// Four int columns in a row: swapping two of them still compiles and parses, but each value then
// appears under the other's name.
#define VEXA_RACING_DUEL_INFO_COLUMNS(C)                                                                               \
    C(int, StreakStartNum) C(int, AIStreakRange) C(int, AIMinLevelCount) C(int, AIRandomRisePerMin)
class VexaRacingDuelInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_RACING_DUEL_INFO_COLUMNS)
};
class VexaRacingDuelInfo final : public VexaTableRow<VexaRacingDuelInfoColumns> {};

// IncrementOfViceUpgrade is the one float in this list. IncrementOfMainUpgrade is an int, so it
// can hold a step of 2 but not 1.5.
#define VEXA_PET_PARAM_INFO_COLUMNS(C)                                                                                 \
    C(std::string, DefaultName)                                                                                        \
    C(int, Quality)                                                                                                    \
    C(int, MaxLevel) C(int, EnergyLimit) C(int, ProductionTime) C(int, FastFinishCostRate) C(int, MainProductNum)      \
        C(int, IncrementOfMainUpgrade) C(int, ViceProductId) C(int, ViceProductNum) C(float, IncrementOfViceUpgrade)   \
            C(int, BackgroundId)
class VexaPetParamInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_PET_PARAM_INFO_COLUMNS)
};
class VexaPetParamInfo final : public VexaTableRow<VexaPetParamInfoColumns> {};

// Probability is a float, so a fraction such as 0.25 survives, where an int column would lose it.
#define VEXA_PET_LOTTERY_INFO_COLUMNS(C) C(int, BonusPoolId) C(int, PetId) C(float, Probability)
class VexaPetLotteryInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_PET_LOTTERY_INFO_COLUMNS)
};
class VexaPetLotteryInfo final : public VexaTableRow<VexaPetLotteryInfoColumns> {};
// Reuses the column class of VexaPetLotteryInfo, which keeps the two lottery layouts identical
// while their tables stay separate types.
class VexaPetLimitedLotteryInfo final : public VexaTableRow<VexaPetLotteryInfoColumns> {};

// The array's length is not fixed by the type, so check it before indexing Level.
#define VEXA_PET_UPGRADE_INFO_COLUMNS(C) C(VexaIntArray, Level)
class VexaPetUpgradeInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_PET_UPGRADE_INFO_COLUMNS)
};
class VexaPetUpgradeInfo final : public VexaTableRow<VexaPetUpgradeInfoColumns> {};

// The vector type of this column is what engine/scene/Math.h is included for.
#define VEXA_PET_HEAD_POS_INFO_COLUMNS(C) C(engine::Vector2, Position)
class VexaPetHeadPosInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_PET_HEAD_POS_INFO_COLUMNS)
};
class VexaPetHeadPosInfo final : public VexaTableRow<VexaPetHeadPosInfoColumns> {};

// FreeReward and VipReward are single strings, not the VexaStringArray used for rewards in the
// other rows, so code that loops over Rewards doesn't fit them.
#define VEXA_PASS_REWARD_INFO_COLUMNS(C)                                                                               \
    C(int, PassId) C(std::string, FreeReward) C(std::string, VipReward) C(int, Score)
class VexaPassRewardInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_PASS_REWARD_INFO_COLUMNS)
};
class VexaPassRewardInfo final : public VexaTableRow<VexaPassRewardInfoColumns> {};

// Week and Day are ordinary columns and not part of the row's Id, so finding the tasks of one day
// means comparing both.
#define VEXA_SEVEN_DAYS_TASK_INFO_COLUMNS(C)                                                                           \
    C(int, Week)                                                                                                       \
    C(int, Day) C(int, TaskInfoId) C(int, TaskCompleteValue) C(VexaStringArray, Rewards) C(int, ProgressAdd)
class VexaSevenDaysTaskInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_SEVEN_DAYS_TASK_INFO_COLUMNS)
};
class VexaSevenDaysTaskInfo final : public VexaTableRow<VexaSevenDaysTaskInfoColumns> {};

#define VEXA_TASK_INFO_COLUMNS(C) C(std::string, TaskDes) C(std::string, TaskIcon)
class VexaTaskInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_TASK_INFO_COLUMNS)
};
class VexaTaskInfo final : public VexaTableRow<VexaTaskInfoColumns> {};

// Eight adjacent int columns come before Rewards. An exchanged pair, say OneXThree and TwoXTwo,
// raises no type error and only shows up as wrong counts.
#define VEXA_DIGGING_INFO_COLUMNS(C)                                                                                   \
    C(int, Size)                                                                                                       \
    C(int, OneXTwo)                                                                                                    \
    C(int, OneXThree) C(int, TwoXTwo) C(int, TwoXThree) C(int, ThreeXThree) C(int, ThreeXFour) C(int, FourXFour)       \
        C(VexaStringArray, Rewards)
class VexaDiggingInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_DIGGING_INFO_COLUMNS)
};
class VexaDiggingInfo final : public VexaTableRow<VexaDiggingInfoColumns> {};

// No catalogued table uses this row class.
#define VEXA_DIGGING_ITEM_INFO_COLUMNS(C) C(int, Area) C(std::string, DiggingPath) C(std::string, CollectPath)
// The two paths are both strings next to each other, so their order in the list is all that tells
// them apart.
class VexaDiggingItemInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_DIGGING_ITEM_INFO_COLUMNS)
};
class VexaDiggingItemInfo final : public VexaTableRow<VexaDiggingItemInfoColumns> {};
