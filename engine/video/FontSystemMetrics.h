#pragma once

#include "engine/render/FontMetrics.h"
#include "engine/video/FontSystem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace engine::video {

// Text measures from the real fonts: the advance of a UTF-16 unit is what the shaper gives it alone (none for a
// combining mark), the line height the font's. A character outside the basic plane and an emoji sequence are
// measured whole, as they are drawn: their first unit takes the width. A font's name is the family asked of the font system (an unknown one
// falls back to the default sans). Glyph places in a font's texture stay the fixed grid's: the drawer takes glyph
// pictures from the font system's atlases, not from that texture. Measures are cached; main thread only.
class FontSystemMetrics final : public IFontMetrics {
public:
    explicit FontSystemMetrics(std::shared_ptr<FontSystem> fonts) : m_Fonts(std::move(fonts)) {}

    float Advance(const Font* font, char16_t unit, int size, FontStyle style) const override;
    std::vector<float> Advances(const Font* font, std::u16string_view units, int size,
                                FontStyle style) const override;
    float LineHeight(const Font* font, int size, FontStyle style) const override;
    float GlyphHeight(const Font* font, int size, FontStyle style) const override;
    std::vector<Rect> PlaceGlyphs(const Font& font, const std::vector<Font::Glyph>& glyphs) const override;

    const std::shared_ptr<FontSystem>& fonts() const { return m_Fonts; }

private:
    using Key = std::tuple<std::string, int, int, char16_t>;
    using PictureKey = std::tuple<std::string, int, int, std::u16string>;
    const FontLineMetrics& Lines(const Font* font, int size, FontStyle style) const;
    // The width of units drawn as one picture.
    float Picture(const Font* font, std::u16string_view units, int size, FontStyle style) const;

    static constexpr std::size_t MaxCachedPictures = 4096;

    std::shared_ptr<FontSystem> m_Fonts;
    mutable std::map<Key, float> m_Advances;
    mutable std::map<PictureKey, float> m_Pictures;
    mutable std::map<Key, FontLineMetrics> m_Lines;
    FixedAdvanceFontMetrics m_Grid;
};

} // namespace engine::video
