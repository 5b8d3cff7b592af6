/*
 * Decodes numbers and strings from a byte span by moving one position forward. Fixed-size reads
 * all go through ReadBytes, which holds their only bounds check. Variable-length reads remember
 * their start and go back to it before throwing, so a failed read consumes nothing.
 */
#include "engine/appfw/BinaryReader.h"

#include <bit>
#include <cstring>

namespace engine::appfw {

// Builds the value byte by byte, so the result doesn't depend on the machine's byte order: 0x34
// 0x12 gives 0x1234. Shifting is done on the unsigned type and the sign comes from the final cast.
template <typename T> T BinaryReader::ReadLittleEndian() {
    const auto bytes = ReadBytes(sizeof(T));
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i));
    return static_cast<T>(value);
}

void BinaryReader::Skip(std::size_t count) {
    ReadBytes(count);
}

std::span<const std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
    // Compared with what remains rather than adding count to the position, a sum that could
    // overflow for a huge count.
    if (count > Remaining())
        throw EndOfStreamException();
    auto bytes = m_Bytes.subspan(m_Position, count);
    m_Position += count;
    return bytes;
}

std::uint8_t BinaryReader::ReadByte() {
    return ReadBytes(1)[0];
}

bool BinaryReader::ReadBoolean() {
    return ReadByte() != 0;
}

std::int16_t BinaryReader::ReadInt16() {
    return ReadLittleEndian<std::int16_t>();
}

std::uint16_t BinaryReader::ReadUInt16() {
    return ReadLittleEndian<std::uint16_t>();
}

std::int32_t BinaryReader::ReadInt32() {
    return ReadLittleEndian<std::int32_t>();
}

std::uint32_t BinaryReader::ReadUInt32() {
    return ReadLittleEndian<std::uint32_t>();
}

std::int64_t BinaryReader::ReadInt64() {
    return ReadLittleEndian<std::int64_t>();
}

std::uint64_t BinaryReader::ReadUInt64() {
    return ReadLittleEndian<std::uint64_t>();
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>());
}

double BinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>());
}

// The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. The fifth byte is shifted by 28, so only its low 4
// bits fit in the result.
std::int32_t BinaryReader::Read7BitEncodedIntRun() {
    const std::size_t start = m_Position;
    std::uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        if (m_Position >= m_Bytes.size()) {
            m_Position = start;
            throw EndOfStreamException();
        }
        const std::uint8_t byte = m_Bytes[m_Position++];
        value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return static_cast<std::int32_t>(value);
    }
    m_Position = start;
    throw engine::FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
}

std::string BinaryReader::ReadString() {
    // Taken before the length prefix, so a string cut short rewinds over its prefix too.
    const std::size_t start = m_Position;
    const std::int32_t length = Read7BitEncodedInt();
    // A five-byte run can set the top bit, which makes the length negative; this must be caught
    // before the cast to size_t.
    if (length < 0) {
        m_Position = start;
        throw engine::IOException("BinaryReader encountered an invalid string length of " + std::to_string(length) +
                                  " characters.");
    }
    if (static_cast<std::size_t>(length) > Remaining()) {
        m_Position = start;
        throw EndOfStreamException();
    }
    const auto bytes = ReadBytes(static_cast<std::size_t>(length));
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace engine::appfw
