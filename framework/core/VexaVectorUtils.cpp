/*
 * Computes closed-form 2D and 3D geometry and hands point conversions to the engine's camera and
 * rectangle functions. Nothing is kept between calls; additional results leave through reference
 * parameters. The convenience overloads turn points into relative vectors or drop a result, then
 * call the overload that holds the maths. The overlap tests compare strictly, so shapes that
 * merely touch do not count, while the view test includes its borders.
 */
#include "framework/core/VexaVectorUtils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScreenConversions.h"
#include "engine/scene/Transform.h"

#include <array>
#include <cmath>
#include <utility>

using engine::Vector2;
using engine::Vector3;

engine::Vector3 VexaVectorUtils::PointToSegment(const Vector3& AP, const Vector3& AB) {
    Vector3 offset;
    PointToSegment(AP, AB, offset);
    return offset;
}

int VexaVectorUtils::PointToSegment(const Vector3& AP, const Vector3& AB, Vector3& offset) {
    // A segment without length has only A as its nearest point; leaving here also keeps the
    // division by AB's squared length from dividing by zero.
    if (AB == Vector3::zero()) {
        offset = -AP;
        return 0;
    }
    // The sign of the undivided dot product already tells whether P lies before A. Dividing by the
    // squared length turns it into the fraction along AB: AP (3,4,0) and AB (10,0,0) give 30 / 100
    // = 0.3, nearest point (3,0,0) from A and offset (0,-4,0).
    float t = Vector3::Dot(AP, AB);
    if (t < 0.0f) {
        offset = -AP;
        return -1;
    }
    t /= AB.sqrMagnitude();
    if (t > 1.0f) {
        offset = AB - AP;
        return 1;
    }
    offset = AB * t - AP;
    return 0;
}

// Overload choice hangs on the third argument: a non-const Vector3 variable binds to the (AP, AB,
// offset) form, which would write into it. B has to be const or a temporary to reach this one.
engine::Vector3 VexaVectorUtils::PointToSegment(const Vector3& P, const Vector3& A, const Vector3& B) {
    return PointToSegment(P - A, B - A);
}

int VexaVectorUtils::PointToSegment(const Vector3& P, const Vector3& A, const Vector3& B, Vector3& offset) {
    return PointToSegment(P - A, B - A, offset);
}

bool VexaVectorUtils::CircleAndRectOverlap(const Vector2& rectSize, const Vector2& circleCenter, float radius) {
    // The rectangle is symmetric about the origin, so folding the centre into the first quadrant
    // loses nothing.
    float x = std::fabs(circleCenter.x);
    float y = std::fabs(circleCenter.y);
    float hx = rectSize.x * 0.5f;
    float hy = rectSize.y * 0.5f;
    // x / y > hx / hy without dividing by a zero y: a point on the x axis (off the centre) is the steeper case.
    const bool steeper = y == 0.0f ? x > 0.0f : x / y > hx / hy;
    // After the swap, the line from the origin to the circle's centre leaves the rectangle through
    // the side at hy. So x >= hx also means y >= hy, and the corner is the nearest point.
    if (steeper) {
        std::swap(x, y);
        std::swap(hx, hy);
    }
    // Beside the side only y matters. Size 4 x 2, centre (3, 0.5) and radius 1.5 swap to x 0.5, y
    // 3, hx 1, hy 2, and 3 < 3.5 overlaps. Centre (3, 2) is not swapped and goes to the corner
    // test: 1 + 1 = 2 < 2.25 overlaps.
    if (hx > x)
        return y < hy + radius;
    return (hy - y) * (hy - y) + (hx - x) * (hx - x) < radius * radius;
}

bool VexaVectorUtils::RectOverlap(const Vector2& rect1Size, const Vector2& rectVector, const Vector2& rect2Size) {
    // Half the summed sizes is the centre distance at which edges touch: widths 4 and 2 overlap on
    // x only while the centres are less than 3 apart.
    return std::fabs(rectVector.y) < (rect1Size.y + rect2Size.y) * 0.5f &&
           std::fabs(rectVector.x) < (rect1Size.x + rect2Size.x) * 0.5f;
}

engine::Vector3 VexaVectorUtils::LineOnPlane(const Vector3& linePoint, const Vector3& lineDiration,
                                             const Vector3& planeNormal) {
    const Vector3 n = planeNormal.normalized();
    return linePoint + lineDiration * (Vector3::Dot(linePoint, n) / Vector3::Dot(lineDiration, n));
}

engine::Vector3 VexaVectorUtils::LineOnPlane(const Vector3& linePoint, const Vector3& lineDiration,
                                             const Vector3& planePoint, const Vector3& planeNormal) {
    return LineOnPlane(linePoint - planePoint, lineDiration, planeNormal);
}

int VexaVectorUtils::PredictionIntercept(const Vector3& target, const Vector3& interceptor, const Vector3& targetSpeed,
                                         float interceptorSpeed, Vector3& closePoint, Vector3& farPoint) {
    // The outputs are cleared before the inputs are read, so closePoint and farPoint must not be
    // the same variables as any input vector.
    closePoint = Vector3::zero();
    farPoint = Vector3::zero();
    if (interceptorSpeed <= 0.0f)
        return 0;
    if (targetSpeed == Vector3::zero()) {
        closePoint = target;
        return 1;
    }
    // Meeting at time t means |R - targetSpeed * t| = interceptorSpeed * t, which squares to a*t^2
    // + B*t + c = 0. B equals -2f, built from the length of the projection with its sign restored
    // from f.
    const Vector3 R = interceptor - target;
    const float f = Vector3::Dot(R, targetSpeed);
    const float a = targetSpeed.sqrMagnitude() - interceptorSpeed * interceptorSpeed;
    const float c = R.sqrMagnitude();
    const float b = 2.0f * targetSpeed.magnitude() * Vector3::Project(R, targetSpeed).magnitude();
    const float B = f > 0.0f ? -b : b;
    const auto at = [&](float t) { return target + targetSpeed * t; };
    // At equal speeds the equation is linear. When B is 0, t is minus infinity or not a number,
    // and both fail the t > 0 test.
    if (a == 0.0f) {
        const float t = -c / B;
        if (t > 0.0f) {
            closePoint = at(t);
            return 1;
        }
        return 0;
    }
    const float D = b * b - 4.0f * a * c;
    if (D < 0.0f)
        return 0;
    const float root = std::sqrt(D);
    // Target at the origin moving (1,0,0), interceptor at (3,0,0) with speed 2: a = -3, B = -6, c
    // = 9, root = 12, so t1 = -3 and t2 = 1. Only t2 lies ahead, and they meet at (1,0,0).
    const float t1 = (root - B) / a * 0.5f;
    const float t2 = (-root - B) / a * 0.5f;
    int count = 0;
    if (t1 >= 0.0f) {
        closePoint = at(t1);
        count = 1;
    }
    if (t2 < 0.0f)
        return count;
    if (t1 >= 0.0f) {
        // Which root is earlier depends on the sign of a, so the two are ordered here.
        if (t1 > t2) {
            farPoint = closePoint;
            closePoint = at(t2);
        } else {
            farPoint = at(t2);
        }
    } else {
        closePoint = at(t2);
    }
    // Equal roots are one meeting: the count stays 1 and farPoint equals closePoint.
    return count + (t1 != t2 ? 1 : 0);
}

// interceptPoint is the earlier meeting, or zero when the result is false.
bool VexaVectorUtils::PredictionIntercept(const Vector3& target, const Vector3& interceptor, const Vector3& targetSpeed,
                                          float interceptorSpeed, Vector3& interceptPoint) {
    Vector3 farPoint;
    return PredictionIntercept(target, interceptor, targetSpeed, interceptorSpeed, interceptPoint, farPoint) > 0;
}

bool VexaVectorUtils::TangencyPoint(float raidus, const Vector2& p, Vector2& left, Vector2& right) {
    const float r2 = raidus * raidus;
    const float d2 = p.sqrMagnitude();
    // base is where the chord between the tangent points crosses the line to p, and h is half that
    // chord. Radius 3 and p (5,0) give base (1.8,0), h = sqrt(1.8 * 3.2) = 2.4, left (1.8,-2.4)
    // and right (1.8,2.4). Left is as seen from p looking at the centre.
    const Vector2 base = p * (r2 / d2);
    const float h = std::sqrt(Vector2::Dot(base, p - base));
    const Vector2 n = p.normalized();
    const Vector2 q{-n.y, n.x};
    left = base - q * h;
    right = base + q * h;
    return r2 < d2;
}

// The inside/outside answer is dropped, so the caller must already know that p is outside the
// circle.
engine::Vector2 VexaVectorUtils::TangencyPoint(float raidus, const Vector2& p, bool leftPoint) {
    Vector2 left;
    Vector2 right;
    TangencyPoint(raidus, p, left, right);
    return leftPoint ? left : right;
}

engine::Vector2 VexaVectorUtils::AngleToVector(float angle) {
    // Degrees to radians: 0 gives (1,0), and 90 gives (0,1) within float rounding.
    const float a = angle * 0.017453292f;
    return {std::cos(a), std::sin(a)};
}

engine::Vector2 VexaVectorUtils::WorldPointToScreenPoint(const engine::Ref<engine::Camera>& camera,
                                                         const Vector3& worldPoint) {
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

engine::Vector3 VexaVectorUtils::ScreenPointToWorldPoint(const engine::Ref<engine::Camera>& camera,
                                                         const Vector2& screenPoint, float planeZ) {
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, planeZ});
}

engine::Vector2 VexaVectorUtils::UIPointToScreenPoint(const engine::Ref<engine::Camera>& uiCamera,
                                                      const Vector3& worldPoint) {
    return engine::WorldToScreenPoint(uiCamera, worldPoint);
}

// A zero result can be a miss or a real hit at the origin; the caller cannot tell them apart.
engine::Vector3 VexaVectorUtils::ScreenPointToUIPoint(const engine::Ref<engine::Camera>& uiCamera,
                                                      const engine::Ref<engine::RectTransform>& rt,
                                                      const Vector2& screenPoint) {
    Vector3 point;
    engine::ScreenPointToWorldPointInRectangle(rt, screenPoint, uiCamera, point);
    return point;
}

engine::Vector2 VexaVectorUtils::ScreenPointToUILocalPoint(const engine::Ref<engine::Camera>& uiCamera,
                                                           const engine::Ref<engine::RectTransform>& parentRT,
                                                           const Vector2& screenPoint) {
    Vector2 point;
    engine::ScreenPointToLocalPointInRectangle(parentRT, screenPoint, uiCamera, point);
    return point;
}

namespace {

// A rectangle from its bottom-left and top-right world corners.
engine::Rect WorldBox(const engine::Ref<engine::RectTransform>& rect) {
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, std::fabs(corners[2].x - corners[0].x), std::fabs(corners[2].y - corners[0].y)};
}

} // namespace

// World z is ignored, so rectangles at different depths overlap when their x and y ranges do.
bool VexaVectorUtils::IsRectTransformOverlap(const engine::Ref<engine::RectTransform>& rect1,
                                             const engine::Ref<engine::RectTransform>& rect2) {
    const engine::Rect a = WorldBox(rect1);
    const engine::Rect b = WorldBox(rect2);
    return b.x < a.x + a.width && a.x < b.x + b.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool VexaCameraUtils::IsInView(const Vector3& worldPos, const engine::Ref<engine::Camera>& camera) {
    if (!camera)
        return false;
    const Vector3 viewport = camera->WorldToViewportPoint(worldPos);
    const Vector3 direction = (worldPos - camera->transform()->position()).normalized();
    // A point behind a perspective camera can still project into the 0 to 1 range, so the viewport
    // test alone would accept it.
    const bool inFront = Vector3::Dot(camera->transform()->forward(), direction) > 0.0f;
    return inFront && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

bool VexaCameraUtils::IsInView(const Vector3& worldPos) {
    return IsInView(worldPos, engine::Camera::main());
}
