#pragma once

#include "framework/core/VexaInstance.h"

// The piggy bank: takes its record from the remote configuration.
class PiggyBankManager : public VexaInstance<PiggyBankManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void UpdateConfig() { ++InitCount; }

    int InitCount = 0;
    // Piggy banks bought and piggy banks claimed; stored until the piggy-bank record exists.
    int BuyTimes = 0;
    int GetTimes = 0;

private:
    friend class VexaInstance<PiggyBankManager>;
    PiggyBankManager() = default;
};
