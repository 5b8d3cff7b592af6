#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string_view>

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
};

} // namespace engine::appfw
