/*
 * Applies exp gains to owned pets and answers how much exp a level needs. TryChangePetExp looks up
 * the need for the pet's present level, lets GainExp change the record in place and saves it; a
 * need of -1 stops the rise but not the gathering of exp.
 */
#include "game/pets/PetLevels.h"

#include "framework/core/VexaDebug.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/pets/PetManager.h"

#include <string>

int PetLevels::NeedExp(const std::vector<int>& levelExp, int level, int maxLevel) {
    if (level >= maxLevel || level < 0 || level >= static_cast<int>(levelExp.size()))
        return -1;
    return levelExp[level];
}

bool PetLevels::GainExp(int& level, int& exp, int amount, int need) {
    exp += amount;
    // With need 100, exp 90 and a gain of 250, the pet rises once and keeps 240; the surplus
    // counts at the next gain.
    if (need == -1 || exp < need)
        return false;
    exp -= need;
    ++level;
    return true;
}

bool PetManager::TryChangePetExp(int petId, int amount) {
    PetData* pet = FindPet(petId);
    if (!pet)
        return false;
    // Taken before GainExp overwrites both values, so the state before the gain can still be read.
    TempExp = pet->Exp;
    TempLevel = pet->Level;
    if (PetLevels::GainExp(pet->Level, pet->Exp, amount, GetNextLevelExp(petId)))
        VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::petUpgrade, std::to_string(petId),
                                                               pet->Level);
    SavePetData();
    return true;
}

int PetManager::GetNextLevelExp(int petId) {
    const PetData* pet = FindPet(petId);
    return pet ? GetCustomLevelExp(petId, pet->Level) : -1;
}

int PetManager::GetCustomLevelExp(int petId, int level) {
    const int maxLevel = GetPetMaxLevel(petId);
    // The top level is an ordinary -1 and returns without a log; a -1 further down means the table
    // lacks an entry and is reported.
    if (level >= maxLevel)
        return -1;
    const int quality = GetPetQuality(petId);
    const VexaPetUpgradeInfo* row = GetPetUpgradeInfo(quality);
    const int need = row ? PetLevels::NeedExp(row->Level(), level, maxLevel) : -1;
    if (need == -1)
        VexaDebug::Error("PetUpgradeInfo: quality " + std::to_string(quality) + " has no exp for level " +
                         std::to_string(level) + "; pet " + std::to_string(petId) + " stays at its level");
    return need;
}

bool PetManager::CheckIsFirstGetPet(int petId) {
    const PetData* pet = FindPet(petId);
    return pet && pet->Exp == 0 && pet->Level == 1;
}

bool PetManager::CheckIsJustUpgrade(int petId) {
    const PetData* pet = FindPet(petId);
    // Exp is 0 above level 1 when a gain met the need exactly, such as 60 + 40 against 100.
    return pet && pet->Exp == 0 && pet->Level != 1;
}
