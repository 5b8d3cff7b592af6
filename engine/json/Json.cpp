#include "engine/json/Json.h"

#include "engine/base/Log.h"
#include "engine/json/JsonSerializer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <utility>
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

// Builds the same value as the library's own parser (a repeated key keeps its first place and takes the last
// value), but finds repeated keys of a large object through a hash index of its entries instead of the ordered
// object's scan, so an object of n keys parses in O(n), not O(n^2).
class LinearBuilder {
public:
    explicit LinearBuilder(Json& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        Frame& frame = frames_.back();
        Entries& entries = frame.value->get_ref<Json::object_t&>();
        entries.emplace_back(std::move(name), nullptr);
        const std::size_t added = entries.size() - 1;
        std::size_t found = added;
        if (frame.index) {
            const auto [it, inserted] = frame.index->insert(added);
            if (!inserted)
                found = *it;
        } else {
            for (std::size_t i = 0; i < added; ++i) {
                if (entries[i].first == entries[added].first) {
                    found = i;
                    break;
                }
            }
            if (found == added && entries.size() >= kIndexFrom) {
                frame.index.emplace(entries.size() * 2, EntryHash{&entries}, EntryEqual{&entries});
                for (std::size_t i = 0; i < entries.size(); ++i)
                    frame.index->insert(i);
            }
        }
        if (found != added)
            entries.pop_back();
        slot_ = &entries[found].second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& failure) {
        error_ = ParseErrorText(failure);
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    // The ordered object's own vector, reached past its scanning members.
    using Entries = Json::object_t::Container;

    struct EntryHash {
        const Entries* entries;
        std::size_t operator()(std::size_t i) const { return std::hash<std::string>{}((*entries)[i].first); }
    };
    struct EntryEqual {
        const Entries* entries;
        bool operator()(std::size_t a, std::size_t b) const { return (*entries)[a].first == (*entries)[b].first; }
    };

    // Below this many keys a scan is cheaper than the index.
    static constexpr std::size_t kIndexFrom = 16;

    struct Frame {
        Json* value;
        std::optional<std::unordered_set<std::size_t, EntryHash, EntryEqual>> index;
    };

    template <class V> Json* Place(V&& value) {
        if (frames_.empty()) {
            root_ = Json(std::forward<V>(value));
            return &root_;
        }
        Json& parent = *frames_.back().value;
        if (parent.is_array())
            return &parent.get_ref<Json::array_t&>().emplace_back(std::forward<V>(value));
        *slot_ = Json(std::forward<V>(value));
        return slot_;
    }

    template <class V> bool Put(V&& value) {
        Place(std::forward<V>(value));
        return true;
    }

    bool Open(Json container) {
        // A parent's entries are not touched while a child is open, so the pointer stays valid.
        frames_.push_back(Frame{Place(std::move(container)), std::nullopt});
        return true;
    }

    bool Close() {
        frames_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Frame> frames_;
    Json* slot_ = nullptr;
    std::string error_;
};

// Parses text the library's way, through LinearBuilder; false with *error for malformed text.
bool ParseLinear(std::string_view text, Json& out, std::string& error) {
    LinearBuilder builder(out);
    if (Json::sax_parse(text.begin(), text.end(), &builder))
        return true;
    error = builder.Error();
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
    std::string error;
    auto parsed = TryParse(text, &error);
    if (!parsed)
        throw JsonException("Malformed JSON text: " + error);
    return std::move(*parsed);
}

std::optional<Json> TryParse(std::string_view text, std::string* error) {
    if (TooDeep(text)) {
        if (error)
            *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    Json value;
    std::string reason;
    if (ParseLinear(text, value, reason))
        return value;
    if (error)
        *error = std::move(reason);
    return std::nullopt;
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

std::optional<int> IntInRange(const Json& value, bool truncateReals) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::in_range<int>(number) ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return std::in_range<int>(number) ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (truncateReals && value.is_number_float()) {
        // Both bounds are exact doubles; NaN fails both tests.
        const double number = std::trunc(value.get<double>());
        if (number >= static_cast<double>(std::numeric_limits<int>::min()) &&
            number <= static_cast<double>(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
    }
    return std::nullopt;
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
