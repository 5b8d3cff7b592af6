#include "engine/base/Random.h"

#include <algorithm>
#include <cstdint>

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // 64-bit bounds: the span of two ints does not fit in an int.
    std::uniform_int_distribution<std::int64_t> distribution(min, static_cast<std::int64_t>(max) - 1);
    return static_cast<int>(distribution(Generator()));
}

float Random::Value() {
    // Every 32-bit draw maps onto [0, 1] with both ends reachable.
    const double unit = static_cast<double>(Generator()()) / 4294967295.0;
    return static_cast<float>(unit);
}

float Random::Range(float min, float max) {
    const double unit = static_cast<double>(Generator()()) / 4294967295.0;
    const double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * unit;
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    return std::clamp(static_cast<float>(value), low, high);
}

} // namespace engine
