#include "game/garden/GardenManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RewardItems.h"
#include "game/state/SaveManager.h"
#include "game/tables/VexaGameTables.h"

#include <string>

void GardenManager::InitData() {
    VexaInstance::InitData();
    using Notification = Constant::Notification;
    RewardItems::Instance()->RegisterGrant(ShopItemType::Seed, [](int num, const RewardAnimations&) {
        auto& garden = *Instance();
        garden.AddTempSeed(num);
        garden.ConvertTempSeed();
        VexaNotification::Push(Instance().get(), Notification::EventId_Garden,
                               std::string(Notification::RefreshGardenSeedProgress), {});
        VexaNotification::Push(Instance().get(), Notification::EventId_Setting,
                               std::string(Notification::RefreshGardenBtn), {});
    });
    auto& hooks = *PlayerStateHooks::Instance();
    hooks.CurrentFlowerMaxCount = [] { return Instance()->GetCurrentFlowerMaxCount(); };
    hooks.FlowerCollected = [] { Instance()->TryUnlockScene(); };
}

int GardenManager::GetCurrentFlowerMaxCount() const {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaGardenSceneInfo>() : nullptr;
    const auto row = table ? table->GetDataRow(SaveManager::Instance()->EquipedScene()) : nullptr;
    return row ? row->FlowerCount() : 0;
}
