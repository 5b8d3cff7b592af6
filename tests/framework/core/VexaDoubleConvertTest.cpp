/*
 * Checks how large numbers are shortened to a few digits plus a unit letter, with group and
 * decimal signs taken from the current culture. One table covers the default shortening, and
 * separate calls cover the variant with a chosen length, cutting and digit count. Values beyond
 * the last unit must throw instead of yielding text.
 */
#include "framework/core/VexaDoubleConvert.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FormatCase {
    const char* culture;
    double value;
    const char* expected;
};

TEST(VexaDoubleConvert, ToMStringAbbreviatesWithUnitLetters) {
    // The unit is fixed before rounding: 999999 / 1000 = 999.999 rounds to 1,000 and stays
    // "1,000K" instead of moving on to "1M". Negative values get separators but no unit, and 999.6
    // rounds to "1,000" without one.
    const std::vector<FormatCase> cases = {
        {"", 0, "0"},
        {"", 999, "999"},
        {"", 1000, "1K"},
        {"", 1499, "1K"},
        {"", 1500, "2K"},
        {"", 999999, "1,000K"},
        {"", 1234567, "1M"},
        {"", 2.5e9, "3B"},
        {"", 7e12, "7T"},
        {"", 1.5e27, "2S"},
        {"", 1.2e30, "1AA"},
        {"", 5e33, "5AB"},
        {"", 1e105, "1AZ"},
        {"", -5000, "-5,000"},
        {"", 999.6, "1,000"},
        {"de-DE", 999999, "1.000K"},
        {"de-DE", 1234567, "1M"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in '" + c.culture + "'");
        engine::CultureScope culture(c.culture);
        EXPECT_EQ(VexaDoubleConvert::ToMString(c.value), c.expected);
    }
}

TEST(VexaDoubleConvert, ToFormatCutLengthKeepsAnotherGroup) {
    EXPECT_EQ(VexaDoubleConvert::ToFormat(1234567, 4, false, 3, true), "1,235K");
    // True as the third argument drops the fraction where false rounds it: 1234.567 thousand gives
    // 1,234K here and 1,235K above.
    EXPECT_EQ(VexaDoubleConvert::ToFormat(1234567, 4, true, 3, true), "1,234K");
    EXPECT_EQ(VexaDoubleConvert::ToFormat(1999, 4, true), "1K");
    // Shorter than curLength: the text itself.
    EXPECT_EQ(VexaDoubleConvert::ToFormat(1234567, 10), "1,234,567");
    EXPECT_EQ(VexaDoubleConvert::ToFormat(1234.5, 4, false, 0, false), "1K");
    EXPECT_EQ(VexaDoubleConvert::ToFormat(123.5, 4, false, 0, false), "123.5");
    // Changes the separators for the rest of the test only: the group sign becomes a point and the
    // decimal sign a comma.
    engine::CultureScope culture("de-DE");
    EXPECT_EQ(VexaDoubleConvert::ToFormat(1234567, 4, false, 3, true), "1.235K");
    EXPECT_EQ(VexaDoubleConvert::ToFormat(123.5, 4, false, 0, false), "123,5");
}

TEST(VexaDoubleConvert, AUnitOutsideTheTablesFails) {
    // 1500 with three digits cut leaves no unit below "K".
    EXPECT_THROW(VexaDoubleConvert::ToFormat(1500, 4, false, 3, true), engine::ArgumentOutOfRangeException);
    // 1e105 still yields "1AZ" in the table above; three more digits need a unit after that one,
    // and there is none.
    EXPECT_THROW(VexaDoubleConvert::ToMString(1e108), engine::ArgumentOutOfRangeException);
}

} // namespace
