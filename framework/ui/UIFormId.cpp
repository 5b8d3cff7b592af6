/*
 * Translates between UIFormId values and their enumerator names, and tells whether a number is a
 * known form at all. One constexpr table of id and name pairs backs all three functions, so they
 * agree with each other on which ids exist. The table holds no mutable state, and being constexpr
 * it is ready before any code runs, so callers need no set-up and no order of calls.
 */
#include "framework/ui/UIFormId.h"

#include "engine/base/EnumNames.h"

namespace {

// Has to be kept in step with the enum by hand: an enumerator added there without an entry here
// still compiles, but ToString gives its number, TryParseUIFormId refuses its name and IsDefined
// answers false. The name is a separate string literal, so renaming an enumerator means changing
// both halves of its pair.
constexpr auto kNames = engine::MakeEnumNames<UIFormId>({
    {UIFormId::HomeForm, "HomeForm"},
    {UIFormId::GamePlayForm, "GamePlayForm"},
    {UIFormId::ReceiveAwardForm, "ReceiveAwardForm"},
    {UIFormId::FreeCoinForm, "FreeCoinForm"},
    {UIFormId::SettingForm, "SettingForm"},
    {UIFormId::ResultForm, "ResultForm"},
    {UIFormId::RewardsGetForm, "RewardsGetForm"},
    {UIFormId::GuideForm, "GuideForm"},
    {UIFormId::MsgDialog, "MsgDialog"},
    {UIFormId::LanguageForm, "LanguageForm"},
    {UIFormId::AdTipsForm, "AdTipsForm"},
    {UIFormId::ShopForm, "ShopForm"},
    {UIFormId::PiggyBankForm, "PiggyBankForm"},
    {UIFormId::SignForm, "SignForm"},
    {UIFormId::DailyTaskForm, "DailyTaskForm"},
    {UIFormId::DailyTaskGuideForm, "DailyTaskGuideForm"},
    {UIFormId::LoadingForm, "LoadingForm"},
    {UIFormId::GardenForm, "GardenForm"},
    {UIFormId::GardenPlayGuideForm, "GardenPlayGuideForm"},
    {UIFormId::GardenIllustrationsForm, "GardenIllustrationsForm"},
    {UIFormId::GardenDecorateForm, "GardenDecorateForm"},
    {UIFormId::FlowerUpgradeForm, "FlowerUpgradeForm"},
    {UIFormId::GardenFlowerGuideForm, "GardenFlowerGuideForm"},
    {UIFormId::GardenReceiveForm, "GardenReceiveForm"},
    {UIFormId::FlowerGetForm, "FlowerGetForm"},
    {UIFormId::EndlessTreasureForm, "EndlessTreasureForm"},
    {UIFormId::GardenGiftForm, "GardenGiftForm"},
    {UIFormId::AvatarForm, "AvatarForm"},
    {UIFormId::RacingDuelInitForm, "RacingDuelInitForm"},
    {UIFormId::RacingDuelMatchForm, "RacingDuelMatchForm"},
    {UIFormId::RacingDuelSettlementForm, "RacingDuelSettlementForm"},
    {UIFormId::RacingScoreForm, "RacingScoreForm"},
    {UIFormId::RatingForm, "RatingForm"},
    {UIFormId::FeedbackForm, "FeedbackForm"},
    {UIFormId::LevelResetForm, "LevelResetForm"},
    {UIFormId::PetResultForm, "PetResultForm"},
    {UIFormId::PetHomeForm, "PetHomeForm"},
    {UIFormId::PetBonusesForm, "PetBonusesForm"},
    {UIFormId::PetBonusPoolForm, "PetBonusPoolForm"},
    {UIFormId::PetCultivateGuideForm, "PetCultivateGuideForm"},
    {UIFormId::PetIllustrationsForm, "PetIllustrationsForm"},
    {UIFormId::PetInfoForm, "PetInfoForm"},
    {UIFormId::PetPlayGuideForm, "PetPlayGuideForm"},
    {UIFormId::PetProbForm, "PetProbForm"},
    {UIFormId::PetRenameForm, "PetRenameForm"},
    {UIFormId::PetRepetitionForm, "PetRepetitionForm"},
    {UIFormId::PetSwapForm, "PetSwapForm"},
    {UIFormId::PetUnlockForm, "PetUnlockForm"},
    {UIFormId::PetCoinNotEnoughForm, "PetCoinNotEnoughForm"},
    {UIFormId::PetOpenEggForm, "PetOpenEggForm"},
    {UIFormId::FirstPetGiftForm, "FirstPetGiftForm"},
    {UIFormId::BonusPoolPetGiftForm, "BonusPoolPetGiftForm"},
    {UIFormId::PassForm, "PassForm"},
    {UIFormId::PassUnlockForm, "PassUnlockForm"},
    {UIFormId::PetLimitedBonusPoolForm, "PetLimitedBonusPoolForm"},
    {UIFormId::MultiGoldForm, "MultiGoldForm"},
    {UIFormId::RemoveAdPackForm, "RemoveAdPackForm"},
    {UIFormId::GardenScene1Form, "GardenScene1Form"},
    {UIFormId::GardenScene2Form, "GardenScene2Form"},
    {UIFormId::SevenDaysTaskForm, "SevenDaysTaskForm"},
    {UIFormId::SevenDaysTaskBubbleForm, "SevenDaysTaskBubbleForm"},
    {UIFormId::SevenDaysTaskRewardsForm, "SevenDaysTaskRewardsForm"},
    {UIFormId::DiggingForm, "DiggingForm"},
    {UIFormId::DiggingGuideForm, "DiggingGuideForm"},
    {UIFormId::GameEditorForm, "GameEditorForm"},
    {UIFormId::RemoteConfigEditorForm, "RemoteConfigEditorForm"},
});

} // namespace

// Serves for messages as well as for known ids, since it has an answer for every value: 111 gives
// "ShopForm", while 164, which lies between the game forms and the debug tools, gives "164".
std::string ToString(UIFormId uiFormId) {
    return kNames.NameOrNumber(uiFormId);
}

// Not a full inverse of ToString: "ShopForm" gives 111, but the number text "164" that ToString
// makes for an unknown id gives none, and so does "shopform".
std::optional<UIFormId> TryParseUIFormId(std::string_view name) {
    return kNames.Parse(name);
}

// Useful after a cast from int, because the enum's fixed underlying type lets it hold any int,
// named or not.
bool IsDefined(UIFormId uiFormId) {
    return kNames.Contains(uiFormId);
}
