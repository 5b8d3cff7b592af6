#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads the cells of one text data row in order: the line split on the data-table cell separators and each cell
// trimmed of the trim characters (DataTableExtension). Cell 0 is never read, so the first Next gives cell 1.
// A cell past the end throws engine::ArgumentOutOfRangeException; a cell that is not a number or a boolean throws
// as the parser does, which fails the table's load.
class DataRowCells {
public:
    explicit DataRowCells(std::string_view dataRowString);

    std::string_view Next();
    std::string NextString() { return std::string(Next()); }
    // A decimal 32-bit integer in the invariant culture, white space and a leading sign allowed.
    int NextInt();
    // "true" or "false" in any letter case, white space around.
    bool NextBool();

    std::size_t Count() const { return m_Cells.size(); }

private:
    std::vector<std::string_view> m_Cells;
    std::size_t m_Index = 1;
};

// The bytes of one row inside a table's bytes; a row out of their bounds throws engine::ArgumentOutOfRangeException.
std::span<const std::uint8_t> DataRowBytes(const std::vector<std::uint8_t>& dataRowBytes, int startIndex, int length);
