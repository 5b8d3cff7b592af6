/*
 * Turns a time span, a count of seconds or a Unix timestamp into a short countdown text. The
 * timestamp form subtracts the clock and passes the seconds on, the seconds form clamps them and
 * makes a span, and the span form does all the formatting.
 */
#include "framework/ui/VexaTimeStringUtility.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "framework/core/VexaGameEntryBase.h"

namespace {

// Despite its name, useSemicolon selects the form with colons.
std::string ZeroTime(bool outputThreeUnits, bool useSemicolon) {
    if (useSemicolon)
        return outputThreeUnits ? "00:00:00" : "00:00";
    return outputThreeUnits ? "00h 00m 00s" : "00m 00s";
}

std::string TimeOutText(const std::string& key) {
    const auto& localization = VexaGameEntryBase::Localization();
    // Without a localisation component the key itself is shown.
    return localization ? localization->GetString(key) : key;
}

} // namespace

std::string VexaTimeStringUtility::ToDurationString(engine::TimeSpan span, bool outputThreeUnits, bool useSemicolon,
                                                    const std::string& keyWhenTimeOut) {
    // Fractions of a second are dropped, so 0.9 s left already counts as timed out.
    const std::int64_t totalSeconds = span.Ticks() / engine::TimeSpan::TicksPerSecond;
    if (totalSeconds <= 0)
        return keyWhenTimeOut.empty() ? ZeroTime(outputThreeUnits, useSemicolon) : TimeOutText(keyWhenTimeOut);

    const engine::Culture& culture = engine::Culture::Invariant();
    if (totalSeconds >= 86400) {
        // Whole days, then the rest of the day in hours rounded up.
        std::int64_t days = totalSeconds / 86400;
        const std::int64_t rest = totalSeconds % 86400;
        // Adding 3599 rounds any started hour up: 100801 s leave 14401 s after one day, which is 4
        // h and 1 s, and show as "1d5h".
        std::int64_t hours = (rest + 3599) / 3600;
        // A rest above 23 hours rounds up to 24 and carries into the days: 172799 s show as
        // "2d0h", not "1d24h".
        if (hours >= 24) {
            ++days;
            hours = 0;
        }
        return engine::Format(culture, "{0}d{1}h", days, hours);
    }
    const std::int64_t hours = totalSeconds / 3600;
    const std::int64_t minutes = totalSeconds % 3600 / 60;
    const std::int64_t seconds = totalSeconds % 60;
    if (outputThreeUnits)
        return engine::Format(culture, useSemicolon ? "{0:D2}:{1:D2}:{2:D2}" : "{0:D2}h {1:D2}m {2:D2}s", hours,
                              minutes, seconds);
    // With two units the larger pair wins and the seconds are dropped: 7859 s give "02h 10m".
    // Below an hour the pair is minutes and seconds, so 303 s give "05:03".
    if (hours >= 1)
        return engine::Format(culture, useSemicolon ? "{0:D2}:{1:D2}" : "{0:D2}h {1:D2}m", hours, minutes);
    return engine::Format(culture, useSemicolon ? "{0:D2}:{1:D2}" : "{0:D2}m {1:D2}s", minutes, seconds);
}

std::string VexaTimeStringUtility::ToDurationStringFromSeconds(std::int64_t durationSeconds, bool outputThreeUnits,
                                                               bool useSemicolon, const std::string& keyWhenTimeOut) {
    const std::int64_t seconds = durationSeconds < 0 ? 0 : durationSeconds;
    // The largest count whose product with TicksPerSecond still fits in 64 bits; larger counts are
    // cut to it before the multiplication.
    const std::int64_t maxSeconds = INT64_MAX / engine::TimeSpan::TicksPerSecond;
    return ToDurationString(
        engine::TimeSpan::FromTicks((seconds > maxSeconds ? maxSeconds : seconds) * engine::TimeSpan::TicksPerSecond),
        outputThreeUnits, useSemicolon, keyWhenTimeOut);
}

std::string VexaTimeStringUtility::ToDurationStringFromUnixTimestamp(std::int64_t unixTimestampSeconds,
                                                                     bool outputThreeUnits, bool useSemicolon,
                                                                     const std::string& keyWhenTimeOut) {
    const std::int64_t now = engine::Clock::UnixTimeMilliseconds() / 1000;
    // Both are Unix seconds of this era, so the difference does not overflow for any timestamp a feature stores;
    // a timestamp far outside them is clamped first.
    constexpr std::int64_t kLimit = INT64_MAX / 4;
    const std::int64_t stamp =
        unixTimestampSeconds > kLimit ? kLimit : (unixTimestampSeconds < -kLimit ? -kLimit : unixTimestampSeconds);
    // A past timestamp gives a negative difference here, which the called method turns into 0.
    return ToDurationStringFromSeconds(stamp - now, outputThreeUnits, useSemicolon, keyWhenTimeOut);
}
