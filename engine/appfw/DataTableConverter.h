#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::appfw {

// Kinds of data-table columns, as the text form's header names them.
enum class DataColumnKind : int { Int, Bool, Float, String, Vector2, IntArray, StringArray };

// "int", "bool", "float", "string", "vector2", "int[]", "string[]".
const char* ToString(DataColumnKind kind);
bool TryParse(std::string_view text, DataColumnKind& kind);

struct DataTableConversion {
    bool Success = false;
    std::vector<std::uint8_t> Bytes; // the binary form
    int RowCount = 0;
    std::string ErrorMessage; // "line N: ..." when Success is false
};

// Writes the binary form of a data table from its text form (tools/README.md describes both).
//
// The text form's header declares the columns: the first comment line whose cell 1 is "Id" names them, and the
// comment line right after it gives their kinds, cell by cell from cell 1 (the Id, always "int"). Cell 0 of
// every line is free for notes. Each row becomes its byte count (7-bit encoded) followed by the Id and the
// columns in order: integers 7-bit encoded, booleans one byte, floats and both parts of a vector 4 bytes
// little-endian, strings and both array kinds as a length-prefixed UTF-8 string (arrays keep their cell text,
// which the row parses as it parses the text cell). Cells are split on TAB and lose their leading and trailing
// '"'. Numbers are read in the invariant culture so the output does not depend on the build machine; integers,
// booleans, floats, vectors and integer arrays are checked, so a bad cell fails the build instead of the game.
class DataTableConverter {
public:
    static DataTableConversion ConvertTextToBinary(std::string_view dataTableString);
};

} // namespace engine::appfw
