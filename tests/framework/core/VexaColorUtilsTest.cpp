#include "framework/core/VexaColorUtils.h"

#include "engine/base/Exception.h"
#include "framework/core/VexaWrapColorUtility.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using engine::Color;

namespace {

constexpr float kByte = 1.0f / 255.0f;

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

struct HexCase {
    const char* Text;
    Color Expected;
};

class VexaColorUtilsFromString : public ::testing::TestWithParam<HexCase> {};

TEST_P(VexaColorUtilsFromString, ReadsArgbHex) {
    ExpectColor(VexaColorUtils::FromString(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, VexaColorUtilsFromString,
                         ::testing::Values(HexCase{"FF112233", Color(17 * kByte, 34 * kByte, 51 * kByte, 1.0f)},
                                           HexCase{"0xff112233", Color(17 * kByte, 34 * kByte, 51 * kByte, 1.0f)},
                                           HexCase{"0X80FF0000", Color(1.0f, 0.0f, 0.0f, 128 * kByte)},
                                           // Fewer digits fill from blue upwards; alpha stays 0.
                                           HexCase{"FF", Color(0.0f, 0.0f, 1.0f, 0.0f)}),
                         [](const auto& info) { return engine::testing::CaseName(info.param.Text, info.index); });

TEST(VexaColorUtils, FromStringRefusesTextThatIsNotA32BitHexNumber) {
    for (const char* text : {"", "0x", "GG112233", "FF 11", "-1"})
        EXPECT_THROW(VexaColorUtils::FromString(text), engine::FormatException) << text;
    EXPECT_THROW(VexaColorUtils::FromString("1FF112233"), engine::OverflowException);
}

struct PackCase {
    Color Input;
    std::uint32_t Packed;
    const char* Text;
};

class VexaColorUtilsPacking : public ::testing::TestWithParam<PackCase> {};

TEST_P(VexaColorUtilsPacking, PacksTruncatedChannelsAlphaFirst) {
    EXPECT_EQ(VexaColorUtils::ToInt(GetParam().Input), GetParam().Packed);
    EXPECT_EQ(VexaColorUtils::ToString(GetParam().Input), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Colors, VexaColorUtilsPacking,
    ::testing::Values(PackCase{Color(0.5f, 0.5f, 0.5f, 1.0f), 0xFF7F7F7Fu, "FF7F7F7F"},
                      PackCase{Color(17 * kByte, 34 * kByte, 51 * kByte, 1.0f), 0xFF112233u, "FF112233"},
                      PackCase{Color::clear(), 0u, "00000000"},
                      // Out of range: 1.2 x 255 = 306 keeps its low byte (0x32), -0.1 x 255 = -25 keeps 0xE7.
                      PackCase{Color(1.2f, -0.1f, 1.0f, 1.0f), 0xFF32E7FFu, "FF32E7FF"}),
    [](const auto& info) { return engine::testing::CaseName(info.param.Text, info.index); });

TEST(VexaColorUtils, HexTextRoundTrips) {
    EXPECT_EQ(VexaColorUtils::ToString(VexaColorUtils::FromString("FF112233")), "FF112233");
    EXPECT_EQ(VexaColorUtils::ToInt(VexaColorUtils::FromInt(0x12345678u)), 0x12345678u);
}

class VexaColorUtilsHtml : public ::testing::TestWithParam<HexCase> {};

TEST_P(VexaColorUtilsHtml, ParsesHtmlColourTexts) {
    ExpectColor(VexaColorUtils::TryParseHtmlString(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, VexaColorUtilsHtml,
                         ::testing::Values(HexCase{"#FF0000", Color(1.0f, 0.0f, 0.0f, 1.0f)},
                                           HexCase{"#11223344", Color(17 * kByte, 34 * kByte, 51 * kByte, 68 * kByte)},
                                           HexCase{"#f0a", Color(1.0f, 0.0f, 170 * kByte, 1.0f)},
                                           HexCase{"#f0a8", Color(1.0f, 0.0f, 170 * kByte, 136 * kByte)},
                                           HexCase{"white", Color::white()}, HexCase{"Red", Color::red()},
                                           HexCase{"green", Color(0.0f, 128 * kByte, 0.0f, 1.0f)},
                                           // Text that does not parse leaves the colour cleared.
                                           HexCase{"FF0000", Color::clear()},
                                           HexCase{"#FF00", Color(1.0f, 1.0f, 0.0f, 0.0f)},
                                           HexCase{"#12345", Color::clear()}, HexCase{"#GG0000", Color::clear()},
                                           HexCase{"", Color::clear()}, HexCase{"nocolour", Color::clear()}),
                         [](const auto& info) { return engine::testing::CaseName(info.param.Text, info.index); });

TEST(VexaColorUtils, RgbaScalesEachChannel) {
    ExpectColor(VexaColorUtils::RGBA(255, 0, 51, 102), Color(1.0f, 0.0f, 0.2f, 0.4f));
}

TEST(VexaColorUtils, DefaultColorIsOpaqueWhite) {
    ExpectColor(VexaColorUtils::defaultColor, Color::white());
}

TEST(VexaWrapColorUtility, WrapsTextInAColourTag) {
    EXPECT_EQ(VexaWrapColorUtility::WrapColor("Win", "FF0000"), "<color=#FF0000>Win</color>");
    EXPECT_EQ(VexaWrapColorUtility::WrapColor("", "00FF00"), "<color=#00FF00></color>");
}

} // namespace
