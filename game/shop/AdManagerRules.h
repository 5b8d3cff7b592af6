#pragma once

#include "game/state/RemoteConfigRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

// The interstitial rules as the ad scheduler keeps them in memory, rebuilt from the remote records at every
// configuration apply. An End of -1 leaves an interval open upwards.

// The cool-down shared by every interstitial, in seconds.
struct CommonAdConfig {
    int CD = 90;
};

// Level-end rule: from Start, every Interval levels. Interval 0 is due at Start only, -1 at every level.
struct EndingLevelInterval {
    int Start = 0;
    int End = 0;
    int Interval = 0;
};

struct AdEndingIntervalConfig {
    std::vector<EndingLevelInterval> intervals;
};

// In-level rule: an ad break may start when the merge progress crosses one of TriggerProgress, after TriggerCD
// seconds of play since the level start or the last break, at most MaxTime times a level.
struct PlayingLevelInterval {
    int Start = 0;
    int End = 0;
    int TriggerCD = 0;
    std::vector<float> TriggerProgress;
    int MaxTime = 0;
};

struct AdPlayingIntervalConfig {
    std::vector<PlayingLevelInterval> intervals;
};

namespace ad_rules {

// The lists in remote order; an absent record gives an empty list.
AdEndingIntervalConfig EndingConfigOf(const std::optional<LevelIntervalConfigData>& remote);
AdPlayingIntervalConfig PlayingConfigOf(const std::optional<TimeIntervalConfigData>& remote);

// The first interval of the list that holds the level; later ones are never consulted.
template <class Interval> const Interval* FindInterval(const std::vector<Interval>& intervals, int level) {
    for (const Interval& interval : intervals) {
        if (interval.Start <= level && (interval.End == -1 || level <= interval.End))
            return &interval;
    }
    return nullptr;
}

// The level-end ad is due at this level of its interval.
bool IsEndingDue(const EndingLevelInterval& interval, int level);

// Removes every threshold at or below the progress; true when at least one was removed.
bool TakeCrossedThresholds(std::vector<float>& thresholds, float progress);

// Unix milliseconds `now` is at least `cdSeconds` after `lastShow`; a `lastShow` of 0 or less has never started.
bool IsCoolDownOver(std::int64_t lastShow, std::int64_t now, int cdSeconds);

// The UTC calendar day of Unix seconds (days since 1970-01-01, rounded down).
std::int64_t UtcDayOf(std::int64_t unixSeconds);

} // namespace ad_rules
