/*
 * Converts between UTF-8 text and bytes in six encodings. ToBytes walks the text by code point and
 * substitutes whatever the target cannot hold. FromBytes selects a decoder that rebuilds UTF-8; in
 * strict mode undecodable bytes go to ThrowUndecodable, otherwise a replacement character takes
 * their place. The code here neither writes nor strips a byte-order mark.
 */
#include "engine/codec/TextEncoding.h"

#include "engine/base/Utf16.h"
#include "engine/codec/CodecExceptions.h"

#include <cstdio>

namespace engine::codec {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Calls `visit` with each code point of UTF-8 `text`; invalid sequences arrive as U+FFFD.
template <typename Visit> void ForEachCodePoint(std::string_view text, Visit&& visit) {
    // The loop has no step of its own and relies on DecodeCodePoint to move offset forward.
    for (std::size_t offset = 0; offset < text.size();)
        visit(Utf16::DecodeCodePoint(text, offset));
}

// U+20AC is written as 20 AC in big-endian order and as AC 20 in little-endian order.
void PutUnit16(Bytes& out, char16_t unit, bool bigEndian) {
    const auto high = static_cast<std::uint8_t>(unit >> 8);
    const auto low = static_cast<std::uint8_t>(unit & 0xFF);
    if (bigEndian) {
        out.push_back(high);
        out.push_back(low);
    } else {
        out.push_back(low);
        out.push_back(high);
    }
}

// "Unable to translate bytes [C3 28] at index 3 ...": the offending bytes in upper-case hexadecimal, in brackets.
[[noreturn]] void ThrowUndecodable(ByteSpan bytes, std::size_t index, std::size_t count) {
    std::string list;
    // The second bound keeps the listing inside the buffer, whatever count is passed.
    for (std::size_t i = index; i < index + count && i < bytes.size(); ++i) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        if (!list.empty())
            list += ' ';
        list += hex;
    }
    throw DecoderFallbackException("Unable to translate bytes [" + list + "] at index " + std::to_string(index) +
                                   " from specified code page to Unicode.");
}

std::string DecodeUtf8(ByteSpan bytes, bool strict) {
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t offset = 0; offset < view.size();) {
        const std::size_t start = offset;
        // The call advances offset, so start to offset spans the sequence just read; that span is
        // what gets reported or copied.
        const char32_t c = Utf16::DecodeCodePoint(view, offset);
        // A genuine U+FFFD takes three bytes; a replacement of a broken sequence can take one to three others.
        const bool broken = c == kReplacement && !(offset - start == 3 && view.substr(start, 3) == "\xEF\xBF\xBD");
        // Input that really contains EF BF BD is not broken, so it passes strict decoding and is
        // copied like any other valid sequence.
        if (broken && strict)
            ThrowUndecodable(bytes, start, offset - start);
        if (broken)
            Utf16::AppendCodePoint(text, kReplacement);
        else
            text.append(view.substr(start, offset - start));
    }
    return text;
}

std::string DecodeSingleByte(ByteSpan bytes, bool ascii, bool strict) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        if (ascii && b >= 0x80) {
            if (strict)
                ThrowUndecodable(bytes, i, 1);
            text.push_back('?');
        } else {
            // A Latin-1 byte equals its code point: E9 becomes U+00E9, which takes two bytes in
            // UTF-8.
            Utf16::AppendCodePoint(text, b);
        }
    }
    return text;
}

std::string DecodeUtf16(ByteSpan bytes, bool bigEndian, bool strict) {
    // Reads two bytes, so the caller must make sure that i + 1 is in range.
    const auto unitAt = [&](std::size_t i) -> char16_t {
        return bigEndian ? static_cast<char16_t>(bytes[i] << 8 | bytes[i + 1])
                         : static_cast<char16_t>(bytes[i + 1] << 8 | bytes[i]);
    };
    const auto isHigh = [](char16_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto isLow = [](char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; };

    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = unitAt(i);
        // The test on i + 3 guarantees a complete second unit before unitAt reads it.
        if (isHigh(unit) && i + 3 < bytes.size() && isLow(unitAt(i + 2))) {
            // For D83D DE00 the parts are 0x3D << 10 = 0xF400 and 0x200, which with 0x10000 give
            // U+1F600.
            Utf16::AppendCodePoint(text, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                             (static_cast<char32_t>(unitAt(i + 2)) - 0xDC00));
            // Together with the loop's own step, this moves past all four bytes of the pair.
            i += 2;
        } else if (isHigh(unit) || isLow(unit)) {
            // An unpaired surrogate uses up only its own two bytes, so the next unit is still
            // decoded: D83D 0041 gives U+FFFD and then "A".
            if (strict)
                ThrowUndecodable(bytes, i, 2);
            Utf16::AppendCodePoint(text, kReplacement);
        } else {
            Utf16::AppendCodePoint(text, unit);
        }
    }
    // True only for an odd number of bytes, when a single one is left over.
    if (i < bytes.size()) {
        if (strict)
            ThrowUndecodable(bytes, i, 1);
        Utf16::AppendCodePoint(text, kReplacement);
    }
    return text;
}

std::string DecodeUtf32(ByteSpan bytes, bool strict) {
    std::string text;
    text.reserve(bytes.size() / 2);
    std::size_t i = 0;
    for (; i + 3 < bytes.size(); i += 4) {
        // Assembled lowest byte first, so AC 20 00 00 is U+20AC. The casts come before the shifts
        // to keep the arithmetic unsigned.
        const char32_t c = static_cast<char32_t>(bytes[i]) | static_cast<char32_t>(bytes[i + 1]) << 8 |
                           static_cast<char32_t>(bytes[i + 2]) << 16 | static_cast<char32_t>(bytes[i + 3]) << 24;
        // Surrogate values are refused as well as those above the Unicode range, since neither is
        // a character in UTF-32.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            if (strict)
                ThrowUndecodable(bytes, i, 4);
            Utf16::AppendCodePoint(text, kReplacement);
        } else {
            Utf16::AppendCodePoint(text, c);
        }
    }
    // One to three trailing bytes are treated as one faulty unit, giving a single error or a
    // single replacement.
    if (i < bytes.size()) {
        if (strict)
            ThrowUndecodable(bytes, i, bytes.size() - i);
        Utf16::AppendCodePoint(text, kReplacement);
    }
    return text;
}

} // namespace

Bytes ToBytes(std::string_view text, TextEncoding encoding) {
    Bytes out;
    switch (encoding) {
    case TextEncoding::UTF8: {
        // UTF-8 output still goes through the lenient decoder, so valid text is unchanged while
        // broken sequences leave as EF BF BD.
        const std::string clean =
            DecodeUtf8(ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), false);
        return Bytes(clean.begin(), clean.end());
    }
    case TextEncoding::ASCII:
    case TextEncoding::Latin1: {
        const char32_t limit = encoding == TextEncoding::ASCII ? 0x7F : 0xFF;
        out.reserve(text.size());
        // Each code point yields exactly one byte: U+00E9 becomes E9 in Latin-1 but "?" in ASCII.
        // Broken input arrives as U+FFFD, above both limits, and also becomes "?".
        ForEachCodePoint(text, [&](char32_t c) { out.push_back(c <= limit ? static_cast<std::uint8_t>(c) : '?'); });
        return out;
    }
    case TextEncoding::Unicode:
    case TextEncoding::BigEndianUnicode: {
        const bool bigEndian = encoding == TextEncoding::BigEndianUnicode;
        out.reserve(text.size() * 2);
        ForEachCodePoint(text, [&](char32_t c) {
            // Code points beyond 16 bits need a surrogate pair. U+1F600 less 0x10000 is 0xF600;
            // its upper bits 0x3D give D83D and its low ten bits 0x200 give DE00.
            if (c >= 0x10000) {
                PutUnit16(out, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), bigEndian);
                PutUnit16(out, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)), bigEndian);
            } else {
                PutUnit16(out, static_cast<char16_t>(c), bigEndian);
            }
        });
        return out;
    }
    case TextEncoding::UTF32:
        out.reserve(text.size() * 4);
        ForEachCodePoint(text, [&](char32_t c) {
            // Shifts of 0, 8, 16 and 24 emit the lowest byte first, the order DecodeUtf32 expects.
            for (int shift = 0; shift < 32; shift += 8)
                out.push_back(static_cast<std::uint8_t>(c >> shift));
        });
        return out;
    }
    // Reached only by a value that matches none of the cases, as each case returns.
    throw ArgumentException("Unknown text encoding.");
}

std::string FromBytes(ByteSpan bytes, TextEncoding encoding, bool strict) {
    switch (encoding) {
    case TextEncoding::UTF8:
        return DecodeUtf8(bytes, strict);
    case TextEncoding::ASCII:
        return DecodeSingleByte(bytes, true, strict);
    case TextEncoding::Latin1:
        return DecodeSingleByte(bytes, false, strict);
    case TextEncoding::Unicode:
        return DecodeUtf16(bytes, false, strict);
    case TextEncoding::BigEndianUnicode:
        return DecodeUtf16(bytes, true, strict);
    case TextEncoding::UTF32:
        return DecodeUtf32(bytes, strict);
    }
    throw ArgumentException("Unknown text encoding.");
}

} // namespace engine::codec
