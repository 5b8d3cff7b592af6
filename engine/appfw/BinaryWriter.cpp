/*
 * Appends numbers, strings and raw bytes to one buffer, m_Bytes, so call order is output order.
 * Fixed-size integers go through WriteLittleEndian, and floating-point values reach it as their
 * bit patterns. No type marks are stored, so a reader must ask for the same types in the same
 * order.
 */
#include "engine/appfw/BinaryWriter.h"

#include "engine/base/Exception.h"

#include <bit>
#include <limits>
#include <type_traits>

namespace engine::appfw {

// Shifting out the lowest byte first makes the result independent of the host's byte order: 0x1234
// as 16 bits appends 34, then 12.
template <typename T> void BinaryWriter::WriteLittleEndian(T value) {
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        m_Bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::WriteInt16(std::int16_t value) {
    WriteLittleEndian(value);
}

void BinaryWriter::WriteUInt16(std::uint16_t value) {
    WriteLittleEndian(value);
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteLittleEndian(value);
}

void BinaryWriter::WriteUInt32(std::uint32_t value) {
    WriteLittleEndian(value);
}

void BinaryWriter::WriteInt64(std::int64_t value) {
    WriteLittleEndian(value);
}

void BinaryWriter::WriteUInt64(std::uint64_t value) {
    WriteLittleEndian(value);
}

void BinaryWriter::WriteSingle(float value) {
    WriteLittleEndian(std::bit_cast<std::uint32_t>(value));
}

void BinaryWriter::WriteDouble(double value) {
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value));
}

void BinaryWriter::Write7BitEncodedInt(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    // Seven bits go out per byte, lowest first, with the top bit set while more follow: 300
    // becomes AC 02. The unsigned copy shifts in zeros, so negative values also end the loop.
    while (bits >= 0x80) {
        m_Bytes.push_back(static_cast<std::uint8_t>(bits | 0x80));
        bits >>= 7;
    }
    m_Bytes.push_back(static_cast<std::uint8_t>(bits));
}

void BinaryWriter::WriteString(std::string_view value) {
    // Checked before anything is appended, so a throw leaves the buffer unchanged.
    if (value.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw engine::ArgumentOutOfRangeException("The string is too long to be written.");
    Write7BitEncodedInt(static_cast<std::int32_t>(value.size()));
    m_Bytes.insert(m_Bytes.end(), value.begin(), value.end());
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

} // namespace engine::appfw
