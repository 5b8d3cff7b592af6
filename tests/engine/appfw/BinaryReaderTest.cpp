/*
 * Checks the byte format shared by BinaryWriter and BinaryReader, both against literal bytes and
 * by reading back what was written. The data carries no type marks, so reads must follow the order
 * of the writes. Failed reads throw and, where the tests check it, leave the position where the
 * read began, so a caller can tell how far it got. The reader works on a span of bytes that the
 * test keeps alive beside it.
 */
#include "engine/appfw/BinaryReader.h"
#include "engine/appfw/BinaryWriter.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::appfw::BinaryReader;
using engine::appfw::BinaryWriter;
using engine::appfw::EndOfStreamException;
using Bytes = std::vector<std::uint8_t>;

struct SevenBitCase {
    std::int32_t value;
    Bytes bytes;
};

class SevenBitEncoding : public ::testing::TestWithParam<SevenBitCase> {};

// Writer and reader are each compared with the literal bytes, so a matching mistake in both could
// not pass unnoticed. Nothing may remain after the read.
TEST_P(SevenBitEncoding, WritesTheExpectedBytesAndReadsThemBack) {
    const auto& c = GetParam();
    BinaryWriter writer;
    writer.Write7BitEncodedInt(c.value);
    EXPECT_EQ(writer.Bytes(), c.bytes);

    BinaryReader reader(std::span<const std::uint8_t>(c.bytes));
    EXPECT_EQ(reader.Read7BitEncodedInt(), c.value);
    EXPECT_EQ(reader.Remaining(), 0u);
}

// Seven bits go into a byte, lowest first, and the top bit says that more follow. 300 is 2 * 128 +
// 44: 44 with the top bit set gives 0xAC, then 0x02. Negative values are encoded as their unsigned
// 32-bit pattern and take five bytes; for -1 the last byte holds the four remaining bits, 0x0F.
INSTANTIATE_TEST_SUITE_P(
    BinaryReader, SevenBitEncoding,
    ::testing::Values(SevenBitCase{0, {0x00}}, SevenBitCase{127, {0x7F}}, SevenBitCase{128, {0x80, 0x01}},
                      SevenBitCase{300, {0xAC, 0x02}}, SevenBitCase{16384, {0x80, 0x80, 0x01}},
                      SevenBitCase{std::numeric_limits<std::int32_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
                      SevenBitCase{-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
                      SevenBitCase{std::numeric_limits<std::int32_t>::min(), {0x80, 0x80, 0x80, 0x80, 0x08}}),
    [](const auto& info) {
        // Widened to 64 bits because negating the smallest 32-bit value would overflow. The sign
        // becomes a word, since a minus is not allowed in a test name.
        const std::int64_t value = info.param.value;
        return (value < 0 ? "Minus" : "Value") + std::to_string(value < 0 ? -value : value);
    });

TEST(BinaryReader, ASevenBitRunLongerThanFiveBytesFailsAndKeepsThePosition) {
    // The fifth byte still has its top bit set, asking for a sixth, while 32 bits fit into five.
    // This is a format error and not an end of stream, as more bytes are available.
    const Bytes bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    BinaryReader reader{std::span<const std::uint8_t>(bytes)};
    EXPECT_THROW(reader.Read7BitEncodedInt(), engine::FormatException);
    EXPECT_EQ(reader.Position(), 0u);
}

TEST(BinaryReader, ASevenBitRunCutShortIsTheEndOfTheStream) {
    // Both bytes announce a following one, but the data stops, so the same method reports the end
    // of the stream instead.
    const Bytes bytes{0x80, 0x80};
    BinaryReader reader{std::span<const std::uint8_t>(bytes)};
    EXPECT_THROW(reader.Read7BitEncodedInt(), EndOfStreamException);
    EXPECT_EQ(reader.Position(), 0u);
}

TEST(BinaryWriter, FixedSizeNumbersAreLittleEndian) {
    BinaryWriter writer;
    writer.WriteInt32(0x01020304);
    writer.WriteInt16(-2);
    writer.WriteUInt16(0xBEEF);
    writer.WriteSingle(1.5f);
    writer.WriteBoolean(true);
    writer.WriteBoolean(false);
    // Lowest byte first: -2 is 0xFFFE and becomes FE FF, and 1.5f has the bits 0x3FC00000 and
    // becomes 00 00 C0 3F. Booleans take one byte each.
    EXPECT_EQ(writer.Bytes(),
              (Bytes{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xEF, 0xBE, 0x00, 0x00, 0xC0, 0x3F, 0x01, 0x00}));
}

// The limits of the integer types reveal lost sign bits or truncation. The floating-point values
// are compared exactly, since their bits must survive unchanged.
TEST(BinaryReader, EveryValueReadsBackWhatTheWriterWrote) {
    BinaryWriter writer;
    writer.WriteByte(0xAB);
    writer.WriteBoolean(true);
    writer.WriteInt16(std::numeric_limits<std::int16_t>::min());
    writer.WriteUInt16(std::numeric_limits<std::uint16_t>::max());
    writer.WriteInt32(-123456789);
    writer.WriteUInt32(std::numeric_limits<std::uint32_t>::max());
    writer.WriteInt64(std::numeric_limits<std::int64_t>::min());
    writer.WriteUInt64(0x0102030405060708ULL);
    writer.WriteSingle(-0.15625f);
    writer.WriteDouble(6.02214076e23);
    writer.WriteString("Wörter 単語");
    writer.Write7BitEncodedInt(-7);

    BinaryReader reader{std::span<const std::uint8_t>(writer.Bytes())};
    EXPECT_EQ(reader.ReadByte(), 0xAB);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadInt16(), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(reader.ReadUInt16(), std::numeric_limits<std::uint16_t>::max());
    EXPECT_EQ(reader.ReadInt32(), -123456789);
    EXPECT_EQ(reader.ReadUInt32(), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(reader.ReadInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(reader.ReadUInt64(), 0x0102030405060708ULL);
    EXPECT_EQ(reader.ReadSingle(), -0.15625f);
    EXPECT_EQ(reader.ReadDouble(), 6.02214076e23);
    EXPECT_EQ(reader.ReadString(), "Wörter 単語");
    EXPECT_EQ(reader.Read7BitEncodedInt(), -7);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(BinaryReader, AnyNonZeroByteIsTrue) {
    const Bytes bytes{0x00, 0x01, 0x02, 0xFF};
    BinaryReader reader{std::span<const std::uint8_t>(bytes)};
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
}

TEST(BinaryWriter, StringsArePrefixedWithTheirUtf8ByteCount) {
    BinaryWriter writer;
    writer.WriteString("");
    writer.WriteString("é単");
    // The empty string is just a zero length. "é" takes two bytes in UTF-8 and "単" three, so the
    // prefix is 5, not the character count of 2.
    EXPECT_EQ(writer.Bytes(), (Bytes{0x00, 0x05, 0xC3, 0xA9, 0xE5, 0x8D, 0x98}));

    // 200 bytes need a two-byte length.
    writer.Clear();
    writer.WriteString(std::string(200, 'x'));
    // Two length bytes plus 200 of text. 200 is 128 + 72, so the first byte is 72 with the top bit
    // set, 0xC8, and the second is 1.
    ASSERT_EQ(writer.Length(), 202u);
    EXPECT_EQ(writer.Bytes()[0], 0xC8);
    EXPECT_EQ(writer.Bytes()[1], 0x01);
    BinaryReader reader{std::span<const std::uint8_t>(writer.Bytes())};
    EXPECT_EQ(reader.ReadString(), std::string(200, 'x'));
}

TEST(BinaryReader, AReadPastTheEndFailsAndKeepsThePosition) {
    const Bytes bytes{0x01, 0x02, 0x03};
    BinaryReader reader{std::span<const std::uint8_t>(bytes)};
    reader.ReadByte();
    // Two bytes remain and four are needed, so nothing is consumed and the position stays at 1.
    // Skip keeps to the same rule: 3 fails, and 2 then still reaches the end exactly.
    EXPECT_THROW(reader.ReadInt32(), EndOfStreamException);
    EXPECT_EQ(reader.Position(), 1u);
    EXPECT_THROW(reader.Skip(3), EndOfStreamException);
    reader.Skip(2);
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_THROW(reader.ReadByte(), EndOfStreamException);
}

TEST(BinaryReader, AStringLongerThanWhatRemainsFails) {
    const Bytes bytes{0x05, 'a', 'b'};
    BinaryReader reader{std::span<const std::uint8_t>(bytes)};
    EXPECT_THROW(reader.ReadString(), EndOfStreamException);
    // The length byte was read before the failure, yet the position goes back to the start of the
    // string, not to the byte after its length.
    EXPECT_EQ(reader.Position(), 0u);
}

TEST(BinaryReader, ANegativeStringLengthFails) {
    BinaryWriter writer;
    // A length uses the seven-bit encoding, which can hold negative values, so the reader has to
    // reject them itself.
    writer.Write7BitEncodedInt(-1);
    BinaryReader reader{std::span<const std::uint8_t>(writer.Bytes())};
    EXPECT_THROW(reader.ReadString(), engine::IOException);
}

TEST(BinaryReader, EndOfStreamIsAnIOException) {
    // An empty view makes the first read fail, and the exception can be caught as the more general
    // IOException.
    BinaryReader reader{std::string_view()};
    EXPECT_THROW(reader.ReadByte(), engine::IOException);
}

} // namespace
