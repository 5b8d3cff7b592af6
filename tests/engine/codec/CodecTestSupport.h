#pragma once

#include "engine/codec/Bytes.h"

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace codec_test {

using engine::codec::Bytes;

// Bytes written as hexadecimal digits; spaces between them are ignored.
inline Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    int high = -1;
    for (char c : hex) {
        if (c == ' ')
            continue;
        const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (digit < 0 || digit > 15)
            throw std::invalid_argument("bad hex digit in test data");
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | digit));
            high = -1;
        }
    }
    return bytes;
}

inline Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

inline std::string TextOf(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

inline Bytes RandomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(generator));
    return bytes;
}

} // namespace codec_test
