/*
 * Fills a sound row from text cells or from binary data. Both parsers read sequentially in the
 * same column order, so a change to the columns must be made in both, at the same position.
 */
#include "framework/ui/VexaSoundInfo.h"

#include "engine/appfw/BinaryReader.h"
#include "engine/base/Culture.h"
#include "engine/base/NumberParse.h"
#include "framework/ui/DataRowCells.h"

bool VexaSoundInfo::ParseDataRow(std::string_view dataRowString, const std::any& userData) {
    (void)userData;
    DataRowCells cells(dataRowString);
    m_Id = cells.NextInt();
    m_AssetName = cells.NextString();
    // The invariant culture keeps "0.5" readable where the system's decimal sign is a comma.
    m_Volume = engine::ParseSingle(cells.Next(), engine::NumberStyles::Number, engine::Culture::Invariant());
    m_Type = cells.NextInt();
    m_Priority = cells.NextInt();
    m_Loop = cells.NextBool();
    return true;
}

bool VexaSoundInfo::ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) {
    (void)userData;
    // Integers vary in length (300 takes two bytes), so fields have no fixed offsets.
    engine::appfw::BinaryReader reader(dataRowBytes);
    m_Id = reader.Read7BitEncodedInt();
    m_AssetName = reader.ReadString();
    m_Volume = reader.ReadSingle();
    m_Type = reader.Read7BitEncodedInt();
    m_Priority = reader.Read7BitEncodedInt();
    m_Loop = reader.ReadBoolean();
    return true;
}
