/*
 * Checks character classification, case mapping and trimming against tables whose strings are
 * spelled as UTF-8 bytes, so the results don't depend on the source encoding. Classification takes
 * single code points, trimming takes whole strings, and case mapping is tested in both forms.
 * Culture matters only to the case mapping tests, where the Turkish i rules are the special case.
 * The zero width space links two of the tests: it is not classed as white space, and trimming
 * leaves it in place.
 */
#include "engine/base/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Unicode = engine::Unicode;

TEST(Unicode, CharacterClassesFollowGeneralCategories) {
    // The enumerators index both tests and names below, so the three lists must keep the same
    // order. ClassCount stays last because it gives the array sizes and the loop bound.
    enum Class { Letter, Digit, Number, White, Punct, Symbol, Upper, Lower, Control, ClassCount };
    struct Case {
        char32_t C;
        const char* Name;
        std::vector<Class> Classes;
    };
    // A row lists the complete set of classes, and a class left out is asserted to be false; an
    // empty list means that no predicate may match. Title-case U+01C5 is therefore a letter that
    // is neither upper nor lower, and one half is a number but not a digit.
    const std::vector<Case> cases = {
        {U'A', "A", {Letter, Upper}},
        {U'z', "z", {Letter, Lower}},
        {U'\u00E9', "e acute", {Letter, Lower}},
        {U'\u0130', "I with dot", {Letter, Upper}},
        {U'\u01C5', "title-case Dz", {Letter}},
        {U'\u4E2D', "ideograph", {Letter}},
        {U'\u02B0', "modifier letter", {Letter}},
        {U'7', "7", {Digit, Number}},
        {U'\u0663', "Arabic-Indic three", {Digit, Number}},
        {U'\u00BD', "one half", {Number}},
        {U'\u2167', "Roman eight", {Number}},
        {U' ', "space", {White}},
        {U'\t', "tab", {White, Control}},
        {U'\n', "line feed", {White, Control}},
        {U'\u0085', "next line", {White, Control}},
        {U'\u00A0', "no-break space", {White}},
        {U'\u3000', "ideographic space", {White}},
        {U'\u2028', "line separator", {White}},
        {U'\u200B', "zero width space", {}},
        {U'!', "!", {Punct}},
        {U'-', "hyphen", {Punct}},
        {U'\u00BF', "inverted question", {Punct}},
        {U'\u300C', "corner bracket", {Punct}},
        {U'+', "+", {Symbol}},
        {U'$', "$", {Symbol}},
        {U'\u20AC', "euro", {Symbol}},
        {U'^', "circumflex", {Symbol}},
        {U'\U0001F600', "emoji", {Symbol}},
        {U'\0', "nul", {Control}},
        {U'\u00AD', "soft hyphen", {}},
        {static_cast<char32_t>(0x110000), "beyond Unicode", {}},
    };
    using Test = bool (*)(char32_t);
    const Test tests[ClassCount] = {Unicode::IsLetter,     Unicode::IsDigit,       Unicode::IsNumber,
                                    Unicode::IsWhiteSpace, Unicode::IsPunctuation, Unicode::IsSymbol,
                                    Unicode::IsUpper,      Unicode::IsLower,       Unicode::IsControl};
    const char* names[ClassCount] = {"letter", "digit", "number", "white space", "punctuation",
                                     "symbol", "upper", "lower",  "control"};
    for (const Case& c : cases) {
        for (int k = 0; k < ClassCount; ++k) {
            const bool expected =
                std::find(c.Classes.begin(), c.Classes.end(), static_cast<Class>(k)) != c.Classes.end();
            EXPECT_EQ(tests[k](c.C), expected) << c.Name << " " << names[k];
        }
        // Built from the two single predicates, so the combined one must agree with them; one half
        // and Roman eight are numbers but fail it.
        const bool letterOrDigit = tests[Letter](c.C) || tests[Digit](c.C);
        EXPECT_EQ(Unicode::IsLetterOrDigit(c.C), letterOrDigit) << c.Name;
    }
}

// Both directions run on the same input, so a row also shows that text already in the target case
// comes back unchanged.
TEST(Unicode, CaseMappingByCulture) {
    struct Case {
        std::string Text;
        std::string Culture;
        std::string Upper;
        std::string Lower;
    };
    // The culture is matched on its whole language part without regard to case: "TR" and
    // "az-Latn-AZ" get the Turkish rules, while "trk" merely begins with the same letters and does
    // not. Outside those languages U+0130 and U+0131 stay as they are in both directions. A
    // malformed byte such as FF comes out as U+FFFD, EF BF BD in UTF-8, even though the letter
    // beside it is mapped normally.
    const std::vector<Case> cases = {
        {"Hello World", "", "HELLO WORLD", "hello world"},
        {"caf\xC3\xA9", "fr-FR", "CAF\xC3\x89", "caf\xC3\xA9"},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "ru-RU",
         "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        // Dotted and dotless i: only Turkish and Azerbaijani pair i with İ and ı with I.
        {"iI", "tr-TR", "\xC4\xB0I", "i\xC4\xB1"},
        {"iI", "TR", "\xC4\xB0I", "i\xC4\xB1"},
        {"iI", "az-Latn-AZ", "\xC4\xB0I", "i\xC4\xB1"},
        {"\xC4\xB1\xC4\xB0", "tr-TR", "I\xC4\xB0", "\xC4\xB1i"},
        {"iI", "en-US", "II", "ii"},
        {"\xC4\xB1\xC4\xB0", "en-US", "\xC4\xB1\xC4\xB0", "\xC4\xB1\xC4\xB0"},
        {"\xC4\xB1\xC4\xB0", "", "\xC4\xB1\xC4\xB0", "\xC4\xB1\xC4\xB0"},
        {"iI", "trk", "II", "ii"},
        // One-to-one mappings keep the length: sharp s has no single upper-case form.
        {"stra\xC3\x9F"
         "e",
         "de-DE",
         "STRA\xC3\x9F"
         "E",
         "stra\xC3\x9F"
         "e"},
        {"\xF0\x90\x90\xA8", "", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"}, // Deseret, outside the basic plane
        {"a1!\xF0\x9F\x98\x80", "", "A1!\xF0\x9F\x98\x80", "a1!\xF0\x9F\x98\x80"},
        {"A\xFF", "", "A\xEF\xBF\xBD", "a\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unicode::ToUpper(c.Text, c.Culture), c.Upper) << c.Text << " " << c.Culture;
        EXPECT_EQ(Unicode::ToLower(c.Text, c.Culture), c.Lower) << c.Text << " " << c.Culture;
    }
    // The single code point overloads must follow the same culture rules as the string ones.
    EXPECT_EQ(Unicode::ToUpper(U'i', "tr-TR"), U'\u0130');
    EXPECT_EQ(Unicode::ToLower(U'I', "az"), U'\u0131');
    EXPECT_EQ(Unicode::ToUpper(U'i', "de-DE"), U'I');
}

TEST(Unicode, InvariantMappingIgnoresTurkishRules) {
    EXPECT_EQ(Unicode::ToUpperInvariant("title"), "TITLE");
    EXPECT_EQ(Unicode::ToLowerInvariant("TITLE"), "title");
    EXPECT_EQ(Unicode::ToUpperInvariant(U'i'), U'I');
    EXPECT_EQ(Unicode::ToLowerInvariant(U'\u0130'), U'\u0130');
    EXPECT_EQ(Unicode::ToUpperInvariant(U'\u0131'), U'\u0131');
    EXPECT_EQ(Unicode::ToUpperInvariant(U'\u00E9'), U'\u00C9');
    // A value past U+10FFFF is handed back unchanged, unlike malformed bytes in a string, which
    // turn into U+FFFD.
    EXPECT_EQ(Unicode::ToUpperInvariant(static_cast<char32_t>(0x110000)), static_cast<char32_t>(0x110000));
}

TEST(Unicode, TrimRemovesUnicodeWhiteSpace) {
    struct Case {
        std::string Text;
        std::string Both;
        std::string Start;
        std::string End;
    };
    // No-break space is two bytes and ideographic space is three, so trimming must step by whole
    // code points. The zero width space is the counterexample that has to survive at both ends.
    const std::string nbsp = "\xC2\xA0", ideographic = "\xE3\x80\x80", zeroWidth = "\xE2\x80\x8B";
    const std::vector<Case> cases = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {" \t\r\nword\n ", "word", "word\n ", " \t\r\nword"},
        {nbsp + "a b" + ideographic, "a b", "a b" + ideographic, nbsp + "a b"},
        {zeroWidth + "x" + zeroWidth, zeroWidth + "x" + zeroWidth, zeroWidth + "x" + zeroWidth,
         zeroWidth + "x" + zeroWidth},
        {"inner  space", "inner  space", "inner  space", "inner  space"},
        {" \xC3\xA9 ", "\xC3\xA9", "\xC3\xA9 ", " \xC3\xA9"},
    };
    // Each side is also trimmed alone, which shows that TrimStart leaves trailing space and
    // TrimEnd leaves leading space. Text made only of white space becomes empty in all three.
    for (const Case& c : cases) {
        EXPECT_EQ(Unicode::TrimWhiteSpace(c.Text), c.Both) << "[" << c.Text << "]";
        EXPECT_EQ(Unicode::TrimStart(c.Text), c.Start) << "[" << c.Text << "]";
        EXPECT_EQ(Unicode::TrimEnd(c.Text), c.End) << "[" << c.Text << "]";
    }
}
