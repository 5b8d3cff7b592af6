#pragma once

#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace engine::testing {

// Fixture base for tests that run in a World with the framework components registered.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() : world(WorldOptions{.CreateComponents = true}) {}

    World world;
};

} // namespace engine::testing
