#include "engine/ui/Text.h"

#include "engine/base/Utf16.h"
#include "engine/ui/Canvas.h"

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

// The code point a UTF-16 unit belongs to; a lone surrogate stands for itself.
char32_t CodePointAt(const std::u16string& units, std::size_t i) {
    const char16_t unit = units[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
    if (unit >= 0xDC00 && unit < 0xE000 && i > 0 && units[i - 1] >= 0xD800 && units[i - 1] < 0xDC00)
        return CodePointAt(units, i - 1);
    return unit;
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
    m_TextCache.Invalidate();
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
    Track(isActiveAndEnabled());
    Changed();
    SetMaterialDirty();
}

void Text::Track(bool on) {
    const Delegate<void()> callback(this, &Text::FontTextureChanged);
    if (m_Tracked.font)
        m_Tracked.font->UnregisterTextureRebuiltCallback(callback);
    m_Tracked.font = on ? m_Font : nullptr;
    if (m_Tracked.font)
        m_Tracked.font->RegisterTextureRebuiltCallback(callback);
}

void Text::OnEnable() {
    Track(true);
    MaskableGraphic::OnEnable();
}

void Text::OnDisable() {
    Track(false);
    MaskableGraphic::OnDisable();
}

void Text::OnDestroy() {
    Track(false);
    MaskableGraphic::OnDestroy();
}

void Text::FontTextureChanged() {
    if (m_DisableFontTextureRebuiltCallback)
        return;
    SetVerticesDirty();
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

float Text::pixelsPerUnit() const {
    const Ref<Canvas> owner = canvas();
    return owner ? owner->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings settings;
    const float scale = pixelsPerUnit();
    settings.font = m_Font.get();
    settings.fontSize = m_FontSize;
    settings.fontStyle = m_FontStyle;
    settings.lineSpacing = m_LineSpacing;
    settings.textAnchor = m_Alignment;
    settings.horizontalOverflow = m_HorizontalOverflow;
    settings.verticalOverflow = m_VerticalOverflow;
    settings.resizeTextForBestFit = m_ResizeTextForBestFit;
    settings.resizeTextMinSize = m_ResizeTextMinSize;
    settings.resizeTextMaxSize = m_ResizeTextMaxSize;
    settings.generationExtents = {extents.x * scale, extents.y * scale};
    const Ref<RectTransform> rect = rectTransform();
    settings.pivot = rect ? rect->pivot() : Vector2(0.5f, 0.5f);
    settings.scaleFactor = scale;
    return settings;
}

const TextGenerator& Text::cachedTextGenerator() const {
    const Rect r = GetPixelAdjustedRect();
    m_TextCache.Populate(visibleText(), GetGenerationSettings({r.width, r.height}));
    return m_TextCache;
}

float Text::preferredWidth() const {
    return TextGenerator::GetPreferredWidth(visibleText(), GetGenerationSettings({0.0f, 0.0f})) / pixelsPerUnit();
}

float Text::preferredHeight() const {
    const float width = GetPixelAdjustedRect().width;
    return TextGenerator::GetPreferredHeight(visibleText(), GetGenerationSettings({width, 0.0f})) / pixelsPerUnit();
}

void Text::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    const std::string visible = visibleText();
    const TextGenerator& layout = cachedTextGenerator();
    if (m_Font) {
        // The text's own request may rebuild the texture; the texture coordinates below are read after it.
        m_DisableFontTextureRebuiltCallback = true;
        m_Font->RequestCharactersInTexture(visible, layout.pixelFontSize(), m_FontStyle);
        m_DisableFontTextureRebuiltCallback = false;
    }
    const std::u16string& units = layout.units();
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    const Color32 tint(color());
    for (int i = 0; i < layout.characterCountVisible(); ++i) {
        const Rect box = layout.GlyphRect(i);
        const float xMin = box.xMin() * unitsPerPixel;
        const float xMax = box.xMax() * unitsPerPixel;
        const float yMin = box.yMin() * unitsPerPixel;
        const float yMax = box.yMax() * unitsPerPixel;
        Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
        CharacterInfo info;
        if (m_Font && m_Font->GetCharacterInfo(CodePointAt(units, static_cast<std::size_t>(i)), info,
                                               layout.pixelFontSize(), m_FontStyle))
            uv = Rect::MinMaxRect(info.uvBottomLeft.x, info.uvBottomLeft.y, info.uvTopRight.x, info.uvTopRight.y);
        vertices.AddUIVertexQuad({UIVertex::Simple({xMin, yMin}, tint, {uv.xMin(), uv.yMin()}),
                                  UIVertex::Simple({xMin, yMax}, tint, {uv.xMin(), uv.yMax()}),
                                  UIVertex::Simple({xMax, yMax}, tint, {uv.xMax(), uv.yMax()}),
                                  UIVertex::Simple({xMax, yMin}, tint, {uv.xMax(), uv.yMin()})});
    }
}

} // namespace engine
