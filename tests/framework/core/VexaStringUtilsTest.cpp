/*
 * Compares the string helpers with literal expected values, mostly in tables run by one loop,
 * where SCOPED_TRACE names the failing case. Helpers that read the game clock run inside a World
 * whose UTC start comes from At, so the World must exist before the call. LogCapture and
 * CultureScope work in the same way: each is created before the call whose log or number format is
 * checked.
 */
#include "framework/core/VexaStringUtils.h"

#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/base/Exception.h"
#include "engine/base/LogCapture.h"
#include "engine/testing/World.h"
#include "framework/core/VexaTimeUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(VexaStringUtils, ForwardersAnswerAsTheirTargets) {
    EXPECT_EQ(VexaStringUtils::GetArray<int>("1,2", ','), (std::vector<int>{1, 2}));
    // Empty text yields no array at all rather than an empty one, whereas the dictionary form
    // below yields an empty dictionary.
    EXPECT_EQ(VexaStringUtils::GetArray<int>("", ','), std::nullopt);
    // "b" is the second piece and maps to 2, so the value is not a zero-based index.
    EXPECT_EQ(VexaStringUtils::GetDictionary<std::string>("a|b", '|').At("b"), 2);
    EXPECT_EQ(VexaStringUtils::GetDictionary<std::string>("", '|').Count(), 0u);
    EXPECT_EQ((VexaStringUtils::GetKeyValArray<int, std::string>("1|a&2|b")),
              (std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "b"}}));
    // The raw literal holds a backslash and an n as two characters; the result holds a single
    // newline.
    EXPECT_EQ(VexaStringUtils::Wrap(R"(a\nb)"), "a\nb");
    EXPECT_EQ(VexaStringUtils::SpecialCharacters(R"(a\n\u3000b)"), "a\n\u3000b");
    EXPECT_EQ(VexaStringUtils::GetHourAndMinAndSec(3661), "01:01:01");
    EXPECT_EQ(VexaStringUtils::GetMinAndSec(61), "01:01");
    EXPECT_EQ(VexaStringUtils::GetDayAndHourAndMinAndSec(86400), "1D 00:00:00");
}

TEST(VexaStringUtils, TryGetKeyValLogsItsOwnErrorText) {
    engine::LogCapture logs;
    std::pair<int, int> keyValue;
    EXPECT_TRUE(VexaStringUtils::TryGetKeyVal("3|4", keyValue));
    EXPECT_EQ(keyValue, (std::pair<int, int>{3, 4}));
    EXPECT_FALSE(VexaStringUtils::TryGetKeyVal("3", keyValue));
    // A failed parse also overwrites the output: the {3, 4} left by the first call becomes {0, 0}.
    EXPECT_EQ(keyValue, (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "VexaStringUtils.GetArray.keyValue.count is error"));
}

engine::testing::WorldOptions At(DateTime utc) {
    engine::testing::WorldOptions options;
    options.StartUtc = utc;
    return options;
}

struct SurplusCase {
    const char* name;
    DateTime utc;
    int type;
    bool showDay;
    const char* expected;
};

// The game clock reads UTC+8: its day turns at 16:00 UTC.
TEST(VexaStringUtils, SurplusTimeRunsToTheGameClocksDayWeekOrMonthEnd) {
    // Midnight on the game clock leaves a full 24:00:00, not zero. With showDay, the days after
    // today are split off and the rest is what remains of today. February 27 at 16:00 UTC is
    // February 28 at 00:00 in a leap year, so one more day plus 24 hours remain, or 48 hours
    // without the split. A day count of zero is left out, as on Sunday and on the last day of the
    // month.
    const std::vector<SurplusCase> cases = {
        {"a minute before midnight", DateTime(2024, 5, 1, 15, 59, 0, DateTimeKind::Utc), 1, false, "00:01:00"},
        {"at midnight", DateTime(2024, 5, 1, 16, 0, 0, DateTimeKind::Utc), 1, false, "24:00:00"},
        {"any other type is the day", DateTime(2024, 5, 1, 4, 0, 0, DateTimeKind::Utc), 0, true, "12:00:00"},
        // Wednesday 2024-05-01 12:00 on the game clock: four more days to Sunday.
        {"week with days", DateTime(2024, 5, 1, 4, 0, 0, DateTimeKind::Utc), 2, true, "4天 12:00:00"},
        {"week in hours", DateTime(2024, 5, 1, 4, 0, 0, DateTimeKind::Utc), 2, false, "108:00:00"},
        // Sunday 2024-05-05 on the game clock: the week ends today.
        {"week on Sunday", DateTime(2024, 5, 4, 22, 0, 0, DateTimeKind::Utc), 2, true, "18:00:00"},
        {"month with days", DateTime(2024, 2, 27, 16, 0, 0, DateTimeKind::Utc), 3, true, "1天 24:00:00"},
        {"month in hours", DateTime(2024, 2, 27, 16, 0, 0, DateTimeKind::Utc), 3, false, "48:00:00"},
        {"last day of the month", DateTime(2024, 2, 29, 4, 0, 0, DateTimeKind::Utc), 3, true, "12:00:00"},
    };
    for (const SurplusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The start time is fixed when the World is built, so each case needs its own.
        engine::testing::World world(At(c.utc));
        EXPECT_EQ(VexaStringUtils::GetSurplusTime(c.type, c.showDay), c.expected);
    }
}

TEST(VexaStringUtils, SurplusTimeToAnEndInMilliseconds) {
    engine::testing::World world(At(DateTime(2024, 5, 1, 4, 0, 0, DateTimeKind::Utc)));
    // An int first argument is a type, as in the table above, while this int64_t is an end time in
    // milliseconds; keep the variable 64 bits wide.
    const int64_t now = VexaTimeUtils::CurrentTimeMillis();
    // 90061 seconds are 86400 + 3600 + 60 + 1. This form writes the day as "D".
    EXPECT_EQ(VexaStringUtils::GetSurplusTime(now + 90061000, true), "1D 01:01:01");
    EXPECT_EQ(VexaStringUtils::GetSurplusTime(now + 90061999, false), "25:01:01");
    // Less than one whole second left gives empty text, the same as an end already past.
    EXPECT_EQ(VexaStringUtils::GetSurplusTime(now + 999, false), "");
    EXPECT_EQ(VexaStringUtils::GetSurplusTime(now - 5000, true), "");
    world.Step(1.0f);
    // now was read before the step, so one of the ten seconds has gone.
    EXPECT_EQ(VexaStringUtils::GetSurplusTime(now + 10000, false), "00:00:09");
}

struct NumbersCase {
    const char* name;
    int32_t expected;
    bool fails;
};

TEST(VexaStringUtils, GetNumbersKeepsDigitsAndMinusSigns) {
    // Digits are joined across the text, so "a1b2c3" gives 123. A minus sign is kept where it
    // stands: "item-7" becomes -7, but "1-2" stays "1-2", which is no number. 99999999999 does not
    // fit in int32_t.
    const std::vector<NumbersCase> cases = {
        {"Level12", 12, false}, {"a1b2c3", 123, false}, {"item-7", -7, false},    {"Pet_05_x", 5, false},
        {"none", 0, true},      {"1-2", 0, true},       {"99999999999", 0, true},
    };
    for (const NumbersCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fails)
            EXPECT_ANY_THROW(VexaStringUtils::GetNumbers(c.name));
        else
            EXPECT_EQ(VexaStringUtils::GetNumbers(c.name), c.expected);
    }
    EXPECT_THROW(VexaStringUtils::GetNumbers("none"), engine::FormatException);
    EXPECT_THROW(VexaStringUtils::GetNumbers("99999999999"), engine::OverflowException);
}

struct LengthCase {
    const char* culture;
    int64_t length;
    const char* expected;
};

TEST(VexaStringUtils, LengthStringPicksTheUnit) {
    // The unit changes exactly at each power of 1024. 1048575 is one byte short of a megabyte, so
    // it stays in KB and rounds up to 1024.00. Byte counts have no decimals, and a negative length
    // is written in bytes. The culture changes the decimal separator but puts no group separator
    // in 1023.
    const std::vector<LengthCase> cases = {
        {"", 0, "0 B"},
        {"", 1023, "1023 B"},
        {"", 1024, "1.00 KB"},
        {"", 1536, "1.50 KB"},
        {"", 1048575, "1024.00 KB"},
        {"", 1048576, "1.00 MB"},
        {"", 5 * 1048576 + 524288, "5.50 MB"},
        {"", 1073741824, "1.00 GB"},
        {"", 3221225472LL, "3.00 GB"},
        {"", -5, "-5 B"},
        {"de-DE", 1536, "1,50 KB"},
        {"de-DE", 1023, "1023 B"},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " in '" + c.culture + "'");
        engine::CultureScope culture(c.culture);
        EXPECT_EQ(VexaStringUtils::GetLengthString(c.length), c.expected);
    }
}

struct VersionCase {
    std::optional<std::string> first;
    std::optional<std::string> second;
    bool expected;
};

TEST(VexaStringUtils, CompareVersionIsOrdinalText) {
    // The result is true when the first text ranks equal to or above the second. At the third
    // character '1' ranks below '9', which puts 1.10.0 below 1.9.0, and a prefix ranks below the
    // longer text. A missing version ranks below any text, even an empty one, and equals another
    // missing one.
    const std::vector<VersionCase> cases = {
        {"1.2.0", "1.2.0", true},
        {"1.3.0", "1.2.9", true},
        {"1.2.0", "1.3.0", false},
        // Text, not numbers.
        {"1.10.0", "1.9.0", false},
        {"1.9.0", "1.10.0", true},
        {"1.2", "1.2.0", false},
        {"a", "B", true},
        {std::nullopt, "1.0", false},
        {"1.0", std::nullopt, true},
        {std::nullopt, std::nullopt, true},
        {"", std::nullopt, true},
        // Code units: U+FF5E ranks above the surrogates of U+1F600.
        {"\uFF5E", "\U0001F600", true},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.first.value_or("<null>") + " vs " + c.second.value_or("<null>"));
        EXPECT_EQ(VexaStringUtils::CompareVersion(c.first, c.second), c.expected);
    }
}

struct NameCase {
    const char* input;
    bool expected;
};

TEST(VexaStringUtils, IsLegalNameAllowsIdeographsLettersAndDigits) {
    // The accepted ideographs end at U+9FA5, and accented letters are refused. One trailing line
    // feed is tolerated after at least one legal character, but a second one or a carriage return
    // is not.
    const std::vector<NameCase> cases = {
        {"Player1", true}, {"玩家", true},    {"玩家abc123", true},   {"abc\n", true},    {"", false},
        {"\n", false},     {"a b", false},    {"a_b", false},         {"abc\n\n", false}, {"abc\r\n", false},
        {"é", false},      {"\u9FA6", false}, {"\u4E00\u9FA5", true},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(VexaStringUtils::IsLegalName(c.input), c.expected);
    }
}

} // namespace
