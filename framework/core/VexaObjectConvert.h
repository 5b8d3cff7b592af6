#pragma once

#include "engine/base/Culture.h"
#include "engine/base/NumberFormat.h"
#include "engine/json/Json.h"
#include "framework/core/EngineVectors.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vexa_convert_detail {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// Values that answer `== nullptr`: raw and smart pointers, and handles that read as null once their object is
// destroyed.
template <class T>
concept NullComparable = !std::same_as<T, engine::json::Json> && !std::same_as<T, std::any> && requires(const T& o) {
    { o == nullptr } -> std::convertible_to<bool>;
};

// Typed values that carry their own text form (the second toString).
template <class T>
concept OwnText = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, std::string_view> ||
    std::same_as<T, const char*> || std::same_as<T, char*>;

} // namespace vexa_convert_detail

// Conversion of a loosely typed value (engine::json::Json, what the JSON readers produce) into a typed one with a
// caller-given default. A null value gives the default; a value that cannot be converted fails with the
// conversion's error (engine::FormatException, OverflowException or InvalidCastException) and changes nothing.
// Number texts are read and written in engine::Culture::Current().
//
// Containers are handled by pointer: a null pointer and a pointer to a JSON null are both a null container, and
// the container casts answer the very container they were given (no copy), or null for a value of another kind.
//
// JSON never holds the engine's vectors and rectangles, so the vector conversions of a JSON value answer the
// default for null and fail with InvalidCastException otherwise; their std::any forms read the engine values a
// screen keeps as user data.
class VexaObjectConvert {
public:
    using Json = engine::json::Json;

    // True for JSON null, for an empty std::any (or one holding a null pointer), and for a pointer or handle that
    // equals null.
    static bool isNull(const Json& o) { return o.is_null(); }
    static bool isNull(const std::any& o);
    template <vexa_convert_detail::NullComparable T> static bool isNull(const T& o) { return o == nullptr; }
    template <class T> static bool isNull(const std::weak_ptr<T>& o) { return o.expired(); }

    // Booleans as they are; numbers: true when not zero; "True"/"False" in any letter case with white space
    // around; other text: FormatException; containers: InvalidCastException.
    static bool toBool(const Json& obj, bool defaultValue = false);
    // Integers in range; reals rounded to the nearest integer, ties to even; booleans 1 or 0; text parsed as an
    // integer (white space around and a leading sign allowed). OverflowException outside the range.
    static int32_t toInt(const Json& obj, int32_t defaultValue = 0);
    static int64_t toLong(const Json& obj, int64_t defaultValue = 0);
    // Numbers widen; booleans 1 or 0; text parsed as a real (sign, decimal separator, exponent and groups).
    static double toDouble(const Json& obj, double defaultValue = 0);
    // toDouble narrowed to 32 bits.
    static float toFloat(const Json& obj, float defaultValue = 0);
    // Texts as they are, "True"/"False", numbers in their default text (15 significant digits for reals);
    // containers as their compact JSON text.
    static std::optional<std::string> toString(const Json& obj,
                                               const std::optional<std::string>& defaultValue = std::nullopt);
    // A typed number, boolean or text in its own default text: a float keeps its 7 significant digits here, while
    // the JSON form would have widened it to a double first.
    template <vexa_convert_detail::OwnText T>
    static std::optional<std::string> toString(const T& obj,
                                               const std::optional<std::string>& defaultValue = std::nullopt) {
        if constexpr (std::is_pointer_v<T>) {
            if (obj == nullptr)
                return defaultValue;
            return std::string(obj);
        } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
            return std::string(obj);
        } else if constexpr (std::same_as<T, bool>) {
            return std::string(obj ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, obj);
        } else {
            return engine::ToString(obj, std::string_view(), engine::Culture::Current());
        }
    }

    // `obj` itself when it is a JSON object; null for any other kind; the default only for a null `obj`.
    static Json* toDictionary(Json* obj, Json* defaultValue = nullptr);
    static const Json* toDictionary(const Json* obj, const Json* defaultValue = nullptr);
    // The same for an object whose every value holds a T (see Holds).
    template <class T> static Json* toDictionary(Json* obj, Json* defaultValue = nullptr) {
        return TypedContainer<T>(obj, defaultValue, true);
    }
    template <class T> static const Json* toDictionary(const Json* obj, const Json* defaultValue = nullptr) {
        return TypedContainer<T>(obj, defaultValue, true);
    }
    // `obj` itself when it is a JSON array; null for any other kind; the default only for a null `obj`.
    static Json* toList(Json* obj, Json* defaultValue = nullptr);
    static const Json* toList(const Json* obj, const Json* defaultValue = nullptr);
    template <class T> static Json* toList(Json* obj, Json* defaultValue = nullptr) {
        return TypedContainer<T>(obj, defaultValue, false);
    }
    template <class T> static const Json* toList(const Json* obj, const Json* defaultValue = nullptr) {
        return TypedContainer<T>(obj, defaultValue, false);
    }
    // An array as it is; any other non-null value as a new one-element array holding it.
    static Json toObjectList(const Json& obj, const Json& defaultValue = nullptr);

    static engine::Vector2 toVector2(const Json& obj, engine::Vector2 defaultValue = {});
    static engine::Vector3 toVector3(const Json& obj, engine::Vector3 defaultValue = {});
    static engine::Vector4 toVector4(const Json& obj, engine::Vector4 defaultValue = {});
    static engine::Rect toRect(const Json& obj, engine::Rect defaultValue = {});
    // The held value when it is exactly that engine type; an empty std::any gives the default; a held JSON value
    // converts as above; anything else fails with InvalidCastException.
    static engine::Vector2 toVector2(const std::any& obj, engine::Vector2 defaultValue = {});
    static engine::Vector3 toVector3(const std::any& obj, engine::Vector3 defaultValue = {});
    static engine::Vector4 toVector4(const std::any& obj, engine::Vector4 defaultValue = {});
    static engine::Rect toRect(const std::any& obj, engine::Rect defaultValue = {});

    // Deep merge of `b` into `a`, keeping `a`'s own containers: objects merge key by key in `b`'s order, arrays
    // index by index (a null in `b` leaves its index alone, extra elements are appended); a container in `a`
    // meeting a value of another kind stays unchanged; anything else in `a` is replaced by `b`.
    static void replaceValue(Json& a, Json b);
    template <class T>
    requires(!std::same_as<T, Json>) static void replaceValue(T& a, const T& b) { a = b; }

    template <class T> static void Swap(T& a, T& b) {
        using std::swap;
        swap(a, b);
    }

    // Whether a JSON value holds a T: any value for Json, a boolean for bool, an integer within range for
    // integer types, any number for reals, a text for std::string; null or a T for std::optional<T>.
    template <class T> static bool Holds(const Json& value) {
        if constexpr (std::same_as<T, Json>) {
            return true;
        } else if constexpr (vexa_convert_detail::IsOptional<T>::value) {
            return value.is_null() || Holds<typename T::value_type>(value);
        } else if constexpr (std::same_as<T, bool>) {
            return value.is_boolean();
        } else if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
            }
            if (!value.is_number_integer())
                return false;
            const int64_t v = value.get<int64_t>();
            if constexpr (std::is_signed_v<T>) {
                return v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                       v <= static_cast<int64_t>(std::numeric_limits<T>::max());
            } else {
                return v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            return value.is_number();
        } else if constexpr (std::same_as<T, std::string>) {
            return value.is_string();
        } else {
            static_assert(sizeof(T) == 0, "no JSON kind for this element type");
        }
    }

private:
    template <class T, class J> static J* TypedContainer(J* obj, J* defaultValue, bool object) {
        if (obj == nullptr || obj->is_null())
            return defaultValue;
        if (object ? !obj->is_object() : !obj->is_array())
            return nullptr;
        for (const Json& element : *obj) {
            if (!Holds<T>(element))
                return nullptr;
        }
        return obj;
    }
};
