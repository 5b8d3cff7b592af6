#pragma once

#include "engine/appfw/Asset.h"
#include "engine/base/Exception.h"
#include "engine/json/Json.h"
#include "engine/render/Vector4.h"
#include "engine/scene/Math.h"

#include <limits>
#include <string>
#include <type_traits>

namespace engine::appfw {

using Json = engine::json::Json;

// A template that can not be read: malformed JSON, a value of the wrong kind, an unknown component type, a
// reference that leads nowhere. The message names the template and the place.
class TemplateException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

// An asset that a template property names: an asset name, or a sprite inside the atlas of that name.
struct TemplateAssetReference {
    std::string AssetName;
    // Set for a sprite taken from the atlas AssetName.
    std::string SpriteName;
    // What the property takes: Sprite, Texture, Material or AudioClip.
    AssetKind Kind = AssetKind::Auto;

    bool operator==(const TemplateAssetReference&) const = default;
};

namespace detail {
[[noreturn]] void ThrowValueKind(const Json& value, const char* expected);
float ReadFloat(const Json& value);
double ReadNumber(const Json& value);
template <std::size_t N> void ReadFloats(const Json& value, float (&out)[N], const char* expected) {
    if (!value.is_array() || value.size() != N)
        ThrowValueKind(value, expected);
    for (std::size_t i = 0; i < N; ++i)
        out[i] = ReadFloat(value[i]);
}
Json WriteFloat(float value);
} // namespace detail

// How a property value of type V reads from and writes to JSON: bool, integers, float, text, enumerations (as their
// integer values), Vector2 ([x, y]), Vector3 ([x, y, z]), Vector4 and Color ([r, g, b, a]) and Rect
// ([x, y, width, height]). A value of another kind throws TemplateException saying what was expected.
template <class V, class = void> struct TemplateValue;

template <> struct TemplateValue<bool> {
    static bool Read(const Json& value) {
        if (!value.is_boolean())
            detail::ThrowValueKind(value, "a boolean");
        return value.get<bool>();
    }
    static Json Write(bool value) { return value; }
};

template <class V> struct TemplateValue<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static V Read(const Json& value) {
        if (!value.is_number_integer())
            detail::ThrowValueKind(value, "an integer");
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<V>::max()))
                detail::ThrowValueKind(value, "an integer in range");
            return static_cast<V>(number);
        }
        const auto number = value.get<std::int64_t>();
        if (number < static_cast<std::int64_t>(std::numeric_limits<V>::min()) ||
            (number > 0 &&
             static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(std::numeric_limits<V>::max())))
            detail::ThrowValueKind(value, "an integer in range");
        return static_cast<V>(number);
    }
    static Json Write(V value) { return value; }
};

template <class V> struct TemplateValue<V, std::enable_if_t<std::is_enum_v<V>>> {
    using Underlying = std::underlying_type_t<V>;
    static V Read(const Json& value) { return static_cast<V>(TemplateValue<Underlying>::Read(value)); }
    static Json Write(V value) { return static_cast<Underlying>(value); }
};

template <> struct TemplateValue<float> {
    static float Read(const Json& value) { return detail::ReadFloat(value); }
    static Json Write(float value) { return detail::WriteFloat(value); }
};

template <> struct TemplateValue<double> {
    static double Read(const Json& value) { return detail::ReadNumber(value); }
    static Json Write(double value) { return value; }
};

template <> struct TemplateValue<std::string> {
    static std::string Read(const Json& value) {
        if (!value.is_string())
            detail::ThrowValueKind(value, "a text");
        return value.get<std::string>();
    }
    static Json Write(const std::string& value) { return value; }
};

template <> struct TemplateValue<Vector2> {
    static Vector2 Read(const Json& value) {
        float v[2];
        detail::ReadFloats(value, v, "an array of 2 numbers");
        return {v[0], v[1]};
    }
    static Json Write(const Vector2& value) {
        return Json::array({detail::WriteFloat(value.x), detail::WriteFloat(value.y)});
    }
};

template <> struct TemplateValue<Vector3> {
    static Vector3 Read(const Json& value) {
        float v[3];
        detail::ReadFloats(value, v, "an array of 3 numbers");
        return {v[0], v[1], v[2]};
    }
    static Json Write(const Vector3& value) {
        return Json::array({detail::WriteFloat(value.x), detail::WriteFloat(value.y), detail::WriteFloat(value.z)});
    }
};

template <> struct TemplateValue<Vector4> {
    static Vector4 Read(const Json& value) {
        float v[4];
        detail::ReadFloats(value, v, "an array of 4 numbers");
        return {v[0], v[1], v[2], v[3]};
    }
    static Json Write(const Vector4& value) {
        return Json::array({detail::WriteFloat(value.x), detail::WriteFloat(value.y), detail::WriteFloat(value.z),
                            detail::WriteFloat(value.w)});
    }
};

template <> struct TemplateValue<Color> {
    // [r, g, b] is opaque.
    static Color Read(const Json& value) {
        if (value.is_array() && value.size() == 3) {
            float v[3];
            detail::ReadFloats(value, v, "a colour [r, g, b, a]");
            return Color(v[0], v[1], v[2]);
        }
        float v[4];
        detail::ReadFloats(value, v, "a colour [r, g, b, a]");
        return Color(v[0], v[1], v[2], v[3]);
    }
    static Json Write(const Color& value) {
        return Json::array({detail::WriteFloat(value.r), detail::WriteFloat(value.g), detail::WriteFloat(value.b),
                            detail::WriteFloat(value.a)});
    }
};

template <> struct TemplateValue<Rect> {
    static Rect Read(const Json& value) {
        float v[4];
        detail::ReadFloats(value, v, "a rectangle [x, y, width, height]");
        return {v[0], v[1], v[2], v[3]};
    }
    static Json Write(const Rect& value) {
        return Json::array({detail::WriteFloat(value.x), detail::WriteFloat(value.y), detail::WriteFloat(value.width),
                            detail::WriteFloat(value.height)});
    }
};

// An asset property: an asset name ("Assets/GameMain/..."), {"atlas": asset name, "sprite": name} for a sprite of an
// atlas, or null for none (Read answers an empty AssetName).
struct TemplateAssetValue {
    static TemplateAssetReference Read(const Json& value, AssetKind kind);
    static Json Write(const TemplateAssetReference& reference);
};

} // namespace engine::appfw
