#include "game/garden/GardenManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/content/VexaGameTables.h"
#include "game/shell/SaveManager.h"

int GardenManager::GetCurrentFlowerMaxCount() const {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaGardenSceneInfo>() : nullptr;
    const auto row = table ? table->GetDataRow(SaveManager::Instance()->EquipedScene()) : nullptr;
    return row ? row->FlowerCount() : 0;
}
