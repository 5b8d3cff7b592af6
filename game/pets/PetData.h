#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/core/VexaSerializableDictionary.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class VexaPetParamInfo;

// The production state of a pet. A pet that is not equipped is only ever Normal or Rest.
enum class PetState : int {
    Normal = 0,
    Producing = 1,
    ProductionFinished = 2,
    Rest = 3,
};

// A pet animation: Play, Eat and Drink are the production animations, Idle and Asleep are shown outside production.
enum class PetAniState : int {
    Idle = 0,
    Play = 1,
    Eat = 2,
    Drink = 3,
    Asleep = 4,
};

// The family of quality backgrounds a picture lookup chooses from.
enum class PetBgType : int {
    SmallCard = 0,
    Head = 1,
    BigCard = 2,
    Frameless = 3,
};

// The variant of a side-product picture.
enum class PropVisualType : int {
    SingleColor = 0,
    Colours = 1,
};

// One owned pet, saved inside the pet record.
struct PetData {
    // The pet's row position in "PetParamInfo".
    int ID = 0;
    std::string Name;
    int Level = 1;
    // Exp gathered towards the next level.
    int Exp = 1;
    // Productions left before the pet must rest.
    int Energy = 0;
    // Not looked at since it was gained.
    bool IsNew = false;
    ::PetState PetState = ::PetState::Normal;
    // End of the current rest, UTC unix seconds; 0 before the first rest.
    int64_t EnergyRecoverTime = 0;

    bool operator==(const PetData&) const = default;

    // The pet as it is when gained: its row's name and full energy, level 1, no exp, new. Without a row the name
    // stays empty and the energy 0.
    static PetData NewPet(int petId, const VexaPetParamInfo* row);

    VEXA_JSON_RECORD(PetData, VEXA_FIELD(ID), VEXA_FIELD(Name), VEXA_FIELD(Level), VEXA_FIELD(Exp), VEXA_FIELD(Energy),
                     VEXA_FIELD(IsNew), VEXA_FIELD(PetState), VEXA_FIELD(EnergyRecoverTime))
};

// The player's pets, saved under "PetSaveDataKey". The values here are those of a new player.
struct PetSaveData {
    // -1 while no pet is equipped.
    int CurrentEquipPetId = -1;
    int PetCoin = 0;
    // Owned pets by id, in the order they were gained; pets are never removed.
    VexaSerializableDictionary<int, PetData> Pets;
    // The pet home screen's first-unlock steps are still due.
    bool IsFirstUnlock = true;
    // Pet tutorial step, 0 to 5; 5 is finished.
    int GuideIndex = 0;
    // Start of the rotating-pool clock, UTC unix seconds; 0 until started.
    int64_t StartLotteryTime = 0;
    // Start of the equipped pet's running production, UTC unix seconds; 0 while none runs.
    int64_t StartProductionTime = 0;
    int CompleteLotteryGuideLevel = 0;
    // Pending eggs in arrival order, each its pool: a rotating pool number, or 1000 + a limited pool id. Absent
    // until the first egg.
    std::optional<std::vector<int>> PetEggs;
    bool NotFirstPetRepetition = false;
    // The one guaranteed quality-4 draw has been made.
    bool EnteredLotteryInBonus = false;
    PetAniState CurrentPetAniState = PetAniState::Play;
    int64_t AdPetCoinDateStamp = 0;
    int AdPetCoinTimeThisDay = 0;

    VEXA_JSON_RECORD(PetSaveData, VEXA_FIELD(CurrentEquipPetId), VEXA_FIELD(PetCoin), VEXA_FIELD(Pets),
                     VEXA_FIELD(IsFirstUnlock), VEXA_FIELD(GuideIndex), VEXA_FIELD(StartLotteryTime),
                     VEXA_FIELD(StartProductionTime), VEXA_FIELD(CompleteLotteryGuideLevel), VEXA_FIELD(PetEggs),
                     VEXA_FIELD(NotFirstPetRepetition), VEXA_FIELD(EnteredLotteryInBonus),
                     VEXA_FIELD(CurrentPetAniState), VEXA_FIELD(AdPetCoinDateStamp), VEXA_FIELD(AdPetCoinTimeThisDay))
};

// Reads a stored pet record. A pet entry lacking a field takes the value a newly gained pet has
// (PetData::NewPet with the row `rowOf` gives for its id), not the plain PetData defaults; an entry's id is its
// key. Throws, as the record reader does, when the text is not a pet record.
PetSaveData ReadPetSaveData(const std::string& text, const std::function<const VexaPetParamInfo*(int petId)>& rowOf);
