/*
 * Converts quality levels to and from text through one name table, so both directions share the
 * same spelling.
 */
#include "framework/core/VexaDeviceModel.h"

#include "engine/base/EnumNames.h"

namespace {

// An enumerator added to VexaQualityLevelType needs a row here as well to be printed or parsed by
// name.
constexpr auto kNames = engine::MakeEnumNames<VexaQualityLevelType>({
    {VexaQualityLevelType::Fastest, "Fastest"},
    {VexaQualityLevelType::Fast, "Fast"},
    {VexaQualityLevelType::Simple, "Simple"},
    {VexaQualityLevelType::Good, "Good"},
    {VexaQualityLevelType::Beautiful, "Beautiful"},
    {VexaQualityLevelType::Fantastic, "Fantastic"},
});

} // namespace

std::string ToString(VexaQualityLevelType value) {
    return kNames.NameOrNumber(value);
}

std::optional<VexaQualityLevelType> TryParseVexaQualityLevelType(std::string_view text) {
    return kNames.Parse(text);
}
