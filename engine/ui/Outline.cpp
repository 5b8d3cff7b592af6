#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vertices) {
    if (!isActiveAndEnabled())
        return;
    vertices.GetUIVertexStream(m_Stream);
    // Each copy goes before the originals, which stay last: every copy is made from them.
    const Vector2 d = effectDistance();
    const std::size_t count = m_Stream.size();
    std::size_t originals = 0;
    for (const Vector2 offset : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) {
        ApplyShadow(m_Stream, originals, offset.x, offset.y);
        originals += count;
    }
    vertices.Clear();
    vertices.AddUIVertexTriangleStream(m_Stream);
    m_Stream.clear();
}

} // namespace engine
