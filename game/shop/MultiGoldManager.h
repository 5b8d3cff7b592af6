#pragma once

#include "framework/core/VexaInstance.h"

// The multiplied-gold offer: keeps its remote record.
class MultiGoldManager : public VexaInstance<MultiGoldManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<MultiGoldManager>;
    MultiGoldManager() = default;
};
