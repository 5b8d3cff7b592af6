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

} // namespace

void TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings) {
    if (m_Valid && text == m_Text && settings == m_Settings)
        return;
    m_Text = text;
    m_Settings = settings;
    m_Units = Utf16::ToUtf16(text);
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

bool TextGenerator::LayOut(int unitFontSize) {
    const IFontMetrics& metrics = FontMetrics();
    const TextGenerationSettings& s = m_Settings;
    const int fontSize = PixelFontSize(unitFontSize, s.scaleFactor);
    m_FontSizeUsed = unitFontSize;
    m_PixelFontSize = fontSize;
    const float lineHeight = metrics.LineHeight(s.font, fontSize, s.fontStyle) * s.lineSpacing;
    const float glyphHeight = metrics.GlyphHeight(s.font, fontSize, s.fontStyle);
    const float width = s.generationExtents.x;
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f;
    m_GlyphHeight = glyphHeight;

    // Break into lines, measuring every unit.
    struct Span {
        int start = 0;
        float width = 0.0f;
    };
    std::vector<Span> spans{Span{}};
    std::vector<float> advances(m_Units.size(), 0.0f);
    bool fitsWidth = true;
    for (std::size_t i = 0; i < m_Units.size(); ++i) {
        const char16_t unit = m_Units[i];
        if (unit == u'\n') {
            spans.push_back({static_cast<int>(i) + 1, 0.0f});
            continue;
        }
        const float advance = metrics.Advance(s.font, unit, fontSize, s.fontStyle);
        advances[i] = advance;
        Span& line = spans.back();
        if (wrap && static_cast<int>(i) > line.start && line.width + advance > width + Tolerance)
            spans.push_back({static_cast<int>(i), 0.0f});
        spans.back().width += advance;
        if (!wrap && spans.back().width > width + Tolerance)
            fitsWidth = false;
    }

    std::size_t visibleLines = spans.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        visibleLines = 0;
        while (visibleLines < spans.size() &&
               static_cast<float>(visibleLines + 1) * lineHeight <= s.generationExtents.y + Tolerance)
            ++visibleLines;
    }

    const float xMin = -s.pivot.x * s.generationExtents.x;
    const float yMin = -s.pivot.y * s.generationExtents.y;
    const float xMax = xMin + s.generationExtents.x;
    const float yMax = yMin + s.generationExtents.y;
    const int column = static_cast<int>(s.textAnchor) % 3;
    const int row = static_cast<int>(s.textAnchor) / 3;
    const float blockHeight = static_cast<float>(visibleLines) * lineHeight;
    float top = yMax;
    if (row == 1)
        top = (yMin + yMax) * 0.5f + blockHeight * 0.5f;
    else if (row == 2)
        top = yMin + blockHeight;

    m_Characters.assign(m_Units.size(), UICharInfo{});
    m_Lines.clear();
    for (std::size_t l = 0; l < spans.size(); ++l) {
        const float lineTop = top - static_cast<float>(l) * lineHeight;
        m_Lines.push_back({spans[l].start, lineHeight, lineTop});
        float x = xMin;
        if (column == 1)
            x = (xMin + xMax) * 0.5f - spans[l].width * 0.5f;
        else if (column == 2)
            x = xMax - spans[l].width;
        const std::size_t end = l + 1 < spans.size() ? static_cast<std::size_t>(spans[l + 1].start) : m_Units.size();
        for (std::size_t i = static_cast<std::size_t>(spans[l].start); i < end; ++i) {
            m_Characters[i] = {{x, lineTop}, advances[i]};
            x += advances[i];
        }
    }
    m_CharacterCountVisible =
        visibleLines < spans.size() ? spans[visibleLines].start : static_cast<int>(m_Units.size());
    return fitsWidth && visibleLines == spans.size() &&
           static_cast<float>(spans.size()) * lineHeight <= s.generationExtents.y + Tolerance;
}

Rect TextGenerator::GlyphRect(int index) const {
    if (index < 0 || index >= m_CharacterCountVisible)
        return {};
    const UICharInfo& character = m_Characters[static_cast<std::size_t>(index)];
    const float width = Blank(m_Units[static_cast<std::size_t>(index)]) ? 0.0f : character.charWidth;
    return {character.cursorPos.x, character.cursorPos.y - m_GlyphHeight, width, m_GlyphHeight};
}

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) {
    TextGenerationSettings unbounded = settings;
    unbounded.horizontalOverflow = HorizontalWrapMode::Overflow;
    unbounded.verticalOverflow = VerticalWrapMode::Overflow;
    unbounded.resizeTextForBestFit = false;
    unbounded.textAnchor = TextAnchor::UpperLeft;
    unbounded.pivot = {0.0f, 0.0f};
    unbounded.generationExtents.x = 0.0f;
    TextGenerator generator;
    generator.Populate(text, unbounded);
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

float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings) {
    TextGenerationSettings unbounded = settings;
    unbounded.verticalOverflow = VerticalWrapMode::Overflow;
    unbounded.resizeTextForBestFit = false;
    TextGenerator generator;
    generator.Populate(text, unbounded);
    if (generator.m_Lines.empty())
        return 0.0f;
    return static_cast<float>(generator.lineCount()) * generator.m_Lines.front().height;
}

} // namespace engine
