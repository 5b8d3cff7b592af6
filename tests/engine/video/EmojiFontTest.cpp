/*
 * Checks that emoji sequences become single glyphs of the installed colour emoji face, while plain
 * symbols, spaces and digits stay with the text faces. The fixture looks up the path of the emoji
 * face in a catalog of its own; the tests then let a FontSystem choose faces, shape strings and
 * rasterise glyphs, and compare paths, counts, sizes and pixels. Everything runs on the fonts of
 * the machine, so sizes are checked within bounds instead of against exact numbers.
 */
#include "engine/video/FontSystem.h"

#include "EmojiCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;
using namespace engine::video;

namespace {

// The installed fonts, with the colour emoji face known to the catalog.
class EmojiFont : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<FontSource>& emoji = catalog.ColourEmoji();
        // A fatal failure here also keeps the test body from running, so emojiPath is set whenever
        // a test starts.
        ASSERT_TRUE(emoji) << "no colour emoji font is installed (scripts/setup installs one)";
        emojiPath = emoji->Path;
    }

    // Faces are compared by file path, because face numbers belong to the FontSystem while the
    // path came from the separate catalog. The test for a negative face comes first, so that
    // Source is not asked for a face that was not found.
    bool IsEmojiFace(int face) const { return face >= 0 && fonts.Source(face).Path == emojiPath; }

    // A face of the default chain, other than the emoji face, that has the character.
    std::string MonochromeFaceWith(char32_t character) {
        for (const FontSource& source : catalog.Chain("", FontStyle::Normal))
            if (source.Path != emojiPath && catalog.Covers(source, character))
                return source.Family;
        // An empty family means that no face besides the emoji face has the character.
        return {};
    }

    FontCatalog catalog;
    FontSystem fonts;
    std::string emojiPath;
};

TEST_F(EmojiFont, TheColourFaceComesBeforeMonochromeFacesThatHaveTheEmoji) {
    // Unless another face has the characters too, the choices below would prove nothing about the
    // order of the faces.
    for (const char32_t character : {U'\U0001F600', U'\u2764'})
        ASSERT_FALSE(MonochromeFaceWith(character).empty()) << "a monochrome face has U+" << std::hex
                                                            << static_cast<int>(character);
    EXPECT_TRUE(IsEmojiFace(fonts.FaceFor(U'\U0001F600')));
    EXPECT_TRUE(IsEmojiFace(fonts.FaceFor(U'\U0001F600', FontStyle::Bold)));
    // A heart is text unless variation selector 16 asks for the emoji.
    EXPECT_FALSE(IsEmojiFace(fonts.FaceFor(U'\u2764')));
    // FaceFor sees one character without context; only Shape sees the selector that follows the
    // heart in the text.
    EXPECT_FALSE(IsEmojiFace(fonts.Shape("\u2764", 24).Glyphs.at(0).Face));
    EXPECT_TRUE(IsEmojiFace(fonts.Shape("\u2764\uFE0F", 24).Glyphs.at(0).Face));
}

class EmojiSequences : public EmojiFont, public ::testing::WithParamInterface<video_test::EmojiCase> {};

TEST_P(EmojiSequences, ASequenceIsOneColourGlyphOfTheEmojiFace) {
    const std::string text = GetParam().Text;
    const ShapedText shaped = fonts.Shape(text, 24);
    ASSERT_TRUE(shaped.HasFont);
    EXPECT_EQ(shaped.MissingGlyphs, 0);
    ASSERT_EQ(shaped.Glyphs.size(), 1u);
    const ShapedGlyph& placed = shaped.Glyphs[0];
    EXPECT_TRUE(IsEmojiFace(placed.Face)) << fonts.Source(placed.Face).Family;
    // The glyph belongs to the first UTF-16 unit. The later units draw nothing of their own but
    // must still report the same face.
    EXPECT_EQ(shaped.Characters[0].GlyphCount, 1);
    for (std::size_t unit = 0; unit < shaped.Characters.size(); ++unit)
        EXPECT_EQ(shaped.Characters[unit].Face, placed.Face) << "unit " << unit;

    const FontGlyph* glyph = fonts.Glyph(placed);
    ASSERT_NE(glyph, nullptr);
    ASSERT_NE(glyph->Page, nullptr);
    EXPECT_TRUE(glyph->Colour);
    EXPECT_NE(glyph->Mask, nullptr);
    EXPECT_NEAR(static_cast<float>(glyph->Width), placed.Advance, 1.5f) << "drawn as wide as it advances";
}


INSTANTIATE_TEST_SUITE_P(Emoji, EmojiSequences, ::testing::ValuesIn(video_test::emojiCases),
                         video_test::EmojiCaseName);

TEST_F(EmojiFont, SpacesAndDigitsAfterAnEmojiStayWithTheTextFace) {
    const ShapedText shaped = fonts.Shape("A\U0001F600 1\u2764", 24);
    // Entries are UTF-16 units: A is 0, the emoji's surrogate pair 1 and 2, the space 3, the digit
    // 4 and the heart 5.
    ASSERT_EQ(shaped.Characters.size(), 6u);
    const int text = shaped.Characters[0].Face;
    EXPECT_FALSE(IsEmojiFace(text));
    EXPECT_TRUE(IsEmojiFace(shaped.Characters[1].Face));
    EXPECT_EQ(shaped.Characters[3].Face, text) << "the space";
    EXPECT_EQ(shaped.Characters[4].Face, text) << "the digit";
    EXPECT_FALSE(IsEmojiFace(shaped.Characters[5].Face)) << "the heart without selector";
}

class EmojiSizes : public EmojiFont, public ::testing::WithParamInterface<int> {};

// The colour strike is one fixed size: every text size gets it scaled to the size, with lines as high as text.
TEST_P(EmojiSizes, ColourGlyphsAreScaledToTheTextSize) {
    const int size = GetParam();
    const ShapedText shaped = fonts.Shape("\U0001F600", size);
    ASSERT_EQ(shaped.Glyphs.size(), 1u);
    const FontGlyph* glyph = fonts.Glyph(shaped.Glyphs[0]);
    ASSERT_NE(glyph, nullptr);
    ASSERT_TRUE(glyph->Colour);
    EXPECT_NEAR(static_cast<float>(glyph->Width), shaped.Width, 1.5f);
    // Whole-number arithmetic: at size 24 the limits are 21 and 33, so heights from 22 to 32 pass.
    EXPECT_GT(glyph->Height, size * 9 / 10);
    EXPECT_LT(glyph->Height, size * 13 / 10 + 2);
    EXPECT_GT(glyph->Top, size / 2) << "stands on the baseline";
    EXPECT_LT(shaped.Metrics.LineHeight, static_cast<float>(size) * 1.6f);
    EXPECT_GT(shaped.Metrics.LineHeight, static_cast<float>(size));

    // Its pixels are coloured: the face is yellow, not white or grey.
    int yellow = 0;
    const int pageSize = glyph->Page->width();
    // Uv holds fractions of the page, and rounding removes the float error left after scaling back
    // to pixels. The page's width serves both axes, so the page has to be square.
    const int left = static_cast<int>(std::lround(glyph->Uv.x * static_cast<float>(pageSize)));
    const int bottom = static_cast<int>(std::lround(glyph->Uv.y * static_cast<float>(pageSize)));
    for (int y = bottom; y < bottom + glyph->Height; ++y)
        for (int x = left; x < left + glyph->Width; ++x) {
            const Color32 c = glyph->Page->GetPixel32(x, y);
            if (c.a > 200 && c.r > 200 && c.g > 120 && c.b < 100)
                ++yellow;
        }
    // A quarter of the box is enough, since transparent corners, soft edges and the features of
    // the face are not counted.
    EXPECT_GT(yellow, glyph->Width * glyph->Height / 4);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EmojiSizes, ::testing::Values(12, 24, 48, 160));

TEST_F(EmojiFont, BoldTextDrawsEmojiAsTheyAre) {
    const ShapedText bold = fonts.Shape("\U0001F600", 24, FontStyle::Bold);
    const ShapedText normal = fonts.Shape("\U0001F600", 24);
    ASSERT_EQ(bold.Glyphs.size(), 1u);
    EXPECT_FALSE(bold.Glyphs[0].Embolden);
    EXPECT_FLOAT_EQ(bold.Width, normal.Width);
    // The same pointer for both styles means that the picture is stored once and not once per
    // style.
    EXPECT_EQ(fonts.Glyph(bold.Glyphs[0]), fonts.Glyph(normal.Glyphs[0]));
}

} // namespace
