/*
 * Checks the pool clock as plain arithmetic: start, current time, period length and pool count go
 * in as arguments, and no manager or ticker is needed. One table of cases drives the pool index,
 * the period number, the seconds left and their text from the same inputs, so the four answers are
 * held consistent with each other. Separate tests cover the int limit, negative seconds and the
 * names and egg sprites by pool.
 */
#include "game/pets/PetPoolClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr std::int64_t kHour = 3600;
// A start well past the epoch, so that 0 keeps its meaning of "not started".
constexpr std::int64_t kStart = 1'767'225'600; // 2026-01-01 00:00 UTC

// For a started clock with several pools, cycle is the number of whole periods passed. Cycle 0
// gives pool 1; later ones give 2 + (cycle - 1) % (poolCount - 1), so pool 1 never returns.
// ManyTurnsLater: 7272 hours / 24 = 303, and 2 + 302 % 3 = 4.
struct ClockCase {
    const char* name;
    int refreshHour;
    int poolCount;
    std::int64_t start;
    std::int64_t elapsed; // now - start
    int index;
    int cycle;
    // Counts down to the end of the running period. OnePoolNextPeriod: 50 hours lie in the third
    // 24-hour period, which ends at 72, so 22 hours are left.
    std::int64_t remaining;
    const char* text;
};

// Lets GoogleTest print the case name in a failure message instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ClockCase& c) {
    return out << c.name;
}

const ClockCase kClockCases[] = {
    // 24-hour periods over four pools: 1, then 2, 3, 4, 2, ...
    ClockCase{"FirstSecond", 24, 4, kStart, 0, 1, 0, 24 * kHour, "24:00:00"},
    ClockCase{"LastSecondOfPoolOne", 24, 4, kStart, 24 * kHour - 1, 1, 0, 1, "00:00:01"},
    ClockCase{"PoolTwoAtHour24", 24, 4, kStart, 24 * kHour, 2, 1, 24 * kHour, "24:00:00"},
    ClockCase{"PoolThreeAtHour48", 24, 4, kStart, 48 * kHour, 3, 2, 24 * kHour, "24:00:00"},
    ClockCase{"PoolFourAtHour72", 24, 4, kStart, 72 * kHour + 1, 4, 3, 24 * kHour - 1, "23:59:59"},
    ClockCase{"LastSecondOfPoolFour", 24, 4, kStart, 96 * kHour - 1, 4, 3, 1, "00:00:01"},
    ClockCase{"PoolTwoAgainAtHour96", 24, 4, kStart, 96 * kHour, 2, 4, 24 * kHour, "24:00:00"},
    ClockCase{"ManyTurnsLater", 24, 4, kStart, (24 + 3 * 24 * 100 + 48) * kHour, 4, 303, 24 * kHour, "24:00:00"},
    // Hours past 99 are not cut.
    ClockCase{"LongPeriodText", 120, 3, kStart, 1, 1, 0, 120 * kHour - 1, "119:59:59"},
    ClockCase{"OneSecondAfterA48HourSwitch", 48, 4, kStart, 48 * kHour + 1, 2, 1, 48 * kHour - 1, "47:59:59"},
    // One pool: nothing rotates, the countdown still runs and restarts.
    ClockCase{"OnePoolLastSecond", 24, 1, kStart, 24 * kHour - 1, 1, 0, 1, "00:00:01"},
    ClockCase{"OnePoolNextPeriod", 24, 1, kStart, 50 * kHour, 1, 0, 22 * kHour, "22:00:00"},
    // Two pools: pool 2 holds every period after the first.
    ClockCase{"TwoPoolsStayOnTwo", 24, 2, kStart, 75 * kHour, 2, 3, 21 * kHour, "21:00:00"},
    // Not started: index 1, period 0, a whole period left.
    ClockCase{"NotStarted", 24, 4, 0, 500 * kHour, 1, 0, 24 * kHour, "24:00:00"},
    // No period length: no rotation and no countdown.
    ClockCase{"NoPeriodLength", 0, 4, kStart, 500 * kHour, 1, 0, 0, "00:00:00"},
    ClockCase{"NegativePeriodLength", -5, 4, kStart, 500 * kHour, 1, 0, 0, "00:00:00"},
    // A clock set back before the start reads pool 1 and more than a period left.
    ClockCase{"ClockBeforeStart", 24, 4, kStart, -10, 1, 0, 24 * kHour + 10, "24:00:10"},
};

class PetPoolClockCases : public ::testing::TestWithParam<ClockCase> {};

TEST_P(PetPoolClockCases, IndexCycleAndCountdown) {
    const auto& c = GetParam();
    // A start of 0 means not started, so the current time is built on kStart instead. The clock
    // then reads a realistic time and only the start is missing.
    const std::int64_t now = (c.start == 0 ? kStart : c.start) + c.elapsed;
    EXPECT_EQ(PetPoolClock::PoolIndex(c.start, now, c.refreshHour, c.poolCount), c.index);
    EXPECT_EQ(PetPoolClock::RepetitionCycle(c.start, now, c.refreshHour, c.poolCount), c.cycle);
    const std::int64_t remaining = PetPoolClock::TimeRemaining(c.start, now, c.refreshHour);
    EXPECT_EQ(remaining, c.remaining);
    EXPECT_EQ(PetPoolClock::TimeRemainingText(remaining), c.text);
}

INSTANTIATE_TEST_SUITE_P(PetPoolClock, PetPoolClockCases, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PetPoolClock, PeriodNumberStopsAtTheLargestInt) {
    // The cast comes first so that the product is computed in 64 bits. With one-hour periods this
    // is about 8.6 billion periods, more than an int holds, and the result must stop at the
    // maximum instead of wrapping.
    const std::int64_t farFuture = kStart + static_cast<std::int64_t>(std::numeric_limits<int>::max()) * 4 * kHour;
    EXPECT_EQ(PetPoolClock::RepetitionCycle(kStart, farFuture, 1, 4), std::numeric_limits<int>::max());
}

TEST(PetPoolClock, NegativeSecondsReadAsZero) {
    EXPECT_EQ(PetPoolClock::TimeRemainingText(-3), "00:00:00");
}

// Pools 1 to 4 have their own look; the other numbers tried, 5 and -1, share the purple egg. The
// sprite number does not follow the pool number: pool 1 uses egg_3.
TEST(PetPoolClock, NamesAndEggsByPool) {
    struct Look {
        int pool;
        const char* name;
        const char* egg;
    };
    const Look looks[] = {
        {1, "InitialEgg", "Pet/Sprites/ui_Pet_egg_3"}, {2, "RedEgg", "Pet/Sprites/ui_Pet_egg_2"},
        {3, "BlueEgg", "Pet/Sprites/ui_Pet_egg_4"},    {4, "YellowEgg", "Pet/Sprites/ui_Pet_egg_1"},
        {5, "PurpleEgg", "Pet/Sprites/ui_Pet_egg_5"},  {-1, "PurpleEgg", "Pet/Sprites/ui_Pet_egg_5"},
    };
    for (const auto& look : looks) {
        EXPECT_EQ(PetPoolClock::PoolNameKey(look.pool), look.name) << look.pool;
        EXPECT_EQ(PetPoolClock::PoolEggPath(look.pool), look.egg) << look.pool;
    }
}

} // namespace
