#pragma once

#include "engine/render/Font.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextGenerator.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Shows a string (UTF-8). With supportRichText the markup tags <b>, <i>, <color=...>, <size=...> and <material=...>
// and their closing tags style the text: text() keeps them as set, and only measuring leaves them out. Tags nest;
// a closing tag ends the innermost open tag of its name, and an open tag lasts to the end when not closed. A colour
// is #RRGGBB, #RRGGBBAA or a name (red, green, blue, white, black, yellow, cyan, magenta, grey/gray, orange,
// purple, lime, brown, navy, teal, olive, maroon, silver, aqua, fuchsia), and tints the characters' vertices
// (tag colour x graphic colour); <b> and <i> add to the font style per character, which the layout measures with
// and the drawer draws; <size=N> lays characters out at N UI units. A tag of another name, or one whose value
// does not read, is plain text; <material=...> is only left out.
//
// Text with invalid UTF-8 is shown up to the first bad byte, and a warning is logged once per content.
//
// The visible text is laid out by a TextGenerator in the text's pixels (pixelsPerUnit per UI unit), measured by the
// glyph-metrics provider: by default every UTF-16 code unit is CharacterAdvance x fontSize wide and a line
// fontSize x lineSpacing high. preferredWidth, preferredHeight and the geometry (one quad per character, blanks
// without width, texture coordinates from the font's glyphs) all come from that layout. When the font's texture is
// rebuilt the text rebuilds its geometry and raises its material-dirty notification.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    static constexpr float CharacterAdvance = FixedAdvanceFontMetrics::CharacterAdvance;

    Text() = default;
    Text(const Text& other) = default;

    const std::string& text() const { return m_Text; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment);
    bool alignByGeometry() const { return m_AlignByGeometry; }
    void SetAlignByGeometry(bool value) { m_AlignByGeometry = value; }
    bool supportRichText() const { return m_SupportRichText; }
    void SetSupportRichText(bool value);
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return m_ResizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return m_ResizeTextMinSize; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return m_ResizeTextMaxSize; }
    void SetResizeTextMaxSize(int size);

    // The text as shown: without the markup tags when supportRichText is set, up to the first invalid UTF-8 byte.
    std::string visibleText() const;
    // The rich-text style of each UTF-16 unit of the visible text; empty when no tag applies.
    const std::vector<UICharStyle>& visibleStyles() const;
    // The widest line of the visible text.
    float preferredWidth() const override;
    // The lines of the visible text; with horizontalOverflow Wrap, lines wider than the rectangle take as many
    // lines as they need.
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    // Pixels of the layout per UI unit: the canvas's scale factor, 1 without a canvas.
    float pixelsPerUnit() const;
    // The settings of a layout in a rectangle of that size (in UI units).
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    // The layout of the visible text in the current rectangle, the one the geometry is built from.
    const TextGenerator& cachedTextGenerator() const;
    // Called when the font's texture was rebuilt.
    void FontTextureChanged();

    // Removes the markup tags from a rich text.
    static std::string StripRichText(std::string_view text);
    // The visible text of a rich text and the style of each of its UTF-16 units (empty when no tag applies),
    // on top of a base font style.
    static std::string ParseRichText(std::string_view text, FontStyle base, std::vector<UICharStyle>& styles);

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Changed();
    // Parses the text into m_Visible and m_Styles when it changed.
    void Parse() const;
    void Track(bool on);

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1.0f;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_AlignByGeometry = false;
    bool m_SupportRichText = true;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    bool m_ResizeTextForBestFit = false;
    int m_ResizeTextMinSize = 10;
    int m_ResizeTextMaxSize = 40;
    // The font whose texture-rebuilt callbacks hold this text; a copy starts without one.
    struct TrackedFont {
        std::shared_ptr<Font> font;
        TrackedFont() = default;
        TrackedFont(const TrackedFont&) {}
        TrackedFont& operator=(const TrackedFont&) { return *this; }
    };

    mutable TextGenerator m_TextCache;
    mutable bool m_Parsed = false;
    mutable std::string m_Visible;
    mutable std::vector<UICharStyle> m_Styles;
    // The last content whose invalid UTF-8 was logged.
    mutable std::string m_LoggedInvalid;
    TrackedFont m_Tracked;
    bool m_DisableFontTextureRebuiltCallback = false;
};

} // namespace engine
