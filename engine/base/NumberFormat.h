#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Culture.h"

namespace engine {

// Number to text with standard and custom format strings, as listed below.
//
// Standard formats (a letter and an optional precision): D (integers), E, F, G, N, P, R (reals), X (integers;
// negative values as two's complement of their width). An empty format is G: integers in full, float with 7
// and double with 15 significant digits, in exponent form ("1.234568E+07") when the exponent reaches the
// precision or falls below -4. Digits are rounded half away from zero. NaN and infinities give the culture's
// symbols; -0 prints as 0.
//
// Anything else is a custom format: "0" and "#" digit placeholders, "." decimal point, "," grouping (or
// scaling by 1000 right before the point), "%" and "\u2030", "E0"/"E+0"/"e-0" exponents, "\\" escapes, quoted
// literals and up to three ";"-separated sections (positive; negative; zero).
//
// An unknown standard format letter, or D/X on a real, throws FormatException("Format specifier was invalid.").
std::string ToString(int32_t value, std::string_view format, const Culture& culture);
std::string ToString(uint32_t value, std::string_view format, const Culture& culture);
std::string ToString(int64_t value, std::string_view format, const Culture& culture);
std::string ToString(uint64_t value, std::string_view format, const Culture& culture);
std::string ToString(float value, std::string_view format, const Culture& culture);
std::string ToString(double value, std::string_view format, const Culture& culture);

inline std::string ToString(int32_t value, std::string_view format = {}) {
    return ToString(value, format, Culture::Current());
}
inline std::string ToString(uint32_t value, std::string_view format = {}) {
    return ToString(value, format, Culture::Current());
}
inline std::string ToString(int64_t value, std::string_view format = {}) {
    return ToString(value, format, Culture::Current());
}
inline std::string ToString(uint64_t value, std::string_view format = {}) {
    return ToString(value, format, Culture::Current());
}
inline std::string ToString(float value, std::string_view format = {}) {
    return ToString(value, format, Culture::Current());
}
inline std::string ToString(double value, std::string_view format = {}) {
    return ToString(value, format, Culture::Current());
}
inline std::string ToString(int32_t value, const Culture& culture) {
    return ToString(value, {}, culture);
}
inline std::string ToString(uint32_t value, const Culture& culture) {
    return ToString(value, {}, culture);
}
inline std::string ToString(int64_t value, const Culture& culture) {
    return ToString(value, {}, culture);
}
inline std::string ToString(uint64_t value, const Culture& culture) {
    return ToString(value, {}, culture);
}
inline std::string ToString(float value, const Culture& culture) {
    return ToString(value, {}, culture);
}
inline std::string ToString(double value, const Culture& culture) {
    return ToString(value, {}, culture);
}

// "True" or "False". Only a real bool matches, so pointers do not convert to it.
template <std::same_as<bool> B> std::string ToString(B value) {
    return value ? "True" : "False";
}

namespace number_detail {
// Formats an integer given its magnitude, sign, two's-complement bits (for X) and significant digits (for G).
std::string FormatInteger(uint64_t magnitude, bool negative, uint64_t bits, int precision, std::string_view format,
                          const Culture& culture);
} // namespace number_detail

// Other integer widths (short, long long, unsigned char, ...) format as their own width: -1 as a short is "FFFF".
template <class T>
concept OtherInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, int32_t> &&
    !std::same_as<T, uint32_t> && !std::same_as<T, int64_t> && !std::same_as<T, uint64_t>;

template <OtherInteger T> std::string ToString(T value, std::string_view format, const Culture& culture) {
    using Unsigned = std::make_unsigned_t<T>;
    bool negative = false;
    uint64_t magnitude = static_cast<uint64_t>(value);
    if constexpr (std::is_signed_v<T>) {
        negative = value < 0;
        if (negative)
            magnitude = uint64_t(0) - static_cast<uint64_t>(static_cast<int64_t>(value));
    }
    constexpr int precision = sizeof(T) == 1        ? 3
                              : sizeof(T) == 2      ? 5
                              : sizeof(T) == 4      ? 10
                              : std::is_signed_v<T> ? 19
                                                    : 20;
    return number_detail::FormatInteger(magnitude, negative, static_cast<Unsigned>(value), precision, format, culture);
}
template <OtherInteger T> std::string ToString(T value, std::string_view format = {}) {
    return ToString(value, format, Culture::Current());
}

} // namespace engine
