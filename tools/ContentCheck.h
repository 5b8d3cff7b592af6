#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The content check: every catalogued table parsed by its real row class, then the level content checked across
// tables. Each fault names the table, the line, the row's Id and the column.
namespace ContentCheck {

struct Fault {
    std::string Table;
    int Line = 0;             // 1-based line of the table's text; 0 when the fault concerns the whole table
    std::optional<int> RowId; // the row's Id when known
    std::string Column;       // the column's name from the table's header, "Id", or empty
    std::string Message;

    // "<Table>.txt:<line>: row <id>, column <column>: <message>".
    std::string ToString() const;
};

// The text of a table by its name; none when the table is not shipped.
using TableReader = std::function<std::optional<std::string>(std::string_view tableName)>;

// Checks the tables that reader gives; a table it does not give is skipped.
std::vector<Fault> CheckTables(const TableReader& reader);

// Checks the text tables of a folder (<folder>/<Name>.txt); a catalogued table without its file is a fault.
std::vector<Fault> CheckFolder(const std::filesystem::path& folder);

} // namespace ContentCheck
