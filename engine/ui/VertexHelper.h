#pragma once

#include "engine/render/Vector4.h"
#include "engine/scene/Math.h"

#include <array>
#include <vector>

namespace engine {

// One vertex of a graphic. The members a graphic does not set keep the simple vertex's values: white, no texture
// coordinates, a normal facing the viewer (0, 0, -1) and the tangent (1, 0, 0, -1).
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};

    static UIVertex simpleVert() { return {}; }
    // A simple vertex at a position, in a colour, with texture coordinates (u, v, 0, 0).
    static UIVertex Simple(const Vector3& position, const Color32& color, const Vector2& uv) {
        UIVertex vertex;
        vertex.position = position;
        vertex.color = color;
        vertex.uv0 = UV(uv);
        return vertex;
    }
    // Texture coordinates (u, v, 0, 0).
    static Vector4 UV(const Vector2& uv) { return {uv.x, uv.y, 0.0f, 0.0f}; }

    friend bool operator==(const UIVertex& a, const UIVertex& b) {
        return a.position == b.position && a.color == b.color && a.uv0 == b.uv0 && a.uv1 == b.uv1 && a.uv2 == b.uv2 &&
               a.uv3 == b.uv3 && a.normal == b.normal && a.tangent == b.tangent;
    }
};

// The geometry of a graphic: vertices and triangles (three indices each).
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

// Collects the geometry a graphic builds for itself, which mesh effects may then change.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(m_Vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_Indices.size()); }

    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0);
    void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0, const Vector4& uv1,
                 const Vector4& uv2, const Vector4& uv3, const Vector3& normal, const Vector4& tangent);
    void AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    void AddTriangle(int index0, int index1, int index2);
    // Four corners in order; adds the triangles (0, 1, 2) and (2, 3, 0) of them.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    // Replaces the geometry with these triangles, three vertices each.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& triangles);
    // Every triangle's three vertices in order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    // Out-of-range indices are ignored.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    const std::vector<UIVertex>& vertices() const { return m_Vertices; }
    const std::vector<int>& indices() const { return m_Indices; }
    void FillMesh(UIMesh& mesh) const;

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;
};

} // namespace engine
