/*
 * Opens, ticks and closes one lobby screen on top of HomeScreenBase, which holds the views and
 * most of the popup rules. Opening starts or hides the mask and then runs HandleOpen, which fills
 * the screen, subscribes to notifications and lets the offers compete for one forced popup. While
 * the screen is open, OnUpdate refreshes three time labels about once a second.
 */
#include "game/home/HomeForm.h"

#include "framework/core/VexaDebug.h"
#include "game/garden/GardenManager.h"
#include "game/home/HomeOffers.h"
#include "game/shop/AdManager.h"
#include "game/shop/DecorateManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

void HomeForm::RegisterComponentType() {
    RegisterFormType<HomeForm>("HomeForm");
}

void HomeForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    // The pointer form of any_cast gives null for a wrong type instead of throwing, and null
    // counts as false below.
    const bool* startUp = std::any_cast<bool>(&userData);
    if (!startUp)
        VexaDebug::Error("HomeForm: the opening user data must be a boolean.");
    StartMask(startUp && *startUp);
    HandleOpen();
}

void HomeForm::OnClose(bool isShutdown, std::any userData) {
    HomeScreenBase::OnClose(isShutdown, userData);
    Unsubscribe({HomeNotification, FeatureNotification});
}

void HomeForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!TickSecond(realElapseSeconds))
        return;
    UpdatePassTime();
    UpdateSevenDaysTaskTime();
    UpdateDiggingTime();
}

void HomeForm::HandleOpen() {
    // Must be cleared before the handlers run. Their order is their priority: ads pack, endless
    // treasure, digging, garden gift; once one sets the flag, the later ones do not force.
    haveForcePopup = false;
    SetHardVisual();
    SevenDaysTaskManager::Instance()->TryShowBubble();
    SetShown(dailyTaskBtn, DailyTaskManager::Instance()->CheckIsActive());
    SetShown(gardenBtn, GardenManager::Instance()->CheckIsActive(-1));
    SetShown(passBtn, PassManager::Instance()->CheckHaveShow(0));
    SetLevelText();
    Subscribe({HomeNotification, FeatureNotification});
    DecorateManager::Instance()->SetSpriteOfBackground(bgImage, false);
    InitPeriphery();
    if (AdManager::Instance()->TryForcePopupRemoveAdsPackForm())
        haveForcePopup = true;
    HandleEndlessTreasure();
    HandleSevenDaysTask();
    HandleDigging();
    HandleGardenGift();
    HandleRacingDuel();
    ShowDebugPanel(true);
}

void HomeForm::OnHomeEvent(const std::string& key, std::any userData) {
    if (key == "RefreshBackground")
        DecorateManager::Instance()->SetSpriteOfBackground(bgImage, false);
    else
        HomeScreenBase::OnHomeEvent(key, std::move(userData));
}
