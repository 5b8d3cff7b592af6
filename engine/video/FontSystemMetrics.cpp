/*
 * Answers layout's questions about widths and heights from m_Fonts, falling back to m_Grid or
 * fixed proportions when no font opens. Advances walks a text and sends emoji and characters
 * beyond U+FFFF to Picture, measured as a whole, and the other units except newlines to Advance,
 * measured singly. Results are cached by family, size and style, so repeated layout does not shape
 * the same thing again.
 */
#include "engine/video/FontSystemMetrics.h"

#include "engine/base/Utf16.h"
#include "engine/video/EmojiSequence.h"

#include <unicode/uchar.h>

namespace engine::video {

namespace {

// A null font becomes the empty family, which the font backend takes as its default sans-serif.
std::string Family(const Font* font) {
    return font ? font->name() : std::string();
}

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Marks sit on the character before them; alone the shaper would give them a dotted circle's width.
bool IsMark(char16_t unit) {
    // Spacing combining marks are not included: they have a width of their own and are measured.
    const std::int8_t type = u_charType(unit);
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

} // namespace

float FontSystemMetrics::Advance(const Font* font, char16_t unit, int size, FontStyle style) const {
    const Key key{Family(font), size, static_cast<int>(style), unit};
    if (const auto found = m_Advances.find(key); found != m_Advances.end())
        return found->second;
    float advance = 0.0f;
    if (IsMark(unit)) {
        advance = 0.0f;
    } else if (IsSurrogate(unit)) {
        // A character outside the basic plane takes its width on its first unit: about one em.
        advance = unit < 0xDC00 ? static_cast<float>(size) : 0.0f;
    } else {
        // The unit is shaped alone, so the width holds no kerning or joining with neighbours and
        // can be cached for any text.
        const TextMeasure measure =
            m_Fonts->Measure(Utf16::FromUtf16(std::u16string(1, unit)), size, style, Family(font));
        advance = measure.HasFont && !measure.Advances.empty() ? measure.Advances.front()
                                                               : m_Grid.Advance(font, unit, size, style);
    }
    return m_Advances.emplace(key, advance).first->second;
}

std::vector<float> FontSystemMetrics::Advances(const Font* font, std::u16string_view units, int size,
                                               FontStyle style) const {
    std::vector<float> advances(units.size(), 0.0f);
    // The code points and the unit each starts at; a lone surrogate stays a unit of its own.
    std::u32string codePoints;
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < units.size();) {
        starts.push_back(i);
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            codePoints.push_back(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            i += 2;
        } else {
            codePoints.push_back(unit);
            ++i;
        }
    }
    // The closing element lets starts[k + length] be read for a sequence that ends the text.
    starts.push_back(units.size());
    for (std::size_t k = 0; k < codePoints.size();) {
        std::size_t length = EmojiSequenceLength(std::u32string_view(codePoints).substr(k));
        // Other characters beyond U+FFFF need both their units to be measured, so they go the same
        // way as a sequence of one.
        if (length == 0 && codePoints[k] > 0xFFFF)
            length = 1;
        const std::size_t unit = starts[k];
        if (length > 0) {
            // The first unit takes the full width and the rest keep their 0, so the sum is right
            // and a pair such as D83D DE00 gives {width, 0}.
            advances[unit] = Picture(font, units.substr(unit, starts[k + length] - unit), size, style);
            k += length;
            continue;
        }
        // A newline keeps an advance of 0.
        if (units[unit] != u'\n')
            advances[unit] = Advance(font, units[unit], size, style);
        ++k;
    }
    return advances;
}

float FontSystemMetrics::Picture(const Font* font, std::u16string_view units, int size, FontStyle style) const {
    // The key owns a copy of the units, since the view may not outlive the caller's text.
    PictureKey key{Family(font), size, static_cast<int>(style), std::u16string(units)};
    if (const auto found = m_Pictures.find(key); found != m_Pictures.end())
        return found->second;
    // Sequences are open-ended in number, so the cache is emptied when full rather than left to
    // grow.
    if (m_Pictures.size() >= MaxCachedPictures)
        m_Pictures.clear();
    const TextMeasure measure = m_Fonts->Measure(Utf16::FromUtf16(units), size, style, Family(font));
    float width = measure.Width;
    if (!measure.HasFont) {
        width = 0.0f;
        for (const char16_t unit : units)
            width += m_Grid.Advance(font, unit, size, style);
    }
    return m_Pictures.emplace(std::move(key), width).first->second;
}

const FontLineMetrics& FontSystemMetrics::Lines(const Font* font, int size, FontStyle style) const {
    // Line metrics do not depend on a character, so the unit in the shared key type is a constant.
    const Key key{Family(font), size, static_cast<int>(style), u'\0'};
    if (const auto found = m_Lines.find(key); found != m_Lines.end())
        return found->second;
    FontLineMetrics lines = m_Fonts->LineMetrics(size, style, Family(font));
    // A zero height means no face opened. Size 20 then gives an ascent of 16, a descent of 4 and a
    // line of 20, so lines never collapse onto each other.
    if (lines.LineHeight <= 0.0f)
        lines = {static_cast<float>(size) * 0.8f, static_cast<float>(size) * 0.2f, static_cast<float>(size)};
    return m_Lines.emplace(key, lines).first->second;
}

float FontSystemMetrics::LineHeight(const Font* font, int size, FontStyle style) const {
    return Lines(font, size, style).LineHeight;
}

// Ascent plus descent only, which can differ from LineHeight when the face's line spacing has a
// gap.
float FontSystemMetrics::GlyphHeight(const Font* font, int size, FontStyle style) const {
    const FontLineMetrics& lines = Lines(font, size, style);
    return lines.Ascent + lines.Descent;
}

std::vector<Rect> FontSystemMetrics::PlaceGlyphs(const Font& font, const std::vector<Font::Glyph>& glyphs) const {
    return m_Grid.PlaceGlyphs(font, glyphs);
}

} // namespace engine::video
