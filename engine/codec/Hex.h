#pragma once

#include "engine/codec/Bytes.h"

#include <string>
#include <string_view>

namespace engine::codec::Hex {

// Each byte as two upper-case hexadecimal digits, joined by "-": "0A-FF-10". Empty data gives "".
std::string ToHexDashed(ByteSpan data);

// The reverse: `text` is split at every "-", white space around each piece is trimmed, and each piece must be one
// or two hexadecimal digits (either case). Anything else, including an empty piece or an empty text, raises
// FormatException.
Bytes FromHexDashed(std::string_view text);

} // namespace engine::codec::Hex
