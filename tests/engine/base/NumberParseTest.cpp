/*
 * Checks which texts the integer and real parsers accept, what values they return and how they
 * refuse the rest. Expected failures of the throwing functions go through ErrorOf or EXPECT_THROW,
 * and many of the same texts are also given to the Try functions, which must return false and
 * write zero. NumberStyles decides which elements a text may contain, and the culture decides
 * which characters act as separators and symbols. One test feeds the R output of ToString back in,
 * so it depends on the formatter as well as the parser.
 */
#include "engine/base/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/Exception.h"
#include "engine/base/NumberFormat.h"

using engine::Culture;
using engine::NumberStyles;

namespace {

// Folds the kind of exception and its message into one string, so a single comparison checks both.
// Any other exception type is not caught here and propagates to the test.
template <class F> std::string ErrorOf(F&& parse) {
    try {
        parse();
    } catch (const engine::FormatException& e) {
        return "format: " + e.Message();
    } catch (const engine::OverflowException& e) {
        return "overflow: " + e.Message();
    }
    return "none";
}

const std::string kBadFormat = "format: Input string was not in a correct format.";

} // namespace

// The text for the minimum has a magnitude one above the int32_t maximum, so the sign must be
// taken into account before the range is judged. Leading zeros do not switch to octal: 007 is 7.
TEST(NumberParse, Int32AcceptsWhiteSpaceSignAndDigits) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    for (const Case& c :
         {Case{"42", 42}, Case{" -42 ", -42}, Case{"+7", 7}, Case{"\t12\n", 12}, Case{"007", 7}, Case{"0", 0},
          Case{"-0", 0}, Case{"2147483647", 2147483647}, Case{"-2147483648", std::numeric_limits<int32_t>::min()}}) {
        EXPECT_EQ(engine::ParseInt32(c.text, Culture::Invariant()), c.expected) << c.text;
        // Starting at -1 exposes a parser that returns true without writing its result, even in
        // the rows that expect 0.
        int32_t result = -1;
        EXPECT_TRUE(engine::TryParseInt32(c.text, result)) << c.text;
        EXPECT_EQ(result, c.expected) << c.text;
    }
}

// The default integer style has no decimal point, group separator, exponent, parentheses or
// trailing sign, and no space between sign and digits. U+0661 is a decimal digit in Unicode but is
// still refused.
TEST(NumberParse, Int32RejectsOtherTextWithFormatException) {
    for (const char* text : {"", " ", "+", "-", "1.5", "1,000", "12a", "- 5", "--5", "5-", "0x10", "1 2", "(5)", "1e3",
                             "\u0661", "\xEF\xBC\x91"}) {
        EXPECT_EQ(ErrorOf([&] { engine::ParseInt32(text, Culture::Invariant()); }), kBadFormat) << text;
        int32_t result = -1;
        EXPECT_FALSE(engine::TryParseInt32(text, result)) << text;
        // A failed parse overwrites the caller's value with 0, so an earlier value does not
        // survive the call.
        EXPECT_EQ(result, 0);
    }
}

// Well-formed text that does not fit is an overflow, not a format error, however long it is; the
// 23-digit row would catch an accumulator that wraps around. For UInt64 a negative number counts
// as out of range as well, so the minus sign itself is not the error.
TEST(NumberParse, IntegersOutOfRangeThrowOverflowException) {
    const std::string int32 = "overflow: Value was either too large or too small for an Int32.";
    const std::string int64 = "overflow: Value was either too large or too small for an Int64.";
    const std::string uint64 = "overflow: Value was either too large or too small for a UInt64.";
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(ErrorOf([&] { engine::ParseInt32("2147483648", inv); }), int32);
    EXPECT_EQ(ErrorOf([&] { engine::ParseInt32("-2147483649", inv); }), int32);
    EXPECT_EQ(ErrorOf([&] { engine::ParseInt32("99999999999999999999999", inv); }), int32);
    EXPECT_EQ(ErrorOf([&] { engine::ParseInt64("9223372036854775808", inv); }), int64);
    EXPECT_EQ(ErrorOf([&] { engine::ParseUInt64("18446744073709551616", inv); }), uint64);
    EXPECT_EQ(ErrorOf([&] { engine::ParseUInt64("-1", inv); }), uint64);
    int32_t result = -1;
    EXPECT_FALSE(engine::TryParseInt32("3000000000", result));
    EXPECT_EQ(result, 0);
}

// These texts sit exactly on the limits; the test above refuses the values one step beyond. The
// magnitude 9223372036854775808 is accepted with a minus and refused without it.
TEST(NumberParse, SixtyFourBitLimits) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(engine::ParseInt64("9223372036854775807", inv), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(engine::ParseInt64(" -9223372036854775808", inv), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(engine::ParseUInt64("18446744073709551615", inv), std::numeric_limits<uint64_t>::max());
    // The sign is legal for an unsigned target as long as the value is zero.
    EXPECT_EQ(engine::ParseUInt64("-0", inv), 0u);
}

TEST(NumberParse, IntegerStyles) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(engine::ParseInt32("1,000", NumberStyles::Number, inv), 1000);
    EXPECT_EQ(engine::ParseInt32("1.000", NumberStyles::Number, Culture::FromName("de-DE")), 1000);
    // A fraction is allowed for an integer if its digits are all zero. With 1.5 the same style
    // reports an overflow below, not a format error.
    EXPECT_EQ(engine::ParseInt32("12.00", NumberStyles::Number, inv), 12);
    EXPECT_EQ(engine::ParseInt32("5-", NumberStyles::Number, inv), -5);
    EXPECT_EQ(engine::ParseInt32("(5)", NumberStyles::Any, inv), -5);
    EXPECT_EQ(engine::ParseInt32("1e3", NumberStyles::Any, inv), 1000);
    EXPECT_EQ(engine::ParseInt32("ff", NumberStyles::HexNumber, inv), 255);
    // Hex text is read as the bit pattern of the target type, so eight F digits are -1 rather than
    // too large. 100000000 needs 33 bits and overflows.
    EXPECT_EQ(engine::ParseInt32(" FFFFFFFF ", NumberStyles::HexNumber, inv), -1);
    EXPECT_EQ(engine::ParseInt64("7FFFFFFFFFFFFFFF", NumberStyles::HexNumber, inv),
              std::numeric_limits<int64_t>::max());
    EXPECT_THROW(engine::ParseInt32("1.5", NumberStyles::Number, inv), engine::OverflowException);
    EXPECT_THROW(engine::ParseInt32("100000000", NumberStyles::HexNumber, inv), engine::OverflowException);
    // The hex style covers the digits alone; a 0x prefix is a format error.
    EXPECT_THROW(engine::ParseInt32("0xFF", NumberStyles::HexNumber, inv), engine::FormatException);
    // The text is fine here and the style combination is at fault, hence an argument exception.
    EXPECT_THROW(engine::ParseInt32("1", NumberStyles::HexNumber | NumberStyles::AllowLeadingSign, inv),
                 engine::ArgumentException);
}

// Group separators are skipped without checking group sizes, so 1,5 reads as 15. Values beyond the
// double range become infinity and tiny ones become zero instead of throwing. The comparison is
// exact, so a result that is one bit off fails.
TEST(NumberParse, InvariantReals) {
    struct Case {
        const char* text;
        double expected;
    };
    for (const Case& c :
         {Case{"1.5", 1.5}, Case{" -1.5 ", -1.5}, Case{"1,5", 15}, Case{"1,234.5", 1234.5}, Case{"-1.5e3", -1500},
          Case{"1E-2", 0.01}, Case{"+2.5E+1", 25}, Case{".5", 0.5}, Case{"5.", 5}, Case{"0.1", 0.1},
          Case{"1e308", 1e308}, Case{"1e309", INFINITY}, Case{"-1e309", -INFINITY}, Case{"1e-400", 0},
          Case{"Infinity", INFINITY}, Case{"-Infinity", -INFINITY}, Case{"infinity", INFINITY},
          Case{" -infinity ", -INFINITY}, Case{"0.30000000000000004", 0.1 + 0.2}}) {
        EXPECT_EQ(engine::ParseDouble(c.text, Culture::Invariant()), c.expected) << c.text;
    }
    // NaN is unequal to itself and -0.0 equals 0.0, so neither can be checked by the table's
    // equality test.
    EXPECT_TRUE(std::isnan(engine::ParseDouble("NaN", Culture::Invariant())));
    EXPECT_TRUE(std::signbit(engine::ParseDouble("-0.0", Culture::Invariant())));
}

// A group separator needs a digit before it and may not follow the decimal point, which rules out
// ,5 and 1.5,0. An exponent mark needs digits on both sides.
TEST(NumberParse, BadRealTextThrowsFormatException) {
    for (const char* text :
         {"", "  ", "abc", "1.5.5", "1e", "e5", ",5", "1.5,0", "1.5x", "--1", "(1)", "1 5", "Infinityx", "1e+"}) {
        EXPECT_EQ(ErrorOf([&] { engine::ParseDouble(text, Culture::Invariant()); }), kBadFormat) << text;
        double result = -1;
        EXPECT_FALSE(engine::TryParseDouble(text, NumberStyles::Float | NumberStyles::AllowThousands,
                                            Culture::Invariant(), result))
            << text;
        EXPECT_EQ(result, 0);
    }
    // The Float style on its own lacks group separators, so the text read as 15 above is refused
    // here.
    EXPECT_THROW(engine::ParseDouble("1,5", NumberStyles::Float, Culture::Invariant()), engine::FormatException);
    EXPECT_THROW(engine::ParseDouble("1", NumberStyles::HexNumber, Culture::Invariant()), engine::ArgumentException);
}

// The period and comma swap roles in de-DE: 1.500,25 is 1500.25, and 1.5 silently reads as 15,
// since the period is just skipped as a group separator.
TEST(NumberParse, DecimalCommaCultures) {
    const Culture& de = Culture::FromName("de-DE");
    const Culture& fr = Culture::FromName("fr-FR");
    EXPECT_EQ(engine::ParseDouble("1,5", de), 1.5);
    EXPECT_EQ(engine::ParseDouble("1.500,25", de), 1500.25);
    EXPECT_EQ(engine::ParseDouble("1.5", de), 15);
    EXPECT_EQ(engine::ParseDouble("-1,5e2", de), -150);
    EXPECT_THROW(engine::ParseDouble("1,5", NumberStyles::Float, Culture::Invariant()), engine::FormatException);
    // An ordinary space is accepted for the narrow no-break space that fr-FR uses between groups,
    // so text typed by hand parses too.
    EXPECT_EQ(engine::ParseDouble("1 234,5", fr), 1234.5);
    EXPECT_EQ(engine::ParseDouble("1\u202F234,5", fr), 1234.5);
    EXPECT_EQ(engine::ParseDouble("1\u00A0234,5", Culture::FromName("ru-RU")), 1234.5);
    EXPECT_EQ(engine::ParseSingle("0,25", Culture::FromName("pt-BR")), 0.25f);
    EXPECT_EQ(engine::ParseDouble("\u221E", de), INFINITY);
}

// Parentheses and a trailing minus both negate. The currency symbol may stand on either side, and
// a space may follow it, as in the row that gives -2; a space directly after a bare sign is still
// an error, and so is a parenthesis left open.
TEST(NumberParse, AnyStyleAcceptsParenthesesTrailingSignAndCurrency) {
    const Culture& inv = Culture::Invariant();
    struct Case {
        const char* text;
        double expected;
    };
    for (const Case& c : {Case{"(1.5)", -1.5}, Case{"1.5-", -1.5}, Case{"\u00A41,234.5", 1234.5},
                          Case{" 1.5\u00A4 ", 1.5}, Case{"-\u00A4 2", -2}, Case{"1.2e3", 1200}}) {
        EXPECT_EQ(engine::ParseDouble(c.text, NumberStyles::Any, inv), c.expected) << c.text;
    }
    EXPECT_EQ(engine::ParseDouble("$1.5", NumberStyles::Any, Culture::FromName("en-US")), 1.5);
    EXPECT_THROW(engine::ParseDouble("(1.5", NumberStyles::Any, inv), engine::FormatException);
    EXPECT_THROW(engine::ParseDouble("- 1.5", NumberStyles::Any, inv), engine::FormatException);
}

TEST(NumberParse, SingleRangeAndRounding) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(engine::ParseSingle("0.1", inv), 0.1f);
    EXPECT_EQ(engine::ParseSingle("3.4028235e38", inv), std::numeric_limits<float>::max());
    EXPECT_EQ(engine::ParseSingle("1e39", inv), INFINITY);
    // 16777217 is 2^24 + 1, which a float cannot hold. It lies midway between 16777216 and
    // 16777218 and goes to the one with the even significand.
    EXPECT_EQ(engine::ParseSingle("16777217", inv), 16777216.0f);
}

// Equality must hold exactly, from the smallest subnormal 5e-324 up. The float loop stays in
// single precision both ways, because R picks its digits for the type it is given.
TEST(NumberParse, RoundTripTextReadsBackExactly) {
    for (double value : {0.1, 1.0 / 3, 0.1 + 0.2, 1e-300, 123456.789, -2.5e15, 5e-324}) {
        std::string text = engine::ToString(value, "R", Culture::Invariant());
        EXPECT_EQ(engine::ParseDouble(text, Culture::Invariant()), value) << text;
    }
    for (float value : {0.1f, 1.0f / 3, 16777216.0f, 3.4e38f}) {
        std::string text = engine::ToString(value, "R", Culture::Invariant());
        EXPECT_EQ(engine::ParseSingle(text, Culture::Invariant()), value) << text;
    }
}

TEST(NumberParse, CurrentCultureIsTheDefault) {
    engine::CultureScope scope("de-DE");
    EXPECT_EQ(engine::ParseDouble("2,5"), 2.5);
    double result = 0;
    // The type of the result variable selects the overload, so TryParse needs no type in its name.
    EXPECT_TRUE(engine::TryParse("3,25", result));
    EXPECT_EQ(result, 3.25);
    EXPECT_EQ(engine::ParseInt32(" 12 "), 12);
}
