/*
 * Converts JSON values, and std::any values holding either the wanted type or JSON, to numbers,
 * text, containers and vectors. A null gives the caller's default throughout. For other kinds
 * without a conversion the scalar and vector forms throw InvalidCastException, the dictionary and
 * list lookups return a null pointer, and toString falls back to JSON text. toInt and toLong share
 * ToInteger, and the std::any forms share FromAny. replaceValue stands apart: it overlays one JSON
 * tree on another in place.
 */
#include "framework/core/VexaObjectConvert.h"

#include "engine/base/Exception.h"
#include "engine/base/NumberParse.h"
#include "framework/core/VexaStringExt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

using Json = engine::json::Json;

// Marked noreturn so that a conversion can end in this call without returning a value.
[[noreturn]] void ThrowCast(const Json& obj, const char* target) {
    throw engine::InvalidCastException("Unable to cast " + std::string(engine::json::KindName(obj)) + " to " + target +
                                       ".");
}

[[noreturn]] void ThrowAnyCast(const char* target) {
    throw engine::InvalidCastException(std::string("Unable to cast the value to ") + target + ".");
}

// The nearest integer, a tie going to the even neighbour.
double RoundHalfEven(double value) {
    // floor rounds towards negative infinity, so diff lies between 0 and 1 for negative values
    // too. For NaN or an infinity diff is NaN, both tests fail and the result is still not finite,
    // which ToInteger then rejects.
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff < 0.5)
        return floor;
    // 2.5 has the even floor 2 and gives 2; 3.5 gives 4; -2.5 has the odd floor -3 and gives -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

constexpr const char* kInt32Overflow = "Value was either too large or too small for an Int32.";
constexpr const char* kInt64Overflow = "Value was either too large or too small for an Int64.";

// The integer conversion of toInt and toLong: booleans are 0 and 1, reals round half to even, text is parsed in the
// current culture, and a value outside T's range overflows.
template <class T>
T ToInteger(const Json& obj, T defaultValue, const char* overflowMessage, const char* typeName) {
    using Limits = std::numeric_limits<T>;
    switch (obj.type()) {
    case Json::value_t::null:
        return defaultValue;
    case Json::value_t::boolean:
        return obj.get<bool>() ? 1 : 0;
    case Json::value_t::number_integer: {
        const int64_t v = obj.get<int64_t>();
        // Compiled only for types narrower than 64 bits; an int64_t value needs no check against
        // its own range.
        if constexpr (sizeof(T) < sizeof(int64_t)) {
            if (v < Limits::min() || v > Limits::max())
                throw engine::OverflowException(overflowMessage);
        }
        return static_cast<T>(v);
    }
    case Json::value_t::number_unsigned: {
        const uint64_t v = obj.get<uint64_t>();
        // Compared as unsigned, so large values do not turn negative before the test: 3000000000
        // overflows an Int32 but fits an Int64.
        if (v > static_cast<uint64_t>(Limits::max()))
            throw engine::OverflowException(overflowMessage);
        return static_cast<T>(v);
    }
    case Json::value_t::number_float: {
        // Rounding comes before the range test, so for an Int32 2147483647.4 is accepted as
        // 2147483647, while 2147483647.5 rounds to 2147483648 and overflows.
        const double rounded = RoundHalfEven(obj.get<double>());
        // The bounds are powers of two, exact as doubles; the upper one itself is out of range. NaN fails both tests.
        const double lowest = static_cast<double>(Limits::min());
        // The upper bound is written as -lowest because the largest 64-bit integer has no exact
        // double.
        if (!(rounded >= lowest && rounded < -lowest))
            throw engine::OverflowException(overflowMessage);
        return static_cast<T>(rounded);
    }
    case Json::value_t::string:
        // The parser is chosen by T's width at compile time, and its exceptions reach the caller
        // unchanged.
        if constexpr (sizeof(T) < sizeof(int64_t))
            return engine::ParseInt32(obj.get_ref<const std::string&>(), engine::NumberStyles::Integer,
                                      engine::Culture::Current());
        else
            return engine::ParseInt64(obj.get_ref<const std::string&>(), engine::NumberStyles::Integer,
                                      engine::Culture::Current());
    default:
        ThrowCast(obj, typeName);
    }
}

} // namespace

// Treats three things as null: an empty any, a stored nullptr, and a stored JSON null.
bool VexaObjectConvert::isNull(const std::any& o) {
    if (!o.has_value())
        return true;
    if (o.type() == typeid(std::nullptr_t))
        return true;
    if (const Json* json = std::any_cast<Json>(&o))
        return json->is_null();
    // A typed pointer that happens to be null is not looked into and counts as a value.
    return false;
}

bool VexaObjectConvert::toBool(const Json& obj, bool defaultValue) {
    switch (obj.type()) {
    case Json::value_t::null:
        return defaultValue;
    case Json::value_t::boolean:
        return obj.get<bool>();
    case Json::value_t::number_integer:
        return obj.get<int64_t>() != 0;
    case Json::value_t::number_unsigned:
        return obj.get<uint64_t>() != 0;
    case Json::value_t::number_float:
        // NaN is unequal to 0 and so gives true; negative zero gives false.
        return obj.get<double>() != 0;
    case Json::value_t::string:
        return vexa_string_detail::ParseBool(obj.get_ref<const std::string&>());
    default:
        ThrowCast(obj, "Boolean");
    }
}

// Rounds reals half to even, so 2.5 gives 2 and 3.5 gives 4.
int32_t VexaObjectConvert::toInt(const Json& obj, int32_t defaultValue) {
    return ToInteger<int32_t>(obj, defaultValue, kInt32Overflow, "Int32");
}

int64_t VexaObjectConvert::toLong(const Json& obj, int64_t defaultValue) {
    return ToInteger<int64_t>(obj, defaultValue, kInt64Overflow, "Int64");
}

double VexaObjectConvert::toDouble(const Json& obj, double defaultValue) {
    switch (obj.type()) {
    case Json::value_t::null:
        return defaultValue;
    case Json::value_t::boolean:
        return obj.get<bool>() ? 1 : 0;
    case Json::value_t::number_integer:
        // Integers beyond 2^53 may lose their last digits: 9007199254740993 becomes
        // 9007199254740992.
        return static_cast<double>(obj.get<int64_t>());
    case Json::value_t::number_unsigned:
        return static_cast<double>(obj.get<uint64_t>());
    case Json::value_t::number_float:
        return obj.get<double>();
    case Json::value_t::string:
        // Unlike the integer forms, this style is for text with a fraction and thousands
        // separators, read by the current culture's rules.
        return engine::ParseDouble(obj.get_ref<const std::string&>(), engine::FloatAndThousands,
                                   engine::Culture::Current());
    default:
        ThrowCast(obj, "Double");
    }
}

float VexaObjectConvert::toFloat(const Json& obj, float defaultValue) {
    if (obj.is_null())
        return defaultValue;
    return static_cast<float>(toDouble(obj));
}

// Numbers are written in the current culture, so the text can differ between machines and is not
// necessarily valid JSON.
std::optional<std::string> VexaObjectConvert::toString(const Json& obj,
                                                       const std::optional<std::string>& defaultValue) {
    const engine::Culture& culture = engine::Culture::Current();
    switch (obj.type()) {
    case Json::value_t::null:
        return defaultValue;
    case Json::value_t::string:
        // The bare text, without the quotes and escapes that Dump would add.
        return obj.get<std::string>();
    case Json::value_t::boolean:
        // Capitalised, unlike the JSON literals.
        return std::string(obj.get<bool>() ? "True" : "False");
    case Json::value_t::number_integer:
        return engine::ToString(obj.get<int64_t>(), std::string_view(), culture);
    case Json::value_t::number_unsigned:
        return engine::ToString(obj.get<uint64_t>(), std::string_view(), culture);
    case Json::value_t::number_float:
        return engine::ToString(obj.get<double>(), std::string_view(), culture);
    default:
        // Arrays and objects have no plain text form and are written as JSON.
        return engine::json::Dump(obj);
    }
}

// Returns a pointer into the caller's tree, not a copy, so changes made through it show up there
// and it must not outlive obj. The default covers only a missing or null obj; another kind gives a
// null pointer even when a default was passed.
Json* VexaObjectConvert::toDictionary(Json* obj, Json* defaultValue) {
    if (obj == nullptr || obj->is_null())
        return defaultValue;
    return obj->is_object() ? obj : nullptr;
}

// The read-only counterpart, with the same three outcomes.
const Json* VexaObjectConvert::toDictionary(const Json* obj, const Json* defaultValue) {
    if (obj == nullptr || obj->is_null())
        return defaultValue;
    return obj->is_object() ? obj : nullptr;
}

// Follows toDictionary's rules for arrays: the default for null, a null pointer for any other
// kind.
Json* VexaObjectConvert::toList(Json* obj, Json* defaultValue) {
    if (obj == nullptr || obj->is_null())
        return defaultValue;
    return obj->is_array() ? obj : nullptr;
}

const Json* VexaObjectConvert::toList(const Json* obj, const Json* defaultValue) {
    if (obj == nullptr || obj->is_null())
        return defaultValue;
    return obj->is_array() ? obj : nullptr;
}

// Returns a copy, so later changes to the result do not touch obj. A value that is not an array
// becomes a list of one: 5 gives [5], and an object gives a list holding that object.
Json VexaObjectConvert::toObjectList(const Json& obj, const Json& defaultValue) {
    if (obj.is_null())
        return defaultValue;
    if (obj.is_array())
        return obj;
    Json list = Json::array();
    list.push_back(obj);
    return list;
}

// No JSON kind converts to a vector, so a null gives the default and everything else throws. The
// Vector3, Vector4 and Rect forms below behave alike.
engine::Vector2 VexaObjectConvert::toVector2(const Json& obj, engine::Vector2 defaultValue) {
    if (obj.is_null())
        return defaultValue;
    ThrowCast(obj, "Vector2");
}

engine::Vector3 VexaObjectConvert::toVector3(const Json& obj, engine::Vector3 defaultValue) {
    if (obj.is_null())
        return defaultValue;
    ThrowCast(obj, "Vector3");
}

engine::Vector4 VexaObjectConvert::toVector4(const Json& obj, engine::Vector4 defaultValue) {
    if (obj.is_null())
        return defaultValue;
    ThrowCast(obj, "Vector4");
}

engine::Rect VexaObjectConvert::toRect(const Json& obj, engine::Rect defaultValue) {
    if (obj.is_null())
        return defaultValue;
    ThrowCast(obj, "Rect");
}

namespace {

// Tries null, then a stored T, then stored JSON. The type must match exactly: a Vector3 held in
// obj is not accepted as a Vector2. The type of fromJson also selects the JSON overload from the
// overloaded name the callers pass.
template <class T>
T FromAny(const std::any& obj, const T& defaultValue, const char* target, T (*fromJson)(const Json&, T)) {
    if (VexaObjectConvert::isNull(obj))
        return defaultValue;
    if (const T* value = std::any_cast<T>(&obj))
        return *value;
    // Null JSON has already been answered above, so fromJson gets a real value and its exception
    // names the JSON kind.
    if (const Json* json = std::any_cast<Json>(&obj))
        return fromJson(*json, defaultValue);
    ThrowAnyCast(target);
}

} // namespace

engine::Vector2 VexaObjectConvert::toVector2(const std::any& obj, engine::Vector2 defaultValue) {
    return FromAny<engine::Vector2>(obj, defaultValue, "Vector2", &VexaObjectConvert::toVector2);
}

engine::Vector3 VexaObjectConvert::toVector3(const std::any& obj, engine::Vector3 defaultValue) {
    return FromAny<engine::Vector3>(obj, defaultValue, "Vector3", &VexaObjectConvert::toVector3);
}

engine::Vector4 VexaObjectConvert::toVector4(const std::any& obj, engine::Vector4 defaultValue) {
    return FromAny<engine::Vector4>(obj, defaultValue, "Vector4", &VexaObjectConvert::toVector4);
}

engine::Rect VexaObjectConvert::toRect(const std::any& obj, engine::Rect defaultValue) {
    return FromAny<engine::Rect>(obj, defaultValue, "Rect", &VexaObjectConvert::toRect);
}

namespace {

// Overlays b on a recursively. With a = {"x":1,"y":[1,2]} and b = {"y":[null,5,7],"z":3}, a
// becomes {"x":1,"y":[1,5,7],"z":3}.
void Merge(Json& a, const Json& b) {
    if (a.is_object()) {
        // An object in a is kept when b has another kind at that place, null included; arrays
        // below do the same.
        if (!b.is_object())
            return;
        for (auto it = b.begin(); it != b.end(); ++it) {
            auto found = a.find(it.key());
            // Merging in place keeps members that b does not mention. A scalar member is
            // overwritten even by a null in b, unlike an array element.
            if (found != a.end())
                Merge(*found, it.value());
            else
                a[it.key()] = it.value();
        }
        return;
    }
    if (a.is_array()) {
        if (!b.is_array())
            return;
        const std::size_t n = std::max(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            // A null or absent element in b means no change to a's element.
            if (i >= b.size() || b[i].is_null())
                continue;
            if (i < a.size()) {
                // A null element of a has nothing to merge into and takes b's element whole.
                if (!a[i].is_null())
                    Merge(a[i], b[i]);
                else
                    a[i] = b[i];
            } else {
                a.push_back(b[i]);
            }
        }
        return;
    }
    // Reached when a is a scalar or null: b replaces it whatever its kind, so a number can become
    // an object.
    a = b;
}

} // namespace

void VexaObjectConvert::replaceValue(Json& a, Json b) {
    // `b` is a copy, so a `b` taken from inside `a` stays valid while `a` grows.
    Merge(a, b);
}
