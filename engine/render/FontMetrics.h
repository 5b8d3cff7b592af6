#pragma once

#include "engine/render/Font.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Glyph measures and the places of prepared glyphs in a font's texture. Text layout, preferred sizes and drawn
// quads all read one provider, so they agree. Measures are in the text's pixels at a font size; the font may be
// null (a text without one).
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;

    // The advance of one UTF-16 unit. Line feeds are not asked for: they take no room.
    virtual float Advance(const Font* font, char16_t unit, int size, FontStyle style) const = 0;
    // The advances of a run of UTF-16 units of one size and style, one per unit, as layout places them; line feeds
    // take no room. By default each unit's Advance. A provider that draws several units as one picture (a
    // character outside the basic plane, an emoji sequence) gives the first unit the whole width and the others
    // none.
    virtual std::vector<float> Advances(const Font* font, std::u16string_view units, int size,
                                        FontStyle style) const;
    // The distance from one line's top to the next one's at line spacing 1.
    virtual float LineHeight(const Font* font, int size, FontStyle style) const = 0;
    // The height of a glyph's box, down from the top of its line.
    virtual float GlyphHeight(const Font* font, int size, FontStyle style) const = 0;
    // The texture rectangle (0..1) of every glyph prepared in the font's texture, in the order they were prepared.
    virtual std::vector<Rect> PlaceGlyphs(const Font& font, const std::vector<Font::Glyph>& glyphs) const = 0;
};

// The model used while no other provider is registered: every UTF-16 unit CharacterAdvance x size wide, a line and
// a glyph size high; the glyphs fill a square grid of at least 8 x 8 cells row by row, and the grid doubles its
// side (so every glyph moves) when it is full.
class FixedAdvanceFontMetrics final : public IFontMetrics {
public:
    static constexpr float CharacterAdvance = 0.5f;
    static constexpr int MinimumGridSide = 8;

    float Advance(const Font* font, char16_t unit, int size, FontStyle style) const override;
    float LineHeight(const Font* font, int size, FontStyle style) const override;
    float GlyphHeight(const Font* font, int size, FontStyle style) const override;
    std::vector<Rect> PlaceGlyphs(const Font& font, const std::vector<Font::Glyph>& glyphs) const override;
};

// The provider in use: the registered one, else the fixed-advance model.
const IFontMetrics& FontMetrics();
// Registers the provider every text measures with from now on; null brings back the fixed-advance model.
void SetFontMetrics(std::shared_ptr<const IFontMetrics> metrics);
// Brings back the fixed-advance model (the test world's reset).
void ResetFontMetrics();

} // namespace engine
