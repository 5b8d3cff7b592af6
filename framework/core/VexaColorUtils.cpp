#include "framework/core/VexaColorUtils.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Exception.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

engine::Color VexaColorUtils::defaultColor = engine::Color::white();

namespace {

float Channel(std::uint32_t byte) {
    return static_cast<float>(byte & 0xFFu) / 255.0f;
}

// Truncates toward zero; values that no 32-bit integer holds give 0, as their low byte would be meaningless.
std::uint32_t PackChannel(float channel) {
    const double scaled = std::trunc(static_cast<double>(channel) * 255.0);
    if (!std::isfinite(scaled) || scaled < -2147483648.0 || scaled > 2147483647.0)
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled)) & 0xFFu;
}

struct NamedColor {
    std::string_view Name;
    std::uint32_t Rgb;
};

// The basic colour keywords of HTML, with the usual aliases.
constexpr std::array<NamedColor, 20> kNamedColors{{
    {"black", 0x000000},  {"silver", 0xC0C0C0}, {"gray", 0x808080},   {"grey", 0x808080},    {"white", 0xFFFFFF},
    {"maroon", 0x800000}, {"red", 0xFF0000},    {"purple", 0x800080}, {"fuchsia", 0xFF00FF}, {"magenta", 0xFF00FF},
    {"green", 0x008000},  {"lime", 0x00FF00},   {"olive", 0x808000},  {"yellow", 0xFFFF00},  {"navy", 0x000080},
    {"blue", 0x0000FF},   {"teal", 0x008080},   {"aqua", 0x00FFFF},   {"cyan", 0x00FFFF},    {"orange", 0xFFA500},
}};

std::optional<engine::Color> ParseHtml(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    if (text.front() != '#') {
        for (const NamedColor& named : kNamedColors)
            if (engine::EqualsIgnoreCaseAscii(text, named.Name))
                return VexaColorUtils::FromInt(0xFF000000u | named.Rgb);
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::array<std::uint32_t, 4> channels{0, 0, 0, 255};
    const bool shortForm = digits.size() <= 4;
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        std::uint32_t value = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const int digit = engine::HexDigitValue(digits[i * width + j]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        channels[i] = shortForm ? value * 17 : value;
    }
    return engine::Color(Channel(channels[0]), Channel(channels[1]), Channel(channels[2]), Channel(channels[3]));
}

} // namespace

engine::Color VexaColorUtils::FromString(const std::string& color) {
    std::string_view digits = color;
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    if (digits.empty())
        throw engine::FormatException("Could not find any recognizable digits.");
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = engine::HexDigitValue(c);
        if (digit < 0)
            throw engine::FormatException("Could not find any recognizable digits.");
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFull)
            throw engine::OverflowException("Value was either too large or too small for a UInt32.");
    }
    return FromInt(static_cast<std::uint32_t>(value));
}

engine::Color VexaColorUtils::FromInt(std::uint32_t color) {
    return {Channel(color >> 16), Channel(color >> 8), Channel(color), Channel(color >> 24)};
}

std::uint32_t VexaColorUtils::ToInt(const engine::Color& color) {
    return PackChannel(color.a) << 24 | PackChannel(color.r) << 16 | PackChannel(color.g) << 8 | PackChannel(color.b);
}

std::string VexaColorUtils::ToString(const engine::Color& color) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(ToInt(color)));
    return text;
}

engine::Color VexaColorUtils::TryParseHtmlString(const std::string& colorStr) {
    return ParseHtml(colorStr).value_or(engine::Color::clear());
}

engine::Color VexaColorUtils::RGBA(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}
