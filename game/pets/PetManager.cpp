#include "game/pets/PetManager.h"

#include "framework/core/Constant.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaGameProvider.h"
#include "game/pets/PetPoolTimeLimitManager.h"
#include "game/state/RewardItems.h"
#include "game/state/SaveManager.h"

void PetManager::RegisterGameProvider() {
    auto& entries = VexaGameProvider::Registered();
    entries.PetCoin = [] { return Instance()->PetCoin(); };
    entries.PetCount = [] { return Instance()->PetCount(); };
}

void PetManager::InitData() {
    VexaInstance::InitData();
    using Notification = Constant::Notification;
    auto& items = *RewardItems::Instance();
    items.RegisterGrant(ShopItemType::PetCoin, [](int num, const RewardAnimations& animations) {
        Instance()->AddPetCoin(num);
        if (animations.PetCoin)
            VexaNotification::Push(Instance().get(), Notification::EventId_ShowGoldEffect,
                                   std::string(Notification::RefreshPetCoinAni), {});
    });
    items.RegisterGrant(ShopItemType::PetEggCurrentPool, [](int num, const RewardAnimations&) {
        auto& pets = *Instance();
        pets.AddPetEggs(num, -1);
        pets.TryUsePetEgg();
    });
    items.RegisterIcon(static_cast<int>(ShopItemType::PetEggCurrentPool), [] {
        const auto& limited = *PetPoolTimeLimitManager::Instance();
        const auto pools = limited.GetInTimePool();
        if (pools && !pools->empty())
            return limited.GetLimitedTimeEggSpritePath(pools->front());
        return Instance()->GetCurPoolEggPath();
    });
}

bool PetManager::CheckIsUnlock(int offset) const {
    return activeLevel != -1 && SaveManager::Instance()->_PlayerData().Level + offset >= activeLevel;
}

std::string PetManager::GetCurPoolEggPath() const {
    switch (CurPoolId) {
    case 1:
        return "Pet/Sprites/ui_Pet_egg_3";
    case 2:
        return "Pet/Sprites/ui_Pet_egg_2";
    case 3:
        return "Pet/Sprites/ui_Pet_egg_4";
    case 4:
        return "Pet/Sprites/ui_Pet_egg_1";
    default:
        return "Pet/Sprites/ui_Pet_egg_5";
    }
}
