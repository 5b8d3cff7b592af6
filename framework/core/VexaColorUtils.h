#pragma once

#include "engine/scene/Math.h"

#include <cstdint>
#include <string>

// Conversions between engine colours, packed ARGB integers (alpha in bits 24-31, then red, green, blue) and
// colour texts.
class VexaColorUtils {
public:
    // Opaque white.
    static engine::Color defaultColor;

    // The text as a hexadecimal unsigned 32-bit number ("0x" prefix allowed), unpacked by FromInt.
    // engine::FormatException for text that is not hexadecimal, engine::OverflowException above 32 bits.
    static engine::Color FromString(const std::string& color);
    static engine::Color FromInt(std::uint32_t color);
    // Each channel times 255, truncated toward zero and masked to 8 bits.
    static std::uint32_t ToInt(const engine::Color& color);
    // ToInt as eight upper-case hexadecimal digits, alpha first.
    static std::string ToString(const engine::Color& color);
    // "#" and 3, 4, 6 or 8 hexadecimal digits, or a colour name; text that does not parse gives (0, 0, 0, 0).
    static engine::Color TryParseHtmlString(const std::string& colorStr);
    // Each channel over 255.
    static engine::Color RGBA(int r, int g, int b, int a);
};
