#pragma once

#include "framework/core/VexaInstance.h"

// The garden: caches the flower and garden-scene rows.
class GardenManager : public VexaInstance<GardenManager> {
public:
    // Registers seeds as a reward item and answers the saved garden's slot count and flower arrivals.
    void InitData() override;
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void SetupFlowerInfo() { ++InitCount; }
    // The slot count (FlowerCount) of the garden-scene row of the scene on show; 0 without the table or the row.
    int GetCurrentFlowerMaxCount() const;
    // Counts the checks until the scene unlock rule exists.
    void TryUnlockScene() { ++UnlockCheckCount; }
    // Seeds won wait here until ConvertTempSeed moves them into the seed stock.
    void AddTempSeed(int num) { TempSeed += num; }
    void ConvertTempSeed() {
        Seed += TempSeed;
        TempSeed = 0;
    }

    // Seeds collected in a level that was left unfinished are dropped.
    void ClearTempSeed() { TempSeed = 0; }
    // The garden stays off until its scene records exist.
    bool CheckIsActive(int offset) const {
        (void)offset;
        return false;
    }

    // The first-seed tip of the level screen has not been shown yet.
    bool IsFirstShowSeed() const { return FirstShowSeed; }
    void SetNotFirstShowSeed() { FirstShowSeed = false; }

    int InitCount = 0;
    int UnlockCheckCount = 0;
    // Kept for the run until the garden record takes them.
    int TempSeed = 0;
    int Seed = 0;
    bool FirstShowSeed = true;

private:
    friend class VexaInstance<GardenManager>;
    GardenManager() = default;
};
