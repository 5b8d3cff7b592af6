#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace task_counters {

// A counter plus an amount, held in 0..INT_MAX: a counter never wraps round, and a give-back never takes it below 0.
inline int SaturatingAdd(int counter, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(counter) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

} // namespace task_counters
