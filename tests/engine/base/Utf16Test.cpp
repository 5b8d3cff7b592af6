/*
 * Checks functions that keep text as UTF-8 but count, index and cut it in UTF-16 code units. A
 * code point above U+FFFF takes two units, so most position tests use an emoji whose halves can be
 * addressed separately. Malformed input does not throw: bad bytes and lone surrogates become
 * U+FFFD, whereas positions outside the text raise ArgumentOutOfRangeException. ValidLength is the
 * exception to the unit counting, as it answers in bytes.
 */
#include "engine/base/Utf16.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Utf16 = engine::Utf16;

namespace {

// "a😀b": the emoji is a surrogate pair, units 1 and 2.
const std::string kEmojiText = "a\xF0\x9F\x98\x80"
                               "b";
// U+FFFD in UTF-8: three bytes, but a single UTF-16 unit.
const std::string kReplacement = "\xEF\xBF\xBD";

} // namespace

TEST(Utf16, LengthCountsCodeUnits) {
    struct Case {
        const char* Name;
        std::string Text;
        int Length;
    };
    // Bad bytes count as the replacement characters they turn into. F0 9F 98 is a proper start of
    // a four-byte sequence and collapses into one, while C0 can never begin a sequence, so C0 AF
    // gives two. The embedded zero needs the explicit length of 3, because a string built from the
    // bare literal would end at the zero.
    const std::vector<Case> cases = {
        {"empty", "", 0},
        {"ascii", "hello", 5},
        {"two-byte letters", "caf\xC3\xA9", 4},
        {"three-byte letters", "\xE4\xB8\xAD\xE6\x96\x87", 2},
        {"outside the basic plane", kEmojiText, 4},
        {"embedded zero", std::string("a\0b", 3), 3},
        {"lone continuation byte",
         "a\x80"
         "b",
         3},
        {"truncated four-byte sequence", "\xF0\x9F\x98", 1},
        {"overlong encoding", "\xC0\xAF", 2},
        {"encoded surrogate", "\xED\xA0\x80", 3},
        {"byte never used", "\xFF", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16::Length(c.Text), c.Length) << c.Name;
}

TEST(Utf16, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Expected;
    };
    // The round trip through UTF-16 makes the repairs visible as text. After E0 the next byte must
    // be at least A0, so in E0 80 80 no byte can join another and three replacements result. F4 90
    // fails in the same way, since 90 would lead past U+10FFFF.
    const std::vector<Case> cases = {
        {"valid text is unchanged", "caf\xC3\xA9 " + kEmojiText, "caf\xC3\xA9 " + kEmojiText},
        {"lone continuation byte",
         "a\x80"
         "b",
         "a" + kReplacement + "b"},
        {"truncated sequence is one unit",
         "\xF0\x9F\x98"
         "x",
         kReplacement + "x"},
        {"overlong lead", "\xE0\x80\x80", kReplacement + kReplacement + kReplacement},
        {"above the last code point", "\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
        {"cut at the end", "ok\xE4\xB8", "ok" + kReplacement},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16::FromUtf16(Utf16::ToUtf16(c.Text)), c.Expected) << c.Name;
}

TEST(Utf16, ValidLengthStopsAtTheFirstBadByte) {
    struct Case {
        const char* Name;
        std::string Text;
        std::size_t Expected;
    };
    // The first row is 6 bytes for the accented word and its space plus 6 for the emoji text, 12
    // in all. A U+FFFD really present in the input counts as valid, which separates it from one
    // produced by damage. For a truncated sequence the answer is where that sequence begins, not
    // where it breaks off.
    const std::vector<Case> cases = {
        {"valid text", "caf\xC3\xA9 " + kEmojiText, 6 + kEmojiText.size()},
        {"an encoded replacement character is valid", "a" + kReplacement, 1 + kReplacement.size()},
        {"lone continuation byte", "ab\x80", 2},
        {"truncated sequence", "x\xF0\x9F\x98", 1},
        {"overlong lead", "\xE0\x80\x80", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16::ValidLength(c.Text), c.Expected) << c.Name;
}

TEST(Utf16, ConversionKeepsSurrogatePairs) {
    const std::u16string units = Utf16::ToUtf16(kEmojiText);
    EXPECT_EQ(units, (std::u16string{u'a', 0xD83D, 0xDE00, u'b'}));
    EXPECT_EQ(Utf16::FromUtf16(units), kEmojiText);
}

TEST(Utf16, LoneSurrogateBecomesReplacementCharacter) {
    EXPECT_EQ(Utf16::FromUtf16(std::u16string{u'x', 0xD83D}), "x" + kReplacement);
    EXPECT_EQ(Utf16::FromUtf16(std::u16string{0xDE00, u'y'}), kReplacement + "y");
    // Low before high is not a pair, so each half is replaced on its own.
    EXPECT_EQ(Utf16::FromUtf16(std::u16string{0xDE00, 0xD83D}), kReplacement + kReplacement);
}

TEST(Utf16, CodeUnitAtReadsBothHalvesOfAPair) {
    const std::vector<char16_t> expected = {u'a', 0xD83D, 0xDE00, u'b'};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Utf16::CodeUnitAt(kEmojiText, i), expected[static_cast<std::size_t>(i)]) << i;
    // Index 4 equals the length and is already out of range here, although Substring and IndexOf
    // accept it as a start.
    EXPECT_THROW(Utf16::CodeUnitAt(kEmojiText, 4), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Utf16::CodeUnitAt(kEmojiText, -1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Utf16::CodeUnitAt("", 0), engine::ArgumentOutOfRangeException);
}

TEST(Utf16, SubstringCountsCodeUnits) {
    struct Case {
        std::string Text;
        int Start;
        int Length;
        std::string Expected;
    };
    // Start may equal the length when nothing is taken. Cutting through the emoji is allowed too:
    // the half that remains is a lone surrogate and becomes U+FFFD.
    const std::vector<Case> cases = {
        {"hello", 0, 5, "hello"},
        {"hello", 1, 3, "ell"},
        {"hello", 5, 0, ""},
        {"caf\xC3\xA9s", 3, 1, "\xC3\xA9"},
        {kEmojiText, 1, 2, "\xF0\x9F\x98\x80"},
        {kEmojiText, 3, 1, "b"},
        {kEmojiText, 1, 1, kReplacement},       // the high half alone
        {kEmojiText, 2, 2, kReplacement + "b"}, // the low half alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16::Substring(c.Text, c.Start, c.Length), c.Expected) << c.Text << " " << c.Start;
    EXPECT_EQ(Utf16::Substring(kEmojiText, 1), "\xF0\x9F\x98\x80"
                                               "b");
    EXPECT_EQ(Utf16::Substring(kEmojiText, 4), "");
}

TEST(Utf16, SubstringOutOfRangeIsRefused) {
    struct Case {
        int Start;
        int Length;
    };
    // The text has 4 units. {2, 3} fails because 2 + 3 passes the end, and {5, 0} fails on its
    // start although it asks for nothing.
    const std::vector<Case> cases = {{-1, 1}, {5, 0}, {0, -1}, {0, 5}, {2, 3}, {4, 1}};
    for (const Case& c : cases)
        EXPECT_THROW(Utf16::Substring(kEmojiText, c.Start, c.Length), engine::ArgumentOutOfRangeException)
            << c.Start << "," << c.Length;
    EXPECT_THROW(Utf16::Substring(kEmojiText, 5), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Utf16::Substring(kEmojiText, -1), engine::ArgumentOutOfRangeException);
}

TEST(Utf16, IndexOfAnswersCodeUnitPositions) {
    struct Case {
        std::string Text;
        std::string Needle;
        int Start;
        int Expected;
    };
    // Start and answer are both in units: in the accented row the second match is at unit 2 but at
    // byte 3. An empty needle matches at the start position itself, even at the very end.
    const std::vector<Case> cases = {
        {"name:reason", ":", 0, 4},
        {kEmojiText, "b", 0, 3},
        {kEmojiText, "\xF0\x9F\x98\x80", 0, 1},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9", 1, 2},
        {"abcabc", "c", 3, 5},
        {"abc", "x", 0, -1},
        {"abc", "", 2, 2},
        {"abc", "", 3, 3},
        {"abc", "abcd", 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16::IndexOf(c.Text, c.Needle, c.Start), c.Expected) << c.Text << " / " << c.Needle;
    EXPECT_THROW(Utf16::IndexOf("abc", "a", 4), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Utf16::IndexOf("abc", "a", -1), engine::ArgumentOutOfRangeException);
}

TEST(Utf16, LastIndexOfAnswersTheLastMatch) {
    // Units are a, high half, low half, b, b, so the last b is at 4.
    EXPECT_EQ(Utf16::LastIndexOf(kEmojiText + "b", "b"), 4);
    EXPECT_EQ(Utf16::LastIndexOf("a.b.c", "."), 3);
    EXPECT_EQ(Utf16::LastIndexOf("abc", "x"), -1);
    EXPECT_EQ(Utf16::LastIndexOf(kEmojiText, ""), 4);
}

TEST(Utf16, CodePointsEncodeAndDecode) {
    struct Case {
        char32_t CodePoint;
        std::string Utf8;
    };
    // Rows sit on both sides of the points where the encoding grows by a byte: 7F/80, 7FF/800 and
    // FFFF/10000. A surrogate and a value past 10FFFF have no encoding and are written as U+FFFD.
    const std::vector<Case> cases = {
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, kReplacement},
        {0x110000, kReplacement},
    };
    for (const Case& c : cases) {
        std::string encoded;
        Utf16::AppendCodePoint(encoded, c.CodePoint);
        EXPECT_EQ(encoded, c.Utf8) << static_cast<unsigned>(c.CodePoint);
        // DecodeCodePoint moves the offset past what it read, so after one code point it must
        // stand at the end of the string.
        std::size_t offset = 0;
        const char32_t decoded = Utf16::DecodeCodePoint(encoded, offset);
        EXPECT_EQ(offset, encoded.size());
        // Once replaced, the original value is gone and can't be compared.
        if (encoded != kReplacement) {
            EXPECT_EQ(decoded, c.CodePoint);
        }
    }
}
