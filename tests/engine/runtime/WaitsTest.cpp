/*
 * Runs coroutine waits for time, frames, predicates and cancellation against a frame loop that is
 * stepped by hand. A wait hands back a task, and later steps bring that task to its end and resume
 * whatever awaits it. The tests look at the task between steps, so what they pin down is the step
 * in which a wait ends and the state it ends in. Cancellation reaches a wait through the token it
 * was begun with.
 */
#include "LoopFixture.h"

#include <cmath>

using namespace engine;
using runtime_test::Alive;

namespace {

class WaitsTest : public runtime_test::LoopTest {
protected:
    // The Step (counted from 1) in which the task became final, or 0 when it did not within `maxSteps`.
    static int StepsUntilDone(const Task<void>& task, int maxSteps, float delta) {
        for (int step = 1; step <= maxSteps; ++step) {
            FrameLoop::Step(delta);
            if (task.IsCompleted())
                return step;
        }
        return 0;
    }
};

// Turns the outcome of a wait into a journal entry: the name alone on success, or the name and the
// exception text on cancellation. Because the cancellation is caught here, the returned task
// itself ends successfully; any other exception would pass on to it. The task and the name are
// taken by value so that they live in the coroutine frame, while the events list must outlive the
// coroutine.
Task<void> Waiting(Task<void> wait, std::vector<std::string>& events, std::string name) {
    Alive alive;
    try {
        co_await wait;
        events.push_back(name);
    } catch (const OperationCanceledException& e) {
        events.push_back(name + ":" + e.what());
    }
}

} // namespace

TEST_F(WaitsTest, DelaysEndAfterTheirTimeHasPassed) {
    struct Case {
        const char* name;
        bool realtime;
        float seconds;
        float timeScale;
        float delta;
        int expectedStep; // 0: not within 1000 steps
    };
    // Scaled delays gain delta times scale per step, so 0.3 s at half speed takes 6 steps of 0.1
    // s. Sixty deltas of 1/60 s must end a one-second delay in step 60 exactly, despite rounding
    // in the sum.
    const std::vector<Case> cases = {
        {"scaled", false, 0.3f, 1.0f, 0.1f, 3},
        {"scaled at half speed", false, 0.3f, 0.5f, 0.1f, 6},
        {"scaled while paused", false, 0.3f, 0.0f, 0.1f, 0},
        {"realtime at half speed", true, 0.3f, 0.5f, 0.1f, 3},
        {"realtime while paused", true, 0.3f, 0.0f, 0.1f, 3},
        {"one second of sixtieths", false, 1.0f, 1.0f, 1.0f / 60.0f, 60},
        {"zero ends in the next step", false, 0.0f, 1.0f, 0.1f, 1},
        {"negative ends in the next step", true, -1.0f, 1.0f, 0.1f, 1},
        {"shorter than a frame", false, 0.01f, 1.0f, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLoop::Reset();
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        Task<void> task = c.realtime ? DelayRealtime(c.seconds) : Delay(c.seconds);
        // Holds for zero and negative delays too: they do not end inside the call but in the
        // following step.
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_EQ(StepsUntilDone(task, 1000, c.delta), c.expectedStep);
    }
}

TEST_F(WaitsTest, DelayCountsFromTheStepItBeganIn) {
    // Half a second passes first. If the delay were measured from the start of the loop, it would
    // end in the first step after it began and not in the second.
    Steps(5);
    Task<void> task = Delay(0.2f);
    EXPECT_EQ(StepsUntilDone(task, 10, 0.1f), 2);
}

TEST_F(WaitsTest, NextFrameEndsInTheNextStepOnly) {
    Task<void> outside = NextFrame();
    Task<void> inside;
    FrameLoop::AddFrameworkUpdate("test", [&](float, float) {
        // A default-constructed task is not valid, so the wait begins once, in the first step, and
        // is not replaced in the second.
        if (!inside.IsValid())
            inside = NextFrame();
    });
    Step();
    EXPECT_TRUE(outside.IsCompleted());
    // Begun while the first step was running, so that step must not end it; the one begun before
    // the step does end there.
    EXPECT_FALSE(inside.IsCompleted());
    Step();
    EXPECT_TRUE(inside.IsCompleted());
}

TEST_F(WaitsTest, ALoopOfNextFramesAdvancesOncePerStep) {
    int frames = 0;
    // The counter is a parameter because a coroutine frame does not copy a lambda's captures. The
    // reference has to stay valid for as long as the loop can be resumed.
    auto loop = [](int& frames) -> Task<void> {
        for (;;) {
            co_await NextFrame();
            ++frames;
        }
    };
    // The loop has no end, so its task is let go instead of awaited.
    loop(frames).Forget();
    Steps(4);
    EXPECT_EQ(frames, 4);
}

TEST_F(WaitsTest, EndOfFrameEndsInTheSameStepWhenBegunBeforeItsPhase) {
    Task<void> duringUpdate;
    FrameLoop::AddFrameworkUpdate("test", [&](float, float) {
        if (!duringUpdate.IsValid())
            duringUpdate = EndOfFrame();
    });
    // A wait begun between steps counts as begun before the end-of-frame phase of the next step,
    // and so ends together with the one begun during the update.
    Task<void> betweenSteps = EndOfFrame();
    Step();
    EXPECT_TRUE(duringUpdate.IsCompleted());
    EXPECT_TRUE(betweenSteps.IsCompleted());
}

TEST_F(WaitsTest, EndOfFrameBegunAtTheEndOfFrameWaitsForTheNextStep) {
    int ends = 0;
    auto loop = [](int& ends) -> Task<void> {
        for (;;) {
            // After the first round this wait begins inside the end-of-frame phase itself. If that
            // same phase ended it as well, the loop would resume itself without end and Step would
            // not return.
            co_await EndOfFrame();
            ++ends;
        }
    };
    loop(ends).Forget();
    EXPECT_EQ(ends, 0);
    Step();
    EXPECT_EQ(ends, 1);
    Step();
    EXPECT_EQ(ends, 2);
}

TEST_F(WaitsTest, WaitUntilEndsAtOnceWhenThePredicateHolds) {
    int calls = 0;
    Task<void> task = WaitUntil([&] {
        ++calls;
        return true;
    });
    // The predicate is tested inside the call, so no step is needed.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(calls, 1);
}

TEST_F(WaitsTest, WaitUntilTestsThePredicateOncePerStep) {
    int calls = 0;
    bool ready = false;
    Task<void> task = WaitUntil([&] {
        ++calls;
        return ready;
    });
    Steps(3);
    // One test when the wait begins and one in each of the three steps. The fifth sees true, and
    // no further test follows it.
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(task.IsCompleted());
    ready = true;
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    Steps(2);
    EXPECT_EQ(calls, 5);
}

TEST_F(WaitsTest, WaitUntilWithAThrowingPredicateFaults) {
    int calls = 0;
    Task<void> task = WaitUntil([&]() -> bool {
        // The first test, made inside WaitUntil, returns false; the second, made in Step, throws.
        // The exception is stored in the task instead of leaving Step, and Result rethrows it.
        if (++calls == 2)
            throw IOException("lost");
        return false;
    });
    Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), IOException);
    // A null predicate yields a faulted task; the call does not throw.
    EXPECT_TRUE(WaitUntil(nullptr).IsFaulted());
}

TEST_F(WaitsTest, AlreadyCancelledTokenEndsEveryWaitAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    const CancellationToken token = source.Token();
    const std::vector<std::pair<const char*, Task<void>>> waits = {
        {"Delay", Delay(1.0f, token)},
        {"DelayRealtime", DelayRealtime(1.0f, token)},
        {"NextFrame", NextFrame(token)},
        {"EndOfFrame", EndOfFrame(token)},
        {"WaitUntil", WaitUntil([] { return false; }, token)},
    };
    for (const auto& [name, task] : waits) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(task.IsCanceled());
    }
    // Waits that are cancelled from the start must not be queued in the loop.
    EXPECT_EQ(FrameLoop::PendingWaitCount(), 0u);
}

TEST_F(WaitsTest, CancellingDuringAWaitEndsItInTheNextStep) {
    struct Case {
        const char* name;
        std::function<Task<void>(CancellationToken)> begin;
    };
    const std::vector<Case> cases = {
        {"Delay", [](CancellationToken t) { return Delay(10.0f, t); }},
        {"DelayRealtime", [](CancellationToken t) { return DelayRealtime(10.0f, t); }},
        {"WaitUntil", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
        {"NextFrame", [](CancellationToken t) { return NextFrame(t); }},
        {"EndOfFrame", [](CancellationToken t) { return EndOfFrame(t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        CancellationTokenSource source;
        Task<void> task = Waiting(c.begin(source.Token()), events, c.name);
        source.Cancel();
        // Cancel does not resume the awaiter from within its own call; that happens in the next
        // step.
        EXPECT_TRUE(events.empty());
        Step();
        // NextFrame and EndOfFrame would end in this step anyway, so for them this shows that
        // cancellation takes precedence over normal completion.
        EXPECT_EQ(events, (std::vector<std::string>{std::string(c.name) + ":The operation was canceled."}));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
}

TEST_F(WaitsTest, CancelledWaitCancelsAnAwaiterThatDoesNotCatch) {
    CancellationTokenSource source;
    auto wait = [](CancellationToken token) -> Task<int> {
        // The cancellation exception leaves the coroutine uncaught, which ends its task as
        // canceled and not as faulted; the co_return is not reached.
        co_await Delay(5.0f, token);
        co_return 1;
    };
    Task<int> task = wait(source.Token());
    Step();
    source.Cancel();
    Step();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(WaitsTest, CancelAfterCancelsOnUnscaledTime) {
    // With scaled time stopped, the 100 s delay can end only through its token, and the countdown
    // of CancelAfter has to use unscaled time.
    Time::SetTimeScale(0.0f);
    CancellationTokenSource source;
    source.CancelAfter(0.25f);
    Task<void> task = Delay(100.0f, source.Token());
    Steps(2);
    EXPECT_FALSE(source.IsCancellationRequested());
    Step();
    EXPECT_TRUE(source.IsCancellationRequested());
    // The token was set during the previous step, so the delay is given one more step to notice
    // it.
    Step();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(WaitsTest, CancelAfterIsNotRefusedWithTheTimers) {
    Timers::SetRefuseRegistration(true, "refused");
    CancellationTokenSource source;
    source.CancelAfter(0.1f);
    Step();
    EXPECT_TRUE(source.IsCancellationRequested());
    // The refusal logs a warning for ordinary timers, so an empty log shows that CancelAfter did
    // not run into it.
    EXPECT_EQ(log.Count(), 0u);
}
