/*
 * Fills a form table row from one of two encodings, a text row split into cells or a binary
 * record. Both parsers read purely by position, the id first and then the columns in the order of
 * the header's column macro, so a read added, dropped or moved shifts the values behind it.
 */
#include "framework/ui/VexaUIFormBaseInfo.h"

#include "engine/appfw/BinaryReader.h"
#include "framework/ui/DataRowCells.h"

bool VexaUIFormBaseInfo::ParseDataRow(std::string_view dataRowString, const std::any& userData) {
    (void)userData;
    DataRowCells cells(dataRowString);
    m_Id = cells.NextInt();
    m_RootName = cells.NextString();
    m_ModuleName = cells.NextString();
    m_AssetName = cells.NextString();
    m_UIGroupName = cells.NextString();
    m_AllowMultiInstance = cells.NextBool();
    m_PauseCoveredUIForm = cells.NextBool();
    return true;
}

bool VexaUIFormBaseInfo::ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) {
    (void)userData;
    engine::appfw::BinaryReader reader(dataRowBytes);
    // The id has a variable length, seven bits to a byte, so reading it at a fixed width would
    // misplace the strings that follow.
    m_Id = reader.Read7BitEncodedInt();
    m_RootName = reader.ReadString();
    m_ModuleName = reader.ReadString();
    m_AssetName = reader.ReadString();
    m_UIGroupName = reader.ReadString();
    m_AllowMultiInstance = reader.ReadBoolean();
    m_PauseCoveredUIForm = reader.ReadBoolean();
    return true;
}
