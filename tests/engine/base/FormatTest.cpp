/*
 * Checks composite formatting, where numbered items in braces are replaced by arguments with
 * optional width and format. Successful cases compare whole strings under a stated culture, so the
 * results do not depend on the machine's settings. Small local types show how objects supply their
 * own text. The last tests tell two failures apart by message, since both throw the same exception
 * type.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Exception.h"

using engine::Culture;
using engine::Format;
using engine::FormatArg;

namespace {

struct Named {
    std::string name;
    std::string ToString() const { return "<" + name + ">"; }
};

// Takes the item's format, as dates do.
struct Stamp {
    int value;
    // Echoes both parameters, so the result shows exactly which format and culture reached the
    // object.
    std::string ToString(const std::string& format, const Culture& culture) const {
        return format + "@" + culture.Name() + ":" + std::to_string(value);
    }
};

enum class Suit { Hearts = 2 };

} // namespace

struct Token {
    int id;
};
// Sits in the same namespace as Token so that argument-dependent lookup can find it from the
// formatting templates, which are included before it is declared.
std::string ToString(const Token& token) {
    return "token" + std::to_string(token.id);
}

TEST(Format, ItemsTakeIndexAlignmentAndFormat) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(Format(inv, "{0}", 5), "5");
    EXPECT_EQ(Format(inv, "{0:D2}:{1:D2}:{2:D2}", 1, 2, 30), "01:02:30");
    EXPECT_EQ(Format(inv, "{1:F2} and {0}", "text", 1.5), "1.50 and text");
    EXPECT_EQ(Format(inv, "{0}{0}", 'x'), "xx");
    EXPECT_EQ(Format(inv, "{0,5}|", "ab"), "   ab|");
    EXPECT_EQ(Format(inv, "{0,-5}|", "ab"), "ab   |");
    // Spaces around the width are accepted. 1.25 is exact in binary and becomes 1.3, so halves
    // round away from zero; three spaces then fill the width of 6.
    EXPECT_EQ(Format(inv, "{0, 6 :F1}|", 1.25), "   1.3|");
    // The width is a minimum, so longer text is not cut.
    EXPECT_EQ(Format(inv, "{0,1}", "long"), "long");
    // This letter takes two bytes in UTF-8 but counts as one character, hence two spaces; counting
    // bytes would give one.
    EXPECT_EQ(Format(inv, "{0,3}", "\u00E9"), "  \u00E9");
    EXPECT_EQ(Format(inv, "{0:0.00}", 2), "2.00");
    EXPECT_EQ(Format(inv, "{0:X8}", 0xFF00FF80u), "FF00FF80");
    EXPECT_EQ(Format(inv, "{0:P2}", 0.5), "50.00 %");
    EXPECT_EQ(Format(inv, "no items"), "no items");
    EXPECT_EQ(Format(inv, ""), "");
}

TEST(Format, BracesAreEscapedByDoubling) {
    const Culture& inv = Culture::Invariant();
    // Read from the left, the first two braces give a literal one, then comes the item {0}, and
    // the last two give the closing brace.
    EXPECT_EQ(Format(inv, "{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format(inv, "{{0}}"), "{0}");
    EXPECT_EQ(Format(inv, "a}}b{{c"), "a}b{c");
}

TEST(Format, ArgumentKinds) {
    const Culture& inv = Culture::Invariant();
    std::string owned = "owned";
    const char* none = nullptr;
    EXPECT_EQ(Format(inv, "[{0}]", nullptr), "[]");
    EXPECT_EQ(Format(inv, "[{0}]", none), "[]");
    EXPECT_EQ(Format(inv, "[{0}]", std::optional<int>()), "[]");
    // A filled optional formats as its value, D3 included, while an empty one gives empty text
    // like null.
    EXPECT_EQ(Format(inv, "[{0:D3}]", std::optional<int>(7)), "[007]");
    EXPECT_EQ(Format(inv, "{0} {1}", true, false), "True False");
    EXPECT_EQ(Format(inv, "{0}", owned), "owned");
    EXPECT_EQ(Format(inv, "{0}", std::string_view("view")), "view");
    EXPECT_EQ(Format(inv, "{0:D2}", "text"), "text");
    // The smallest value has no positive counterpart in int64_t, so simply negating it before
    // printing would overflow.
    EXPECT_EQ(Format(inv, "{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Format(inv, "{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    // A float shows 7 significant digits and a double 15, as the next line expects.
    EXPECT_EQ(Format(inv, "{0}", 12345678.0f), "1.234568E+07");
    EXPECT_EQ(Format(inv, "{0}", 1.0 / 3), "0.333333333333333");
    // Hex keeps the argument's own width: widening to int first would give FFFFFFFF.
    EXPECT_EQ(Format(inv, "{0:X}", static_cast<int16_t>(-1)), "FFFF");
    EXPECT_EQ(Format(inv, "{0}", Suit::Hearts), "2");
    EXPECT_EQ(Format(inv, "{0}", Named{"n"}), "<n>");
    EXPECT_EQ(Format(inv, "{0}", Token{3}), "token3");
    EXPECT_EQ(Format(Culture::FromName("de-DE"), "{0:yyyy}", Stamp{4}), "yyyy@de-DE:4");
}

TEST(Format, ArgumentListOverload) {
    std::vector<FormatArg> args{1, "two", 3.5};
    EXPECT_EQ(Format(Culture::Invariant(), "{0}-{1}-{2}", args), "1-two-3.5");
    // The text already in the string must survive, because the call appends.
    std::string out = "x=";
    engine::AppendFormat(out, Culture::Invariant(), "{0:F1}", args);
    EXPECT_EQ(out, "x=1.0");
}

TEST(Format, NumbersFollowTheGivenCulture) {
    const Culture& de = Culture::FromName("de-DE");
    EXPECT_EQ(Format(de, "{0:N0} / {1:F2} / {2}", 1234567, 1.5, 0.25), "1.234.567 / 1,50 / 0,25");
    // French groups digits with a narrow no-break space, U+202F, not an ordinary one.
    EXPECT_EQ(Format(Culture::FromName("fr-FR"), "{0:N1}", 1234.5), "1\u202F234,5");
}

TEST(Format, MalformedItemsThrowFormatException) {
    // Two arguments are passed, so items with index 0 or 1 fail for their syntax and not for a
    // missing argument. The huge index in the last entry is also reported as malformed, unlike
    // {10:D2} in the next test.
    const char* malformed[] = {"{",     "}",    "{0",    "{a}", "{0,}", "{0,-}", "{0:{}", "{ 0}",
                               "{0 x}", "{-1}", "{0,a}", "a{",  "x}y",  "{0:}}", "{0,5",  "{1000000}"};
    for (const char* format : malformed) {
        try {
            Format(Culture::Invariant(), format, 1, 2);
            ADD_FAILURE() << "no exception for \"" << format << "\"";
        } catch (const engine::FormatException& e) {
            EXPECT_EQ(e.Message(), "Input string was not in a correct format.") << format;
        }
    }
}

TEST(Format, IndexPastTheArgumentsThrows) {
    const std::string message =
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
    // The second string has two valid items before the bad one, and the call must still throw
    // instead of returning partial text.
    for (const char* format : {"{2}", "{0}{1}{2}", "{10:D2}"}) {
        try {
            Format(Culture::Invariant(), format, 1, 2);
            ADD_FAILURE() << "no exception for \"" << format << "\"";
        } catch (const engine::FormatException& e) {
            EXPECT_EQ(e.Message(), message) << format;
        }
    }
    EXPECT_THROW(Format(Culture::Invariant(), "{0}"), engine::FormatException);
}
