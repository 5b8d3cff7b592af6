#pragma once

#include "framework/core/VexaInstance.h"

// The racing duel: loads its record and its table row.
class RacingDuelManager : public VexaInstance<RacingDuelManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<RacingDuelManager>;
    RacingDuelManager() = default;
};
