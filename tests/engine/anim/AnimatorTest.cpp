/*
 * Drives an Animator through a small controller, mostly in steps of 0.125 s, and checks which
 * state it is in and how far its clip has run. The fixture parses the controller, attaches it to a
 * new object and takes one step, so its tests begin with Idle already playing; triggers, Play and
 * further steps then move it on. The last tests turn to reading controllers: bad JSON or a missing
 * file must give an empty controller and a logged error, and an animator holding such a controller
 * stays in no state.
 */
#include "engine/anim/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

// A finger guide: Idle waits for "A" or "B"; each guide plays once into its loop; "Stop" from anywhere goes back.
constexpr const char* GuideController = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "GuideA", "length": 0.5},
    {"name": "GuideB", "length": 0.25},
    {"name": "GuideLoop", "length": 1.0, "loop": true}
  ],
  "transitions": [
    {"from": "Idle", "to": "GuideA", "trigger": "A"},
    {"from": "Idle", "to": "GuideB", "trigger": "B"},
    {"from": "GuideA", "to": "GuideLoop", "atEnd": true},
    {"from": "GuideB", "to": "GuideLoop", "atEnd": true},
    {"from": "*", "to": "Idle", "trigger": "Stop"}
  ]
})";

// Steps in eighths of a second, exact in binary.
class AnimatorTest : public ::testing::Test {
protected:
    static constexpr float Eighth = 0.125f;

    AnimatorTest() {
        Scene::Reset();
        animator = GameObject::Create("Guide")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(AnimatorController::Parse(GuideController, "Guide.controller"));
        // The step counts as play time too: each test begins with Idle at 0.125 s, which the
        // expected times below include.
        world.Step(Eighth); // starts the animator
    }
    // The scene is reset in the destructor body, while world and animator still exist; members are
    // destroyed only afterwards, animator before world.
    ~AnimatorTest() override { Scene::Reset(); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(Eighth);
    }

    engine::testing::World world;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsThere) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    Steps(11);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // The fixture's step and these 11 make 12 eighths, or 1.5 s of a 1 s clip. The normalized time
    // keeps counting whole loops instead of wrapping to 0.5.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.5f);
}

struct TriggerCase {
    const char* name;
    const char* trigger;
    const char* guide;
    // Eighths until the guide's clip ends.
    int guideSteps;
};

// Takes WithParamInterface rather than TestWithParam, because AnimatorTest already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class AnimatorTriggerTest : public AnimatorTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(AnimatorTriggerTest, ATriggerEntersItsGuideWhichMovesOnAtTheEndOfItsClip) {
    animator->SetTrigger(GetParam().trigger);
    EXPECT_TRUE(animator->IsTriggerSet(GetParam().trigger));

    // The step that takes the trigger also plays the guide for its full 0.125 s, so it is the
    // first of the guideSteps.
    Steps(1);
    EXPECT_EQ(animator->currentStateName(), GetParam().guide);
    EXPECT_EQ(animator->lastTrigger(), GetParam().trigger);
    EXPECT_FALSE(animator->IsTriggerSet(GetParam().trigger));

    // Stops one step short of the end. For GuideA, 1 + 2 steps reach 0.375 of 0.5 s and the next
    // one ends the clip; for GuideB this is 0 steps. A case therefore needs guideSteps of at least
    // 2.
    Steps(GetParam().guideSteps - 2);
    EXPECT_EQ(animator->currentStateName(), GetParam().guide);
    Steps(1);
    EXPECT_EQ(animator->currentStateName(), "GuideLoop");
    // The move into GuideLoop came from the end of the clip, so the trigger that started the guide
    // is no longer reported.
    EXPECT_EQ(animator->lastTrigger(), "");
    EXPECT_FLOAT_EQ(animator->currentStateTime(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Guides, AnimatorTriggerTest,
                         ::testing::Values(TriggerCase{"A", "A", "GuideA", 4}, TriggerCase{"B", "B", "GuideB", 2}),
                         engine::testing::NameField());

TEST_F(AnimatorTest, TimeBeyondTheEndOfAClipCarriesIntoTheNextState) {
    animator->SetTrigger("B");
    // An update of zero length takes the trigger without playing any of GuideB. The next 0.375 s
    // then use up its 0.25 s clip and leave 0.125 s for GuideLoop.
    animator->Advance(0.0f);
    animator->Advance(0.375f);
    EXPECT_EQ(animator->currentStateName(), "GuideLoop");
    EXPECT_FLOAT_EQ(animator->currentStateTime(), 0.125f);
}

TEST_F(AnimatorTest, ATriggerWithoutATransitionFromTheCurrentStateWaitsForOne) {
    animator->SetTrigger("A");
    Steps(5); // GuideA, then GuideLoop
    ASSERT_EQ(animator->currentStateName(), "GuideLoop");
    // Only Idle has a transition for "B", so in GuideLoop the trigger stays set instead of being
    // dropped.
    animator->SetTrigger("B");
    Steps(2);
    EXPECT_EQ(animator->currentStateName(), "GuideLoop");
    EXPECT_TRUE(animator->IsTriggerSet("B"));

    animator->SetTrigger("Stop");
    // Only "Stop" is taken in this step, although "B" is set as well and Idle would accept it: one
    // update does not chain the two triggers.
    Steps(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->lastTrigger(), "Stop");
    // The waiting trigger is taken at the next update.
    Steps(1);
    EXPECT_EQ(animator->currentStateName(), "GuideB");
}

TEST_F(AnimatorTest, AResetTriggerIsNotTaken) {
    animator->SetTrigger("A");
    animator->ResetTrigger("A");
    Steps(2);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnUnknownTriggerOrStateIsLoggedAndChangesNothing) {
    animator->SetTrigger("C");
    animator->Play("Missing");
    Steps(1);
    EXPECT_FALSE(animator->IsTriggerSet("C"));
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // One warning comes from SetTrigger and one from Play. The count covers the whole test, so the
    // fixture's own setup must not log a warning either.
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 2u);
}

TEST_F(AnimatorTest, PlayEntersAStateAtAPointOfItsClip) {
    // The second argument is a fraction of the clip, not seconds: 0.5 of the 0.5 s clip is 0.25 s.
    // Play takes effect at once, without waiting for a step.
    animator->Play("GuideA", 0.5f);
    EXPECT_EQ(animator->currentStateName(), "GuideA");
    EXPECT_FLOAT_EQ(animator->currentStateTime(), 0.25f);
    Steps(2);
    EXPECT_EQ(animator->currentStateName(), "GuideLoop");
}

TEST_F(AnimatorTest, ADisabledAnimatorIgnoresTimeAndStartsOverWhenEnabled) {
    animator->SetTrigger("A");
    Steps(2);
    ASSERT_EQ(animator->currentStateName(), "GuideA");
    animator->SetEnabled(false);
    Steps(8);
    EXPECT_EQ(animator->currentStateName(), "GuideA");
    EXPECT_FLOAT_EQ(animator->currentStateTime(), 0.25f);

    // Enabling returns to the default state immediately, so the checks need no step in between.
    animator->SetEnabled(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->currentStateTime(), 0.0f);
}

TEST_F(AnimatorTest, KeepingTheStateOnDisableResumesWhereItStopped) {
    animator->SetKeepAnimatorStateOnDisable(true);
    animator->SetTrigger("A");
    Steps(2);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->currentStateName(), "GuideA");
    // GuideA resumes at 0.25 s, so three steps pass its end at 0.5 s. Had the clip restarted at
    // zero, they would reach only 0.375 s and the state would still be GuideA.
    Steps(3);
    EXPECT_EQ(animator->currentStateName(), "GuideLoop");
}

TEST_F(AnimatorTest, TheUpdateModeChoosesScaledOrUnscaledTime) {
    Time::SetTimeScale(0.0f);
    Steps(2);
    // Still the 0.125 s of the fixture's step, since scaled time stands still at a scale of 0. In
    // unscaled mode the next two steps count and give 0.375 s.
    EXPECT_FLOAT_EQ(animator->currentStateTime(), 0.125f);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Steps(2);
    EXPECT_FLOAT_EQ(animator->currentStateTime(), 0.375f);
}

TEST_F(AnimatorTest, ZeroLengthStatesInACycleDoNotSpin) {
    // Neither state has a length, so each clip is over as soon as it is entered and the next
    // transition is due at once. An update has to limit how many it follows or it would never
    // return; here it stops after two.
    animator->SetRuntimeAnimatorController(AnimatorController::Parse(R"({"states": [{"name": "X"}, {"name": "Y"}],
        "transitions": [{"from": "X", "to": "Y", "atEnd": true}, {"from": "Y", "to": "X", "atEnd": true}]})",
                                                                     "Cycle"));
    Steps(1);
    EXPECT_EQ(animator->transitionCount(), 2);
}

// Controller files

struct BadControllerCase {
    const char* name;
    const char* json;
    const char* reason;
};

class BadControllerTest : public ::testing::TestWithParam<BadControllerCase> {
protected:
    engine::testing::World world;
};

TEST_P(BadControllerTest, IsLoggedAndGivesAnEmptyController) {
    const auto controller = AnimatorController::Parse(GetParam().json, "Bad.controller");
    EXPECT_TRUE(controller->empty());
    EXPECT_TRUE(controller->transitions().empty());
    EXPECT_EQ(controller->defaultState(), -1);
    // An ASSERT, because the lines below index the first message and must not run on an empty log.
    ASSERT_EQ(world.Logs().Count(LogLevel::Error), 1u);
    EXPECT_NE(world.Logs().Messages()[0].Text.find("Bad.controller"), std::string::npos);
    EXPECT_NE(world.Logs().Messages()[0].Text.find(GetParam().reason), std::string::npos)
        << world.Logs().Messages()[0].Text;
}

// Each case breaks one rule, and its reason is a fragment of the expected message, some with the
// index of the faulty entry. 1e39 is a valid JSON number that fits a double but exceeds the
// largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Files, BadControllerTest,
    ::testing::Values(BadControllerCase{"NotJson", "{states", "can not be read"},
                      BadControllerCase{"NotAnObject", "[]", "must be an object"},
                      BadControllerCase{"NoStates", "{}", "no states"},
                      BadControllerCase{"LengthNotANumber", R"({"states": [{"name": "A", "length": "1"}]})",
                                        "states[0]: 'length'"},
                      BadControllerCase{"NegativeLength", R"({"states": [{"name": "A", "length": -1}]})", "0 or more"},
                      BadControllerCase{"LengthPastTheFloatRange", R"({"states": [{"name": "A", "length": 1e39}]})",
                                        "within the float range"},
                      BadControllerCase{"StateTwice", R"({"states": [{"name": "A"}, {"name": "A"}]})", "named twice"},
                      BadControllerCase{"UnknownDefault", R"({"defaultState": "B", "states": [{"name": "A"}]})", "'B'"},
                      BadControllerCase{"UnknownTarget", R"({"states": [{"name": "A"}], "transitions": [
            {"from": "A", "to": "B", "trigger": "T"}]})",
                                        "transitions[0]: no state is named 'B'"},
                      BadControllerCase{"NeitherTriggerNorEnd", R"({"states": [{"name": "A"}], "transitions": [
            {"from": "A", "to": "A"}]})",
                                        "either"},
                      BadControllerCase{"EndFromAnyState", R"({"states": [{"name": "A"}], "transitions": [
            {"from": "*", "to": "A", "atEnd": true}]})",
                                        "any state"}),
    engine::testing::NameField());

TEST(AnimatorControllerFile, AMissingFileIsLoggedAndAnAnimatorWithItStaysInNoState) {
    engine::testing::World world;
    Scene::Reset();
    // Load reports the failure through the log and still returns an object, so callers get an
    // empty controller rather than null.
    const auto controller = AnimatorController::Load(world.DataPath() / "missing.controller");
    EXPECT_TRUE(controller->empty());
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 1u);

    Ref<Animator> animator = GameObject::Create("A")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    world.Step(0.5f);
    EXPECT_EQ(animator->currentStateName(), "");
    // With no current state there is no clip length to divide by, so the normalized time has to be
    // a plain 0.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
    Scene::Reset();
}

TEST(AnimatorControllerFile, AFileIsReadWithItsStatesInOrder) {
    engine::testing::World world;
    const auto path = world.DataPath() / "Guide.controller";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load opens it.
    std::ofstream(path) << GuideController;
    const auto controller = AnimatorController::Load(path);
    ASSERT_EQ(controller->states().size(), 4u);
    EXPECT_EQ(controller->states()[3].name, "GuideLoop");
    EXPECT_TRUE(controller->states()[3].loop);
    EXPECT_EQ(controller->transitions().size(), 5u);
    // A "*" source is stored as -1 instead of a state index, so code that looks up the from state
    // must test for it first.
    EXPECT_EQ(controller->transitions()[4].from, -1);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

} // namespace
