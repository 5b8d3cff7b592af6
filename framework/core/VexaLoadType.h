/*
 * Fixes the number of each load type and declares the conversions between type and text.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Load type of text assets.
enum class VexaLoadType : int {
    Text = 0,
    Bytes = 1,
    OnlyTextInEditor = 2,
    Json = 3,
};

std::string ToString(VexaLoadType value);
std::optional<VexaLoadType> TryParseVexaLoadType(std::string_view text);
