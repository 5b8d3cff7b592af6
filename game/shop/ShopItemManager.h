#pragma once

#include "framework/core/VexaInstance.h"

// The shop's item rows: picks the shop table variant and fills the shop, gift and endless-treasure rows.
class ShopItemManager : public VexaInstance<ShopItemManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<ShopItemManager>;
    ShopItemManager() = default;
};
