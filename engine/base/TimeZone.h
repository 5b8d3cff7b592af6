#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace engine {

// The device-local zone, modelled as one fixed offset from UTC, and fixed-offset conversions.
//
// The offset is the operating system's current one (tm_gmtoff of localtime), read once when first needed.
// Daylight-saving rules are not modelled: every date, past or future, is converted with that one offset, so a
// date on the other side of a daylight-saving change is off by the change. Tests set an offset of their own.
class TimeZone {
public:
    // The largest offset from UTC a zone can have.
    static constexpr TimeSpan MaxOffset{14 * TimeSpan::TicksPerHour};

    static TimeSpan LocalOffset();
    // Whole minutes within +/-14 hours, else ArgumentOutOfRangeException.
    static void SetLocalOffset(TimeSpan offset);
    // Back to the operating system's offset.
    static void ResetLocal();

    // Wall-clock reading (Kind Unspecified) at `offset` of `utc`; a Local value is first made UTC. Results beyond
    // the range are clamped to DateTime::MinValue/MaxValue.
    static DateTime ConvertFromUtc(DateTime utc, TimeSpan offset);
    // The UTC instant (Kind Utc) of a wall-clock reading at `offset`; the kind of `wallClock` is not looked at.
    static DateTime ConvertToUtc(DateTime wallClock, TimeSpan offset);

private:
    friend class LocalOffsetScope;
    // The offset set by a test, if any.
    static std::optional<TimeSpan> Override();
    static void SetOverride(std::optional<TimeSpan> offset);
};

// Sets the device-local offset for its lifetime and restores the previous setting afterwards (tests).
class LocalOffsetScope {
public:
    explicit LocalOffsetScope(TimeSpan offset);
    ~LocalOffsetScope();
    LocalOffsetScope(const LocalOffsetScope&) = delete;
    LocalOffsetScope& operator=(const LocalOffsetScope&) = delete;

private:
    std::optional<TimeSpan> m_previous;
};

} // namespace engine
