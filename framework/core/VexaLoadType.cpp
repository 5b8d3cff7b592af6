/*
 * Converts VexaLoadType to text and back through one constant name table, so both directions share
 * the same spellings and a new type needs one row here.
 */
#include "framework/core/VexaLoadType.h"

#include "engine/base/EnumNames.h"

namespace {

constexpr auto kNames = engine::MakeEnumNames<VexaLoadType>({
    {VexaLoadType::Text, "Text"},
    {VexaLoadType::Bytes, "Bytes"},
    {VexaLoadType::OnlyTextInEditor, "OnlyTextInEditor"},
    {VexaLoadType::Json, "Json"},
});

} // namespace

std::string ToString(VexaLoadType value) {
    return kNames.NameOrNumber(value);
}

std::optional<VexaLoadType> TryParseVexaLoadType(std::string_view text) {
    return kNames.Parse(text);
}
