#pragma once

#include "engine/base/Clock.h"

#include <cstdint>

// The device clock as whole UTC unix seconds, rounded down (also before 1970).
inline std::int64_t UtcUnixSeconds() {
    const std::int64_t ms = engine::Clock::UnixTimeMilliseconds();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
