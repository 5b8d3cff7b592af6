/*
 * Adds an offset, recoloured copy of a graphic's triangles beneath them. Setters mark the
 * graphic's vertices dirty, and ModifyMesh expands the mesh to a triangle stream, lets ApplyShadow
 * extend it and writes it back.
 */
#include "engine/ui/Shadow.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Shadow::Changed() {
    if (const Ref<Graphic> target = graphic())
        target->SetVerticesDirty();
}

void Shadow::SetEffectColor(const Color& color) {
    m_EffectColor = color;
    Changed();
}

void Shadow::SetEffectDistance(const Vector2& distance) {
    m_EffectDistance = {std::clamp(distance.x, -MaxEffectDistance, MaxEffectDistance),
                        std::clamp(distance.y, -MaxEffectDistance, MaxEffectDistance)};
    Changed();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    m_UseGraphicAlpha = value;
    Changed();
}

// Vertices before start keep their place, so calls can be chained by advancing start past each new
// copy. From [a b c] with start 0 comes [a' b' c' a b c]; start 3 then addresses the originals
// again.
void Shadow::ApplyShadow(std::vector<UIVertex>& stream, std::size_t start, float x, float y) const {
    const Color32 colour(m_EffectColor);
    const std::size_t end = stream.size();
    stream.reserve(stream.size() + (end - start));
    for (std::size_t i = start; i < end; ++i) {
        UIVertex copy = stream[i];
        copy.position.x += x;
        copy.position.y += y;
        copy.color = colour;
        // Adding 127 before dividing rounds to the nearest step: alphas 128 and 128 give 16511 /
        // 255 = 64.
        if (m_UseGraphicAlpha)
            copy.color.a = static_cast<std::uint8_t>((static_cast<int>(colour.a) * stream[i].color.a + 127) / 255);
        stream.push_back(copy);
    }
    // The copies go before the vertices they were made from.
    std::rotate(stream.begin() + static_cast<std::ptrdiff_t>(start), stream.begin() + static_cast<std::ptrdiff_t>(end),
                stream.end());
}

void Shadow::ModifyMesh(VertexHelper& vertices) {
    if (!isActiveAndEnabled())
        return;
    vertices.GetUIVertexStream(m_Stream);
    ApplyShadow(m_Stream, 0, m_EffectDistance.x, m_EffectDistance.y);
    vertices.Clear();
    vertices.AddUIVertexTriangleStream(m_Stream);
    m_Stream.clear();
}

} // namespace engine
