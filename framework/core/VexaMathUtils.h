#pragma once

#include "engine/scene/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Large-number texts: abbreviation with unit letters, expansion of exponent notation into plain digits, and
// cents to currency units.
class VexaMathUtils {
public:
    // Index i stands for 1000 to the power i + 1.
    static constexpr std::array<std::string_view, 9> m_showUnit{"K", "M", "B", "T", "P", "E", "Z", "Y", "S"};
    // Used in pairs beyond "S".
    static constexpr std::array<std::string_view, 26> m_showUnit1{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                                  "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                                  "s", "t", "u", "v", "w", "x", "y", "z"};

    // The digits of the value (ScientificNotation), abbreviated as the text form does.
    static std::string GetFormattedData(double value, int digit, char32_t mark);
    // A text of digits grouped by three with `mark`, cut to its first `digit` groups (one or two are shown)
    // followed by the unit of the groups dropped: "1234567" gives "1M" for digit 1 and "1,234K" for digit 2.
    // A unit past the tables fails with ArgumentOutOfRangeException.
    static std::string GetFormattedData(const std::string& value, int digit, char32_t mark);

    // The plain digits of the value's invariant default text (ScientificNotationByString).
    static std::string ScientificNotation(double value);
    // The integer digits of a number text, with its exponent expanded into zeros: "1.5E+20" gives 15 followed by
    // 19 zeros; a fraction is dropped ("1234.5" gives "1234"), and a negative exponent gives "0".
    static std::string ScientificNotationByString(const std::string& value);
    // A number text in the current culture, or one followed by a unit letter ("3T"); NaN for anything else. The
    // unit's power of ten is a 32-bit real, so "1T" gives 999999995904.
    static double ScientificNotation(const std::string& value);
    // A number text (invariant decimal point and groups) with an optional unit letter; FormatException on bad
    // text.
    static double UnitToDouble(const std::string& valueStr);

    // DoubleToUnit of the text read as a 32-bit real in the current culture.
    static std::string StringToUnit(const std::string& value, int digit);
    // A whole non-negative value divided by its thousands group with that group's unit: with a fraction left,
    // digit 1 to 3 gives that many decimals and any other digit the value's own text without unit; 12345678
    // with digit 2 gives "12.35M", 5000 gives "5K". Values of 10^30 and above fail with
    // ArgumentOutOfRangeException.
    static std::string DoubleToUnit(float value, int digit);

    static double CentToDollar(int64_t cent);
    // Rounded to 2 decimals (halves away from zero), in the real's default text: 199 gives "1.99", 150 "1.5".
    static std::string CentToDollarString(int64_t cent);

    // The forms of VexaMath.
    static int GetRandNumber(int iMin, int iMax);
    static float Distance(const engine::Vector3& p1, const engine::Vector3& p2);
    static float Distance(const std::vector<engine::Vector3>& points);
    // engine::ArgumentOutOfRangeException for an empty sequence.
    static int GetMaxValue(const std::vector<int>& a);
    // The smallest element; defaultMinValue has no effect. engine::ArgumentOutOfRangeException when empty.
    static int GetMinValue(const std::vector<int>& a, int defaultMinValue);
};
