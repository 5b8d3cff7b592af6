#include "engine/json/Json.h"

#include "engine/base/Log.h"
#include "engine/json/JsonSerializer.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace engine::json {

namespace {

// The parser's own messages start with a bracketed category; the position and reason that follow are what a
// reader of the log needs.
std::string ParseErrorText(const nlohmann::json::exception& error) {
    std::string text = error.what();
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find("] ");
        if (close != std::string::npos)
            text.erase(0, close + 2);
    }
    return text;
}

// Copying and writing a value recurse once per level, so absurdly deep text is refused before it is parsed.
constexpr int kMaxDepth = 512;

bool TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string Preview(const Json& value) {
    constexpr std::size_t kMaxPreview = 40;
    if (value.is_null() || value.is_object() || value.is_array())
        return {};
    std::string text = Dump(value);
    if (text.size() > kMaxPreview)
        text = text.substr(0, kMaxPreview) + "...";
    return " (" + text + ")";
}

} // namespace

Json Parse(std::string_view text) {
    if (TooDeep(text))
        throw JsonException("Malformed JSON text: nested deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        throw JsonException("Malformed JSON text: " + ParseErrorText(error));
    }
}

std::optional<Json> TryParse(std::string_view text, std::string* error) {
    if (TooDeep(text)) {
        if (error)
            *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& failure) {
        if (error)
            *error = ParseErrorText(failure);
        return std::nullopt;
    }
}

Json ParseLoose(std::string_view text) {
    std::string error;
    auto parsed = TryParse(text, &error);
    if (parsed)
        return std::move(*parsed);
    engine::Log::Error("Malformed JSON text: " + error);
    return Json();
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string_view KindName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a real";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return "an unknown value";
    }
}

double FloatToJsonNumber(float value) {
    if (!std::isfinite(value))
        return static_cast<double>(value);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    const auto parsed = std::from_chars(buffer, result.ptr, shortest);
    // The decimal can round to a double that narrows to the neighbouring float; the exact widening never does.
    if (parsed.ec != std::errc() || static_cast<float>(shortest) != value)
        return static_cast<double>(value);
    return shortest;
}

namespace detail {

std::string PathText(const Path& path) {
    std::vector<const Path*> chain;
    for (const Path* p = &path; p; p = p->parent)
        chain.push_back(p);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Path& step = **it;
        if (step.isIndex) {
            text += '[' + std::to_string(step.index) + ']';
        } else if (!step.key.empty()) {
            if (!text.empty())
                text += '.';
            text += step.key;
        }
    }
    return text;
}

namespace {

std::string_view RootOf(const Path& path) {
    const Path* p = &path;
    while (p->parent)
        p = p->parent;
    return p->root.empty() ? std::string_view("value") : p->root;
}

std::string Where(const Path& path) {
    const std::string text = PathText(path);
    return text.empty() ? std::string("the top-level value") : "'" + text + "'";
}

} // namespace

void FailKind(const Path& path, std::string_view expected, const Json& found) {
    throw JsonException("Cannot read " + std::string(RootOf(path)) + ": " + Where(path) + " must be " +
                        std::string(expected) + ", found " + std::string(KindName(found)) + Preview(found) + ".");
}

void FailRange(const Path& path, std::string_view expected, const Json& found) {
    throw JsonException("Cannot read " + std::string(RootOf(path)) + ": " + Where(path) + " must be " +
                        std::string(expected) + ", found " + Dump(found) + " (out of range).");
}

void FailKey(const Path& path, std::string_view key, std::string_view expected) {
    throw JsonException("Cannot read " + std::string(RootOf(path)) + ": key \"" + std::string(key) + "\" of " +
                        Where(path) + " must be " + std::string(expected) + ".");
}

void FailCustom(const Path& path, const std::exception& error) {
    throw JsonException("Cannot read " + std::string(RootOf(path)) + ": " + Where(path) + ": " + error.what());
}

Json ParseFor(std::string_view text, std::string_view root) {
    std::string error;
    auto parsed = TryParse(text, &error);
    if (!parsed)
        throw JsonException("Cannot read " + std::string(root) + ": malformed JSON text: " + error);
    return std::move(*parsed);
}

} // namespace detail

} // namespace engine::json
