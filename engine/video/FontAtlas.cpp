#include "engine/video/FontAtlas.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine::video {

FontAtlas::FontAtlas(std::string name, int pageSize) : m_Name(std::move(name)), m_PageSize(std::max(pageSize, 16)) {}

const FontGlyph* FontAtlas::Find(std::uint32_t glyph) const {
    const auto found = m_Glyphs.find(glyph);
    return found == m_Glyphs.end() ? nullptr : &found->second;
}

void FontAtlas::OpenPage() {
    auto page = std::make_shared<Texture2D>(m_PageSize, m_PageSize, TextureFormat::RGBA32);
    page->SetName(m_Name + " page " + std::to_string(m_Pages.size()));
    // Transparent white, so that filtering at glyph edges does not darken the tint.
    page->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(m_PageSize) * m_PageSize, {255, 255, 255, 0}));
    m_Pages.push_back(std::move(page));
    m_CursorX = 0;
    m_CursorY = 0;
    m_RowHeight = 0;
}

const FontGlyph& FontAtlas::Add(std::uint32_t glyph, const GlyphBitmap& bitmap) {
    ++m_Added;
    FontGlyph& entry = m_Glyphs[glyph];
    entry = {};
    entry.Left = bitmap.Left;
    entry.Top = bitmap.Top;
    if (bitmap.Width <= 0 || bitmap.Height <= 0)
        return entry;
    const int cellWidth = bitmap.Width + Padding;
    const int cellHeight = bitmap.Height + Padding;
    if (cellWidth > m_PageSize || cellHeight > m_PageSize) {
        Log::Error("Fonts: glyph " + std::to_string(glyph) + " of " + m_Name + " (" + std::to_string(bitmap.Width) +
                   " x " + std::to_string(bitmap.Height) + ") does not fit an atlas page of " +
                   std::to_string(m_PageSize) + "; it is drawn empty");
        return entry;
    }
    if (m_Pages.empty())
        OpenPage();
    if (m_CursorX + cellWidth > m_PageSize) {
        m_CursorX = 0;
        m_CursorY += m_RowHeight;
        m_RowHeight = 0;
    }
    if (m_CursorY + cellHeight > m_PageSize)
        OpenPage();

    Texture2D& page = *m_Pages.back();
    for (int row = 0; row < bitmap.Height; ++row) {
        const int y = m_PageSize - 1 - (m_CursorY + row);
        for (int column = 0; column < bitmap.Width; ++column) {
            const std::uint8_t alpha = bitmap.Alpha[static_cast<std::size_t>(row) * bitmap.Width + column];
            if (alpha != 0)
                page.SetPixel32(m_CursorX + column, y, {255, 255, 255, alpha});
        }
    }
    const float size = static_cast<float>(m_PageSize);
    entry.Page = m_Pages.back();
    entry.PageIndex = static_cast<int>(m_Pages.size()) - 1;
    entry.Width = bitmap.Width;
    entry.Height = bitmap.Height;
    entry.Uv =
        Rect(static_cast<float>(m_CursorX) / size, static_cast<float>(m_PageSize - m_CursorY - bitmap.Height) / size,
             static_cast<float>(bitmap.Width) / size, static_cast<float>(bitmap.Height) / size);
    m_CursorX += cellWidth;
    m_RowHeight = std::max(m_RowHeight, cellHeight);
    return entry;
}

} // namespace engine::video
