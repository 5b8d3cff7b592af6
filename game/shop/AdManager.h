#pragma once

#include "framework/core/VexaInstance.h"

// Interstitial and rewarded ads: takes the ad intervals of the remote configuration.
class AdManager : public VexaInstance<AdManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void UpdateConfig() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<AdManager>;
    AdManager() = default;
};
