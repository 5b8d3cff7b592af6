#pragma once

#include "framework/core/VexaInstance.h"

// The digging event: keeps its remote record.
class DiggingManager : public VexaInstance<DiggingManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<DiggingManager>;
    DiggingManager() = default;
};
