#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

// Stateless 2D and 3D vector geometry and conversions between world, screen and UI space. "Zero" and
// normalising follow the engine's vector rules.
class VexaVectorUtils {
public:
    // The offset from a point P to the nearest point of segment AB, given AP = P - A and AB = B - A.
    static engine::Vector3 PointToSegment(const engine::Vector3& AP, const engine::Vector3& AB);
    // -1 when the nearest point is A because P lies before A, 1 when it is B because P lies beyond B, else 0.
    static int PointToSegment(const engine::Vector3& AP, const engine::Vector3& AB, engine::Vector3& offset);
    static engine::Vector3 PointToSegment(const engine::Vector3& P, const engine::Vector3& A, const engine::Vector3& B);
    static int PointToSegment(const engine::Vector3& P, const engine::Vector3& A, const engine::Vector3& B,
                              engine::Vector3& offset);

    // An axis-aligned rectangle centred at the origin against a circle.
    static bool CircleAndRectOverlap(const engine::Vector2& rectSize, const engine::Vector2& circleCenter,
                                     float radius);
    // Two axis-aligned rectangles whose centres are rectVector apart; touching edges do not overlap.
    static bool RectOverlap(const engine::Vector2& rect1Size, const engine::Vector2& rectVector,
                            const engine::Vector2& rect2Size);

    // linePoint + lineDiration x ((linePoint . n) / (lineDiration . n)) with n the normalised plane normal.
    static engine::Vector3 LineOnPlane(const engine::Vector3& linePoint, const engine::Vector3& lineDiration,
                                       const engine::Vector3& planeNormal);
    // The three-argument form with linePoint - planePoint as the line point; the plane point is not added back.
    static engine::Vector3 LineOnPlane(const engine::Vector3& linePoint, const engine::Vector3& lineDiration,
                                       const engine::Vector3& planePoint, const engine::Vector3& planeNormal);

    static engine::Vector3 IgnoreY(const engine::Vector3& V) { return {V.x, 0.0f, V.z}; }
    static void IgnoreYNonAlloc(engine::Vector3& V) { V.y = 0.0f; }

    // The number (0, 1 or 2) of points where an interceptor leaving `interceptor` at interceptorSpeed can meet a
    // target leaving `target` with velocity targetSpeed; closePoint is the earlier meeting, farPoint the later.
    static int PredictionIntercept(const engine::Vector3& target, const engine::Vector3& interceptor,
                                   const engine::Vector3& targetSpeed, float interceptorSpeed,
                                   engine::Vector3& closePoint, engine::Vector3& farPoint);
    static bool PredictionIntercept(const engine::Vector3& target, const engine::Vector3& interceptor,
                                    const engine::Vector3& targetSpeed, float interceptorSpeed,
                                    engine::Vector3& interceptPoint);

    // True when p lies outside the circle of radius raidus round the origin; left and right are the tangent
    // points (not numbers for a point inside).
    static bool TangencyPoint(float raidus, const engine::Vector2& p, engine::Vector2& left, engine::Vector2& right);
    static engine::Vector2 TangencyPoint(float raidus, const engine::Vector2& p, bool leftPoint);

    // (cos a, sin a) of `angle` degrees.
    static engine::Vector2 AngleToVector(float angle);

    static engine::Vector2 WorldPointToScreenPoint(const engine::Ref<engine::Camera>& camera,
                                                   const engine::Vector3& worldPoint);
    static engine::Vector3 ScreenPointToWorldPoint(const engine::Ref<engine::Camera>& camera,
                                                   const engine::Vector2& screenPoint, float planeZ);
    static engine::Vector2 UIPointToScreenPoint(const engine::Ref<engine::Camera>& uiCamera,
                                                const engine::Vector3& worldPoint);
    // The world point in the plane of rt under the screen point; zero when the ray misses it.
    static engine::Vector3 ScreenPointToUIPoint(const engine::Ref<engine::Camera>& uiCamera,
                                                const engine::Ref<engine::RectTransform>& rt,
                                                const engine::Vector2& screenPoint);
    // The same point in parentRT's local space; zero when the ray misses it.
    static engine::Vector2 ScreenPointToUILocalPoint(const engine::Ref<engine::Camera>& uiCamera,
                                                     const engine::Ref<engine::RectTransform>& parentRT,
                                                     const engine::Vector2& screenPoint);
    // From the bottom-left and top-right world corners of each; touching edges do not overlap.
    static bool IsRectTransformOverlap(const engine::Ref<engine::RectTransform>& rect1,
                                       const engine::Ref<engine::RectTransform>& rect2);
};

// Whether a world point is on screen.
class VexaCameraUtils {
public:
    // The viewport point lies within 0 and 1 on both axes and the point is in front of the camera; depth range is
    // not tested. A null camera sees nothing.
    static bool IsInView(const engine::Vector3& worldPos, const engine::Ref<engine::Camera>& camera);
    // With the main camera.
    static bool IsInView(const engine::Vector3& worldPos);
};
