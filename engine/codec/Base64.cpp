/*
 * Converts bytes to Base64 text and back with OpenSSL's block functions, wrapped in stricter input
 * checks. Decode first drops white space, then verifies length, padding and alphabet, and only
 * then decodes. Both directions work in bounded pieces that append to one result.
 */
#include "engine/codec/Base64.h"

#include "engine/base/Exception.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine::codec::Base64 {

namespace {

constexpr const char* kInvalidText = "The input is not a valid Base-64 string as it contains a non-base 64 character, "
                                     "more than two padding characters, or an illegal character among the padding "
                                     "characters.";

// EVP_EncodeBlock and EVP_DecodeBlock take int lengths; larger data goes through in pieces of whole groups.
constexpr std::size_t kEncodePiece = 3 * (1u << 28);
// Equals 1073741824 characters, which fits in int. Being a multiple of four, it keeps the padding
// in the last piece.
constexpr std::size_t kDecodePiece = 4 * (1u << 28);

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Encode(ByteSpan data) {
    std::string text;
    // Rounds up to whole groups of three: 4 bytes give 6 / 3 * 4 = 8 characters.
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t offset = 0; offset < data.size(); offset += kEncodePiece) {
        const std::size_t length = std::min(kEncodePiece, data.size() - offset);
        const std::size_t start = text.size();
        text.resize(start + (length + 2) / 3 * 4 + 1); // EVP_EncodeBlock writes a terminating NUL
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + start), data.data() + offset,
                                            static_cast<int>(length));
        // Cuts off the terminating NUL, so the next piece starts directly after the last
        // character.
        text.resize(start + static_cast<std::size_t>(written));
    }
    return text;
}

Bytes Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsWhiteSpace(c))
            compact.push_back(c);
    }
    // Empty or all-blank text has size 0, passes this test and decodes to empty data.
    if (compact.size() % 4 != 0)
        throw FormatException(kInvalidText);

    // Padding is one or two "=" ending the text; every other character is of the alphabet.
    std::size_t padding = 0;
    // The bound stops the scan on text made only of "=". For "QQ==" the count is 2, so the 3
    // decoded bytes are cut to 1 at the end.
    while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
        ++padding;
    if (padding > 2)
        throw FormatException(kInvalidText);
    // Since "=" is not in the alphabet, one ahead of the closing run, as in "A=BC", is rejected
    // here.
    for (std::size_t i = 0; i + padding < compact.size(); ++i) {
        if (!IsAlphabet(compact[i]))
            throw FormatException(kInvalidText);
    }

    Bytes data;
    data.reserve(compact.size() / 4 * 3);
    for (std::size_t offset = 0; offset < compact.size(); offset += kDecodePiece) {
        const std::size_t length = std::min(kDecodePiece, compact.size() - offset);
        const std::size_t start = data.size();
        // Sized for three bytes per group, including those that stand for padding.
        data.resize(start + length / 4 * 3);
        const int written =
            EVP_DecodeBlock(data.data() + start, reinterpret_cast<const unsigned char*>(compact.data() + offset),
                            static_cast<int>(length));
        if (written < 0)
            throw FormatException(kInvalidText);
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    data.resize(data.size() - padding);
    return data;
}

} // namespace engine::codec::Base64
