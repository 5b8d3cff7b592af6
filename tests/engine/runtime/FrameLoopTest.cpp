/*
 * Checks the frame loop, which runs one frame per Step in fixed phases: framework updates, posted
 * work, coroutine continuations, timers and end of frame. Most tests register callbacks that
 * append to events or count their runs, step the loop and compare the result. The others cover
 * exceptions, bad time deltas, nested steps and Reset. Loop and clock are global, so the fixture
 * resets both around each test.
 */
#include "LoopFixture.h"

#include <cmath>
#include <limits>
#include <thread>

using namespace engine;
using runtime_test::Alive;

namespace {

class FrameLoopTest : public runtime_test::LoopTest {};

// The coroutine keeps a reference to events across its waits. That holds because the fixture's
// destructor resets the loop, and so frees waiting frames, before its members are destroyed.
Task<void> NextThenEnd(std::vector<std::string>& events) {
    co_await NextFrame();
    events.push_back("continuation");
    co_await EndOfFrame();
    events.push_back("end of frame (begun in the step)");
}

Task<void> EndOnly(std::vector<std::string>& events) {
    co_await EndOfFrame();
    events.push_back("end of frame (begun before the step)");
}

// The condition stays false, so nothing but a reset of the loop frees this frame. Its Alive member
// makes that visible.
Task<void> WaitForever() {
    Alive alive;
    co_await WaitUntil([] { return false; });
}

} // namespace

TEST_F(FrameLoopTest, PhasesRunInTheirOrder) {
    FrameLoop::AddFrameworkUpdate(
        "fw", [&](float, float) { events.push_back("framework update, frame " + std::to_string(Time::FrameCount())); });
    // The work is registered in a different order from the one it runs in, so the expected list
    // shows the order of the phases and not that of the calls. This coroutine is already waiting
    // for the end of the frame, so it resumes before the one that begins that wait during the
    // step.
    EndOnly(events).Forget();
    Timers::AddOnce(0.0f, [&] { events.push_back("timer"); });
    NextThenEnd(events).Forget();
    FrameLoop::Post([&] { events.push_back("post"); });
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "framework update, frame 1",
                          "post",
                          "continuation",
                          "timer",
                          "end of frame (begun before the step)",
                          "end of frame (begun in the step)",
                      }));
}

TEST_F(FrameLoopTest, FrameworkUpdateGetsScaledAndUnscaledDeltas) {
    Time::SetTimeScale(0.5f);
    float elapse = -1.0f;
    float realElapse = -1.0f;
    FrameLoop::AddFrameworkUpdate("fw", [&](float e, float r) {
        elapse = e;
        realElapse = r;
    });
    Step(0.2f);
    // The first argument is scaled game time, 0.2 * 0.5 = 0.1, and the second is the real delta.
    EXPECT_FLOAT_EQ(elapse, 0.1f);
    EXPECT_FLOAT_EQ(realElapse, 0.2f);
}

TEST_F(FrameLoopTest, FrameworkUpdatesRunInRegistrationOrderAndCanBeRemoved) {
    for (const char* id : {"a", "b", "c"})
        FrameLoop::AddFrameworkUpdate(id, [&, id](float, float) { events.push_back(id); });
    // Adding under an id already in use replaces the callback but keeps its place, so "a2" still
    // runs before "c".
    FrameLoop::AddFrameworkUpdate("a", [&](float, float) { events.push_back("a2"); });
    EXPECT_TRUE(FrameLoop::RemoveFrameworkUpdate("b"));
    EXPECT_FALSE(FrameLoop::RemoveFrameworkUpdate("b"));
    EXPECT_FALSE(FrameLoop::HasFrameworkUpdate("b"));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a2", "c"}));
}

TEST_F(FrameLoopTest, FrameworkUpdateChangesDuringThePhase) {
    FrameLoop::AddFrameworkUpdate("first", [&](float, float) {
        events.push_back("first");
        // The callback removes itself while it is running and goes on using its captured this, so
        // the loop has to keep the function alive until it returns.
        FrameLoop::RemoveFrameworkUpdate("first");
        // A removal takes effect at once, so "second" is skipped in this very frame. An addition
        // waits for the next frame, which is why "third" first appears after the second Step.
        FrameLoop::RemoveFrameworkUpdate("second");
        FrameLoop::AddFrameworkUpdate("third", [&](float, float) { events.push_back("third"); });
    });
    FrameLoop::AddFrameworkUpdate("second", [&](float, float) { events.push_back("second"); });
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "third"}));
}

TEST_F(FrameLoopTest, PostedWorkRunsInOrderOnceAndWorkPostedMeanwhileWaits) {
    FrameLoop::Post([&] {
        events.push_back("1");
        // Work posted while the posts are running goes to the next frame. Otherwise a callback
        // that posts itself again would keep the step from ending.
        FrameLoop::Post([&] { events.push_back("3"); });
    });
    FrameLoop::Post([&] { events.push_back("2"); });
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"1", "2"}));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(FrameLoopTest, PostIsSafeFromOtherThreads) {
    // A plain int is enough, because the workers just queue the callbacks. All 400 increments
    // happen in Step on this thread, after the joins.
    int runs = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&runs] {
            for (int i = 0; i < 100; ++i)
                FrameLoop::Post([&runs] { ++runs; });
        });
    for (std::thread& worker : workers)
        worker.join();
    Step();
    EXPECT_EQ(runs, 400);
}

TEST_F(FrameLoopTest, NoExceptionEscapesStep) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"framework update",
         [] { FrameLoop::AddFrameworkUpdate("bad", [](float, float) { throw IOException("update failed"); }); },
         "update failed"},
        {"posted work", [] { FrameLoop::Post([] { throw KeyNotFoundException(); }); },
         "The given key was not present in the dictionary."},
        {"timer", [] { Timers::AddOnce(0.0f, [] { throw std::runtime_error("timer failed"); }); }, "timer failed"},
        {"forgotten continuation",
         [] {
             // The temporary lambda object is gone before the coroutine resumes, so its body must
             // not use any captures after the wait.
             [&]() -> Task<void> {
                 co_await NextFrame();
                 throw NotSupportedException();
             }()
                          .Forget();
         },
         "Specified method is not supported."},
        {"non-standard exception", [] { FrameLoop::Post([] { throw 7; }); }, "Unknown exception."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the callbacks of the previous case, which hold references to its after variable,
        // now out of scope.
        FrameLoop::Reset();
        log.Clear();
        int after = 0;
        c.arrange();
        FrameLoop::Post([&] { ++after; });
        FrameLoop::AddFrameworkUpdate("after", [&](float, float) { ++after; });
        Timers::AddOnce(0.0f, [&] { ++after; });
        EXPECT_NO_THROW(Step());
        // One follower each in the posts, the framework updates and the timers adds up to 3, so a
        // throwing callback stops neither its own phase nor the later ones.
        EXPECT_EQ(after, 3);
        EXPECT_EQ(log.Texts(LogLevel::Exception), (std::vector<std::string>{c.logged}));
        // The log has been compared by now, so a framework update that is still registered may
        // throw and be logged again here.
        EXPECT_NO_THROW(Step());
    }
}

TEST_F(FrameLoopTest, InvalidDeltaIsLoggedAndTheFrameRunsWithZero) {
    // A negative delta, a NaN and an infinity would each spoil the running time, so the loop logs
    // an error and uses zero instead.
    for (float delta : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(delta);
        FrameLoop::Reset();
        Time::Reset();
        log.Clear();
        // The start value of -1 tells a callback that received 0 from one that did not run.
        float elapse = -1.0f;
        FrameLoop::AddFrameworkUpdate("fw", [&](float e, float) { elapse = e; });
        EXPECT_NO_THROW(Step(delta));
        EXPECT_EQ(Time::FrameCount(), 1);
        EXPECT_EQ(elapse, 0.0f);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}

TEST_F(FrameLoopTest, StepInsideAStepIsIgnored) {
    int updates = 0;
    FrameLoop::AddFrameworkUpdate("fw", [&](float, float) {
        ++updates;
        // A nested step would run this callback again without end. It is refused with one logged
        // error, and the outer frame carries on.
        FrameLoop::Step(0.1f);
    });
    Step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(FrameLoop::StepCount(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(FrameLoopTest, ResetDropsAllLoopState) {
    int runs = 0;
    FrameLoop::AddFrameworkUpdate("fw", [&](float, float) { ++runs; });
    FrameLoop::Post([&] { ++runs; });
    Timers::AddRepeating(0.1f, [&] { ++runs; });
    WaitForever().Forget();
    Steps(2);
    // The first two steps did run the callbacks. Counting starts again here so that the final
    // check sees just what happens after the reset.
    runs = 0;
    FrameLoop::Reset();
    // Reset destroys the waiting coroutine frames themselves, not just the entries in the wait
    // list.
    EXPECT_EQ(Alive::Count, 0);
    EXPECT_EQ(FrameLoop::PendingWaitCount(), 0u);
    EXPECT_EQ(FrameLoop::StepCount(), 0u);
    EXPECT_FALSE(FrameLoop::HasFrameworkUpdate("fw"));
    Steps(2);
    EXPECT_EQ(runs, 0);
}

TEST_F(FrameLoopTest, ResetFromInsideAStepStopsTheFrame) {
    // The reset comes in the first phase, so the post and the waiting coroutine are dropped before
    // their turn and Step has to stop without touching the cleared state.
    FrameLoop::AddFrameworkUpdate("fw", [](float, float) { FrameLoop::Reset(); });
    FrameLoop::Post([&] { events.push_back("post"); });
    WaitForever().Forget();
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Alive::Count, 0);
    EXPECT_FALSE(FrameLoop::IsInStep());
}
