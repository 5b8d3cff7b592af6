#pragma once

#include "framework/core/VexaInstance.h"

// Owns the pet record.
class PetManager : public VexaInstance<PetManager> {
public:
    // Answers the framework's questions about pets (the pet-coin balance, the number of pets).
    static void RegisterGameProvider();

    // The pet-coin balance of the pet record.
    int PetCoin() const { return m_PetCoin; }
    // The number of pets the player owns.
    int PetCount() const { return m_PetCount; }

private:
    friend class VexaInstance<PetManager>;
    PetManager() = default;

    int m_PetCoin = 0;
    int m_PetCount = 0;
};
