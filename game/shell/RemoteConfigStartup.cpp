/*
 * Runs the local start-up load, which initialises the feature managers one after another in a
 * fixed order. InitLocalRemoteConfig sets its flag after UpdateManagerData, so the flag turns true
 * once the whole sequence has returned.
 */
#include "game/content/PlayerInfoManager.h"
#include "game/garden/DiggingManager.h"
#include "game/garden/GardenManager.h"
#include "game/home/RatingManager.h"
#include "game/pets/BonusPoolPetGiftManager.h"
#include "game/pets/FirstPetGiftManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetPoolTimeLimitManager.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/shell/RemoteConfigManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/EndlessTreasureManager.h"
#include "game/shop/GardenGiftManager.h"
#include "game/shop/MultiGoldManager.h"
#include "game/shop/PiggyBankManager.h"
#include "game/shop/ShopDailyAdRewardManager.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/SignManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

void RemoteConfigManager::InitLocalRemoteConfig() {
    UpdateManagerData();
    // Set last, so a manager that tests the flag during the first load still sees false.
    HaveLoadLocalRemoteConfig = true;
}

// The calls run one by one in the written order, and each call of this method repeats the whole
// sequence. A manager whose initialisation reads another manager's data has to stand below it, so
// check such dependencies before moving a line or adding one.
void RemoteConfigManager::UpdateManagerData() {
    GamePlayManager::UpdateConfig();
    AdManager::Instance()->UpdateConfig();
    // The shop items come first: later managers keep the rows they fill.
    ShopItemManager::Instance()->Init();
    DailyTaskManager::Instance()->UpdateConfig();
    SignManager::Instance()->UpdateConfig();
    PiggyBankManager::Instance()->UpdateConfig();
    ShopManager::Instance()->UpdateConfig();
    GardenManager::Instance()->SetupFlowerInfo();
    EndlessTreasureManager::Instance()->Init();
    GardenGiftManager::Instance()->Init();
    RacingDuelManager::Instance()->Init();
    PlayerInfoManager::Instance()->InitData();
    RatingManager::Instance()->_RatingData();
    PetManager::Instance()->Init();
    FirstPetGiftManager::Instance()->Init();
    BonusPoolPetGiftManager::Instance()->Init();
    PassManager::Instance()->Init();
    PetPoolTimeLimitManager::Instance()->Init();
    MultiGoldManager::Instance()->Init();
    ShopDailyAdRewardManager::Instance()->Init();
    SevenDaysTaskManager::Instance()->Init();
    DiggingManager::Instance()->Init();
}
