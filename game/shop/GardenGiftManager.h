#pragma once

#include "framework/core/VexaInstance.h"

// The garden gift: keeps the gift rows the shop items filled.
class GardenGiftManager : public VexaInstance<GardenGiftManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<GardenGiftManager>;
    GardenGiftManager() = default;
};
