/*
 * Fills an entity row's id and asset name from a text line or a binary record; both parsers return
 * true without a check of their own.
 */
#include "framework/ui/VexaEntityInfo.h"

#include "engine/appfw/BinaryReader.h"
#include "framework/ui/DataRowCells.h"

bool VexaEntityInfo::ParseDataRow(std::string_view dataRowString, const std::any& userData) {
    (void)userData;
    DataRowCells cells(dataRowString);
    // Cells are taken in sequence, so the id must be read before the asset name.
    m_Id = cells.NextInt();
    m_AssetName = cells.NextString();
    return true;
}

bool VexaEntityInfo::ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) {
    (void)userData;
    engine::appfw::BinaryReader reader(dataRowBytes);
    m_Id = reader.Read7BitEncodedInt();
    m_AssetName = reader.ReadString();
    return true;
}
