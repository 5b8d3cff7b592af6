/*
 * Turns a start time, the current time and a period in hours into the egg pool on offer, the
 * number of periods passed and the time to the next switch. Nothing is stored: callers pass times
 * in seconds, and a start of 0 means the clock has not started. Pool 1 fills the first period
 * only; after it the other pools take turns. The remaining functions format the countdown and map
 * a pool index to its name key and egg picture.
 */
#include "game/pets/PetPoolClock.h"

#include "engine/base/Culture.h"
#include "engine/base/Format.h"

#include <limits>

int PetPoolClock::PoolIndex(std::int64_t start, std::int64_t now, int refreshHour, int poolCount) {
    // With fewer than two pools the modulo below would divide by zero.
    if (start == 0 || refreshHour <= 0 || poolCount - 1 < 1)
        return 1;
    const std::int64_t hours = (now - start) / SecondsPerHour;
    if (hours < refreshHour)
        return 1;
    // With 24-hour periods and 5 pools, hour 50 gives (26 / 24) % 4 + 2 = pool 3, and hour 130
    // gives (106 / 24) % 4 + 2 = pool 2 again.
    return static_cast<int>(((hours - refreshHour) / refreshHour) % (poolCount - 1)) + 2;
}

int PetPoolClock::RepetitionCycle(std::int64_t start, std::int64_t now, int refreshHour, int poolCount) {
    if (start == 0 || refreshHour <= 0 || poolCount - 1 <= 0)
        return 0;
    const std::int64_t period = refreshHour * SecondsPerHour;
    const std::int64_t elapsed = now - start;
    // Also catches a current time before the start.
    if (elapsed < period)
        return 0;
    const std::int64_t cycle = (elapsed - period) / period + 1;
    return cycle > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(cycle);
}

std::int64_t PetPoolClock::TimeRemaining(std::int64_t start, std::int64_t now, int refreshHour) {
    if (refreshHour <= 0)
        return 0;
    const std::int64_t period = refreshHour * SecondsPerHour;
    // A clock that has not started shows a full period, as does the exact moment of a switch.
    if (start == 0)
        return period;
    // The remainder keeps the sign of now - start, so a clock set back before the start reads more than a period.
    const std::int64_t left = period - (now - start) % period;
    return left < 0 ? 0 : left;
}

// Hours are not wrapped into days: 90061 seconds reads "25:01:01".
std::string PetPoolClock::TimeRemainingText(std::int64_t seconds) {
    if (seconds < 0)
        seconds = 0;
    const std::int64_t hours = seconds / SecondsPerHour;
    const int minutes = static_cast<int>(seconds / 60 % 60);
    const int secs = static_cast<int>(seconds % 60);
    return engine::Format(engine::Culture::Invariant(), "{0:D2}:{1:D2}:{2:D2}", hours, minutes, secs);
}

std::string PetPoolClock::PoolNameKey(int poolIndex) {
    switch (poolIndex) {
    case 1:
        return "InitialEgg";
    case 2:
        return "RedEgg";
    case 3:
        return "BlueEgg";
    case 4:
        return "YellowEgg";
    // Takes pool 5 and any other index, such as the -1 held before the first tick.
    default:
        return "PurpleEgg";
    }
}

std::string PetPoolClock::PoolEggPath(int poolIndex) {
    switch (poolIndex) {
    case 1:
        return "Pet/Sprites/ui_Pet_egg_3";
    case 2:
        return "Pet/Sprites/ui_Pet_egg_2";
    case 3:
        return "Pet/Sprites/ui_Pet_egg_4";
    case 4:
        return "Pet/Sprites/ui_Pet_egg_1";
    default:
        return "Pet/Sprites/ui_Pet_egg_5";
    }
}
