#pragma once

#include <string_view>

// Number parsing in the invariant culture: white space around, a leading or trailing sign, parentheses for a
// negative number, "." as decimal point, "," as group separator, an exponent and the currency sign.
class VexaMath {
public:
    // engine::FormatException on bad text.
    static double DoubleNumber(std::string_view number);
    static float FloatNumber(std::string_view number);
    // Refuses texts of whole numbers: without ".", "e" or "E" the answer is false and `result` 0.
    static bool TryDoubleNumber(std::string_view number, double& result);
    // Accepts whole numbers too; false and 0 on bad text.
    static bool TryFloatNumber(std::string_view number, float& result);
};
