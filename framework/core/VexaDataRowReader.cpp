/*
 * Decodes the cells of a data table row, from separated text or from a binary stream, into typed
 * values. The text reader cuts off one cell per Read, trims it and passes it to the
 * VexaDataRowCell parsers; the binary reader takes its fields straight from the stream but shares
 * the array parsers. Both consume their input in order, so Read calls must follow the column
 * order. Number parsers try a quick plain form first and leave other spellings to the engine's
 * general parser with the invariant culture, so the machine's locale does not matter.
 */
#include "framework/core/VexaDataRowReader.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberParse.h"
#include "engine/base/Unicode.h"
#include "framework/core/DataTableExtension.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace {

// Groups are allowed here, so "1,234.5" is left to the general parser after TryPlainFloat stops at
// the comma.
constexpr engine::NumberStyles kFloatCell = engine::NumberStyles::Number;
// As the float cell without groups; a fraction must be zeros.
constexpr engine::NumberStyles kIntArrayPart =
    engine::NumberStyles::AllowLeadingWhite | engine::NumberStyles::AllowTrailingWhite |
    engine::NumberStyles::AllowLeadingSign | engine::NumberStyles::AllowTrailingSign |
    engine::NumberStyles::AllowDecimalPoint;

// Plain "[-+]digits" without white space: most cells. False sends the cell to the general parser.
bool TryPlainInt(std::string_view text, std::int32_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    const std::size_t digits = text.size() - i;
    // Ten digits are at most 9,999,999,999, which fits the 64-bit sum below, so it cannot
    // overflow. Longer text, even with leading zeros, goes to the general parser.
    if (digits == 0 || digits > 10)
        return false;
    std::int64_t result = 0;
    for (; i < text.size(); ++i) {
        if (!engine::IsAsciiDigit(text[i]))
            return false;
        result = result * 10 + (text[i] - '0');
    }
    if (negative)
        result = -result;
    // Checked after the sign is applied, so "-2147483648" passes while "2147483648" does not.
    if (result < INT32_MIN || result > INT32_MAX)
        return false;
    value = static_cast<std::int32_t>(result);
    return true;
}

// Plain "[-]digits[.digits]": read directly, which rounds exactly as the general parser does.
bool TryPlainFloat(std::string_view text, float& value) {
    // A leading '+' is not taken here because std::from_chars does not accept one; "+1.5" goes to
    // the general parser.
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t start = i;
    while (i < text.size() && engine::IsAsciiDigit(text[i]))
        ++i;
    if (i == start)
        return false;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size())
            return false;
        for (++i; i < text.size(); ++i) {
            if (!engine::IsAsciiDigit(text[i]))
                return false;
        }
    }
    // The scan above matters because from_chars would also take "1e5", "inf" and "nan". An
    // out-of-range number reports an error here and falls through to the general parser.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Being noreturn, it lets the parsers end with a call to it and no return value.
[[noreturn]] void Refuse(std::string_view cell, const char* what) {
    throw engine::FormatException("'" + std::string(cell) + "' is not " + what + ".");
}

std::int32_t ParseIntArrayPart(std::string_view part) {
    std::int32_t value = 0;
    if (TryPlainInt(part, value) || engine::TryParseInt32(part, kIntArrayPart, engine::Culture::Invariant(), value))
        return value;
    Refuse(part, "an integer array element");
}

bool IsArraySeparator(char c) {
    return c == ',' || c == '|';
}

// Calls add(part) for every part of the cell split on ',' and '|', after sizing values for them. The part ends are
// found in one pass into a local buffer; a cell with more parts than it holds is scanned a second time.
template <class Values, class Add> void SplitArray(std::string_view cell, Values& values, Add add) {
    constexpr std::size_t kBuffered = 64;
    std::array<std::size_t, kBuffered> ends;
    std::size_t count = 0;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (IsArraySeparator(cell[i])) {
            // Separators past the 64th are counted but not stored; the count still sizes the
            // values correctly. For "1,2|3" the ends are 1 and 3 and three parts are reserved.
            if (count < kBuffered)
                ends[count] = i;
            ++count;
        }
    }
    values.reserve(count + 1);
    std::size_t start = 0;
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t end = start;
        if (k < kBuffered) {
            end = ends[k];
        } else {
            // Needs no bounds check: k < count means a separator still lies at or after start.
            while (!IsArraySeparator(cell[end]))
                ++end;
        }
        add(cell.substr(start, end - start));
        start = end + 1;
    }
    // The text after the last separator is a part even when empty: "a," gives "a" and "", and an
    // empty cell gives one empty part.
    add(cell.substr(start));
}

} // namespace

namespace VexaDataRowCell {

std::int32_t ParseInt(std::string_view cell) {
    std::int32_t value = 0;
    if (TryPlainInt(cell, value) ||
        engine::TryParseInt32(cell, engine::NumberStyles::Integer, engine::Culture::Invariant(), value))
        return value;
    Refuse(cell, "a 32-bit integer");
}

bool ParseBool(std::string_view cell) {
    // The exact spellings skip the trimming, which builds a string; " TRUE " takes the slower
    // path.
    if (cell == "True")
        return true;
    if (cell == "False")
        return false;
    const std::string text = engine::Unicode::TrimWhiteSpace(cell);
    if (engine::EqualsIgnoreCaseAscii(text, "true"))
        return true;
    if (engine::EqualsIgnoreCaseAscii(text, "false"))
        return false;
    Refuse(cell, "True or False");
}

float ParseFloat(std::string_view cell) {
    float value = 0.0f;
    if (TryPlainFloat(cell, value) || engine::TryParseSingle(cell, kFloatCell, engine::Culture::Invariant(), value))
        return value;
    Refuse(cell, "a number");
}

engine::Vector2 ParseVector2(std::string_view cell) {
    try {
        return DataTableExtension::ParseVector2(cell);
    } catch (const engine::Exception&) {
        // Turns any engine exception into a FormatException, the kind to which Decode adds the
        // cell number.
        Refuse(cell, "a vector 'x,y'");
    }
}

std::vector<std::int32_t> ParseIntArray(std::string_view cell) {
    std::vector<std::int32_t> values;
    SplitArray(cell, values, [&values](std::string_view part) { values.push_back(ParseIntArrayPart(part)); });
    return values;
}

std::vector<std::string> ParseStringArray(std::string_view cell) {
    std::vector<std::string> values;
    SplitArray(cell, values, [&values](std::string_view part) { values.emplace_back(part); });
    return values;
}

} // namespace VexaDataRowCell

VexaTextRowReader::VexaTextRowReader(std::string_view dataRowString)
    : m_Rest(dataRowString),
      m_Split(DataTableExtension::DataSplitSeparators.size() == 1 ? DataTableExtension::DataSplitSeparators[0] : 0),
      m_Trim(DataTableExtension::DataTrimSeparators.size() == 1 ? DataTableExtension::DataTrimSeparators[0] : 0) {
    // Drops the row's first cell, so the first Read gets the second one.
    NextCell();
}

// The answer is a view into the row text, not a copy, so that text must outlive the reader and the
// views.
std::string_view VexaTextRowReader::NextCell() {
    if (m_End)
        throw engine::ArgumentOutOfRangeException("The row has no cell " + std::to_string(m_Cell + 1) + ".");
    ++m_Cell;
    std::size_t end = 0;
    // A nonzero m_Split means there is exactly one separator character, which memchr can find;
    // otherwise the whole set is searched.
    if (m_Split != 0) {
        const void* found = std::memchr(m_Rest.data(), m_Split, m_Rest.size());
        end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_Rest.data()) : m_Rest.size();
    } else {
        const auto& split = DataTableExtension::DataSplitSeparators;
        end = std::min(m_Rest.find_first_of(std::string_view(split.data(), split.size())), m_Rest.size());
    }
    std::string_view cell = m_Rest.substr(0, end);
    // No separator is left, so this is the last cell and the next call throws. A row ending in a
    // separator does not stop here: it still yields one empty cell.
    if (end == m_Rest.size()) {
        m_End = true;
        m_Rest = {};
    } else {
        m_Rest.remove_prefix(end + 1);
    }

    if (m_Trim != 0) {
        while (!cell.empty() && cell.front() == m_Trim)
            cell.remove_prefix(1);
        while (!cell.empty() && cell.back() == m_Trim)
            cell.remove_suffix(1);
        return cell;
    }
    const auto& trim = DataTableExtension::DataTrimSeparators;
    const std::string_view trimmed(trim.data(), trim.size());
    const std::size_t first = cell.find_first_not_of(trimmed);
    // A cell of nothing but trim characters ends here; substr with npos would throw.
    if (first == std::string_view::npos)
        return {};
    return cell.substr(first, cell.find_last_not_of(trimmed) - first + 1);
}

template <class T, class Decoder> void VexaTextRowReader::Decode(T& value, Decoder decode) {
    // Kept outside the try, so a missing cell keeps its own exception. A decoding failure leaves
    // value unassigned and reads like "Cell 3: 'x' is not a 32-bit integer."
    const std::string_view cell = NextCell();
    try {
        value = decode(cell);
    } catch (const engine::FormatException& e) {
        throw engine::FormatException("Cell " + std::to_string(m_Cell) + ": " + e.what());
    }
}

void VexaTextRowReader::Read(std::int32_t& value) {
    Decode(value, VexaDataRowCell::ParseInt);
}

void VexaTextRowReader::Read(bool& value) {
    Decode(value, VexaDataRowCell::ParseBool);
}

void VexaTextRowReader::Read(float& value) {
    Decode(value, VexaDataRowCell::ParseFloat);
}

void VexaTextRowReader::Read(std::string& value) {
    value.assign(NextCell());
}

void VexaTextRowReader::Read(engine::Vector2& value) {
    Decode(value, VexaDataRowCell::ParseVector2);
}

void VexaTextRowReader::Read(std::vector<std::int32_t>& value) {
    Decode(value, VexaDataRowCell::ParseIntArray);
}

void VexaTextRowReader::Read(std::vector<std::string>& value) {
    Decode(value, VexaDataRowCell::ParseStringArray);
}

std::string_view VexaBinaryRowReader::ReadStringView() {
    const std::int32_t length = m_Reader.Read7BitEncodedInt();
    // Must come before the cast to size_t, which would turn -1 into a huge length.
    if (length < 0) {
        throw engine::IOException("BinaryReader encountered an invalid string length of " + std::to_string(length) +
                                  " characters.");
    }
    const auto bytes = m_Reader.ReadBytes(static_cast<std::size_t>(length));
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void VexaBinaryRowReader::Read(std::string& value) {
    value.assign(ReadStringView());
}

void VexaBinaryRowReader::Read(engine::Vector2& value) {
    value.x = m_Reader.ReadSingle();
    value.y = m_Reader.ReadSingle();
}

// Binary rows hold arrays as separated text too. Errors carry no cell number here, since Decode is
// not involved.
void VexaBinaryRowReader::Read(std::vector<std::int32_t>& value) {
    value = VexaDataRowCell::ParseIntArray(ReadStringView());
}

void VexaBinaryRowReader::Read(std::vector<std::string>& value) {
    value = VexaDataRowCell::ParseStringArray(ReadStringView());
}
