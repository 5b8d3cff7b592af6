#include "engine/base/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "engine/base/Exception.h"

namespace engine {

namespace {

// The parsed number: value = 0.digits x 10^scale, digits without leading or trailing zeros.
struct ParsedNumber {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpaceSeparator(std::string_view text) {
    return text == " " || text == "\u00A0" || text == "\u202F";
}

// Length of `value` at `pos` of `text`, or 0 when it is not there. A space-like separator (space, no-break
// space, narrow no-break space) matches any of the three, since keyboards type a plain space.
size_t Match(std::string_view text, size_t pos, std::string_view value) {
    if (value.empty() || pos >= text.size())
        return 0;
    if (IsSpaceSeparator(value)) {
        for (std::string_view candidate :
             {std::string_view(" "), std::string_view("\u00A0"), std::string_view("\u202F")}) {
            if (text.substr(pos, candidate.size()) == candidate)
                return candidate.size();
        }
        return 0;
    }
    return text.substr(pos, value.size()) == value ? value.size() : 0;
}

void CheckStyle(NumberStyles style) {
    constexpr int kAll = static_cast<int>(NumberStyles::Any | NumberStyles::AllowHexSpecifier);
    int bits = static_cast<int>(style);
    if ((bits & ~kAll) != 0)
        throw ArgumentException("An undefined NumberStyles value is being used.");
    if (HasFlag(style, NumberStyles::AllowHexSpecifier) && (bits & ~static_cast<int>(NumberStyles::HexNumber)) != 0)
        throw ArgumentException("With the AllowHexSpecifier bit set in the enum bit field, the only other valid bits "
                                "that can be combined into the enum value must be a subset of those in HexNumber.");
}

// The runtime's number grammar: signs, parentheses and currency symbols around the digits, white space where
// the style allows it, group separators only among the integer digits, an optional exponent.
bool ParseNumber(std::string_view text, NumberStyles style, const NumberFormatInfo& info, ParsedNumber& number) {
    constexpr int kStateSign = 1, kStateParens = 2, kStateDigits = 4, kStateNonZero = 8, kStateDecimal = 16,
                  kStateCurrency = 32;
    auto allow = [&](NumberStyles flag) { return HasFlag(style, flag); };

    std::string_view decimalSeparator = info.NumberDecimalSeparator;
    std::string_view groupSeparator = info.NumberGroupSeparator;
    std::string_view currencySymbol;
    bool parsingCurrency = false;
    if (allow(NumberStyles::AllowCurrencySymbol)) {
        currencySymbol = info.CurrencySymbol;
        decimalSeparator = info.CurrencyDecimalSeparator;
        groupSeparator = info.CurrencyGroupSeparator;
        parsingCurrency = true;
    }

    int state = 0;
    size_t p = 0;
    auto at = [&](size_t i) { return i < text.size() ? text[i] : '\0'; };
    auto matchSign = [&](size_t pos, bool& negative) -> size_t {
        if (size_t n = Match(text, pos, info.PositiveSign))
            return n;
        if (size_t n = Match(text, pos, info.NegativeSign)) {
            negative = true;
            return n;
        }
        return 0;
    };

    while (true) {
        char c = at(p);
        size_t n = 0;
        if (!IsWhite(c) || !allow(NumberStyles::AllowLeadingWhite) ||
            ((state & kStateSign) != 0 && (state & kStateCurrency) == 0 && info.NumberNegativePattern != 2)) {
            if (allow(NumberStyles::AllowLeadingSign) && (state & kStateSign) == 0 &&
                (n = matchSign(p, number.negative)) != 0) {
                state |= kStateSign;
                p += n;
                continue;
            }
            if (c == '(' && allow(NumberStyles::AllowParentheses) && (state & kStateSign) == 0) {
                state |= kStateSign | kStateParens;
                number.negative = true;
                ++p;
                continue;
            }
            if (!currencySymbol.empty() && (n = Match(text, p, currencySymbol)) != 0) {
                state |= kStateCurrency;
                currencySymbol = {};
                p += n;
                continue;
            }
            break;
        }
        ++p;
    }

    size_t digitEnd = 0;
    while (true) {
        char c = at(p);
        size_t n = 0;
        if (IsDigit(c)) {
            state |= kStateDigits;
            if (c != '0' || (state & kStateNonZero) != 0) {
                number.digits += c;
                if (c != '0')
                    digitEnd = number.digits.size();
                if ((state & kStateDecimal) == 0)
                    ++number.scale;
                state |= kStateNonZero;
            } else if ((state & kStateDecimal) != 0) {
                --number.scale;
            }
            ++p;
        } else if (allow(NumberStyles::AllowDecimalPoint) && (state & kStateDecimal) == 0 &&
                   ((n = Match(text, p, decimalSeparator)) != 0 ||
                    (parsingCurrency && (state & kStateCurrency) == 0 &&
                     (n = Match(text, p, info.NumberDecimalSeparator)) != 0))) {
            state |= kStateDecimal;
            p += n;
        } else if (allow(NumberStyles::AllowThousands) && (state & kStateDigits) != 0 && (state & kStateDecimal) == 0 &&
                   ((n = Match(text, p, groupSeparator)) != 0 ||
                    (parsingCurrency && (state & kStateCurrency) == 0 &&
                     (n = Match(text, p, info.NumberGroupSeparator)) != 0))) {
            p += n;
        } else {
            break;
        }
    }
    number.digits.resize(digitEnd);

    if ((state & kStateDigits) == 0)
        return false;

    if ((at(p) == 'E' || at(p) == 'e') && allow(NumberStyles::AllowExponent)) {
        size_t start = p++;
        bool negativeExponent = false;
        if (size_t n = Match(text, p, info.PositiveSign)) {
            p += n;
        } else if ((n = Match(text, p, info.NegativeSign)) != 0) {
            p += n;
            negativeExponent = true;
        }
        if (IsDigit(at(p))) {
            int exponent = 0;
            while (IsDigit(at(p))) {
                if (exponent <= 1000)
                    exponent = exponent * 10 + (at(p) - '0');
                else
                    exponent = 9999;
                ++p;
            }
            number.scale += negativeExponent ? -exponent : exponent;
        } else {
            p = start;
        }
    }

    while (p < text.size()) {
        char c = at(p);
        size_t n = 0;
        if (!IsWhite(c) || !allow(NumberStyles::AllowTrailingWhite)) {
            if (allow(NumberStyles::AllowTrailingSign) && (state & kStateSign) == 0 &&
                (n = matchSign(p, number.negative)) != 0) {
                state |= kStateSign;
                p += n;
                continue;
            }
            if (c == ')' && (state & kStateParens) != 0) {
                state &= ~kStateParens;
                ++p;
                continue;
            }
            if (!currencySymbol.empty() && (n = Match(text, p, currencySymbol)) != 0) {
                currencySymbol = {};
                p += n;
                continue;
            }
            break;
        }
        ++p;
    }

    if (p != text.size() || (state & kStateParens) != 0)
        return false;
    if ((state & kStateNonZero) == 0) {
        number.scale = 0;
        if ((state & kStateDecimal) == 0)
            number.negative = false;
    }
    return true;
}

// Hexadecimal digits with optional white space around them, as the value's bits.
bool ParseHex(std::string_view text, NumberStyles style, int bits, uint64_t& value, bool& overflow) {
    size_t begin = 0;
    size_t end = text.size();
    if (HasFlag(style, NumberStyles::AllowLeadingWhite))
        while (begin < end && IsWhite(text[begin]))
            ++begin;
    if (HasFlag(style, NumberStyles::AllowTrailingWhite))
        while (end > begin && IsWhite(text[end - 1]))
            --end;
    if (begin == end)
        return false;
    value = 0;
    overflow = false;
    for (size_t i = begin; i < end; ++i) {
        char c = text[i];
        int digit;
        if (IsDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        if ((value >> (bits - 4)) != 0)
            overflow = true;
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    if (bits < 64)
        value &= (uint64_t(1) << bits) - 1;
    return true;
}

// The integer magnitude of a parsed number; false when it has a fraction or does not fit in 64 bits.
bool Magnitude(const ParsedNumber& number, uint64_t& magnitude) {
    magnitude = 0;
    if (number.scale > 20 || number.scale < static_cast<int>(number.digits.size()))
        return false;
    for (int i = 0; i < number.scale; ++i) {
        uint64_t digit =
            static_cast<size_t>(i) < number.digits.size() ? static_cast<uint64_t>(number.digits[i] - '0') : 0;
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

enum class Outcome { Ok, Format, Overflow };

// Parses a signed or unsigned integer of `bits` bits into its two's-complement bits.
Outcome ParseInteger(std::string_view text, NumberStyles style, const Culture& culture, int bits, bool isSigned,
                     uint64_t& result) {
    CheckStyle(style);
    result = 0;
    if (HasFlag(style, NumberStyles::AllowHexSpecifier)) {
        bool overflow = false;
        if (!ParseHex(text, style, bits, result, overflow))
            return Outcome::Format;
        return overflow ? Outcome::Overflow : Outcome::Ok;
    }
    ParsedNumber number;
    if (!ParseNumber(text, style, culture.NumberFormat(), number))
        return Outcome::Format;
    uint64_t magnitude = 0;
    if (!Magnitude(number, magnitude))
        return Outcome::Overflow;
    uint64_t positiveLimit = isSigned ? (uint64_t(1) << (bits - 1)) - 1
                                      : (bits == 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t(1) << bits) - 1);
    if (number.negative) {
        uint64_t negativeLimit = isSigned ? positiveLimit + 1 : 0;
        if (magnitude > negativeLimit)
            return Outcome::Overflow;
        result = uint64_t(0) - magnitude;
    } else {
        if (magnitude > positiveLimit)
            return Outcome::Overflow;
        result = magnitude;
    }
    return Outcome::Ok;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

// The culture's NaN and infinity symbols and the invariant ones, with an optional sign.
bool ParseSpecialReal(std::string_view text, NumberStyles style, const NumberFormatInfo& info, double& value) {
    size_t begin = 0;
    size_t end = text.size();
    if (HasFlag(style, NumberStyles::AllowLeadingWhite))
        while (begin < end && IsWhite(text[begin]))
            ++begin;
    if (HasFlag(style, NumberStyles::AllowTrailingWhite))
        while (end > begin && IsWhite(text[end - 1]))
            --end;
    std::string_view s = text.substr(begin, end - begin);
    if (s.empty())
        return false;
    auto isInfinity = [&](std::string_view t) {
        return EqualsIgnoreCase(t, info.PositiveInfinitySymbol) || EqualsIgnoreCase(t, "Infinity") || t == "\u221E";
    };
    auto isNaN = [&](std::string_view t) { return EqualsIgnoreCase(t, info.NaNSymbol) || EqualsIgnoreCase(t, "NaN"); };
    if (isInfinity(s)) {
        value = std::numeric_limits<double>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(s, info.NegativeInfinitySymbol) || EqualsIgnoreCase(s, "-Infinity")) {
        value = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (isNaN(s)) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (HasFlag(style, NumberStyles::AllowLeadingSign)) {
        for (const std::string* sign : {&info.PositiveSign, &info.NegativeSign}) {
            if (!sign->empty() && s.substr(0, sign->size()) == *sign) {
                std::string_view rest = s.substr(sign->size());
                bool negative = sign == &info.NegativeSign;
                if (isInfinity(rest)) {
                    value =
                        negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
                    return true;
                }
                if (isNaN(rest)) {
                    value = std::numeric_limits<double>::quiet_NaN();
                    return true;
                }
            }
        }
    }
    return false;
}

template <class Real> bool ParseReal(std::string_view text, NumberStyles style, const Culture& culture, Real& result) {
    CheckStyle(style);
    if (HasFlag(style, NumberStyles::AllowHexSpecifier))
        throw ArgumentException("The number style AllowHexSpecifier is not supported on floating point data types.");
    result = 0;
    const NumberFormatInfo& info = culture.NumberFormat();
    ParsedNumber number;
    if (!ParseNumber(text, style, info, number)) {
        double special = 0;
        if (!ParseSpecialReal(text, style, info, special))
            return false;
        result = static_cast<Real>(special);
        return true;
    }
    if (number.digits.empty()) {
        result = number.negative ? -Real(0) : Real(0);
        return true;
    }
    std::string decimal = "0." + number.digits + "e" + std::to_string(number.scale);
    Real value = 0;
    auto [end, ec] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range)
        value = number.scale > 0 ? std::numeric_limits<Real>::infinity() : Real(0);
    else if (ec != std::errc())
        return false;
    result = number.negative ? -value : value;
    return true;
}

[[noreturn]] void ThrowFormat() {
    throw FormatException("Input string was not in a correct format.");
}

template <class T>
T ParseOrThrow(std::string_view text, NumberStyles style, const Culture& culture, int bits, bool isSigned,
               const char* overflowMessage) {
    uint64_t bitsValue = 0;
    switch (ParseInteger(text, style, culture, bits, isSigned, bitsValue)) {
    case Outcome::Format:
        ThrowFormat();
    case Outcome::Overflow:
        throw OverflowException(overflowMessage);
    case Outcome::Ok:
        break;
    }
    return static_cast<T>(bitsValue);
}

constexpr const char* kInt32Overflow = "Value was either too large or too small for an Int32.";
constexpr const char* kInt64Overflow = "Value was either too large or too small for an Int64.";
constexpr const char* kUInt64Overflow = "Value was either too large or too small for a UInt64.";

} // namespace

int32_t ParseInt32(std::string_view text, NumberStyles style, const Culture& culture) {
    return ParseOrThrow<int32_t>(text, style, culture, 32, true, kInt32Overflow);
}

int64_t ParseInt64(std::string_view text, NumberStyles style, const Culture& culture) {
    return ParseOrThrow<int64_t>(text, style, culture, 64, true, kInt64Overflow);
}

uint64_t ParseUInt64(std::string_view text, NumberStyles style, const Culture& culture) {
    return ParseOrThrow<uint64_t>(text, style, culture, 64, false, kUInt64Overflow);
}

float ParseSingle(std::string_view text, NumberStyles style, const Culture& culture) {
    float result = 0;
    if (!ParseReal(text, style, culture, result))
        ThrowFormat();
    return result;
}

double ParseDouble(std::string_view text, NumberStyles style, const Culture& culture) {
    double result = 0;
    if (!ParseReal(text, style, culture, result))
        ThrowFormat();
    return result;
}

bool TryParseInt32(std::string_view text, NumberStyles style, const Culture& culture, int32_t& result) {
    uint64_t bits = 0;
    bool ok = ParseInteger(text, style, culture, 32, true, bits) == Outcome::Ok;
    result = ok ? static_cast<int32_t>(static_cast<uint32_t>(bits)) : 0;
    return ok;
}

bool TryParseInt64(std::string_view text, NumberStyles style, const Culture& culture, int64_t& result) {
    uint64_t bits = 0;
    bool ok = ParseInteger(text, style, culture, 64, true, bits) == Outcome::Ok;
    result = ok ? static_cast<int64_t>(bits) : 0;
    return ok;
}

bool TryParseUInt64(std::string_view text, NumberStyles style, const Culture& culture, uint64_t& result) {
    uint64_t bits = 0;
    bool ok = ParseInteger(text, style, culture, 64, false, bits) == Outcome::Ok;
    result = ok ? bits : 0;
    return ok;
}

bool TryParseSingle(std::string_view text, NumberStyles style, const Culture& culture, float& result) {
    if (ParseReal(text, style, culture, result))
        return true;
    result = 0;
    return false;
}

bool TryParseDouble(std::string_view text, NumberStyles style, const Culture& culture, double& result) {
    if (ParseReal(text, style, culture, result))
        return true;
    result = 0;
    return false;
}

} // namespace engine
