#pragma once

#include "engine/codec/Bytes.h"

#include <string>
#include <string_view>

namespace engine::codec {

// Encodings text can be turned into bytes with. None writes a byte-order mark and none strips one on decoding.
enum class TextEncoding : int {
    UTF8,             // UTF-8
    ASCII,            // 7-bit; others become "?"
    Unicode,          // UTF-16 little-endian
    BigEndianUnicode, // UTF-16 big-endian
    UTF32,            // UTF-32 little-endian
    Latin1,           // ISO-8859-1; characters above U+00FF become "?"
};

// The bytes of UTF-8 `text` in `encoding`. Invalid UTF-8 in `text` is read as U+FFFD first, as Utf16 does.
// A character the encoding cannot hold becomes one "?" (one per code point, so a surrogate pair gives one).
Bytes ToBytes(std::string_view text, TextEncoding encoding);

// The UTF-8 text of `bytes` read in `encoding`. Bytes that are not valid in the encoding (a broken UTF-8
// sequence, a byte above 0x7F in ASCII, a lone surrogate or an odd trailing byte in UTF-16, a value above
// U+10FFFF or a surrogate in UTF-32, a cut-off last unit) become U+FFFD ("?" for ASCII), or, when `strict`,
// raise DecoderFallbackException so that the caller can fall back. Latin-1 decoding never fails.
std::string FromBytes(ByteSpan bytes, TextEncoding encoding, bool strict = false);

} // namespace engine::codec
