#pragma once

#include "framework/core/VexaInstance.h"

// The bonus-pool pet gift: keeps its gift rows and remote record.
class BonusPoolPetGiftManager : public VexaInstance<BonusPoolPetGiftManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<BonusPoolPetGiftManager>;
    BonusPoolPetGiftManager() = default;
};
