/*
 * Hands the remote configuration manager a set of named callbacks that set up the feature
 * managers, and the hand-over of the level type. The steps are only stored here: each callback
 * fetches its manager when it is run, so registering does not start any feature. GameEntry::Start
 * calls this before binding the entry. The order of the lines below does not decide the order in
 * which the steps run.
 */
#include "game/shell/ManagerSteps.h"

#include "game/content/LanguageManager.h"
#include "game/content/PlayerInfoManager.h"
#include "game/garden/DiggingManager.h"
#include "game/garden/GardenManager.h"
#include "game/home/RatingManager.h"
#include "game/pets/BonusPoolPetGiftManager.h"
#include "game/pets/FirstPetGiftManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetPoolTimeLimitManager.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/EndlessTreasureManager.h"
#include "game/shop/GardenGiftManager.h"
#include "game/shop/MultiGoldManager.h"
#include "game/shop/PiggyBankManager.h"
#include "game/shop/ShopDailyAdRewardManager.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/SignManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

void RegisterManagerSteps() {
    RemoteConfigManager& steps = *RemoteConfigManager::Instance();
    steps.HandOver = [] {
        // Read when the hand-over runs, not when it is registered, so it takes the level type that
        // the configuration holds at that moment.
        const std::string& levelType = RemoteConfigManager::Instance()->GetLevelType();
        LanguageManager::Instance()->SetEnglishLevelSet(LanguageManager::EnglishLevelSetOf(levelType));
    };
    // The string is the key of the step and has to match its entry in
    // RemoteConfigManager::ManagerStepNames exactly. The compiler does not compare it with the
    // call in the lambda, so renaming a method means checking the string as well.
    steps.SetManagerStep("GamePlayManager::UpdateConfig", [] { GamePlayManager::UpdateConfig(); });
    steps.SetManagerStep("AdManager::UpdateConfig", [] { AdManager::Instance()->UpdateConfig(); });
    steps.SetManagerStep("ShopItemManager::Init", [] { ShopItemManager::Instance()->Init(); });
    steps.SetManagerStep("DailyTaskManager::UpdateConfig", [] { DailyTaskManager::Instance()->UpdateConfig(); });
    steps.SetManagerStep("SignManager::UpdateConfig", [] { SignManager::Instance()->UpdateConfig(); });
    steps.SetManagerStep("PiggyBankManager::UpdateConfig", [] { PiggyBankManager::Instance()->UpdateConfig(); });
    steps.SetManagerStep("ShopManager::UpdateConfig", [] { ShopManager::Instance()->UpdateConfig(); });
    steps.SetManagerStep("GardenManager::SetupFlowerInfo", [] { GardenManager::Instance()->SetupFlowerInfo(); });
    steps.SetManagerStep("EndlessTreasureManager::Init", [] { EndlessTreasureManager::Instance()->Init(); });
    steps.SetManagerStep("GardenGiftManager::Init", [] { GardenGiftManager::Instance()->Init(); });
    steps.SetManagerStep("RacingDuelManager::Init", [] { RacingDuelManager::Instance()->Init(); });
    steps.SetManagerStep("PlayerInfoManager::InitData", [] { PlayerInfoManager::Instance()->InitData(); });
    // The key follows the method's name with its leading underscore; dropping the underscore would
    // make it a different key.
    steps.SetManagerStep("RatingManager::_RatingData", [] { RatingManager::Instance()->_RatingData(); });
    steps.SetManagerStep("PetManager::Init", [] { PetManager::Instance()->Init(); });
    steps.SetManagerStep("FirstPetGiftManager::Init", [] { FirstPetGiftManager::Instance()->Init(); });
    steps.SetManagerStep("BonusPoolPetGiftManager::Init", [] { BonusPoolPetGiftManager::Instance()->Init(); });
    steps.SetManagerStep("PassManager::Init", [] { PassManager::Instance()->Init(); });
    steps.SetManagerStep("PetPoolTimeLimitManager::Init", [] { PetPoolTimeLimitManager::Instance()->Init(); });
    steps.SetManagerStep("MultiGoldManager::Init", [] { MultiGoldManager::Instance()->Init(); });
    steps.SetManagerStep("ShopDailyAdRewardManager::Init", [] { ShopDailyAdRewardManager::Instance()->Init(); });
    steps.SetManagerStep("SevenDaysTaskManager::Init", [] { SevenDaysTaskManager::Instance()->Init(); });
    // A further manager needs its name in ManagerStepNames as well as a line here, because the run
    // goes through that list.
    steps.SetManagerStep("DiggingManager::Init", [] { DiggingManager::Instance()->Init(); });
}
