/*
 * Converts between UTF-8 and UTF-16 and answers length, index, substring and search questions in
 * UTF-16 units. DecodeCodePoint and AppendCodePoint do the byte work, and the other functions are
 * loops over them or operate on a converted copy. Length and CodeUnitAt walk the bytes directly,
 * while substrings and searches convert the whole text first. Each call therefore costs time in
 * proportion to the text, which matters when one is made inside a loop.
 */
#include "engine/base/Utf16.h"

#include "engine/base/Exception.h"

#include <limits>

namespace engine::Utf16 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

int UnitsOf(char32_t c) {
    return c >= 0x10000 ? 2 : 1;
}

int CheckedLength(std::size_t units) {
    if (units > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw ArgumentOutOfRangeException("Text is too long.");
    return static_cast<int>(units);
}

// A start equal to the length is allowed and leads to an empty result.
void CheckStart(int start, std::size_t length) {
    if (start < 0)
        throw ArgumentOutOfRangeException("StartIndex cannot be less than zero.");
    if (static_cast<std::size_t>(start) > length)
        throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.");
}

} // namespace

// Each path moves `offset` by at least one byte, which is what lets the callers' loops end. The
// bytes E2 82 AC show the arithmetic: the lead leaves 0x2, the next byte makes it 0x82 and the
// last one 0x20AC, the euro sign.
char32_t DecodeCodePoint(std::string_view utf8, std::size_t& offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80) {
        ++offset;
        return lead;
    }

    int trail = 0;
    // Narrowing the first trail byte is enough to reject overlong forms, surrogates and values
    // above U+10FFFF, so the finished value needs no check.
    unsigned char low = 0x80, high = 0xBF; // allowed range of the first trail byte
    char32_t value = 0;
    if (InRange(lead, 0xC2, 0xDF)) {
        trail = 1;
        value = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        trail = 2;
        value = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (InRange(lead, 0xF0, 0xF4)) {
        trail = 3;
        value = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90; // overlong
        else if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        // Reached by stray trail bytes and by C0, C1 and F5 to FF, which cannot start a valid
        // sequence. Each is replaced on its own.
        ++offset;
        return kReplacement;
    }

    // A broken sequence is replaced as one unit up to (not including) the first byte that does not fit.
    ++offset;
    for (int i = 0; i < trail; ++i) {
        if (offset >= utf8.size())
            return kReplacement;
        const unsigned char next = byte(offset);
        // Returns without consuming `next`, which may start a character of its own: E2 82 41 gives
        // one U+FFFD and then "A".
        if (i == 0 ? !InRange(next, low, high) : !InRange(next, 0x80, 0xBF))
            return kReplacement;
        value = (value << 6) | (next & 0x3F);
        ++offset;
    }
    return value;
}

void AppendCodePoint(std::string& utf8, char32_t c) {
    // Replaced before the size is chosen, so the branches below only see values that UTF-8 can
    // encode.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = kReplacement;
    if (c < 0x80) {
        utf8.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
        utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
        utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        utf8.push_back(static_cast<char>(0xF0 | (c >> 18)));
        utf8.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::size_t ValidLength(std::string_view utf8) {
    for (std::size_t offset = 0; offset < utf8.size();) {
        const std::size_t start = offset;
        // Decoding alone cannot tell an error from a U+FFFD that is really in the text, so the
        // bytes consumed are compared with its proper encoding.
        if (DecodeCodePoint(utf8, offset) == kReplacement && utf8.substr(start, offset - start) != "\xEF\xBF\xBD")
            return start;
    }
    return utf8.size();
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string result;
    // Enough for any input, because no sequence gives more units than it has bytes: four bytes
    // become two units, and an invalid byte becomes one.
    result.reserve(utf8.size());
    for (std::size_t offset = 0; offset < utf8.size();) {
        const char32_t c = DecodeCodePoint(utf8, offset);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here. Its upper ten bits, 0x3D, give D83D and its lower ten
            // bits, 0x200, give DE00.
            const char32_t v = c - 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(c));
        }
    }
    return result;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::string result;
    result.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // The bounds test stands before the reads of the next unit, so a high surrogate at the
        // very end counts as a lone one.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            const char32_t c = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            AppendCodePoint(result, c);
            // Skips the low half, which would otherwise be written again as a lone surrogate.
            ++i;
        } else {
            AppendCodePoint(result, unit); // a lone surrogate becomes U+FFFD
        }
    }
    return result;
}

int Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < utf8.size();)
        units += UnitsOf(DecodeCodePoint(utf8, offset));
    return CheckedLength(units);
}

// Counts units from the start of the text without building a UTF-16 copy. In "a😀b" the emoji holds
// positions 1 and 2, so index 2 returns its low surrogate and index 3 returns "b". A negative
// index skips the walk and meets the same throw as one past the end.
char16_t CodeUnitAt(std::string_view utf8, int index) {
    if (index >= 0) {
        int position = 0;
        for (std::size_t offset = 0; offset < utf8.size();) {
            const char32_t c = DecodeCodePoint(utf8, offset);
            if (c >= 0x10000) {
                const char32_t v = c - 0x10000;
                if (position == index)
                    return static_cast<char16_t>(0xD800 + (v >> 10));
                if (position + 1 == index)
                    return static_cast<char16_t>(0xDC00 + (v & 0x3FF));
                position += 2;
            } else {
                if (position == index)
                    return static_cast<char16_t>(c);
                position += 1;
            }
        }
    }
    throw ArgumentOutOfRangeException("Index was outside the bounds of the array.");
}

// Text passes through UTF-16 and back, so invalid bytes come out as U+FFFD even when `start` is 0.
std::string Substring(std::string_view utf8, int start) {
    const std::u16string units = ToUtf16(utf8);
    CheckStart(start, units.size());
    return FromUtf16(std::u16string_view(units).substr(static_cast<std::size_t>(start)));
}

std::string Substring(std::string_view utf8, int start, int length) {
    const std::u16string units = ToUtf16(utf8);
    CheckStart(start, units.size());
    if (length < 0)
        throw ArgumentOutOfRangeException("Length cannot be less than zero.");
    // Subtracting cannot wrap below zero because CheckStart has already bounded `start`, whereas
    // adding two int values could overflow.
    if (static_cast<std::size_t>(length) > units.size() - static_cast<std::size_t>(start))
        throw ArgumentOutOfRangeException("Index and length must refer to a location within the string.");
    return FromUtf16(
        std::u16string_view(units).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

// Both texts are converted first, so invalid sequences compare as U+FFFD and two different broken
// sequences match each other.
int IndexOf(std::string_view text, std::string_view needle, int start) {
    const std::u16string units = ToUtf16(text);
    if (start < 0 || static_cast<std::size_t>(start) > units.size())
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    const std::size_t found = units.find(ToUtf16(needle), static_cast<std::size_t>(start));
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

// Matches may overlap: "aa" in "aaa" is found at 1 here and at 0 by IndexOf.
int LastIndexOf(std::string_view text, std::string_view needle) {
    const std::u16string units = ToUtf16(text);
    const std::size_t found = units.rfind(ToUtf16(needle));
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

} // namespace engine::Utf16
