#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The shared random generator of the game. Seeded from the device at start; tests seed it for repeatable
// draws. Main thread only.
class Random {
public:
    // An integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A real in [min, max], both ends included; the order of the bounds does not matter.
    static float Range(float min, float max);
    // A real in [0, 1], both ends included.
    static float Value();

    static void Seed(std::uint32_t seed);
    static std::mt19937& Generator();
};

} // namespace engine
