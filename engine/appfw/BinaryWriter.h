#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::appfw {

// Writes values into a growing byte buffer in the layout BinaryReader reads: fixed-size numbers little-endian,
// booleans as 0 or 1, floats as IEEE 754, 7-bit encoded 32-bit integers (negative values take 5 bytes as their
// two's complement) and strings as a 7-bit encoded UTF-8 byte count followed by the bytes.
class BinaryWriter {
public:
    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_Bytes); }
    std::size_t Length() const { return m_Bytes.size(); }
    void Clear() { m_Bytes.clear(); }

    void WriteByte(std::uint8_t value) { m_Bytes.push_back(value); }
    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void Write7BitEncodedInt(std::int32_t value);
    // Text is taken as UTF-8 bytes as it is. Longer than 2^31 - 1 bytes throws ArgumentOutOfRangeException.
    void WriteString(std::string_view value);
    void WriteBytes(std::span<const std::uint8_t> bytes);

private:
    template <typename T> void WriteLittleEndian(T value);

    std::vector<std::uint8_t> m_Bytes;
};

} // namespace engine::appfw
