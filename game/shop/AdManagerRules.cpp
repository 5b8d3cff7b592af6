/*
 * Holds the ad rules as plain functions of their arguments, with no state of their own, so the
 * scheduler passes in the level, times and thresholds.
 */
#include "game/shop/AdManagerRules.h"

#include <algorithm>

namespace ad_rules {

AdEndingIntervalConfig EndingConfigOf(const std::optional<LevelIntervalConfigData>& remote) {
    AdEndingIntervalConfig config;
    if (!remote)
        return config;
    for (const LevelIntervalData& entry : remote->levelIntervals)
        config.intervals.push_back({entry.start, entry.end, entry.interval});
    return config;
}

AdPlayingIntervalConfig PlayingConfigOf(const std::optional<TimeIntervalConfigData>& remote) {
    AdPlayingIntervalConfig config;
    if (!remote)
        return config;
    // The braces fill the fields by position, so this order must match PlayingLevelInterval; two
    // swapped ints would still compile.
    for (const TimeIntervalData& entry : remote->timeIntervals)
        config.intervals.push_back({entry.start, entry.end, entry.triggerCD, entry.triggerProgress, entry.maxTime});
    return config;
}

bool IsEndingDue(const EndingLevelInterval& interval, int level) {
    // A whole multiple of the step: 0 is due at Start only, -1 (as 1) at every level.
    const long long offset = static_cast<long long>(level) - interval.Start;
    // The zero test also guards the modulo. With Start 10 and Interval 3, levels 10, 13 and 16 are
    // due. Level 7 would pass too, so the caller must first pick the interval that holds the
    // level.
    return interval.Interval == 0 ? offset == 0 : offset % interval.Interval == 0;
}

bool TakeCrossedThresholds(std::vector<float>& thresholds, float progress) {
    const auto crossed =
        std::remove_if(thresholds.begin(), thresholds.end(), [progress](float t) { return t <= progress; });
    // Read before the erase, which invalidates the iterator. Thresholds 0.3, 0.5 and 0.8 at
    // progress 0.6 leave 0.8.
    const bool any = crossed != thresholds.end();
    thresholds.erase(crossed, thresholds.end());
    return any;
}

bool IsCoolDownOver(std::int64_t lastShow, std::int64_t now, int cdSeconds) {
    // Widened before the multiplication, so a long cool-down cannot overflow int.
    return lastShow <= 0 || now - lastShow >= static_cast<std::int64_t>(cdSeconds) * 1000;
}

std::int64_t UtcDayOf(std::int64_t unixSeconds) {
    constexpr std::int64_t secondsPerDay = 86400;
    std::int64_t day = unixSeconds / secondsPerDay;
    if (unixSeconds % secondsPerDay < 0)
        --day;
    return day;
}

} // namespace ad_rules
