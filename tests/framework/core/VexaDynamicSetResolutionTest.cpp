/*
 * Follows a component that lowers the screen resolution according to device memory. The amount of
 * memory selects a memory class, the class selects an entry of the design list, and that design is
 * fitted to the ratio of the screen. The resulting size is remembered and applied again when the
 * application resumes. Memory and screen are both simulated, so a test sets them before it calls
 * the component.
 */
#include "framework/core/VexaDynamicSetResolution.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/testing/World.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using engine::Ref;
using engine::Screen;
using engine::Vector2;

namespace {

class DynamicResolution : public ::testing::Test {
protected:
    DynamicResolution() {
        component = engine::GameObject::Create("Resolution")->AddComponent<VexaDynamicSetResolution>();
        // The order matters, since a memory class stands for a position in this list. The level
        // cases expect the widths at positions 1 to 4: 540, 720, 900 and 1000.
        component->DesignList = {Vector2(1080, 1920), Vector2(540, 960), Vector2(720, 1280), Vector2(900, 1600),
                                 Vector2(1000, 1800)};
    }

    // The memory source is set through a static function and not on the component, so each test
    // installs its own amount before asking for a level.
    static void Memory(std::int64_t megabytes) {
        VexaDynamicSetResolution::SetSystemMemorySource([megabytes] { return megabytes; });
    }

    engine::testing::World world;
    Ref<VexaDynamicSetResolution> component;
};

struct LevelCase {
    std::string name;
    std::int64_t megabytes;
    RAMRunLevel level;
    int designWidth;
};

class DynamicResolutionLevels : public DynamicResolution, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(DynamicResolutionLevels, MemoryPicksTheClassAndItsDesign) {
    // Gives the component a known level to start from. The 4097 row depends on it: no class
    // matches, so RAM2G and its width of 900 must remain.
    component->SetRAMLevel(RAMRunLevel::RAM2G);
    Memory(GetParam().megabytes);

    component->CheckRAMRunLevel();

    EXPECT_EQ(component->RAMLevel(), GetParam().level);
    EXPECT_EQ(component->DesignWidth, GetParam().designWidth);
    EXPECT_TRUE(world.Logs().Contains(">>> RAM Level " + std::to_string(GetParam().megabytes) + " / " +
                                      ToString(GetParam().level)));
}

// The upper bounds are inclusive: 1024 still belongs to the lowest class and 4096 to RAM3G, while
// 4097 is already past the last bound.
INSTANTIATE_TEST_SUITE_P(Cases, DynamicResolutionLevels,
                         ::testing::Values(LevelCase{"Half", 512, RAMRunLevel::RAM5M, 540},
                                           LevelCase{"OneGigabyte", 1024, RAMRunLevel::RAM5M, 540},
                                           LevelCase{"TwoGigabytes", 2048, RAMRunLevel::RAM1G, 720},
                                           LevelCase{"ThreeGigabytes", 3072, RAMRunLevel::RAM2G, 900},
                                           LevelCase{"FourGigabytes", 4096, RAMRunLevel::RAM3G, 1000},
                                           LevelCase{"AboveFourKeepsTheLevel", 4097, RAMRunLevel::RAM2G, 900}),
                         engine::testing::NameField());

// A screen size and a design going in, and the screen size expected afterwards.
struct ScaleCase {
    std::string name;
    int screenWidth;
    int screenHeight;
    Vector2 design;
    int width;
    int height;
};

class DynamicResolutionScale : public DynamicResolution, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DynamicResolutionScale, LowersTheScreenKeepingItsRatio) {
    const ScaleCase& c = GetParam();
    Screen::SetResolution(c.screenWidth, c.screenHeight);
    // 2048 megabytes select the class whose design sits at position 2, so only this entry has to
    // be replaced for the case.
    component->DesignList[2] = c.design;
    Memory(2048);

    component->SetDesignContentScale();

    EXPECT_EQ(Screen::width(), c.width);
    EXPECT_EQ(Screen::height(), c.height);
}

// First row: 720 * 2340 / 1080 = 1560 gives the height, and the even width 720 comes out as 721.
// Third row: 1282 * 1440 / 2560 = 721.125, whose odd whole part 721 comes out as 720. In the last
// two rows the design is not narrower than the screen, which then keeps its size.
INSTANTIATE_TEST_SUITE_P(
    Cases, DynamicResolutionScale,
    ::testing::Values(ScaleCase{"TallScreenEvenWidthRaised", 1080, 2340, Vector2(720, 1280), 721, 1560},
                      ScaleCase{"WiderDesignTakesTheScreenRatio", 1080, 1920, Vector2(719, 1280), 721, 1280},
                      ScaleCase{"OddWidthLowered", 1440, 2560, Vector2(721, 1282), 720, 1282},
                      ScaleCase{"DesignAsWideAsTheScreen", 1080, 1920, Vector2(1080, 1920), 1080, 1920},
                      ScaleCase{"DesignWiderThanTheScreen", 720, 1280, Vector2(1080, 1920), 720, 1280}),
    engine::testing::NameField());

TEST_F(DynamicResolution, EveryResumeAppliesTheSameTarget) {
    Screen::SetResolution(1080, 2340);
    Memory(2048);
    // False means the application resumes. No target has been computed yet, so this must not touch
    // the screen.
    engine::Scene::SendApplicationPause(false);
    EXPECT_EQ(Screen::width(), 1080) << "nothing happens before it was asked";

    component->SetDesignContentScale();
    ASSERT_EQ(Screen::width(), 721);
    for (int resume = 0; resume < 3; ++resume) {
        // Puts the full size back in each round; otherwise the 721 of the round before would still
        // be there and the check would pass without any work being done.
        Screen::SetResolution(1080, 2340);
        engine::Scene::SendApplicationPause(true);
        EXPECT_EQ(Screen::width(), 1080);
        engine::Scene::SendApplicationPause(false);
        EXPECT_EQ(Screen::width(), 721) << "resume " << resume;
        EXPECT_EQ(Screen::height(), 1560);
    }
    // The stored target is applied as it is. It is not adjusted anew on each resume, which could
    // move the width away from 721.
    EXPECT_EQ(component->ScaleWidth, 721);
}

TEST_F(DynamicResolution, TargetWithOnlyAHeightIsLeftAlone) {
    Screen::SetResolution(1080, 2340);
    Memory(2048);
    // Leaves the target half set, with a height but a width of 0. The call then neither computes
    // the missing width nor resizes the screen.
    component->ScaleHeight = 1000;
    component->SetDesignContentScale();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(component->ScaleWidth, 0);
}

} // namespace
