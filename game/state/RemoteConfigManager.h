#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/VexaInstance.h"
#include "game/state/RemoteConfigRecords.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's 30 remote parameters. Each has a default text (the "RemoteConfigInfo" row of its id), a stored copy
// in the settings store under its key, and the value the native side last pushed under the same key. Feature
// managers read the parsed values from the public fields.
//
// Where a value comes from, in order: the stored copy; else the table's default text; else, when that row is
// missing or its text does not parse, the built-in default of the parameter (logged, and not stored, so that a
// mended table reaches the player on a later start). Presence of a stored copy is decided by its key, so a real
// integer equal to the old "absent" markers (-88, -8) survives a restart.
class RemoteConfigManager : public VexaInstance<RemoteConfigManager> {
public:
    static constexpr const char* itemControlsKey = "item_control_json";
    static constexpr const char* initialGoldKey = "initial_gold_long";
    static constexpr const char* autoHintControlKey = "autoHint_control_json";
    static constexpr const char* levelIntervalsKey = "level_ints_json";
    static constexpr const char* timeIntervalsKey = "time_ints_json";
    static constexpr const char* intsCDKey = "ints_cd_long";
    static constexpr const char* dailyGiftKey = "dailyGift_long";
    static constexpr const char* piggyBankKey = "piggyBank_json";
    static constexpr const char* superHintKey = "superHint_json";
    static constexpr const char* dailyRewardKey = "dailyReward_long";
    static constexpr const char* abTestTagKey = "ABTestTag";
    static constexpr const char* levelTypeKey = "levelType";
    static constexpr const char* gardenControlKey = "garden_control_json";
    static constexpr const char* endlessTreasureKey = "endless_treasure_json";
    static constexpr const char* gardenGiftKey = "garden_gift_json";
    static constexpr const char* racingDuelKey = "racing_duel_json";
    static constexpr const char* ratingKey = "rating_json";
    static constexpr const char* petKey = "pet_json";
    static constexpr const char* firstPetGiftKey = "first_pet_gift_json";
    static constexpr const char* bonusPoolPetGiftKey = "bonus_pool_pet_gift_json";
    static constexpr const char* passKey = "pass_json";
    static constexpr const char* timeLimitPetPoolKey = "time_limit_pet_pool_json";
    static constexpr const char* treasureChestMultiplierKey = "treasure_chest_multiplier_long";
    static constexpr const char* multiGoldKey = "multi_gold_json";
    static constexpr const char* shopDailyAdRewardKey = "shop_daily_ad_reward_json";
    static constexpr const char* shopItemTagKey = "shopItemTag";
    static constexpr const char* homeIntervalsKey = "home_ints_long";
    static constexpr const char* timeIntervalsRewardKey = "time_ints_reward";
    static constexpr const char* sevenDaysTaskKey = "seven_days_task_long";
    static constexpr const char* diggingKey = "digging_json";

    static constexpr int ParamCount = 30;
    static constexpr int FirstParamId = 1001;

    // The feature managers' initialisation, in the order UpdateManagerData runs it.
    static constexpr std::array<std::string_view, 22> ManagerStepNames{
        "GamePlayManager::UpdateConfig",
        "AdManager::UpdateConfig",
        "ShopItemManager::Init",
        "DailyTaskManager::UpdateConfig",
        "SignManager::UpdateConfig",
        "PiggyBankManager::UpdateConfig",
        "ShopManager::UpdateConfig",
        "GardenManager::SetupFlowerInfo",
        "EndlessTreasureManager::Init",
        "GardenGiftManager::Init",
        "RacingDuelManager::Init",
        "PlayerInfoManager::InitData",
        "RatingManager::_RatingData",
        "PetManager::Init",
        "FirstPetGiftManager::Init",
        "BonusPoolPetGiftManager::Init",
        "PassManager::Init",
        "PetPoolTimeLimitManager::Init",
        "MultiGoldManager::Init",
        "ShopDailyAdRewardManager::Init",
        "SevenDaysTaskManager::Init",
        "DiggingManager::Init",
    };

    // Lets the platform component's push reach SyncNetworkRemoteConfig.
    static void RegisterGameProvider();

    // Takes every parameter from its stored copy or its default, then runs UpdateManagerData. Called once, when
    // preload has loaded the tables.
    void InitLocalRemoteConfig();
    // Runs HandOver, then the feature managers' initialisation in ManagerStepNames order. A step that throws is
    // logged and the next one still runs; a step nobody has registered is skipped.
    void UpdateManagerData();
    // Returns at once. On the frame loop, once the local load is done, parses every key from the platform
    // component's remote-configuration cache, saves the settings store and runs UpdateManagerData.
    void SyncNetworkRemoteConfig();
    // Parses every text RemoteDatas holds (the debug editor's edits) and runs UpdateManagerData. Answers the ids,
    // in id order, whose text the parameter did not take (it did not parse, or carried no value).
    std::vector<int> SyncRemoteItemData();
    // The RemoteValue of the "RemoteConfigInfo" row `id`; empty when the table or the row is missing.
    std::string GetDatatableRemoteConfig(RemoteParamType id) const;
    // The built-in default text of a parameter, used when its table default is missing or does not parse.
    static std::string_view BuiltInDefault(RemoteParamType id);
    // The settings-store key and the pushed key of a parameter.
    static std::string_view KeyOf(RemoteParamType id);

    // Registers what step `name` of ManagerStepNames runs; false for an unknown name.
    bool SetManagerStep(std::string_view name, std::function<void()> step);
    // Runs at every UpdateManagerData before the manager steps: hands the parsed values to the rooms above that are
    // given them rather than read them here (the content's English level set). Unset, nothing is handed.
    std::function<void()> HandOver;

    // Parses `text` into the parameter, writes its stored copy and records the text in RemoteDatas. An empty text,
    // "null" and an empty list change nothing; a text that does not parse is logged and changes nothing. True
    // when the parameter took the value.
    bool ParseRemoteParam(RemoteParamType id, const std::string& text, bool isNet = false);

    void ParseItemControlConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::ItemControl, text); }
    void ParseInitialGoldConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::InitialGold, text); }
    void ParseAutoHintControlConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::AutoHintControl, text);
    }
    void ParseLevelIntervalsConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::LevelIntervals, text);
    }
    void ParseTimeIntervalsConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::TimeIntervals, text);
    }
    void ParseIntsCDConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::IntsCD, text); }
    void ParseDailyGiftConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::DailyGift, text); }
    void ParsePiggyBankConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::PiggyBank, text); }
    void ParseSuperHintConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::SuperHint, text); }
    void ParseDailyRewardConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::DailyReward, text); }
    void ParseABTestTagConfigData(const std::string& text, bool isNet) {
        ParseRemoteParam(RemoteParamType::ABTestTag, text, isNet);
    }
    void ParseLevelTypeConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::LevelType, text); }
    void ParseGardenControlConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::GardenControl, text);
    }
    void ParseEndlessTreasureConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::EndlessTreasure, text);
    }
    void ParseGardenGiftConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::GardenGift, text); }
    void ParseRacingDuelConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::RacingDuel, text); }
    void ParseRatingConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::Rating, text); }
    void ParsePetConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::Pet, text); }
    void ParseFirstPetGiftConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::FirstPetGift, text); }
    void ParseBonusPoolPetGiftConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::BonusPoolPetGift, text);
    }
    void ParsePassConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::Pass, text); }
    void ParseTimeLimitPetPoolConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::TimeLimitPetPool, text);
    }
    void ParseTreasureChestMultiplierConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::TreasureChestMultiplier, text);
    }
    void ParseMultiGoldConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::MultiGold, text); }
    void ParseShopDailyAdRewardConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::ShopDailyAdReward, text);
    }
    void ParseShopItemTagConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::ShopItemTag, text); }
    void ParseHomeIntervalsConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::HomeIntervals, text);
    }
    void ParseTimeIntervalsRewardConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::TimeIntervalsReward, text);
    }
    void ParseSevenDaysTaskConfigData(const std::string& text) {
        ParseRemoteParam(RemoteParamType::SevenDaysTask, text);
    }
    void ParseDiggingConfigData(const std::string& text) { ParseRemoteParam(RemoteParamType::Digging, text); }

    const std::optional<ItemControlConfigData>& GetItemControl() const { return itemControl; }
    int GetInitialGold() const { return initialGold; }
    const std::optional<AutoHintControlConfigData>& GetAutoHintControl() const { return autoHintControl; }
    const std::optional<LevelIntervalConfigData>& GetLevelIntervals() const { return levelInterval; }
    const std::optional<TimeIntervalConfigData>& GetTimeIntervals() const { return timeInterval; }
    int GetIntsCD() const { return intsCD; }
    int GetDailyGift() const { return dailyGift; }
    const std::optional<PiggyBankConfigData>& GetPiggyBank() const { return piggyBank; }
    const std::optional<SuperHintConfigData>& GetSuperHint() const { return superHint; }
    int GetDailyReward() const { return dailyReward; }
    const std::string& GetABTestTag() const { return abTestTag; }
    const std::string& GetLevelType() const { return levelType; }
    const std::optional<GardenControlConfigData>& GetGardenControl() const { return gardenControl; }
    const std::optional<EndlessTreasureConfigData>& GetEndlessTreasure() const { return endlessTreasure; }
    const std::optional<GardenGiftConfigData>& GetGardenGift() const { return gardenGift; }
    const std::optional<RacingDuelConfigData>& GetRacingDuel() const { return racingDuel; }
    const std::optional<RatingConfigData>& GetRatingConfig() const { return rating; }
    const std::optional<PetConfigData>& GetPetConfig() const { return pet; }
    const std::optional<FirstPetGiftConfigData>& GetFirstPetGiftConfig() const { return firstPetGift; }
    const std::optional<BonusPoolPetGiftConfigData>& GetBonusPoolPetGiftConfig() const { return bonusPoolPetGift; }
    const std::optional<PassConfigData>& GetPassConfig() const { return pass; }
    const std::optional<TimeLimitPetPoolConfigData>& GetTimeLimitPetPoolConfig() const { return timeLimitPetPool; }
    int GetTreasureChestMultiplier() const { return treasureChestMultiplier; }
    const std::optional<MultiGoldConfigData>& GetMultiGoldConfig() const { return multiGold; }
    const std::optional<ShopDailyAdRewardConfigData>& GetShopDailyAdRewardConfig() const { return shopDailyAdReward; }
    const std::string& GetShopItemTag() const { return shopItemTag; }
    int GetHomeIntervals() const { return homeIntervals; }
    const std::string& GetTimeIntervalsReward() const { return timeIntervalsReward; }
    int GetSevenDaysTaskActiveLevel() const { return sevenDaysTaskActiveLevel; }
    const std::optional<DiggingConfigData>& GetDiggingConfig() const { return digging; }

    // The parsed values; records absent and integers 0 until InitLocalRemoteConfig.
    std::optional<ItemControlConfigData> itemControl;
    int initialGold = 0;
    std::optional<AutoHintControlConfigData> autoHintControl;
    std::optional<LevelIntervalConfigData> levelInterval;
    std::optional<TimeIntervalConfigData> timeInterval;
    int intsCD = 0;
    int dailyGift = 0;
    std::optional<PiggyBankConfigData> piggyBank;
    std::optional<SuperHintConfigData> superHint;
    std::optional<GardenControlConfigData> gardenControl;
    std::optional<EndlessTreasureConfigData> endlessTreasure;
    std::optional<GardenGiftConfigData> gardenGift;
    std::optional<RacingDuelConfigData> racingDuel;
    std::optional<RatingConfigData> rating;
    std::optional<PetConfigData> pet;
    std::optional<FirstPetGiftConfigData> firstPetGift;
    std::optional<BonusPoolPetGiftConfigData> bonusPoolPetGift;
    std::optional<PassConfigData> pass;
    std::optional<TimeLimitPetPoolConfigData> timeLimitPetPool;
    int treasureChestMultiplier = 0;
    std::optional<MultiGoldConfigData> multiGold;
    std::optional<ShopDailyAdRewardConfigData> shopDailyAdReward;
    std::string shopItemTag;
    int homeIntervals = 0;
    std::string timeIntervalsReward;
    int dailyReward = 0;
    std::string abTestTag;
    std::string levelType;
    int sevenDaysTaskActiveLevel = 0;
    std::optional<DiggingConfigData> digging;

    // The text each parameter was last parsed from, by id; in debug mode the local load puts here the default
    // text of every parameter it took from a stored copy. The debug editor shows and edits it.
    engine::OrderedMap<int, std::string> RemoteDatas;
    // True once InitLocalRemoteConfig has finished.
    bool HaveLoadLocalRemoteConfig = false;
    // The run-time debug flag (the unlocked debug panel); unset reads as off. Debug mode is this or the
    // configuration flag "IsGM".
    std::function<bool()> IsGMActive;
    // The configuration flag "IsGM" or the run-time debug flag.
    bool IsDebugMode() const;

private:
    friend class VexaInstance<RemoteConfigManager>;
    RemoteConfigManager() = default;

    std::array<std::function<void()>, ManagerStepNames.size()> m_ManagerSteps;
};
