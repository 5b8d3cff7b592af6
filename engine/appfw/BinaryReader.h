#pragma once

#include "engine/base/Exception.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::appfw {

// A read that needs more bytes than remain.
class EndOfStreamException : public engine::IOException {
public:
    EndOfStreamException() : engine::IOException("Unable to read beyond the end of the stream.") {}
    explicit EndOfStreamException(const std::string& message) : engine::IOException(message) {}
};

// Reads values from a byte span in this binary layout: fixed-size numbers little-endian, booleans as one
// byte (any non-zero byte is true), floats as IEEE 754, 7-bit encoded 32-bit integers (low 7 bits first, the high
// bit of a byte set when another follows, at most 5 bytes) and strings as a 7-bit encoded UTF-8 byte count
// followed by the bytes. The span is not copied: it must outlive the reader.
//
// A read past the end throws EndOfStreamException and leaves the position where it was; a 7-bit run longer than
// 5 bytes throws FormatException; a negative string length throws IOException.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}
    explicit BinaryReader(std::string_view bytes)
        : m_Bytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) {}

    std::size_t Position() const { return m_Position; }
    std::size_t Length() const { return m_Bytes.size(); }
    std::size_t Remaining() const { return m_Bytes.size() - m_Position; }
    // Moves forward by count bytes; past the end throws EndOfStreamException.
    void Skip(std::size_t count);

    std::uint8_t ReadByte();
    bool ReadBoolean();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    float ReadSingle();
    double ReadDouble();
    std::int32_t Read7BitEncodedInt() {
        // One byte holds most lengths and ids.
        if (m_Position < m_Bytes.size() && m_Bytes[m_Position] < 0x80)
            return m_Bytes[m_Position++];
        return Read7BitEncodedIntRun();
    }
    std::string ReadString();
    // The next count bytes, as a view into the reader's span.
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

private:
    template <typename T> T ReadLittleEndian();
    std::int32_t Read7BitEncodedIntRun();

    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Position = 0;
};

} // namespace engine::appfw
