#include "game/pets/PetManager.h"

#include "framework/platform/VexaGameProvider.h"

void PetManager::RegisterGameProvider() {
    auto& entries = VexaGameProvider::Registered();
    entries.PetCoin = [] { return Instance()->PetCoin(); };
    entries.PetCount = [] { return Instance()->PetCount(); };
}
