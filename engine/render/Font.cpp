/*
 * Keeps a growing list of distinct glyphs and, parallel to it, the rectangle the metrics provider
 * gives each one. A request appends the missing glyphs and has the whole list placed anew; a
 * lookup finds a glyph's position in the first list and reads its rectangle from the second.
 * Glyphs must be requested before GetCharacterInfo can find them.
 */
#include "engine/render/Font.h"

#include "engine/base/Utf16.h"
#include "engine/render/FontMetrics.h"

#include <algorithm>

namespace engine {

void Font::RequestCharactersInTexture(const std::string& characters, int size, FontStyle style) {
    const int used = size > 0 ? size : m_FontSize;
    m_Requests.push_back({characters, used, style});
    const std::size_t placed = m_Glyphs.size();
    std::size_t offset = 0;
    while (offset < characters.size()) {
        const Glyph glyph{Utf16::DecodeCodePoint(characters, offset), used, style};
        if (IndexOf(glyph) < 0)
            m_Glyphs.push_back(glyph);
    }
    if (m_Glyphs.size() == placed)
        return;
    std::vector<Rect> places = FontMetrics().PlaceGlyphs(*this, m_Glyphs);
    // Keeps one rectangle per glyph whatever count the provider returned, since GetCharacterInfo
    // indexes m_Places without a check.
    places.resize(m_Glyphs.size());
    // Only glyphs placed earlier are compared: in the fixed-advance model the 65th glyph turns the
    // 8 x 8 grid into 16 x 16, so glyph 1 moves from x 0.125 to 0.0625. A first request has
    // nothing to compare and reports no rebuild.
    const bool moved = !std::equal(m_Places.begin(), m_Places.end(), places.begin());
    m_Places = std::move(places);
    if (!moved)
        return;
    ++m_TextureVersion;
    // Comes last, so callbacks already see the new places and version.
    m_OnTextureRebuilt.Invoke();
}

int Font::IndexOf(const Glyph& glyph) const {
    const auto found = std::find(m_Glyphs.begin(), m_Glyphs.end(), glyph);
    return found == m_Glyphs.end() ? -1 : static_cast<int>(found - m_Glyphs.begin());
}

bool Font::HasCharacter(char32_t character, int size, FontStyle style) const {
    return IndexOf({character, size, style}) >= 0;
}

bool Font::GetCharacterInfo(char32_t character, CharacterInfo& info, int size, FontStyle style) const {
    const int used = size > 0 ? size : m_FontSize;
    const int index = IndexOf({character, used, style});
    if (index < 0)
        return false;
    const Rect& place = m_Places[static_cast<std::size_t>(index)];
    info.index = character;
    info.size = used;
    info.style = style;
    // The advance of a character outside the basic plane covers both of its UTF-16 units.
    std::string utf8;
    Utf16::AppendCodePoint(utf8, character);
    const std::u16string units = Utf16::ToUtf16(utf8);
    info.advance = 0.0f;
    for (const float advance : FontMetrics().Advances(this, units, used, style))
        info.advance += advance;
    info.uvBottomLeft = {place.xMin(), place.yMin()};
    info.uvBottomRight = {place.xMax(), place.yMin()};
    info.uvTopLeft = {place.xMin(), place.yMax()};
    info.uvTopRight = {place.xMax(), place.yMax()};
    return true;
}

} // namespace engine
