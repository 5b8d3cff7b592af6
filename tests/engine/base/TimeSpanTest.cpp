/*
 * Checks TimeSpan as a signed 64-bit count of ticks: its texts, factories, parts, totals,
 * constructors and arithmetic. The constructors are told apart by argument count: one value is
 * ticks, three are hours, minutes and seconds, four put days in front and five add milliseconds.
 * Out-of-range input is reported by kind, with an argument exception from constructors and an
 * overflow exception from factories and operators.
 */
#include "engine/base/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"

using engine::TimeSpan;

namespace {

constexpr int64_t kTicksPerMs = TimeSpan::TicksPerMillisecond;

struct FormatCase {
    TimeSpan span;
    const char* format;
    const char* expected;
};

} // namespace

// The sign is written once in front and the parts follow as magnitudes. Hours carry into days, so
// 36 hours give 1.12:00:00, and a fraction that is present always takes seven digits, one per tick
// decimal. MinValue is one tick larger in magnitude than MaxValue, so it cannot be formatted by
// negating it first.
TEST(TimeSpan, DefaultTextShowsDaysOnlyWhenPresentAndFractionOnlyWhenNotZero) {
    const FormatCase cases[] = {
        {TimeSpan::Zero, "", "00:00:00"},
        {TimeSpan(1, 2, 3), "", "01:02:03"},
        {TimeSpan(1, 2, 3, 4, 5), "", "1.02:03:04.0050000"},
        {TimeSpan(-1, -2, -3, -4), "", "-1.02:03:04"},
        {TimeSpan(0, 0, 0, -1), "", "-00:00:01"},
        {TimeSpan(1), "", "00:00:00.0000001"},
        {TimeSpan(36, 0, 0), "", "1.12:00:00"},
        {TimeSpan::MaxValue, "", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "", "-10675199.02:48:05.4775808"},
        {TimeSpan(1, 2, 3, 4, 5), "c", "1.02:03:04.0050000"},
        {TimeSpan(1, 2, 3, 4, 5), "T", "1.02:03:04.0050000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.span.Ticks();
    }
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
}

// Custom formats drop the sign: the negated span gives the same text as the positive one, so a
// caller who needs a minus must add it. A single letter needs a leading % to count as custom, and
// literal characters need a backslash or quotes. The f letters cut rather than round, so 12 ms
// with ff is 01; F drops trailing zeros but leaves an escaped period in place, which gives 09. for
// a whole second.
TEST(TimeSpan, CustomFormatsWriteUnsignedParts) {
    const TimeSpan span(3, 5, 7, 9, 12);
    const FormatCase cases[] = {
        {span, "hh\\:mm\\:ss", "05:07:09"},
        {span, "hh\\:mm", "05:07"},
        {span, "%d", "3"},
        {span, "dd", "03"},
        {span, "dddddddd", "00000003"},
        {span, "%h", "5"},
        {span, "%m", "7"},
        {span, "%s", "9"},
        {span, "mm\\:ss\\.fff", "07:09.012"},
        {span, "ss\\.ff", "09.01"},
        {span, "ss\\.fffffff", "09.0120000"},
        {span, "ss\\.FFFFFFF", "09.012"},
        {TimeSpan(0, 0, 0, 9), "ss\\.FFF", "09."},
        {span, "d\\.hh\\:mm\\:ss", "3.05:07:09"},
        {span, "'Left: 'hh\"h\"", "Left: 05h"},
        {span.Negate(), "d\\.hh\\:mm\\:ss", "3.05:07:09"},
        {TimeSpan(100, 0, 0, 0), "%d", "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
    }
}

// The short form g leaves out zero days, does not pad the hours and trims the fraction; G always
// writes days, two-digit hours and seven decimals. Both separate days with a colon, where the
// constant format uses a period.
TEST(TimeSpan, GeneralFormatsUseTheCultureDecimalSeparator) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.ToString("g", engine::Culture::Invariant()), "1:2:03:04.005");
    EXPECT_EQ(span.ToString("G", engine::Culture::Invariant()), "1:02:03:04.0050000");
    EXPECT_EQ(TimeSpan(2, 3, 4).ToString("g", engine::Culture::Invariant()), "2:03:04");
    EXPECT_EQ(TimeSpan(2, 3, 4).ToString("G", engine::Culture::Invariant()), "0:02:03:04.0000000");
    EXPECT_EQ(span.Negate().ToString("g", engine::Culture::Invariant()), "-1:2:03:04.005");
    EXPECT_EQ(span.ToString("g", engine::Culture::FromName("de-DE")), "1:2:03:04,005");
    // The constant format ignores the culture.
    EXPECT_EQ(span.ToString("c", engine::Culture::FromName("de-DE")), "1.02:03:04.0050000");
}

// Letter runs have limits: two for hours, minutes and seconds, seven for f and eight for d. An
// unescaped colon or space, an open quote, a trailing backslash and a % with no letter after it
// are refused as well.
TEST(TimeSpan, InvalidFormatsThrow) {
    const TimeSpan span(1, 2, 3);
    for (const char* format :
         {"h", "d", "x", "hhh", "mmm", "sss", "ffffffff", "ddddddddd", "hh:mm", "hh\\", "'abc", "%", "%%", "hh mm"}) {
        EXPECT_THROW(span.ToString(format), engine::FormatException) << format;
    }
}

// Halves round away from zero: 1.5 ms becomes 2 and -0.5 ms becomes -1, while -1.4 ms becomes -1.
// FromTicks takes a whole count and does no rounding.
TEST(TimeSpan, RealFactoriesRoundToTheNearestMillisecond) {
    struct Case {
        TimeSpan actual;
        int64_t expectedTicks;
    };
    const Case cases[] = {
        {TimeSpan::FromDays(0.5), 12 * TimeSpan::TicksPerHour},
        {TimeSpan::FromHours(1.5), 90 * TimeSpan::TicksPerMinute},
        {TimeSpan::FromMinutes(-2.25), -135 * TimeSpan::TicksPerSecond},
        {TimeSpan::FromSeconds(1.25), 1250 * kTicksPerMs},
        {TimeSpan::FromMilliseconds(1.5), 2 * kTicksPerMs},
        {TimeSpan::FromMilliseconds(0.5), 1 * kTicksPerMs},
        {TimeSpan::FromMilliseconds(0.4999), 0},
        {TimeSpan::FromMilliseconds(-0.5), -1 * kTicksPerMs},
        {TimeSpan::FromMilliseconds(-1.4), -1 * kTicksPerMs},
        // A tenth of a millisecond is below the resolution of the real factories.
        {TimeSpan::FromSeconds(0.0001), 0},
        {TimeSpan::FromMilliseconds(922337203685476.0), 922337203685476 * kTicksPerMs},
        {TimeSpan::FromTicks(7), 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual.Ticks(), c.expectedTicks);
    }
}

// NaN has no place in any range, so it is an argument error; the infinities count as durations
// that are too long.
TEST(TimeSpan, RealFactoriesRefuseNaNAndOutOfRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_THROW(TimeSpan::FromSeconds(nan), engine::ArgumentException);
    EXPECT_THROW(TimeSpan::FromSeconds(infinity), engine::OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(-infinity), engine::OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), engine::OverflowException);
    // The check is made on the value before it is cut to whole milliseconds.
    EXPECT_THROW(TimeSpan::FromMilliseconds(922337203685477.0), engine::OverflowException);
    // The same call is shown to throw a few lines above, so the handler that checks the message is
    // reached.
    try {
        TimeSpan::FromDays(1e20);
    } catch (const engine::OverflowException& e) {
        EXPECT_EQ(e.Message(), "TimeSpan overflowed because the duration is too long.");
    }
}

// Each part carries the sign of the whole, so the parts of a negative span add back up to it.
// Totals express the entire span in one unit: 1 day and 12 hours is 1.5 days or 36 hours.
TEST(TimeSpan, PartsKeepTheSignAndTotalsAreFractional) {
    const TimeSpan negative(-1, -2, -3, -4, -5);
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);

    const TimeSpan span(1, 12, 0, 0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 36.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 2160.0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 129600.0);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 129600000.0);
    EXPECT_DOUBLE_EQ(TimeSpan(15).TotalMilliseconds(), 0.0015);
    // MaxValue is worth 922337203685477.5807 ms, so the expected total is held at the last whole
    // millisecond. The comparison tolerates four units in the last place, half a millisecond at
    // this size, and so would still notice the missing fraction.
    EXPECT_DOUBLE_EQ(TimeSpan::MaxValue.TotalMilliseconds(), 922337203685477.0);
    EXPECT_DOUBLE_EQ(TimeSpan::MinValue.TotalMilliseconds(), -922337203685477.0);
}

// Parts may exceed their usual range and are carried over, as 90 minutes are; just the total is
// limited. INT32_MAX hours come to about 7.7e19 ticks, more than 64 bits hold, so the range must
// be checked before the conversion to ticks.
TEST(TimeSpan, ConstructorsRefuseTotalsBeyondTheRange) {
    EXPECT_NO_THROW(TimeSpan(10675199, 0, 0, 0));
    EXPECT_THROW(TimeSpan(10675200, 0, 0, 0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, INT32_MAX), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(TimeSpan(0, 90, 0).Ticks(), 90 * TimeSpan::TicksPerMinute);
    EXPECT_EQ(TimeSpan(0, 0, 0, 0, 1500).Ticks(), 1500 * kTicksPerMs);
}

// Operators throw instead of wrapping. Negate and Duration fail for MinValue because its positive
// counterpart would be one tick above MaxValue.
TEST(TimeSpan, ArithmeticChecksOverflow) {
    EXPECT_EQ(TimeSpan(1, 0, 0) + TimeSpan(0, 30, 0), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan(1, 0, 0) - TimeSpan(2, 0, 0), TimeSpan(-1, 0, 0));
    EXPECT_EQ(-TimeSpan(5), TimeSpan(-5));
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
    EXPECT_LT(TimeSpan(-5), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::Compare(TimeSpan(3), TimeSpan(2)), 1);
    EXPECT_EQ(TimeSpan(2).CompareTo(TimeSpan(3)), -1);

    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), engine::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), engine::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue.Negate(), engine::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), engine::OverflowException);
    TimeSpan sum = TimeSpan::MaxValue;
    EXPECT_THROW(sum += TimeSpan(1), engine::OverflowException);
    // A compound addition that throws must leave its left side unchanged, so the sum has to be
    // checked before it is stored.
    EXPECT_EQ(sum, TimeSpan::MaxValue);
}
