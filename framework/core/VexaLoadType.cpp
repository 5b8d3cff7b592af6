#include "framework/core/VexaLoadType.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<VexaLoadType, std::string_view>, 4> kNames{{
    {VexaLoadType::Text, "Text"},
    {VexaLoadType::Bytes, "Bytes"},
    {VexaLoadType::OnlyTextInEditor, "OnlyTextInEditor"},
    {VexaLoadType::Json, "Json"},
}};

} // namespace

std::string ToString(VexaLoadType value) {
    for (const auto& [type, name] : kNames)
        if (type == value)
            return std::string(name);
    return std::to_string(static_cast<int>(value));
}

std::optional<VexaLoadType> TryParseVexaLoadType(std::string_view text) {
    for (const auto& [type, name] : kNames)
        if (name == text)
            return type;
    return std::nullopt;
}
