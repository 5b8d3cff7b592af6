#include "framework/ui/VexaSoundInfo.h"

#include "engine/appfw/BinaryReader.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberParse.h"
#include "engine/base/Unicode.h"
#include "framework/core/DataTableExtension.h"

#include <algorithm>
#include <cctype>

namespace {

std::vector<std::string_view> SplitCells(std::string_view row) {
    const std::string_view split(DataTableExtension::DataSplitSeparators.data(),
                                 DataTableExtension::DataSplitSeparators.size());
    const std::string_view trim(DataTableExtension::DataTrimSeparators.data(),
                                DataTableExtension::DataTrimSeparators.size());
    std::vector<std::string_view> cells;
    std::size_t position = 0;
    for (;;) {
        const std::size_t end = row.find_first_of(split, position);
        std::string_view cell = row.substr(position, end == std::string_view::npos ? end : end - position);
        const std::size_t first = cell.find_first_not_of(trim);
        cell = first == std::string_view::npos ? std::string_view()
                                               : cell.substr(first, cell.find_last_not_of(trim) - first + 1);
        cells.push_back(cell);
        if (end == std::string_view::npos)
            return cells;
        position = end + 1;
    }
}

bool ParseBoolean(std::string_view cell) {
    const std::string text = engine::Unicode::TrimWhiteSpace(cell);
    const auto equals = [&text](std::string_view word) {
        return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (equals("true"))
        return true;
    if (equals("false"))
        return false;
    throw engine::FormatException("String '" + std::string(cell) + "' was not recognized as a valid Boolean.");
}

} // namespace

bool VexaSoundInfo::ParseDataRow(std::string_view dataRowString, const std::any& userData) {
    (void)userData;
    const std::vector<std::string_view> cells = SplitCells(dataRowString);
    std::size_t index = 1;
    const auto next = [&]() -> std::string_view {
        if (index >= cells.size())
            throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
        return cells[index++];
    };
    m_Id = engine::ParseInt32(next());
    m_AssetName = std::string(next());
    m_Volume = engine::ParseSingle(next(), engine::NumberStyles::Number, engine::Culture::Invariant());
    m_Type = engine::ParseInt32(next());
    m_Priority = engine::ParseInt32(next());
    m_Loop = ParseBoolean(next());
    return true;
}

bool VexaSoundInfo::ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) {
    (void)userData;
    engine::appfw::BinaryReader reader(dataRowBytes);
    m_Id = reader.Read7BitEncodedInt();
    m_AssetName = reader.ReadString();
    m_Volume = reader.ReadSingle();
    m_Type = reader.Read7BitEncodedInt();
    m_Priority = reader.Read7BitEncodedInt();
    m_Loop = reader.ReadBoolean();
    return true;
}

bool VexaSoundInfo::ParseDataRow(const std::string& dataRowString, const std::any& userData) {
    return ParseDataRow(std::string_view(dataRowString), userData);
}

bool VexaSoundInfo::ParseDataRow(const std::vector<std::uint8_t>& dataRowBytes, int startIndex, int length,
                                 const std::any& userData) {
    if (startIndex < 0 || length < 0 ||
        static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(length) > dataRowBytes.size())
        throw engine::ArgumentOutOfRangeException("The row lies outside the bytes.");
    return ParseDataRow(std::span<const std::uint8_t>(dataRowBytes)
                            .subspan(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length)),
                        userData);
}
