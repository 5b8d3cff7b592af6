/*
 * Cuts a row into trimmed cells once, in the constructor, then hands them out through an index
 * that only moves forward. The cells are views into the caller's text, which must outlive the
 * reader; NextString gives a copy that does not depend on it. The typed readers all take their
 * cell through Next, so a cell that fails to parse has been consumed too.
 */
#include "framework/ui/DataRowCells.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberParse.h"
#include "engine/base/Unicode.h"
#include "framework/core/DataTableExtension.h"

#include <algorithm>
#include <cctype>

DataRowCells::DataRowCells(std::string_view dataRowString) {
    const std::string_view split(DataTableExtension::DataSplitSeparators.data(),
                                 DataTableExtension::DataSplitSeparators.size());
    const std::string_view trim(DataTableExtension::DataTrimSeparators.data(),
                                DataTableExtension::DataTrimSeparators.size());
    std::size_t position = 0;
    // Empty cells are kept so that later columns don't shift: with S as a separator, "aSSb" gives
    // "a", "" and "b". An empty row still gives one empty cell.
    for (;;) {
        const std::size_t end = dataRowString.find_first_of(split, position);
        std::string_view cell =
            dataRowString.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
        const std::size_t first = cell.find_first_not_of(trim);
        cell = first == std::string_view::npos ? std::string_view()
                                               : cell.substr(first, cell.find_last_not_of(trim) - first + 1);
        m_Cells.push_back(cell);
        if (end == std::string_view::npos)
            return;
        position = end + 1;
    }
}

std::string_view DataRowCells::Next() {
    // The index starts at 1, so a row of three cells allows two reads and the third throws.
    if (m_Index >= m_Cells.size())
        throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    return m_Cells[m_Index++];
}

int DataRowCells::NextInt() {
    return NextInt(engine::Culture::Invariant());
}

int DataRowCells::NextInt(const engine::Culture& culture) {
    return engine::ParseInt32(Next(), culture);
}

bool DataRowCells::NextBool() {
    const std::string_view cell = Next();
    const std::string text = engine::Unicode::TrimWhiteSpace(cell);
    if (engine::EqualsIgnoreCaseAscii(text, "true"))
        return true;
    if (engine::EqualsIgnoreCaseAscii(text, "false"))
        return false;
    throw engine::FormatException("String '" + std::string(cell) + "' was not recognized as a valid Boolean.");
}
