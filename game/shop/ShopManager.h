#pragma once

#include "framework/core/VexaInstance.h"

#include <vector>

// The shop: what the account already owns.
class ShopManager : public VexaInstance<ShopManager> {
public:
    // Takes the products the store reports as owned from the platform component.
    static void RegisterGameProvider();

    // Adds the pay id to ReturnPayList unless it is already there.
    void AddReturnPayData(int payId);
    // Runs at every remote-configuration apply; counts the runs until the prices it takes exist.
    void UpdateConfig() { ++UpdateConfigCount; }

    int UpdateConfigCount = 0;

    // Pay ids of the products the account already owns, in the order they were reported.
    std::vector<int> ReturnPayList;

private:
    friend class VexaInstance<ShopManager>;
    ShopManager() = default;
};
