#pragma once

#include "engine/base/Culture.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reads the cells of one text data row in order: the line split on the data-table cell separators and each cell
// trimmed of the trim characters (DataTableExtension). Cell 0 is never read, so the first Next gives cell 1.
// A cell past the end throws engine::ArgumentOutOfRangeException; a cell that is not a number or a boolean throws
// engine::FormatException, and an integer out of range engine::OverflowException; either fails the table's load.
class DataRowCells {
public:
    explicit DataRowCells(std::string_view dataRowString);

    std::string_view Next();
    std::string NextString() { return std::string(Next()); }
    // A decimal 32-bit integer in the invariant culture (or the one given), white space and a leading sign allowed.
    int NextInt();
    int NextInt(const engine::Culture& culture);
    // "true" or "false" in any letter case, white space around.
    bool NextBool();

    std::size_t Count() const { return m_Cells.size(); }

private:
    std::vector<std::string_view> m_Cells;
    std::size_t m_Index = 1;
};
