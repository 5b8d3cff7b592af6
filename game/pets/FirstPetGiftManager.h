#pragma once

#include "framework/core/VexaInstance.h"

// The first pet gift: keeps its gift rows and remote record.
class FirstPetGiftManager : public VexaInstance<FirstPetGiftManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<FirstPetGiftManager>;
    FirstPetGiftManager() = default;
};
