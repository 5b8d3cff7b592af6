#include "engine/codec/Hex.h"
#include "engine/base/Exception.h"

#include "tests/engine/codec/CodecTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace codec_test;
namespace Hex = engine::codec::Hex;

TEST(HexDashed, WritesUpperCasePairsJoinedByDashes) {
    EXPECT_EQ(Hex::ToHexDashed({}), "");
    EXPECT_EQ(Hex::ToHexDashed(FromHex("00")), "00");
    EXPECT_EQ(Hex::ToHexDashed(FromHex("0aff10 7c")), "0A-FF-10-7C");
}

TEST(HexDashed, SixteenBytesGiveFortySevenCharacters) {
    EXPECT_EQ(Hex::ToHexDashed(Bytes(16, 0xAB)).size(), 47u);
}

TEST(HexDashed, AllByteValuesRoundTrip) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Hex::FromHexDashed(Hex::ToHexDashed(all)), all);
}

TEST(HexDashed, ReadsPiecesWithSurroundingWhiteSpaceAndEitherCase) {
    EXPECT_EQ(Hex::FromHexDashed(" 0a - Ff\t-\r\n7C "), FromHex("0aff7c"));
    EXPECT_EQ(Hex::FromHexDashed("F-0"), FromHex("0f00"));
}

TEST(HexDashed, PiecesThatAreNotOneHexByteRaiseFormatException) {
    const std::vector<std::string> cases = {"", " ", "0A--FF", "0A-", "-0A", "GG", "100", "0x1A", "0A FF", "+1", "-1"};
    for (const std::string& text : cases)
        EXPECT_THROW(Hex::FromHexDashed(text), engine::FormatException) << '"' << text << '"';
}

} // namespace
