#pragma once

#include "framework/core/VexaInstance.h"

// The shop's daily ad reward: keeps its remote record and its shop row.
class ShopDailyAdRewardManager : public VexaInstance<ShopDailyAdRewardManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<ShopDailyAdRewardManager>;
    ShopDailyAdRewardManager() = default;
};
