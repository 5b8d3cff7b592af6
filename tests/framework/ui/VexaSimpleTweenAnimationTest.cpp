/*
 * Checks that opening the animation writes a log line in debug mode and leaves the panel's scale
 * as it was. The fixture starts the game entry, gives the panel a scale other than 1, and clears
 * the log of start-up lines.
 */
#include "framework/ui/VexaSimpleTweenAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/framework/core/TestGameEntry.h"

#include <gtest/gtest.h>

namespace {

class VexaSimpleTweenAnimationTest : public FrameworkWorldTest {
protected:
    VexaSimpleTweenAnimationTest() {
        engine::Scene::Reset();
        StartEntry();
        panel = engine::GameObject::Create("Panel")->transform();
        panel->SetLocalScale({0.5f, 0.5f, 1.0f});
        world.Logs().Clear();
    }
    ~VexaSimpleTweenAnimationTest() override { engine::Scene::Reset(); }

    engine::Ref<engine::Transform> panel;
};

TEST_F(VexaSimpleTweenAnimationTest, OpenOnlyWritesItsLineWhileDebuggingAndLeavesTheTransformAlone) {
    VexaSimpleTweenAnimation animation;
    EXPECT_FLOAT_EQ(animation.time, 0.5f);
    EXPECT_EQ(animation.ease, engine::tween::Ease::OutBack);

    Platform->Debug = false;
    animation.Open(panel);
    EXPECT_EQ(world.Logs().CountContaining("Open In VexaSimpleTweenAnimation"), 0u);

    Platform->Debug = true;
    animation.Init();
    animation.Open(panel);
    animation.Close();
    // The log is not cleared between the two halves, so the count of 1 also shows that Init and
    // Close add no such line.
    EXPECT_EQ(world.Logs().CountContaining("Open In VexaSimpleTweenAnimation"), 1u);
    EXPECT_EQ(panel->localScale(), engine::Vector3(0.5f, 0.5f, 1.0f));
}

} // namespace
