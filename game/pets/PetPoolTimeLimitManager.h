#pragma once

#include "framework/core/VexaInstance.h"

// The limited-time pet pools: keeps their remote pools and table rows.
class PetPoolTimeLimitManager : public VexaInstance<PetPoolTimeLimitManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<PetPoolTimeLimitManager>;
    PetPoolTimeLimitManager() = default;
};
