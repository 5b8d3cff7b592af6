/*
 * Checks the life of coroutines owned by a Behaviour: when they start, how long they wait and what
 * ends them. Routines write into the shared events journal, Step advances the world by a frame,
 * and the journal then shows which of them ran and in what order. Alive counts the coroutine
 * frames in existence, so the tests can tell a routine that was freed from one that merely stopped
 * being resumed.
 */
#include "SceneTestSupport.h"

#include "engine/base/Exception.h"
#include "engine/base/Time.h"
#include "engine/runtime/Waits.h"

using namespace engine;
using scene_test::Events;

namespace {

class Runner : public Behaviour {};

// Counts the routine frames alive, so that a test can see a stopped routine was freed.
struct Alive {
    static inline int Count = 0;
    Alive() { ++Count; }
    Alive(const Alive&) = delete;
    ~Alive() { --Count; }
};

// Writes label0, label1, ... once per frame.
Task<void> Ticker(std::shared_ptr<Events> events, std::string label, CancellationToken token) {
    // Lives in the coroutine frame, so its destructor runs when the frame goes. The loop below has
    // no exit of its own and ends only from outside, through the wait or the destruction of the
    // frame.
    Alive alive;
    for (int i = 0;; ++i) {
        events->push_back(label + std::to_string(i));
        co_await NextFrame(token);
    }
}

RoutineBody Ticks(std::shared_ptr<Events> events, std::string label) {
    // This lambda is not a coroutine itself. Ticker takes its arguments by value, so they are
    // copied into its frame and do not depend on the captures here.
    return [events, label](CancellationToken token) { return Ticker(events, label, token); };
}

class RoutineTest : public scene_test::SceneTest {
protected:
    RoutineTest() {
        object = Make("Owner");
        runner = object->AddComponent<Runner>();
    }

    Ref<GameObject> object;
    Ref<Runner> runner;
};

enum class WaitKind { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds };

struct WaitCase {
    const char* Name;
    WaitKind Kind;
    float Seconds;
    float TimeScale;
    // Frames of 0.1 s after which the routine has gone past its wait.
    int Frames;
};

class WaitTable : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTable, ARoutineResumesAfterItsWait) {
    const WaitCase& param = GetParam();
    Time::SetTimeScale(param.TimeScale);
    bool done = false;
    // This lambda is itself a coroutine, so its captures stay in the closure and are not copied
    // into the frame. The write to done after the wait therefore needs the closure to be still
    // alive.
    runner->StartCoroutine([&done, param](CancellationToken token) -> Task<void> {
        switch (param.Kind) {
        case WaitKind::NextFrame:
            co_await NextFrame(token);
            break;
        case WaitKind::EndOfFrame:
            co_await EndOfFrame(token);
            break;
        case WaitKind::ScaledSeconds:
            co_await Delay(param.Seconds, token);
            break;
        case WaitKind::RealSeconds:
            co_await DelayRealtime(param.Seconds, token);
            break;
        }
        done = true;
    });
    int frames = 0;
    // The cap turns a wait that never ends into a failed comparison instead of a hanging test.
    while (!done && frames < 100) {
        Step(0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, param.Frames);
}

// At half speed a 0.1 s frame adds only 0.05 s of scaled time, so 0.3 s takes 6 frames, while the
// real-time wait ignores the scale and takes 3. Both single-frame waits are over within the first
// step.
INSTANTIATE_TEST_SUITE_P(Waits, WaitTable,
                         ::testing::Values(WaitCase{"NextFrame", WaitKind::NextFrame, 0.0f, 1.0f, 1},
                                           WaitCase{"EndOfFrame", WaitKind::EndOfFrame, 0.0f, 1.0f, 1},
                                           WaitCase{"ScaledSeconds", WaitKind::ScaledSeconds, 0.3f, 1.0f, 3},
                                           WaitCase{"ScaledSecondsAtHalfSpeed", WaitKind::ScaledSeconds, 0.3f, 0.5f, 6},
                                           WaitCase{"RealSecondsAtHalfSpeed", WaitKind::RealSeconds, 0.3f, 0.5f, 3}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.Name); });

TEST_F(RoutineTest, ARoutineRunsAtOnceUpToItsFirstWait) {
    runner->StartCoroutine(Ticks(events, "t"));
    // The first entry is there before any Step, because StartCoroutine runs the body up to its
    // first co_await.
    EXPECT_EQ(*events, (Events{"t0"}));
    Step();
    Step();
    EXPECT_EQ(*events, (Events{"t0", "t1", "t2"}));
}

TEST_F(RoutineTest, StoppingByNameStopsEveryRoutineOfThatNameOnly) {
    runner->StartCoroutine("a", Ticks(events, "a"));
    // Same name but a different label, so the journal would show if either of the two kept
    // running.
    runner->StartCoroutine("a", Ticks(events, "A"));
    runner->StartCoroutine("b", Ticks(events, "b"));
    EXPECT_EQ(runner->RunningCoroutineCount(), 3u);

    runner->StopCoroutine("a");
    EXPECT_EQ(runner->RunningCoroutineCount(), 1u);
    events->clear();
    Step();
    Step();

    EXPECT_EQ(*events, (Events{"b1", "b2"}));
    // The frames of both stopped routines are gone, not just suspended.
    EXPECT_EQ(Alive::Count, 1);
}

TEST_F(RoutineTest, StoppingByHandleAndStoppingAll) {
    Coroutine first = runner->StartCoroutine(Ticks(events, "x"));
    Coroutine second = runner->StartCoroutine(Ticks(events, "y"));
    runner->StopCoroutine(first);
    EXPECT_FALSE(runner->IsCoroutineRunning(first));
    EXPECT_TRUE(runner->IsCoroutineRunning(second));

    runner->StopAllCoroutines();
    Step();

    EXPECT_EQ(runner->RunningCoroutineCount(), 0u);
    // The handles remain usable after the stop, and a stopped routine counts as completed, so code
    // waiting on its completion is not left hanging.
    EXPECT_TRUE(first.Completion().IsCompleted());
    EXPECT_TRUE(second.Completion().IsCompleted());
    EXPECT_EQ(Alive::Count, 0);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingTheBehaviourDoesNot) {
    runner->StartCoroutine(Ticks(events, "t"));
    runner->SetEnabled(false);
    Step();
    EXPECT_EQ(*events, (Events{"t0", "t1"}));

    Ref<GameObject> parent = Make("Parent");
    // The deactivation below then comes from an ancestor, while the object's own active flag stays
    // untouched.
    object->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    EXPECT_EQ(runner->RunningCoroutineCount(), 0u);
    // Activating the parent again does not bring the routine back, so two more frames add nothing
    // to the journal.
    parent->SetActive(true);
    Step();
    Step();

    EXPECT_EQ(*events, (Events{"t0", "t1"}));
    EXPECT_EQ(Alive::Count, 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsAndFreesItsRoutines) {
    runner->StartCoroutine(Ticks(events, "t"));
    Object::DestroyImmediate(object);
    Step();
    Step();
    EXPECT_EQ(*events, (Events{"t0"}));
    EXPECT_EQ(Alive::Count, 0);
}

TEST_F(RoutineTest, DestroyingTheBehaviourAloneStopsItsRoutines) {
    runner->StartCoroutine(Ticks(events, "t"));
    // Destroy is deferred, unlike DestroyImmediate, so the routine still gets its tick in the next
    // frame, and t1 appears before it ends.
    Object::Destroy(runner);
    Step();
    Step();
    EXPECT_EQ(*events, (Events{"t0", "t1"}));
    EXPECT_EQ(Alive::Count, 0);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    object->SetActive(false);
    // Not even the part before the first wait runs: the journal stays empty, the handle is invalid
    // and the error names the routine.
    Coroutine handle = runner->StartCoroutine("late", Ticks(events, "t"));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(events->empty());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "'late' can not start"));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    Coroutine handle = runner->StartCoroutine([](CancellationToken token) -> Task<void> {
        co_await NextFrame(token);
        throw InvalidOperationException("routine broke");
    });
    Step();
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Exception, "routine broke"));
    EXPECT_FALSE(runner->IsCoroutineRunning(handle));
    // The exception goes to the log and is not carried by the completion, which reports success.
    EXPECT_TRUE(handle.Completion().IsCompletedSuccessfully());
}

TEST_F(RoutineTest, ARoutineThatFinishesLeavesTheList) {
    Coroutine handle =
        runner->StartCoroutine("once", [](CancellationToken token) -> Task<void> { co_await NextFrame(token); });
    EXPECT_TRUE(runner->IsCoroutineRunning(handle));
    EXPECT_EQ(handle.Name(), "once");
    Step();
    EXPECT_FALSE(runner->IsCoroutineRunning(handle));
    EXPECT_EQ(runner->RunningCoroutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopAllRoutinesOfItsOwner) {
    runner->StartCoroutine(Ticks(events, "other"));
    runner->StartCoroutine([this](CancellationToken token) -> Task<void> {
        co_await NextFrame(token);
        events->push_back("closing");
        // The routine stops itself while its own frame is executing. It can run on to its next
        // wait but is not resumed from there, so "after stop" is never written. The other routine
        // was started first and so has already ticked in this frame.
        runner->StopAllCoroutines();
        co_await NextFrame(token);
        events->push_back("after stop");
    });
    Step();
    Step();
    EXPECT_EQ(*events, (Events{"other0", "other1", "closing"}));
    EXPECT_EQ(runner->RunningCoroutineCount(), 0u);
}

} // namespace
