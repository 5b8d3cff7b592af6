#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace engine {

// The device's wall clock. Reads the system clock unless a test has set a fake instant, which then stands
// still until Advance moves it. Safe to call from any thread.
class Clock {
public:
    // Kind Utc.
    static DateTime UtcNow();
    // UtcNow plus the device-local offset (TimeZone::LocalOffset), Kind Local.
    static DateTime Now();
    // Midnight of Now, Kind Local.
    static DateTime Today();
    // Milliseconds since 1970-01-01 00:00 UTC.
    static int64_t UnixTimeMilliseconds();

    // From now on the clock reads `utc` (a Local value is converted, an Unspecified one is taken as UTC).
    static void SetFake(DateTime utc);
    // Moves the fake instant; InvalidOperationException while the system clock is in use.
    static void Advance(TimeSpan delta);
    // Back to the system clock.
    static void UseSystem();
    static bool IsFake();
};

// Fakes the clock at `utc` for its lifetime, then restores the previous state (system clock or the earlier fake
// instant).
class FakeClockScope {
public:
    explicit FakeClockScope(DateTime utc);
    ~FakeClockScope();
    FakeClockScope(const FakeClockScope&) = delete;
    FakeClockScope& operator=(const FakeClockScope&) = delete;

    void Advance(TimeSpan delta) { Clock::Advance(delta); }

private:
    std::optional<DateTime> m_previous;
};

} // namespace engine
