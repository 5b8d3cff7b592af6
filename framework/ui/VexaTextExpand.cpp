/*
 * Rewrites a text's triangle stream after layout: ModifyMesh copies the layout into members, pulls
 * the vertices out of the helper, lets the passes edit them, and puts them back once. Gradient and
 * spacing work on the existing glyph quads by index; underlines are computed from the layout and
 * appended behind them. The passes and line helpers share stream, lines and characters, so they
 * depend on ModifyMesh having filled these first. Layout values are in pixels and are divided by
 * the text's pixels per unit before they meet vertex positions.
 */
#include "framework/ui/VexaTextExpand.h"

#include "engine/base/Log.h"
#include "engine/base/Utf16.h"

#include <algorithm>
#include <cmath>

namespace {

engine::Color Unit(const engine::Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

std::uint8_t Byte(float channel) {
    // Clamping comes first because converting an out-of-range float to a byte is undefined;
    // rounding then turns 0.5 into 128 instead of 127.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

engine::Color32 Bytes(const engine::Color& c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

} // namespace

// Members are listed by hand, so a new setting must be added here too. The text reference and
// m_Subscribed stay out: a copy that took the flag would claim a callback it never registered.
VexaTextExpand::VexaTextExpand(const VexaTextExpand& other)
    : engine::BaseMeshEffect(other), useGradientColor(other.useGradientColor),
      splitTextGradient(other.splitTextGradient), gradientOffsetVertical(other.gradientOffsetVertical),
      gradientOffsetHorizontal(other.gradientOffsetHorizontal), gradientColor1(other.gradientColor1),
      gradientColor2(other.gradientColor2), gradientColor3(other.gradientColor3), gradientColor4(other.gradientColor4),
      useAlign(other.useAlign), wordSpace(other.wordSpace), lineSpace(other.lineSpace),
      useUnderline(other.useUnderline), ignoreBreakSign(other.ignoreBreakSign),
      lineHeightJustify(other.lineHeightJustify), lineOffset(other.lineOffset), lineColor(other.lineColor),
      lineAlignToMiddle(other.lineAlignToMiddle), useCustomLineIndexArray(other.useCustomLineIndexArray),
      customLineIndexArray(other.customLineIndexArray), _lineHeight(other._lineHeight),
      _lineHeightHalf(other._lineHeightHalf) {}

void VexaTextExpand::SetLineHeight(float value) {
    _lineHeight = value;
    _lineHeightHalf = value * 0.5f;
}

void VexaTextExpand::Start() {
    text = GetComponent<engine::Text>();
    if (text) {
        text->RegisterDirtyMaterialCallback(engine::Delegate<void()>(this, &VexaTextExpand::OnFontMaterialChanged));
        m_Subscribed = true;
    }
}

void VexaTextExpand::OnDestroy() {
    // ModifyMesh can also fetch the text without registering anything, so a set text alone does
    // not prove there is a callback to remove.
    if (m_Subscribed && text)
        text->UnregisterDirtyMaterialCallback(engine::Delegate<void()>(this, &VexaTextExpand::OnFontMaterialChanged));
    m_Subscribed = false;
    engine::BaseMeshEffect::OnDestroy();
}

// Underlines are painted with the texture of the '*' glyph, so it is requested in the same size
// and style that GetUnderlineCharUV looks up.
void VexaTextExpand::OnFontMaterialChanged() {
    if (text && text->font())
        text->font()->RequestCharactersInTexture("*", text->fontSize(), text->fontStyle());
}

void VexaTextExpand::ModifyMesh(engine::VertexHelper& vh) {
    if (!text)
        text = GetComponent<engine::Text>();
    if (!text)
        return;
    ModifyMesh(vh, text->cachedTextGenerator());
}

void VexaTextExpand::ModifyMesh(engine::VertexHelper& vh, const engine::TextGenerator& layout) {
    if (!IsActive() || (!useUnderline && !useAlign && !useGradientColor))
        return;
    if (!text)
        text = GetComponent<engine::Text>();
    if (!text)
        return;
    const engine::Rect area = text->GetPixelAdjustedRect();
    if (area.width <= 0.0f || area.height <= 0.0f)
        return;
    characters = layout.characters();
    lines = layout.lines();
    characterCountVisible = layout.characterCountVisible();
    // Cleared on each rebuild so that the line-break test never sees characters from an earlier
    // text; left empty, that test simply does not apply.
    textChars.clear();
    if (useUnderline && ignoreBreakSign)
        textChars = layout.units();

    // From here on the vertices live only in stream, and the helper stays empty until the final
    // call hands them back.
    vh.GetUIVertexStream(stream);
    vh.Clear();
    if (useAlign || useGradientColor) {
        GradientPass();
        SpacingPass();
    }
    // Underlines come last so that the gradient does not tint them and spacing does not shift
    // them; their coordinates already include the spacing.
    if (useUnderline) {
        if (useCustomLineIndexArray)
            DrawCustomLine(vh);
        else
            DrawAllLinesLine(vh);
    }
    vh.AddUIVertexTriangleStream(stream);
}

void VexaTextExpand::GradientPass() {
    const engine::Color c1 = Unit(gradientColor1);
    const engine::Color c2 = Unit(gradientColor2);
    const engine::Color c3 = Unit(gradientColor3);
    const engine::Color c4 = Unit(gradientColor4);
    float minX = 0.0f, minY = 0.0f, width = 0.0f, height = 0.0f;
    for (std::size_t k = 0; k < stream.size(); ++k) {
        // Bounds are measured once per quad when splitting (k = 0, 6, 12...), otherwise once for
        // the whole stream. The loop changes only colours, so the measured bounds stay valid.
        if (k == 0 || (splitTextGradient && k % ONE_TEXT_VERTEX == 0)) {
            const std::size_t end = splitTextGradient ? std::min(k + ONE_TEXT_VERTEX, stream.size()) : stream.size();
            minX = stream[k].position.x;
            minY = stream[k].position.y;
            float maxX = minX, maxY = minY;
            for (std::size_t i = k; i < end; ++i) {
                minX = std::min(minX, stream[i].position.x);
                minY = std::min(minY, stream[i].position.y);
                maxX = std::max(maxX, stream[i].position.x);
                maxY = std::max(maxY, stream[i].position.y);
            }
            width = maxX - minX;
            height = maxY - minY;
        }
        engine::UIVertex& vertex = stream[k];
        // v runs from 0 at the bottom to 1 at the top, and h from 0 at the left to 1 at the right.
        // A box without height or width uses 0 instead of dividing by zero.
        float v = height > 0.0f ? (vertex.position.y - minY) / height : 0.0f;
        v = std::clamp(v + gradientOffsetVertical, 0.0f, 1.0f);
        float h = width > 0.0f ? (vertex.position.x - minX) / width : 0.0f;
        h = std::clamp(h + gradientOffsetHorizontal, 0.0f, 1.0f);
        const engine::Color own = Unit(vertex.color);
        // Colour 2 blends up into colour 1, colour 3 blends rightwards into colour 4, and both
        // results multiply the vertex's own channel. With o = 1, a1 = 1, a2 = 0, v = 0.25 the
        // first factor is 0.25; with a3 = 1, a4 = 0.5, h = 0.5 the second is 0.75, giving 0.1875.
        const auto channel = [&](float o, float a1, float a2, float a3, float a4) {
            return o * (a2 + (a1 - a2) * v) * (a3 + (a4 - a3) * h);
        };
        vertex.color = Bytes({channel(own.r, c1.r, c2.r, c3.r, c4.r), channel(own.g, c1.g, c2.g, c3.g, c4.g),
                              channel(own.b, c1.b, c2.b, c3.b, c4.b), channel(own.a, c1.a, c2.a, c3.a, c4.a)});
    }
}

void VexaTextExpand::SpacingPass() {
    if (!useAlign)
        return;
    // Counts characters since the start of the line, so a line's first character does not move
    // sideways and, with wordSpace 2, its third moves by 4.
    int n = 0;
    for (std::size_t off = 0; off < stream.size(); off += ONE_TEXT_VERTEX) {
        const int c = static_cast<int>(off / ONE_TEXT_VERTEX);
        const int line = GetCharInLineIndex(c);
        // A quad beyond the layout's characters has no line and keeps its place.
        if (line < 0)
            continue;
        if (lines[static_cast<std::size_t>(line)].startCharIdx == c)
            n = 0;
        // Y grows upwards, so a negative lineSpace spreads the lines and a positive one raises the
        // later ones.
        const float offy = lineSpace * static_cast<float>(line);
        const float offx = wordSpace * static_cast<float>(n);
        ++n;
        for (int j = 0; j < ONE_TEXT_VERTEX; ++j)
            DoAlign(static_cast<int>(off), j, offx, offy);
    }
}

int VexaTextExpand::GetCharInLineIndex(int charIndex) const {
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i + 1 < count; ++i)
        if (lines[static_cast<std::size_t>(i)].startCharIdx <= charIndex &&
            charIndex < lines[static_cast<std::size_t>(i) + 1].startCharIdx)
            return i;
    if (count > 0 && charIndex >= lines.back().startCharIdx && charIndex < static_cast<int>(characters.size()))
        return count - 1;
    return -1;
}

void VexaTextExpand::DoAlign(int i, int j, float offx, float offy) {
    const std::size_t index = static_cast<std::size_t>(i + j);
    // Also covers a final group of fewer than six vertices, for which SpacingPass still tries all
    // six.
    if (i < 0 || j < 0 || index >= stream.size())
        return;
    stream[index].position.x += offx;
    stream[index].position.y += offy;
}

engine::Vector2 VexaTextExpand::GetUnderlineCharUV() const {
    engine::CharacterInfo info;
    // The average of the four corners is the glyph's centre. All underline vertices share this one
    // point, so the bar samples a single spot of the font texture. If the lookup fails, the bar is
    // still drawn, with coordinates (0, 0).
    if (text && text->font() && text->font()->GetCharacterInfo(U'*', info, text->fontSize(), text->fontStyle()))
        return {(info.uvBottomLeft.x + info.uvBottomRight.x + info.uvTopLeft.x + info.uvTopRight.x) / 4.0f,
                (info.uvBottomLeft.y + info.uvBottomRight.y + info.uvTopLeft.y + info.uvTopRight.y) / 4.0f};
    engine::Log::Warning("GetCharacterInfo failed");
    return {0.0f, 0.0f};
}

float VexaTextExpand::PixelsPerUnit() const {
    return text ? text->pixelsPerUnit() : 1.0f;
}

float VexaTextExpand::GetLineBottomY(int lineIndex) const {
    const engine::UILineInfo& line = lines[static_cast<std::size_t>(lineIndex)];
    // With topY 20, height 10, lineOffset 1 and 2 pixels per unit, the result is 4.5, or 7 when
    // aligned to the middle. The spacing is added after the division because SpacingPass applies
    // it undivided.
    float y = line.topY - (lineAlignToMiddle ? line.height * 0.5f : line.height) - lineOffset;
    y /= PixelsPerUnit();
    if (useAlign)
        y += lineSpace * static_cast<float>(lineIndex);
    return y;
}

engine::Vector2 VexaTextExpand::GetCharCursorPos(int charIdx, float firstCharOff) const {
    const engine::UICharInfo& character = characters[static_cast<std::size_t>(charIdx)];
    float x = character.cursorPos.x / PixelsPerUnit();
    // Subtracting the line start's share leaves the same shift SpacingPass gives: with wordSpace 2
    // and a line starting at 5, character 7 moves by 14 - 10 = 4.
    if (useAlign)
        x += wordSpace * static_cast<float>(charIdx) - firstCharOff;
    return {x, character.cursorPos.y / PixelsPerUnit()};
}

void VexaTextExpand::DrawAllLinesLine(engine::VertexHelper& vh) {
    const engine::Vector2 uv = GetUnderlineCharUV();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const int s = lines[l].startCharIdx;
        int e = 0;
        if (l + 1 < lines.size()) {
            e = lines[l + 1].startCharIdx;
            if (e == s)
                continue;
        } else {
            e = characterCountVisible;
            if (e == 0)
                continue;
        }
        // The exclusive end becomes an inclusive last index. A last line that starts at or after
        // the visible count ends before it starts and is dropped by the callee.
        AddUnderlineVertTriangle(vh, s, e - 1, wordSpace * static_cast<float>(s), GetLineBottomY(static_cast<int>(l)),
                                 uv);
    }
}

void VexaTextExpand::DrawCustomLine(engine::VertexHelper& vh) {
    const engine::Vector2 uv = GetUnderlineCharUV();
    for (const auto& [x, y] : customLineIndexArray) {
        // Pairs may come in either order and are cut to the visible characters: {7, 3} with 6
        // visible becomes 3 to 5. A pair with both ends negative gets a negative end, which lies
        // on no line.
        const int start = std::max(0, std::min(x, y));
        if (start >= characterCountVisible)
            continue;
        const int end = std::min(std::max(x, y), characterCountVisible - 1);
        const int startLine = GetCharInLineIndex(start);
        const int endLine = GetCharInLineIndex(end);
        // A range reaching past the layout's characters or lines draws nothing.
        if (startLine < 0 || endLine < 0)
            continue;
        const auto first = [&](int line) { return lines[static_cast<std::size_t>(line)].startCharIdx; };
        if (startLine == endLine) {
            AddUnderlineVertTriangle(vh, start, end, wordSpace * static_cast<float>(first(startLine)),
                                     GetLineBottomY(startLine), uv);
            continue;
        }
        // One bar per line: with lines starting at 0, 5 and 9, the range 3 to 10 becomes 3-4, 5-8
        // and 9-10.
        for (int line = startLine; line <= endLine; ++line) {
            const int from = line == startLine ? start : first(line);
            const int to = line == endLine ? end : first(line + 1) - 1;
            AddUnderlineVertTriangle(vh, from, to, wordSpace * static_cast<float>(first(line)), GetLineBottomY(line),
                                     uv);
        }
    }
}

void VexaTextExpand::AddUnderlineVertTriangle(engine::VertexHelper&, int startIndex, int endIndex, float firstCharOff,
                                              float bottomY, const engine::Vector2& uv0) {
    // Only one trailing break is removed; a line holding nothing else then has its end before its
    // start and gets no bar.
    if (ignoreBreakSign && endIndex >= 0 && endIndex < static_cast<int>(textChars.size()) &&
        textChars[static_cast<std::size_t>(endIndex)] == u'\n')
        --endIndex;
    if (endIndex < startIndex || startIndex < 0 || endIndex >= static_cast<int>(characters.size()))
        return;
    const float x0 = GetCharCursorPos(startIndex, firstCharOff).x;
    // The cursor marks a character's left side, so the last character's width is added to reach
    // its right edge.
    const float x1 = GetCharCursorPos(endIndex, firstCharOff).x +
                     characters[static_cast<std::size_t>(endIndex)].charWidth / PixelsPerUnit();
    // Justified, the bar is centred on bottomY (0.75 above and below at thickness 1.5); otherwise
    // it hangs beneath it.
    const float top = bottomY + (lineHeightJustify ? _lineHeightHalf : 0.0f);
    const float bottom = top - _lineHeight;
    // Two triangles with unshared corners, matching the six vertices per quad that the stream
    // uses.
    const std::array<engine::Vector3, 6> corners = {engine::Vector3(x0, top),    engine::Vector3(x1, top),
                                                    engine::Vector3(x1, bottom), engine::Vector3(x0, top),
                                                    engine::Vector3(x1, bottom), engine::Vector3(x0, bottom)};
    for (std::size_t i = 0; i < corners.size(); ++i)
        underlineUIVertexs[i] = engine::UIVertex::Simple(corners[i], lineColor, uv0);
    stream.insert(stream.end(), underlineUIVertexs.begin(), underlineUIVertexs.end());
}

void VexaTextExpand::SetGradientColors(int i, int j) {
    const engine::Color c1 = Unit(gradientColor1);
    const engine::Color c2 = Unit(gradientColor2);
    const engine::Color c3 = Unit(gradientColor3);
    const engine::Color c4 = Unit(gradientColor4);
    // Indexed by the vertex's place in its quad, so positions 0 and 5 share colour 1, and 2 and 3
    // share colour 4. Unlike GradientPass, this replaces the vertex colour instead of multiplying
    // it.
    gradientColors = {c1, c2, c4, c4, c3, c1};
    const std::size_t index = static_cast<std::size_t>(i + j);
    if (i < 0 || j < 0 || j >= 6 || index >= stream.size())
        return;
    stream[index].color = Bytes(gradientColors[static_cast<std::size_t>(j)]);
}
