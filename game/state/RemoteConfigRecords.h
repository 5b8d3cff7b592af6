/*
 * Defines the ids of remote parameters and the plain structs that carry structured ones between
 * JSON text and game code. Every member starts at zero or empty, so a freshly made struct is fully
 * initialised, and a VEXA_JSON_RECORD line names the members for the JSON layer. List parameters
 * take two types, an element record and a wrapper around a vector of it. The structs hold no
 * checks and no behaviour, so ranges, units and rules between fields are left to the code that
 * reads them.
 */
#pragma once

#include "engine/json/JsonRecord.h"

#include <string>
#include <vector>

// The records of the remote parameters. JSON keys are the field names. The wrappers of the list parameters name
// their one field in ListKey: the remote text is the bare array, the stored copy the wrapper object.

// Ids of the remote parameters; also the row ids of the "RemoteConfigInfo" defaults table.
enum class RemoteParamType : int {
    // The numbers are written out because they are matched against table rows. A new parameter
    // takes an unused number; inserting one in the middle and shifting the rest would make an
    // existing id point at another parameter's row.
    ItemControl = 1001,
    InitialGold = 1002,
    AutoHintControl = 1003,
    LevelIntervals = 1004,
    TimeIntervals = 1005,
    IntsCD = 1006,
    DailyGift = 1007,
    PiggyBank = 1008,
    SuperHint = 1009,
    DailyReward = 1010,
    ABTestTag = 1011,
    LevelType = 1012,
    GardenControl = 1013,
    EndlessTreasure = 1014,
    GardenGift = 1015,
    RacingDuel = 1016,
    Rating = 1017,
    Pet = 1018,
    FirstPetGift = 1019,
    BonusPoolPetGift = 1020,
    Pass = 1021,
    TimeLimitPetPool = 1022,
    TreasureChestMultiplier = 1023,
    MultiGold = 1024,
    ShopDailyAdReward = 1025,
    ShopItemTag = 1026,
    HomeIntervals = 1027,
    TimeIntervalsReward = 1028,
    SevenDaysTask = 1029,
    Digging = 1030,
};

// One hint item: its gold price, what a new player owns and how much one use reveals.
struct PropData {
    int propId = 0;
    int price = 0;
    int initialQuantity = 0;
    int effectiveQuantity = 0;

    // This list decides what goes through JSON. A member declared above but not named here stays
    // out of the text and keeps its default, so a new member has to be added in both places.
    VEXA_JSON_RECORD(PropData, VEXA_FIELD(propId), VEXA_FIELD(price), VEXA_FIELD(initialQuantity),
                     VEXA_FIELD(effectiveQuantity))
};

struct ItemControlConfigData {
    // Has to be spelled exactly like the member below, since the compiler does not compare the
    // two. With "props", the remote text [{"propId":1,"price":50}] corresponds to the stored text
    // {"props":[{"propId":1,"price":50}]}.
    static constexpr const char* ListKey = "props";
    std::vector<PropData> props;

    VEXA_JSON_RECORD(ItemControlConfigData, VEXA_FIELD(props))
};

struct AutoHintControlConfigData {
    int activeLevel = 0;
    int triggeringTime = 0;

    VEXA_JSON_RECORD(AutoHintControlConfigData, VEXA_FIELD(activeLevel), VEXA_FIELD(triggeringTime))
};

struct LevelIntervalData {
    // The record neither orders start and end nor says whether end belongs to the range; both are
    // settled by the code that walks the list.
    int start = 0;
    int end = 0;
    int interval = 0;

    VEXA_JSON_RECORD(LevelIntervalData, VEXA_FIELD(start), VEXA_FIELD(end), VEXA_FIELD(interval))
};

struct LevelIntervalConfigData {
    static constexpr const char* ListKey = "levelIntervals";
    std::vector<LevelIntervalData> levelIntervals;

    VEXA_JSON_RECORD(LevelIntervalConfigData, VEXA_FIELD(levelIntervals))
};

struct TimeIntervalData {
    int start = 0;
    int end = 0;
    int triggerCD = 0;
    // Takes fractions, unlike the progress lists of SuperHintConfigData and
    // GardenControlConfigData, which hold whole numbers.
    std::vector<float> triggerProgress;
    int maxTime = 0;

    VEXA_JSON_RECORD(TimeIntervalData, VEXA_FIELD(start), VEXA_FIELD(end), VEXA_FIELD(triggerCD),
                     VEXA_FIELD(triggerProgress), VEXA_FIELD(maxTime))
};

struct TimeIntervalConfigData {
    static constexpr const char* ListKey = "timeIntervals";
    std::vector<TimeIntervalData> timeIntervals;

    VEXA_JSON_RECORD(TimeIntervalConfigData, VEXA_FIELD(timeIntervals))
};

struct PiggyBankConfigData {
    int activeLevel = 0;
    int addNum = 0;
    int maxNum = 0;

    VEXA_JSON_RECORD(PiggyBankConfigData, VEXA_FIELD(activeLevel), VEXA_FIELD(addNum), VEXA_FIELD(maxNum))
};

struct SuperHintConfigData {
    int activeLevel = 0;
    int hintType = 0;
    int goldNumOnWord = 0;
    // Empty by default and of no fixed length, so code that takes an element by position has to
    // check the size first.
    std::vector<int> progress;

    VEXA_JSON_RECORD(SuperHintConfigData, VEXA_FIELD(activeLevel), VEXA_FIELD(hintType), VEXA_FIELD(goldNumOnWord),
                     VEXA_FIELD(progress))
};

struct GardenControlConfigData {
    int activeLevel = 0;
    int maxSeedPerLevel = 0;
    int unlockCost = 0;
    // The upgrade costs are separate keys, not a list, so a further step needs its own member and
    // its own VEXA_FIELD entry.
    int upgrade2Cost = 0;
    int upgrade3Cost = 0;
    int repetitiveTransition = 0;
    std::vector<int> progress;

    VEXA_JSON_RECORD(GardenControlConfigData, VEXA_FIELD(activeLevel), VEXA_FIELD(maxSeedPerLevel),
                     VEXA_FIELD(unlockCost), VEXA_FIELD(upgrade2Cost), VEXA_FIELD(upgrade3Cost),
                     VEXA_FIELD(repetitiveTransition), VEXA_FIELD(progress))
};

struct EndlessTreasureConfigData {
    int activeLevel = 0;
    int duration = 0;

    VEXA_JSON_RECORD(EndlessTreasureConfigData, VEXA_FIELD(activeLevel), VEXA_FIELD(duration))
};

struct GardenGiftConfigData {
    // The key is activeTime here, while many of the other records start with activeLevel; the two
    // are not interchangeable in the JSON text.
    int activeTime = 0;
    int duration = 0;

    VEXA_JSON_RECORD(GardenGiftConfigData, VEXA_FIELD(activeTime), VEXA_FIELD(duration))
};

struct RacingDuelConfigData {
    int activeLevel = 0;
    int duration = 0;
    // Kept as raw strings: the record does not split or check the entries.
    std::vector<std::string> rewards;
    int cumulativeLevel = 0;

    VEXA_JSON_RECORD(RacingDuelConfigData, VEXA_FIELD(activeLevel), VEXA_FIELD(duration), VEXA_FIELD(rewards),
                     VEXA_FIELD(cumulativeLevel))
};

struct RatingConfigData {
    int firstPopupLevel = 0;
    int secondPopupInterval = 0;

    VEXA_JSON_RECORD(RatingConfigData, VEXA_FIELD(firstPopupLevel), VEXA_FIELD(secondPopupInterval))
};

struct PetConfigData {
    int activeLevel = 0;
    int initPetCoin = 0;
    int lotteryGuideLevelDelay = 0;
    int bonusPoolRefreshHour = 0;
    int initBonusPoolCost = 0;
    int alternateBonusPoolCost = 0;
    int petCoinFromLevel = 0;
    int samePetConvertExp = 0;
    int samePetConvertPetCoin = 0;

    VEXA_JSON_RECORD(PetConfigData, VEXA_FIELD(activeLevel), VEXA_FIELD(initPetCoin),
                     VEXA_FIELD(lotteryGuideLevelDelay), VEXA_FIELD(bonusPoolRefreshHour),
                     VEXA_FIELD(initBonusPoolCost), VEXA_FIELD(alternateBonusPoolCost), VEXA_FIELD(petCoinFromLevel),
                     VEXA_FIELD(samePetConvertExp), VEXA_FIELD(samePetConvertPetCoin))
};

struct FirstPetGiftConfigData {
    int waitLevel = 0;
    int duration = 0;
    int refreshHour = 0;

    VEXA_JSON_RECORD(FirstPetGiftConfigData, VEXA_FIELD(waitLevel), VEXA_FIELD(duration), VEXA_FIELD(refreshHour))
};

struct BonusPoolPetGiftConfigData {
    int waitHour = 0;
    int duration = 0;

    VEXA_JSON_RECORD(BonusPoolPetGiftConfigData, VEXA_FIELD(waitHour), VEXA_FIELD(duration))
};

struct PassConfigData {
    int activeLevel = 0;
    int duration = 0;
    int interval = 0;
    // The first three keys match those of DiggingConfigData, but the types are independent: a key
    // added to one does not reach the other.
    int collection = 0;

    VEXA_JSON_RECORD(PassConfigData, VEXA_FIELD(activeLevel), VEXA_FIELD(duration), VEXA_FIELD(interval),
                     VEXA_FIELD(collection))
};

struct TimeLimitPetPoolData {
    // An int, not a bool, so the JSON carries a number. A default-made row holds 0.
    int isActive = 0;
    int petPoolId = 0;
    // Month and day come without a year, and their default of 0 is not a calendar date, so a
    // default-made row can not be turned into a date as it stands.
    int month = 0;
    int day = 0;
    int duration = 0;

    VEXA_JSON_RECORD(TimeLimitPetPoolData, VEXA_FIELD(isActive), VEXA_FIELD(petPoolId), VEXA_FIELD(month),
                     VEXA_FIELD(day), VEXA_FIELD(duration))
};

struct TimeLimitPetPoolConfigData {
    static constexpr const char* ListKey = "pool";
    std::vector<TimeLimitPetPoolData> pool;

    VEXA_JSON_RECORD(TimeLimitPetPoolConfigData, VEXA_FIELD(pool))
};

struct MultiGoldConfigData {
    int activeLevel = 0;
    std::vector<int> amount;

    VEXA_JSON_RECORD(MultiGoldConfigData, VEXA_FIELD(activeLevel), VEXA_FIELD(amount))
};

struct ShopDailyAdRewardConfigData {
    int freeGold = 0;
    int adGold = 0;
    int freePetCoin = 0;
    int adPetCoin = 0;

    VEXA_JSON_RECORD(ShopDailyAdRewardConfigData, VEXA_FIELD(freeGold), VEXA_FIELD(adGold), VEXA_FIELD(freePetCoin),
                     VEXA_FIELD(adPetCoin))
};

struct DiggingConfigData {
    int activeLevel = 0;
    int duration = 0;
    int interval = 0;
    int receive = 0;

    VEXA_JSON_RECORD(DiggingConfigData, VEXA_FIELD(activeLevel), VEXA_FIELD(duration), VEXA_FIELD(interval),
                     VEXA_FIELD(receive))
};
