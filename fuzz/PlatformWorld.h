#pragma once

// The platform tests' world: a headless world with the framework components, a configuration naming two
// recording native classes, and the game's platform component started and bound in the registry, as the
// game's entry binds it. Used outside the test runner, so the test body is empty.

#include "framework/platform/PlatformComponent.h"
#include "tests/framework/platform/PlatformTestSupport.h"

namespace fuzz {

class PlatformWorld : public platform_test::PlatformTest<PlatformComponent> {
public:
    PlatformWorld() = default;
    void TestBody() override {}

    using PlatformTest::Native;
    using PlatformTest::platform;
    using PlatformTest::world;
};

} // namespace fuzz
