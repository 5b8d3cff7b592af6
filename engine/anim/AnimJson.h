#pragma once

// Reading the animation JSON formats (docs/animation-formats.md): each helper throws engine::json::JsonException
// with a message that names the place, so that a reader can log one line and fall back to an empty model.

#include "engine/json/Json.h"

#include "engine/base/Log.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace engine::anim::detail {

using engine::json::Json;
using engine::json::JsonException;

inline const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

inline std::string Text(const Json& object, const char* key, const std::string& where, bool required) {
    const Json* value = Member(object, key);
    if (!value) {
        if (required)
            throw JsonException(where + ": '" + key + "' is missing");
        return {};
    }
    if (!value->is_string())
        throw JsonException(where + ": '" + key + "' must be a text, not " +
                            std::string(engine::json::KindName(*value)));
    return value->get<std::string>();
}

// A finite number of 0 or more.
inline float Seconds(const Json& object, const char* key, const std::string& where, float fallback) {
    const Json* value = Member(object, key);
    if (!value)
        return fallback;
    if (!value->is_number())
        throw JsonException(where + ": '" + key + "' must be a number, not " +
                            std::string(engine::json::KindName(*value)));
    const double seconds = value->get<double>();
    if (!std::isfinite(seconds) || seconds < 0.0)
        throw JsonException(where + ": '" + key + "' must be 0 or more");
    return static_cast<float>(seconds);
}

inline bool Flag(const Json& object, const char* key, const std::string& where, bool fallback) {
    const Json* value = Member(object, key);
    if (!value)
        return fallback;
    if (!value->is_boolean())
        throw JsonException(where + ": '" + key + "' must be a boolean, not " +
                            std::string(engine::json::KindName(*value)));
    return value->get<bool>();
}

inline const Json& Array(const Json& object, const char* key, const std::string& where) {
    static const Json empty = Json::array();
    const Json* value = Member(object, key);
    if (!value)
        return empty;
    if (!value->is_array())
        throw JsonException(where + ": '" + key + "' must be an array, not " +
                            std::string(engine::json::KindName(*value)));
    return *value;
}

inline void RequireObject(const Json& value, const std::string& where) {
    if (!value.is_object())
        throw JsonException(where + " must be an object, not " + std::string(engine::json::KindName(value)));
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
