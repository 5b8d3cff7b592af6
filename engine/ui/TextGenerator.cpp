#include "engine/ui/TextGenerator.h"

#include "engine/base/Utf16.h"
#include "engine/render/FontMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Slack for sums of advances compared with a rectangle's size.
constexpr float Tolerance = 1e-3f;

bool Blank(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\n';
}

// A space or tab: stays at the end of a wrapped line and allows a break after it.
bool Space(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\u3000';
}

bool HighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool LowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// The code point of the character the unit at i belongs to.
char32_t CodePoint(const std::u16string& units, std::size_t i) {
    if (LowSurrogate(units[i]) && i > 0 && HighSurrogate(units[i - 1]))
        --i;
    if (HighSurrogate(units[i]) && i + 1 < units.size() && LowSurrogate(units[i + 1]))
        return 0x10000 + ((static_cast<char32_t>(units[i]) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
    return units[i];
}

// Ideographs, kana and their punctuation and full-width forms: written without spaces.
bool Cjk(char32_t c) {
    return (c >= 0x2E80 && c < 0xA000 && !(c >= 0x3130 && c < 0x3190)) || (c >= 0xF900 && c < 0xFB00) ||
           (c >= 0xFF00 && c < 0xFFF0) || (c >= 0x20000 && c < 0x40000);
}

bool Thai(char32_t c) {
    return c >= 0x0E00 && c < 0x0E80;
}

bool CombiningMark(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x0300 && c < 0x0370);
}

// Thai vowels written before the consonant they follow in speech: they stay with what comes after them.
bool LeadingVowel(char32_t c) {
    return c >= 0x0E40 && c <= 0x0E44;
}

// Characters a line never starts with: closing punctuation, small kana, the prolonged sound mark.
bool NoBreakBefore(char32_t c) {
    constexpr std::u16string_view closing =
        u"、。，．）」』】〕〉》！？：；ー・ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ.,!?;:)]}";
    return c < 0x10000 && closing.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
}

// Characters a line never ends with: opening brackets.
bool NoBreakAfter(char32_t c) {
    constexpr std::u16string_view opening = u"（「『【〔〈《([{";
    return c < 0x10000 && opening.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
}

// Whether a line may break between units i - 1 and i.
bool BreakBefore(const std::u16string& units, std::size_t i) {
    const char16_t unit = units[i];
    const char16_t previous = units[i - 1];
    if (Space(unit) || unit == u'\n' || LowSurrogate(unit))
        return false;
    if (Space(previous))
        return true;
    const char32_t before = CodePoint(units, i - 1);
    const char32_t after = CodePoint(units, i);
    if (CombiningMark(after) || NoBreakBefore(after) || NoBreakAfter(before))
        return false;
    if (previous == u'-' || previous == u'\u2010')
        return i >= 2 && !Blank(units[i - 2]);
    if (Cjk(before) || Cjk(after))
        return true;
    return Thai(before) && Thai(after) && !LeadingVowel(before);
}

} // namespace

void TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings,
                             std::vector<UICharStyle> styles) {
    if (m_Valid && text == m_Text && settings == m_Settings && styles == m_Styles)
        return;
    m_Text = text;
    m_Settings = settings;
    m_Units = Utf16::ToUtf16(text);
    m_Styles = std::move(styles);
    if (m_Styles.size() != m_Units.size())
        m_Styles.clear();
    if (settings.resizeTextForBestFit) {
        int size = settings.resizeTextMaxSize;
        while (size > settings.resizeTextMinSize && !LayOut(size))
            --size;
        if (size <= settings.resizeTextMinSize)
            LayOut(std::max(1, settings.resizeTextMinSize));
    } else {
        LayOut(settings.fontSize);
    }
    m_Valid = true;
}

int TextGenerator::PixelFontSize(int fontSize, float scaleFactor) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scaleFactor)));
}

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

int TextGenerator::PixelFontSizeOf(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < m_Styles.size() &&
        m_Styles[static_cast<std::size_t>(index)].fontSize > 0)
        return PixelFontSize(m_Styles[static_cast<std::size_t>(index)].fontSize, m_Settings.scaleFactor);
    return m_PixelFontSize;
}

bool TextGenerator::LayOut(int unitFontSize) {
    const IFontMetrics& metrics = FontMetrics();
    const TextGenerationSettings& s = m_Settings;
    m_FontSizeUsed = unitFontSize;
    m_PixelFontSize = PixelFontSize(unitFontSize, s.scaleFactor);
    const float width = s.generationExtents.x;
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
        if (m_Units[i] != u'\n')
            advances[i] = metrics.Advance(s.font, m_Units[i], size, style);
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
    std::size_t breakAt = 0;
    bool fitsWidth = true;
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
            startLine(i + 1, i + 1);
            continue;
        }
        if (i > lineStart && BreakBefore(m_Units, i))
            breakAt = i;
        const float advance = advances[i];
        if (wrap && !Space(unit) && i > lineStart && lineWidth + advance > width + Tolerance) {
            if (breakAt > lineStart)
                startLine(breakAt, i);
            // The carried-over part and this unit may still pass the edge: the word breaks here, before a
            // surrogate pair rather than inside it.
            if (i > lineStart && lineWidth + advance > width + Tolerance) {
                const std::size_t at = LowSurrogate(unit) ? i - 1 : i;
                if (at > lineStart)
                    startLine(at, i);
            }
        }
        lineWidth += advance;
        if (!wrap && lineWidth > width + Tolerance)
            fitsWidth = false;
    }

    // Each line's extent, width (blanks ending a wrapped line take no room) and height.
    struct Span {
        std::size_t start = 0;
        std::size_t end = 0;
        float width = 0.0f;
        float height = 0.0f;
        float glyphHeight = 0.0f;
    };
    std::vector<Span> spans;
    const float baseLineHeight = metrics.LineHeight(s.font, m_PixelFontSize, s.fontStyle) * s.lineSpacing;
    for (std::size_t l = 0; l < starts.size(); ++l) {
        Span span;
        span.start = static_cast<std::size_t>(starts[l]);
        span.end = l + 1 < starts.size() ? static_cast<std::size_t>(starts[l + 1]) : count;
        std::size_t visibleEnd = span.end;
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
        if (s.verticalOverflow == VerticalWrapMode::Truncate &&
            blockHeight + spans[l].height > s.generationExtents.y + Tolerance) {
            visibleLines = l;
            break;
        }
        blockHeight += spans[l].height;
    }
    float totalHeight = 0.0f;
    for (const Span& span : spans)
        totalHeight += span.height;

    const float xMin = -s.pivot.x * s.generationExtents.x;
    const float yMin = -s.pivot.y * s.generationExtents.y;
    const float xMax = xMin + s.generationExtents.x;
    const float yMax = yMin + s.generationExtents.y;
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
            m_GlyphDrops[i] = span.glyphHeight - m_GlyphHeights[i];
            x += advances[i];
        }
        top -= span.height;
    }
    m_CharacterCountVisible =
        visibleLines < spans.size() ? static_cast<int>(spans[visibleLines].start) : static_cast<int>(count);
    return fitsWidth && visibleLines == spans.size() && totalHeight <= s.generationExtents.y + Tolerance;
}

Rect TextGenerator::GlyphRect(int index) const {
    if (index < 0 || index >= m_CharacterCountVisible)
        return {};
    const std::size_t i = static_cast<std::size_t>(index);
    const UICharInfo& character = m_Characters[i];
    const float width = Blank(m_Units[i]) ? 0.0f : character.charWidth;
    const float height = m_GlyphHeights[i];
    return {character.cursorPos.x, character.cursorPos.y - m_GlyphDrops[i] - height, width, height};
}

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
        for (int i = start; i < end; ++i)
            width += generator.m_Characters[static_cast<std::size_t>(i)].charWidth;
        widest = std::max(widest, width);
    }
    return widest;
}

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
