/*
 * Checks how glyph bitmaps are packed into texture pages: their orientation, placement without
 * overlap, the opening of new pages, separate pages for colour glyphs and the reuse of rasterised
 * glyphs. Most tests feed a FontAtlas small made-up bitmaps whose pixels can be recognised when
 * read back, and the last ones draw real glyphs through a FontSystem with small pages. The pixels
 * are found through the Uv rectangle of the returned FontGlyph.
 */
#include "engine/video/FontAtlas.h"
#include "engine/video/FontSystem.h"

#include "engine/base/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

using namespace engine;
using namespace engine::video;

namespace {

// A bitmap whose every pixel has its own alpha (1 + its index), top row first.
GlyphBitmap Pattern(int width, int height) {
    GlyphBitmap bitmap;
    bitmap.Width = width;
    bitmap.Height = height;
    bitmap.Left = 1;
    bitmap.Top = height;
    // Starting at 1 keeps the glyph's pixels apart from transparent ones. A 3 x 2 pattern holds 1,
    // 2, 3 in its top row and 4, 5, 6 below. The values are distinct up to 255 pixels and wrap to
    // 0 after that.
    for (int i = 0; i < width * height; ++i)
        bitmap.Alpha.push_back(static_cast<std::uint8_t>(1 + i));
    return bitmap;
}

// The texture pixel under bitmap pixel (column, row), row 0 being the bitmap's top row.
Color32 PixelOf(const FontGlyph& glyph, int column, int row) {
    const int size = glyph.Page->width();
    const int left = static_cast<int>(std::lround(glyph.Uv.x * size));
    // Texture rows count upwards while bitmap rows count downwards. For a glyph 2 pixels high at y
    // = 1, the rectangle ends at 3, so bitmap row 0 is texture row 2 and bitmap row 1 is texture
    // row 1.
    const int top = static_cast<int>(std::lround((glyph.Uv.y + glyph.Uv.height) * size)) - 1;
    return glyph.Page->GetPixel32(left + column, top - row);
}

TEST(FontAtlas, GlyphPixelsLieUnderTheirUvRectTopRowUppermost) {
    FontAtlas atlas("test", 16);
    // With one glyph already on the page, the next one lands at another place, so an error in its
    // offset shows.
    atlas.Add(1, Pattern(2, 2));
    const FontGlyph& glyph = atlas.Add(2, Pattern(3, 2));
    ASSERT_NE(glyph.Page, nullptr);
    EXPECT_FLOAT_EQ(glyph.Uv.width, 3.0f / 16.0f);
    EXPECT_FLOAT_EQ(glyph.Uv.height, 2.0f / 16.0f);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(PixelOf(glyph, column, row),
                      Color32(255, 255, 255, static_cast<std::uint8_t>(1 + row * 3 + column)))
                << column << "," << row;
    EXPECT_EQ(glyph.Left, 1);
    EXPECT_EQ(glyph.Top, 2);
}

TEST(FontAtlas, AFullPageOpensANewOneAndOldPixelsStay) {
    // 7 x 7 glyphs with their padding fill a 16-pixel page four at a time.
    FontAtlas atlas("test", 16);
    for (std::uint32_t id = 0; id < 4; ++id)
        EXPECT_EQ(atlas.Add(id, Pattern(7, 7)).PageIndex, 0);
    ASSERT_EQ(atlas.Pages().size(), 1u);
    // This has to be a copy, because it is compared with the same page after more glyphs were
    // added.
    const std::vector<Color32> before = atlas.Pages()[0]->GetPixels32();
    EXPECT_EQ(atlas.Add(4, Pattern(7, 7)).PageIndex, 1);
    EXPECT_EQ(atlas.Add(5, Pattern(2, 2)).PageIndex, 1);
    ASSERT_EQ(atlas.Pages().size(), 2u);
    EXPECT_EQ(atlas.Pages()[0]->GetPixels32(), before);
    EXPECT_EQ(atlas.RasterisedCount(), 6);
}

TEST(FontAtlas, GlyphsOfAPageDoNotOverlap) {
    FontAtlas atlas("test", 32);
    std::vector<const FontGlyph*> glyphs;
    // Widths run from 3 to 7 and heights from 2 to 8 in cycles of different length, so unlike
    // shapes meet: id 6 is 4 x 8 and id 7 is 5 x 2. The pointers are kept across later Add calls,
    // which requires that stored glyphs do not move.
    for (std::uint32_t id = 0; id < 12; ++id)
        glyphs.push_back(&atlas.Add(id, Pattern(3 + static_cast<int>(id % 5), 2 + static_cast<int>(id % 7))));
    for (std::size_t a = 0; a < glyphs.size(); ++a)
        for (std::size_t b = a + 1; b < glyphs.size(); ++b) {
            if (glyphs[a]->PageIndex != glyphs[b]->PageIndex)
                continue;
            const Rect& r = glyphs[a]->Uv;
            const Rect& s = glyphs[b]->Uv;
            // Two rectangles are apart when one ends before the other begins on at least one axis;
            // touching edges are allowed. Glyphs of different pages were skipped above, as their
            // coordinates are unrelated.
            const bool apart = r.xMax() <= s.x || s.xMax() <= r.x || r.yMax() <= s.y || s.yMax() <= r.y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
}

TEST(FontAtlas, EmptyAndOversizedGlyphsTakeNoSpace) {
    LogCapture logs;
    FontAtlas atlas("test", 16);
    GlyphBitmap space;
    space.Left = 0;
    EXPECT_EQ(atlas.Add(1, space).Page, nullptr);
    EXPECT_EQ(atlas.Add(2, Pattern(20, 4)).Page, nullptr);
    // Only the glyph 20 pixels wide is an error on a 16-pixel page. A bitmap without pixels is
    // ordinary input, as for a space.
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(atlas.Pages().empty());
    // The glyph that did not fit still has an entry, whose Page is null.
    EXPECT_NE(atlas.Find(2), nullptr);
}

// A colour bitmap of one premultiplied BGRA pixel value.
GlyphBitmap ColourPattern(int width, int height, std::array<std::uint8_t, 4> bgra) {
    GlyphBitmap bitmap;
    bitmap.Width = width;
    bitmap.Height = height;
    bitmap.Top = height;
    for (int i = 0; i < width * height; ++i) {
        bitmap.Bgra.insert(bitmap.Bgra.end(), bgra.begin(), bgra.end());
        // The coverage is given twice, as the fourth byte of each colour pixel and on its own.
        bitmap.Alpha.push_back(bgra[3]);
    }
    return bitmap;
}

TEST(FontAtlas, ColourGlyphsGetPagesOfTheirOwnInStraightColoursWithAMask) {
    FontAtlas atlas("test", 16);
    const FontGlyph& grey = atlas.Add(1, Pattern(2, 2));
    // Half-covered red, premultiplied.
    const FontGlyph& colour = atlas.Add(2, ColourPattern(2, 2, {0, 0, 128, 128}));
    EXPECT_FALSE(grey.Colour);
    EXPECT_EQ(grey.Mask, nullptr);
    ASSERT_TRUE(colour.Colour);
    ASSERT_NE(colour.Mask, nullptr);
    EXPECT_NE(colour.Page, grey.Page);
    EXPECT_EQ(atlas.Pages().size(), 2u);
    EXPECT_EQ(colour.Page, atlas.Pages()[static_cast<std::size_t>(colour.PageIndex)]);
    // Straight colour is the premultiplied one divided by its alpha: red 128 at alpha 128 becomes
    // 128 * 255 / 128 = 255. The byte order changes from BGRA to RGBA as well.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(PixelOf(colour, column, row), Color32(255, 0, 0, 128)) << column << "," << row;
    // The mask lies under the same Uv rectangle as the colours, so a copy of the glyph with its
    // page exchanged lets PixelOf read it.
    FontGlyph mask = colour;
    mask.Page = colour.Mask;
    EXPECT_EQ(PixelOf(mask, 1, 1), Color32(255, 255, 255, 128));

    // Each kind goes on filling its own page.
    EXPECT_EQ(atlas.Add(3, Pattern(2, 2)).PageIndex, grey.PageIndex);
    EXPECT_EQ(atlas.Add(4, ColourPattern(2, 2, {255, 0, 0, 255})).PageIndex, colour.PageIndex);
    EXPECT_EQ(atlas.Pages().size(), 2u);
}

// Real glyphs through the font system, on a small page so that a short text fills it.
class FontSystemAtlas : public ::testing::Test {
protected:
    FontSystemAtlas() : fonts(MakeOptions()) {}
    // Static because the constructor calls it in its initialiser list, before fonts exists.
    static FontSystem::Options MakeOptions() {
        FontSystem::Options options;
        options.AtlasPageSize = 64;
        return options;
    }

    FontSystem fonts;
};

TEST_F(FontSystemAtlas, AGlyphIsRasterisedOnce) {
    const ShapedText text = fonts.Shape("lol lol", 20);
    ASSERT_TRUE(text.HasFont);
    // Seven characters need only as many rasterisations as there are different glyph ids. The
    // space is one of them, although it has no pixels.
    std::set<std::uint32_t> distinct;
    for (const ShapedGlyph& glyph : text.Glyphs) {
        distinct.insert(glyph.Glyph);
        fonts.Glyph(glyph);
    }
    const FontAtlas* atlas = fonts.Atlas(text.Glyphs[0].Face, 20, false);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->RasterisedCount(), static_cast<int>(distinct.size()));
    // Glyphs 0 and 2 are both an l. Asking for them again returns the same pointer and leaves the
    // count as it was.
    EXPECT_EQ(fonts.Glyph(text.Glyphs[0]), fonts.Glyph(text.Glyphs[2]));
    EXPECT_EQ(atlas->RasterisedCount(), static_cast<int>(distinct.size()));
}

TEST_F(FontSystemAtlas, PagesGrowByAdditionsOnlyWithWhiteGlyphs) {
    const ShapedText text = fonts.Shape("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 24);
    ASSERT_TRUE(text.HasFont);
    const int face = text.Glyphs[0].Face;
    // Drawing the A puts ink on page 0 before the snapshot below. The loop then draws the whole
    // alphabet, the A included.
    fonts.Glyph(text.Glyphs[0]);
    const FontAtlas* atlas = fonts.Atlas(face, 24, false);
    ASSERT_NE(atlas, nullptr);
    const std::vector<Color32> first = atlas->Pages()[0]->GetPixels32();
    for (const ShapedGlyph& glyph : text.Glyphs) {
        ASSERT_EQ(glyph.Face, face);
        const FontGlyph* drawn = fonts.Glyph(glyph);
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(drawn->Page, nullptr);
        EXPECT_GT(drawn->Width, 0);
        EXPECT_GT(drawn->Top, 0) << "capitals stand on the baseline";
    }
    ASSERT_GE(atlas->Pages().size(), 2u);
    const std::vector<Color32>& now = atlas->Pages()[0]->GetPixels32();
    int inked = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Only pixels that already had ink must be unchanged, since later glyphs may fill the
        // transparent ones.
        if (first[i].a != 0) {
            ++inked;
            EXPECT_EQ(now[i], first[i]) << "pixel " << i;
        }
        // Transparent pixels are white too, so that filtering at the edge of a glyph mixes in no
        // dark colour.
        EXPECT_EQ(now[i].r, 255);
        EXPECT_EQ(now[i].g, 255);
        EXPECT_EQ(now[i].b, 255);
    }
    // A blank snapshot would have made the comparison above pass without comparing anything.
    EXPECT_GT(inked, 0);
}

} // namespace
