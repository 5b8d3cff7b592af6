/*
 * Builds newly gained pets and reads the stored record in two passes: once as a whole, then pet by
 * pet over NewPet values, with the key deciding the id.
 */
#include "game/pets/PetData.h"

#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaDebug.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>

PetData PetData::NewPet(int petId, const VexaPetParamInfo* row) {
    PetData pet;
    pet.ID = petId;
    pet.Level = 1;
    pet.Exp = 0;
    pet.IsNew = true;
    pet.PetState = ::PetState::Normal;
    pet.EnergyRecoverTime = 0;
    if (row) {
        pet.Name = row->DefaultName();
        pet.Energy = row->EnergyLimit();
    }
    return pet;
}

PetSaveData ReadPetSaveData(const std::string& text, const std::function<const VexaPetParamInfo*(int petId)>& rowOf) {
    const engine::json::Json json = engine::json::Parse(text);
    PetSaveData record = engine::json::FromJsonValue<PetSaveData>(json);
    // Leaving here means the at() calls below run only when the text did hold pets.
    if (record.Pets.Count() == 0)
        return record;
    // The reader has checked the kinds; the entries are read again over the values of a new pet.
    const auto& pets = json.at("Pets");
    const auto& keys = pets.at("_keys");
    const auto& values = pets.at("_values");
    // Keys and values are parallel arrays; the shorter one sets the count, so neither is read past
    // its end.
    const std::size_t count = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int id = keys[i].get<int>();
        PetData pet = PetData::NewPet(id, rowOf ? rowOf(id) : nullptr);
        // Only fields present in the entry are replaced: if Energy is absent and the row's limit
        // is 5, the pet keeps 5 and not 0.
        engine::json::FromJsonValueOverwrite(values[i], pet);
        if (pet.ID != id) {
            VexaDebug::Error("PetSaveData: the pet stored under id " + std::to_string(id) + " names itself " +
                             std::to_string(pet.ID) + "; it is read as pet " + std::to_string(id));
            pet.ID = id;
        }
        record.Pets.At(id) = std::move(pet);
    }
    return record;
}
