/*
 * Checks how a font lays its requested glyphs out in a texture and tells listeners when that
 * layout changes. The tests request characters, then look each glyph up by character, size and
 * style and compare its texture coordinates and advance. The metrics provider behind those numbers
 * is shared by all fonts, so the fixture resets it after each test.
 */
#include "engine/render/Font.h"
#include "engine/render/FontMetrics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

class FontTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a provider set by one test cannot change the
    // numbers of the next.
    ~FontTest() override { ResetFontMetrics(); }
};

TEST_F(FontTest, CharacterInfoIsFoundOnlyForRequestedGlyphs) {
    Font font("Sans", 16);
    CharacterInfo info;
    EXPECT_FALSE(font.GetCharacterInfo(U'*', info));

    // Cells are given out in request order, so 'a' takes the first cell and '*' the second, at x
    // from 1/8 to 2/8.
    font.RequestCharactersInTexture("a*");

    // A size of 0 is the font's own; other sizes and styles are other glyphs.
    ASSERT_TRUE(font.GetCharacterInfo(U'*', info));
    EXPECT_FALSE(font.GetCharacterInfo(U'*', info, 17));
    EXPECT_FALSE(font.GetCharacterInfo(U'*', info, 16, FontStyle::Bold));
    EXPECT_EQ(info.size, 16);
    EXPECT_FLOAT_EQ(info.advance, 8.0f);
    // The second cell of the 8 x 8 grid.
    EXPECT_EQ(info.uvBottomLeft, Vector2(0.125f, 0.0f));
    EXPECT_EQ(info.uvTopRight, Vector2(0.25f, 0.125f));
    EXPECT_EQ(info.uvBottomRight, Vector2(0.25f, 0.0f));
    EXPECT_EQ(info.uvTopLeft, Vector2(0.125f, 0.125f));
}

TEST_F(FontTest, TheTextureIsRebuiltWhenNewGlyphsMoveTheOldOnes) {
    Font font("Sans", 10);
    int rebuilt = 0;
    const Delegate<void()> count([&rebuilt] { ++rebuilt; }, "count");
    font.RegisterTextureRebuiltCallback(count);
    std::string sixtyFour;
    // The 64 characters from '0' to 'o' fill the 8 x 8 grid exactly. '~' lies outside that range,
    // so requesting it later needs a 65th cell.
    for (int i = 0; i < 64; ++i)
        sixtyFour += static_cast<char>('0' + i);

    font.RequestCharactersInTexture(sixtyFour);
    font.RequestCharactersInTexture("0");
    EXPECT_EQ(rebuilt, 0);

    font.RequestCharactersInTexture("~");
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(font.textureVersion(), 1);
    CharacterInfo first;
    ASSERT_TRUE(font.GetCharacterInfo(U'0', first));
    // The grid is now 16 x 16, so the first cell ends at 1/16 instead of 1/8. Coordinates read
    // before the rebuild no longer fit.
    EXPECT_EQ(first.uvTopRight, Vector2(0.0625f, 0.0625f));

    font.UnregisterTextureRebuiltCallback(count);
    // Each size makes new glyphs of 'a' and 'b': 189 sizes give 378 more, past the 256 cells of a
    // 16 x 16 grid. The version rises again while the removed callback stays silent.
    for (int size = 11; size < 200; ++size)
        font.RequestCharactersInTexture("ab", size);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_GT(font.textureVersion(), 1);
}

// Glyphs in one row, each half as wide as the one before.
class Halving final : public IFontMetrics {
public:
    float Advance(const Font*, char16_t, int size, FontStyle) const override { return static_cast<float>(size); }
    float LineHeight(const Font*, int size, FontStyle) const override { return static_cast<float>(size); }
    float GlyphHeight(const Font*, int size, FontStyle) const override { return static_cast<float>(size); }
    std::vector<Rect> PlaceGlyphs(const Font&, const std::vector<Font::Glyph>& glyphs) const override {
        std::vector<Rect> places;
        float x = 0.0f, width = 0.5f;
        // x must move on by the old width before the width is halved, which puts the places at 0,
        // 0.5, 0.75 and so on.
        for (std::size_t i = 0; i < glyphs.size(); ++i, x += width, width /= 2.0f)
            places.emplace_back(x, 0.0f, width, 1.0f);
        return places;
    }
};

TEST_F(FontTest, TheRegisteredProviderPlacesAndMeasuresGlyphs) {
    SetFontMetrics(std::make_shared<Halving>());
    Font font("Sans", 12);
    font.RequestCharactersInTexture("xy");
    CharacterInfo info;
    ASSERT_TRUE(font.GetCharacterInfo(U'y', info));
    EXPECT_EQ(info.uvBottomLeft, Vector2(0.5f, 0.0f));
    EXPECT_EQ(info.uvTopRight, Vector2(0.75f, 1.0f));
    EXPECT_FLOAT_EQ(info.advance, 12.0f);

    // A null provider brings the built-in metrics back, whose advance is half the size: 12 gives
    // 6.
    SetFontMetrics(nullptr);
    EXPECT_FLOAT_EQ(FontMetrics().Advance(&font, u'x', 12, FontStyle::Normal), 6.0f);
}

} // namespace
