#pragma once

#include "framework/ui/VexaDataRow.h"

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// An entity table row ("EntityInfo"): which asset an entity type id shows. AssetName carries its folder under the
// resource root; the asset is VexaAssetUtility::GetEntityAsset(AssetName, true).
//
// Text form: cell 0 unread, then Id, AssetName (DataRowCells). Binary form: Id 7-bit encoded, AssetName
// length-prefixed UTF-8. A missing or bad cell throws, which fails the table's load.
class VexaEntityInfo : public VexaDataRow {
public:
    void SetId(int id) { m_Id = id; }
    const std::string& AssetName() const { return m_AssetName; }
    void SetAssetName(std::string assetName) { m_AssetName = std::move(assetName); }

    using VexaDataRow::ParseDataRow;
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) override;

private:
    std::string m_AssetName;

public:
    VEXA_MODEL_RECORD(VexaEntityInfo, VEXA_PROPERTY(Id), VEXA_PROPERTY(AssetName))
};
