#pragma once

#include "engine/appfw/BinaryReader.h"
#include "engine/scene/Math.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Cell decoders shared by the text and the binary row readers. Every number is read in the invariant culture, so
// a table reads the same on every device: a cell is never read through the device's separators or signs.
//
// - integer: decimal 32-bit, white space around, a leading sign ("1,5" and "1.5" are refused);
// - boolean: "True" or "False" in any letter case, white space around;
// - float: '.' the decimal point, ',' a group separator, a sign before or after, white space around, no exponent;
// - 2D vector: "x,y", each part a float of the invariant culture (exponent allowed), further parts ignored;
// - string array: the cell split on ',' and '|' alike, empty parts kept (an empty cell is one empty element);
// - integer array: split the same way, each part an integer with a sign before or after, white space around and
//   an optional fraction of zeros ("3.0" is 3); an empty part or another fraction is refused.
// A refused cell throws engine::FormatException (engine::OverflowException out of range) naming the cell.
namespace VexaDataRowCell {

std::int32_t ParseInt(std::string_view cell);
bool ParseBool(std::string_view cell);
float ParseFloat(std::string_view cell);
engine::Vector2 ParseVector2(std::string_view cell);
std::vector<std::int32_t> ParseIntArray(std::string_view cell);
std::vector<std::string> ParseStringArray(std::string_view cell);

} // namespace VexaDataRowCell

// Reads one text row cell by cell: the line split on DataTableExtension::DataSplitSeparators, each cell trimmed of
// DataTableExtension::DataTrimSeparators at both ends. Cell 0 is never read, so the first read is cell 1 (the
// Id). A read past the last cell throws engine::ArgumentOutOfRangeException; a refused cell throws as the
// decoders above, with the cell's number in the message.
class VexaTextRowReader {
public:
    explicit VexaTextRowReader(std::string_view dataRowString);

    // The next cell after the trim; cells beyond those read are never split.
    std::string_view NextCell();

    void Read(std::int32_t& value);
    void Read(bool& value);
    void Read(float& value);
    void Read(std::string& value);
    void Read(engine::Vector2& value);
    void Read(std::vector<std::int32_t>& value);
    void Read(std::vector<std::string>& value);

    template <class T> VexaTextRowReader& operator()(T& value) {
        Read(value);
        return *this;
    }

    // The number of the cell read last (1 for the Id).
    int CellNumber() const { return m_Cell; }

private:
    template <class T, class Decoder> void Decode(T& value, Decoder decode);

    std::string_view m_Rest;
    // The usual one separator and one trim character, or 0 when the sets hold other counts.
    char m_Split;
    char m_Trim;
    bool m_End = false;
    int m_Cell = -1;
};

// Reads one binary row: the Id and integers 7-bit encoded, booleans one byte, floats and both vector parts 4 bytes
// little-endian, strings length-prefixed UTF-8, arrays as one string decoded as the text cell. A read past the
// row's bytes throws engine::appfw::EndOfStreamException.
class VexaBinaryRowReader {
public:
    explicit VexaBinaryRowReader(std::span<const std::uint8_t> dataRowBytes) : m_Reader(dataRowBytes) {}

    void Read(std::int32_t& value) { value = m_Reader.Read7BitEncodedInt(); }
    void Read(bool& value) { value = m_Reader.ReadBoolean(); }
    void Read(float& value) { value = m_Reader.ReadSingle(); }
    void Read(std::string& value);
    void Read(engine::Vector2& value);
    void Read(std::vector<std::int32_t>& value);
    void Read(std::vector<std::string>& value);

    template <class T> VexaBinaryRowReader& operator()(T& value) {
        Read(value);
        return *this;
    }

private:
    std::string_view ReadStringView();

    engine::appfw::BinaryReader m_Reader;
};
