#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::testing {

// Builds file images byte by byte, numbers least significant byte first.
using Bytes = std::vector<std::uint8_t>;

inline void Put(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

inline void Put16(Bytes& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void Put32(Bytes& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace engine::testing
