/*
 * Defines the small value types for positions, rotations, rectangles, colours and rays, along with
 * the scalar helpers they share. All are plain aggregates of numbers that are copied freely and
 * own nothing. Short operations are inline here and longer ones are defined in Math.cpp. Vector
 * and quaternion equality is tolerant, while Rect, Color and Color32 compare exactly. Angles cross
 * the interface in degrees and are turned into radians only inside the rotation code.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Multiply by this to turn degrees into radians, and by Rad2Deg to go back: 180 degrees becomes
// about 3.14159.
constexpr float Deg2Rad = 0.017453292f;
constexpr float Rad2Deg = 57.29578f;

// NaN fails both comparisons and comes back unchanged.
inline float Clamp01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}
// Expects min <= max.
inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
// Interpolates with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// A t outside [0, 1] extrapolates: from 0 to 10 with t = 1.5 gives 15.
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Equal within a relative tolerance scaled to the larger magnitude (and a tiny absolute floor).
bool Approximately(float a, float b);

// Declared early because a Vector2 constructor takes a Vector3 by reference before that type is
// complete.
struct Vector3;

// Vector equality is approximate: two vectors are equal when the squared length of their difference is below
// 9.99999944e-11, which is also what "equals zero" means.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    explicit Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    // Enough for comparing lengths, and cheaper than magnitude because it takes no square root.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The zero vector when the length is at most 1e-5.
    Vector2 normalized() const;

    // For unit vectors this is the cosine of the angle between them; perpendicular vectors give 0.
    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    // Multiplies component by component: (2, 3) and (4, 5) give (8, 15).
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);

    // The comma expression ends in *this, so the updated object itself is returned and calls can
    // be chained.
    Vector2& operator+=(const Vector2& o) { return x += o.x, y += o.y, *this; }
    Vector2& operator-=(const Vector2& o) { return x -= o.x, y -= o.y, *this; }
    Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
    // There is no test for zero; normalized checks the length before it divides.
    Vector2& operator/=(float s) { return x /= s, y /= s, *this; }
};

// The left operand is taken by value, so the compound operator changes a copy and the caller's
// vector stays as it was.
inline Vector2 operator+(Vector2 a, const Vector2& b) {
    return a += b;
}
inline Vector2 operator-(Vector2 a, const Vector2& b) {
    return a -= b;
}
inline Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
inline Vector2 operator*(Vector2 a, float s) {
    return a *= s;
}
inline Vector2 operator*(float s, Vector2 a) {
    return a *= s;
}
inline Vector2 operator/(Vector2 a, float s) {
    return a /= s;
}
// Tolerant equality is not transitive: a may equal b and b equal c while a differs from c, so it
// does not suit hashing or keys.
bool operator==(const Vector2& a, const Vector2& b);

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // With two arguments z is 0.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed where a Vector3 is expected; the way back is explicit
    // because it loses z.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    // The axes fix the convention: x is right, y is up and z is forward, and Cross(right(), up())
    // gives forward().
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The zero vector when the length is at most 1e-5.
    Vector3 normalized() const;

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs; swapping them flips the sign, and parallel inputs give zero.
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    static float Distance(const Vector3& a, const Vector3& b);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The projection of v on the direction of onNormal; zero when onNormal is (nearly) zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);

    Vector3& operator+=(const Vector3& o) { return x += o.x, y += o.y, z += o.z, *this; }
    Vector3& operator-=(const Vector3& o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
    Vector3& operator*=(float s) { return x *= s, y *= s, z *= s, *this; }
    Vector3& operator/=(float s) { return x /= s, y /= s, z /= s, *this; }
};

inline Vector3 operator+(Vector3 a, const Vector3& b) {
    return a += b;
}
inline Vector3 operator-(Vector3 a, const Vector3& b) {
    return a -= b;
}
inline Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
inline Vector3 operator*(Vector3 a, float s) {
    return a *= s;
}
inline Vector3 operator*(float s, Vector3 a) {
    return a *= s;
}
inline Vector3 operator/(Vector3 a, float s) {
    return a /= s;
}
bool operator==(const Vector3& a, const Vector3& b);

// Defined only here because it reads members of Vector3, which must be complete by now.
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// A rotation. Euler angles are in degrees and apply z first, then x, then y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // The default of 1 makes a default-constructed quaternion the identity rotation.
    float w = 1.0f;

    constexpr Quaternion() = default;
    // Stores the values as given without normalising; rotating a point and comparing rotations
    // both expect unit length.
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // For unit quaternions the absolute value is the cosine of half the angle between the two
    // rotations; the sign depends on which of q and -q is stored.
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Each angle in [0, 360).
    Vector3 eulerAngles() const;
};

Quaternion operator*(const Quaternion& a, const Quaternion& b);
// Rotates the point about the origin; for unit quaternions (a * b) * p matches a * (b * p) up to
// rounding.
Vector3 operator*(const Quaternion& rotation, const Vector3& point);
// Equal when both describe (nearly) the same rotation.
bool operator==(const Quaternion& a, const Quaternion& b);

// An axis-aligned rectangle: position is its minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    // Converts two corners to a corner and a size: (2, 3, 10, 8) becomes x 2, y 3, width 8, height
    // 5.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // The edge functions accept a negative size: x = 10 with width = -4 gives xMin 6 and xMax 10.
    float xMin() const { return std::fmin(x, x + width); }
    float yMin() const { return std::fmin(y, y + height); }
    float xMax() const { return std::fmax(x, x + width); }
    float yMax() const { return std::fmax(y, y + height); }
    // Returns the stored corner, which differs from min() when a size is negative.
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }

    // Minimum edges inside, maximum edges outside.
    bool Contains(const Vector2& point) const;
    // True when the interiors overlap; touching edges do not.
    bool Overlaps(const Rect& other) const;

    // Compares the stored fields exactly, so x 10 with width -4 and x 6 with width 4 are unequal
    // although they span the same range.
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

struct Color32;

// A float colour; channels are nominally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is fully transparent, whereas the constructor below makes an opaque one
    // when alpha is left out.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit, as is the conversion in Color32, so the two types mix freely; going to bytes loses
    // precision.
    Color(const Color32& c);

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    static Color Lerp(const Color& a, const Color& b, float t);

    friend bool operator==(const Color& x, const Color& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};

// Scales alpha along with the other channels and does not clamp.
inline Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
inline Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Sums may exceed 1 and stay that way until a conversion to Color32 clamps them.
inline Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
// Alpha is subtracted too, so the difference of two opaque colours has alpha 0.
inline Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}

// A colour of four bytes. From a float colour each channel is clamped to [0, 1], times 255, rounded.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c);

    // Compares the four bytes exactly.
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Ray {
    Vector3 origin;
    // Normalised.
    Vector3 direction;

    // Moves by exactly `distance` only while direction has unit length, which the struct does not
    // enforce; a default ray has a zero direction and stays at its origin.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
