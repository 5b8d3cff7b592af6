#include "engine/codec/TextEncoding.h"
#include "engine/codec/CodecExceptions.h"

#include "tests/engine/codec/CodecTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace codec_test;
using engine::codec::DecoderFallbackException;
using engine::codec::FromBytes;
using engine::codec::TextEncoding;
using engine::codec::ToBytes;

// "A", e acute, euro sign, a character outside the basic plane
const std::string kMixed = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
const std::string kReplacement = "\xEF\xBF\xBD";
const std::string kBom = "\xEF\xBB\xBF";

struct EncodedForm {
    TextEncoding encoding;
    const char* hex;
};

TEST(TextEncoding, WritesTheBytesOfEachEncoding) {
    const std::vector<EncodedForm> cases = {
        {TextEncoding::UTF8, "41 c3a9 e282ac f09f9880"},
        {TextEncoding::ASCII, "41 3f 3f 3f"},
        {TextEncoding::Latin1, "41 e9 3f 3f"},
        {TextEncoding::Unicode, "4100 e900 ac20 3dd8 00de"},
        {TextEncoding::BigEndianUnicode, "0041 00e9 20ac d83d de00"},
        {TextEncoding::UTF32, "41000000 e9000000 ac200000 00f60100"},
    };
    for (const EncodedForm& c : cases)
        EXPECT_EQ(ToBytes(kMixed, c.encoding), FromHex(c.hex)) << c.hex;
}

TEST(TextEncoding, UnicodeEncodingsRoundTripAnyText) {
    const std::vector<std::string> texts = {"", kMixed, "line\r\nbreak\t\x7F", std::string("nul\0inside", 10),
                                            "\xE6\xBC\xA2\xE5\xAD\x97\xEF\xBF\xBD\xEF\xBB\xBF"};
    for (TextEncoding encoding :
         {TextEncoding::UTF8, TextEncoding::Unicode, TextEncoding::BigEndianUnicode, TextEncoding::UTF32}) {
        for (const std::string& text : texts)
            EXPECT_EQ(FromBytes(ToBytes(text, encoding), encoding, true), text) << static_cast<int>(encoding);
    }
}

TEST(TextEncoding, SingleByteEncodingsRoundTripTheirRepertoire) {
    std::string ascii;
    for (int c = 0; c < 0x80; ++c)
        ascii.push_back(static_cast<char>(c));
    EXPECT_EQ(FromBytes(ToBytes(ascii, TextEncoding::ASCII), TextEncoding::ASCII, true), ascii);

    Bytes all(256);
    for (int b = 0; b < 256; ++b)
        all[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b);
    EXPECT_EQ(ToBytes(FromBytes(all, TextEncoding::Latin1, true), TextEncoding::Latin1), all);
}

TEST(TextEncoding, InvalidUtf8InTheTextIsWrittenAsReplacementCharacters) {
    EXPECT_EQ(ToBytes(std::string("a\xFF") + "b", TextEncoding::UTF8), FromHex("61 efbfbd 62"));
    EXPECT_EQ(ToBytes(std::string("a\xFF") + "b", TextEncoding::Unicode), FromHex("6100 fdff 6200"));
}

TEST(TextEncoding, ByteOrderMarksAreNeitherWrittenNorStripped) {
    EXPECT_EQ(ToBytes("A", TextEncoding::Unicode), FromHex("4100"));
    EXPECT_EQ(FromBytes(FromHex("efbbbf 41"), TextEncoding::UTF8), kBom + "A");
    EXPECT_EQ(FromBytes(FromHex("fffe 4100"), TextEncoding::Unicode), kBom + "A");
}

struct BadBytes {
    TextEncoding encoding;
    const char* hex;
    std::string lenient; // the text read without strictness
};

TEST(TextEncoding, InvalidBytesBecomeReplacementsOrFailWhenStrict) {
    const std::vector<BadBytes> cases = {
        {TextEncoding::UTF8, "41 ff 42", "A" + kReplacement + "B"},
        {TextEncoding::UTF8, "e282", kReplacement},                                 // cut-off sequence
        {TextEncoding::UTF8, "c0af", kReplacement + kReplacement},                  // overlong
        {TextEncoding::UTF8, "eda080", kReplacement + kReplacement + kReplacement}, // encoded surrogate
        {TextEncoding::UTF8, "80", kReplacement},                                   // lone trail byte
        {TextEncoding::ASCII, "41 80 ff", "A??"},
        {TextEncoding::Unicode, "4100 42", "A" + kReplacement},     // odd byte count
        {TextEncoding::Unicode, "00d8 4100", kReplacement + "A"},   // lone high surrogate
        {TextEncoding::Unicode, "00dc", kReplacement},              // lone low surrogate
        {TextEncoding::BigEndianUnicode, "d83d", kReplacement},     // pair cut off
        {TextEncoding::UTF32, "00001100", kReplacement},            // above U+10FFFF
        {TextEncoding::UTF32, "00d80000", kReplacement},            // surrogate
        {TextEncoding::UTF32, "41000000 4200", "A" + kReplacement}, // cut-off unit
    };
    for (const BadBytes& c : cases) {
        SCOPED_TRACE(c.hex);
        const Bytes bytes = FromHex(c.hex);
        EXPECT_EQ(FromBytes(bytes, c.encoding), c.lenient);
        EXPECT_THROW(FromBytes(bytes, c.encoding, true), DecoderFallbackException);
    }
}

TEST(TextEncoding, StrictUtf8AcceptsARealReplacementCharacter) {
    EXPECT_EQ(FromBytes(FromHex("efbfbd"), TextEncoding::UTF8, true), kReplacement);
}

TEST(TextEncoding, StrictFailureNamesTheBytesAndIsAnArgumentException) {
    try {
        FromBytes(FromHex("41 42 ff"), TextEncoding::UTF8, true);
        FAIL() << "no exception";
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unable to translate bytes [FF] at index 2 from specified code page to Unicode.");
    }
}

} // namespace
