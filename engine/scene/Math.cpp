/*
 * Implements the larger operations behind the scene's vectors, rotations, rectangles and colours.
 * None of the functions keeps state. The vector Lerp functions clamp t and hand over to
 * LerpUnclamped. Euler composes three AngleAxis turns and eulerAngles undoes that composition, so
 * both must keep the same axis order.
 */
#include "engine/scene/Math.h"

#include <algorithm>

namespace engine {

namespace {

// Compared with squared lengths to spare a square root; it corresponds to a distance of about
// 1e-5.
constexpr float EqualSquaredDistance = 9.99999944e-11f;
constexpr float NormalizeEpsilon = 1e-5f;

float Round(float value) {
    // Under the default rounding mode halves go to the even neighbour, so 126.5 gives 126 and
    // 127.5 gives 128.
    return std::nearbyint(value);
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Round(Clamp01(channel) * 255.0f));
}

// Brings an angle in degrees into [0, 360).
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 here and becomes 270.
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay inside
    // the range.
    if (wrapped >= 360.0f)
        wrapped -= 360.0f;
    return wrapped;
}

} // namespace

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The relative part takes over above a magnitude of about 0.95: near 1000 the tolerance is
    // 0.001, near zero it is about 9.5e-7.
    return std::fabs(b - a) < std::max(1e-6f * scale, 1.1920929e-07f * 8.0f);
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > NormalizeEpsilon ? *this / length : zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}

bool operator==(const Vector2& a, const Vector2& b) {
    return (a - b).sqrMagnitude() < EqualSquaredDistance;
}

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > NormalizeEpsilon ? *this / length : zero();
}

Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float squared = Dot(onNormal, onNormal);
    if (squared < 1.1920929e-07f)
        return zero();
    // Dividing by the squared length makes the length of onNormal irrelevant: (3, 4, 0) on (2, 0,
    // 0) gives a factor of 6 / 4 and the result (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / squared);
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
}

bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < EqualSquaredDistance;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    // The exact comparison works because normalized returns a true zero vector for an axis that is
    // too short.
    if (n.sqrMagnitude() == 0.0f)
        return identity();
    // A quaternion stores half the angle: 90 degrees about z gives z = w = 0.7071.
    const float half = degrees * Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler for the rotation matrix R = Ry * Rx * Rz.
    const float m12 = 2.0f * (y * z - w * x);
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float sinX = Clamp(-m12, -1.0f, 1.0f);
    float ax;
    float ay;
    float az;
    if (std::fabs(sinX) < 0.99999f) {
        ax = std::asin(sinX);
        const float m02 = 2.0f * (x * z + w * y);
        const float m22 = 1.0f - 2.0f * (x * x + y * y);
        const float m10 = 2.0f * (x * y + w * z);
        const float m11 = 1.0f - 2.0f * (x * x + z * z);
        // Both arguments carry the same positive factor cos(x), which atan2 cancels.
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Gimbal lock: x is +-90 degrees and only y - z (or y + z) is defined; z is taken as 0.
        ax = sinX > 0.0f ? 1.5707964f : -1.5707964f;
        const float m01 = 2.0f * (x * y - w * z);
        const float m00 = 1.0f - 2.0f * (y * y + z * z);
        // Folds both turns into y: Euler(90, 30, 10) reads back as about (90, 20, 0), the same
        // rotation.
        ay = std::atan2(sinX > 0.0f ? m01 : -m01, m00);
        az = 0.0f;
    }
    return {Wrap360(ax * Rad2Deg), Wrap360(ay * Rad2Deg), Wrap360(az * Rad2Deg)};
}

// The product applies b first, then a; swapping the operands generally gives another rotation.
Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // Rotates without building a matrix; the shortcut holds only for a unit quaternion.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value. For unit quaternions the limit
    // allows a difference of about 0.16 degrees.
    return std::fabs(Quaternion::Dot(a, b)) > 0.999999f;
}

bool Rect::Contains(const Vector2& point) const {
    // With half-open ranges, a point on the edge shared by two adjacent rectangles belongs to just
    // one of them.
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color Color::Lerp(const Color& x, const Color& y, float t) {
    t = Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

} // namespace engine
