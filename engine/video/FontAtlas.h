#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"
#include "engine/video/FontFace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::video {

// A glyph in an atlas page. Uv is in texture coordinates (v upwards, so y is the bottom edge of the glyph's
// pixels); Left and Top place the Width x Height pixels relative to the pen position on the baseline (top is
// upwards). A glyph without pixels (a space) has no page. A colour glyph lies on a colour page, and Mask is that
// page's twin, with the glyph's coverage in white at the same place: shadows and outlines are drawn from it.
struct FontGlyph {
    std::shared_ptr<Texture2D> Page;
    std::shared_ptr<Texture2D> Mask;
    bool Colour = false;
    int PageIndex = -1;
    Rect Uv;
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
};

// The glyphs of one face at one size and style, packed row by row into square RGBA pages: white with the
// coverage as alpha, so that a vertex colour tints them. Colour glyphs go to pages of their own, in their colours
// with straight alpha, each with a mask page beside it. Glyphs go to the newest page of their kind; one that does
// not fit opens a new page. Pixels once written are never changed, so a page may be uploaded incrementally.
class FontAtlas {
public:
    FontAtlas(std::string name, int pageSize);

    // The glyph if it was added before, else null.
    const FontGlyph* Find(std::uint32_t glyph) const;
    // Packs the bitmap (top row first) as the glyph. A bitmap larger than a page is logged and kept empty.
    const FontGlyph& Add(std::uint32_t glyph, const GlyphBitmap& bitmap);

    // All pages, grey and colour, in the order they were opened (FontGlyph::PageIndex).
    const std::vector<std::shared_ptr<Texture2D>>& Pages() const { return m_Pages; }
    int PageSize() const { return m_PageSize; }
    // How many glyphs were added, each after being rasterised.
    int RasterisedCount() const { return m_Added; }

private:
    // Where the next glyph of one kind goes: its newest page and the free place on it.
    struct Shelf {
        int Page = -1;
        std::shared_ptr<Texture2D> Mask;
        int CursorX = 0;
        int CursorY = 0;
        int RowHeight = 0;
    };

    std::shared_ptr<Texture2D> NewPage(const std::string& name);
    void OpenPage(Shelf& shelf, bool colour);

    // Space left free around each glyph so that filtering does not pick up its neighbours.
    static constexpr int Padding = 1;

    std::string m_Name;
    int m_PageSize;
    std::vector<std::shared_ptr<Texture2D>> m_Pages;
    std::unordered_map<std::uint32_t, FontGlyph> m_Glyphs;
    Shelf m_Grey;
    Shelf m_Colour;
    int m_Added = 0;
};

} // namespace engine::video
