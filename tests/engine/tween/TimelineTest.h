#pragma once

#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace tween_test {

// A test world stepped in eighths of a second: exact in binary, so elapsed times add up without drift.
class TimelineTest : public ::testing::Test {
protected:
    static constexpr float Eighth = 0.125f;

    // Steps until `seconds` have run since the test began.
    void RunTo(float seconds) {
        while (elapsed < seconds) {
            world.Step(Eighth);
            elapsed += Eighth;
        }
    }

    engine::testing::World world;
    float elapsed = 0.0f;
};

} // namespace tween_test
