#pragma once

#include "engine/scene/Math.h"

namespace engine {

// Four floats: material vectors and sprite borders (left, bottom, right, top).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr explicit Vector4(const Color& c) : x(c.r), y(c.g), z(c.b), w(c.a) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    friend bool operator==(const Vector4&, const Vector4&) = default;
};

} // namespace engine
