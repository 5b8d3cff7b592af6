/*
 * Turns material properties into additional geometry and textures. The two Of functions read a
 * material once and give nothing when there would be nothing to see, so the later steps can divide
 * by the half width and the rates. A flow light then cuts each mesh triangle to the band and
 * appends the pieces to the caller's buffers, while an outline only yields offsets for copies. The
 * cache supplies white textures, which take on whatever colour the vertices carry.
 */
#include "engine/video/MaterialPasses.h"

#include <algorithm>
#include <cmath>

namespace engine::video {

namespace {

// Band sweeps a second per unit of "_MoveSpeed".
constexpr float SweepsPerSpeed = 0.2f;

// Clamped before scaling, so that light brighter than 1 stays at 255 instead of wrapping round.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A vertex with its place across the band, kept together so that clipping need not work it out
// again.
struct Point {
    SDL_Vertex Vertex;
    float D;
};

// The point where the edge from a to b crosses d = at. The two ends must lie on different sides,
// or the division is by zero. With d at 0.2 and 0.6 and a cut at 0.3, k is 0.25. Red, green and
// blue are left at 0 because Build sets them from the light afterwards; only the alpha is carried
// over.
Point Between(const Point& a, const Point& b, float at) {
    const float k = (at - a.D) / (b.D - a.D);
    const auto mix = [k](float x, float y) { return x + (y - x) * k; };
    const auto mixChannel = [k](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * k));
    };
    return {{{mix(a.Vertex.position.x, b.Vertex.position.x), mix(a.Vertex.position.y, b.Vertex.position.y)},
             {0, 0, 0, mixChannel(a.Vertex.color.a, b.Vertex.color.a)},
             {mix(a.Vertex.tex_coord.x, b.Vertex.tex_coord.x), mix(a.Vertex.tex_coord.y, b.Vertex.tex_coord.y)}},
            at};
}

// Keeps the part of the polygon on one side of d = at (above it when `keepAbove`).
void ClipPolygon(std::vector<Point>& polygon, float at, bool keepAbove, std::vector<Point>& scratch) {
    scratch.clear();
    const auto inside = [at, keepAbove](const Point& p) { return keepAbove ? p.D >= at : p.D <= at; };
    // Walks the edges, the last one back to the first point, and adds a point wherever an edge
    // crosses the line. A point exactly on the line counts as inside for either side. A convex
    // polygon stays convex and gains at most one point a cut, so a triangle cut twice has at most
    // five.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        if (inside(a))
            scratch.push_back(a);
        if (inside(a) != inside(b))
            scratch.push_back(Between(a, b, at));
    }
    // Swapping hands the result back and keeps both buffers' memory for the next cut.
    polygon.swap(scratch);
}

} // namespace

std::optional<FlowLight> FlowLight::Of(const Material& material) {
    if (!material.HasColor("_FlowlightColor") || !material.HasProperty("_MoveTime"))
        return std::nullopt;
    FlowLight light;
    light.Colour = material.GetColor("_FlowlightColor");
    light.Power = material.GetFloat("_Power");
    light.HalfWidth = std::clamp(material.GetFloat("_Lengthlitandlar"), 0.0f, 0.5f);
    light.Skew = std::clamp(material.GetFloat("_SkewRadio"), 0.0f, 1.0f);
    if (light.Power <= 0.0f || light.HalfWidth <= 0.0f || light.Colour.a <= 0.0f)
        return std::nullopt;
    // A missing or nearly zero rate becomes 1, since Build divides by it.
    const auto rate = [&material](const char* name) {
        const float value = material.HasProperty(name) ? material.GetFloat(name) : 1.0f;
        return std::fabs(value) > 1e-6f ? value : 1.0f;
    };
    light.SpritePart = {material.GetFloat("_XOffset"), material.GetFloat("_YOffset"), rate("_WidthRate"),
                        rate("_HeightRate")};
    // A time of 3 at speed 2 makes 1.2 sweeps, of which only the fraction 0.2 places the band.
    // With no skew and a half width of 0.1 the centre is then -0.1 + 0.2 x 1.2 = 0.14.
    const float sweeps = material.GetFloat("_MoveTime") * material.GetFloat("_MoveSpeed") * SweepsPerSpeed;
    const float along = sweeps - std::floor(sweeps);
    // Over the sprite d runs from 0 to 1 + skew, so at both ends of a sweep the band lies just
    // outside it and the jump back does not show.
    light.Centre = -light.HalfWidth + along * (1.0f + light.Skew + 2.0f * light.HalfWidth);
    return light;
}

void FlowLight::Build(const std::vector<SDL_Vertex>& meshVertices, const std::vector<int>& meshIndices,
                      std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const {
    const auto dOf = [this](const SDL_Vertex& v) {
        const float s = (v.tex_coord.x - SpritePart.x) / SpritePart.width;
        const float t = (v.tex_coord.y - SpritePart.y) / SpritePart.height;
        return s + Skew * t;
    };
    std::vector<Point> polygon;
    std::vector<Point> scratch;
    for (std::size_t i = 0; i + 2 < meshIndices.size(); i += 3) {
        const SDL_Vertex* corners[] = {&meshVertices[meshIndices[i]], &meshVertices[meshIndices[i + 1]],
                                       &meshVertices[meshIndices[i + 2]]};
        // Each half of the band separately, so that the light is linear over every piece.
        for (const float side : {-1.0f, 1.0f}) {
            // Filled afresh for each half, because the cuts for the other half have changed it.
            polygon.clear();
            for (const SDL_Vertex* corner : corners)
                polygon.push_back({*corner, dOf(*corner)});
            // With the centre at 0.5 and a half width of 0.2, the first half keeps d from 0.3 to
            // 0.5 and the second from 0.5 to 0.7. A single piece over the whole band would miss
            // the peak, as the renderer only interpolates between corners.
            ClipPolygon(polygon, std::min(Centre, Centre + side * HalfWidth), true, scratch);
            ClipPolygon(polygon, std::max(Centre, Centre + side * HalfWidth), false, scratch);
            // The triangle lies outside this half of the band.
            if (polygon.size() < 3)
                continue;
            const int first = static_cast<int>(vertices.size());
            for (const Point& p : polygon) {
                // 1 at the centre and 0 at the band's edge; the lower bound catches rounding just
                // past the edge.
                const float light = Power * std::max(0.0f, 1.0f - std::fabs(p.D - Centre) / HalfWidth);
                SDL_Vertex v = p.Vertex;
                v.color = {Channel(Colour.r * light), Channel(Colour.g * light), Channel(Colour.b * light),
                           static_cast<Uint8>(std::lround(v.color.a * std::clamp(Colour.a, 0.0f, 1.0f)))};
                vertices.push_back(v);
            }
            // A fan from the first point, which works because the piece is convex: five points
            // give three triangles. Indices start at `first`, as the buffers may already hold
            // other geometry.
            for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k)
                indices.insert(indices.end(), {first, first + k, first + k + 1});
        }
    }
}

std::optional<GlyphOutline> GlyphOutline::Of(const Material& material) {
    if (!material.HasProperty("_OutlineColor") || !material.HasProperty("_OutlineWidth"))
        return std::nullopt;
    GlyphOutline outline{material.GetColor("_OutlineColor"), material.GetFloat("_OutlineWidth")};
    if (outline.Width <= 0.0f || outline.Colour.a <= 0.0f)
        return std::nullopt;
    return outline;
}

std::vector<Vector2> GlyphOutline::Offsets(float pixelsPerUnit) const {
    // A width of 3 units at 1.5 pixels a unit is 4.5 pixels, which makes 3 rings with radii 1, 2
    // and 3. Even a hairline outline gets one ring.
    const int rings = std::clamp(static_cast<int>(std::ceil(Width * pixelsPerUnit / 2.0f)), 1, 4);
    // Half the square root of 2, so that diagonal copies move as far as the straight ones.
    constexpr float Diagonal = 0.70710678f;
    const Vector2 directions[] = {{1, 0},
                                  {-1, 0},
                                  {0, 1},
                                  {0, -1},
                                  {Diagonal, Diagonal},
                                  {-Diagonal, Diagonal},
                                  {Diagonal, -Diagonal},
                                  {-Diagonal, -Diagonal}};
    std::vector<Vector2> offsets;
    for (int ring = 1; ring <= rings; ++ring) {
        const float radius = Width * static_cast<float>(ring) / static_cast<float>(rings);
        for (const Vector2& direction : directions)
            offsets.push_back({direction.x * radius, direction.y * radius});
    }
    return offsets;
}

std::shared_ptr<Texture2D> SilhouetteCache::Get(const std::shared_ptr<Texture>& texture) {
    const auto* source = dynamic_cast<const Texture2D*>(texture.get());
    if (!source || source->GetPixels32().empty())
        return nullptr;
    // A texture seen for the first time gets an empty entry here, which fails the test below and
    // is then filled.
    Entry& entry = m_Entries[texture.get()];
    // The key is a bare address, which a new texture may reuse after an old one is freed;
    // comparing the owner keeps it from getting the old one's copy.
    if (entry.White && !entry.Owner.expired() && entry.Owner.lock() == texture && entry.Version == source->version())
        return entry.White;
    std::vector<Color32> pixels = source->GetPixels32();
    for (Color32& pixel : pixels)
        pixel = {255, 255, 255, pixel.a};
    auto white = std::make_shared<Texture2D>(source->width(), source->height());
    white->SetName(source->name() + " (silhouette)");
    white->SetPixels32(pixels);
    entry = {texture, source->version(), std::move(white)};
    return entry.White;
}

void SilhouetteCache::Collect() {
    std::erase_if(m_Entries, [](const auto& item) { return item.second.Owner.expired(); });
}

} // namespace engine::video
