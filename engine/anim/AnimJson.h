#pragma once

// Reading the animation JSON formats (docs/animation-formats.md): each helper throws engine::json::JsonException
// with a message that names the place, so that a reader can log one line and fall back to an empty model.

#include "engine/json/Json.h"

#include "engine/base/Log.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::anim::detail {

using engine::json::Json;
using engine::json::JsonException;

inline const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The member when present and not null; a value of another kind throws, naming `kind`.
inline const Json* Typed(const Json& object, const char* key, const std::string& where, bool (Json::*is)() const,
                         const char* kind) {
    const Json* value = Member(object, key);
    if (value && !((*value).*is)())
        throw JsonException(where + ": '" + key + "' must be " + kind + ", not " +
                            std::string(engine::json::KindName(*value)));
    return value;
}

inline std::string Text(const Json& object, const char* key, const std::string& where, bool required) {
    const Json* value = Typed(object, key, where, &Json::is_string, "a text");
    if (!value && required)
        throw JsonException(where + ": '" + key + "' is missing");
    return value ? value->get<std::string>() : std::string();
}

// A finite number of 0 or more.
inline float Seconds(const Json& object, const char* key, const std::string& where, float fallback) {
    const Json* value = Typed(object, key, where, &Json::is_number, "a number");
    if (!value)
        return fallback;
    const double seconds = value->get<double>();
    // Past the float range the length would become infinite: a clip that never completes.
    if (!std::isfinite(seconds) || seconds < 0.0 || seconds > std::numeric_limits<float>::max())
        throw JsonException(where + ": '" + key + "' must be 0 or more, within the float range");
    return static_cast<float>(seconds);
}

inline bool Flag(const Json& object, const char* key, const std::string& where, bool fallback) {
    const Json* value = Typed(object, key, where, &Json::is_boolean, "a boolean");
    return value ? value->get<bool>() : fallback;
}

inline const Json& Array(const Json& object, const char* key, const std::string& where) {
    static const Json empty = Json::array();
    const Json* value = Typed(object, key, where, &Json::is_array, "an array");
    return value ? *value : empty;
}

inline void RequireObject(const Json& value, const std::string& where) {
    if (!value.is_object())
        throw JsonException(where + " must be an object, not " + std::string(engine::json::KindName(value)));
}

// Runs `read` over a JSON value, or over the parse of JSON text. Bad text or a throw from `read` is logged as one
// error naming `what` and `source`, and answers false.
template <class Input, class Read>
bool ReadJson(const Input& input, const char* what, const std::string& source, Read&& read) {
    try {
        if constexpr (std::is_convertible_v<const Input&, std::string_view>)
            read(engine::json::Parse(input));
        else
            read(input);
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " '" + source + "' can not be read: " + e.what());
        return false;
    }
}

// The file's text; std::nullopt, logged as an error naming `what`, when it can not be opened.
inline std::optional<std::string> ReadFile(const std::filesystem::path& path, const std::string& what) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error(what + " '" + path.string() + "' can not be opened.");
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace engine::anim::detail
