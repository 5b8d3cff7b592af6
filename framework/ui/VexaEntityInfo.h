#pragma once

#include "framework/ui/VexaTableRow.h"

#include <string>

// The columns of the entity table ("EntityInfo"): which asset an entity type id shows. AssetName carries its folder
// under the resource root; the asset is VexaAssetUtility::GetEntityAsset(AssetName, true).
#define VEXA_ENTITY_INFO_COLUMNS(C) C(std::string, AssetName)
class VexaEntityInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_ENTITY_INFO_COLUMNS)
};

// An entity table row.
class VexaEntityInfo : public VexaTableRow<VexaEntityInfoColumns> {
public:
    VEXA_ROW_RECORD_WITH_ID(VexaEntityInfo, VEXA_ENTITY_INFO_COLUMNS)
};
