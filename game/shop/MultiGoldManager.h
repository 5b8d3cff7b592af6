#pragma once

#include "framework/core/VexaInstance.h"

// The multiplied-gold offer: keeps its remote record.
class MultiGoldManager : public VexaInstance<MultiGoldManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    // The multi-gold offer stays locked until its records exist.
    bool CheckIsUnlock(int offset) const {
        (void)offset;
        return false;
    }

    int InitCount = 0;

private:
    friend class VexaInstance<MultiGoldManager>;
    MultiGoldManager() = default;
};
