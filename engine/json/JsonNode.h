#pragma once

#include "engine/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// A read-only view of one value in a parsed JSON tree, with lenient typed reads.
// Nodes share the tree they were taken from and keep it alive, so a child node stays valid after its parent is
// gone. Looking up a missing key or an index out of range gives a missing node, which reads as null; reads never
// fail:
//   AsString: a text as it is, a number or boolean as its JSON text ("12", "1.5", "true"); "" otherwise.
//   AsDouble: a number; a boolean as 1 or 0; a text holding a number (invariant, surrounding white space allowed)
//             as that number; 0 otherwise. AsFloat narrows it.
//   AsInt / AsLong: integers as they are, reals truncated towards zero; texts as for AsDouble ("12" is 12,
//             "12.9" is 12); out-of-range values saturate; 0 for anything else.
//   AsBool: a boolean; a number is true when not zero; a text "true"/"false" in any letter case, or a number
//             text; false otherwise.
class JsonNode {
public:
    JsonNode();
    explicit JsonNode(Json value);

    // Parses text; malformed text gives a null node and logs an error.
    static JsonNode Parse(std::string_view text);

    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    JsonNode operator[](std::size_t index) const;
    JsonNode operator[](int index) const;

    bool IsMissing() const { return value_ == nullptr; }
    bool IsNull() const; // also true for a missing node
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsBool() const;

    // Children of an array or members of an object; 0 for any other value.
    int Count() const;
    bool HasKey(std::string_view key) const;
    // Member names of an object in their order; empty for any other value.
    std::vector<std::string> Keys() const;
    // The node itself when it is an array (or an object), else a missing node.
    JsonNode AsArray() const;
    JsonNode AsObject() const;
    // Elements of an array or member values of an object, in order.
    std::vector<JsonNode> Children() const;

    std::string AsString() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;

    // The value itself (null for a missing node) and its compact JSON text.
    const Json& Value() const;
    std::string ToString() const;

private:
    JsonNode(std::shared_ptr<const Json> root, const Json* value) : root_(std::move(root)), value_(value) {}

    std::shared_ptr<const Json> root_;
    const Json* value_ = nullptr;
};

} // namespace engine::json
