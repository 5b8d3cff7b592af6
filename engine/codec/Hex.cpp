/*
 * Writes bytes as dash-separated hexadecimal pairs and reads such text back. FromHexDashed cuts
 * the text at each dash and leaves trimming and validation of every piece to ParseByte, which
 * throws FormatException.
 */
#include "engine/codec/Hex.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Exception.h"

namespace engine::codec::Hex {

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view piece) {
    while (!piece.empty() && IsWhiteSpace(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && IsWhiteSpace(piece.back()))
        piece.remove_suffix(1);
    return piece;
}

std::uint8_t ParseByte(std::string_view piece) {
    const std::string_view digits = Trim(piece);
    // The limit of two digits keeps the value within a byte: "FF" gives 15 * 16 + 15 = 255.
    if (digits.empty() || digits.size() > 2)
        throw FormatException("\"" + std::string(piece) + "\" is not a hexadecimal byte.");
    int value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            throw FormatException("\"" + std::string(piece) + "\" is not a hexadecimal byte.");
        value = value * 16 + digit;
    }
    return static_cast<std::uint8_t>(value);
}

} // namespace

std::string ToHexDashed(ByteSpan data) {
    std::string text;
    text.reserve(data.size() * 3);
    for (std::uint8_t b : data) {
        // The text is empty only before the first byte, so no dash leads or trails.
        if (!text.empty())
            text.push_back('-');
        text.push_back(kUpperHexDigits[b >> 4]);
        text.push_back(kUpperHexDigits[b & 0x0F]);
    }
    return text;
}

Bytes FromHexDashed(std::string_view text) {
    Bytes data;
    // Exact for two-digit pieces: three bytes take 8 characters, and 8 / 3 + 1 = 3.
    data.reserve(text.size() / 3 + 1);
    for (;;) {
        const std::size_t dash = text.find('-');
        // Without a further dash, substr takes all that remains. "0A-" therefore ends with an
        // empty piece, which ParseByte rejects.
        data.push_back(ParseByte(text.substr(0, dash)));
        if (dash == std::string_view::npos)
            return data;
        text.remove_prefix(dash + 1);
    }
}

} // namespace engine::codec::Hex
