#include "framework/core/VexaDeviceModel.h"

#include <utility>

namespace {

constexpr std::pair<VexaQualityLevelType, std::string_view> kNames[] = {
    {VexaQualityLevelType::Fastest, "Fastest"},     {VexaQualityLevelType::Fast, "Fast"},
    {VexaQualityLevelType::Simple, "Simple"},       {VexaQualityLevelType::Good, "Good"},
    {VexaQualityLevelType::Beautiful, "Beautiful"}, {VexaQualityLevelType::Fantastic, "Fantastic"},
};

} // namespace

std::string ToString(VexaQualityLevelType value) {
    for (const auto& [level, name] : kNames)
        if (level == value)
            return std::string(name);
    return std::to_string(static_cast<int>(value));
}

std::optional<VexaQualityLevelType> TryParseVexaQualityLevelType(std::string_view text) {
    for (const auto& [level, name] : kNames)
        if (name == text)
            return level;
    return std::nullopt;
}
