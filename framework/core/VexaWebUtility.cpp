/*
 * Percent-encodes text byte by byte and decodes it again with a strict UTF-8 check. Decoding first
 * gathers a run of adjacent escapes into bytes, then copies out the valid sequences and leaves the
 * rest as escape text. Escaping and then unescaping gives back the input only if that input was
 * valid UTF-8: a lone byte FF becomes "%FF" and stays so.
 */
#include "framework/core/VexaWebUtility.h"

#include "engine/base/AsciiText.h"

#include <cstdint>
#include <vector>

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// The byte of a "%XX" escape at `offset`, or -1.
int EscapedByte(std::string_view text, std::size_t offset) {
    // Three characters must remain, so "%4" at the end of the text counts as ordinary text. The
    // size test comes first because it guards the index reads.
    if (offset + 3 > text.size() || text[offset] != '%')
        return -1;
    const int high = engine::HexDigitValue(text[offset + 1]);
    const int low = engine::HexDigitValue(text[offset + 2]);
    if (high < 0 || low < 0)
        return -1;
    // For "%41" this is 4 * 16 + 1 = 65, the letter "A". The result lies in 0 to 255, which leaves
    // -1 free as the failure value.
    return high * 16 + low;
}

// The length of the UTF-8 sequence that `bytes` starts with, or 0 when it is not valid.
std::size_t ValidSequence(const std::vector<unsigned char>& bytes, std::size_t start) {
    // The caller must pass a start below bytes.size(), since the lead byte is read unchecked.
    const unsigned char lead = bytes[start];
    std::size_t length = 0;
    char32_t minimum = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only begin overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (start + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = bytes[start + i];
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives
        // 233, which is U+00E9.
        value = (value << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, values past the Unicode range and surrogates. E0 80 80 decodes to 0,
    // below the 0x800 minimum for three bytes.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string VexaWebUtility::EscapeString(std::string_view stringToEscape) {
    std::string result;
    result.reserve(stringToEscape.size());
    for (char c : stringToEscape) {
        // Plain char may be signed; without the cast a byte above 0x7F could give a negative index
        // into the digit table.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            result.push_back(c);
        } else {
            result.push_back('%');
            result.push_back(engine::kUpperHexDigits[byte >> 4]);
            result.push_back(engine::kUpperHexDigits[byte & 0x0F]);
        }
    }
    return result;
}

std::string VexaWebUtility::UnescapeString(std::string_view stringToUnescape) {
    std::string result;
    result.reserve(stringToUnescape.size());
    std::size_t offset = 0;
    while (offset < stringToUnescape.size()) {
        // Anything that does not start a well-formed escape is copied unchanged, including "+",
        // which is not turned into a space.
        if (EscapedByte(stringToUnescape, offset) < 0) {
            result.push_back(stringToUnescape[offset++]);
            continue;
        }
        // A run of escapes is decoded as UTF-8; bytes that do not form a valid sequence keep their escape text.
        std::vector<unsigned char> bytes;
        // The start of the run is kept so that invalid bytes can be copied back exactly as
        // written, including the case of their hex digits.
        const std::size_t runStart = offset;
        while (offset < stringToUnescape.size()) {
            const int byte = EscapedByte(stringToUnescape, offset);
            if (byte < 0)
                break;
            bytes.push_back(static_cast<unsigned char>(byte));
            offset += 3;
        }
        std::size_t index = 0;
        while (index < bytes.size()) {
            const std::size_t length = ValidSequence(bytes, index);
            if (length == 0) {
                // Each byte came from three characters, so byte 2 of the run starts 6 characters
                // in. Only one byte is skipped, which lets the next one still decode: "%FF%41"
                // gives "%FF" followed by "A".
                result.append(stringToUnescape.substr(runStart + index * 3, 3));
                ++index;
                continue;
            }
            for (std::size_t i = 0; i < length; ++i)
                result.push_back(static_cast<char>(bytes[index + i]));
            index += length;
        }
    }
    return result;
}
