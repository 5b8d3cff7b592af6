/*
 * Measures the emoji at the start of a text in two layers: one element is read with its own
 * selector, modifier or tags, then further elements are chained on while a joiner stands between
 * them. One element that asks for colour is enough for the whole chain.
 */
#include "engine/video/EmojiSequence.h"

#include <unicode/uchar.h>

namespace engine::video {

namespace {

constexpr char32_t Joiner = 0x200D;
constexpr char32_t TextSelector = 0xFE0E;
constexpr char32_t EmojiSelector = 0xFE0F;
constexpr char32_t Keycap = 0x20E3;
constexpr char32_t CancelTag = 0xE007F;

bool Has(char32_t c, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), property) != 0;
}

bool IsRegional(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool IsTag(char32_t c) {
    return c >= 0xE0020 && c <= 0xE007E;
}

bool IsKeycapBase(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'#' || c == U'*';
}

struct Element {
    std::size_t Length = 0;
    bool Emoji = false;
};

// One emoji with what attaches to it, from the start of the text; no length when the text starts with none.
Element ElementAt(std::u32string_view text) {
    if (text.empty())
        return {};
    const char32_t c = text[0];
    // Past the end this reads as 0, which matches none of the tests below, so looking ahead needs
    // no bounds checks.
    const auto next = [&](std::size_t at) { return at < text.size() ? text[at] : U'\0'; };
    // At most two indicators are taken, so a row of four measures 2 and leaves the second flag for
    // the next call. A lone one still counts as an emoji of length 1.
    if (IsRegional(c))
        return {IsRegional(next(1)) ? 2u : 1u, true};
    // Digits carry the Unicode emoji property too, so they are settled before the property test. A
    // digit, selector and keycap mark give 3, a digit and mark give 2, and a bare digit gives
    // nothing.
    if (IsKeycapBase(c)) {
        const std::size_t mark = next(1) == EmojiSelector ? 2 : 1;
        return next(mark) == Keycap ? Element{mark + 1, true} : Element{};
    }
    if (!Has(c, UCHAR_EMOJI) && !Has(c, UCHAR_EXTENDED_PICTOGRAPHIC))
        return {};
    Element element{1, Has(c, UCHAR_EMOJI_PRESENTATION)};
    if (next(1) == EmojiSelector) {
        element = {2, true};
    } else if (next(1) == TextSelector) {
        return {2, false};
    }
    if (Has(c, UCHAR_EMOJI_MODIFIER_BASE) && Has(next(element.Length), UCHAR_EMOJI_MODIFIER)) {
        ++element.Length;
        element.Emoji = true;
    }
    if (IsTag(next(element.Length))) {
        while (IsTag(next(element.Length)))
            ++element.Length;
        if (next(element.Length) == CancelTag)
            ++element.Length;
        element.Emoji = true;
    }
    return element;
}

} // namespace

std::size_t EmojiSequenceLength(std::u32string_view text) {
    Element first = ElementAt(text);
    if (first.Length == 0)
        return 0;
    std::size_t length = first.Length;
    bool emoji = first.Emoji;
    // A joiner counts only when an element follows it, so a trailing one stays outside the
    // sequence. Heart, emoji selector, joiner, fire measures 2 + 1 + 1 = 4.
    while (length + 1 < text.size() && text[length] == Joiner) {
        const Element joined = ElementAt(text.substr(length + 1));
        if (joined.Length == 0)
            break;
        length += 1 + joined.Length;
        emoji = emoji || joined.Emoji;
    }
    return emoji ? length : 0;
}

} // namespace engine::video
