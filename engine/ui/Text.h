#pragma once

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class HorizontalWrapMode : int { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int { Truncate = 0, Overflow = 1 };

// Shows a string (UTF-8). With supportRichText the markup tags <b>, <i>, <color=...>, <size=...> and <material=...>
// and their closing tags style the text: text() keeps them as set, and only measuring leaves them out; other tags
// are plain text.
//
// There is no glyph rasteriser: every UTF-16 code unit is taken to be CharacterAdvance x fontSize wide and a line
// fontSize x lineSpacing high, which is what preferredWidth and preferredHeight report and what the geometry (one
// quad per visible unit, laid out by alignment) uses.
class Text : public MaskableGraphic {
public:
    static constexpr float CharacterAdvance = 0.5f;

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

    // The text as shown: without the markup tags when supportRichText is set.
    std::string visibleText() const;
    // The widest line of the visible text.
    float preferredWidth() const;
    // The lines of the visible text; with horizontalOverflow Wrap, lines wider than the rectangle take as many
    // lines as they need.
    float preferredHeight() const;

    // Removes the markup tags from a rich text.
    static std::string StripRichText(std::string_view text);

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    void Changed();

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
};

} // namespace engine
