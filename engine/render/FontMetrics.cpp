/*
 * Supplies glyph measures from one process-wide provider: the registered one, else a fixed-advance
 * model that works from the size alone. Font asks FontMetrics() anew at each use, so a change of
 * provider affects its next measurement, while the places it has stored stay until it prepares
 * another new glyph.
 */
#include "engine/render/FontMetrics.h"

#include "engine/base/ProcessState.h"

namespace engine {

namespace {

struct State {
    std::shared_ptr<const IFontMetrics> registered;
};

State& state() {
    static State& state = NeverDestroyed<State>();
    return state;
}

const FixedAdvanceFontMetrics& fixedMetrics() {
    static const FixedAdvanceFontMetrics& metrics = NeverDestroyed<FixedAdvanceFontMetrics>();
    return metrics;
}

} // namespace

std::vector<float> IFontMetrics::Advances(const Font* font, std::u16string_view units, int size,
                                          FontStyle style) const {
    std::vector<float> advances(units.size(), 0.0f);
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i] != u'\n')
            advances[i] = Advance(font, units[i], size, style);
    return advances;
}

float FixedAdvanceFontMetrics::Advance(const Font*, char16_t, int size, FontStyle) const {
    return CharacterAdvance * static_cast<float>(size);
}

float FixedAdvanceFontMetrics::LineHeight(const Font*, int size, FontStyle) const {
    return static_cast<float>(size);
}

float FixedAdvanceFontMetrics::GlyphHeight(const Font*, int size, FontStyle) const {
    return static_cast<float>(size);
}

// The side depends only on the glyph count, so a glyph keeps its cell until the grid doubles. With
// up to 64 glyphs the side is 8 and glyph 9 lies in column 1, row 1, at (0.125, 0.125).
std::vector<Rect> FixedAdvanceFontMetrics::PlaceGlyphs(const Font&, const std::vector<Font::Glyph>& glyphs) const {
    std::size_t side = MinimumGridSide;
    while (side * side < glyphs.size())
        side *= 2;
    const float cell = 1.0f / static_cast<float>(side);
    std::vector<Rect> places;
    places.reserve(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        places.emplace_back(static_cast<float>(i % side) * cell, static_cast<float>(i / side) * cell, cell, cell);
    return places;
}

const IFontMetrics& FontMetrics() {
    const auto& registered = state().registered;
    return registered ? *registered : static_cast<const IFontMetrics&>(fixedMetrics());
}

// Drops this registry's hold on the former provider, so a reference taken from FontMetrics()
// earlier must not be used after this call unless something else owns that provider.
void SetFontMetrics(std::shared_ptr<const IFontMetrics> metrics) {
    state().registered = std::move(metrics);
}

void ResetFontMetrics() {
    state().registered.reset();
}

} // namespace engine
