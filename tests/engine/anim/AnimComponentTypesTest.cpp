/*
 * Builds animation components from JSON templates and checks that their properties arrive, that
 * they play when the world steps, and that a bad property value is logged while the object is
 * still created. Each test passes the JSON of one component to Instantiate, fetches that component
 * from the returned object and reads its state or the captured log.
 */
#include "engine/anim/AnimComponentTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/appfw/Template.h"
#include "engine/appfw/TemplateReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AnimComponentTypesTest : public ::testing::Test {
protected:
    AnimComponentTypesTest() {
        Scene::Reset();
        // Templates name components by type string, so the types are registered before a test
        // reads one. This runs again for each test in the process.
        RegisterAnimComponentTypes();
    }
    ~AnimComponentTypesTest() override { Scene::Reset(); }

    static Ref<GameObject> Instantiate(const std::string& components) {
        // The view points into a temporary string that lives until the end of the full expression,
        // so it outlasts both Read and Instantiate. Keeping the view in a variable first would
        // leave it dangling.
        return appfw::TemplateReader::Read(std::string_view(R"({"name": "Guide", "components": [)" + components + "]}"),
                                           "Guide.template")
            ->Instantiate();
    }

    engine::testing::World world;
};

TEST_F(AnimComponentTypesTest, AnAnimatorInATemplateRunsItsInlineController) {
    Ref<GameObject> guide = Instantiate(R"({"type": "Animator", "properties": {"updateMode": 1,
        "controller": {"states": [{"name": "Idle", "length": 1}, {"name": "A", "length": 1}],
                       "transitions": [{"from": "Idle", "to": "A", "trigger": "A"}]}}})");
    Ref<Animator> animator = guide->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->updateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    world.Step(0.125f);
    animator->SetTrigger("A");
    world.Step(0.125f);
    EXPECT_EQ(animator->currentStateName(), "A");
}

TEST_F(AnimComponentTypesTest, AStringAsControllerIsLoggedAndLeavesTheAnimatorEmpty) {
    Ref<GameObject> guide = Instantiate(R"({"type": "Animator", "properties": {"controller": "Guide.controller"}})");
    EXPECT_EQ(guide->GetComponent<Animator>()->currentStateName(), "");
    EXPECT_EQ(world.Logs().CountContaining("must be an object"), 1u);
}

TEST_F(AnimComponentTypesTest, ASkeletonViewInATemplateTakesItsSkeletonThenItsSkin) {
    // The skin stands before the skeleton that defines it, so the result must not depend on the
    // order of the keys.
    Ref<GameObject> egg = Instantiate(R"({"type": "SkeletonAnimation", "properties": {"timeScale": 0.5,
        "skin": "B", "skeleton": {"skins": ["B"], "animations": [{"name": "Idle", "duration": 0.25}]}}})");
    Ref<SkeletonAnimation> view = egg->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(view && view->valid());
    EXPECT_EQ(view->skinName(), "B");
    EXPECT_FLOAT_EQ(view->timeScale(), 0.5f);
    const auto entry = view->SetAnimation(0, "Idle", true);
    world.Step(0.125f);
    world.Step(0.125f);
    // Two steps make 0.25 s, and the time scale of 0.5 halves that to 0.125 s on the track.
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.125f);
}

TEST_F(AnimComponentTypesTest, AnUnknownSkinInATemplateIsLogged) {
    Ref<GameObject> egg = Instantiate(R"({"type": "SkeletonAnimation", "properties": {"skin": "Z",
        "skeleton": {"animations": []}}})");
    EXPECT_EQ(egg->GetComponent<SkeletonAnimation>()->skinName(), "default");
    EXPECT_EQ(world.Logs().CountContaining("no skin 'Z'"), 1u);
}

} // namespace
