/*
 * Supplies the current time from the system clock or, while g_fakeTicks holds a value, from that
 * fixed instant. UtcNow takes the reading and the other time getters derive theirs from it, so one
 * fake value shifts them all. FakeClockScope saves and restores the state through the public
 * calls.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <mutex>

#include "engine/base/Exception.h"

namespace engine {

namespace {

std::mutex g_mutex;
std::optional<int64_t> g_fakeTicks;

int64_t SystemUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, hence the division.
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

} // namespace

DateTime Clock::UtcNow() {
    std::lock_guard lock(g_mutex);
    return DateTime(g_fakeTicks ? *g_fakeTicks : SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

DateTime Clock::Today() {
    return Now().Date();
}

int64_t Clock::UnixTimeMilliseconds() {
    return UtcNow().Ticks() / TimeSpan::TicksPerMillisecond - DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

void Clock::SetFake(DateTime utc) {
    // An Unspecified value must skip ToUniversalTime, which would treat it as local time and
    // subtract the offset.
    if (utc.Kind() == DateTimeKind::Local) {
        utc = utc.ToUniversalTime();
    }
    std::lock_guard lock(g_mutex);
    g_fakeTicks = utc.Ticks();
}

void Clock::Advance(TimeSpan delta) {
    std::lock_guard lock(g_mutex);
    if (!g_fakeTicks) {
        throw InvalidOperationException("The clock can only be advanced while it is faked.");
    }
    // Add throws when the result leaves the DateTime range, before the assignment, so the old
    // instant stays.
    g_fakeTicks = DateTime(*g_fakeTicks, DateTimeKind::Utc).Add(delta).Ticks();
}

void Clock::UseSystem() {
    std::lock_guard lock(g_mutex);
    g_fakeTicks.reset();
}

bool Clock::IsFake() {
    std::lock_guard lock(g_mutex);
    return g_fakeTicks.has_value();
}

FakeClockScope::FakeClockScope(DateTime utc) {
    if (Clock::IsFake()) {
        m_previous = Clock::UtcNow();
    }
    Clock::SetFake(utc);
}

FakeClockScope::~FakeClockScope() {
    if (m_previous) {
        Clock::SetFake(*m_previous);
    } else {
        Clock::UseSystem();
    }
}

} // namespace engine
