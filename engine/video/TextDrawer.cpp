/*
 * Draws a laid-out text by putting shaped glyphs where the quads of its mesh stand. Build first
 * splits each line into runs of one size and style and gets them from ShapeRun, then walks the
 * mesh's quads copy by copy, reads each one's place and colours with QuadOf and sets the
 * character's glyphs there. BatchFor gathers the triangles by atlas page within a copy. Quads left
 * over after the copies end up in a batch without a page, behind the glyphs.
 */
#include "engine/video/TextDrawer.h"

#include "engine/base/Utf16.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::video {

namespace {

// Counts indices, not vertices: quads are found by their position in the index list, whether or
// not their two triangles share vertices.
constexpr int VerticesPerCharacter = 6;

// The box and corner colours of a run of triangle-stream indices.
struct Quad {
    // The bounds start inside out, so the first vertex sets all four.
    float XMin = std::numeric_limits<float>::max();
    float YMin = std::numeric_limits<float>::max();
    float XMax = std::numeric_limits<float>::lowest();
    float YMax = std::numeric_limits<float>::lowest();
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Color32, 4> Colors{};
};

// Takes the box first, then gives each corner the colour of the vertex closest to it, so the order
// of the vertices in the mesh does not matter. The indices must have passed ValidTriangles, since
// they are used here unchecked.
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
            // On a tie the vertex that comes first in the stream wins.
            if (d < nearest) {
                nearest = d;
                quad.Colors[c] = v.color;
            }
        }
    }
    return quad;
}

// Only the alpha is scaled, the colour channels stay: an alpha of 200 at 0.5 becomes 100. From 1
// upwards the colour's own alpha is kept.
SDL_Color Faded(const Color32& color, float alpha) {
    const Uint8 a = alpha >= 1.0f ? color.a : static_cast<Uint8>(std::lround(color.a * alpha));
    return {color.r, color.g, color.b, a};
}

// Checks the values of the indices only; the caller has to keep first + count within the index
// list.
bool ValidTriangles(const UIMesh& mesh, std::size_t first, std::size_t count) {
    const int vertexCount = static_cast<int>(mesh.vertices.size());
    for (std::size_t i = first; i < first + count; ++i)
        if (mesh.indices[i] < 0 || mesh.indices[i] >= vertexCount)
            return false;
    return true;
}

} // namespace

// Callers pass the batch count at the start of their pass as from, so a pass never adds to an
// earlier pass's batch and the drawing order holds. The mask is stored only with a new batch. The
// reference is good until the next batch is added, as that may move the vector's elements.
TextBatch& TextDrawer::BatchFor(std::vector<TextBatch>& batches, const std::shared_ptr<Texture2D>& page,
                                const std::shared_ptr<Texture2D>& mask, std::size_t from) {
    for (std::size_t b = from; b < batches.size(); ++b)
        if (batches[b].Page == page)
            return batches[b];
    batches.push_back({page, mask, {}, {}});
    return batches.back();
}

// The key holds everything that is passed to Shape, so equal runs of different texts share one
// result. References stay valid while further runs are added, because a std::map does not move its
// elements.
const ShapedText& TextDrawer::ShapeRun(const std::u16string& units, int size, FontStyle style,
                                       const std::string& family) {
    LineKey key{Utf16::FromUtf16(units), size, static_cast<int>(style), family};
    if (const auto found = m_Lines.find(key); found != m_Lines.end())
        return found->second;
    ShapedText shaped = m_Fonts->Shape(std::get<0>(key), size, style, family);
    return m_Lines.emplace(std::move(key), std::move(shaped)).first->second;
}

void TextDrawer::Build(Text& text, const Place& place, float alpha, std::vector<TextBatch>& batches) {
    const UIMesh& mesh = text.mesh();
    const TextGenerator& layout = text.cachedTextGenerator();
    const std::u16string& units = layout.units();
    const std::vector<UILineInfo>& lines = layout.lines();
    // Turns the layout's pixel measures into the mesh's units: at 2 pixels per unit a pixel is 0.5
    // units. The text's pixelsPerUnit must not be 0.
    const float unitsPerPixel = 1.0f / text.pixelsPerUnit();
    const std::string family = text.font() ? text.font()->name() : std::string();
    // Cleared between texts only: the runs of this text are referred to until it is built.
    if (m_Lines.size() >= MaxCachedLines)
        m_Lines.clear();

    auto addQuad = [&](TextBatch& batch, float x0, float y0, float x1, float y1, const Rect& uv, const Quad& colours) {
        // Indices count within their own batch, so the start is taken before the corners are
        // added: a batch with 8 vertices gets 8, 9, 10, 10, 11, 8. The corners follow the order of
        // Quad's colours.
        const int first = static_cast<int>(batch.Vertices.size());
        const std::array<std::array<float, 2>, 4> corners{{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}};
        const std::array<std::array<float, 2>, 4> uvs{
            {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}}};
        for (std::size_t c = 0; c < corners.size(); ++c)
            batch.Vertices.push_back(
                {place(corners[c][0], corners[c][1]), Faded(colours.Colors[c], alpha), {uvs[c][0], uvs[c][1]}});
        batch.Indices.insert(batch.Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    };

    // Each visible character's shaped run (a line's characters of one size and style) and its place in it.
    struct Shaped {
        const ShapedText* Run = nullptr;
        std::size_t Index = 0;
        float Ascent = 0.0f;
    };
    const std::size_t visible = static_cast<std::size_t>(layout.characterCountVisible());
    std::vector<Shaped> shaped(visible);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::size_t lineStart = static_cast<std::size_t>(lines[line].startCharIdx);
        // A line ends where the next begins, the last one at the character count, and both are cut
        // to the visible characters. With lines starting at 0 and 5, 9 characters and 7 visible,
        // the ranges are 0 to 5 and 5 to 7; a line that starts beyond the visible part yields no
        // run.
        const std::size_t lineEnd =
            std::min(visible, line + 1 < lines.size() ? static_cast<std::size_t>(lines[line + 1].startCharIdx)
                                                      : static_cast<std::size_t>(layout.characterCount()));
        for (std::size_t runStart = lineStart; runStart < lineEnd;) {
            const int size = layout.PixelFontSizeOf(static_cast<int>(runStart));
            const FontStyle style = layout.CharStyle(static_cast<int>(runStart)).fontStyle;
            std::size_t runEnd = runStart + 1;
            while (runEnd < lineEnd && layout.PixelFontSizeOf(static_cast<int>(runEnd)) == size &&
                   layout.CharStyle(static_cast<int>(runEnd)).fontStyle == style)
                ++runEnd;
            const ShapedText& run = ShapeRun(units.substr(runStart, runEnd - runStart), size, style, family);
            const float ascent = m_Fonts->LineMetrics(size, style, family).Ascent;
            // Each character keeps its offset in the run, as the shaped result counts from the
            // run's start: in a run from 5, character 6 has index 1.
            for (std::size_t i = runStart; i < runEnd; ++i)
                shaped[i] = {&run, i - runStart, ascent};
            runStart = runEnd;
        }
    }

    // The mesh holds the characters' quads once, or once per copy that effects (shadow, outline) put before them;
    // each copy is drawn as a pass of its own, in mesh order, so that later copies cover earlier ones.
    const std::size_t quads = mesh.indices.size() / VerticesPerCharacter;
    // With 3 visible characters, 7 quads make 2 passes, and the seventh quad is left to the loop
    // at the end. A mesh with fewer quads than visible characters still gets one pass, which stops
    // when the quads run out.
    const std::size_t passes = visible == 0 ? 0 : std::max<std::size_t>(1, quads / visible);
    for (std::size_t pass = 0; pass < passes; ++pass) {
        const std::size_t passBatches = batches.size();
        // The last copy is the text itself; the ones before it are shadows and outlines.
        const bool effect = pass + 1 < passes;
        for (std::size_t i = 0; i < visible && pass * visible + i < quads; ++i) {
            const std::size_t first = (pass * visible + i) * VerticesPerCharacter;
            const Shaped& at = shaped[i];
            // Skips this character alone; the following ones keep their places, since each
            // position is worked out from the character's own quad.
            if (!at.Run || !ValidTriangles(mesh, first, VerticesPerCharacter))
                continue;
            const ShapedText& run = *at.Run;
            if (!run.HasFont || at.Index >= run.Characters.size() || run.Characters[at.Index].FirstGlyph < 0)
                continue;

            // The layout's box of the character, centred where its quad is now.
            const Quad quad = QuadOf(mesh, first, VerticesPerCharacter);
            const Rect box = layout.GlyphRect(static_cast<int>(i));
            // The mesh quad gives only the centre, the size comes from the layout, so an effect
            // that grows a quad does not stretch the glyphs. For a quad from 10 to 30, a box 16
            // pixels wide and 0.5 units per pixel, left is 20 - 4 = 16.
            const float left = (quad.XMin + quad.XMax) * 0.5f - box.width * unitsPerPixel * 0.5f;
            const float top = (quad.YMin + quad.YMax) * 0.5f + box.height * unitsPerPixel * 0.5f;
            // y points up here, so the baseline lies the ascent below the top.
            const float baseline = top - at.Ascent * unitsPerPixel;
            const ShapedCharacter& character = run.Characters[at.Index];
            for (int g = 0; g < character.GlyphCount; ++g) {
                const ShapedGlyph& placed = run.Glyphs[static_cast<std::size_t>(character.FirstGlyph + g)];
                const FontGlyph* glyph = m_Fonts->Glyph(placed);
                if (!glyph || !glyph->Page)
                    continue;
                // Glyph positions count from the start of the run; taking off the character's own
                // X leaves the offset within the character.
                const float x0 = left + (placed.X - character.X + static_cast<float>(glyph->Left)) * unitsPerPixel;
                const float y1 = baseline + (placed.Y + static_cast<float>(glyph->Top)) * unitsPerPixel;
                Quad colours = quad;
                // White leaves the atlas colours as they are when multiplied, and the corner
                // alphas still fade the glyph.
                if (glyph->Colour && !effect)
                    for (Color32& corner : colours.Colors)
                        corner = {255, 255, 255, corner.a};
                // In a shadow or outline pass the mask takes the page's place, so that the copy's
                // colour shows instead of the glyph's own; such a batch has no further mask.
                const bool fromMask = glyph->Colour && effect;
                addQuad(BatchFor(batches, fromMask ? glyph->Mask : glyph->Page, fromMask ? nullptr : glyph->Mask,
                                 passBatches),
                        x0, y1 - static_cast<float>(glyph->Height) * unitsPerPixel,
                        x0 + static_cast<float>(glyph->Width) * unitsPerPixel, y1, glyph->Uv, colours);
            }
        }
    }

    // What effects added after the characters (underlines) is drawn as it stands, in its colours, over them.
    const std::size_t extraBatches = batches.size();
    // Starts behind the passes: 2 passes of 3 characters end at index 36. With no visible
    // character there are no passes and the whole mesh is drawn here. An incomplete group at the
    // end is left out.
    for (std::size_t i = passes * visible * VerticesPerCharacter; i + VerticesPerCharacter <= mesh.indices.size();
         i += VerticesPerCharacter) {
        if (!ValidTriangles(mesh, i, VerticesPerCharacter))
            continue;
        const Quad quad = QuadOf(mesh, i, VerticesPerCharacter);
        addQuad(BatchFor(batches, nullptr, nullptr, extraBatches), quad.XMin, quad.YMin, quad.XMax, quad.YMax, Rect(0, 0, 0, 0),
                quad);
    }
}

} // namespace engine::video
