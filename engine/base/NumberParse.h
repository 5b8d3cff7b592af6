#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Culture.h"

namespace engine {

// What a number text may contain besides digits. The flags combine; the combined values below are the usual
// styles (Integer, Number, Float, Currency, Any, HexNumber).
enum class NumberStyles : int {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    AllowHexSpecifier = 512,
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    HexNumber = AllowLeadingWhite | AllowTrailingWhite | AllowHexSpecifier,
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Float = Integer | AllowDecimalPoint | AllowExponent,
    Currency = Number | AllowParentheses | AllowCurrencySymbol,
    Any = Currency | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(NumberStyles styles, NumberStyles flag) {
    return (styles & flag) == flag;
}

// The default style of real parsing.
inline constexpr NumberStyles FloatAndThousands = NumberStyles::Float | NumberStyles::AllowThousands;

// Integer parsing. Text that does not match the style throws FormatException("Input string was not in a correct
// format."); a value out of range, or a non-zero fraction where a decimal point is allowed, throws
// OverflowException("Value was either too large or too small for an Int32." / "... for an Int64." /
// "... for a UInt64."). The default style is Integer: white space around, a leading sign, digits.
int32_t ParseInt32(std::string_view text, NumberStyles style, const Culture& culture);
int64_t ParseInt64(std::string_view text, NumberStyles style, const Culture& culture);
uint64_t ParseUInt64(std::string_view text, NumberStyles style, const Culture& culture);
inline int32_t ParseInt32(std::string_view text, const Culture& culture) {
    return ParseInt32(text, NumberStyles::Integer, culture);
}
inline int64_t ParseInt64(std::string_view text, const Culture& culture) {
    return ParseInt64(text, NumberStyles::Integer, culture);
}
inline uint64_t ParseUInt64(std::string_view text, const Culture& culture) {
    return ParseUInt64(text, NumberStyles::Integer, culture);
}
inline int32_t ParseInt32(std::string_view text) {
    return ParseInt32(text, Culture::Current());
}
inline int64_t ParseInt64(std::string_view text) {
    return ParseInt64(text, Culture::Current());
}
inline uint64_t ParseUInt64(std::string_view text) {
    return ParseUInt64(text, Culture::Current());
}

// Real parsing; the default style is Float | AllowThousands. Values beyond the range give +/-Infinity (and
// tiny ones 0); the culture's NaN and infinity symbols, and "NaN"/"Infinity"/"-Infinity" in any case, are read.
// Bad text throws FormatException.
float ParseSingle(std::string_view text, NumberStyles style, const Culture& culture);
double ParseDouble(std::string_view text, NumberStyles style, const Culture& culture);
inline float ParseSingle(std::string_view text, const Culture& culture) {
    return ParseSingle(text, FloatAndThousands, culture);
}
inline double ParseDouble(std::string_view text, const Culture& culture) {
    return ParseDouble(text, FloatAndThousands, culture);
}
inline float ParseSingle(std::string_view text) {
    return ParseSingle(text, Culture::Current());
}
inline double ParseDouble(std::string_view text) {
    return ParseDouble(text, Culture::Current());
}

// The Try forms answer false (and set result to 0) where the Parse forms throw.
bool TryParseInt32(std::string_view text, NumberStyles style, const Culture& culture, int32_t& result);
bool TryParseInt64(std::string_view text, NumberStyles style, const Culture& culture, int64_t& result);
bool TryParseUInt64(std::string_view text, NumberStyles style, const Culture& culture, uint64_t& result);
bool TryParseSingle(std::string_view text, NumberStyles style, const Culture& culture, float& result);
bool TryParseDouble(std::string_view text, NumberStyles style, const Culture& culture, double& result);

inline bool TryParseInt32(std::string_view text, int32_t& result) {
    return TryParseInt32(text, NumberStyles::Integer, Culture::Current(), result);
}
inline bool TryParseInt64(std::string_view text, int64_t& result) {
    return TryParseInt64(text, NumberStyles::Integer, Culture::Current(), result);
}
inline bool TryParseUInt64(std::string_view text, uint64_t& result) {
    return TryParseUInt64(text, NumberStyles::Integer, Culture::Current(), result);
}
inline bool TryParseSingle(std::string_view text, float& result) {
    return TryParseSingle(text, FloatAndThousands, Culture::Current(), result);
}
inline bool TryParseDouble(std::string_view text, double& result) {
    return TryParseDouble(text, FloatAndThousands, Culture::Current(), result);
}

// Overloaded by result type, for generic callers.
inline bool TryParse(std::string_view text, int32_t& result) {
    return TryParseInt32(text, result);
}
inline bool TryParse(std::string_view text, int64_t& result) {
    return TryParseInt64(text, result);
}
inline bool TryParse(std::string_view text, uint64_t& result) {
    return TryParseUInt64(text, result);
}
inline bool TryParse(std::string_view text, float& result) {
    return TryParseSingle(text, result);
}
inline bool TryParse(std::string_view text, double& result) {
    return TryParseDouble(text, result);
}
inline bool TryParse(std::string_view text, NumberStyles style, const Culture& culture, int32_t& result) {
    return TryParseInt32(text, style, culture, result);
}
inline bool TryParse(std::string_view text, NumberStyles style, const Culture& culture, int64_t& result) {
    return TryParseInt64(text, style, culture, result);
}
inline bool TryParse(std::string_view text, NumberStyles style, const Culture& culture, uint64_t& result) {
    return TryParseUInt64(text, style, culture, result);
}
inline bool TryParse(std::string_view text, NumberStyles style, const Culture& culture, float& result) {
    return TryParseSingle(text, style, culture, result);
}
inline bool TryParse(std::string_view text, NumberStyles style, const Culture& culture, double& result) {
    return TryParseDouble(text, style, culture, result);
}

} // namespace engine
