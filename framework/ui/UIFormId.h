#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every form of the game: 100 to 163 without gaps, then the debug tools. Game code opens, queries and closes forms
// by these ids through UIExtension; each id has one row in the form table.
enum class UIFormId : int {
    HomeForm = 100,
    GamePlayForm = 101,
    ReceiveAwardForm = 102,
    FreeCoinForm = 103,
    SettingForm = 104,
    ResultForm = 105,
    RewardsGetForm = 106,
    GuideForm = 107,
    MsgDialog = 108,
    LanguageForm = 109,
    AdTipsForm = 110,
    ShopForm = 111,
    PiggyBankForm = 112,
    SignForm = 113,
    DailyTaskForm = 114,
    DailyTaskGuideForm = 115,
    LoadingForm = 116,
    GardenForm = 117,
    GardenPlayGuideForm = 118,
    GardenIllustrationsForm = 119,
    GardenDecorateForm = 120,
    FlowerUpgradeForm = 121,
    GardenFlowerGuideForm = 122,
    GardenReceiveForm = 123,
    FlowerGetForm = 124,
    EndlessTreasureForm = 125,
    GardenGiftForm = 126,
    AvatarForm = 127,
    RacingDuelInitForm = 128,
    RacingDuelMatchForm = 129,
    RacingDuelSettlementForm = 130,
    RacingScoreForm = 131,
    RatingForm = 132,
    FeedbackForm = 133,
    LevelResetForm = 134,
    PetResultForm = 135,
    PetHomeForm = 136,
    PetBonusesForm = 137,
    PetBonusPoolForm = 138,
    PetCultivateGuideForm = 139,
    PetIllustrationsForm = 140,
    PetInfoForm = 141,
    PetPlayGuideForm = 142,
    PetProbForm = 143,
    PetRenameForm = 144,
    PetRepetitionForm = 145,
    PetSwapForm = 146,
    PetUnlockForm = 147,
    PetCoinNotEnoughForm = 148,
    PetOpenEggForm = 149,
    FirstPetGiftForm = 150,
    BonusPoolPetGiftForm = 151,
    PassForm = 152,
    PassUnlockForm = 153,
    PetLimitedBonusPoolForm = 154,
    MultiGoldForm = 155,
    RemoveAdPackForm = 156,
    GardenScene1Form = 157,
    GardenScene2Form = 158,
    SevenDaysTaskForm = 159,
    SevenDaysTaskBubbleForm = 160,
    SevenDaysTaskRewardsForm = 161,
    DiggingForm = 162,
    DiggingGuideForm = 163,
    GameEditorForm = 888,
    RemoteConfigEditorForm = 889,
};

// The enumerator's name ("ShopForm"); an id that names no form gives its decimal number.
std::string ToString(UIFormId uiFormId);
// The id of an enumerator name (exact case); none for any other text.
std::optional<UIFormId> TryParseUIFormId(std::string_view name);
// Whether the number names a form.
bool IsDefined(UIFormId uiFormId);
