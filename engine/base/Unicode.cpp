/*
 * Classifies, case-maps and trims Unicode text on top of ICU's per-character data. The text
 * functions walk UTF-8 with Utf16::DecodeCodePoint, which moves the offset forward itself, and
 * apply a per-character rule at each step. Case mapping first reduces the culture name to one of
 * two casings, then handles the dotted and dotless i before ICU is asked. No state is kept between
 * calls.
 */
#include "engine/base/Unicode.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Utf16.h"

#include <unicode/uchar.h>

#include <cstdint>

namespace engine::Unicode {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

// U_GET_GC_MASK yields one bit for the character's category, so a single test covers a whole set
// of categories. The range check comes first because UChar32 is signed and a large value could
// turn negative in the cast.
bool InCategories(char32_t c, std::uint32_t mask) {
    if (c > kMaxCodePoint)
        return false;
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & mask) != 0;
}

enum class Casing { Invariant, Turkic };

// Only the language subtag decides: "tr", "tr-TR", "az-Latn-AZ", "TR_tr".
Casing CasingOf(std::string_view cultureName) {
    std::string language;
    for (char ch : cultureName) {
        if (ch == '-' || ch == '_')
            break;
        language.push_back(ToLowerAscii(ch));
    }
    return language == "tr" || language == "az" ? Casing::Turkic : Casing::Invariant;
}

char32_t SimpleUpper(char32_t c) {
    if (c > kMaxCodePoint)
        return c;
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t SimpleLower(char32_t c) {
    if (c > kMaxCodePoint)
        return c;
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

// Outside Turkic cultures dotless ı and dotted İ have no case partner and stay as they are.
char32_t Upper(char32_t c, Casing casing) {
    if (c == U'\u0131')
        return casing == Casing::Turkic ? U'I' : c;
    if (c == U'i' && casing == Casing::Turkic)
        return U'\u0130';
    return SimpleUpper(c);
}

char32_t Lower(char32_t c, Casing casing) {
    // Likewise, ICU's simple mapping would turn İ into a plain i.
    if (c == U'\u0130')
        return casing == Casing::Turkic ? U'i' : c;
    if (c == U'I' && casing == Casing::Turkic)
        return U'\u0131';
    return SimpleLower(c);
}

template <typename Map> std::string MapCodePoints(std::string_view text, Map map) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        Utf16::AppendCodePoint(result, map(Utf16::DecodeCodePoint(text, offset)));
    return result;
}

// Byte offset just past leading white space.
std::size_t WhiteSpaceEnd(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        // Decodes through a copy, so that `offset` stays in front of the first character that is
        // not white space.
        std::size_t next = offset;
        if (!IsWhiteSpace(Utf16::DecodeCodePoint(text, next)))
            break;
        offset = next;
    }
    return offset;
}

// Byte offset where trailing white space starts, at or after `from`.
std::size_t TrailingWhiteSpaceStart(std::string_view text, std::size_t from) {
    // Scans forward because the decoder cannot step back, moving `end` past each character that is
    // not white space. For "a b " it becomes 1, then 3, and the last space is left out. If only
    // white space follows, `from` is returned.
    std::size_t end = from;
    for (std::size_t offset = from; offset < text.size();) {
        const char32_t c = Utf16::DecodeCodePoint(text, offset);
        if (!IsWhiteSpace(c))
            end = offset;
    }
    return end;
}

} // namespace

bool IsLetter(char32_t c) {
    return InCategories(c, U_GC_L_MASK);
}
bool IsDigit(char32_t c) {
    return InCategories(c, U_GC_ND_MASK);
}
bool IsNumber(char32_t c) {
    return InCategories(c, U_GC_N_MASK);
}
bool IsLetterOrDigit(char32_t c) {
    return InCategories(c, U_GC_L_MASK | U_GC_ND_MASK);
}
bool IsWhiteSpace(char32_t c) {
    // Asks for the property, not a category: tab and line feed are in Cc, which also holds control
    // characters that are not white space.
    return c <= kMaxCodePoint && u_isUWhiteSpace(static_cast<UChar32>(c));
}
bool IsPunctuation(char32_t c) {
    return InCategories(c, U_GC_P_MASK);
}
bool IsSymbol(char32_t c) {
    return InCategories(c, U_GC_S_MASK);
}
// Titlecase letters such as ǅ are letters, but neither upper nor lower case.
bool IsUpper(char32_t c) {
    return InCategories(c, U_GC_LU_MASK);
}
bool IsLower(char32_t c) {
    return InCategories(c, U_GC_LL_MASK);
}
bool IsControl(char32_t c) {
    return InCategories(c, U_GC_CC_MASK);
}

char32_t ToUpper(char32_t c, std::string_view cultureName) {
    return Upper(c, CasingOf(cultureName));
}
char32_t ToLower(char32_t c, std::string_view cultureName) {
    return Lower(c, CasingOf(cultureName));
}
char32_t ToUpperInvariant(char32_t c) {
    return Upper(c, Casing::Invariant);
}
char32_t ToLowerInvariant(char32_t c) {
    return Lower(c, Casing::Invariant);
}

std::string ToUpper(std::string_view text, std::string_view cultureName) {
    const Casing casing = CasingOf(cultureName);
    return MapCodePoints(text, [casing](char32_t c) { return Upper(c, casing); });
}

std::string ToLower(std::string_view text, std::string_view cultureName) {
    const Casing casing = CasingOf(cultureName);
    return MapCodePoints(text, [casing](char32_t c) { return Lower(c, casing); });
}

std::string ToUpperInvariant(std::string_view text) {
    return ToUpper(text, "");
}
std::string ToLowerInvariant(std::string_view text) {
    return ToLower(text, "");
}

// The second scan begins at `start`, so text of nothing but white space gives a length of zero and
// not a negative one. The result is cut from the original bytes, so invalid sequences inside it
// are kept, unlike in case mapping.
std::string TrimWhiteSpace(std::string_view text) {
    const std::size_t start = WhiteSpaceEnd(text);
    return std::string(text.substr(start, TrailingWhiteSpaceStart(text, start) - start));
}

std::string TrimStart(std::string_view text) {
    return std::string(text.substr(WhiteSpaceEnd(text)));
}

std::string TrimEnd(std::string_view text) {
    return std::string(text.substr(0, TrailingWhiteSpaceStart(text, 0)));
}

} // namespace engine::Unicode
