#include "engine/ui/Text.h"

#include "engine/base/Utf16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr std::array<std::string_view, 5> RichTags = {"b", "i", "color", "size", "material"};

// The length of the markup tag at text[at] (which is '<'), or 0 when none starts there.
std::size_t TagLength(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos)
        return 0;
    std::string_view inside = text.substr(at + 1, close - at - 1);
    const bool closing = !inside.empty() && inside.front() == '/';
    if (closing)
        inside.remove_prefix(1);
    const std::size_t equals = inside.find('=');
    const std::string_view name = inside.substr(0, equals);
    if (std::find(RichTags.begin(), RichTags.end(), name) == RichTags.end())
        return 0;
    // <b> and <i> take no value; the others need one when opening.
    const bool valued = name != "b" && name != "i";
    if (closing ? equals != std::string_view::npos : (valued != (equals != std::string_view::npos)))
        return 0;
    if (valued && !closing && equals + 1 >= inside.size())
        return 0;
    return close - at + 1;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace

std::string Text::StripRichText(std::string_view text) {
    std::string visible;
    visible.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const std::size_t length = TagLength(text, i)) {
                i += length;
                continue;
            }
        }
        visible.push_back(text[i++]);
    }
    return visible;
}

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    Changed();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == m_Font)
        return;
    m_Font = std::move(font);
    Changed();
    SetMaterialDirty();
}

void Text::SetFontSize(int size) {
    if (size == m_FontSize)
        return;
    m_FontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == m_FontStyle)
        return;
    m_FontStyle = style;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == m_LineSpacing)
        return;
    m_LineSpacing = spacing;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == m_Alignment)
        return;
    m_Alignment = alignment;
    Changed();
}

void Text::SetSupportRichText(bool value) {
    if (value == m_SupportRichText)
        return;
    m_SupportRichText = value;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == m_HorizontalOverflow)
        return;
    m_HorizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == m_VerticalOverflow)
        return;
    m_VerticalOverflow = mode;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    if (value == m_ResizeTextForBestFit)
        return;
    m_ResizeTextForBestFit = value;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    if (size == m_ResizeTextMinSize)
        return;
    m_ResizeTextMinSize = size;
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    if (size == m_ResizeTextMaxSize)
        return;
    m_ResizeTextMaxSize = size;
    Changed();
}

std::string Text::visibleText() const {
    return m_SupportRichText ? StripRichText(m_Text) : m_Text;
}

float Text::preferredWidth() const {
    const std::string visible = visibleText();
    int widest = 0;
    for (std::string_view line : Lines(visible))
        widest = std::max(widest, Utf16::Length(line));
    return static_cast<float>(widest) * CharacterAdvance * static_cast<float>(m_FontSize);
}

float Text::preferredHeight() const {
    const std::string visible = visibleText();
    const float advance = CharacterAdvance * static_cast<float>(m_FontSize);
    const float width = GetPixelAdjustedRect().width;
    int lineCount = 0;
    for (std::string_view line : Lines(visible)) {
        const float lineWidth = static_cast<float>(Utf16::Length(line)) * advance;
        if (m_HorizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f && lineWidth > width) {
            // Whole units per line, at least one.
            const int perLine = std::max(1, static_cast<int>(std::floor(width / advance)));
            lineCount += (Utf16::Length(line) + perLine - 1) / perLine;
        } else {
            ++lineCount;
        }
    }
    return static_cast<float>(lineCount) * static_cast<float>(m_FontSize) * m_LineSpacing;
}

void Text::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    const std::string visible = visibleText();
    const Rect r = GetPixelAdjustedRect();
    const float size = static_cast<float>(m_FontSize);
    const float advance = CharacterAdvance * size;
    const float lineHeight = size * m_LineSpacing;
    const std::vector<std::string_view> lines = Lines(visible);
    const int column = static_cast<int>(m_Alignment) % 3;
    const int row = static_cast<int>(m_Alignment) / 3;
    const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    float top = r.yMax();
    if (row == 1)
        top = r.center().y + blockHeight * 0.5f;
    else if (row == 2)
        top = r.yMin() + blockHeight;
    const Color32 tint(color());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u16string units = Utf16::ToUtf16(lines[i]);
        const float lineWidth = static_cast<float>(units.size()) * advance;
        float x = r.xMin();
        if (column == 1)
            x = r.center().x - lineWidth * 0.5f;
        else if (column == 2)
            x = r.xMax() - lineWidth;
        const float yMax = top - static_cast<float>(i) * lineHeight;
        const float yMin = yMax - size;
        for (char16_t unit : units) {
            if (unit != u' ' && unit != u'\t')
                vertices.AddUIVertexQuad({UIVertex{{x, yMin}, tint, {0.0f, 0.0f}},
                                          UIVertex{{x, yMax}, tint, {0.0f, 1.0f}},
                                          UIVertex{{x + advance, yMax}, tint, {1.0f, 1.0f}},
                                          UIVertex{{x + advance, yMin}, tint, {1.0f, 0.0f}}});
            x += advance;
        }
    }
}

} // namespace engine
