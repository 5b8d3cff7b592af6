/*
 * Records the order of the hooks a component receives as frames are stepped, objects and
 * behaviours are switched on and off, and hooks throw. Awake and OnEnable run at once when a
 * component becomes active, while Start and the update hooks wait for Step. Within a step, a pass
 * goes over the whole scene before the next pass begins. Most expectations cover a single phase,
 * because the tests clear the shared event list in between.
 */
#include "SceneTestSupport.h"

#include "engine/base/Exception.h"
#include "engine/runtime/FrameLoop.h"

using namespace engine;
using scene_test::Events;
using scene_test::Recorder;

namespace {

class LifecycleTest : public scene_test::SceneTest {};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    Ref<GameObject> object = Make("A");
    object->AddComponent<Recorder>("A", events);
    EXPECT_EQ(*events, (Events{"A.Awake", "A.OnEnable"}));

    events->clear();
    Step();
    EXPECT_EQ(*events, (Events{"A.Start", "A.Update", "A.LateUpdate"}));

    events->clear();
    Step();
    EXPECT_EQ(*events, (Events{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, EachPassCoversTheWholeSceneInSceneOrder) {
    Ref<GameObject> first = Make("First");
    Ref<GameObject> child = Make("Child", first);
    Ref<GameObject> second = Make("Second");
    // The recorders are attached in a different order from that of the objects in the scene. The
    // expected order follows the tree, with First and its child ahead of Second, so the order of
    // adding plays no part.
    second->AddComponent<Recorder>("Second", events);
    child->AddComponent<Recorder>("Child", events);
    first->AddComponent<Recorder>("First", events);
    events->clear();

    Step();

    EXPECT_EQ(*events, (Events{"First.Start", "Child.Start", "Second.Start", "First.Update", "Child.Update",
                               "Second.Update", "First.LateUpdate", "Child.LateUpdate", "Second.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentOnAnInactiveObjectWakesWhenTheObjectFirstBecomesActive) {
    Ref<GameObject> object = Make("A");
    object->SetActive(false);
    object->AddComponent<Recorder>("A", events);
    Step();
    EXPECT_TRUE(events->empty());

    object->SetActive(true);
    EXPECT_EQ(*events, (Events{"A.Awake", "A.OnEnable"}));

    events->clear();
    object->SetActive(false);
    object->SetActive(true);
    // Awake belongs to the first activation. Later switches give OnDisable and OnEnable alone.
    EXPECT_EQ(*events, (Events{"A.OnDisable", "A.OnEnable"}));
}

TEST_F(LifecycleTest, ADisabledBehaviourWakesButDoesNotStartUntilEnabled) {
    Ref<GameObject> object = Make("A");
    // The object is switched off first so that the behaviour can be disabled before it wakes; on
    // an active object, AddComponent would run OnEnable straight away.
    object->SetActive(false);
    Ref<Recorder> recorder = object->AddComponent<Recorder>("A", events);
    recorder->SetEnabled(false);
    object->SetActive(true);
    Step();
    EXPECT_EQ(*events, (Events{"A.Awake"}));

    events->clear();
    recorder->SetEnabled(true);
    EXPECT_EQ(*events, (Events{"A.OnEnable"}));
    Step();
    // The list was not cleared after enabling, so OnEnable is still at its head. Start was held
    // back through the earlier Step and runs now.
    EXPECT_EQ(*events, (Events{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

// Switching off and on again runs OnEnable anew but does not bring Start back.
TEST_F(LifecycleTest, StartRunsOnceEvenWhenEnabledAgain) {
    Ref<Recorder> recorder = Make("A")->AddComponent<Recorder>("A", events);
    Step();
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    events->clear();

    Step();

    EXPECT_EQ(*events, (Events{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentAddedDuringUpdateStartsInTheNextFrame) {
    // A null event list keeps the spawner's own hooks out of the comparison.
    Ref<Recorder> spawner = Make("Spawner")->AddComponent<Recorder>("Spawner", nullptr);
    bool spawned = false;
    spawner->Action = [this, &spawned](Recorder&, const std::string& hook) {
        // Without the flag, the second Step would spawn another object and add its waking hooks to
        // the list.
        if (hook == "Update" && !spawned) {
            spawned = true;
            Make("Spawned")->AddComponent<Recorder>("Spawned", events);
        }
    };
    Step();
    // The new component wakes inside the running Update pass, yet gets neither Start nor
    // LateUpdate in that frame.
    EXPECT_EQ(*events, (Events{"Spawned.Awake", "Spawned.OnEnable"}));

    events->clear();
    Step();
    EXPECT_EQ(*events, (Events{"Spawned.Start", "Spawned.Update", "Spawned.LateUpdate"}));
}

// The text in logged is the exception's own message for a standard exception and a general one for
// other thrown values.
struct ThrowCase {
    const char* name;
    const char* hook;
    // Throws a std::exception, or an int where false.
    bool standard;
    const char* logged;
};

class LifecycleThrowingHook : public LifecycleTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(LifecycleThrowingHook, IsLoggedAndTheOthersStillRun) {
    const ThrowCase c = GetParam();
    Ref<Recorder> failing = Make("Failing")->AddComponent<Recorder>("Failing", events);
    failing->Action = [c](Recorder&, const std::string& hook) {
        if (hook != c.hook)
            return;
        if (c.standard)
            throw InvalidOperationException("hook failed");
        // An int is not a std::exception, so a handler for that type alone would let it escape
        // from Step.
        throw 7;
    };
    Make("Other")->AddComponent<Recorder>("Other", events);
    events->clear();

    Step();

    // The same list holds for the three cases. The throwing hook has its own entry, so it is
    // recorded before the action throws, and a component that throws in Start still gets Update
    // and LateUpdate in that frame.
    EXPECT_EQ(*events, (Events{"Failing.Start", "Other.Start", "Failing.Update", "Other.Update", "Failing.LateUpdate",
                               "Other.LateUpdate"}));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Exception, c.logged));
}

INSTANTIATE_TEST_SUITE_P(Hooks, LifecycleThrowingHook,
                         ::testing::Values(ThrowCase{"StdUpdate", "Update", true, "hook failed"},
                                           ThrowCase{"NonStdStart", "Start", false, "Unknown exception."},
                                           ThrowCase{"NonStdLateUpdate", "LateUpdate", false, "Unknown exception."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachOnlyActiveAndEnabledComponents) {
    Make("On")->AddComponent<Recorder>("On", events);
    Make("Disabled")->AddComponent<Recorder>("Disabled", events)->SetEnabled(false);
    Ref<GameObject> inactive = Make("Inactive");
    inactive->AddComponent<Recorder>("Inactive", events);
    // Switched off after it has woken, so the object is passed over for being inactive now, not
    // for never having been awake.
    inactive->SetActive(false);
    events->clear();

    Scene::SendApplicationPause(true);
    Scene::SendApplicationPause(false);
    Scene::SendApplicationQuit();

    EXPECT_EQ(*events, (Events{"On.Pause", "On.Resume", "On.Quit"}));
}

TEST_F(LifecycleTest, TheSceneUpdateRunsFromTheFrameLoop) {
    EXPECT_TRUE(FrameLoop::HasFrameworkUpdate(Scene::UpdateId));
    // Removes the scene's update from the loop. Nothing below registers it again by hand, yet the
    // next Step drives the scene, so the calls that follow must restore it themselves.
    FrameLoop::Reset();
    EXPECT_FALSE(FrameLoop::HasFrameworkUpdate(Scene::UpdateId));

    Make("A")->AddComponent<Recorder>("A", events);
    events->clear();
    Step();

    EXPECT_EQ(*events, (Events{"A.Start", "A.Update", "A.LateUpdate"}));
}

} // namespace
