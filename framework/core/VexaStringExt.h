#pragma once

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberParse.h"
#include "engine/base/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vexa_string_detail {

bool ParseBool(std::string_view text);

// A piece of text as a T, read in the current culture: integers
// with white space around and a leading sign, reals also with decimal separator, exponent and groups, booleans
// "True"/"False" in any letter case; a text stays as it is. Bad text fails with FormatException, a value out of
// range with OverflowException.
template <class T> T ChangeType(std::string_view piece) {
    const engine::Culture& culture = engine::Culture::Current();
    if constexpr (std::same_as<T, std::string>) {
        return std::string(piece);
    } else if constexpr (std::same_as<T, bool>) {
        return ParseBool(piece);
    } else if constexpr (std::same_as<T, int32_t>) {
        return engine::ParseInt32(piece, engine::NumberStyles::Integer, culture);
    } else if constexpr (std::same_as<T, int64_t>) {
        return engine::ParseInt64(piece, engine::NumberStyles::Integer, culture);
    } else if constexpr (std::same_as<T, uint64_t>) {
        return engine::ParseUInt64(piece, engine::NumberStyles::Integer, culture);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        const int64_t value = engine::ParseInt64(piece, engine::NumberStyles::Integer, culture);
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
            throw engine::OverflowException();
        return static_cast<T>(value);
    } else if constexpr (std::is_integral_v<T>) {
        const uint64_t value = engine::ParseUInt64(piece, engine::NumberStyles::Integer, culture);
        if (value > std::numeric_limits<T>::max())
            throw engine::OverflowException();
        return static_cast<T>(value);
    } else if constexpr (std::same_as<T, float>) {
        return engine::ParseSingle(piece, engine::FloatAndThousands, culture);
    } else if constexpr (std::same_as<T, double>) {
        return engine::ParseDouble(piece, engine::FloatAndThousands, culture);
    } else {
        static_assert(sizeof(T) == 0, "no text conversion for this type");
    }
}

// Pieces between every occurrence of `separator`, empty pieces kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
// The UTF-8 form of one character.
std::string Encode(char32_t c);

} // namespace vexa_string_detail

// Extension-style functions on a text. Positions count UTF-16 code units.
class VexaStringExt {
public:
    // True for null or the empty text.
    static bool IsNullOrEmpty(const char* target) { return target == nullptr || *target == '\0'; }
    static bool IsNullOrEmpty(const std::string& target) { return target.empty(); }
    static bool IsNullOrEmpty(std::string_view target) { return target.empty(); }
    static bool IsNullOrEmpty(const std::optional<std::string>& target) { return !target || target->empty(); }

    // Splits at every `separator` (empty pieces kept) and converts each piece to T.
    template <class T> static std::vector<T> ToArray(std::string_view target, char32_t separator) {
        std::vector<T> result;
        for (std::string_view piece : vexa_string_detail::Split(target, vexa_string_detail::Encode(separator)))
            result.push_back(vexa_string_detail::ChangeType<T>(piece));
        return result;
    }

    // Each converted piece mapped to its 1-based position; two pieces with the same value fail with
    // ArgumentException.
    template <class T> static engine::OrderedMap<T, int32_t> ToDictionary(std::string_view target, char32_t separator) {
        engine::OrderedMap<T, int32_t> result;
        int32_t position = 0;
        for (std::string_view piece : vexa_string_detail::Split(target, vexa_string_detail::Encode(separator)))
            result.Add(vexa_string_detail::ChangeType<T>(piece), ++position);
        return result;
    }

    // Every backslash followed by "n" becomes a line feed.
    static std::string ToWrap(std::string_view target);
    // Every "\u3000" escape text becomes the ideographic space U+3000.
    static std::string ToBlank(std::string_view target);
    // Removes every Unicode white-space character.
    static std::string RemoveWhitespace(std::string_view target);
    // Positions of every occurrence of `value`, ascending.
    static std::vector<int32_t> AllIndexOf(std::string_view target, char32_t value);
};
