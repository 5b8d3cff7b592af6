#pragma once

#include "engine/render/Font.h"
#include "engine/scene/Math.h"

#include <string>
#include <vector>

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

// A character of a laid-out text: where the cursor stands before it (x, and the top y of its line) and how far it
// advances the cursor. In the text's pixels.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0.0f;
};

// How rich-text tags draw a character: its font style, its size in UI units (0: the settings' size, or the best
// fit's) and its colour when a tag gives one.
struct UICharStyle {
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 0;
    bool hasColor = false;
    Color32 color{255, 255, 255, 255};

    friend bool operator==(const UICharStyle& a, const UICharStyle& b) {
        return a.fontStyle == b.fontStyle && a.fontSize == b.fontSize && a.hasColor == b.hasColor &&
               (!a.hasColor || a.color == b.color);
    }
};

// A line of a laid-out text: its first character, its height and the y of its top. In the text's pixels.
struct UILineInfo {
    int startCharIdx = 0;
    float height = 0.0f;
    float topY = 0.0f;
};

// What a text is laid out with. The rectangle's size is in the text's pixels; the font size is in UI units and is
// laid out at fontSize x scaleFactor pixels (rounded, at least 1).
struct TextGenerationSettings {
    const Font* font = nullptr;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // The rectangle laid out in: its size, and where its pivot lies in it (0..1). Positions are relative to the
    // pivot.
    Vector2 generationExtents;
    Vector2 pivot;
    float scaleFactor = 1.0f;

    friend bool operator==(const TextGenerationSettings& a, const TextGenerationSettings& b) {
        return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle &&
               a.lineSpacing == b.lineSpacing && a.textAnchor == b.textAnchor &&
               a.horizontalOverflow == b.horizontalOverflow && a.verticalOverflow == b.verticalOverflow &&
               a.resizeTextForBestFit == b.resizeTextForBestFit && a.resizeTextMinSize == b.resizeTextMinSize &&
               a.resizeTextMaxSize == b.resizeTextMaxSize && a.generationExtents == b.generationExtents &&
               a.pivot == b.pivot && a.scaleFactor == b.scaleFactor;
    }
};

// Lays out a text (already without markup) one UTF-16 unit per character, measured by the glyph-metrics provider
// (FontMetrics.h). Every unit is a character, line feeds included (they take no room and end their line).
//
// With horizontalOverflow Wrap, a line breaks at its last break opportunity before the unit that would pass the
// rectangle's right edge: where ICU's line-break rules allow a break that is also a word boundary
// (LineBreaks.h), so after spaces and hyphens and between the words of Thai, Chinese and Japanese, never inside a
// word. Blanks never pass the edge: they stay at the line's end and take no room there. A word wider than the
// line stands whole on a line of its own and passes the edge.
//
// Lines are placed from the top by the vertical alignment and each one by the horizontal alignment. A line is as
// high as its largest character's size needs; smaller glyph boxes stand on the bottom of the line's largest one.
// With verticalOverflow Truncate, only the lines that fit in the rectangle's height are visible. With
// resizeTextForBestFit the largest font size in [min, max] whose lines fit the rectangle is used (sizes set per
// character stay as set); when a word is wider than the line even at the minimum size, the largest size below it at
// which every word fits the width, so that the word shrinks rather than breaks.
//
// The layout is cached: Populate with the same text and settings does nothing.
class TextGenerator {
public:
    // Lays the text out unless it is the cached layout. `styles` holds one style per UTF-16 unit of the text; when
    // it is empty (or of another length) every character takes the settings' style and size.
    void Populate(const std::string& text, const TextGenerationSettings& settings,
                  std::vector<UICharStyle> styles = {});
    void Invalidate() { m_Valid = false; }

    const std::vector<UICharInfo>& characters() const { return m_Characters; }
    const std::vector<UILineInfo>& lines() const { return m_Lines; }
    int characterCount() const { return static_cast<int>(m_Characters.size()); }
    int lineCount() const { return static_cast<int>(m_Lines.size()); }
    // The characters on the visible lines; the characters before this index are the visible ones.
    int characterCountVisible() const { return m_CharacterCountVisible; }
    // The font size laid out with (in UI units; the chosen one under best fit) and its size in pixels.
    int fontSizeUsedForBestFit() const { return m_FontSizeUsed; }
    int pixelFontSize() const { return m_PixelFontSize; }
    static int PixelFontSize(int fontSize, float scaleFactor);
    // The glyph box of a visible character, its advance wide and down from its line's top; blanks (space, tab,
    // line feed) have no width. An empty rectangle for other indices.
    Rect GlyphRect(int index) const;
    const std::u16string& units() const { return m_Units; }
    // The style of a character: its own from rich text, else the settings' style at the laid-out size.
    UICharStyle CharStyle(int index) const;
    // The pixel size a character is laid out (and drawn) at.
    int PixelFontSizeOf(int index) const;

    // The widest line without wrapping, and the height of all lines wrapped as settings say; in the text's pixels.
    static float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings,
                                   const std::vector<UICharStyle>& styles = {});
    static float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings,
                                    const std::vector<UICharStyle>& styles = {});

private:
    struct Fit {
        // Every line fits the rectangle.
        bool Whole = false;
        // No word passes the rectangle's width (wrapping); without wrapping, always.
        bool WordsFit = false;
    };
    // Lays out at a font size.
    Fit LayOut(int fontSize);
    void LayOutBestFit();

    bool m_Valid = false;
    std::string m_Text;
    TextGenerationSettings m_Settings;
    std::u16string m_Units;
    // Per unit, and one past the last: whether a line may start there (LineBreaks.h).
    std::vector<bool> m_Breaks;
    std::vector<UICharStyle> m_Styles;
    std::vector<UICharInfo> m_Characters;
    std::vector<UILineInfo> m_Lines;
    // Per character: its glyph box's height and how far below its line's top the box starts.
    std::vector<float> m_GlyphHeights;
    std::vector<float> m_GlyphDrops;
    int m_CharacterCountVisible = 0;
    int m_FontSizeUsed = 0;
    int m_PixelFontSize = 0;
};

} // namespace engine
