/*
 * Pins the exact text ToString produces for integers, reals and bools, with standard, custom and
 * default formats and in several cultures. Most tests hand a table of rows to ExpectAll, which
 * compares the result of Write for each row with the expected text. Write resolves the culture by
 * name and uses std::visit to call ToString with the type held in the variant, so the C++ type of
 * the literal that opens a row is part of what is tested. The tests at the end call ToString
 * directly, for exceptions and for argument types the variant does not hold.
 */
#include "engine/base/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "engine/base/Exception.h"

using engine::Culture;
using engine::ToString;

namespace {

using Value = std::variant<int32_t, uint32_t, int64_t, uint64_t, float, double>;

// The literal's own type picks the variant alternative: 5 is stored as int32_t, 0.1f as float and
// 0.1 as double. A 64-bit row therefore has to spell its type out, as int64_t{-1} does; a plain -1
// would give eight hex digits instead of sixteen.
struct Case {
    Value value;
    const char* format;
    const char* culture;
    const char* expected;
};

// The generic lambda is instantiated once per alternative, so overload resolution sees the real
// static type and no value is widened on the way.
std::string Write(const Case& c) {
    const Culture& culture = Culture::FromName(c.culture);
    return std::visit([&](auto v) { return ToString(v, c.format, culture); }, c.value);
}

// EXPECT_EQ lets the remaining rows run after a mismatch. Every row fails at the same source
// position, so the message has to carry the format and culture to identify it.
void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(Write(c), c.expected) << "format \"" << c.format << "\" culture \"" << c.culture << "\"";
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

// Default text switches to an exponent once the integer part needs more digits than the type's
// precision: 1234567.0f has seven and stays plain, 12345678.0f has eight and becomes 1.234568E+07.
// At the small end 0.0001 stays plain and 0.00001 becomes 1E-05. Negative zero is written without
// its sign.
TEST(NumberFormat, DefaultRealTextsUseSevenAndFifteenSignificantDigits) {
    ExpectAll({
        {1234567.0f, "", "", "1234567"},
        {12345678.0f, "", "", "1.234568E+07"},
        {16777216.0f, "", "", "1.677722E+07"},
        {0.1f, "", "", "0.1"},
        {1.0f / 3, "", "", "0.3333333"},
        {3.14159265f, "", "", "3.141593"},
        {1e-5f, "", "", "1E-05"},
        {0.0001f, "", "", "0.0001"},
        {0.1, "", "", "0.1"},
        {1.0 / 3, "", "", "0.333333333333333"},
        {0.1 + 0.2, "", "", "0.3"},
        {2.0 / 3, "", "", "0.666666666666667"},
        {100.0, "", "", "100"},
        {-1.5, "", "", "-1.5"},
        {123456789012345.0, "", "", "123456789012345"},
        {1234567890123456.0, "", "", "1.23456789012346E+15"},
        {1e15, "", "", "1E+15"},
        {0.00001, "", "", "1E-05"},
        {1.5e-300, "", "", "1.5E-300"},
        {std::numeric_limits<double>::max(), "", "", "1.79769313486232E+308"},
        {99999999999999999.0, "", "", "1E+17"},
        {0.0, "", "", "0"},
        {-0.0, "", "", "0"},
        {-0.0f, "", "", "0"},
    });
}

// The F2 on negative infinity has no effect: a special value is written as a symbol, not as digits
// with a precision.
TEST(NumberFormat, SpecialRealsUseTheCultureSymbols) {
    ExpectAll({
        {kNaN, "", "", "NaN"},
        {kInfinity, "", "", "Infinity"},
        {-kInfinity, "F2", "", "-Infinity"},
        {static_cast<float>(kInfinity), "", "", "Infinity"},
        {kInfinity, "", "en-US", "\u221E"},
    });
}

// The number after D or X is a minimum digit count that leaves out the sign, so -5 with D3 is
// -005. X writes the two's complement bits at the width of the type, and the case of the letter
// sets the case of the digits. The minimum values matter because their magnitude does not fit the
// signed type, so negating them in place would overflow.
TEST(NumberFormat, IntegerStandardFormats) {
    ExpectAll({
        {5, "D2", "", "05"},
        {-5, "D3", "", "-005"},
        {123, "D2", "", "123"},
        {0, "D", "", "0"},
        {0, "d3", "", "000"},
        {std::numeric_limits<int32_t>::min(), "", "", "-2147483648"},
        {std::numeric_limits<int64_t>::min(), "D", "", "-9223372036854775808"},
        {std::numeric_limits<uint64_t>::max(), "", "", "18446744073709551615"},
        {255, "X", "", "FF"},
        {255, "x4", "", "00ff"},
        {-1, "X", "", "FFFFFFFF"},
        {int64_t{-1}, "X", "", "FFFFFFFFFFFFFFFF"},
        {0xFF00FF80u, "X8", "", "FF00FF80"},
        {0x80, "X8", "", "00000080"},
        {1234567, "N0", "", "1,234,567"},
        {1234567, "N", "", "1,234,567.00"},
        {-1234, "N1", "", "-1,234.0"},
        {123, "N0", "", "123"},
        {1234, "F2", "", "1234.00"},
        {-7, "F0", "", "-7"},
        {1, "P", "", "100.00 %"},
        {1234, "G2", "", "1.2E+03"},
        {12345, "E2", "", "1.23E+004"},
        {0, "N2", "", "0.00"},
        {1234567, "N0", "de-DE", "1.234.567"},
        {1234567, "N0", "fr-FR", "1\u202F234\u202F567"},
        {1234, "N0", "ru-RU", "1\u00A0234"},
    });
}

// Rounding has to start from shortened decimal digits, not from the exact binary value: the double
// 2.675 is stored slightly below 2.675, yet F2 must give 2.68. A value whose digits all round to
// zero loses its minus sign, as -0.001 with F2 does.
TEST(NumberFormat, RealStandardFormatsRoundHalfAwayFromZero) {
    ExpectAll({
        {1.5, "F2", "", "1.50"},
        {0.125, "F2", "", "0.13"},
        {-0.125, "F2", "", "-0.13"},
        {2.5, "F0", "", "3"},
        {-2.5, "F0", "", "-3"},
        {0.4, "F0", "", "0"},
        {0.999, "F2", "", "1.00"},
        {1234.5678, "F", "", "1234.57"},
        {2.675, "F2", "", "2.68"},
        {1.005, "F2", "", "1.01"},
        {2.675f, "F2", "", "2.68"},
        {-0.001, "F2", "", "0.00"},
        {-0.4, "N0", "", "0"},
        {1234567.891, "N2", "", "1,234,567.89"},
        {1234.5, "N0", "", "1,235"},
        {-1234.5, "N1", "", "-1,234.5"},
        {999999.5, "N0", "", "1,000,000"},
        {0.125, "P2", "", "12.50 %"},
        {0.5, "P0", "", "50 %"},
        {-0.0123, "P1", "", "-1.2 %"},
        {0.0, "P", "", "0.00 %"},
        {12345.6789, "E", "", "1.234568E+004"},
        {12345.6789, "e2", "", "1.23e+004"},
        {0.00012345, "E3", "", "1.235E-004"},
        {0.0, "E2", "", "0.00E+000"},
        {5.0, "E0", "", "5E+000"},
        {1234.5678, "G", "", "1234.5678"},
        {1234.5678, "G3", "", "1.23E+03"},
        {1234.5, "g3", "", "1.23e+03"},
        {12345.0, "G4", "", "1.235E+04"},
        {0.1 + 0.2, "G17", "", "0.30000000000000004"},
    });
}

// R keeps the default digits if they read back to the same value and otherwise widens, to 17
// digits for double and 9 for float. 16777216.0f shows the need: its default text 1.677722E+07
// would read back as 16777220.
TEST(NumberFormat, RoundTripFormatWidensOnlyWhenNeeded) {
    ExpectAll({
        {0.1, "R", "", "0.1"},
        {0.1 + 0.2, "R", "", "0.30000000000000004"},
        {1.0 / 3, "R", "", "0.33333333333333331"},
        {1e15, "R", "", "1E+15"},
        {0.3f, "R", "", "0.3"},
        {16777216.0f, "R", "", "16777216"},
        {1.0f / 3, "R", "", "0.333333343"},
    });
}

// In a custom format the period and comma are fixed placeholders, whatever the culture; just the
// output takes the culture's separators, so #,##0.00 gives 1.234,50 in de-DE. The gap before the
// percent sign depends on the culture too.
TEST(NumberFormat, DecimalCommaCultures) {
    ExpectAll({
        {1.5, "", "de-DE", "1,5"},
        {12345678.0f, "", "de-DE", "1,234568E+07"},
        {1234567.891, "N2", "de-DE", "1.234.567,89"},
        {1.5, "F2", "fr-FR", "1,50"},
        {1234.5, "N1", "fr-FR", "1\u202F234,5"},
        {0.125, "P1", "de-DE", "12,5 %"},
        {-0.125, "P1", "es-ES", "-12,5 %"},
        {0.5, "P0", "it-IT", "50%"},
        {0.5, "P0", "pt-BR", "50%"},
        {0.5, "P0", "en-US", "50%"},
        {1234.5, "#,##0.00", "de-DE", "1.234,50"},
        {1234.5, "#,##0.00", "ru-RU", "1\u00A0234,50"},
        {1e-5, "", "it-IT", "1E-05"},
        {1.25, "0.0", "pt-BR", "1,3"},
    });
}

// A comma between digit placeholders turns on grouping, while each comma directly before the
// decimal point or the end of the number divides by 1000: 1234567 with 0,.0 becomes 1234.567 and
// then 1234.6. A separate negative section receives the magnitude without an automatic minus, so
// the section must supply its own mark.
TEST(NumberFormat, CustomFormats) {
    ExpectAll({
        {1234.5, "0.00", "", "1234.50"},
        {1234567.891, "#,##0", "", "1,234,568"},
        {1234567, "#,##0", "", "1,234,567"},
        {12, "#,##0", "", "12"},
        {0, "#,##0", "", "0"},
        {0.5, "0.#", "", "0.5"},
        {2.0, "0.#", "", "2"},
        {1.23456, "0.###", "", "1.235"},
        {0, "#", "", ""},
        {42, "00000", "", "00042"},
        {0.25, "0%", "", "25%"},
        {0.256, "0.0 %", "", "25.6 %"},
        {1234567, "#,##0,,", "", "1"},
        {1234567, "0,.0", "", "1234.6"},
        {-12.5, "0.0", "", "-12.5"},
        {-0.04, "0.0", "", "0.0"},
        {-12.5, "0.00;(0.00)", "", "(12.50)"},
        {0.0, "0.0;-0.0;zero", "", "zero"},
        {-5, "0;minus 0", "", "minus 5"},
        {5, "'#'0", "", "#5"},
        {5, "\"n=\"0", "", "n=5"},
        {5, "\\#0", "", "#5"},
        {12345.0, "0.00E+00", "", "1.23E+04"},
        {0.00012, "0.0e0", "", "1.2e-4"},
        {1.5, "x0.0x", "", "x1.5x"},
        {123456789, "#,#", "", "123,456,789"},
    });
}

// Validity depends on the argument type: D and X are refused for reals and R for integers, though
// each works for the other kind in the tables above.
TEST(NumberFormat, InvalidSpecifiersThrow) {
    const Culture& inv = Culture::Invariant();
    for (const char* format : {"D2", "X", "x4"})
        EXPECT_THROW(ToString(1.5, format, inv), engine::FormatException) << format;
    for (const char* format : {"R", "Z", "C2", "Q"})
        EXPECT_THROW(ToString(5, format, inv), engine::FormatException) << format;
    try {
        ToString(1.5, "D", inv);
        // Without this the test would pass silently if nothing were thrown, as the check on the
        // message sits in the handler.
        FAIL();
    } catch (const engine::FormatException& e) {
        EXPECT_EQ(e.Message(), "Format specifier was invalid.");
    }
}

// Narrow integers keep their own width in hex: an int16_t of -1 gives FFFF, where promotion to int
// would give FFFFFFFF.
TEST(NumberFormat, BoolsNarrowIntegersAndTheCurrentCulture) {
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(static_cast<short>(-12), "D3"), "-012");
    EXPECT_EQ(ToString(static_cast<unsigned char>(200), "X"), "C8");
    EXPECT_EQ(ToString(static_cast<long long>(-1), "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(ToString(static_cast<int16_t>(-1), "X"), "FFFF");
    // From here on, calls that name no culture use de-DE, while an explicitly passed culture still
    // wins.
    engine::CultureScope scope("de-DE");
    EXPECT_EQ(ToString(1.5), "1,5");
    EXPECT_EQ(ToString(1.5, Culture::Invariant()), "1.5");
}
