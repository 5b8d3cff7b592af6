/*
 * Writes integers and reals as text under a standard format such as "N2" or a custom pattern such
 * as "#,##0.00", with a culture's symbols and group sizes. The ToString overloads hand a value to
 * FormatInteger or FormatReal, which read the format. Plain, decimal and hexadecimal integers are
 * written at once; other finite values become a Number, a string of decimal digits with a scale.
 * NumberToString or CustomFormat then rounds that Number and lays it out. Both change the Number
 * they are given, so each call needs a fresh one.
 */
#include "engine/base/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/base/AsciiText.h"
#include "engine/base/Exception.h"

namespace engine {

namespace {

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. Zero has no digits.
struct Number {
    // ASCII digits without leading zeros. Trailing zeros may be present until RoundNumber strips
    // them: 1200 starts as "1200" with scale 4 and becomes "12" with scale 4.
    std::string digits;
    // Position of the decimal point counted from the first digit; it may be zero or negative. 12.5
    // is "125" with scale 2, and 0.0012 is "12" with scale -2.
    int scale = 0;
    bool negative = false;

    char At(size_t index) const { return index < digits.size() ? digits[index] : '\0'; }
};

// Significant digits of each type, used where a format asks for "all" digits.
constexpr int kInt32Precision = 10;
constexpr int kInt64Precision = 19;
constexpr int kUInt64Precision = 20;
constexpr int kSinglePrecision = 7;
constexpr int kDoublePrecision = 15;

[[noreturn]] void InvalidSpecifier() {
    throw FormatException("Format specifier was invalid.");
}

// Takes sign and magnitude apart so that the most negative integer, whose positive counterpart
// does not fit its own type, needs no special case. Zero comes back without digits and without a
// sign.
Number FromMagnitude(uint64_t magnitude, bool negative) {
    Number number;
    if (magnitude == 0)
        return number;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    return number;
}

// The value's first `precision` significant digits, correctly rounded from its binary value. Later rounding
// to fewer digits works on this text, half away from zero (0.125 to two digits is 0.13).
Number FromReal(double value, int precision) {
    Number number;
    if (value == 0)
        return number;
    // Scientific form puts one digit before the point, so `precision - 1` decimals give
    // `precision` digits. 1234.5 with precision 5 is written as "1.2345e+03", which yields digits
    // "12345" and exponent 3.
    char buffer[64];
    char* end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision - 1)
            .ptr;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            number.digits += *p;
    }
    int exponent = 0;
    // from_chars accepts a leading minus but not a plus, so a plus is stepped over together with
    // the 'e'.
    if (p != end)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    // The scientific exponent counts from after the first digit, the scale from before it, hence
    // the 1: 1.2345e+03 has scale 4.
    number.scale = exponent + 1;
    number.negative = value < 0;
    return number;
}

// Keeps the first `pos` digits, rounds on the digit after them and strips trailing zeros. Callers
// turn a number of decimals into `pos` by adding the scale: 1234.567 with two decimals has scale
// 4, so `pos` is 6 and "1234567" becomes "123457".
void RoundNumber(Number& number, int pos) {
    std::string& digits = number.digits;
    int size = static_cast<int>(digits.size());
    int i = 0;
    // Ends at the smaller of `pos` and the digit count. A negative `pos` leaves `i` at 0, so the
    // test for rounding up fails and the number becomes zero: 0.05 without decimals has scale -1
    // and `pos` -1.
    while (i < pos && i < size)
        ++i;
    if (i == pos && i < size && digits[i] >= '5') {
        // Nines before the cut turn into zeros when one is added, so they are dropped and the
        // carry moves left.
        while (i > 0 && digits[i - 1] == '9')
            --i;
        if (i > 0) {
            ++digits[i - 1];
        } else {
            // The carry ran past the first digit, so the number gains a place. 9.99 to one decimal
            // goes from "999" with scale 1 to "1" with scale 2 and is written as 10.0. With `pos`
            // 0 the same branch turns 0.5 into 1.
            ++number.scale;
            digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && digits[i - 1] == '0')
            --i;
    }
    // No digits left means zero, which must look like any other zero. Clearing the sign here is
    // why -0.001 with two decimals is written as 0.00 without a minus.
    if (i == 0) {
        number.scale = 0;
        number.negative = false;
    }
    digits.resize(i);
}

// Standard formats are a letter and at most two digits of precision; anything else is a custom format.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    letter = '\0';
    precision = -1;
    if (format.empty())
        return true;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || format.size() > 3)
        return false;
    int value = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9')
            return false;
        value = (value < 0 ? 0 : value * 10) + (format[i] - '0');
    }
    letter = c;
    precision = value;
    return true;
}

// Separator positions counted from the right: after how many integer digits a separator goes.
std::string Group(const std::string& integerDigits, const std::vector<int>& sizes, const std::string& separator) {
    size_t length = integerDigits.size();
    std::vector<size_t> marks;
    // The last size repeats, and a later size of 0 ends the grouping. Seven digits with sizes {3}
    // give marks 3 and 6, as in 1,234,567; with {3, 2} they give 3 and 5, as in 12,34,567.
    if (!sizes.empty() && sizes[0] > 0) {
        size_t index = 0;
        size_t total = static_cast<size_t>(sizes[0]);
        while (length > total) {
            marks.push_back(total);
            if (index + 1 < sizes.size()) {
                ++index;
                if (sizes[index] == 0)
                    break;
            }
            total += static_cast<size_t>(sizes[index]);
        }
    }
    std::string out;
    out.reserve(length + marks.size() * separator.size());
    for (size_t i = 0; i < length; ++i) {
        out += integerDigits[i];
        size_t remaining = length - 1 - i;
        // Digits are written from the left while marks were collected from the right, so the next
        // separator due is the one at the back.
        if (!marks.empty() && remaining == marks.back()) {
            out += separator;
            marks.pop_back();
        }
    }
    return out;
}

// Expects a number already rounded to `decimals`, because it writes digits without rounding and
// fills up with zeros. A null `groupSizes` turns grouping off.
void FormatFixed(std::string& out, const Number& number, int decimals, const std::vector<int>* groupSizes,
                 const std::string& decimalSeparator, const std::string& groupSeparator) {
    int digPos = number.scale;
    size_t d = 0;
    if (digPos > 0) {
        if (groupSizes != nullptr) {
            std::string integerDigits;
            for (int i = 0; i < digPos; ++i)
                integerDigits += d < number.digits.size() ? number.digits[d++] : '0';
            out += Group(integerDigits, *groupSizes, groupSeparator);
        } else {
            do {
                out += d < number.digits.size() ? number.digits[d++] : '0';
            } while (--digPos > 0);
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += decimalSeparator;
        // A negative scale stands for zeros between the point and the first digit. 0.0012 with
        // four decimals has scale -2, so "00" is written before "12". Those zeros use up decimals,
        // and when there are fewer decimals than zeros nothing else follows.
        if (digPos < 0) {
            int zeros = std::min(-digPos, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals)
            out += d < number.digits.size() ? number.digits[d++] : '0';
    }
}

// `minDigits` pads the exponent with zeros but never shortens it: 3 becomes "003" with a minimum
// of three. A negative exponent gets its sign even when `positiveSign` is false.
void FormatExponent(std::string& out, const NumberFormatInfo& info, int value, char letter, int minDigits,
                    bool positiveSign) {
    out += letter;
    if (value < 0) {
        out += info.NegativeSign;
        value = -value;
    } else if (positiveSign) {
        out += info.PositiveSign;
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// `digits` includes the one before the point, so 1 means no point at all. 1234.5 rounded to three
// digits is written as 1.23E+003.
void FormatScientific(std::string& out, const Number& number, int digits, const NumberFormatInfo& info, char letter) {
    size_t d = 0;
    out += d < number.digits.size() ? number.digits[d++] : '0';
    if (digits != 1)
        out += info.NumberDecimalSeparator;
    while (--digits > 0)
        out += d < number.digits.size() ? number.digits[d++] : '0';
    // Zero has scale 0, which would otherwise give an exponent of -1.
    int exponent = number.digits.empty() ? 0 : number.scale - 1;
    FormatExponent(out, info, exponent, letter, 3, true);
}

void FormatGeneral(std::string& out, const Number& number, int maxDigits, const NumberFormatInfo& info, char letter) {
    int digPos = number.scale;
    bool scientific = false;
    // Picks scientific form when the integer part needs more digits than asked for, or when more
    // than three zeros follow the point. 0.0001 has scale -3 and stays as it is; 0.00001 has scale
    // -4 and becomes 1E-05.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t d = 0;
    if (digPos > 0) {
        do {
            out += d < number.digits.size() ? number.digits[d++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The point is written only when something follows it. RoundNumber has removed trailing zeros,
    // so the remaining digits can be appended as they are.
    if (d < number.digits.size() || digPos < 0) {
        out += info.NumberDecimalSeparator;
        for (; digPos < 0; ++digPos)
            out += '0';
        out.append(number.digits, d);
    }
    if (scientific)
        FormatExponent(out, info, number.scale - 1, letter, 2, true);
}

// In a pattern, 'n' stands for the finished number and '-' for the culture's negative sign; "(n)"
// with body 5.00 gives (5.00). Letting '%' through as a symbol is left to the percent patterns.
void ApplyPattern(std::string& out, std::string_view pattern, const std::string& body, const NumberFormatInfo& info,
                  bool percent) {
    for (char c : pattern) {
        if (c == 'n')
            out += body;
        else if (c == '-')
            out += info.NegativeSign;
        else if (c == '%' && percent)
            out += info.PercentSymbol;
        else
            out += c;
    }
}

constexpr std::string_view kNumberNegativePatterns[] = {"(n)", "-n", "- n", "n-", "n -"};
constexpr std::string_view kPercentPositivePatterns[] = {"n %", "n%", "%n", "% n"};
constexpr std::string_view kPercentNegativePatterns[] = {"-n %", "-n%",  "-%n",  "%-n",  "%n-",  "n-%",
                                                         "n%-",  "-% n", "n %-", "% n-", "% -n", "n- %"};

// An index outside the table falls back to the first pattern, so a culture's pattern number cannot
// read past the array.
template <size_t N> std::string_view PatternAt(const std::string_view (&patterns)[N], int index) {
    return patterns[index >= 0 && static_cast<size_t>(index) < N ? index : 0];
}

// The standard formats shared by integers and reals; `precision` is the type's significant digits.
std::string NumberToString(Number& number, char letter, int digits, int precision, const NumberFormatInfo& info) {
    std::string out;
    switch (letter) {
    case 'F':
    case 'f':
        if (digits < 0)
            digits = info.NumberDecimalDigits;
        RoundNumber(number, number.scale + digits);
        if (number.negative)
            out += info.NegativeSign;
        FormatFixed(out, number, digits, nullptr, info.NumberDecimalSeparator, {});
        return out;
    case 'N':
    case 'n': {
        if (digits < 0)
            digits = info.NumberDecimalDigits;
        RoundNumber(number, number.scale + digits);
        std::string body;
        FormatFixed(body, number, digits, &info.NumberGroupSizes, info.NumberDecimalSeparator,
                    info.NumberGroupSeparator);
        if (number.negative)
            ApplyPattern(out, PatternAt(kNumberNegativePatterns, info.NumberNegativePattern), body, info, false);
        else
            out = std::move(body);
        return out;
    }
    case 'E':
    case 'e':
        if (digits < 0)
            digits = 6;
        // The precision of 'E' counts decimals, while RoundNumber and FormatScientific count
        // significant digits, so the digit before the point is added.
        ++digits;
        RoundNumber(number, digits);
        if (number.negative)
            out += info.NegativeSign;
        FormatScientific(out, number, digits, info, letter);
        return out;
    case 'G':
    case 'g':
        if (digits < 1)
            digits = precision;
        RoundNumber(number, digits);
        if (number.negative)
            out += info.NegativeSign;
        FormatGeneral(out, number, digits, info, letter == 'G' ? 'E' : 'e');
        return out;
    case 'P':
    case 'p': {
        if (digits < 0)
            digits = info.PercentDecimalDigits;
        // Multiplying by 100 is a shift of the scale, which loses no digits: 0.256 goes from scale
        // 0 to scale 2 and is written as 25.6 before padding.
        if (!number.digits.empty())
            number.scale += 2;
        RoundNumber(number, number.scale + digits);
        std::string body;
        FormatFixed(body, number, digits, &info.PercentGroupSizes, info.PercentDecimalSeparator,
                    info.PercentGroupSeparator);
        std::string_view pattern = number.negative ? PatternAt(kPercentNegativePatterns, info.PercentNegativePattern)
                                                   : PatternAt(kPercentPositivePatterns, info.PercentPositivePattern);
        ApplyPattern(out, pattern, body, info, true);
        return out;
    }
    default:
        // Reached for letters without a meaning here, which includes 'D' and 'X' on a real number,
        // since FormatInteger handles those two itself.
        InvalidSpecifier();
    }
}

// Moves `src` past the literal that `c`, just read from the custom format, opens: a quoted text up to its closing
// quote, or the one character a backslash escapes.
void SkipLiteral(std::string_view format, size_t& src, char c) {
    if (c == '\\') {
        if (src < format.size())
            ++src;
        return;
    }
    // The closing quote is consumed as well. A quote that is never closed takes the rest of the
    // format.
    while (src < format.size() && format[src++] != c) {
    }
}

// Start of a ";"-separated section of a custom format, or 0 when that section is absent or empty.
size_t FindSection(std::string_view format, int section) {
    if (section == 0)
        return 0;
    size_t src = 0;
    while (src < format.size()) {
        char c = format[src++];
        switch (c) {
        case '\'':
        case '"':
        case '\\':
            SkipLiteral(format, src, c);
            break;
        case ';':
            if (--section != 0)
                break;
            // Returning 0 makes the caller fall back to the first section. The offset 0 also tells
            // WriteSection to write the minus sign itself: -5 is "-5" with "0" and "(5)" with
            // "0;(0)".
            if (src < format.size() && format[src] != ';')
                return src;
            return 0;
        default:
            break;
        }
    }
    return 0;
}

bool SectionEnd(std::string_view format, size_t src) {
    return src >= format.size() || format[src] == ';';
}

// What the scan of one section of a custom number format found: its placeholders, point, group and scaling
// commas, percent and per-mille signs and exponent.
struct SectionLayout {
    int digitCount = 0;
    // Placeholders before the point.
    int decimalPos = -1;
    // Placeholder index of the first '0', and the index after the last one.
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    // Powers of ten the number is scaled by: +2 per '%', +3 per per-mille sign, -3 per comma before the point.
    int scaleAdjust = 0;
};

constexpr std::string_view kPerMille = "\u2030";

// True when the 'E' or 'e' just before `src` opens an exponent ("E0", "E+0", "E-0").
bool OpensExponent(std::string_view format, size_t src) {
    return (src < format.size() && format[src] == '0') ||
           (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0');
}

// Reads the section without writing, because rounding and grouping depend on the whole section,
// such as how many placeholders follow the point. WriteSection walks the same text again and must
// skip literals and exponents in the same way, or its placeholder count would drift from this one.
SectionLayout ScanSection(std::string_view format, size_t section) {
    SectionLayout layout;
    size_t src = section;
    while (!SectionEnd(format, src)) {
        char c = format[src++];
        switch (c) {
        case '#':
            ++layout.digitCount;
            break;
        case '0':
            if (layout.firstDigit == 0x7FFFFFFF)
                layout.firstDigit = layout.digitCount;
            ++layout.digitCount;
            layout.lastDigit = layout.digitCount;
            break;
        case '.':
            if (layout.decimalPos < 0)
                layout.decimalPos = layout.digitCount;
            break;
        case ',':
            // A comma before the first placeholder or after the point has no effect.
            if (layout.digitCount > 0 && layout.decimalPos < 0) {
                if (layout.thousandPos >= 0) {
                    // Adjacent commas form one run. When digits stand between two commas, the
                    // earlier one can no longer touch the point, so it asks for group separators:
                    // "0,0," groups and also scales by a thousand.
                    if (layout.thousandPos == layout.digitCount) {
                        ++layout.thousandCount;
                        break;
                    }
                    layout.thousandSeps = true;
                }
                layout.thousandPos = layout.digitCount;
                layout.thousandCount = 1;
            }
            break;
        case '%':
            layout.scaleAdjust += 2;
            break;
        case '\'':
        case '"':
        case '\\':
            SkipLiteral(format, src, c);
            break;
        case 'E':
        case 'e':
            if (OpensExponent(format, src)) {
                // Zeros of the exponent are skipped here so that they are not counted as digit
                // placeholders.
                while (++src < format.size() && format[src] == '0') {
                }
                layout.scientific = true;
            }
            break;
        default:
            if (format.substr(src - 1, kPerMille.size()) == kPerMille) {
                layout.scaleAdjust += 3;
                // `src` is already past the first byte of the per-mille sign, so only the
                // remaining bytes are skipped.
                src += kPerMille.size() - 1;
            }
            break;
        }
    }
    if (layout.decimalPos < 0)
        layout.decimalPos = layout.digitCount;
    if (layout.thousandPos >= 0) {
        // Commas right before the point scale by thousands; any other comma asks for group separators.
        if (layout.thousandPos == layout.decimalPos)
            layout.scaleAdjust -= layout.thousandCount * 3;
        else
            layout.thousandSeps = true;
    }
    return layout;
}

// Integer positions after which a group separator goes, nearest to the point last.
std::vector<int> GroupSeparatorPositions(const std::vector<int>& sizes, int numDigits) {
    std::vector<int> separatorAt;
    size_t index = 0;
    int total = sizes[0];
    int groupSize = total;
    while (numDigits > total) {
        if (groupSize == 0)
            break;
        separatorAt.push_back(total);
        if (index + 1 < sizes.size()) {
            ++index;
            groupSize = sizes[index];
        }
        total += groupSize;
    }
    return separatorAt;
}

// Writes the exponent that the 'E' or 'e' just before `src` opens and moves `src` past its zeros; false when
// the letter opens none and stands for itself.
bool WriteExponent(std::string& out, std::string_view format, size_t& src, char letter, int exponent,
                   const NumberFormatInfo& info) {
    // Leaves `src` and `out` untouched on failure, so the caller can go on to copy the letter.
    if (!OpensExponent(format, src))
        return false;
    const bool positiveSign = format[src] == '+';
    // Without a sign `src` stands on the first zero, which counts; with a sign it stands on the
    // sign, which does not. "E00" and "E+00" both ask for two digits.
    int minDigits = format[src] == '0' ? 1 : 0;
    while (++src < format.size() && format[src] == '0')
        ++minDigits;
    FormatExponent(out, info, exponent, letter, minDigits > 10 ? 10 : minDigits, positiveSign);
    return true;
}

// Writes one section of a custom format with the number's digits, already scaled and rounded for it.
std::string WriteSection(const Number& number, std::string_view format, size_t section, SectionLayout layout,
                         const NumberFormatInfo& info) {
    const int decimalPos = layout.decimalPos;
    // From here on positions are measured from the point: positive before it, zero or negative
    // after it. `firstDigit` is the leftmost place that must show a zero, `lastDigit` the
    // rightmost. "0.00#" gives 1 and -2.
    const int firstDigit = layout.firstDigit < decimalPos ? decimalPos - layout.firstDigit : 0;
    const int lastDigit = layout.lastDigit > decimalPos ? decimalPos - layout.lastDigit : 0;
    bool scientific = layout.scientific;
    int digPos;
    int adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // `digPos` is the place of the next digit, and `adjust` tells how many more (positive) or
        // fewer (negative) integer digits the number has than the format has placeholders. 5 under
        // "000" starts with `digPos` 3 and `adjust` -2.
        digPos = number.scale > decimalPos ? number.scale : decimalPos;
        adjust = number.scale - decimalPos;
    }

    const bool thousandSeps = layout.thousandSeps;
    std::vector<int> separatorAt;
    if (thousandSeps && !info.NumberGroupSeparator.empty() && !info.NumberGroupSizes.empty()) {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        // Forced zeros are grouped like real digits, hence the larger of the two counts: 5 under
        // "0,000" is written as 0,005.
        separatorAt =
            GroupSeparatorPositions(info.NumberGroupSizes, firstDigit > totalDigits ? firstDigit : totalDigits);
    }
    // Must run after a digit is written and before `digPos` drops, since it compares the place of
    // that digit. In 1234 the '1' has `digPos` 4, one more than mark 3, so the separator follows
    // it.
    auto emitSeparator = [&](std::string& out) {
        if (thousandSeps && digPos > 1 && !separatorAt.empty() && digPos == separatorAt.back() + 1) {
            out += info.NumberGroupSeparator;
            separatorAt.pop_back();
        }
    };

    std::string out;
    if (number.negative && section == 0)
        out += info.NegativeSign;
    bool decimalWritten = false;
    size_t d = 0;
    size_t src = section;
    while (!SectionEnd(format, src)) {
        char c = format[src++];
        // Integer digits beyond the placeholders all go before the first of them.
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // 12345 under "0" has `adjust` 4, so 1234 is written here and the placeholder itself
            // takes the 5. A point triggers this too, because a format like ".00" has no integer
            // placeholder to do so.
            while (adjust > 0) {
                out += d < number.digits.size() ? number.digits[d++] : '0';
                emitSeparator(out);
                --digPos;
                --adjust;
            }
        }
        switch (c) {
        case '#':
        case '0': {
            char digit;
            // The number has no digit for this place yet. A '0' placeholder, or one to the right
            // of it, shows a zero and a '#' further left shows nothing, so 5 is "005" under "000"
            // but "5" under "##0". After the point the zero is always written, as in .05 under
            // "#.##".
            if (adjust < 0) {
                ++adjust;
                digit = digPos <= firstDigit ? '0' : '\0';
            } else {
                // Once the digits run out, zeros continue up to the last '0' placeholder: 1.5
                // under "0.00#" gives 1.50.
                digit = d < number.digits.size() ? number.digits[d++] : digPos > lastDigit ? '0' : '\0';
            }
            if (digit != '\0') {
                out += digit;
                emitSeparator(out);
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten)
                break;
            // The point appears only if a '0' placeholder or a remaining digit follows, so 1 under
            // "0.##" is written without a point.
            if (lastDigit < 0 || (decimalPos < layout.digitCount && d < number.digits.size())) {
                out += info.NumberDecimalSeparator;
                decimalWritten = true;
            }
            break;
        case '%':
            out += info.PercentSymbol;
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (src < format.size() && format[src] != c)
                out += format[src++];
            if (src < format.size())
                ++src;
            break;
        case '\\':
            if (src < format.size())
                out += format[src++];
            break;
        case 'E':
        case 'e':
            // Only the first exponent of a section is one; later ones are copied as written.
            if (scientific &&
                WriteExponent(out, format, src, c, number.digits.empty() ? 0 : number.scale - decimalPos, info)) {
                scientific = false;
                break;
            }
            out += c;
            if (!scientific) {
                if (src < format.size() && (format[src] == '+' || format[src] == '-'))
                    out += format[src++];
                while (src < format.size() && format[src] == '0')
                    out += format[src++];
            }
            break;
        default:
            if (format.substr(src - 1, kPerMille.size()) == kPerMille) {
                out += info.PerMilleSymbol;
                src += kPerMille.size() - 1;
            } else {
                out += c;
            }
            break;
        }
    }
    return out;
}

std::string CustomFormat(Number& number, std::string_view format, const NumberFormatInfo& info) {
    // Zero takes the third section, a negative number the second and others the first, each
    // falling back to the first when its own is missing.
    size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    SectionLayout layout;
    // Runs at most twice: a second pass happens only for a number without digits, which leaves at
    // the first test. The scale is therefore adjusted once, yet the layout always belongs to the
    // section that is written.
    while (true) {
        layout = ScanSection(format, section);
        if (number.digits.empty()) {
            number.negative = false;
            number.scale = 0;
            break;
        }
        number.scale += layout.scaleAdjust;
        // Scientific sections keep one digit per placeholder; others keep the integer digits plus
        // the decimals. 0.256 under "0%" has scale 2 after the adjustment, so two digits are kept
        // and the result is 26%.
        RoundNumber(number,
                    layout.scientific ? layout.digitCount : number.scale + layout.digitCount - layout.decimalPos);
        // A number that rounds to zero is written by the zero section, when there is one.
        const size_t zeroSection = FindSection(format, 2);
        if (!number.digits.empty() || zeroSection == section)
            break;
        section = zeroSection;
    }
    return WriteSection(number, format, section, layout, info);
}

} // namespace

// `bits` is the value's two's complement pattern in its own width and serves hexadecimal only; all
// other formats use `magnitude` and `negative`.
std::string number_detail::FormatInteger(uint64_t magnitude, bool negative, uint64_t bits, int precision,
                                         std::string_view format, const Culture& culture) {
    const NumberFormatInfo& info = culture.NumberFormat();
    char letter;
    int digits;
    if (ParseStandard(format, letter, digits)) {
        // Clearing this bit turns a lowercase ASCII letter into uppercase and leaves '\0' as it
        // is.
        char upper = static_cast<char>(letter & ~0x20);
        if (letter == '\0' || (upper == 'G' && digits < 1) || upper == 'D') {
            std::string text = std::to_string(magnitude);
            std::string out;
            if (negative)
                out += info.NegativeSign;
            // The precision counts digits and not the sign: -42 under "D5" is -00042. Without a
            // precision `digits` is -1 and nothing is padded.
            if (static_cast<int>(text.size()) < digits)
                out.append(static_cast<size_t>(digits) - text.size(), '0');
            out += text;
            return out;
        }
        if (upper == 'X') {
            const char* hexDigits = letter == 'X' ? kUpperHexDigits : kLowerHexDigits;
            std::string text;
            // The loop body runs at least once so that zero is written as "0". A 32-bit -1 arrives
            // as 32 set bits and gives eight digits.
            do {
                text.insert(text.begin(), hexDigits[bits & 0xF]);
                bits >>= 4;
            } while (bits != 0);
            if (static_cast<int>(text.size()) < digits)
                text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
            return text;
        }
        if (upper == 'R')
            InvalidSpecifier();
        Number number = FromMagnitude(magnitude, negative);
        return NumberToString(number, letter, digits, precision, info);
    }
    Number number = FromMagnitude(magnitude, negative);
    return CustomFormat(number, format, info);
}

namespace {

std::string FormatReal(double value, bool isSingle, std::string_view format, const Culture& culture) {
    const NumberFormatInfo& info = culture.NumberFormat();
    // These values have no decimal digits, so they are answered before the format is parsed, and
    // even an invalid format gets the culture's symbol.
    if (std::isnan(value))
        return info.NaNSymbol;
    if (std::isinf(value))
        return value > 0 ? info.PositiveInfinitySymbol : info.NegativeInfinitySymbol;

    const int typePrecision = isSingle ? kSinglePrecision : kDoublePrecision;
    const int widePrecision = isSingle ? 9 : 17;
    char letter;
    int digits;
    if (!ParseStandard(format, letter, digits)) {
        Number number = FromReal(value, typePrecision);
        return CustomFormat(number, format, info);
    }
    if (letter == '\0')
        letter = 'G';

    int precision = typePrecision;
    switch (letter) {
    case 'R':
    case 'r': {
        // Round trip: the type's usual digits when they read back to the same value, else the wide form.
        Number number = FromReal(value, typePrecision);
        char buffer[64];
        char* end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, typePrecision - 1).ptr;
        bool exact;
        // A float was widened to double by the caller, so it has to be read back as a float; the
        // short text would often differ from the widened value. As a double, 0.1 + 0.2 fails the
        // test at 15 digits and is written with 17 as 0.30000000000000004.
        if (isSingle) {
            float back = 0;
            exact = std::from_chars(buffer, end, back).ec == std::errc() && back == static_cast<float>(value);
        } else {
            double back = 0;
            exact = std::from_chars(buffer, end, back).ec == std::errc() && back == value;
        }
        if (!exact) {
            number = FromReal(value, widePrecision);
            precision = widePrecision;
        }
        return NumberToString(number, 'G', precision, precision, info);
    }
    case 'E':
    case 'e':
        // 'E' shows one digit more than its precision, so a double needs the wide form from "E15"
        // on, while 'G' needs it from "G16" on.
        if (digits > typePrecision - 1)
            precision = widePrecision;
        break;
    case 'G':
    case 'g':
        if (digits > typePrecision)
            precision = widePrecision;
        break;
    // The other letters keep the usual digits however many decimals are asked for, so 0.1 under
    // "F20" is a 1 followed by zeros.
    default:
        break;
    }
    Number number = FromReal(value, precision);
    return NumberToString(number, letter, digits, typePrecision, info);
}

} // namespace

std::string ToString(int32_t value, std::string_view format, const Culture& culture) {
    // Widening first and then negating as unsigned avoids signed overflow: -2147483648 gives the
    // magnitude 2147483648.
    uint64_t magnitude =
        value < 0 ? uint64_t(0) - static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
    return number_detail::FormatInteger(magnitude, value < 0, static_cast<uint32_t>(value), kInt32Precision, format,
                                        culture);
}

std::string ToString(uint32_t value, std::string_view format, const Culture& culture) {
    return number_detail::FormatInteger(value, false, value, kInt32Precision, format, culture);
}

std::string ToString(int64_t value, std::string_view format, const Culture& culture) {
    // Unsigned subtraction wraps by definition, so the smallest int64_t gives 9223372036854775808,
    // which negating the signed value could not.
    uint64_t magnitude = value < 0 ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return number_detail::FormatInteger(magnitude, value < 0, static_cast<uint64_t>(value), kInt64Precision, format,
                                        culture);
}

std::string ToString(uint64_t value, std::string_view format, const Culture& culture) {
    return number_detail::FormatInteger(value, false, value, kUInt64Precision, format, culture);
}

std::string ToString(float value, std::string_view format, const Culture& culture) {
    // Widening to double is exact; the flag keeps the digit counts those of a float, so 0.1f is
    // written as 0.1 and not with the extra digits of its double value.
    return FormatReal(value, true, format, culture);
}

std::string ToString(double value, std::string_view format, const Culture& culture) {
    return FormatReal(value, false, format, culture);
}

} // namespace engine
