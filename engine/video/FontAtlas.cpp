/*
 * Packs glyph bitmaps from left to right into rows and fills each page from its top row down, with
 * one cursor for grey glyphs and another for coloured ones. Add records an entry even for a glyph
 * that has no pixels or does not fit, so Find answers it from then on. Both kinds share one page
 * list, so page indices run across them.
 */
#include "engine/video/FontAtlas.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine::video {

namespace {

// Straight alpha from a premultiplied BGRA pixel.
Color32 Unpremultiplied(const std::uint8_t* bgra) {
    const int a = bgra[3];
    if (a == 0)
        return {255, 255, 255, 0};
    // Adding half the alpha rounds to the nearest value: colour 64 at alpha 128 gives (16320 + 64)
    // / 128 = 128. The cap catches a colour larger than its alpha.
    const auto straight = [a](int c) { return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a)); };
    return {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), static_cast<std::uint8_t>(a)};
}

} // namespace

FontAtlas::FontAtlas(std::string name, int pageSize) : m_Name(std::move(name)), m_PageSize(std::max(pageSize, 16)) {}

const FontGlyph* FontAtlas::Find(std::uint32_t glyph) const {
    const auto found = m_Glyphs.find(glyph);
    return found == m_Glyphs.end() ? nullptr : &found->second;
}

std::shared_ptr<Texture2D> FontAtlas::NewPage(const std::string& name) {
    auto page = std::make_shared<Texture2D>(m_PageSize, m_PageSize, TextureFormat::RGBA32);
    page->SetName(m_Name + " " + name);
    // Transparent white, so that filtering at glyph edges does not darken the tint.
    page->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(m_PageSize) * m_PageSize, {255, 255, 255, 0}));
    return page;
}

void FontAtlas::OpenPage(Shelf& shelf, bool colour) {
    // The index is read before the page is appended, so it is the new page's own. Room left on the
    // old page is given up; glyphs already there keep its page and mask alive through their
    // entries.
    shelf = {};
    shelf.Page = static_cast<int>(m_Pages.size());
    const std::string index = std::to_string(shelf.Page);
    m_Pages.push_back(NewPage((colour ? "colour page " : "page ") + index));
    if (colour)
        shelf.Mask = NewPage("mask of page " + index);
}

const FontGlyph& FontAtlas::Add(std::uint32_t glyph, const GlyphBitmap& bitmap) {
    ++m_Added;
    // References into an unordered_map survive rehashing, so an entry handed out earlier stays
    // valid as others are added. Adding the same glyph again overwrites its entry in place.
    FontGlyph& entry = m_Glyphs[glyph];
    entry = {};
    entry.Left = bitmap.Left;
    entry.Top = bitmap.Top;
    if (bitmap.Width <= 0 || bitmap.Height <= 0)
        return entry;
    const int cellWidth = bitmap.Width + Padding;
    const int cellHeight = bitmap.Height + Padding;
    // The padding counts here as well: on a page of 256 the largest bitmap side is 255.
    if (cellWidth > m_PageSize || cellHeight > m_PageSize) {
        Log::Error("Fonts: glyph " + std::to_string(glyph) + " of " + m_Name + " (" + std::to_string(bitmap.Width) +
                   " x " + std::to_string(bitmap.Height) + ") does not fit an atlas page of " +
                   std::to_string(m_PageSize) + "; it is drawn empty");
        return entry;
    }
    const bool colour = bitmap.Colour();
    Shelf& shelf = colour ? m_Colour : m_Grey;
    if (shelf.Page < 0)
        OpenPage(shelf, colour);
    if (shelf.CursorX + cellWidth > m_PageSize) {
        shelf.CursorX = 0;
        shelf.CursorY += shelf.RowHeight;
        shelf.RowHeight = 0;
    }
    // This follows the row change, which may have moved the cursor down. A fresh page surely holds
    // the cell, since its size was checked above.
    if (shelf.CursorY + cellHeight > m_PageSize)
        OpenPage(shelf, colour);

    Texture2D& page = *m_Pages[static_cast<std::size_t>(shelf.Page)];
    for (int row = 0; row < bitmap.Height; ++row) {
        // Bitmap rows run downwards but texture rows upwards: on a page of 256, row 0 of the first
        // shelf row lands at y = 255. The Uv below starts at the glyph's bottom edge for the same
        // reason.
        const int y = m_PageSize - 1 - (shelf.CursorY + row);
        for (int column = 0; column < bitmap.Width; ++column) {
            const std::size_t at = static_cast<std::size_t>(row) * bitmap.Width + column;
            const std::uint8_t alpha = bitmap.Alpha[at];
            // New pages are already transparent white, so pixels without coverage can stay as they
            // are.
            if (alpha == 0)
                continue;
            if (colour) {
                page.SetPixel32(shelf.CursorX + column, y, Unpremultiplied(&bitmap.Bgra[at * 4]));
                shelf.Mask->SetPixel32(shelf.CursorX + column, y, {255, 255, 255, alpha});
            } else {
                page.SetPixel32(shelf.CursorX + column, y, {255, 255, 255, alpha});
            }
        }
    }
    const float size = static_cast<float>(m_PageSize);
    entry.Page = m_Pages[static_cast<std::size_t>(shelf.Page)];
    entry.Mask = shelf.Mask;
    entry.Colour = colour;
    entry.PageIndex = shelf.Page;
    entry.Width = bitmap.Width;
    entry.Height = bitmap.Height;
    entry.Uv = Rect(static_cast<float>(shelf.CursorX) / size,
                    static_cast<float>(m_PageSize - shelf.CursorY - bitmap.Height) / size,
                    static_cast<float>(bitmap.Width) / size, static_cast<float>(bitmap.Height) / size);
    shelf.CursorX += cellWidth;
    // The tallest cell decides how far the next row moves down, so rows never overlap.
    shelf.RowHeight = std::max(shelf.RowHeight, cellHeight);
    return entry;
}

} // namespace engine::video
