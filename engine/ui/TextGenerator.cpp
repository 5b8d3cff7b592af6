/*
 * Lays out a styled string in a rectangle and reports where each UTF-16 unit goes, in pixels with
 * y pointing up. Populate converts the text, finds the break opportunities and runs LayOut once,
 * or repeatedly at falling sizes for best fit. Each LayOut overwrites the stored characters, lines
 * and sizes, so the last run is the one the readers see. The static measuring functions fill a
 * temporary generator with loosened settings and add up its result.
 */
#include "engine/ui/TextGenerator.h"

#include "engine/base/Utf16.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/LineBreaks.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Slack for sums of advances compared with a rectangle's size.
constexpr float Tolerance = 1e-3f;

// Units whose glyph rectangle gets no width. Unlike Space this includes the newline but not
// U+3000.
bool Blank(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\n';
}

// A space or tab: stays at the end of a wrapped line and allows a break after it.
bool Space(char16_t unit) {
    // The newline is left out because it ends a line by itself.
    return unit == u' ' || unit == u'\t' || unit == u'\u3000';
}

} // namespace

void TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings,
                             std::vector<UICharStyle> styles) {
    // Only these three inputs are compared, so a change elsewhere needs the layout to be
    // invalidated first.
    if (m_Valid && text == m_Text && settings == m_Settings && styles == m_Styles)
        return;
    // Units and breaks depend on the text alone and are kept when just settings or styles change.
    if (!m_Valid || text != m_Text) {
        m_Units = Utf16::ToUtf16(text);
        m_Breaks = LineBreakOpportunities(m_Units);
    }
    m_Text = text;
    m_Settings = settings;
    m_Styles = std::move(styles);
    // Styles are looked up by unit index, so a list of another length is dropped and the base
    // style applies throughout.
    if (m_Styles.size() != m_Units.size())
        m_Styles.clear();
    if (settings.resizeTextForBestFit)
        LayOutBestFit();
    else
        LayOut(settings.fontSize);
    m_Valid = true;
}

// Tries sizes from the largest down and keeps the first that fits whole. With limits 10 and 40 it
// tries 40 to 11, then settles for 10 if the words fit the width, even when lines are cut off.
// Each try is a full layout.
void TextGenerator::LayOutBestFit() {
    const int minSize = std::max(1, m_Settings.resizeTextMinSize);
    for (int size = std::max(minSize, m_Settings.resizeTextMaxSize); size > minSize; --size) {
        if (LayOut(size).Whole)
            return;
    }
    if (LayOut(minSize).WordsFit)
        return;
    // A word is wider than the line even at the smallest size. Words never break inside, so the font shrinks on
    // until the widest one fits the line.
    for (int size = minSize - 1; size >= 1; --size) {
        if (LayOut(size).WordsFit)
            return;
    }
    // No size fitted, so the minimum is laid out again to replace the result left by size 1.
    LayOut(minSize);
}

// Rounds to whole pixels and never goes below 1: size 14 at scale 1.5 gives 21.
int TextGenerator::PixelFontSize(int fontSize, float scaleFactor) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scaleFactor)));
}

// Gives the unit's own style, with the size in use filled in where no tag set one. Without styles,
// or for an index out of range, it gives the base style.
UICharStyle TextGenerator::CharStyle(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < m_Styles.size()) {
        UICharStyle style = m_Styles[static_cast<std::size_t>(index)];
        if (style.fontSize <= 0)
            style.fontSize = m_FontSizeUsed;
        return style;
    }
    UICharStyle style;
    style.fontStyle = m_Settings.fontStyle;
    style.fontSize = m_FontSizeUsed;
    return style;
}

// A tagged size is scaled but not touched by best fit, which shrinks only the untagged characters.
int TextGenerator::PixelFontSizeOf(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < m_Styles.size() &&
        m_Styles[static_cast<std::size_t>(index)].fontSize > 0)
        return PixelFontSize(m_Styles[static_cast<std::size_t>(index)].fontSize, m_Settings.scaleFactor);
    return m_PixelFontSize;
}

// Works in passes: measure units, break lines, measure lines, drop lines that do not fit, then
// place characters. The returned Fit tells best fit whether everything fitted and whether the
// words fitted the width.
TextGenerator::Fit TextGenerator::LayOut(int unitFontSize) {
    const IFontMetrics& metrics = FontMetrics();
    const TextGenerationSettings& s = m_Settings;
    m_FontSizeUsed = unitFontSize;
    m_PixelFontSize = PixelFontSize(unitFontSize, s.scaleFactor);
    const float width = s.generationExtents.x;
    // A width of 0 turns wrapping off; otherwise each word would land on a line of its own.
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f;
    const std::size_t count = m_Units.size();

    // Measure every unit at its own size and style.
    std::vector<float> advances(count, 0.0f);
    m_GlyphHeights.assign(count, 0.0f);
    m_GlyphDrops.assign(count, 0.0f);
    std::vector<float> lineHeights(count, 0.0f);
    // Line measures of each size and style met, in the order met (a text holds few).
    struct Measures {
        int size;
        FontStyle style;
        float glyphHeight;
        float lineHeight;
    };
    std::vector<Measures> measured;
    for (std::size_t i = 0; i < count; ++i) {
        const int size = PixelFontSizeOf(static_cast<int>(i));
        const FontStyle style = CharStyle(static_cast<int>(i)).fontStyle;
        // Units of one size and style are measured together, so that a picture made of several (an emoji
        // sequence) is measured as one.
        if (i == 0 || size != PixelFontSizeOf(static_cast<int>(i) - 1) ||
            style != CharStyle(static_cast<int>(i) - 1).fontStyle) {
            std::size_t end = i + 1;
            while (end < count && PixelFontSizeOf(static_cast<int>(end)) == size &&
                   CharStyle(static_cast<int>(end)).fontStyle == style)
                ++end;
            const std::vector<float> run =
                metrics.Advances(s.font, std::u16string_view(m_Units).substr(i, end - i), size, style);
            // Copies no more than the run holds; units left without an advance keep 0.
            std::copy_n(run.begin(), std::min(run.size(), end - i), advances.begin() + static_cast<std::ptrdiff_t>(i));
        }
        auto found = std::find_if(measured.begin(), measured.end(),
                                  [&](const Measures& m) { return m.size == size && m.style == style; });
        if (found == measured.end())
            found = measured.insert(measured.end(), {size, style, metrics.GlyphHeight(s.font, size, style),
                                                     metrics.LineHeight(s.font, size, style) * s.lineSpacing});
        m_GlyphHeights[i] = found->glyphHeight;
        lineHeights[i] = found->lineHeight;
    }

    // Break into lines: the index each line starts at.
    std::vector<int> starts{0};
    std::size_t lineStart = 0;
    float lineWidth = 0.0f;
    // The latest place in this line where a new line may start. It counts only when greater than
    // lineStart, so 0 means none.
    std::size_t breakAt = 0;
    bool fitsWidth = true;
    bool wordsFit = true;
    const auto widthFrom = [&](std::size_t from, std::size_t to) {
        float sum = 0.0f;
        for (std::size_t k = from; k < to; ++k)
            sum += advances[k];
        return sum;
    };
    const auto startLine = [&](std::size_t at, std::size_t upTo) {
        starts.push_back(static_cast<int>(at));
        lineStart = at;
        lineWidth = widthFrom(at, upTo);
        breakAt = 0;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = m_Units[i];
        if (unit == u'\n') {
            // The newline belongs to the line it ends. One at the end of the text therefore opens
            // a last, empty line.
            startLine(i + 1, i + 1);
            continue;
        }
        if (i > lineStart && m_Breaks[i])
            breakAt = i;
        const float advance = advances[i];
        // With a width of 50 and advances of 10, "aaa bbb" reaches 50 at the first b. The second b
        // would make 60, so the line breaks before the first b, at index 4, and that b is carried
        // over with a width of 10. A space never triggers a break and may hang past the edge.
        if (wrap && !Space(unit) && lineWidth + advance > width + Tolerance) {
            if (i > lineStart && breakAt > lineStart)
                startLine(breakAt, i);
            // A word wider than the line stays whole on a line of its own and passes the edge.
            if (lineWidth + advance > width + Tolerance)
                wordsFit = false;
        }
        lineWidth += advance;
        if (!wrap && lineWidth > width + Tolerance)
            fitsWidth = false;
    }
    fitsWidth = fitsWidth && wordsFit;

    // Each line's extent, width (blanks ending a wrapped line take no room) and height.
    struct Span {
        std::size_t start = 0;
        std::size_t end = 0;
        float width = 0.0f;
        float height = 0.0f;
        float glyphHeight = 0.0f;
    };
    std::vector<Span> spans;
    // Used for a line without units: the empty text, or the end after a final newline.
    const float baseLineHeight = metrics.LineHeight(s.font, m_PixelFontSize, s.fontStyle) * s.lineSpacing;
    for (std::size_t l = 0; l < starts.size(); ++l) {
        Span span;
        span.start = static_cast<std::size_t>(starts[l]);
        span.end = l + 1 < starts.size() ? static_cast<std::size_t>(starts[l + 1]) : count;
        std::size_t visibleEnd = span.end;
        // True for a line ended by wrapping, not by a newline or the end of the text. Only there
        // are trailing spaces left out of the width, so they do not shift centred or right-aligned
        // text.
        const bool wrapped = span.end < count && (span.end == 0 || m_Units[span.end - 1] != u'\n');
        while (wrapped && visibleEnd > span.start && Space(m_Units[visibleEnd - 1]))
            --visibleEnd;
        span.width = widthFrom(span.start, visibleEnd);
        span.height = span.end > span.start ? 0.0f : baseLineHeight;
        for (std::size_t i = span.start; i < span.end; ++i) {
            span.height = std::max(span.height, lineHeights[i]);
            span.glyphHeight = std::max(span.glyphHeight, m_GlyphHeights[i]);
        }
        spans.push_back(span);
    }

    std::size_t visibleLines = spans.size();
    float blockHeight = 0.0f;
    for (std::size_t l = 0; l < spans.size(); ++l) {
        // The first line that does not fit ends the visible part, and later ones go with it even
        // if they are lower. In a height of 50, lines of 20 leave two visible.
        if (s.verticalOverflow == VerticalWrapMode::Truncate &&
            blockHeight + spans[l].height > s.generationExtents.y + Tolerance) {
            visibleLines = l;
            break;
        }
        blockHeight += spans[l].height;
    }
    // Counts the dropped lines too, so best fit also respects the height when vertical overflow is
    // allowed.
    float totalHeight = 0.0f;
    for (const Span& span : spans)
        totalHeight += span.height;

    // The origin is the pivot: a 200 x 100 rectangle with pivot 0.5, 0.5 runs from -100 to 100 and
    // from -50 to 50.
    const float xMin = -s.pivot.x * s.generationExtents.x;
    const float yMin = -s.pivot.y * s.generationExtents.y;
    const float xMax = xMin + s.generationExtents.x;
    const float yMax = yMin + s.generationExtents.y;
    // The anchor's value is read as three columns by three rows, so 4 gives column 1 and row 1,
    // centred both ways.
    const int column = static_cast<int>(s.textAnchor) % 3;
    const int row = static_cast<int>(s.textAnchor) / 3;
    float top = yMax;
    if (row == 1)
        top = (yMin + yMax) * 0.5f + blockHeight * 0.5f;
    else if (row == 2)
        top = yMin + blockHeight;

    m_Characters.assign(count, UICharInfo{});
    m_Lines.clear();
    for (const Span& span : spans) {
        m_Lines.push_back({static_cast<int>(span.start), span.height, top});
        float x = xMin;
        if (column == 1)
            x = (xMin + xMax) * 0.5f - span.width * 0.5f;
        else if (column == 2)
            x = xMax - span.width;
        for (std::size_t i = span.start; i < span.end; ++i) {
            m_Characters[i] = {{x, top}, advances[i]};
            // Lowers smaller glyphs so that the line shares one bottom edge: beside a height of
            // 30, a glyph of 20 drops by 10, and both end 30 below the line's top.
            m_GlyphDrops[i] = span.glyphHeight - m_GlyphHeights[i];
            x += advances[i];
        }
        top -= span.height;
    }
    // Dropped lines stay in m_Characters and m_Lines; this count, the start of the first dropped
    // line, is what hides them.
    m_CharacterCountVisible =
        visibleLines < spans.size() ? static_cast<int>(spans[visibleLines].start) : static_cast<int>(count);
    // Without wrapping the one line is the word that must fit; a text without a width fits any line.
    return {fitsWidth && visibleLines == spans.size() && totalHeight <= s.generationExtents.y + Tolerance,
            wrap ? wordsFit : (width <= 0.0f || fitsWidth)};
}

// Gives an empty rectangle for an index outside the visible characters.
Rect TextGenerator::GlyphRect(int index) const {
    if (index < 0 || index >= m_CharacterCountVisible)
        return {};
    const std::size_t i = static_cast<std::size_t>(index);
    const UICharInfo& character = m_Characters[i];
    const float width = Blank(m_Units[i]) ? 0.0f : character.charWidth;
    const float height = m_GlyphHeights[i];
    // The cursor marks the line's top, so drop and height are subtracted to reach the bottom edge,
    // where the rectangle starts.
    return {character.cursorPos.x, character.cursorPos.y - m_GlyphDrops[i] - height, width, height};
}

// Lays the text out without wrapping, so only newlines separate lines, and returns the widest line
// in pixels; an empty text gives 0.
float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings,
                                       const std::vector<UICharStyle>& styles) {
    TextGenerationSettings unbounded = settings;
    unbounded.horizontalOverflow = HorizontalWrapMode::Overflow;
    unbounded.verticalOverflow = VerticalWrapMode::Overflow;
    unbounded.resizeTextForBestFit = false;
    unbounded.textAnchor = TextAnchor::UpperLeft;
    unbounded.pivot = {0.0f, 0.0f};
    unbounded.generationExtents.x = 0.0f;
    TextGenerator generator;
    generator.Populate(text, unbounded, styles);
    float widest = 0.0f;
    for (int l = 0; l < generator.lineCount(); ++l) {
        const int start = generator.m_Lines[static_cast<std::size_t>(l)].startCharIdx;
        const int end = l + 1 < generator.lineCount() ? generator.m_Lines[static_cast<std::size_t>(l) + 1].startCharIdx
                                                      : generator.characterCount();
        float width = 0.0f;
        // Sums the advances themselves, so spaces at a line's end count here.
        for (int i = start; i < end; ++i)
            width += generator.m_Characters[static_cast<std::size_t>(i)].charWidth;
        widest = std::max(widest, width);
    }
    return widest;
}

// Keeps the wrapping mode and width of the settings, because wrapped lines add to the height.
// Truncation has no part in the sum, and best fit is off, so the plain font size decides. An empty
// text still has the height of one line.
float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings,
                                        const std::vector<UICharStyle>& styles) {
    TextGenerationSettings unbounded = settings;
    unbounded.verticalOverflow = VerticalWrapMode::Overflow;
    unbounded.resizeTextForBestFit = false;
    TextGenerator generator;
    generator.Populate(text, unbounded, styles);
    float height = 0.0f;
    for (const UILineInfo& line : generator.m_Lines)
        height += line.height;
    return height;
}

} // namespace engine
