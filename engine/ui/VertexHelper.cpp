/*
 * Builds an indexed triangle list: vertices and indices are appended separately, and each three
 * indices form a triangle. Mesh effects can expand it to a flat stream, change that and load it
 * back, after which no vertices are shared.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
    m_Vertices.push_back(UIVertex::Simple(position, color, uv0));
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0, const Vector4& uv1,
                           const Vector4& uv2, const Vector4& uv3, const Vector3& normal, const Vector4& tangent) {
    m_Vertices.push_back({position, color, uv0, uv1, uv2, uv3, normal, tangent});
}

// Indices are stored unchecked and count from the helper's first vertex.
void VertexHelper::AddTriangle(int index0, int index1, int index2) {
    m_Indices.push_back(index0);
    m_Indices.push_back(index1);
    m_Indices.push_back(index2);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Taken before the corners are added: with 4 vertices present, the triangles are (4, 5, 6) and
    // (6, 7, 4).
    const int start = currentVertCount();
    for (const UIVertex& vertex : quad)
        AddVert(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& triangles) {
    Clear();
    // Drops an incomplete last triangle: 8 vertices give 8 - 2 = 6.
    const std::size_t count = triangles.size() - triangles.size() % 3;
    m_Vertices.assign(triangles.begin(), triangles.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        m_Indices.push_back(static_cast<int>(i));
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    // Shared vertices are repeated, so a quad's 4 vertices become 6.
    for (int index : m_Indices)
        if (index >= 0 && index < currentVertCount())
            stream.push_back(m_Vertices[static_cast<std::size_t>(index)]);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    // For a bad index the caller's vertex keeps its old content.
    if (index >= 0 && index < currentVertCount())
        vertex = m_Vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index >= 0 && index < currentVertCount())
        m_Vertices[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::FillMesh(UIMesh& mesh) const {
    // Replaces the mesh's content with copies; the helper keeps its own geometry.
    mesh.vertices = m_Vertices;
    mesh.indices = m_Indices;
}

} // namespace engine
