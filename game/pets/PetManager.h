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

    // Runs at every remote-configuration apply; counts the runs until the pet record and tables exist.
    void Init() { ++InitCount; }
    // Pets are unlocked when activeLevel is not -1 and the player's level + offset reaches it.
    bool CheckIsUnlock(int offset) const;
    // The first free pet draw has not happened yet.
    bool CheckIsFirstUnlock() const { return IsFirstUnlock; }

    // The pet coins of a completed level; counts the pay-outs until the pet record takes them.
    void AddPetCoinAfterLevelComplete() { ++LevelCoinPayouts; }

    int InitCount = 0;
    int LevelCoinPayouts = 0;
    // The level pets unlock at; -1 keeps them locked.
    int activeLevel = -1;
    // The pet record's first-unlock flag: set from the start until the first free draw.
    bool IsFirstUnlock = true;

private:
    friend class VexaInstance<PetManager>;
    PetManager() = default;

    int m_PetCoin = 0;
    int m_PetCount = 0;
};
