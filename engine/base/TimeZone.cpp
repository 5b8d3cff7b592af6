/*
 * Keeps the local offset from UTC and shifts dates by a given offset. An override takes precedence
 * over the cached system offset, and g_mutex guards both because the whole process shares them.
 */
#include "engine/base/TimeZone.h"

#include <ctime>
#include <mutex>

#include "engine/base/Exception.h"

namespace engine {

namespace {

std::mutex g_mutex;
std::optional<TimeSpan> g_override;
std::optional<TimeSpan> g_system;

TimeSpan ReadSystemOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return TimeSpan::Zero;
    }
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

// Clamps at the ends of the range but still applies `kind`: one hour above DateTime::MinTicks,
// shifted by -2 hours, gives MinTicks.
DateTime Shift(DateTime value, TimeSpan offset, DateTimeKind kind) {
    const int64_t ticks = value.Ticks() + offset.Ticks();
    if (ticks < DateTime::MinTicks) {
        return DateTime(DateTime::MinTicks, kind);
    }
    if (ticks > DateTime::MaxTicks) {
        return DateTime(DateTime::MaxTicks, kind);
    }
    return DateTime(ticks, kind);
}

} // namespace

TimeSpan TimeZone::LocalOffset() {
    std::lock_guard lock(g_mutex);
    if (g_override) {
        return *g_override;
    }
    // A failed read is cached as zero too, and ResetLocal does not clear this value.
    if (!g_system) {
        g_system = ReadSystemOffset();
    }
    return *g_system;
}

void TimeZone::SetLocalOffset(TimeSpan offset) {
    if (offset > MaxOffset || offset < -MaxOffset || offset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw ArgumentOutOfRangeException("Offset must be within plus or minus 14 hours and in whole minutes.");
    }
    std::lock_guard lock(g_mutex);
    g_override = offset;
}

void TimeZone::ResetLocal() {
    std::lock_guard lock(g_mutex);
    g_override.reset();
}

std::optional<TimeSpan> TimeZone::Override() {
    std::lock_guard lock(g_mutex);
    return g_override;
}

// Accepts an empty value, which SetLocalOffset cannot, so that a scope can restore the absence of
// an override.
void TimeZone::SetOverride(std::optional<TimeSpan> offset) {
    std::lock_guard lock(g_mutex);
    g_override = offset;
}

DateTime TimeZone::ConvertFromUtc(DateTime utc, TimeSpan offset) {
    if (utc.Kind() == DateTimeKind::Local) {
        utc = utc.ToUniversalTime();
    }
    return Shift(utc, offset, DateTimeKind::Unspecified);
}

DateTime TimeZone::ConvertToUtc(DateTime wallClock, TimeSpan offset) {
    return Shift(wallClock, -offset, DateTimeKind::Utc);
}

// Saves the old override before setting the new one. If SetLocalOffset throws, the destructor does
// not run, but the override is still unchanged. Nested scopes must end in reverse order.
LocalOffsetScope::LocalOffsetScope(TimeSpan offset) : m_previous(TimeZone::Override()) {
    TimeZone::SetLocalOffset(offset);
}

LocalOffsetScope::~LocalOffsetScope() {
    TimeZone::SetOverride(m_previous);
}

} // namespace engine
