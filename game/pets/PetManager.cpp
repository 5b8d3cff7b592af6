#include "game/pets/PetManager.h"

#include "framework/platform/VexaGameProvider.h"
#include "game/shell/SaveManager.h"

void PetManager::RegisterGameProvider() {
    auto& entries = VexaGameProvider::Registered();
    entries.PetCoin = [] { return Instance()->PetCoin(); };
    entries.PetCount = [] { return Instance()->PetCount(); };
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
