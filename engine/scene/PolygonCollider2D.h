#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

#include <vector>

namespace engine {

// A closed 2D outline in its object's local x-y plane: the points in order, joined last to first. It only answers
// whether a point lies inside; nothing collides or moves.
class PolygonCollider2D final : public Behaviour {
public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D& other) = default;

    // Local points, before the offset.
    const std::vector<Vector2>& points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points) { m_Points = std::move(points); }
    Vector2 offset() const { return m_Offset; }
    void SetOffset(const Vector2& offset) { m_Offset = offset; }

    // True when the world point, taken into the object's local plane, lies inside the outline or on its edge (by
    // the even-odd rule, so a self-crossing outline has holes). False for fewer than three points and while the
    // collider is not active and enabled.
    bool OverlapPoint(const Vector2& worldPoint) const;

    // The same test in local coordinates, offset included.
    static bool Contains(const std::vector<Vector2>& outline, const Vector2& point);

private:
    std::vector<Vector2> m_Points;
    Vector2 m_Offset;
};

} // namespace engine
