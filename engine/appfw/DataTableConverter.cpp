/*
 * Turns a tab-separated text table into length-prefixed binary rows, or into one error message
 * with a line number. ConvertTextToBinary splits the text into lines, takes the columns from the
 * header, then has WriteCell check and encode the cells into a row buffer, which is appended to
 * the output behind its byte count. The helpers report bad input by throwing, and the outer catch
 * turns that into the failed result. Lines and cells are string views into the input, not copies.
 */
#include "engine/appfw/DataTableConverter.h"

#include "engine/appfw/BinaryWriter.h"
#include "engine/base/AsciiText.h"
#include "engine/base/Culture.h"
#include "engine/base/EnumNames.h"
#include "engine/base/NumberParse.h"

#include <cctype>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine::appfw {

namespace {

// Serves both ToString and TryParse. A new kind needs its name here and a case in WriteCell, which
// would otherwise write nothing for it.
constexpr auto kKindNames = engine::MakeEnumNames<DataColumnKind>({
    {DataColumnKind::Int, "int"},
    {DataColumnKind::Bool, "bool"},
    {DataColumnKind::Float, "float"},
    {DataColumnKind::String, "string"},
    {DataColumnKind::Vector2, "vector2"},
    {DataColumnKind::IntArray, "int[]"},
    {DataColumnKind::StringArray, "string[]"},
});

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The float cell: '.' decimal point, ',' group separator, a sign before or after, white space around.
constexpr NumberStyles kFloatCell = NumberStyles::AllowLeadingWhite | NumberStyles::AllowTrailingWhite |
                                    NumberStyles::AllowLeadingSign | NumberStyles::AllowTrailingSign |
                                    NumberStyles::AllowDecimalPoint | NumberStyles::AllowThousands;
// An integer-array part: as the float cell without groups; a fraction must be zeros.
constexpr NumberStyles kIntArrayPart = NumberStyles::AllowLeadingWhite | NumberStyles::AllowTrailingWhite |
                                       NumberStyles::AllowLeadingSign | NumberStyles::AllowTrailingSign |
                                       NumberStyles::AllowDecimalPoint;

struct Column {
    std::string Name;
    DataColumnKind Kind;
};

// Marks a message that already says what is wrong with the cell. ConvertTextToBinary only puts the
// column name before it, while other exceptions also get the cell text quoted.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Empty lines stay in the result, so an index into it plus one is the line number for error
// messages.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", position);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(position));
            break;
        }
        lines.push_back(text.substr(position, end - position));
        // CR LF counts as one break: in "a\r\nb" the CR is at 1 and the next line starts at 3. A
        // break at the very end of the text adds no empty line after it.
        position = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// Gives at least one cell, even for an empty line, and a trailing TAB gives an empty last cell.
// Quotes are only stripped from the ends of a cell; a TAB between quotes still splits it.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t position = 0;
    for (;;) {
        const std::size_t end = line.find('\t', position);
        std::string_view cell =
            line.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
        while (!cell.empty() && cell.front() == '"')
            cell.remove_prefix(1);
        while (!cell.empty() && cell.back() == '"')
            cell.remove_suffix(1);
        cells.push_back(cell);
        if (end == std::string_view::npos)
            return cells;
        position = end + 1;
    }
}

std::string_view TrimWhite(std::string_view text) {
    // isspace is undefined for negative values, and the bytes of non-ASCII UTF-8 text can be
    // negative as plain char, hence the cast.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The cells from 1 to the last non-empty one.
std::vector<std::string_view> HeaderCells(std::string_view line) {
    auto cells = SplitCells(line);
    // Trailing blank cells are dropped, so extra TABs at the end of either header line do not
    // upset the comparison of counts in ReadColumns. Cell 0 is never popped, which keeps begin() +
    // 1 valid.
    while (cells.size() > 1 && TrimWhite(cells.back()).empty())
        cells.pop_back();
    return std::vector<std::string_view>(cells.begin() + 1, cells.end());
}

std::vector<Column> ReadColumns(std::string_view namesLine, std::string_view kindsLine) {
    const auto names = HeaderCells(namesLine);
    const auto kinds = HeaderCells(kindsLine);
    if (names.size() != kinds.size()) {
        throw ConversionError("the header names " + std::to_string(names.size()) + " columns but gives " +
                              std::to_string(kinds.size()) + " kinds");
    }
    std::vector<Column> columns;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name(TrimWhite(names[i]));
        DataColumnKind kind;
        if (!TryParse(TrimWhite(kinds[i]), kind)) {
            throw ConversionError("column '" + name + "' has the unknown kind '" + std::string(kinds[i]) +
                                  "' (int, bool, float, string, vector2, int[] or string[])");
        }
        columns.push_back({name, kind});
    }
    // front() is valid because the caller has already found "Id" in cell 1 of the names line, so
    // there is at least one column.
    if (columns.front().Kind != DataColumnKind::Int)
        throw ConversionError("the column 'Id' must be of kind int");
    return columns;
}

// Appends one cell in the encoding of its kind and throws on text that does not fit. A vector
// whose second part is bad has already written its first part by then, which does not matter
// because the caller gives up the whole conversion.
void WriteCell(BinaryWriter& writer, DataColumnKind kind, std::string_view cell) {
    const Culture& invariant = Culture::Invariant();
    switch (kind) {
    case DataColumnKind::Int:
        writer.Write7BitEncodedInt(ParseInt32(cell, NumberStyles::Integer, invariant));
        return;
    case DataColumnKind::Bool: {
        const auto text = TrimWhite(cell);
        if (engine::EqualsIgnoreCaseAscii(text, "True"))
            writer.WriteBoolean(true);
        else if (engine::EqualsIgnoreCaseAscii(text, "False"))
            writer.WriteBoolean(false);
        else
            throw ConversionError("'" + std::string(cell) + "' is not True or False");
        return;
    }
    case DataColumnKind::Float:
        writer.WriteSingle(ParseSingle(cell, kFloatCell, invariant));
        return;
    case DataColumnKind::String:
    case DataColumnKind::StringArray:
        writer.WriteString(cell);
        return;
    case DataColumnKind::Vector2: {
        const std::size_t comma = cell.find(',');
        if (comma == std::string_view::npos)
            throw ConversionError("'" + std::string(cell) + "' is not a vector 'x,y'");
        // For "1,2,3" rest is "2,3" and the second part is "2"; text after a second comma is not
        // read. Without a second comma, find gives npos and substr takes all of rest.
        const std::string_view rest = cell.substr(comma + 1);
        writer.WriteSingle(ParseSingle(cell.substr(0, comma), invariant));
        writer.WriteSingle(ParseSingle(rest.substr(0, rest.find(',')), invariant));
        return;
    }
    case DataColumnKind::IntArray: {
        std::size_t position = 0;
        for (;;) {
            const std::size_t end = cell.find_first_of(",|", position);
            const auto part =
                cell.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
            // Parsed only for the check, the result is dropped: "1,2|3" has its parts "1", "2" and
            // "3" tested and is then written as the unchanged text. An empty cell still has one
            // part, the empty one, to pass.
            ParseInt32(part, kIntArrayPart, invariant);
            if (end == std::string_view::npos)
                break;
            position = end + 1;
        }
        writer.WriteString(cell);
        return;
    }
    }
}

} // namespace

const char* ToString(DataColumnKind kind) {
    return kKindNames.NameOr(kind, "").data();
}

bool TryParse(std::string_view text, DataColumnKind& kind) {
    return kKindNames.TryParse(text, kind);
}

DataTableConversion DataTableConverter::ConvertTextToBinary(std::string_view dataTableString) {
    DataTableConversion conversion;
    if (dataTableString.starts_with(kByteOrderMark))
        dataTableString.remove_prefix(kByteOrderMark.size());
    const auto lines = SplitLines(dataTableString);
    std::optional<std::vector<Column>> columns;
    BinaryWriter table;
    // A row is built here first because its byte count has to go out ahead of its bytes.
    BinaryWriter row;
    // Declared outside the try so that the catch can name the line that was being handled.
    std::size_t lineIndex = 0;
    try {
        for (; lineIndex < lines.size(); ++lineIndex) {
            const std::string_view line = lines[lineIndex];
            if (line.empty())
                continue;
            if (line.front() == '#') {
                // Only the first header counts. Once the columns are set, later comment lines are
                // skipped even if their cell 1 is "Id".
                if (!columns) {
                    const auto cells = SplitCells(line);
                    if (cells.size() > 1 && TrimWhite(cells[1]) == "Id") {
                        // The kinds must be on the very next line; a blank line or a row there is
                        // an error, reported with the number of the names line.
                        if (lineIndex + 1 >= lines.size() || lines[lineIndex + 1].empty() ||
                            lines[lineIndex + 1].front() != '#')
                            throw ConversionError("the column names are not followed by a comment line of kinds");
                        // Moves on before the kinds are read, so an error from ReadColumns carries
                        // the number of the kinds line and the loop does not visit that line
                        // again.
                        ++lineIndex;
                        columns = ReadColumns(line, lines[lineIndex]);
                    }
                }
                continue;
            }
            if (!columns)
                throw ConversionError("a row comes before the header that declares the columns ('#', 'Id', ...)");
            const auto cells = SplitCells(line);
            row.Clear();
            for (std::size_t i = 0; i < columns->size(); ++i) {
                const Column& column = (*columns)[i];
                // Column i is in cell i + 1 because cell 0 is for notes, so three columns need at
                // least four cells. Cells beyond the last column are ignored.
                if (i + 1 >= cells.size())
                    throw ConversionError("the row has no cell for column '" + column.Name + "'");
                // The ConversionError handler has to come first: the type derives from
                // std::exception, so the general handler would catch it too and quote the cell a
                // second time.
                try {
                    WriteCell(row, column.Kind, cells[i + 1]);
                } catch (const ConversionError& e) {
                    throw ConversionError("column '" + column.Name + "': " + e.what());
                } catch (const std::exception& e) {
                    throw ConversionError("column '" + column.Name + "': '" + std::string(cells[i + 1]) +
                                          "': " + e.what());
                }
            }
            table.Write7BitEncodedInt(static_cast<std::int32_t>(row.Length()));
            table.WriteBytes(row.Bytes());
            ++conversion.RowCount;
        }
        if (!columns) {
            lineIndex = lines.empty() ? 0 : lines.size() - 1;
            throw ConversionError("no header declares the columns (a '#' line whose cell 1 is 'Id', then their kinds)");
        }
    } catch (const std::exception& e) {
        conversion.ErrorMessage = "line " + std::to_string(lineIndex + 1) + ": " + e.what();
        // Rows converted before the error are given up: Bytes was never filled, and the count must
        // agree with it.
        conversion.RowCount = 0;
        return conversion;
    }
    conversion.Bytes = table.TakeBytes();
    conversion.Success = true;
    return conversion;
}

} // namespace engine::appfw
