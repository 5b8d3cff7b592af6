/*
 * Reads one top-bar table row, an id and then four flags, from text cells or from bytes. Both
 * readers consume the fields in sequence, so their order must match the data.
 */
#include "framework/ui/VexaTopBarStateInfo.h"

#include "engine/appfw/BinaryReader.h"
#include "framework/ui/DataRowCells.h"

bool VexaTopBarStateInfo::ParseDataRow(std::string_view dataRowString, const std::any& userData) {
    (void)userData;
    DataRowCells cells(dataRowString);
    m_Id = cells.NextInt();
    m_Gold = cells.NextBool();
    m_PetCoin = cells.NextBool();
    m_GardenCoin = cells.NextBool();
    m_ShowAdd = cells.NextBool();
    return true;
}

bool VexaTopBarStateInfo::ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) {
    (void)userData;
    engine::appfw::BinaryReader reader(dataRowBytes);
    // The id has a variable length in bytes, so the flags after it have no fixed offset.
    m_Id = reader.Read7BitEncodedInt();
    m_Gold = reader.ReadBoolean();
    m_PetCoin = reader.ReadBoolean();
    m_GardenCoin = reader.ReadBoolean();
    m_ShowAdd = reader.ReadBoolean();
    return true;
}
