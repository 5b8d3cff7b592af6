/*
 * Computes motion on plain values, independent of any tween object: a point on a spline, a spring
 * step and a random point in a disc. The scalar and vector springs take the same steps and share
 * Decay, but differ in how they limit the offset and detect a crossing. The caller owns the
 * velocity and must pass the same variable back on each call.
 */
#include "engine/tween/MotionMath.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {

Vector3 CatmullRom(const std::vector<Vector3>& points, float t) {
    if (points.empty())
        return Vector3::zero();
    const int last = static_cast<int>(points.size()) - 1;
    if (last == 0)
        return points[0];
    const float scaled = t * static_cast<float>(last);
    // Four points and t = 0.5 give scaled 1.5, segment 1 and u 0.5. At t = 1 the clamp holds
    // segment at 2, so u becomes 1 and lands on the last point. Only the segment is clamped; u may
    // leave [0, 1], which extends the curve past its ends.
    const int segment = std::clamp(static_cast<int>(std::floor(scaled)), 0, last - 1);
    const float u = scaled - static_cast<float>(segment);
    const Vector3& p0 = points[std::max(segment - 1, 0)];
    const Vector3& p1 = points[segment];
    const Vector3& p2 = points[segment + 1];
    const Vector3& p3 = points[std::min(segment + 2, last)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

namespace {

// exp(-x) by a polynomial that is close for the x of one frame.
float Decay(float x) {
    // At x = 1 this gives 1 / 2.715 = 0.3683, against 0.3679 for the exact value. For x >= 0 it
    // stays between 0 and 1, so a long frame damps more and never flips the sign.
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Zero, negative and NaN steps leave velocity untouched, so motion resumes at its old speed.
    if (!(deltaTime > 0.0f))
        return current;
    // Keeps omega finite when smoothTime is 0 or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega * deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the offset limits the speed: maxSpeed 10 with smoothTime 0.5 lets the spring see at
    // most 5 units. The step then aims at current - change, a point nearer than the real target.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float next = current - change + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (next > target)) {
        next = target;
        velocity = 0.0f;
    }
    return next;
}

namespace {

// The vector form: the spring works on the whole offset, so the maximum speed bounds the speed along the path.
template <class V>
V SmoothDampVector(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f))
        return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega * deltaTime);
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    // Shortens the offset but keeps its direction. Division happens only when the length exceeds
    // the limit, so a zero offset is never divided by its own length.
    if (change.sqrMagnitude() > maxChange * maxChange)
        change = change / change.magnitude() * maxChange;
    const V clampedTarget = current - change;
    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V next = clampedTarget + (change + temp) * decay;
    // A positive product means next lies beyond the target as seen from current: from 0 towards
    // 10, next = 10.5 gives 10 * 0.5 > 0. Clearing the velocity makes the next call start from
    // rest.
    if (V::Dot(target - current, next - target) > 0.0f) {
        next = target;
        velocity = V::zero();
    }
    return next;
}

} // namespace

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 InsideUnitCircle() {
    const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The area within a radius grows with its square, so the square root spreads points evenly: a
    // draw of 0.25 gives radius 0.5, which encloses a quarter of the disc.
    const float radius = std::sqrt(Random::Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace engine::tween
