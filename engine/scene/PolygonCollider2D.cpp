/*
 * Tests whether a world point lies in the collider's polygon. OverlapPoint brings the point into
 * the outline's space, and Contains counts edge crossings there, treating the border as inside.
 */
#include "engine/scene/PolygonCollider2D.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool OnSegment(const Vector2& a, const Vector2& b, const Vector2& p) {
    // Zero when p is on the infinite line through a and b; it grows with the edge length, so the
    // tolerance is scaled too.
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const float scale = std::max({std::fabs(b.x - a.x), std::fabs(b.y - a.y), 1.0f});
    if (std::fabs(cross) > 1e-5f * scale * scale)
        return false;
    // The bounds limit that line to the segment itself.
    return p.x >= std::min(a.x, b.x) - 1e-5f && p.x <= std::max(a.x, b.x) + 1e-5f &&
           p.y >= std::min(a.y, b.y) - 1e-5f && p.y <= std::max(a.y, b.y) + 1e-5f;
}

} // namespace

bool PolygonCollider2D::Contains(const std::vector<Vector2>& outline, const Vector2& point) {
    if (outline.size() < 3)
        return false;
    bool inside = false;
    // j trails i and starts at the last vertex, so the closing edge is included.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[j];
        if (OnSegment(a, b, point))
            return true;
        // Edges that straddle the horizontal line through the point, crossed to its right.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool PolygonCollider2D::OverlapPoint(const Vector2& worldPoint) const {
    const Ref<Transform> own = transform();
    if (!isActiveAndEnabled() || !own)
        return false;
    const Vector3 local = own->InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, 0.0f));
    // Subtracting the offset from the point equals shifting every vertex by it.
    return Contains(m_Points, Vector2(local.x, local.y) - m_Offset);
}

} // namespace engine
