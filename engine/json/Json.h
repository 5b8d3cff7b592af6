#pragma once

#include "engine/base/Exception.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

// The loosely typed value every JSON reader produces: objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

// A JSON text that cannot be parsed, or a value whose kind or range does not fit the member it is read into.
// The message names the record, the member path and the expected kind.
class JsonException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

// Parses JSON text; malformed text fails with JsonException (message carries the position). Text nested deeper
// than 512 levels counts as malformed: values are copied and written recursively. Parsing takes time linear in
// the text, however many keys an object has (a repeated key keeps its first place and takes the last value);
// the objects it answers still look keys up by scanning, so a reader walks a large object rather than calling
// find() on it for each of many keys. Every JSON reader parses through here or TryParse.
Json Parse(std::string_view text);

// Parses JSON text; malformed text gives std::nullopt and, when `error` is given, the reason.
std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);

// Parses JSON text; malformed text gives a null value and logs an error naming the reason.
Json ParseLoose(std::string_view text);

// Compact text of a value: no spaces, object keys in insertion order. Bytes that are not valid UTF-8 in texts
// are replaced by U+FFFD instead of failing, so writing a record never throws.
std::string Dump(const Json& value);

// "null", "a boolean", "an integer", "a real", "a text", "an array" or "an object", for error messages.
std::string_view KindName(const Json& value);

// The value as an int when it is a JSON integer within int's range, or (with truncateReals) a finite real whose
// integer part is within it; std::nullopt for anything else, so a number from outside never wraps or overflows.
std::optional<int> IntInRange(const Json& value, bool truncateReals = false);

// The double stored for a 32-bit real: the shortest decimal that reads back as the same float (0.1f is
// stored as 0.1, not 0.10000000149011612), so the text stays short and a float member reads back equal.
double FloatToJsonNumber(float value);

} // namespace engine::json
