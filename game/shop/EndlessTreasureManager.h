#pragma once

#include "framework/core/VexaInstance.h"

// The endless treasure: keeps the rows the shop items filled.
class EndlessTreasureManager : public VexaInstance<EndlessTreasureManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<EndlessTreasureManager>;
    EndlessTreasureManager() = default;
};
