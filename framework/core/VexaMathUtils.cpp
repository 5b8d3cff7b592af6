/*
 * Turns numbers into short texts with a unit suffix and reads such texts back. GetFormattedData
 * works on digit text, from which ScientificNotationByString has removed any exponent, while
 * DoubleToUnit divides a float by a power of ten. ScientificNotation of a text and UnitToDouble go
 * the other way and take the last character as the unit. Index i of m_showUnit stands for 10 to
 * the power 3 * (i + 1), so reordering that table changes both directions. UnitToDouble parses in
 * the invariant culture; DoubleToUnit and ScientificNotation of a text use the current one.
 */
#include "framework/core/VexaMathUtils.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/NumberParse.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf16.h"
#include "framework/core/VexaMath.h"
#include "framework/core/VexaStringExt.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

[[noreturn]] void ThrowIndex() {
    throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
}

// The index of the unit letter that ends `text`, or -1.
int UnitIndex(const std::u16string& text) {
    if (text.empty())
        return -1;
    // Compares one UTF-16 unit, with case, so only one-character entries of the table can match.
    const std::string last = engine::Utf16::FromUtf16(text.substr(text.size() - 1));
    for (std::size_t i = 0; i < VexaMathUtils::m_showUnit.size(); ++i)
        if (VexaMathUtils::m_showUnit[i] == last)
            return static_cast<int>(i);
    return -1;
}

// The integer of the last two characters of a text with an exponent ("1.5E+20" gives 20).
int TrailingExponent(std::string_view text) {
    const std::string units = engine::Utf16::Substring(text, std::max(0, engine::Utf16::Length(text) - 2));
    return engine::ParseInt32(units, engine::NumberStyles::Integer, engine::Culture::Invariant());
}

// Computed in float: exact up to 10 to the power 10, rounded above that. Power 0 gives 1, which
// leaves a number without a unit unchanged.
float PowerOfTen(int power) {
    return std::pow(10.0f, static_cast<float>(power));
}

} // namespace

std::string VexaMathUtils::GetFormattedData(double value, int digit, char32_t mark) {
    return GetFormattedData(ScientificNotation(value), digit, mark);
}

std::string VexaMathUtils::GetFormattedData(const std::string& value, int digit, char32_t mark) {
    // Fewer than four characters form a single group, so there is nothing to mark or shorten.
    if (engine::Utf16::Length(value) < 4)
        return value;
    std::string digits = value;
    const std::string lower = engine::Unicode::ToLowerInvariant(value);
    if (lower.find("e+") != std::string::npos)
        digits = ScientificNotation(VexaMath::DoubleNumber(value));

    const std::u16string units = engine::Utf16::ToUtf16(digits);
    const std::u16string markUnits = engine::Utf16::ToUtf16(vexa_string_detail::Encode(mark));
    // Groups of three counted from the right; the first group takes what is left over.
    std::vector<std::u16string> groups;
    // "1234567" has 7 units and 7 % 3 = 1, giving the groups 1, 234 and 567. A remainder of 0
    // becomes 3, or the first group would be empty.
    std::size_t firstLength = units.size() % 3;
    if (firstLength == 0)
        firstLength = 3;
    groups.push_back(units.substr(0, firstLength));
    for (std::size_t start = firstLength; start < units.size(); start += 3)
        groups.push_back(units.substr(start, 3));
    // The marked text is split at the mark again, so a mark inside the digits splits there too.
    std::u16string marked = groups[0];
    for (std::size_t i = 1; i < groups.size(); ++i)
        marked += markUnits + groups[i];
    groups.clear();
    std::size_t start = 0;
    while (true) {
        // An empty mark would be found at start each time without moving it on, and the loop would
        // not end; the whole text stays one group instead.
        const std::size_t found = markUnits.empty() ? std::u16string::npos : marked.find(markUnits, start);
        if (found == std::u16string::npos)
            break;
        groups.push_back(marked.substr(start, found - start));
        start = found + markUnits.size();
    }
    groups.push_back(marked.substr(start));

    // Counts the groups that are cut off, less one. Three groups with digit 1 give index 1, the
    // unit for millions; with digit 2 they give index 0 and two groups are shown. A negative index
    // means nothing is cut off and no unit is added.
    const int index = static_cast<int>(groups.size()) - digit - 1;
    std::string unit;
    if (index >= 0 && index < 9) {
        unit = m_showUnit[static_cast<std::size_t>(index)];
    } else if (index >= 9) {
        // Beyond the nine single units come pairs that count like two digits in base 26: index 9
        // gives entries 0 and 0 of m_showUnit1, index 36 gives 1 and 1. The last pair is index
        // 684; past it ThrowIndex is called.
        const int first = (index - 9) / 26;
        if (first >= 26)
            ThrowIndex();
        unit = std::string(m_showUnit1[static_cast<std::size_t>(first)]) +
               std::string(m_showUnit1[static_cast<std::size_t>((index - 9) % 26)]);
    }
    if (digit == 1 || groups.size() == 1)
        return engine::Utf16::FromUtf16(groups[0]) + unit;
    return engine::Utf16::FromUtf16(groups[0] + markUnits + groups[1]) + unit;
}

std::string VexaMathUtils::ScientificNotation(double value) {
    return ScientificNotationByString(engine::ToString(value, std::string_view(), engine::Culture::Invariant()));
}

// Works on the text alone, so no digits are lost to arithmetic. Without an exponent the fraction
// is simply cut: "12.7" gives "12".
std::string VexaMathUtils::ScientificNotationByString(const std::string& value) {
    std::string integerPart;
    std::string rest = value;
    const bool hasPoint = value.find('.') != std::string::npos;
    if (hasPoint) {
        const std::size_t first = value.find('.');
        integerPart = value.substr(0, first);
        const std::size_t second = value.find('.', first + 1);
        rest = value.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    const std::size_t exponent = rest.find_first_of("Ee");
    if (exponent != std::string::npos) {
        const std::string taken = rest.substr(0, exponent);
        integerPart += taken;
        // The whole exponent is read, so that one of three digits or with a minus sign is not cut to its last two
        // characters; for the two-digit exponents of the default real text both readings agree.
        int power = 0;
        if (!engine::TryParseInt32(std::string_view(rest).substr(exponent + 1), engine::NumberStyles::AllowLeadingSign,
                                   engine::Culture::Invariant(), power))
            power = TrailingExponent(value);
        // A negative exponent leaves no integer digits.
        if (power < 0)
            return "0";
        // Digits taken from behind the point already use up part of the power. "1.5E+20" gives
        // "15" and 20 - 1 = 19 zeros; "1E+16" has no point and gets all 16. If the fraction is
        // longer than the power, the surplus is cut: "1.2345E+2" gives "123".
        const int zeros = hasPoint ? power - engine::Utf16::Length(taken) : power;
        if (zeros > 0)
            integerPart.append(static_cast<std::size_t>(zeros), '0');
        else if (zeros < 0)
            integerPart.resize(integerPart.size() - static_cast<std::size_t>(-zeros));
    }
    return integerPart.empty() ? rest : integerPart;
}

// Tries the text as a plain number first and only then with its last character as a unit: "1.5"
// followed by the unit at index 2 gives 1.5 times 10 to the power 9. An unknown last character
// leaves prefix empty, so that parse fails and the answer is NaN; nothing is thrown for it.
double VexaMathUtils::ScientificNotation(const std::string& value) {
    const engine::Culture& culture = engine::Culture::Current();
    double result = 0;
    if (engine::TryParseDouble(value, engine::FloatAndThousands, culture, result))
        return result;
    const std::u16string units = engine::Utf16::ToUtf16(value);
    if (!units.empty() && !engine::Unicode::IsNumber(units.back())) {
        const int index = UnitIndex(units);
        std::string prefix;
        int power = 0;
        if (index >= 0) {
            prefix = engine::Utf16::FromUtf16(units.substr(0, units.size() - 1));
            power = 3 * (index + 1);
        }
        if (engine::TryParseDouble(prefix, engine::FloatAndThousands, culture, result))
            return result * static_cast<double>(PowerOfTen(power));
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double VexaMathUtils::UnitToDouble(const std::string& valueStr) {
    std::u16string units = engine::Utf16::ToUtf16(valueStr);
    const int index = UnitIndex(units);
    if (index >= 0)
        units.pop_back();
    // Only digits, a decimal point and group separators are allowed, so a sign or an exponent is
    // refused. Unlike ScientificNotation, bad text throws here.
    const double number = engine::ParseDouble(
        engine::Utf16::FromUtf16(units), engine::NumberStyles::AllowDecimalPoint | engine::NumberStyles::AllowThousands,
        engine::Culture::Invariant());
    // UnitIndex answers -1 for a text without a unit, which makes the power 0 and the factor 1.
    return number * static_cast<double>(PowerOfTen(3 * index + 3));
}

std::string VexaMathUtils::StringToUnit(const std::string& value, int digit) {
    return DoubleToUnit(engine::ParseSingle(value, engine::Culture::Current()), digit);
}

std::string VexaMathUtils::DoubleToUnit(float value, int digit) {
    const engine::Culture& culture = engine::Culture::Current();
    const std::string text = engine::ToString(value, std::string_view(), culture);
    // For a whole number this is its power of ten, the digit count less one: "1500" gives 3. A
    // text with an exponent carries the power itself.
    const int a = text.find('E') != std::string::npos ? TrailingExponent(text) : engine::Utf16::Length(text) - 1;
    std::string unit;
    if (a >= 3) {
        const int index = a / 3 - 1;
        if (index >= static_cast<int>(m_showUnit.size()))
            ThrowIndex();
        unit = m_showUnit[static_cast<std::size_t>(index)];
    }
    // The integer division rounds the power down to a multiple of three, to match the unit: 1500
    // is divided by 1000 to 1.5, and 15000, with a = 4, also by 1000.
    const float q = value / PowerOfTen(a / 3 * 3);
    if (q != std::floor(q)) {
        switch (digit) {
        case 3:
            return engine::ToString(q, "F3", culture) + unit;
        case 2:
            return engine::ToString(q, "F2", culture) + unit;
        case 1:
            return engine::ToString(q, "F1", culture) + unit;
        default:
            // Without a digit count of 1 to 3 a fractional quotient is not shortened: 1500 comes
            // back as "1500" with no unit, while 2000 still becomes "2" and its unit.
            return text;
        }
    }
    return engine::ToString(q, std::string_view(), culture) + unit;
}

double VexaMathUtils::CentToDollar(int64_t cent) {
    return static_cast<double>(cent) * 0.01;
}

std::string VexaMathUtils::CentToDollarString(int64_t cent) {
    const double dollars = static_cast<double>(cent) * 0.01;
    // Multiplying by 0.01 can leave a tiny binary error; rounding to whole cents removes it before
    // the text is made. Trailing zeros are not added, so 1950 cents read as 19.5.
    const double rounded = std::round(dollars * 100) / 100;
    return engine::ToString(rounded, std::string_view(), engine::Culture::Current());
}
