#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::appfw {

// Base of the row classes of data tables. The table creates one new row for every row of its asset and calls
// the parser of the asset's form once: the text parser gets one line (without its line end), the binary parser
// exactly the bytes of one row, so a parser that reads past them fails. A parser reports a bad row by
// returning false or by throwing; either fails the table's load. After parsing, Id() is the key of the row.
class DataRowBase {
public:
    virtual ~DataRowBase() = default;

    virtual int Id() const = 0;
    virtual bool ParseDataRow(std::string_view dataRowString, const std::any& userData) = 0;
    virtual bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) = 0;

    // The same two parsers for a line held as a string and for the row at startIndex, length bytes long, inside a
    // larger buffer; a row that does not lie inside the buffer throws engine::ArgumentOutOfRangeException.
    bool ParseDataRow(const std::string& dataRowString, const std::any& userData) {
        return ParseDataRow(std::string_view(dataRowString), userData);
    }
    bool ParseDataRow(const std::vector<std::uint8_t>& dataRowBytes, int startIndex, int length,
                      const std::any& userData);
};

} // namespace engine::appfw
