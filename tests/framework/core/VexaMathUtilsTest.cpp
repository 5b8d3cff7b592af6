/*
 * Checks the conversions between numbers and short display text: grouped digits with unit letters,
 * expanded exponents, unit suffixes and cents shown as dollars. Most tests walk a table of inputs
 * and expected texts. Several switch to the German culture for a scope, because some functions
 * follow the current culture and others must ignore it, and mixing up the two would misread a
 * comma or a point.
 */
#include "framework/core/VexaMathUtils.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct GroupCase {
    const char* value;
    int digit;
    const char* expected;
};

TEST(VexaMathUtils, GetFormattedDataKeepsTheLeadingGroups) {
    // The digit count is the number of leading three-digit groups to keep, and the unit stands for
    // the groups dropped. 1234567 splits into 1, 234 and 567: keeping one gives 1M, keeping two
    // gives 1,234K. The rest is cut, not rounded, or the latter would read 1,235K. Past the single
    // letters the units go on in pairs, with aa at 10^30 and ab at 10^33.
    const std::vector<GroupCase> cases = {
        {"123", 1, "123"},
        {"1234", 1, "1K"},
        {"1234", 2, "1,234"},
        {"1234567", 1, "1M"},
        {"1234567", 2, "1,234K"},
        {"1234567", 3, "1,234"},
        {"123456789", 1, "123M"},
        {"1000000000000000000000000000000", 1,
         "1a"
         "a"},
        {"1000000000000000000000000000000000", 1, "1ab"},
        {"1.5e+20", 1, "150E"},
        {"1.5E+20", 2, "150,000P"},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + std::to_string(c.digit));
        EXPECT_EQ(VexaMathUtils::GetFormattedData(c.value, c.digit, ','), c.expected);
    }
    EXPECT_EQ(VexaMathUtils::GetFormattedData("1234567", 2, '.'), "1.234K");
    EXPECT_EQ(VexaMathUtils::GetFormattedData(1234567.0, 2, ','), "1,234K");
    EXPECT_EQ(VexaMathUtils::GetFormattedData(1.5e20, 1, ','), "150E");
    // 2060 digits make 687 groups, so with one kept the unit would have to stand for 686 of them;
    // this throws.
    EXPECT_THROW(VexaMathUtils::GetFormattedData(std::string(2060, '1'), 1, ','), engine::ArgumentOutOfRangeException);
}

struct ExpandCase {
    const char* value;
    std::string expected;
};

TEST(VexaMathUtils, ScientificNotationByStringExpandsTheExponent) {
    // Digits after the point use up part of the exponent, and zeros fill the rest: 1.5E+20 has one
    // such digit and gets 19 zeros, while 1.23456789012346E+17 has 14 and gets 3. Whatever is
    // still behind the point is dropped, so 123.45 becomes 123.
    const std::vector<ExpandCase> cases = {
        {"1.5E+20", "15" + std::string(19, '0')},
        {"1E+20", "1" + std::string(20, '0')},
        {"1.23456789012346E+17", "123456789012346" + std::string(3, '0')},
        {"1234.5", "1234"},
        {"1234", "1234"},
        {"0.5", "0"},
        {"-1.5E+20", "-15" + std::string(19, '0')},
        // Exponents the default real text does not produce: three digits, a minus sign, digits to spare.
        {"1E+300", "1" + std::string(300, '0')},
        {"1.5E-05", "0"},
        {"1.2345E+02", "123"},
    };
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(VexaMathUtils::ScientificNotationByString(c.value), c.expected);
    }
}

TEST(VexaMathUtils, ScientificNotationOfARealUsesItsInvariantText) {
    EXPECT_EQ(VexaMathUtils::ScientificNotation(1.5e20), "15" + std::string(19, '0'));
    // In this culture a real would print with a comma, so an equal result shows that the text in
    // between is invariant.
    engine::CultureScope culture("de-DE");
    EXPECT_EQ(VexaMathUtils::ScientificNotation(1.5e20), "15" + std::string(19, '0'));
    EXPECT_EQ(VexaMathUtils::ScientificNotation(1234.5), "1234");
}

TEST(VexaMathUtils, ScientificNotationOfATextReadsUnitLetters) {
    // Given a text, the function works the other way round and returns a number.
    EXPECT_DOUBLE_EQ(VexaMathUtils::ScientificNotation(std::string("12.5")), 12.5);
    // The tolerance is relative, 3e12 x 1e-7 = 300000, because the 32-bit power for T is 4096 too
    // small and leaves 3T about 12288 short.
    EXPECT_NEAR(VexaMathUtils::ScientificNotation(std::string("3T")), 3e12, 3e12 * 1e-7);
    // The power of ten is a 32-bit real.
    EXPECT_EQ(VexaMathUtils::ScientificNotation(std::string("1T")), 999999995904.0);
    EXPECT_DOUBLE_EQ(VexaMathUtils::ScientificNotation(std::string("2.5K")), 2500);
    // Unreadable text yields NaN instead of an exception. NaN is unequal to itself, so only isnan
    // can detect it.
    EXPECT_TRUE(std::isnan(VexaMathUtils::ScientificNotation(std::string("abc"))));
    EXPECT_TRUE(std::isnan(VexaMathUtils::ScientificNotation(std::string("5Q"))));
    EXPECT_TRUE(std::isnan(VexaMathUtils::ScientificNotation(std::string("xK"))));
    EXPECT_TRUE(std::isnan(VexaMathUtils::ScientificNotation(std::string(""))));
    engine::CultureScope culture("de-DE");
    // The comma is the decimal mark here, so this function does follow the current culture.
    EXPECT_DOUBLE_EQ(VexaMathUtils::ScientificNotation(std::string("2,5K")), 2500);
}

struct UnitCase {
    const char* value;
    double expected;
    bool fails;
};

TEST(VexaMathUtils, UnitToDoubleIsInvariant) {
    // "1,000" must stay 1000 in both cultures; a German reading would make it 1. A negative
    // amount, a bare unit and an unlisted letter are all refused.
    const std::vector<UnitCase> cases = {
        {"1.5K", 1500, false}, {"2M", 2000000, false}, {"7", 7, false}, {"1,000", 1000, false}, {"0.5B", 5e8, false},
        {"", 0, true},         {"-1K", 0, true},       {"K", 0, true},  {"1.5X", 0, true},
    };
    for (const char* culture : {"", "de-DE"}) {
        engine::CultureScope scope(culture);
        for (const UnitCase& c : cases) {
            SCOPED_TRACE(std::string(c.value) + " in '" + culture + "'");
            if (c.fails)
                EXPECT_THROW(VexaMathUtils::UnitToDouble(c.value), engine::FormatException);
            else
                EXPECT_DOUBLE_EQ(VexaMathUtils::UnitToDouble(c.value), c.expected);
        }
    }
}

struct ToUnitCase {
    const char* culture;
    float value;
    int digit;
    const char* expected;
};

TEST(VexaMathUtils, DoubleToUnitDividesByTheThousandsGroup) {
    // The value is divided by its largest fitting power of a thousand and rounded to the given
    // decimals: 12345678 / 1000000 = 12.345678, shown as 12.35M with two. With a digit count of 0
    // or 5 no unit is added and the number's default text comes back.
    const std::vector<ToUnitCase> cases = {
        {"", 12345678, 2, "12.35M"},
        {"", 12345678, 1, "12.3M"},
        {"", 12345678, 3, "12.346M"},
        {"", 12345678, 0, "1.234568E+07"},
        {"", 5000, 2, "5K"},
        {"", 999, 2, "999"},
        {"", 1500, 1, "1.5K"},
        {"", 1500, 5, "1500"},
        {"", 0, 2, "0"},
        {"", 3e9, 2, "3B"},
        {"de-DE", 12345678, 2, "12,35M"},
        {"de-DE", 1500, 1, "1,5K"},
    };
    for (const ToUnitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " / " + std::to_string(c.digit) + " in '" + c.culture + "'");
        engine::CultureScope culture(c.culture);
        EXPECT_EQ(VexaMathUtils::DoubleToUnit(c.value, c.digit), c.expected);
    }
    EXPECT_THROW(VexaMathUtils::DoubleToUnit(1e30f, 2), engine::ArgumentOutOfRangeException);
}

TEST(VexaMathUtils, StringToUnitReadsTheCurrentCulture) {
    EXPECT_EQ(VexaMathUtils::StringToUnit("12345678", 2), "12.35M");
    EXPECT_THROW(VexaMathUtils::StringToUnit("x", 2), engine::FormatException);
    engine::CultureScope culture("de-DE");
    // Reading and writing both use the German comma: "1500,0" is parsed as 1500 and shown as 1,5K.
    EXPECT_EQ(VexaMathUtils::StringToUnit("1500,0", 1), "1,5K");
}

struct CentCase {
    const char* culture;
    int64_t cent;
    const char* expected;
};

TEST(VexaMathUtils, CentToDollarStringHasNoTrailingZeros) {
    // 150 cents are 1.50 and lose the last zero, while 100 lose the decimal mark too. Large
    // amounts carry no group separators.
    const std::vector<CentCase> cases = {
        {"", 199, "1.99"},
        {"", 150, "1.5"},
        {"", 100, "1"},
        {"", 5, "0.05"},
        {"", -150, "-1.5"},
        {"", 0, "0"},
        {"", 123456789, "1234567.89"},
        {"de-DE", 199, "1,99"},
        {"de-DE", 100, "1"},
    };
    for (const CentCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.cent) + " in '" + c.culture + "'");
        engine::CultureScope culture(c.culture);
        EXPECT_EQ(VexaMathUtils::CentToDollarString(c.cent), c.expected);
    }
    // The division is done in reals; in integers 199 would end up as 1 and -5 as 0.
    EXPECT_DOUBLE_EQ(VexaMathUtils::CentToDollar(199), 1.99);
    EXPECT_DOUBLE_EQ(VexaMathUtils::CentToDollar(-5), -0.05);
}

} // namespace
