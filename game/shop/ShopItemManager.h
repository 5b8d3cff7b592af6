#pragma once

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaInstance.h"
#include "game/tables/VexaGameTables.h"

#include <functional>
#include <memory>
#include <vector>

// The shop's item rows: picks the shop table variant and fills the shop, gift and endless-treasure rows.
class ShopItemManager : public VexaInstance<ShopItemManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    // The shop row of the pay id, or none. Reads the "ShopItemInfo" table until Init picks the variant.
    std::shared_ptr<VexaShopItemInfo> GetShopItemInfo(int payId) const {
        const auto table = Table();
        return table ? table->GetDataRow(payId) : nullptr;
    }
    // The shop rows that match, in row order.
    std::vector<std::shared_ptr<VexaShopItemInfo>>
    GetShopItemInfos(const std::function<bool(const VexaShopItemInfo&)>& predicate) const {
        std::vector<std::shared_ptr<VexaShopItemInfo>> rows;
        if (const auto table = Table())
            for (const auto& row : table->GetAllDataRows())
                if (row && predicate(*row))
                    rows.push_back(row);
        return rows;
    }

    int InitCount = 0;

private:
    friend class VexaInstance<ShopItemManager>;
    ShopItemManager() = default;

    static std::shared_ptr<engine::appfw::DataTable<VexaShopItemInfo>> Table() {
        const auto& tables = VexaGameEntryBase::DataTable();
        return tables ? tables->GetDataTable<VexaShopItemInfo>() : nullptr;
    }
};
