#pragma once

#include "framework/core/VexaInstance.h"

#include <string>

// Owns the pet record.
class PetManager : public VexaInstance<PetManager> {
public:
    // Answers the framework's questions about pets (the pet-coin balance, the number of pets).
    static void RegisterGameProvider();
    // Registers the reward items pets own: pet coins, eggs of the current pool and the egg's icon.
    void InitData() override;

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
    // Adds to the pet coins (a negative amount spends); kept for the run until the pet record takes it.
    void AddPetCoin(int amount) { m_PetCoin += amount; }
    // Queues num eggs of the pool (-1: the current one); counted until the pools and the egg screen exist.
    void AddPetEggs(int num, int poolId) {
        (void)poolId;
        PendingEggs += num;
    }
    // Opens the first queued egg; true when one was queued.
    bool TryUsePetEgg() {
        if (PendingEggs <= 0)
            return false;
        --PendingEggs;
        ++OpenedEggs;
        return true;
    }
    // The egg picture of the current pool.
    std::string GetCurPoolEggPath() const;

    int InitCount = 0;
    int LevelCoinPayouts = 0;
    int PendingEggs = 0;
    int OpenedEggs = 0;
    // The pool eggs are drawn from until the pool ticker sets it.
    int CurPoolId = 1;
    // The level pets unlock at; -1 keeps them locked.
    int activeLevel = -1;
    // The pet record's first-unlock flag: set from the start until the first free draw.
    bool IsFirstUnlock = true;
    // The step of the pet tutorial; 2 is the step the level screen hands on. The tutorial comes with the pet
    // screens, so the index stays 0 until then.
    int CurrentGuideIndex = 0;

private:
    friend class VexaInstance<PetManager>;
    PetManager() = default;

    int m_PetCoin = 0;
    int m_PetCount = 0;
};
