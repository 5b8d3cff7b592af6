/*
 * Loads the limited pools' rows into a cached list and filters that list by pool id, so a lookup
 * before Init finds nothing.
 */
#include "game/pets/PetPoolTimeLimitManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/VexaGameEntryBase.h"

void PetPoolTimeLimitManager::Init() {
    ++InitCount;
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaPetLimitedLotteryInfo>() : nullptr;
    // Assigned even without a table, so a repeated Init drops the earlier rows.
    petLotteryInfos = table ? table->GetAllDataRows() : decltype(petLotteryInfos){};
}

std::vector<std::shared_ptr<VexaPetLimitedLotteryInfo>>
PetPoolTimeLimitManager::AllPetCurrentBonusPool(int poolId) const {
    std::vector<std::shared_ptr<VexaPetLimitedLotteryInfo>> rows;
    for (const auto& row : petLotteryInfos)
        if (row->BonusPoolId() == poolId)
            rows.push_back(row);
    return rows;
}
