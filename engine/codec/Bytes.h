#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::codec {

// Binary data handed between the codec stages. Inputs are spans so that any contiguous byte buffer can be passed.
using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

} // namespace engine::codec
