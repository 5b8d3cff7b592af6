/*
 * Shortens large numbers by dividing them by a power of ten taken from their decimal exponent and
 * appending the matching unit; short texts and small values are returned unshortened.
 */
#include "framework/core/VexaDoubleConvert.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Utf16.h"
#include "framework/core/VexaString.h"

#include <cmath>

namespace {

[[noreturn]] void ThrowIndex() {
    throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
}

} // namespace

std::string VexaDoubleConvert::ToMString(double value) {
    return ToFormat(value, 4, false, 0, true);
}

std::string VexaDoubleConvert::ToFormat(double value, int curLength, bool isFloor, int cutLength, bool isN0) {
    const engine::Culture& culture = engine::Culture::Current();
    std::string text = engine::ToString(value, isN0 ? "N0" : "", culture);
    if (engine::Utf16::Length(text) < curLength)
        return text;

    // Zero, negative, non-finite values and those below 1000 keep their text.
    const double magnitude = std::log10(value);
    if (!(magnitude >= 3) || std::isinf(magnitude))
        return text;
    const int e = static_cast<int>(magnitude);

    // 12345678 has e = 7, so p = 6, the unit is "M" and the text "12M". With cutLength 3, p is 3
    // and the quotient 12345.678 carries "K".
    const int p = e / 3 * 3 - cutLength;
    std::string unit;
    if (p < 28) {
        const int index = p / 3 - 1;
        // cutLength must leave p at 3 or more: 1234 with cutLength 1 gives p = 2 and throws.
        if (p < 0 || index < 0 || index >= static_cast<int>(mShowUnit.size()))
            ThrowIndex();
        unit = mShowUnit[static_cast<std::size_t>(index)];
    } else {
        // p = 30 gives d = 0, "AA"; p = 33 gives d = 1, "AB".
        const int d = (p - 28) / 3;
        if (d >= 26)
            ThrowIndex();
        unit = std::string("A") + static_cast<char>('A' + d);
    }

    double q = value / std::pow(10.0, p);
    if (isFloor)
        q = std::floor(q);
    return VexaString::Format("{0}{1}", engine::ToString(q, "N0", culture), unit);
}
