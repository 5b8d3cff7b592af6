#pragma once

#include "engine/codec/Bytes.h"

#include <string>
#include <string_view>

namespace engine::codec::Base64 {

// The standard alphabet with "+" and "/", "=" padding, one line without breaks.
std::string Encode(ByteSpan data);

// Decodes standard Base64. Space, tab, CR and LF anywhere in the text are ignored. What remains must be a whole
// number of four-character groups with at most two "=" at the very end; otherwise FormatException with one fixed
// message for every malformed text. Unused low bits of the last character before the padding are ignored.
Bytes Decode(std::string_view text);

} // namespace engine::codec::Base64
