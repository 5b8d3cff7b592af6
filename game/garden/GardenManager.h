#pragma once

#include "framework/core/VexaInstance.h"

// The garden: caches the flower and garden-scene rows.
class GardenManager : public VexaInstance<GardenManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void SetupFlowerInfo() { ++InitCount; }
    // The slot count (FlowerCount) of the garden-scene row of the scene on show; 0 without the table or the row.
    int GetCurrentFlowerMaxCount() const;
    // Counts the checks until the scene unlock rule exists.
    void TryUnlockScene() { ++UnlockCheckCount; }

    int InitCount = 0;
    int UnlockCheckCount = 0;

private:
    friend class VexaInstance<GardenManager>;
    GardenManager() = default;
};
