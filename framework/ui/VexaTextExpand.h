#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/VertexHelper.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// A mesh effect next to a text: a colour gradient over the glyphs, extra spacing between characters and lines, and
// underlines over whole lines or chosen character ranges. Each quad of the text's triangle stream (6 vertices) is
// taken to be the character of the same index in the text's layout.
//
// A quad whose character lies on no line of the layout (a stream with more quads than the layout has characters,
// or a layout without lines) takes no spacing, and a range with an end on no line draws no underline.
class VexaTextExpand : public engine::BaseMeshEffect {
public:
    static constexpr int ONE_TEXT_VERTEX = 6;

    VexaTextExpand() = default;
    // The copy keeps the settings; it takes its text when it starts.
    VexaTextExpand(const VexaTextExpand& other);

    bool useGradientColor = false;
    bool splitTextGradient = true;
    float gradientOffsetVertical = 0.0f;
    float gradientOffsetHorizontal = 0.0f;
    engine::Color32 gradientColor1{255, 255, 255, 255};
    engine::Color32 gradientColor2{255, 255, 255, 255};
    engine::Color32 gradientColor3{255, 255, 255, 255};
    engine::Color32 gradientColor4{255, 255, 255, 255};
    bool useAlign = false;
    float wordSpace = 0.0f;
    float lineSpace = 0.0f;
    bool useUnderline = false;
    bool ignoreBreakSign = true;
    bool lineHeightJustify = true;
    float lineOffset = 0.0f;
    engine::Color32 lineColor{255, 255, 255, 255};
    bool lineAlignToMiddle = false;
    bool useCustomLineIndexArray = false;
    std::vector<std::pair<int, int>> customLineIndexArray;

    // Underline thickness; setting it also sets the half height.
    float lineHeight() const { return _lineHeight; }
    void SetLineHeight(float value);

    void ModifyMesh(engine::VertexHelper& vh) override;
    // The mesh modification with a given layout in place of the text's.
    void ModifyMesh(engine::VertexHelper& vh, const engine::TextGenerator& layout);

    void OnFontMaterialChanged();
    engine::Vector2 GetUnderlineCharUV() const;
    // The line of a character, or -1 when it lies on none.
    int GetCharInLineIndex(int charIndex) const;
    void DoAlign(int i, int j, float offx, float offy);
    void DrawAllLinesLine(engine::VertexHelper& vh);
    void DrawCustomLine(engine::VertexHelper& vh);
    float GetLineBottomY(int lineIndex) const;
    engine::Vector2 GetCharCursorPos(int charIdx, float firstCharOff) const;
    void AddUnderlineVertTriangle(engine::VertexHelper& vh, int startIndex, int endIndex, float firstCharOff,
                                  float bottomY, const engine::Vector2& uv0);
    void SetGradientColors(int i, int j);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void GradientPass();
    void SpacingPass();
    float PixelsPerUnit() const;

    float _lineHeight = 1.5f;
    float _lineHeightHalf = 0.75f;

    engine::Ref<engine::Text> text;
    std::vector<engine::UICharInfo> characters;
    std::vector<engine::UILineInfo> lines;
    std::u16string textChars;
    int characterCountVisible = 0;
    std::vector<engine::UIVertex> stream;
    std::array<engine::UIVertex, 6> underlineUIVertexs{};
    std::vector<engine::Color> gradientColors;
    bool m_Subscribed = false;
};
