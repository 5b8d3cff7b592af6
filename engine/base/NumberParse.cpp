/*
 * Turns text into 32-bit and 64-bit integers, floats and doubles under a set of style flags and a
 * culture's number symbols. Decimal text runs through one scanner that collects raw digits, sign
 * and exponent, and the result is then reduced to significant digits plus a power of ten. Integers
 * are rebuilt from those digits with range checks, while reals go through std::from_chars, with
 * infinity and NaN words tried once the numeric scan has failed. Hexadecimal text bypasses the
 * scanner and is read directly as bits. The public functions differ in how they report failure:
 * the Parse group throws, the TryParse group returns false with a zero result.
 */
#include "engine/base/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "engine/base/AsciiText.h"
#include "engine/base/Exception.h"

namespace engine {

namespace {

// The parsed number: value = 0.digits x 10^scale, digits without leading or trailing zeros.
struct ParsedNumber {
    // Empty means the value is zero, a case the integer and real paths both rely on.
    std::string digits;
    // May be negative or larger than the digit count: "5" with scale -1 is 0.05, and "12" with
    // scale 4 is 1200.
    int scale = 0;
    bool negative = false;
};

// Space and the control characters tab through carriage return. It looks at a single byte, so
// multi-byte spaces such as U+00A0 do not count as white here.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The text without the white space around it that the style allows.
std::string_view TrimAllowedWhite(std::string_view text, NumberStyles style) {
    size_t begin = 0;
    size_t end = text.size();
    if (HasFlag(style, NumberStyles::AllowLeadingWhite))
        while (begin < end && IsWhite(text[begin]))
            ++begin;
    // The bound is the already advanced begin, so text made up entirely of white space yields an
    // empty view instead of the two ends crossing.
    if (HasFlag(style, NumberStyles::AllowTrailingWhite))
        while (end > begin && IsWhite(text[end - 1]))
            --end;
    return text.substr(begin, end - begin);
}

// These are the group separators that may stand in for one another when matching.
bool IsSpaceSeparator(std::string_view text) {
    return text == " " || text == "\u00A0" || text == "\u202F";
}

// Length of `value` at `pos` of `text`, or 0 when it is not there. A space-like separator (space, no-break
// space, narrow no-break space) matches any of the three, since keyboards type a plain space.
size_t Match(std::string_view text, size_t pos, std::string_view value) {
    // Callers take 0 as "not found", so an empty culture symbol must end here; otherwise it would
    // compare equal at any position. The position check also keeps substr from throwing past the
    // end.
    if (value.empty() || pos >= text.size())
        return 0;
    if (IsSpaceSeparator(value)) {
        for (std::string_view candidate :
             {std::string_view(" "), std::string_view("\u00A0"), std::string_view("\u202F")}) {
            // The returned length is that of the spelling found in the text, not of the culture's
            // symbol: a plain space standing for U+00A0 advances one byte, not two.
            if (text.substr(pos, candidate.size()) == candidate)
                return candidate.size();
        }
        return 0;
    }
    return text.substr(pos, value.size()) == value ? value.size() : 0;
}

// Runs before any text is read, so a bad style throws ArgumentException whatever the input is,
// from the TryParse functions as well.
void CheckStyle(NumberStyles style) {
    constexpr int kAll = static_cast<int>(NumberStyles::Any | NumberStyles::AllowHexSpecifier);
    int bits = static_cast<int>(style);
    if ((bits & ~kAll) != 0)
        throw ArgumentException("An undefined NumberStyles value is being used.");
    if (HasFlag(style, NumberStyles::AllowHexSpecifier) && (bits & ~static_cast<int>(NumberStyles::HexNumber)) != 0)
        throw ArgumentException("With the AllowHexSpecifier bit set in the enum bit field, the only other valid bits "
                                "that can be combined into the enum value must be a subset of those in HexNumber.");
}

// What the scan of a number text found, before it is reduced to significant digits and a scale.
struct NumberParts {
    // Digits as written, without group separators.
    std::string integerDigits;
    std::string fractionDigits;
    // Kept apart from fractionDigits because "-0." and "-0" are treated differently although
    // neither has fraction digits.
    bool hasDecimalPoint = false;
    bool negative = false;
    // The written exponent; one of more than four digits reads as 9999.
    int exponent = 0;
};

// Reads a number text in the grammar of NumberStyles: signs, parentheses and currency symbols around the digits,
// white space where the style allows it, group separators only among the integer digits, an optional exponent.
class NumberScanner {
public:
    // The views and m_info refer to the caller's text and format info, so both must outlive the
    // scanner. The currency symbol stays empty unless the style allows one, which by itself turns
    // currency matching off. Scan state is not reset, so each text needs a new scanner.
    NumberScanner(std::string_view text, NumberStyles style, const NumberFormatInfo& info)
        : m_text(text), m_style(style), m_info(info), m_decimalSeparator(info.NumberDecimalSeparator),
          m_groupSeparator(info.NumberGroupSeparator) {
        if (Allows(NumberStyles::AllowCurrencySymbol)) {
            m_currencySymbol = info.CurrencySymbol;
            m_decimalSeparator = info.CurrencyDecimalSeparator;
            m_groupSeparator = info.CurrencyGroupSeparator;
            m_parsingCurrency = true;
        }
    }

    // False when the text is not a number of the style.
    bool Scan(NumberParts& parts) {
        // The steps share m_pos and must run in this order, each stopping at the first character
        // it cannot use. Success therefore means that all text was consumed and an opening
        // parenthesis was closed: "(5" and "5x" both fail at the final check.
        ScanLeading(parts);
        if (!ScanDigits(parts))
            return false;
        ScanExponent(parts);
        ScanTrailing(parts);
        return m_pos == m_text.size() && !m_inParentheses;
    }

private:
    bool Allows(NumberStyles flag) const { return HasFlag(m_style, flag); }
    // Reading past the end gives '\0', which is neither a digit nor an 'E', so the scanning loops
    // end without a separate length check.
    char At(size_t i) const { return i < m_text.size() ? m_text[i] : '\0'; }

    // Returns the length of the sign without moving m_pos; the caller advances. The flag is
    // written just for a negative sign, so a plus leaves it as it was.
    size_t MatchSign(bool& negative) const {
        if (size_t n = Match(m_text, m_pos, m_info.PositiveSign))
            return n;
        if (size_t n = Match(m_text, m_pos, m_info.NegativeSign)) {
            negative = true;
            return n;
        }
        return 0;
    }

    // A separator of the style, or, while reading a currency before its symbol is seen, the plain number one.
    size_t MatchSeparator(std::string_view styleSeparator, std::string_view numberSeparator) const {
        if (size_t n = Match(m_text, m_pos, styleSeparator))
            return n;
        // m_sawCurrency is set by a symbol before the digits. After such a symbol only the
        // currency separators count; without it the text may still be a plain number, so both sets
        // are accepted.
        return m_parsingCurrency && !m_sawCurrency ? Match(m_text, m_pos, numberSeparator) : 0;
    }

    // The currency symbol is read at most once, before or after the digits.
    size_t MatchCurrency() {
        size_t n = m_currencySymbol.empty() ? 0 : Match(m_text, m_pos, m_currencySymbol);
        // Clearing the symbol makes later calls return 0, so "$5$" leaves its last character
        // unread and the scan fails.
        if (n != 0)
            m_currencySymbol = {};
        return n;
    }

    // Accepts signs, parentheses, the currency symbol and white space in any order until something
    // else appears. A sign and an opening parenthesis share m_sawSign, so "(-5)" stops at the
    // minus and then fails for lack of a digit.
    void ScanLeading(NumberParts& parts) {
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            // White space after a sign is kept only where the culture writes "- 5" or a currency came first.
            const bool skipWhite = IsWhite(c) && Allows(NumberStyles::AllowLeadingWhite) &&
                                   !(m_sawSign && !m_sawCurrency && m_info.NumberNegativePattern != 2);
            size_t n = 0;
            if (skipWhite) {
                ++m_pos;
            } else if (Allows(NumberStyles::AllowLeadingSign) && !m_sawSign && (n = MatchSign(parts.negative)) != 0) {
                m_sawSign = true;
                m_pos += n;
            } else if (c == '(' && Allows(NumberStyles::AllowParentheses) && !m_sawSign) {
                m_sawSign = m_inParentheses = true;
                parts.negative = true;
                ++m_pos;
            } else if ((n = MatchCurrency()) != 0) {
                m_sawCurrency = true;
                m_pos += n;
            } else {
                return;
            }
        }
    }

    // Needs at least one digit on either side of the decimal point: ".5" and "5." pass, "." does
    // not. Group sizes are not checked, so "1,2,,3" reads as 123 where "," is the group separator.
    bool ScanDigits(NumberParts& parts) {
        bool sawDigit = false;
        while (true) {
            const char c = At(m_pos);
            size_t n = 0;
            if (IsAsciiDigit(c)) {
                sawDigit = true;
                (parts.hasDecimalPoint ? parts.fractionDigits : parts.integerDigits) += c;
                ++m_pos;
            } else if (Allows(NumberStyles::AllowDecimalPoint) && !parts.hasDecimalPoint &&
                       (n = MatchSeparator(m_decimalSeparator, m_info.NumberDecimalSeparator)) != 0) {
                parts.hasDecimalPoint = true;
                m_pos += n;
            } else if (Allows(NumberStyles::AllowThousands) && sawDigit && !parts.hasDecimalPoint &&
                       (n = MatchSeparator(m_groupSeparator, m_info.NumberGroupSeparator)) != 0) {
                m_pos += n;
            } else {
                return sawDigit;
            }
        }
    }

    // An exponent that is not followed by a digit is not one: the 'E' is left for the trailing text.
    void ScanExponent(NumberParts& parts) {
        if ((At(m_pos) != 'E' && At(m_pos) != 'e') || !Allows(NumberStyles::AllowExponent))
            return;
        // Works on a local position and stores it in m_pos only after a digit is found. With the
        // currency symbol "EUR", the text "5EUR" thus keeps its 'E' for ScanTrailing.
        size_t p = m_pos + 1;
        bool negative = false;
        if (size_t n = Match(m_text, p, m_info.PositiveSign)) {
            p += n;
        } else if ((n = Match(m_text, p, m_info.NegativeSign)) != 0) {
            p += n;
            negative = true;
        }
        if (!IsAsciiDigit(At(p)))
            return;
        int exponent = 0;
        while (IsAsciiDigit(At(p))) {
            // The cap keeps a long exponent from overflowing int while the remaining digits are
            // still consumed. "1E99999" goes 9, 99, 999, 9999, 9999.
            exponent = exponent <= 1000 ? exponent * 10 + (At(p) - '0') : 9999;
            ++p;
        }
        parts.exponent = negative ? -exponent : exponent;
        m_pos = p;
    }

    // The sign state carries over from ScanLeading, so "-5-" keeps its second minus unread and is
    // rejected, as is a closing parenthesis with no opening one.
    void ScanTrailing(NumberParts& parts) {
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            size_t n = 0;
            if (IsWhite(c) && Allows(NumberStyles::AllowTrailingWhite)) {
                ++m_pos;
            } else if (Allows(NumberStyles::AllowTrailingSign) && !m_sawSign && (n = MatchSign(parts.negative)) != 0) {
                m_sawSign = true;
                m_pos += n;
            } else if (c == ')' && m_inParentheses) {
                m_inParentheses = false;
                ++m_pos;
            } else if ((n = MatchCurrency()) != 0) {
                m_pos += n;
            } else {
                return;
            }
        }
    }

    std::string_view m_text;
    NumberStyles m_style;
    const NumberFormatInfo& m_info;
    std::string_view m_decimalSeparator;
    std::string_view m_groupSeparator;
    std::string_view m_currencySymbol;
    bool m_parsingCurrency = false;
    // Byte offset of the next unread character, advanced by each scan step.
    size_t m_pos = 0;
    // Set by a leading sign, a trailing sign or an opening parenthesis, so that a number has at
    // most one of them.
    bool m_sawSign = false;
    bool m_inParentheses = false;
    bool m_sawCurrency = false;
};

// Reduces scanned parts to significant digits and a scale; zero has no digits, scale 0 and, unless written with a
// decimal point ("-0.0"), no sign.
ParsedNumber ToParsedNumber(const NumberParts& parts) {
    ParsedNumber number;
    number.negative = parts.negative;
    const std::string all = parts.integerDigits + parts.fractionDigits;
    const size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) {
        if (!parts.hasDecimalPoint)
            number.negative = false;
        return number;
    }
    const size_t last = all.find_last_not_of('0');
    number.digits = all.substr(first, last - first + 1);
    // Leading zeros in the integer part reduce the scale, and zeros right after the point make it
    // negative. "007.250" gives digits "725" and scale 3 - 2 = 1, so 7.25; "0.05" gives "5" and 1
    // - 2 = -1.
    number.scale = static_cast<int>(parts.integerDigits.size()) - static_cast<int>(first) + parts.exponent;
    return number;
}

// On failure `number` is left untouched.
bool ParseNumber(std::string_view text, NumberStyles style, const NumberFormatInfo& info, ParsedNumber& number) {
    NumberParts parts;
    if (!NumberScanner(text, style, info).Scan(parts))
        return false;
    number = ToParsedNumber(parts);
    return true;
}

// Hexadecimal digits with optional white space around them, as the value's bits.
bool ParseHex(std::string_view text, NumberStyles style, int bits, uint64_t& value, bool& overflow) {
    const std::string_view digits = TrimAllowedWhite(text, style);
    if (digits.empty())
        return false;
    value = 0;
    overflow = false;
    // The loop goes on after an overflow so that a bad digit further along is still reported as a
    // format error, which takes precedence.
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        // A set top nibble is about to be shifted out. Testing the value instead of counting
        // digits lets leading zeros through: for 32 bits "0FFFFFFFF" fits and "1FFFFFFFF"
        // overflows.
        if ((value >> (bits - 4)) != 0)
            overflow = true;
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    // Drops bits above the width, which are present only after an overflow. The 64-bit case is
    // left out because shifting a 64-bit value by 64 is undefined.
    if (bits < 64)
        value &= (uint64_t(1) << bits) - 1;
    return true;
}

// The integer magnitude of a parsed number; false when it has a fraction or does not fit in 64 bits.
bool Magnitude(const ParsedNumber& number, uint64_t& magnitude) {
    magnitude = 0;
    // The largest 64-bit value has 20 digits, which also bounds the loop below. A scale smaller
    // than the digit count means a fraction: "1.5" has two digits and scale 1, while "1.0" was
    // reduced to one digit and passes.
    if (number.scale > 20 || number.scale < static_cast<int>(number.digits.size()))
        return false;
    for (int i = 0; i < number.scale; ++i) {
        // Positions past the stored digits are the trailing zeros that were stripped: "12" with
        // scale 4 builds 1, 12, 120, 1200.
        uint64_t digit =
            static_cast<size_t>(i) < number.digits.size() ? static_cast<uint64_t>(number.digits[i] - '0') : 0;
        // Checked before multiplying, since unsigned arithmetic would wrap silently.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

// Format means the text does not follow the style's grammar. Overflow means it does, but the value
// is out of range or has a fraction.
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
    // The 64-bit unsigned limit is spelled out because a shift by 64 is undefined. For 32 signed
    // bits the limit is 2147483647, and the negative side gets one more, 2147483648.
    uint64_t positiveLimit = isSigned ? (uint64_t(1) << (bits - 1)) - 1
                                      : (bits == 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t(1) << bits) - 1);
    if (number.negative) {
        // An unsigned type still accepts a negative zero such as "-0.0", whose magnitude is 0.
        uint64_t negativeLimit = isSigned ? positiveLimit + 1 : 0;
        if (magnitude > negativeLimit)
            return Outcome::Overflow;
        // Negated modulo 2^64, so -5 sets all the upper bits too; narrowing to 32 bits in the
        // caller keeps the right value.
        result = uint64_t(0) - magnitude;
    } else {
        if (magnitude > positiveLimit)
            return Outcome::Overflow;
        result = magnitude;
    }
    return Outcome::Ok;
}

// The culture's NaN and infinity symbols and the invariant ones, with an optional sign.
bool ParseSpecialReal(std::string_view text, NumberStyles style, const NumberFormatInfo& info, double& value) {
    const std::string_view s = TrimAllowedWhite(text, style);
    if (s.empty())
        return false;
    auto isInfinity = [&](std::string_view t) {
        return EqualsIgnoreCaseAscii(t, info.PositiveInfinitySymbol) || EqualsIgnoreCaseAscii(t, "Infinity") ||
               t == "\u221E";
    };
    auto isNaN = [&](std::string_view t) {
        return EqualsIgnoreCaseAscii(t, info.NaNSymbol) || EqualsIgnoreCaseAscii(t, "NaN");
    };
    if (isInfinity(s)) {
        value = std::numeric_limits<double>::infinity();
        return true;
    }
    // Matched whole and ahead of the sign handling, so these spellings work even when the style
    // does not allow a leading sign.
    if (EqualsIgnoreCaseAscii(s, info.NegativeInfinitySymbol) || EqualsIgnoreCaseAscii(s, "-Infinity")) {
        value = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (isNaN(s)) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (HasFlag(style, NumberStyles::AllowLeadingSign)) {
        // Iterates over pointers so that the address tells which sign matched. An empty sign is
        // skipped because it would be a prefix of any text.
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

// Tries the numeric grammar first and the special words second. The result is set to zero up
// front, so it is zero when the text turns out to be invalid.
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
        // The sign survives here for text such as "-0.0", giving negative zero; "-0" has already
        // lost its sign in ToParsedNumber.
        result = number.negative ? -Real(0) : Real(0);
        return true;
    }
    // Rewrites the number in a fixed form that from_chars reads regardless of culture or C locale:
    // "12.5" becomes "0.125e2". Parsing straight into Real rounds a float once instead of going
    // through double.
    std::string decimal = "0." + number.digits + "e" + std::to_string(number.scale);
    Real value = 0;
    auto [end, ec] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    (void)end;
    // from_chars reports too large and too small with the same error and leaves the value
    // unchanged, so the scale decides. "1E400" has scale 401 and becomes infinity; "1E-400" has
    // scale -399 and becomes zero.
    if (ec == std::errc::result_out_of_range)
        value = number.scale > 0 ? std::numeric_limits<Real>::infinity() : Real(0);
    else if (ec != std::errc())
        return false;
    // The sign is applied last, so overflow can give negative infinity and underflow negative
    // zero.
    result = number.negative ? -value : value;
    return true;
}

[[noreturn]] void ThrowFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// Maps the outcome to an exception, with the overflow text supplied by the caller. The final cast
// narrows the two's-complement bits to T.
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

// With a hexadecimal style the digits are the raw bits, so "FFFFFFFF" gives -1 instead of an
// overflow.
int32_t ParseInt32(std::string_view text, NumberStyles style, const Culture& culture) {
    return ParseOrThrow<int32_t>(text, style, culture, 32, true, kInt32Overflow);
}

int64_t ParseInt64(std::string_view text, NumberStyles style, const Culture& culture) {
    return ParseOrThrow<int64_t>(text, style, culture, 64, true, kInt64Overflow);
}

// A minus sign is accepted by the grammar when the style allows it, but any nonzero negative value
// then throws OverflowException.
uint64_t ParseUInt64(std::string_view text, NumberStyles style, const Culture& culture) {
    return ParseOrThrow<uint64_t>(text, style, culture, 64, false, kUInt64Overflow);
}

// Values beyond the float range become infinity; no OverflowException is thrown, unlike for the
// integer types.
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

// False covers both bad format and overflow without telling them apart. An invalid style still
// throws.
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
