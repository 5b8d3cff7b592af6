/*
 * Turns a string with optional markup into styled text and then into one textured quad per visible
 * character. Setters that see a new value mark the parse stale and raise the dirty flags, and the
 * next reader parses again, so several changes cost one parse. Parsing yields the visible text
 * and, when a tag applies, one style per UTF-16 unit; a text generator lays these out in pixels.
 * Mesh building requests the glyphs, then reads their texture coordinates and scales the layout
 * back to UI units. While enabled, the text also listens for rebuilds of its font's texture.
 */
#include "engine/ui/Text.h"

#include "engine/base/Log.h"
#include "engine/base/Utf16.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

namespace {

// ReadTag casts a position in TagNames to this enum, so both lists must keep the same order.
enum class Tag : int { Bold, Italic, Color, Size, Material };

// Compared exactly, so <B> is not a tag and stays in the text.
constexpr std::array<std::string_view, 5> TagNames = {"b", "i", "color", "size", "material"};

// Name must be lower case, because ReadColor lowers only the input. Rgb holds 0xRRGGBB; named
// colours get full alpha.
struct NamedColor {
    std::string_view Name;
    std::uint32_t Rgb;
};

constexpr std::array<NamedColor, 21> ColorNames = {
    {{"red", 0xFF0000},    {"green", 0x008000},  {"blue", 0x0000FF},    {"white", 0xFFFFFF},  {"black", 0x000000},
     {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF}, {"grey", 0x808080},   {"gray", 0x808080},
     {"orange", 0xFFA500}, {"purple", 0x800080}, {"lime", 0x00FF00},    {"brown", 0xA52A2A},  {"navy", 0x000080},
     {"teal", 0x008080},   {"olive", 0x808000},  {"maroon", 0x800000},  {"silver", 0xC0C0C0}, {"aqua", 0x00FFFF},
     {"fuchsia", 0xFF00FF}}};

// Strips one pair of equal quotes, single or double. The size check keeps a lone quote from
// counting as both ends; an unmatched quote stays and makes the colour or size unreadable.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Reads a # colour or a name and returns false when neither fits; color is written only on
// success.
bool ReadColor(std::string_view value, Color32& color) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8)
            return false;
        std::uint32_t bits = 0;
        for (const char c : digits) {
            const int nibble = c >= '0' && c <= '9'   ? c - '0'
                               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                      : -1;
            if (nibble < 0)
                return false;
            // Each digit pushes the earlier ones up four bits, so eight digits exactly fill the 32
            // bits.
            bits = (bits << 4) | static_cast<std::uint32_t>(nibble);
        }
        // Six digits get an opaque alpha: #FF8000 becomes 0xFF8000FF, which unpacks to 255, 128,
        // 0, 255.
        if (digits.size() == 6)
            bits = (bits << 8) | 0xFF;
        color = Color32(static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
                        static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits));
        return true;
    }
    for (const NamedColor& named : ColorNames) {
        // Equal lengths also keep the index into named.Name in range in the loop below.
        if (named.Name.size() != value.size())
            continue;
        bool same = true;
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes of UTF-8 text can have.
        for (std::size_t k = 0; k < value.size() && same; ++k)
            same = static_cast<char>(std::tolower(static_cast<unsigned char>(value[k]))) == named.Name[k];
        if (same) {
            color = Color32(static_cast<std::uint8_t>(named.Rgb >> 16), static_cast<std::uint8_t>(named.Rgb >> 8),
                            static_cast<std::uint8_t>(named.Rgb), 255);
            return true;
        }
    }
    return false;
}

// Accepts 1 to 9999. The limit of four digits rules out overflow, and 0 is refused because a font
// size of 0 in a style means that no size is set. On failure size may already be changed, so the
// caller must not use it.
bool ReadSize(std::string_view value, int& size) {
    value = Unquoted(value);
    if (value.empty() || value.size() > 4)
        return false;
    size = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return false;
        size = size * 10 + (c - '0');
    }
    return size > 0;
}

// A markup tag read at '<': its kind, whether it closes, its value and its length (0 when no tag starts there).
struct TagRead {
    // Set last in ReadTag, after the checks have passed. While it is 0 the other fields may be
    // half filled and must not be used.
    std::size_t Length = 0;
    Tag Kind = Tag::Bold;
    bool Closing = false;
    Color32 Colour;
    int Size = 0;
};

// Expects text[at] to be '<'. For <color=#FF0000> the name is "color", the value "#FF0000" and
// Length 15, both brackets included. Any failed check returns Length 0, and the caller then shows
// the '<' as an ordinary character.
TagRead ReadTag(std::string_view text, std::size_t at) {
    TagRead tag;
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos)
        return tag;
    std::string_view inside = text.substr(at + 1, close - at - 1);
    tag.Closing = !inside.empty() && inside.front() == '/';
    if (tag.Closing)
        inside.remove_prefix(1);
    const std::size_t equals = inside.find('=');
    // Without '=' equals is npos, and substr then takes the whole inside as the name.
    const std::string_view name = inside.substr(0, equals);
    const auto found = std::find(TagNames.begin(), TagNames.end(), name);
    if (found == TagNames.end())
        return tag;
    tag.Kind = static_cast<Tag>(found - TagNames.begin());
    // <b> and <i> take no value; the others need one when opening; closing tags take none.
    const bool valued = tag.Kind != Tag::Bold && tag.Kind != Tag::Italic;
    const bool hasValue = equals != std::string_view::npos;
    // So <b=1>, <size> and </size=3> are all plain text.
    if (tag.Closing ? hasValue : valued != hasValue)
        return tag;
    if (!tag.Closing && valued) {
        const std::string_view value = inside.substr(equals + 1);
        if (value.empty())
            return tag;
        if (tag.Kind == Tag::Color && !ReadColor(value, tag.Colour))
            return tag;
        if (tag.Kind == Tag::Size && !ReadSize(value, tag.Size))
            return tag;
    }
    tag.Length = close - at + 1;
    return tag;
}

// Opens a valued tag (its value becomes the innermost) or closes the innermost one.
template <class T> void Nest(std::vector<T>& open, bool closing, const T& value) {
    // A closing tag with nothing open changes no style, though the parser still removes it from
    // the text.
    if (!closing)
        open.push_back(value);
    else if (!open.empty())
        open.pop_back();
}

// Multiplies channel by channel, with 255 standing for one. Adding 127 rounds to the nearest
// value: 128 x 128 gives 16511 / 255 = 64, and a channel times 255 stays unchanged.
Color32 Multiply(const Color32& a, const Color32& b) {
    const auto channel = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((static_cast<int>(x) * static_cast<int>(y) + 127) / 255);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// The code point a UTF-16 unit belongs to; a lone surrogate stands for itself.
char32_t CodePointAt(const std::u16string& units, std::size_t i) {
    // Both halves of a pair give the same code point: 0xD83D followed by 0xDE00 is 0x10000 +
    // 0xF400 + 0x200 = 0x1F600. The second half steps back to the first, so the recursion goes one
    // level deep.
    const char16_t unit = units[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
    if (unit >= 0xDC00 && unit < 0xE000 && i > 0 && units[i - 1] >= 0xD800 && units[i - 1] < 0xDC00)
        return CodePointAt(units, i - 1);
    return unit;
}

} // namespace

// Walks the bytes once, consuming tags and copying the rest with the style in force. "a<b>c</b>"
// gives "ac" and two styles, the second one bold. Styles are kept per byte first and converted to
// UTF-16 units at the end, since the generator indexes by unit.
std::string Text::ParseRichText(std::string_view text, FontStyle base, std::vector<UICharStyle>& styles) {
    std::string visible;
    visible.reserve(text.size());
    // The style of each visible byte, and the open tags of each kind, innermost last.
    std::vector<UICharStyle> byteStyles;
    // Colours and sizes need stacks, because closing a tag brings back the enclosing value; for
    // bold and italic a count of open tags is enough.
    std::vector<Color32> colours;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;
    bool styled = false;
    UICharStyle current;
    current.fontStyle = base;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const TagRead tag = ReadTag(text, i); tag.Length > 0) {
                i += tag.Length;
                const int step = tag.Closing ? -1 : 1;
                switch (tag.Kind) {
                case Tag::Bold:
                    // Held at 0 so that a stray </b> cannot cancel a later <b>.
                    bold = std::max(0, bold + step);
                    break;
                case Tag::Italic:
                    italic = std::max(0, italic + step);
                    break;
                case Tag::Color:
                    Nest(colours, tag.Closing, tag.Colour);
                    break;
                case Tag::Size:
                    Nest(sizes, tag.Closing, tag.Size);
                    break;
                case Tag::Material:
                    break;
                }
                // Built afresh from the base after each tag, so closing <b> cannot remove a bold
                // that the base style already has.
                int style = static_cast<int>(base);
                if (bold > 0)
                    style |= static_cast<int>(FontStyle::Bold);
                if (italic > 0)
                    style |= static_cast<int>(FontStyle::Italic);
                current.fontStyle = static_cast<FontStyle>(style);
                current.hasColor = !colours.empty();
                current.color = colours.empty() ? Color32(255, 255, 255, 255) : colours.back();
                // 0 leaves the character at the size the layout is using, which best fit may
                // change.
                current.fontSize = sizes.empty() ? 0 : sizes.back();
                // Stays set once a tag has changed anything, because earlier characters then need
                // entries too.
                styled = styled || current.fontStyle != base || current.hasColor || current.fontSize > 0;
                continue;
            }
        }
        visible.push_back(text[i++]);
        byteStyles.push_back(current);
    }
    // Cleared even when no tag applied, so the caller never sees old entries.
    styles.clear();
    if (styled) {
        for (std::size_t offset = 0; offset < visible.size();) {
            const std::size_t first = offset;
            const char32_t c = Utf16::DecodeCodePoint(visible, offset);
            // A code point from 0x10000 up takes two UTF-16 units, so its style is added twice to
            // keep styles and units in step. The style of its first byte stands for the whole
            // character.
            styles.insert(styles.end(), c >= 0x10000 ? 2 : 1, byteStyles[first]);
        }
    }
    return visible;
}

std::string Text::StripRichText(std::string_view text) {
    std::vector<UICharStyle> styles;
    return ParseRichText(text, FontStyle::Normal, styles);
}

// Runs lazily from const readers, which is why the results are mutable. Anything that affects the
// outcome has to clear m_Parsed through Changed().
void Text::Parse() const {
    if (m_Parsed)
        return;
    m_Parsed = true;
    const std::size_t valid = Utf16::ValidLength(m_Text);
    const std::string_view shown = std::string_view(m_Text).substr(0, valid);
    // Remembering the content keeps a reparse, such as after a font size change, from logging the
    // same warning again.
    if (valid < m_Text.size() && m_LoggedInvalid != m_Text) {
        m_LoggedInvalid = m_Text;
        Log::Warning("Text: invalid UTF-8 at byte " + std::to_string(valid) + " of \"" + std::string(shown) +
                     "...\"; it is shown up to there");
    }
    // The plain path below does not touch the styles, so those of an earlier rich parse must go
    // here.
    m_Styles.clear();
    m_Visible = m_SupportRichText ? ParseRichText(shown, m_FontStyle, m_Styles) : std::string(shown);
}

// The common end of the setters. Layout is marked dirty as well as vertices, because the preferred
// size may have changed with the text or its settings.
void Text::Changed() {
    m_Parsed = false;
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
    // Moves the callback to the new font, or only drops the old one while the text is inactive;
    // OnEnable then registers it.
    Track(isActiveAndEnabled());
    Changed();
    SetMaterialDirty();
}

// Leaves at most one registration, on the font in m_Tracked. That font may differ from m_Font,
// which SetFont has already replaced, so the old one is unregistered through m_Tracked. Repeated
// calls with false do nothing more, so OnDisable and OnDestroy may both run.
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
    // Set while OnPopulateMesh makes its own requests; a rebuild they cause needs no new dirty
    // marks, because that mesh reads its coordinates afterwards.
    if (m_DisableFontTextureRebuiltCallback)
        return;
    SetVerticesDirty();
    // The material is marked too, since the rebuilt texture is what the text is drawn with.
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
    Parse();
    return m_Visible;
}

const std::vector<UICharStyle>& Text::visibleStyles() const {
    Parse();
    return m_Styles;
}

float Text::pixelsPerUnit() const {
    const Ref<Canvas> owner = canvas();
    return owner ? owner->scaleFactor() : 1.0f;
}

// Extents are turned into pixels here, while the font size stays in UI units and is scaled by the
// generator. With a scale of 2, a width of 100 becomes 200 and size 14 is laid out at 28 pixels.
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

// Safe to call often: Populate returns early when text, settings and styles are unchanged. The
// reference is to the shared cache, so a later call may change what it shows.
const TextGenerator& Text::cachedTextGenerator() const {
    const Rect r = GetPixelAdjustedRect();
    Parse();
    m_TextCache.Populate(m_Visible, GetGenerationSettings({r.width, r.height}), m_Styles);
    return m_TextCache;
}

// Measures with a temporary generator, leaving the cached layout alone, and divides the pixels
// back into UI units.
float Text::preferredWidth() const {
    Parse();
    return TextGenerator::GetPreferredWidth(m_Visible, GetGenerationSettings({0.0f, 0.0f}), m_Styles) / pixelsPerUnit();
}

float Text::preferredHeight() const {
    // The height depends on the present width, so a layout pass must set the width before it asks
    // for the height.
    const float width = GetPixelAdjustedRect().width;
    Parse();
    return TextGenerator::GetPreferredHeight(m_Visible, GetGenerationSettings({width, 0.0f}), m_Styles) /
           pixelsPerUnit();
}

// Emits four vertices for each visible character, blanks included, so quad i belongs to UTF-16
// unit i.
void Text::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    const TextGenerator& layout = cachedTextGenerator();
    const int visibleCount = layout.characterCountVisible();
    if (m_Font) {
        // The text's own requests may rebuild the texture; the texture coordinates below are read after them.
        std::vector<std::pair<int, FontStyle>> requested;
        m_DisableFontTextureRebuiltCallback = true;
        for (int i = 0; i < visibleCount; ++i) {
            // Best fit and <size> tags can give several sizes in one text, so each pair of pixel
            // size and style is requested once, for the whole visible string.
            const std::pair<int, FontStyle> key{layout.PixelFontSizeOf(i), layout.CharStyle(i).fontStyle};
            if (std::find(requested.begin(), requested.end(), key) != requested.end())
                continue;
            requested.push_back(key);
            m_Font->RequestCharactersInTexture(m_Visible, key.first, key.second);
        }
        m_DisableFontTextureRebuiltCallback = false;
    }
    const std::u16string& units = layout.units();
    // The layout is in pixels and the mesh in UI units: with a scale of 2 a glyph 28 pixels wide
    // becomes 14 units.
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    const Color32 tint(color());
    for (int i = 0; i < visibleCount; ++i) {
        const Rect box = layout.GlyphRect(i);
        const float xMin = box.xMin() * unitsPerPixel;
        const float xMax = box.xMax() * unitsPerPixel;
        const float yMin = box.yMin() * unitsPerPixel;
        const float yMax = box.yMax() * unitsPerPixel;
        const UICharStyle style = layout.CharStyle(i);
        const Color32 colour = style.hasColor ? Multiply(style.color, tint) : tint;
        // Without a font or glyph the quad covers the whole texture.
        Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
        CharacterInfo info;
        // Size and style must match those requested above for the same glyph to be found.
        if (m_Font && m_Font->GetCharacterInfo(CodePointAt(units, static_cast<std::size_t>(i)), info,
                                               layout.PixelFontSizeOf(i), style.fontStyle))
            uv = Rect::MinMaxRect(info.uvBottomLeft.x, info.uvBottomLeft.y, info.uvTopRight.x, info.uvTopRight.y);
        // Corners run bottom left, top left, top right, bottom right; positions and texture
        // coordinates must keep the same order.
        vertices.AddUIVertexQuad({UIVertex::Simple({xMin, yMin}, colour, {uv.xMin(), uv.yMin()}),
                                  UIVertex::Simple({xMin, yMax}, colour, {uv.xMin(), uv.yMax()}),
                                  UIVertex::Simple({xMax, yMax}, colour, {uv.xMax(), uv.yMax()}),
                                  UIVertex::Simple({xMax, yMin}, colour, {uv.xMax(), uv.yMin()})});
    }
}

} // namespace engine
