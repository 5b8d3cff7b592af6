#pragma once

// The engine's vector and rectangle values, as loosely typed values may carry them. The scene layer, which
// will own these types with their arithmetic, is not there yet; this header holds the plain values only so that
// the conversions can name them.
namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    friend bool operator==(const Vector4&, const Vector4&) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
