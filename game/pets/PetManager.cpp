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
