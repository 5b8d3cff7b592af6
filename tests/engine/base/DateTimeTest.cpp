/*
 * Pins down a date value made of ticks since year one and a kind (Unspecified, Utc or Local):
 * calendar arithmetic, range errors, formatting, parsing and zone conversion. Much of it is tables
 * of cases run through one loop, so a new rule usually becomes a new row. Where a result depends
 * on the device zone or on today's date, LocalOffsetScope and FakeClockScope fix them before the
 * first conversion or parse. Equality looks at ticks alone, so the kind is checked separately
 * wherever it matters.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/Format.h"
#include "engine/base/TimeZone.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeStyles;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

const TimeSpan kUtcPlus8 = TimeSpan::FromHours(8);
const TimeSpan kMinus5 = TimeSpan::FromHours(-5);

DateTime UtcTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}
// Labels the parts as Local without applying an offset, so the ticks equal those of a UTC or
// unzoned value with the same parts.
DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Local);
}

// Runs the action and returns the text of the engine exception it throws. When nothing is thrown
// the result is empty, so a comparison with an expected message fails; exceptions of other types
// pass through to the test framework.
std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const engine::Exception& e) {
        return e.Message();
    }
    return "";
}

} // namespace

TEST(DateTime, TicksCountFromYearOneAndTheUnixEpochIsFixed) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // 719,162 days lie between 0001-01-01 and 1970-01-01; at 864,000,000,000 ticks a day that is
    // 621355968000000000.
    EXPECT_EQ(DateTime::UnixEpoch.Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
    // One tick before the start of year 10000: 3,652,059 days of 864,000,000,000 ticks, minus 1.
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3155378975999999999);
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime::MinValue.ToString("yyyy-MM-dd HH:mm:ss"), "0001-01-01 00:00:00");
    // 2024-05-01 08:00 in Unix milliseconds.
    EXPECT_EQ((DateTime(2024, 5, 1, 8, 0, 0) - DateTime(1970, 1, 1)).Ticks() / TimeSpan::TicksPerMillisecond,
              1714550400000);
}

TEST(DateTime, PartsComeBackFromTicks) {
    const DateTime value(2024, 2, 29, 23, 59, 58, 999);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Hour(), 23);
    EXPECT_EQ(value.Minute(), 59);
    EXPECT_EQ(value.Second(), 58);
    EXPECT_EQ(value.Millisecond(), 999);
    // January's 31 days plus 29 in February make day 60.
    EXPECT_EQ(value.DayOfYear(), 60);
    EXPECT_EQ(value.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 23, 59, 58, 999));
    // Cutting off the time of day keeps the kind.
    EXPECT_EQ(UtcTime(2024, 2, 29, 5).Date().Kind(), DateTimeKind::Utc);

    // Year boundaries of the 4-, 100- and 400-year cycles.
    struct Case {
        int year, month, day, dayOfYear;
    };
    // 2000 and 2400 are leap years, 1900 and 2100 are not, so the year ends on day 366 or 365. 1
    // March 2100 is day 31 + 28 + 1 = 60; a wrongly inserted 29 February would make it 61.
    for (const Case c : {Case{2000, 12, 31, 366}, Case{1900, 12, 31, 365}, Case{2100, 3, 1, 60},
                         Case{2400, 12, 31, 366}, Case{2023, 12, 31, 365}, Case{9999, 12, 31, 365}, Case{1, 1, 1, 1}}) {
        const DateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.year;
        // The last day of 9999 has no successor in range, and AddDays would throw. For the other
        // rows the next day is 1 after 31 December and one more than the row's day otherwise.
        if (c.year < 9999) {
            EXPECT_EQ(date.AddDays(1).DayOfYear(), c.month == 12 && c.day == 31 ? 1 : c.dayOfYear + 1);
        }
    }
}

TEST(DateTime, DayOfWeekStartsWithSunday) {
    struct Case {
        DateTime date;
        DayOfWeek expected;
    };
    // Tick zero falls on a Monday, which is 1 when Sunday is 0. 1970-01-01 comes 719,162 days
    // later, and (719162 + 1) % 7 = 4, four days after Sunday: Thursday.
    const Case cases[] = {
        {DateTime(1, 1, 1), DayOfWeek::Monday},      {DateTime(1970, 1, 1), DayOfWeek::Thursday},
        {DateTime(2000, 1, 1), DayOfWeek::Saturday}, {DateTime(2024, 5, 1), DayOfWeek::Wednesday},
        {DateTime(2024, 12, 29), DayOfWeek::Sunday}, {DateTime(9999, 12, 31), DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.DayOfWeek(), c.expected) << c.date;
    }
    EXPECT_EQ(static_cast<int>(DayOfWeek::Sunday), 0);
    EXPECT_STREQ(engine::ToString(DayOfWeek::Saturday), "Saturday");
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    struct Case {
        int year;
        bool leap;
    };
    // A year divisible by 100 is a leap year only if 400 divides it too, which separates 1900 and
    // 2100 from 2000 and 2400.
    for (const Case c : {Case{1, false}, Case{4, true}, Case{1900, false}, Case{2000, true}, Case{2023, false},
                         Case{2024, true}, Case{2100, false}, Case{2400, true}, Case{9999, false}}) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2024, 1), 31);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
    // Years outside 1 to 9999 and months outside 1 to 12 throw instead of giving an answer for a
    // date that cannot exist.
    EXPECT_THROW(DateTime::IsLeapYear(0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::IsLeapYear(10000), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), engine::ArgumentOutOfRangeException);
}

TEST(DateTime, ConstructorsRefuseInvalidParts) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
    };
    // Each row has one part out of range. The day is checked against the length of its month, so
    // 29 February 2023 and 31 April are refused, and neither hour 24 nor second 60 is accepted as
    // a way to write the next day or minute.
    const Case cases[] = {
        {0, 1, 1, 0, 0, 0, 0},       {10000, 1, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},  {2024, 13, 1, 0, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0, 0},    {2023, 2, 29, 0, 0, 0, 0}, {2024, 2, 30, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0},
        {2024, 1, 1, 24, 0, 0, 0},   {2024, 1, 1, -1, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0},
        {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), engine::ArgumentOutOfRangeException)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << "." << c.ms;
    }
    EXPECT_NO_THROW(DateTime(2024, 2, 29, 23, 59, 59, 999));
    // The constructor from ticks has its own bounds, 0 to MaxTicks, tested here one tick outside
    // each end.
    EXPECT_THROW(DateTime(-1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Message([] { DateTime(2023, 2, 29); }),
              "Year, Month, and Day parameters describe an un-representable DateTime.");
}

TEST(DateTime, AddMonthsClampsTheDayAndKeepsTimeAndKind) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The day drops to the last one of the target month: 31 January plus one month is 29 February
    // in 2024 and 28 February in 2023. Negative counts must borrow years correctly: with months
    // numbered from zero, May 2024 is 2024 * 12 + 4 = 24292, and 17 less is 24275 = 2022 * 12 +
    // 11, December 2022.
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
        {DateTime(2024, 12, 31), 1, DateTime(2025, 1, 31)},
        {DateTime(2024, 5, 15), -5, DateTime(2023, 12, 15)},
        {DateTime(2024, 5, 15), -17, DateTime(2022, 12, 15)},
        {DateTime(2024, 5, 15), -12, DateTime(2023, 5, 15)},
        {DateTime(2024, 5, 15), 0, DateTime(2024, 5, 15)},
        {DateTime(2024, 1, 15, 13, 14, 15, 16), 25, DateTime(2026, 2, 15, 13, 14, 15, 16)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from << " + " << c.months;
    }
    EXPECT_EQ(UtcTime(2024, 1, 31, 10).AddMonths(1).Kind(), DateTimeKind::Utc);
    // Years follow the same clamping rule: 29 February stays only when the target year has one, as
    // 2020 does and 2025 does not.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-4), DateTime(2020, 2, 29));

    // A result before year 1 or after year 9999 throws; only the day is ever clamped, not the
    // month or the year.
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1).AddMonths(120001), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1).AddYears(-2024), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1).AddYears(10001), engine::ArgumentOutOfRangeException);
}

TEST(DateTime, RealAddsRoundToTheMillisecond) {
    const DateTime start(2024, 5, 1);
    // The amount is rounded to the nearest millisecond, with halves going away from zero. 59.9996
    // s is 59999.6 ms and becomes a full minute, 0.0004 s is 0.4 ms and vanishes, and 0.5 ms and
    // -0.5 ms become 1 and -1.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 5, 2, 12, 0, 0));
    EXPECT_EQ(start.AddHours(-24), DateTime(2024, 4, 30));
    EXPECT_EQ(start.AddMinutes(90), DateTime(2024, 5, 1, 1, 30, 0));
    EXPECT_EQ(start.AddSeconds(59.9996), DateTime(2024, 5, 1, 0, 1, 0));
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    EXPECT_EQ(start.AddMilliseconds(0.5), start.AddTicks(TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddMilliseconds(-0.5), start.AddTicks(-TimeSpan::TicksPerMillisecond));
    // AddTicks takes a whole number and does no rounding.
    EXPECT_EQ(start.AddTicks(1).Ticks(), start.Ticks() + 1);

    EXPECT_THROW(start.AddDays(1e10), engine::ArgumentOutOfRangeException);
    // NaN has no integer value, and converting it to one is undefined in C++, so it has to be
    // refused before any tick is computed.
    EXPECT_THROW(start.AddDays(std::numeric_limits<double>::quiet_NaN()), engine::ArgumentOutOfRangeException);
    // The limits are exact to the tick: one more than the maximum or one less than the minimum
    // already throws. TimeSpan(1) below is a single tick.
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddMilliseconds(-1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue + TimeSpan(1), engine::ArgumentOutOfRangeException);
}

TEST(DateTime, DifferencesAndComparisonsUseTicksWhateverTheKind) {
    EXPECT_EQ(DateTime(2024, 5, 2) - DateTime(2024, 5, 1), TimeSpan(1, 0, 0, 0));
    // The difference is minus 25 hours, written as -1 day and -1 hour; every part of a negative
    // span carries the sign.
    EXPECT_EQ(DateTime(2024, 5, 1) - DateTime(2024, 5, 2, 1, 0, 0), TimeSpan(-1, -1, 0, 0));
    // The same parts under different kinds compare equal, even where they stand for different
    // instants. Code that compares instants must bring both values to one kind first.
    EXPECT_EQ(UtcTime(2024, 5, 1), Local(2024, 5, 1));
    EXPECT_EQ(UtcTime(2024, 5, 1), DateTime(2024, 5, 1));
    EXPECT_LT(Local(2024, 5, 1), UtcTime(2024, 5, 1, 0, 0, 1));
    EXPECT_EQ(DateTime::Compare(DateTime(2024, 5, 2), DateTime(2024, 5, 1)), 1);
    EXPECT_EQ(DateTime(2024, 5, 1) + TimeSpan(0, 36, 0, 0), DateTime(2024, 5, 2, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 5, 1) - TimeSpan(0, 0, 0, 1), DateTime(2024, 4, 30, 23, 59, 59));
    EXPECT_EQ(DateTime::SpecifyKind(DateTime(2024, 5, 1), DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, CustomFormats) {
    // The value below has no zone, yet z, zz and zzz still print an offset for it, the device's;
    // fixing it at -5 makes those rows the same on every machine. K prints nothing for an unzoned
    // value.
    engine::LocalOffsetScope zone(kMinus5);
    // 2024-09-04 was a Wednesday.
    const DateTime value = DateTime(2024, 9, 4, 14, 3, 9, 7).AddTicks(1234);
    // In a format, single or double quotes enclose literal text and a backslash makes the next
    // character literal, also inside quotes. A doubled quote is not an escape: 'it''s' is two
    // quoted pieces side by side and gives its.
    struct Case {
        const char* format;
        const char* expected;
    };
    // A single letter alone would be taken as a standard format, so a lone custom specifier gets a
    // leading %, which is not printed. Repeating f sets the number of fraction digits, while F
    // drops trailing zeros: the fraction here is .0071234, so ss.FFF gives 09.007, and in ss.FF
    // only zeros remain and the point goes with them.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-09-04 14:03:09"},
        {"yyyy-MM-dd HH:mm:ss fff", "2024-09-04 14:03:09 007"},
        {"yyyy-MM-dd-HH-mm-ss", "2024-09-04-14-03-09"},
        {"yyyy-MM-dd", "2024-09-04"},
        {"yyyyMMddHHmmss", "20240904140309"},
        {"yy", "24"},
        {"%y", "24"},
        {"yyy", "2024"},
        {"yyyyy", "02024"},
        {"%M", "9"},
        {"%d", "4"},
        {"d/M/yyyy", "4/9/2024"},
        {"ddd", "Wed"},
        {"dddd", "Wednesday"},
        {"MMM", "Sep"},
        {"MMMM", "September"},
        {"ddd, dd MMM yyyy", "Wed, 04 Sep 2024"},
        {"%H", "14"},
        {"%h", "2"},
        {"hh", "02"},
        {"H:m:s", "14:3:9"},
        {"h:mm tt", "2:03 PM"},
        {"%t", "P"},
        {"fffffff", "0071234"},
        {"ff", "00"},
        {"FFFFFFF", "0071234"},
        {"ss.FFF", "09.007"},
        {"ss.FF", "09"},
        {"yyyy'-'MM'-'dd", "2024-09-04"},
        {"'Date:' yyyy", "Date: 2024"},
        {"\"H\"H", "H14"},
        {"\\y yyyy", "y 2024"},
        {"'it''s'", "its"},
        {"'a\\'b'", "a'b"},
        {"zzz", "-05:00"},
        {"zz", "-05"},
        {"%z", "-5"},
        {"%K", ""},
        {"gg", "A.D."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value.ToString(c.format), c.expected) << c.format;
    }
    // On the 12-hour clock, hour 0 is written 12 AM and hour 12 is 12 PM; a plain remainder by 12
    // would print 0 for both.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 5, 0).ToString("hh:mm tt"), "12:05 AM");
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToString("h:mm tt"), "12:00 PM");
    // For year 5, yyyy pads to four digits, yy to two, and a single y not at all.
    EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy yy %y"), "0005 05 5");
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 9).ToString("ss.FFF"), "09");
    // A UTC value prints a zero offset whatever the device zone, and K writes it as Z. A Local
    // value prints the device offset with either specifier.
    EXPECT_EQ(UtcTime(2024, 1, 1).ToString("zzz K"), "+00:00 Z");
    EXPECT_EQ(Local(2024, 1, 1).ToString("%K"), "-05:00");
    // One letter alone is a standard format, and K is none.
    EXPECT_THROW(Local(2024, 1, 1).ToString("K"), engine::FormatException);
}

TEST(DateTime, StandardFormatsOfTheInvariantCulture) {
    // The Local rows depend on this offset: "o" writes it out and "U" subtracts it.
    engine::LocalOffsetScope zone(kUtcPlus8);
    const DateTime value(2024, 9, 4, 14, 3, 9, 7);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // "o" writes seven fraction digits and then the kind: nothing for an unzoned value, Z for UTC,
    // the offset for Local. "U" converts first, so 14:03 at +8 becomes 06:03. "u" and "r" do not
    // shift this unzoned value and just add Z or GMT to its own digits.
    const Case cases[] = {
        {value, "", "09/04/2024 14:03:09"},
        {value, "G", "09/04/2024 14:03:09"},
        {value, "g", "09/04/2024 14:03"},
        {value, "d", "09/04/2024"},
        {value, "D", "Wednesday, 04 September 2024"},
        {value, "f", "Wednesday, 04 September 2024 14:03"},
        {value, "F", "Wednesday, 04 September 2024 14:03:09"},
        {value, "M", "September 04"},
        {value, "y", "2024 September"},
        {value, "t", "14:03"},
        {value, "T", "14:03:09"},
        {value, "s", "2024-09-04T14:03:09"},
        {value, "u", "2024-09-04 14:03:09Z"},
        {value, "r", "Wed, 04 Sep 2024 14:03:09 GMT"},
        {value, "o", "2024-09-04T14:03:09.0070000"},
        {DateTime::SpecifyKind(value, DateTimeKind::Utc), "o", "2024-09-04T14:03:09.0070000Z"},
        {DateTime::SpecifyKind(value, DateTimeKind::Local), "o", "2024-09-04T14:03:09.0070000+08:00"},
        {DateTime::SpecifyKind(value, DateTimeKind::Local), "U", "Wednesday, 04 September 2024 06:03:09"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    }
    EXPECT_EQ(value.ToString(), "09/04/2024 14:03:09");
    // Date texts are the invariant culture's whatever culture is asked for.
    EXPECT_EQ(value.ToString("yyyy-MM-dd HH:mm:ss fff", engine::Culture::FromName("de-DE")), "2024-09-04 14:03:09 007");
}

TEST(DateTime, InvalidFormatsThrow) {
    const DateTime value(2024, 9, 4);
    // In turn: letters that name no standard format, more than seven fraction digits, quotes that
    // are never closed, a % with nothing after it or with another %, and a final backslash with no
    // character to escape.
    for (const char* format : {"X", "q", "ffffffff", "FFFFFFFF", "'abc", "\"abc", "%", "%%", "yyyy\\"}) {
        EXPECT_THROW(value.ToString(format), engine::FormatException) << format;
    }
    EXPECT_EQ(Message([&] { value.ToString("'abc"); }),
              "Cannot find a matching quote character for the character '''.");
    // The first bad piece from the left decides the message.
    EXPECT_EQ(Message([&] { value.ToString("ffffffff 'abc"); }), "Input string was not in a correct format.");
    // The open quote comes first here and takes in the rest of the pattern, so the eight f are
    // never read as a specifier.
    EXPECT_EQ(Message([&] { value.ToString("'abc ffffffff"); }),
              "Cannot find a matching quote character for the character '''.");
}

namespace {

// A row with a date expects the throwing and the non-throwing parser to agree on it; a row without
// one expects TryParseExact to return false and leave a default DateTime.
struct ExactCase {
    const char* text;
    const char* format;
    std::optional<DateTime> expected; // nullopt: the text must be refused
};

} // namespace

TEST(DateTime, ParseExactFollowsTheDigitCountsOfTheFormat) {
    // A doubled letter wants exactly two digits, while a single one takes one or two: 2024-5-01
    // fails under yyyy-MM-dd, but 2024-05-01 also fits yyyy-M-d. Two-digit years up to 29 belong
    // to the 2000s and from 30 to the 1900s. Month names and AM/PM match in either case. With fff
    // three digits are required, whereas FFF accepts fewer or none, and then the point before it
    // may be absent too.
    const ExactCase cases[] = {
        {"2024-05-01 14:03:09", "yyyy-MM-dd HH:mm:ss", DateTime(2024, 5, 1, 14, 3, 9)},
        {"2024-05-01 14:03:09 007", "yyyy-MM-dd HH:mm:ss fff", DateTime(2024, 5, 1, 14, 3, 9, 7)},
        {"2024-05-01", "yyyy-MM-dd", DateTime(2024, 5, 1)},
        {"20240501140309", "yyyyMMddHHmmss", DateTime(2024, 5, 1, 14, 3, 9)},
        {"2024-5-1 4:3:9", "yyyy-M-d H:m:s", DateTime(2024, 5, 1, 4, 3, 9)},
        {"2024-05-01 04:03:09", "yyyy-M-d H:m:s", DateTime(2024, 5, 1, 4, 3, 9)},
        {"01/05/24", "dd/MM/yy", DateTime(2024, 5, 1)},
        {"01/05/29", "dd/MM/yy", DateTime(2029, 5, 1)},
        {"01/05/30", "dd/MM/yy", DateTime(1930, 5, 1)},
        {"2024", "yyyy", DateTime(2024, 1, 1)},
        {"sep 2024", "MMM yyyy", DateTime(2024, 9, 1)},
        {"4 September 2024", "d MMMM yyyy", DateTime(2024, 9, 4)},
        {"Wednesday 2024-09-04", "dddd yyyy-MM-dd", DateTime(2024, 9, 4)},
        {"2024-09-04 2:03 PM", "yyyy-MM-dd h:mm tt", DateTime(2024, 9, 4, 14, 3, 0)},
        {"2024-09-04 12:05 am", "yyyy-MM-dd hh:mm tt", DateTime(2024, 9, 4, 0, 5, 0)},
        {"2024-09-04 12:05 P", "yyyy-MM-dd hh:mm t", DateTime(2024, 9, 4, 12, 5, 0)},
        {"2024-09-04 14:03:09.5", "yyyy-MM-dd HH:mm:ss.FFF", DateTime(2024, 9, 4, 14, 3, 9, 500)},
        {"2024-09-04 14:03:09", "yyyy-MM-dd HH:mm:ss.FFF", DateTime(2024, 9, 4, 14, 3, 9)},
        {"2024-09-04 14:03:09.0071234", "yyyy-MM-dd HH:mm:ss.fffffff",
         DateTime(2024, 9, 4, 14, 3, 9, 7).AddTicks(1234)},
        {"2024-09-04T14:03:09", "yyyy'-'MM'-'dd'T'HH':'mm':'ss", DateTime(2024, 9, 4, 14, 3, 9)},
        {"y2024", "\\yyyyy", DateTime(2024, 1, 1)},

        {"2024-5-01 14:03:09", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"24-05-01", "yyyy-MM-dd", std::nullopt},
        {"20240-05-01", "yyyy-MM-dd", std::nullopt},
        {"2024-05-01 14:03:09 07", "yyyy-MM-dd HH:mm:ss fff", std::nullopt},
        {"2024-05-01 14:03:09", "yyyy-MM-dd HH:mm:ss fff", std::nullopt},
        {"2024-05-01 14:03:09 ", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {" 2024-05-01 14:03:09", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024-05-01  14:03:09", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024-05-01T14:03:09", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024-02-30", "yyyy-MM-dd", std::nullopt},
        {"2023-02-29", "yyyy-MM-dd", std::nullopt},
        {"2024-13-01", "yyyy-MM-dd", std::nullopt},
        {"2024-05-01 24:00:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024-05-01 14:60:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024-09-04 13:05 PM", "yyyy-MM-dd h:mm tt", std::nullopt},
        {"2024-09-04 14:03 AM", "yyyy-MM-dd HH:mm tt", std::nullopt},
        {"2024-09-04 02:03 PM", "yyyy-MM-dd HH:mm tt", std::nullopt},
        {"0000-01-01", "yyyy-MM-dd", std::nullopt},
        {"", "yyyy-MM-dd", std::nullopt},
        {"abcd-ef-gh", "yyyy-MM-dd", std::nullopt},
        {"2024-05-01", "", std::nullopt},
        {"2024-05-01", "Q", std::nullopt},
        {"2024-05-01", "yyyy-MM-dd 'x", std::nullopt},
    };
    // Among the refused rows, HH with tt must not contradict itself: 14:03 AM and 02:03 PM both
    // do, and 13 is too large for h. White space counts exactly by default, so an extra blank at
    // either end or in the middle fails. A malformed format also makes TryParseExact return false
    // instead of throwing.
    for (const auto& c : cases) {
        DateTime parsed;
        const bool ok = DateTime::TryParseExact(c.text, c.format, parsed);
        EXPECT_EQ(ok, c.expected.has_value()) << '"' << c.text << "\" as \"" << c.format << '"';
        if (c.expected) {
            EXPECT_EQ(parsed, *c.expected) << c.text;
            // These formats carry no zone, so the result must not claim one.
            EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified) << c.text;
            EXPECT_EQ(DateTime::ParseExact(c.text, c.format, engine::Culture::Invariant()), *c.expected);
        } else {
            // After a refusal the output must hold the default value, not the parts read before
            // the failure.
            EXPECT_EQ(parsed, DateTime()) << c.text;
        }
    }
}

TEST(DateTime, ParseExactErrorsCarryFixedMessages) {
    EXPECT_EQ(Message([] { DateTime::ParseExact("2024-5-01", "yyyy-MM-dd"); }),
              "String was not recognized as a valid DateTime.");
    // 4 September 2024 was a Wednesday. The text fits the pattern, but its weekday contradicts the
    // date, which has a message of its own.
    EXPECT_EQ(Message([] { DateTime::ParseExact("Thu, 04 Sep 2024 14:03:09 GMT", "r"); }),
              "String was not recognized as a valid DateTime because the day of week was incorrect.");
    EXPECT_THROW(DateTime::ParseExact("", "yyyy-MM-dd"), engine::FormatException);
    EXPECT_THROW(DateTime::ParseExact("2024", ""), engine::FormatException);
    // A malformed pattern fails where the reading reaches it: a text already refused before that place is
    // reported as a bad text, one that fits up to there as a bad format.
    EXPECT_EQ(Message([] { DateTime::ParseExact("x2024", "yyyy 'open"); }),
              "String was not recognized as a valid DateTime.");
    // In both cases yyyy matches first, so the reading gets as far as the unclosed quote or the
    // lone % at the end.
    EXPECT_EQ(Message([] { DateTime::ParseExact("2024 open", "yyyy 'open"); }), "Format specifier was invalid.");
    EXPECT_EQ(Message([] { DateTime::ParseExact("2024", "yyyy%"); }), "Format specifier was invalid.");
}

TEST(DateTime, ParseExactRoundTripsWhatToStringWrites) {
    engine::LocalOffsetScope zone(kUtcPlus8);
    // The values include both ends of the year range and a leap day. Their fractions are whole
    // milliseconds, because most of the formats below keep just three digits.
    const DateTime values[] = {
        DateTime(2024, 5, 1, 14, 3, 9, 7),
        DateTime(1, 1, 1),
        DateTime(9999, 12, 31, 23, 59, 59, 999),
        DateTime(2024, 2, 29, 0, 0, 0, 500),
    };
    for (const char* format : {"yyyy-MM-dd HH:mm:ss fff", "yyyyMMddHHmmssfff", "dddd, d MMMM yyyy h:mm:ss.fff tt",
                               "ddd, dd MMM yyyy HH':'mm':'ss.FFF", "o", "s"}) {
        for (const DateTime& value : values) {
            const std::string text = value.ToString(format);
            // "s" writes no fraction, so the expected value is cut to the second. The minus binds
            // before %, and the remainder takes the sign of the dividend: with 500 ms the sum adds
            // -5,000,000 ticks. The string_view is needed because == on two char pointers would
            // compare addresses.
            const DateTime expected =
                std::string_view(format) == "s" ? value.AddTicks(-value.Ticks() % TimeSpan::TicksPerSecond) : value;
            EXPECT_EQ(DateTime::ParseExact(text, format), expected) << format << ": " << text;
        }
    }
    // "o" keeps the kind: "Z" comes back as UTC with RoundtripKind, an offset as local time.
    const DateTime utc = UtcTime(2024, 5, 1, 14, 3, 9, 7);
    // Without RoundtripKind the Z would be honoured by converting the value to device-local time,
    // and the kind would be lost.
    const DateTime roundTripped =
        DateTime::ParseExact(utc.ToString("o"), "o", engine::Culture::Invariant(), DateTimeStyles::RoundtripKind);
    EXPECT_EQ(roundTripped, utc);
    EXPECT_EQ(roundTripped.Kind(), DateTimeKind::Utc);
    const DateTime local = Local(2024, 5, 1, 14, 3, 9, 7);
    // The text ends in +08:00, the same as the device offset, so reading it into local time leaves
    // the digits unchanged.
    const DateTime localBack = DateTime::ParseExact(local.ToString("o"), "o");
    EXPECT_EQ(localBack, local);
    EXPECT_EQ(localBack.Kind(), DateTimeKind::Local);
}

TEST(DateTime, ParseExactWithoutADateTakesTodayOrYearOne) {
    engine::LocalOffsetScope zone(kUtcPlus8);
    // 2024-05-01 17:00 UTC is 2024-05-02 01:00 on a UTC+8 device.
    engine::FakeClockScope clock(UtcTime(2024, 5, 1, 17));
    // The missing date is the device's day, 2 May, although the UTC date is still 1 May.
    EXPECT_EQ(DateTime::ParseExact("14:03", "HH:mm"), DateTime(2024, 5, 2, 14, 3, 0));
    EXPECT_EQ(
        DateTime::ParseExact("14:03", "HH:mm", engine::Culture::Invariant(), DateTimeStyles::NoCurrentDateDefault),
        DateTime(1, 1, 1, 14, 3, 0));
    // A month without a year takes this year.
    EXPECT_EQ(DateTime::ParseExact("09-04", "MM-dd"), DateTime(2024, 9, 4));
}

TEST(DateTime, ParseExactAppliesZonesAndStyles) {
    engine::LocalOffsetScope zone(kMinus5);
    const auto& invariant = engine::Culture::Invariant();
    // zzz reads an offset and so gives the text a zone; the quoted 'GMT' in the other format only
    // has to match as letters.
    const char* offsetFormat = "ddd, dd MMM yyyy HH':'mm':'ss zzz";
    const char* gmtFormat = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

    // 16:12:31 at +8 is 08:12:31 UTC. The same offset is accepted with or without a colon.
    const DateTime toUtc = DateTime::ParseExact("Tue, 15 Nov 1994 16:12:31 +0800", offsetFormat, invariant,
                                                DateTimeStyles::AdjustToUniversal);
    EXPECT_EQ(toUtc, UtcTime(1994, 11, 15, 8, 12, 31));
    EXPECT_EQ(toUtc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseExact("Tue, 15 Nov 1994 16:12:31 +08:00", offsetFormat, invariant,
                                   DateTimeStyles::AdjustToUniversal),
              UtcTime(1994, 11, 15, 8, 12, 31));

    // Without AdjustToUniversal a zoned text is read into device-local time.
    const DateTime toLocal = DateTime::ParseExact("Tue, 15 Nov 1994 16:12:31 +0800", offsetFormat, invariant);
    // The instant is 08:12:31 UTC, and the device is 5 hours behind it.
    EXPECT_EQ(toLocal, Local(1994, 11, 15, 3, 12, 31));
    EXPECT_EQ(toLocal.Kind(), DateTimeKind::Local);

    // A quoted "GMT" is only letters: the reading stays unzoned, and ToLocalTime takes it as UTC.
    const DateTime gmt =
        DateTime::ParseExact("Tue, 15 Nov 1994 08:12:31 GMT", gmtFormat, invariant, DateTimeStyles::AdjustToUniversal);
    // AdjustToUniversal has nothing to convert, since no zone was read. The digits stay and the
    // kind remains Unspecified, so a caller who knows the text is GMT still has to treat it as
    // such.
    EXPECT_EQ(gmt, DateTime(1994, 11, 15, 8, 12, 31));
    EXPECT_EQ(gmt.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(gmt.ToLocalTime(), Local(1994, 11, 15, 3, 12, 31));
    // Unquoted, "GMT" names the zone.
    EXPECT_EQ(DateTime::ParseExact("08:12 GMT", "HH:mm GMT", invariant, DateTimeStyles::NoCurrentDateDefault).Kind(),
              DateTimeKind::Local);

    // AssumeUniversal supplies the zone for a text that has none. Together with AdjustToUniversal
    // the value stays in UTC; alone, as in the next check, it is converted to the device zone, and
    // 10:00 UTC becomes 05:00 at -5.
    EXPECT_EQ(DateTime::ParseExact("2024-05-01 10:00", "yyyy-MM-dd HH:mm", invariant,
                                   DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal)
                  .Kind(),
              DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseExact("2024-05-01 10:00", "yyyy-MM-dd HH:mm", invariant, DateTimeStyles::AssumeUniversal),
              Local(2024, 5, 1, 5, 0, 0));
    // AssumeLocal reads the 10:00 as device time, so at -5 the UTC value is 15:00.
    EXPECT_EQ(DateTime::ParseExact("2024-05-01 10:00", "yyyy-MM-dd HH:mm", invariant,
                                   DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal),
              UtcTime(2024, 5, 1, 15, 0, 0));
    EXPECT_EQ(
        DateTime::ParseExact("  2024-05-01 10:00 ", "yyyy-MM-dd HH:mm", invariant, DateTimeStyles::AllowWhiteSpaces),
        DateTime(2024, 5, 1, 10, 0, 0));
    // AllowInnerWhite accepts a longer run of blanks where the format has one, and also blanks
    // around the colon, where the format has none.
    EXPECT_EQ(
        DateTime::ParseExact("2024-05-01   10 : 00", "yyyy-MM-dd HH:mm", invariant, DateTimeStyles::AllowInnerWhite),
        DateTime(2024, 5, 1, 10, 0, 0));

    DateTime ignored;
    // Two bad offsets: one beyond the 14 hours a zone may have, and one without its sign.
    EXPECT_FALSE(DateTime::TryParseExact("2024-05-01 10:00 +15:00", "yyyy-MM-dd HH:mm zzz", invariant,
                                         DateTimeStyles::None, ignored));
    EXPECT_FALSE(DateTime::TryParseExact("2024-05-01 10:00 0800", "yyyy-MM-dd HH:mm zzz", invariant,
                                         DateTimeStyles::None, ignored));
}

TEST(DateTime, ParseReadsTheCommonForms) {
    engine::LocalOffsetScope zone(kUtcPlus8);
    // The kind is compared only for texts that are accepted; in the refused rows it just fills the
    // field.
    struct Case {
        const char* text;
        DateTimeStyles styles;
        std::optional<DateTime> expected;
        DateTimeKind kind;
    };
    const auto none = DateTimeStyles::None;
    const auto adjust = DateTimeStyles::AdjustToUniversal;
    const auto unspecified = DateTimeKind::Unspecified;
    // With slashes the month comes first, so 05/01/2024 is 1 May, unless the text starts with a
    // four-digit year. A text with a zone is converted: 14:03:09Z becomes 22:03:09 on this +8
    // device, and 14:03:09+08:00 becomes 06:03:09 UTC with AdjustToUniversal. The fraction keeps
    // full precision: .123456 s is 1,234,560 ticks.
    const Case cases[] = {
        {"2024-05-01", none, DateTime(2024, 5, 1), unspecified},
        {"2024-05-01 14:03:09", none, DateTime(2024, 5, 1, 14, 3, 9), unspecified},
        {"2024-5-1 4:03", none, DateTime(2024, 5, 1, 4, 3, 0), unspecified},
        {"2024/05/01 14:03:09", none, DateTime(2024, 5, 1, 14, 3, 9), unspecified},
        {"05/01/2024 14:03:09", none, DateTime(2024, 5, 1, 14, 3, 9), unspecified},
        {"5/1/2024", none, DateTime(2024, 5, 1), unspecified},
        {"5/1/24", none, DateTime(2024, 5, 1), unspecified},
        {"  2024-05-01  ", none, DateTime(2024, 5, 1), unspecified},
        {"2024-05-01 2:03 PM", none, DateTime(2024, 5, 1, 14, 3, 0), unspecified},
        {"2024-05-01T14:03:09", none, DateTime(2024, 5, 1, 14, 3, 9), unspecified},
        {"2024-05-01T14:03:09.123456", none, DateTime(2024, 5, 1, 14, 3, 9).AddTicks(1234560), unspecified},
        {"2024-05-01T14:03:09Z", none, Local(2024, 5, 1, 22, 3, 9), DateTimeKind::Local},
        {"2024-05-01T14:03:09Z", adjust, UtcTime(2024, 5, 1, 14, 3, 9), DateTimeKind::Utc},
        {"2024-05-01T14:03:09Z", DateTimeStyles::RoundtripKind, UtcTime(2024, 5, 1, 14, 3, 9), DateTimeKind::Utc},
        {"2024-05-01T14:03:09+08:00", adjust, UtcTime(2024, 5, 1, 6, 3, 9), DateTimeKind::Utc},
        {"2024-05-01T14:03:09.5-05:00", adjust, UtcTime(2024, 5, 1, 19, 3, 9, 500), DateTimeKind::Utc},
        {"2024-05-01T14:03:09.123456+00:00", adjust, UtcTime(2024, 5, 1, 14, 3, 9).AddTicks(1234560), DateTimeKind::Utc},
        {"2024-05-01 14:03:09 +0800", none, Local(2024, 5, 1, 14, 3, 9), DateTimeKind::Local},
        {"Tue, 15 Nov 1994 08:12:31 GMT", adjust, UtcTime(1994, 11, 15, 8, 12, 31), DateTimeKind::Utc},
        {"15 Nov 1994 08:12:31", none, DateTime(1994, 11, 15, 8, 12, 31), unspecified},

        {"", none, std::nullopt, unspecified},
        {"hello", none, std::nullopt, unspecified},
        {"20240501", none, std::nullopt, unspecified},
        {"2024-13-01", none, std::nullopt, unspecified},
        {"2024-02-30", none, std::nullopt, unspecified},
        {"2024-05-01 25:00", none, std::nullopt, unspecified},
        {"2024-05-01T", none, std::nullopt, unspecified},
        {"2024-05-01 14:03:09 extra", none, std::nullopt, unspecified},
        {"2024-05-01 14:03:09.", none, std::nullopt, unspecified},
        {"Wed, 15 Nov 1994 08:12:31 GMT", none, std::nullopt, unspecified},
    };
    // The refused rows include digits with no separators, a T or a decimal point with nothing
    // after it, leftover text after a complete date, and a wrong weekday: 15 November 1994 was a
    // Tuesday.
    for (const auto& c : cases) {
        DateTime parsed;
        const bool ok = DateTime::TryParse(c.text, engine::Culture::Invariant(), c.styles, parsed);
        EXPECT_EQ(ok, c.expected.has_value()) << '"' << c.text << '"';
        // The optional is read only when it holds a date, so a text accepted by mistake is
        // reported by the check above and does not dereference an empty value.
        if (ok && c.expected) {
            EXPECT_EQ(parsed, *c.expected) << c.text;
            EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
        }
    }
    EXPECT_EQ(DateTime::Parse("2024-05-01 14:03:09"), DateTime(2024, 5, 1, 14, 3, 9));
    EXPECT_THROW(DateTime::Parse("not a date"), engine::FormatException);
}

TEST(DateTime, ParseOfATimeAloneTakesToday) {
    engine::LocalOffsetScope zone(kUtcPlus8);
    // 17:00 UTC is 01:00 on 2 May at +8, so the UTC date and the device's date differ and the
    // checks show which one is used.
    engine::FakeClockScope clock(UtcTime(2024, 5, 1, 17));
    EXPECT_EQ(DateTime::Parse("14:03"), DateTime(2024, 5, 2, 14, 3, 0));
    EXPECT_EQ(DateTime::Parse("14:03:09", engine::Culture::Invariant(), DateTimeStyles::NoCurrentDateDefault),
              DateTime(1, 1, 1, 14, 3, 9));
}

TEST(DateTime, LocalAndUniversalConversionsUseTheDeviceOffset) {
    struct Case {
        TimeSpan offset;
        DateTime utc;
        DateTime local;
    };
    // The first two rows lie one second apart on either side of local midnight. Others cross the
    // year end and step back from 1 March 02:00 to 29 February 21:00. The 5:45 offset would fail
    // if only whole hours were applied.
    const Case cases[] = {
        {kUtcPlus8, UtcTime(2024, 5, 1, 15, 59, 59), Local(2024, 5, 1, 23, 59, 59)},
        {kUtcPlus8, UtcTime(2024, 5, 1, 16, 0, 0), Local(2024, 5, 2, 0, 0, 0)},
        {kUtcPlus8, UtcTime(2024, 12, 31, 16, 0, 0), Local(2025, 1, 1, 0, 0, 0)},
        {kMinus5, UtcTime(2024, 5, 1, 4, 59, 59), Local(2024, 4, 30, 23, 59, 59)},
        {kMinus5, UtcTime(2024, 3, 1, 2, 0, 0), Local(2024, 2, 29, 21, 0, 0)},
        {TimeSpan(5, 45, 0), UtcTime(2024, 5, 1, 0, 0, 0), Local(2024, 5, 1, 5, 45, 0)},
    };
    for (const auto& c : cases) {
        // Each row sets its own offset, which is undone before the next row. The row is then
        // converted in both directions, so an error in one cannot be hidden by the other.
        engine::LocalOffsetScope zone(c.offset);
        const DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local, c.local) << c.utc;
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        const DateTime utc = c.local.ToUniversalTime();
        EXPECT_EQ(utc, c.utc) << c.local;
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
        // Converting a value to the kind it already has changes nothing.
        EXPECT_EQ(c.utc.ToUniversalTime(), c.utc);
        EXPECT_EQ(c.local.ToLocalTime(), c.local);
        // An unzoned value is read as UTC by ToLocalTime and as local by ToUniversalTime.
        EXPECT_EQ(DateTime::SpecifyKind(c.utc, DateTimeKind::Unspecified).ToLocalTime(), c.local);
        // The digits alone do not say which instant is meant; the method called decides. Calling
        // the wrong one on an unzoned value applies the offset in the wrong direction.
        EXPECT_EQ(DateTime::SpecifyKind(c.local, DateTimeKind::Unspecified).ToUniversalTime(), c.utc);
    }
}

TEST(DateTime, ConversionsClampAtTheEndsOfTheRange) {
    engine::LocalOffsetScope zone(kUtcPlus8);
    // Adding 8 hours to the last tick, or taking them from tick 0 below, would leave the range.
    // The ticks stay at the limit, but the kind still changes, so a limit value does not survive a
    // round trip through another offset as an ordinary value would.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime().Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime().Ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime().Kind(), DateTimeKind::Utc);
}

TEST(DateTime, CompositeFormattingPassesTheItemFormat) {
    const DateTime value(2024, 9, 4, 14, 3, 9, 7);
    // What follows the first colon in a placeholder goes to the argument as its format; without a
    // colon the default text is used. The colon inside hh\:mm is escaped so that the time span
    // prints it literally, and C++ needs that backslash doubled.
    EXPECT_EQ(engine::Format(engine::Culture::Invariant(), "[{0:yyyy-MM-dd}] [{0}] [{1:hh\\:mm}]", value,
                             TimeSpan(0, 5, 7, 0)),
              "[2024-09-04] [09/04/2024 14:03:09] [05:07]");
}
