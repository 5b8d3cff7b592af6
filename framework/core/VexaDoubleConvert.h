#pragma once

#include <array>
#include <string>
#include <string_view>

// Large amounts as short texts with a unit letter ("1K", "12M", "1AA"), in the current culture.
class VexaDoubleConvert {
public:
    // Index i stands for 1000 to the power i + 1.
    static constexpr std::array<std::string_view, 9> mShowUnit{"K", "M", "B", "T", "P", "E", "Z", "Y", "S"};

    // ToFormat(value, 4, false, 0, true).
    static std::string ToMString(double value);
    // The value's text ("N0" when isN0, else its default text) when it is shorter than curLength characters or
    // the value is below 1000; otherwise the value divided by the power of ten of its thousands group (less
    // cutLength digits), rounded (or floored) and grouped, followed by its unit: "K" to "S" up to 10^27, then
    // "AA" (10^30) to "AZ" (10^105). A unit outside those tables fails with ArgumentOutOfRangeException.
    static std::string ToFormat(double value, int curLength = 4, bool isFloor = false, int cutLength = 0,
                                bool isN0 = true);
};
