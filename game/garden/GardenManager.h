#pragma once

#include "framework/core/VexaInstance.h"

// The garden: caches the flower and garden-scene rows.
class GardenManager : public VexaInstance<GardenManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void SetupFlowerInfo() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<GardenManager>;
    GardenManager() = default;
};
