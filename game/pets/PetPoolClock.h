#pragma once

#include <cstdint>
#include <string>

// The clock of the rotating egg pools. Pool 1 holds for the first period after the start; then pools 2 to n take
// turns, one period of refreshHour hours each, for ever. Times are UTC unix seconds; a start of 0 means the clock
// has not started. A refreshHour of 0 or less stops the rotation: the index stays 1, the countdown and the period
// number are 0.
class PetPoolClock {
public:
    static constexpr std::int64_t SecondsPerHour = 3600;

    // The rotating pool of now, 1 to poolCount (1 while the clock has not started).
    static int PoolIndex(std::int64_t start, std::int64_t now, int refreshHour, int poolCount);
    // Whole periods since the start: 0 in pool 1's period, then 1, 2, ... at each switch; capped at the largest
    // int. 0 while the clock has not started or when there is nothing to rotate.
    static int RepetitionCycle(std::int64_t start, std::int64_t now, int refreshHour, int poolCount);
    // Seconds to the next switch; a whole period while the clock has not started.
    static std::int64_t TimeRemaining(std::int64_t start, std::int64_t now, int refreshHour);
    // "HH:MM:SS" of whole hours (may pass 99), minutes and seconds; negative seconds read as 0.
    static std::string TimeRemainingText(std::int64_t seconds);

    // The localisation key of a pool's name and the picture of its egg; an unknown index (-1 included) gives
    // the purple egg.
    static std::string PoolNameKey(int poolIndex);
    static std::string PoolEggPath(int poolIndex);
};
