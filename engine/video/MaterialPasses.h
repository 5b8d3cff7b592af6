#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine::video {

// The effects of materials whose shaders a 2D renderer can not run, drawn as extra passes of geometry instead.

// A band of light sweeping across a graphic: a material with "_FlowlightColor" and "_MoveTime".
// In the sprite's own coordinates (s, t), 0 to 1 over the sprite's part of its texture ("_XOffset", "_YOffset",
// "_WidthRate", "_HeightRate"), the band lies across d = s + skew x t ("_SkewRadio"); its centre sweeps d from
// -halfWidth to 1 + skew + halfWidth, "_MoveSpeed" / 5 times a second of "_MoveTime", and wraps. The light is the
// colour times "_Power" at the centre, fading linearly to nothing at "_Lengthlitandlar" (the half width) from it,
// and is added over what the graphic drew, where the graphic is opaque. "_LargeWidth" and "_LittleWidth" are not
// read.
struct FlowLight {
    Color Colour;
    float Power = 0.0f;
    float HalfWidth = 0.0f;
    float Skew = 0.0f;
    // Where the band's centre is now, in d.
    float Centre = 0.0f;
    Rect SpritePart{0.0f, 0.0f, 1.0f, 1.0f};

    // The light of the material, none when it is not a flow-light material or the band is empty.
    static std::optional<FlowLight> Of(const Material& material);
    // The parts of the triangles that the band covers, each vertex coloured by its light (its alpha kept):
    // appended to `vertices` and `indices`.
    void Build(const std::vector<SDL_Vertex>& meshVertices, const std::vector<int>& meshIndices,
               std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const;
};

// An outline around a text's glyphs: a material with "_OutlineColor" and "_OutlineWidth" above 0 (in the text's
// units), drawn as copies of the glyphs in that colour, moved around the text, under it.
struct GlyphOutline {
    Color Colour;
    float Width = 0.0f;

    static std::optional<GlyphOutline> Of(const Material& material);
    // The moves of the copies in the text's units, rings of eight around the glyphs, one ring per 2 pixels of
    // width (at most 4); `pixelsPerUnit` is the text's scale on the output.
    std::vector<Vector2> Offsets(float pixelsPerUnit) const;
};

// White copies of textures with their alpha: what a light or an outline colours where a picture is opaque.
// Made on first use, made again when the texture's pixels change; copies of textures that are gone are dropped.
class SilhouetteCache {
public:
    // Null for a texture without pixels in memory.
    std::shared_ptr<Texture2D> Get(const std::shared_ptr<Texture>& texture);
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Texture> Owner;
        std::uint64_t Version = 0;
        std::shared_ptr<Texture2D> White;
    };
    std::unordered_map<const Texture*, Entry> m_Entries;
};

} // namespace engine::video
