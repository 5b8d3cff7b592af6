#pragma once

#include "engine/base/TimeSpan.h"

#include <cstdint>
#include <string>

// The short countdown texts of every timed feature: "1d5h" from a day on, else "05:03", "02h 10m",
// "01:01:01" or "00m 59s" by the two flags. A duration at or below zero shows the localised text of
// keyWhenTimeOut when one is given, else zero time in the flags' form.
class VexaTimeStringUtility {
public:
    static std::string ToDurationString(engine::TimeSpan span, bool outputThreeUnits, bool useSemicolon,
                                        const std::string& keyWhenTimeOut);
    // A negative count counts as 0.
    static std::string ToDurationStringFromSeconds(std::int64_t durationSeconds, bool outputThreeUnits,
                                                   bool useSemicolon, const std::string& keyWhenTimeOut);
    // The time left until the timestamp (Unix seconds, UTC) by engine::Clock; a timestamp already past shows
    // zero time (or the time-out text), never the time since it.
    static std::string ToDurationStringFromUnixTimestamp(std::int64_t unixTimestampSeconds, bool outputThreeUnits,
                                                         bool useSemicolon, const std::string& keyWhenTimeOut);
};
