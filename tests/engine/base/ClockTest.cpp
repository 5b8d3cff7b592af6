/*
 * Checks a clock that can run on the operating system's time or on a fixed fake instant, together
 * with the device offset that turns UTC into wall time. Both are shared state behind static
 * methods, so the tests change them through FakeClockScope and LocalOffsetScope, which put the
 * earlier setting back when their block ends. A test normally opens the zone scope, then the clock
 * scope, and only then reads Now, Today or UtcNow. A setting left behind would change what later
 * tests in the same process see.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/base/Exception.h"
#include "engine/base/TimeZone.h"

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::FakeClockScope;
using engine::LocalOffsetScope;
using engine::TimeSpan;
using engine::TimeZone;

namespace {

const TimeSpan kPlus8 = TimeSpan::FromHours(8);

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

} // namespace

TEST(Clock, SystemClockReadsTheOperatingSystemTimeInUtc) {
    // Stops the test at once if a fake instant is still set, since the comparison with the real
    // time below would mean nothing.
    ASSERT_FALSE(Clock::IsFake());
    const DateTime now = Clock::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    const int64_t systemSeconds = static_cast<int64_t>(std::time(nullptr));
    // Ticks count from year one, so the epoch's ticks come off before the rest is cut to whole
    // Unix seconds.
    const int64_t clockSeconds = (now.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // The two clocks are read at slightly different moments, hence the slack of five seconds.
    EXPECT_LE(std::abs(clockSeconds - systemSeconds), 5);
    // Only a fake instant can be moved; on the system clock Advance throws.
    EXPECT_THROW(Clock::Advance(TimeSpan(0, 0, 1)), engine::InvalidOperationException);
}

TEST(Clock, FakeInstantStandsStillUntilAdvanced) {
    LocalOffsetScope zone(kPlus8);
    FakeClockScope clock(Utc(2024, 5, 1, 12, 0, 0));
    EXPECT_TRUE(Clock::IsFake());
    EXPECT_EQ(Clock::UtcNow(), Utc(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(Clock::UtcNow(), Clock::UtcNow());
    // The arguments are days, hours, minutes, seconds and milliseconds, so this is 1.5 s. The
    // scope's Advance and the static one move the same instant: the step back by a day below
    // starts from 12:00:01.500.
    clock.Advance(TimeSpan(0, 0, 0, 1, 500));
    EXPECT_EQ(Clock::UtcNow(), Utc(2024, 5, 1, 12, 0, 1, 500));
    Clock::Advance(TimeSpan(-1, 0, 0, 0));
    EXPECT_EQ(Clock::UtcNow(), Utc(2024, 4, 30, 12, 0, 1, 500));
    // The sum would pass the last representable date, so it is refused.
    EXPECT_THROW(Clock::Advance(TimeSpan::MaxValue), engine::ArgumentOutOfRangeException);
}

TEST(Clock, NowIsUtcNowInTheDeviceZone) {
    LocalOffsetScope zone(kPlus8);
    FakeClockScope clock(Utc(2024, 5, 1, 20, 30, 0));
    // 20:30 UTC plus 8 hours is 04:30 on the next day, so the date changes as well as the hour.
    const DateTime now = Clock::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(now, DateTime(2024, 5, 2, 4, 30, 0));
    EXPECT_EQ(Clock::Today(), DateTime(2024, 5, 2));
    EXPECT_EQ(Clock::Today().Kind(), DateTimeKind::Local);
    // Changing the offset leaves the faked instant alone and moves only the wall time: 20:30 minus
    // 5 hours is 15:30 on 1 May.
    TimeZone::SetLocalOffset(TimeSpan::FromHours(-5));
    EXPECT_EQ(Clock::Now(), DateTime(2024, 5, 1, 15, 30, 0));
}

TEST(Clock, DayTurnsAt1600UtcOnAUtcPlus8WallClock) {
    // The expected parts are wall time in May 2024. Milliseconds are not compared, so 15:59:59.999
    // UTC still expects 23:59:59, which shows that nothing rounds up into the next day.
    struct Case {
        DateTime utc;
        int day, hour, minute, second;
    };
    const Case cases[] = {
        {Utc(2024, 5, 1, 15, 59, 59), 1, 23, 59, 59}, {Utc(2024, 5, 1, 15, 59, 59, 999), 1, 23, 59, 59},
        {Utc(2024, 5, 1, 16, 0, 0), 2, 0, 0, 0},      {Utc(2024, 5, 2, 15, 59, 59), 2, 23, 59, 59},
        {Utc(2024, 5, 2, 16, 0, 0), 3, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Through the device zone and through a fixed offset, as a game clock on its own zone does.
        LocalOffsetScope zone(kPlus8);
        FakeClockScope clock(c.utc);
        for (const DateTime wall : {Clock::Now(), TimeZone::ConvertFromUtc(Clock::UtcNow(), kPlus8)}) {
            EXPECT_EQ(wall.Day(), c.day) << c.utc;
            EXPECT_EQ(wall.Hour(), c.hour) << c.utc;
            EXPECT_EQ(wall.Minute(), c.minute) << c.utc;
            EXPECT_EQ(wall.Second(), c.second) << c.utc;
        }
    }
    LocalOffsetScope zone(kPlus8);
    FakeClockScope clock(Utc(2024, 5, 1, 15, 59, 59));
    // One second passes, but Date() drops the time of day, so the two dates differ by exactly one
    // day.
    const DateTime before = Clock::Now();
    Clock::Advance(TimeSpan(0, 0, 1));
    EXPECT_EQ(Clock::Now().Date() - before.Date(), TimeSpan(1, 0, 0, 0));
}

TEST(Clock, UnixTimeMillisecondsCountsFromTheEpoch) {
    struct Case {
        DateTime utc;
        int64_t expected;
    };
    // Instants before 1970 count below zero: one second before the epoch is -1000.
    const Case cases[] = {
        {Utc(1970, 1, 1), 0},
        {Utc(1970, 1, 1, 0, 0, 1, 234), 1234},
        {Utc(2024, 5, 1), 1714521600000},
        {Utc(1969, 12, 31, 23, 59, 59), -1000},
    };
    for (const auto& c : cases) {
        FakeClockScope clock(c.utc);
        EXPECT_EQ(Clock::UnixTimeMilliseconds(), c.expected) << c.utc;
    }
    // Sub-millisecond ticks are dropped.
    FakeClockScope clock(Utc(2024, 5, 1).AddTicks(9999));
    // A millisecond is 10,000 ticks, so 9999 is the largest remainder that must still leave the
    // count unchanged.
    EXPECT_EQ(Clock::UnixTimeMilliseconds(), 1714521600000);
}

TEST(Clock, SetFakeTakesLocalValuesAsLocalAndUnzonedOnesAsUtc) {
    LocalOffsetScope zone(kPlus8);
    // A Local value needs the device offset to become UTC, so the zone is set first: midnight on 2
    // May at +8 is 16:00 UTC on 1 May.
    FakeClockScope clock(DateTime(2024, 5, 2, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Clock::UtcNow(), Utc(2024, 5, 1, 16, 0, 0));
    Clock::SetFake(DateTime(2024, 5, 2, 0, 0, 0));
    EXPECT_EQ(Clock::UtcNow(), Utc(2024, 5, 2, 0, 0, 0));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
}

TEST(Clock, ScopesRestoreThePreviousClock) {
    {
        FakeClockScope outer(Utc(2024, 1, 1));
        {
            FakeClockScope inner(Utc(2030, 1, 1));
            EXPECT_EQ(Clock::UtcNow(), Utc(2030, 1, 1));
        }
        EXPECT_EQ(Clock::UtcNow(), Utc(2024, 1, 1));
        // This drops the fake while outer is still open. At the end of the block again is
        // destroyed first and outer after it, and the system clock must be what remains.
        Clock::UseSystem();
        EXPECT_FALSE(Clock::IsFake());
        FakeClockScope again(Utc(2025, 1, 1));
    }
    EXPECT_FALSE(Clock::IsFake());
}

TEST(TimeZone, LocalOffsetIsSettableAndResets) {
    // The machine's own offset is read before any override, so the test holds in whatever zone it
    // runs.
    const TimeSpan system = TimeZone::LocalOffset();
    {
        LocalOffsetScope outer(kPlus8);
        EXPECT_EQ(TimeZone::LocalOffset(), kPlus8);
        {
            LocalOffsetScope inner(TimeSpan::FromHours(-5));
            EXPECT_EQ(TimeZone::LocalOffset(), TimeSpan::FromHours(-5));
        }
        EXPECT_EQ(TimeZone::LocalOffset(), kPlus8);
        // ResetLocal removes the override even inside a scope, and the end of outer must not bring
        // +8 back.
        TimeZone::ResetLocal();
        EXPECT_EQ(TimeZone::LocalOffset(), system);
    }
    EXPECT_EQ(TimeZone::LocalOffset(), system);
    // The operating system's offset is whole minutes within the range.
    EXPECT_EQ(system.Ticks() % TimeSpan::TicksPerMinute, 0);
    // Duration is the absolute value, so one comparison covers offsets on both sides of UTC.
    EXPECT_LE(system.Duration(), TimeZone::MaxOffset);
}

TEST(TimeZone, OffsetsBeyondFourteenHoursOrNotInMinutesAreRefused) {
    // The first two lie outside the range, one at each end; the third is 30 seconds, within the
    // range but not a whole minute.
    for (const TimeSpan offset : {TimeSpan::FromHours(14.5), TimeSpan::FromHours(-15), TimeSpan(0, 0, 30)}) {
        EXPECT_THROW(TimeZone::SetLocalOffset(offset), engine::ArgumentOutOfRangeException) << offset;
    }
    // The limits themselves are allowed. Each scope is a temporary that ends with its statement,
    // so the offset does not stay set.
    EXPECT_NO_THROW(LocalOffsetScope(TimeSpan::FromHours(14)));
    EXPECT_NO_THROW(LocalOffsetScope(TimeSpan::FromHours(-14)));
}

TEST(TimeZone, FixedOffsetConversions) {
    // The device offset differs from the +8 passed in, so using the wrong one would show.
    LocalOffsetScope zone(TimeSpan::FromHours(-5));
    const DateTime wall = TimeZone::ConvertFromUtc(Utc(2024, 5, 1, 16, 0, 0), kPlus8);
    EXPECT_EQ(wall, DateTime(2024, 5, 2, 0, 0, 0));
    EXPECT_EQ(wall.Kind(), DateTimeKind::Unspecified);
    // A local value is made UTC first with the device offset.
    EXPECT_EQ(TimeZone::ConvertFromUtc(DateTime(2024, 5, 1, 11, 0, 0, DateTimeKind::Local), kPlus8),
              DateTime(2024, 5, 2, 0, 0, 0));
    // The wall value has no zone of its own; the given offset supplies it, and midnight minus 8
    // hours is 16:00 on the day before.
    const DateTime back = TimeZone::ConvertToUtc(wall, kPlus8);
    EXPECT_EQ(back, Utc(2024, 5, 1, 16, 0, 0));
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    // Eight hours more than the maximum, or fewer than the minimum, cannot be represented; the
    // result stays at the limit instead of throwing.
    EXPECT_EQ(TimeZone::ConvertFromUtc(DateTime::MaxValue, kPlus8), DateTime::MaxValue);
    EXPECT_EQ(TimeZone::ConvertToUtc(DateTime::MinValue, kPlus8), DateTime::MinValue);
}
