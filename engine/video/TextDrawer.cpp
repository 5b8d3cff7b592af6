#include "engine/video/TextDrawer.h"

#include "engine/base/Utf16.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::video {

namespace {

constexpr int VerticesPerCharacter = 6;

// The box and corner colours of a run of triangle-stream indices.
struct Quad {
    float XMin = std::numeric_limits<float>::max();
    float YMin = std::numeric_limits<float>::max();
    float XMax = std::numeric_limits<float>::lowest();
    float YMax = std::numeric_limits<float>::lowest();
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Color32, 4> Colors{};
};

Quad QuadOf(const UIMesh& mesh, std::size_t first, std::size_t count) {
    Quad quad;
    for (std::size_t i = first; i < first + count; ++i) {
        const Vector3& p = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position;
        quad.XMin = std::min(quad.XMin, p.x);
        quad.XMax = std::max(quad.XMax, p.x);
        quad.YMin = std::min(quad.YMin, p.y);
        quad.YMax = std::max(quad.YMax, p.y);
    }
    const std::array<Vector2, 4> corners{
        {{quad.XMin, quad.YMin}, {quad.XMin, quad.YMax}, {quad.XMax, quad.YMax}, {quad.XMax, quad.YMin}}};
    for (std::size_t c = 0; c < corners.size(); ++c) {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = first; i < first + count; ++i) {
            const UIVertex& v = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])];
            const float d = std::fabs(v.position.x - corners[c].x) + std::fabs(v.position.y - corners[c].y);
            if (d < nearest) {
                nearest = d;
                quad.Colors[c] = v.color;
            }
        }
    }
    return quad;
}

SDL_Color Faded(const Color32& color, float alpha) {
    const Uint8 a = alpha >= 1.0f ? color.a : static_cast<Uint8>(std::lround(color.a * alpha));
    return {color.r, color.g, color.b, a};
}

bool ValidTriangles(const UIMesh& mesh, std::size_t first, std::size_t count) {
    const int vertexCount = static_cast<int>(mesh.vertices.size());
    for (std::size_t i = first; i < first + count; ++i)
        if (mesh.indices[i] < 0 || mesh.indices[i] >= vertexCount)
            return false;
    return true;
}

} // namespace

TextBatch& TextDrawer::BatchFor(std::vector<TextBatch>& batches, const std::shared_ptr<Texture2D>& page) {
    for (TextBatch& batch : batches)
        if (batch.Page == page)
            return batch;
    batches.push_back({page, {}, {}});
    return batches.back();
}

const ShapedText& TextDrawer::ShapeLine(const std::u16string& units, int size, FontStyle style,
                                        const std::string& family) {
    LineKey key{Utf16::FromUtf16(units), size, static_cast<int>(style), family};
    if (const auto found = m_Lines.find(key); found != m_Lines.end())
        return found->second;
    if (m_Lines.size() >= MaxCachedLines)
        m_Lines.clear();
    ShapedText shaped = m_Fonts->Shape(std::get<0>(key), size, style, family);
    return m_Lines.emplace(std::move(key), std::move(shaped)).first->second;
}

void TextDrawer::Build(Text& text, const Place& place, float alpha, std::vector<TextBatch>& batches) {
    const UIMesh& mesh = text.mesh();
    const TextGenerator& layout = text.cachedTextGenerator();
    const std::u16string& units = layout.units();
    const std::vector<UILineInfo>& lines = layout.lines();
    const float unitsPerPixel = 1.0f / text.pixelsPerUnit();
    const int size = layout.pixelFontSize();
    const std::string family = text.font() ? text.font()->name() : std::string();
    const FontLineMetrics metrics = m_Fonts->LineMetrics(size, text.fontStyle(), family);

    auto addQuad = [&](TextBatch& batch, float x0, float y0, float x1, float y1, const Rect& uv, const Quad& colours) {
        const int first = static_cast<int>(batch.Vertices.size());
        const std::array<std::array<float, 2>, 4> corners{{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}};
        const std::array<std::array<float, 2>, 4> uvs{
            {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}}};
        for (std::size_t c = 0; c < corners.size(); ++c)
            batch.Vertices.push_back(
                {place(corners[c][0], corners[c][1]), Faded(colours.Colors[c], alpha), {uvs[c][0], uvs[c][1]}});
        batch.Indices.insert(batch.Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    };

    const std::size_t characters = std::min<std::size_t>(static_cast<std::size_t>(layout.characterCountVisible()),
                                                         mesh.indices.size() / VerticesPerCharacter);
    std::size_t line = 0;
    for (std::size_t i = 0; i < characters; ++i) {
        while (line + 1 < lines.size() && static_cast<std::size_t>(lines[line + 1].startCharIdx) <= i)
            ++line;
        const std::size_t first = i * VerticesPerCharacter;
        if (lines.empty() || !ValidTriangles(mesh, first, VerticesPerCharacter))
            continue;
        const std::size_t lineStart = static_cast<std::size_t>(lines[line].startCharIdx);
        const std::size_t lineEnd = line + 1 < lines.size() ? static_cast<std::size_t>(lines[line + 1].startCharIdx)
                                                            : static_cast<std::size_t>(layout.characterCount());
        const ShapedText& shaped =
            ShapeLine(units.substr(lineStart, lineEnd - lineStart), size, text.fontStyle(), family);
        const std::size_t j = i - lineStart;
        if (!shaped.HasFont || j >= shaped.Characters.size() || shaped.Characters[j].FirstGlyph < 0)
            continue;

        // The layout's box of the character, centred where its quad is now.
        const Quad quad = QuadOf(mesh, first, VerticesPerCharacter);
        const Rect box = layout.GlyphRect(static_cast<int>(i));
        const float left = (quad.XMin + quad.XMax) * 0.5f - box.width * unitsPerPixel * 0.5f;
        const float top = (quad.YMin + quad.YMax) * 0.5f + box.height * unitsPerPixel * 0.5f;
        const float baseline = top - metrics.Ascent * unitsPerPixel;
        const ShapedCharacter& character = shaped.Characters[j];
        for (int g = 0; g < character.GlyphCount; ++g) {
            const ShapedGlyph& placed = shaped.Glyphs[static_cast<std::size_t>(character.FirstGlyph + g)];
            const FontGlyph* glyph = m_Fonts->Glyph(placed);
            if (!glyph || !glyph->Page)
                continue;
            const float x0 = left + (placed.X - character.X + static_cast<float>(glyph->Left)) * unitsPerPixel;
            const float y1 = baseline + (placed.Y + static_cast<float>(glyph->Top)) * unitsPerPixel;
            addQuad(BatchFor(batches, glyph->Page), x0, y1 - static_cast<float>(glyph->Height) * unitsPerPixel,
                    x0 + static_cast<float>(glyph->Width) * unitsPerPixel, y1, glyph->Uv, quad);
        }
    }

    // What effects added after the characters (underlines) is drawn as it stands, in its colours.
    for (std::size_t i = static_cast<std::size_t>(layout.characterCountVisible()) * VerticesPerCharacter;
         i + VerticesPerCharacter <= mesh.indices.size(); i += VerticesPerCharacter) {
        if (!ValidTriangles(mesh, i, VerticesPerCharacter))
            continue;
        const Quad quad = QuadOf(mesh, i, VerticesPerCharacter);
        addQuad(BatchFor(batches, nullptr), quad.XMin, quad.YMin, quad.XMax, quad.YMax, Rect(0, 0, 0, 0), quad);
    }
}

} // namespace engine::video
