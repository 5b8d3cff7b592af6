/*
 * Checks coroutine tasks: when they run, how results, faults and cancellation reach the awaiter,
 * and when their frames are freed. Small helper coroutines are chained on a TaskCompletionSource,
 * which lets a test choose the moment at which the wait ends. Finishing the source resumes the
 * waiters inside that call, while waits such as NextFrame and Delay need a Step. The helpers hold
 * an Alive, so its count shows how many of their frames exist.
 */
#include "LoopFixture.h"

#include <memory>
#include <stdexcept>
#include <thread>

using namespace engine;
using runtime_test::Alive;

namespace {

class TaskTest : public runtime_test::LoopTest {};

// The task to wait for is taken by value and so lives in the coroutine frame. A chain of these
// helpers keeps its inner tasks that way until it ends or is freed.
Task<int> ValueAfter(Task<void> wait, int value) {
    Alive alive;
    co_await wait;
    co_return value;
}

Task<int> ThrowAfter(Task<void> wait) {
    Alive alive;
    co_await wait;
    throw ArgumentException("bad argument");
}

Task<int> Twice(Task<int> inner) {
    Alive alive;
    const int value = co_await inner;
    co_return value * 2;
}

// The name is taken by value because it is needed again after the wait, when a temporary of the
// caller would be gone. events is a reference and has to outlive the coroutine.
Task<void> Record(std::vector<std::string>& events, Task<void> wait, std::string name) {
    Alive alive;
    events.push_back(name + ":before");
    co_await wait;
    events.push_back(name + ":after");
}

// Ends through cancellation of the token, and with the default token not by itself, so such a
// frame is left for Reset to free.
Task<void> Forever(CancellationToken token = {}) {
    Alive alive;
    for (;;)
        co_await NextFrame(token);
}

} // namespace

TEST_F(TaskTest, RunsSynchronouslyToItsFirstSuspension) {
    TaskCompletionSource<> source;
    // The body runs inside the call up to the first wait on an unfinished task, so "a:before" is
    // there before Record returns.
    Task<void> task = Record(events, source.Task(), "a");
    EXPECT_EQ(events, (std::vector<std::string>{"a:before"}));
    EXPECT_FALSE(task.IsCompleted());
    source.SetResult();
    EXPECT_EQ(events, (std::vector<std::string>{"a:before", "a:after"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, AwaitingACompletedTaskContinuesSynchronously) {
    // The inner task is already complete, so Twice doesn't suspend and its result of 21 * 2 is
    // ready without a Step.
    Task<int> task = Twice(Task<int>::FromResult(21));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, ResultPropagatesToTheAwaiter) {
    TaskCompletionSource<> source;
    Task<int> task = Twice(ValueAfter(source.Task(), 5));
    EXPECT_FALSE(task.IsCompleted());
    // Asking for the result too early throws instead of blocking, since the loop that could finish
    // the task runs on the same thread.
    EXPECT_THROW(task.Result(), InvalidOperationException);
    source.SetResult();
    EXPECT_EQ(task.Result(), 10);
}

TEST_F(TaskTest, ExceptionPropagatesToTheAwaiterWithItsTypeAndMessage) {
    TaskCompletionSource<> source;
    Task<int> task = Twice(ThrowAfter(source.Task()));
    // ThrowAfter resumes and throws inside this call. The exception is stored in its task,
    // rethrown at the co_await in Twice and stored again there, so it doesn't escape from
    // SetResult.
    source.SetResult();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_FALSE(task.IsCanceled());
    try {
        (void)task.Result();
        FAIL() << "Result did not rethrow";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "bad argument");
    }
}

TEST_F(TaskTest, ExceptionBeforeTheFirstSuspensionFaultsTheReturnedTask) {
    // The exception is thrown while the call is still running, yet it ends up in the returned task
    // and not with the caller.
    Task<int> task = ThrowAfter(Task<void>::CompletedTask());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), ArgumentException);
}

TEST_F(TaskTest, CancellationCancelsTheAwaitingTaskToo) {
    TaskCompletionSource<> source;
    Task<int> task = Twice(ValueAfter(source.Task(), 1));
    // Cancellation passes through both helpers as a state of its own: the outer task counts as
    // completed and canceled, but not as faulted.
    source.SetCanceled();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    try {
        (void)task.Result();
        FAIL() << "Result did not rethrow";
    } catch (const OperationCanceledException& e) {
        EXPECT_STREQ(e.what(), "The operation was canceled.");
    }
}

TEST_F(TaskTest, AwaitingATaskWithoutOperationThrows) {
    // A default-constructed task has nothing behind it to wait for. The co_await throws inside
    // Twice, so the error shows up as a fault of the returned task.
    Task<int> task = Twice(Task<int>());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), InvalidOperationException);
}

TEST_F(TaskTest, SeveralAwaitersOfOneTaskResumeInTheOrderTheyAwaited) {
    TaskCompletionSource<> source;
    // Copies of a task refer to the same operation, so both records wait on one source.
    Task<void> shared = source.Task();
    Task<void> a = Record(events, shared, "a");
    Task<void> b = Record(events, shared, "b");
    source.SetResult();
    EXPECT_EQ(events, (std::vector<std::string>{"a:before", "b:before", "a:after", "b:after"}));
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted());
}

TEST_F(TaskTest, AwaitingATemporaryMovesAMoveOnlyResult) {
    auto make = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(7); };
    auto take = [make]() -> Task<int> {
        // Awaiting a temporary moves the result out of it. A unique_ptr cannot be copied, so this
        // line compiles just because of that move.
        std::unique_ptr<int> value = co_await make();
        co_return *value;
    };
    EXPECT_EQ(take().Result(), 7);
}

// Forget

TEST_F(TaskTest, ForgetLogsAFaultWhenItHappens) {
    TaskCompletionSource<> source;
    ThrowAfter(source.Task()).Forget();
    // Nothing has failed yet. Forget leaves a watch on the task, which logs the fault in the
    // SetResult call below.
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
    source.SetResult();
    EXPECT_EQ(log.Texts(LogLevel::Exception), (std::vector<std::string>{"bad argument"}));
}

TEST_F(TaskTest, ForgetOfAnAlreadyFaultedTaskLogsOnce) {
    Task<int> task = ThrowAfter(Task<void>::CompletedTask());
    task.Forget();
    // The fault counts as reported after the first Forget, so the second adds no log entry.
    task.Forget();
    EXPECT_EQ(log.CountContaining(LogLevel::Exception, "bad argument"), 1u);
}

TEST_F(TaskTest, ForgetDoesNotLogSuccessOrCancellation) {
    TaskCompletionSource<> ok;
    TaskCompletionSource<> canceled;
    ValueAfter(ok.Task(), 1).Forget();
    ValueAfter(canceled.Task(), 1).Forget();
    ok.SetResult();
    canceled.SetCanceled();
    // Cancellation is a normal way to end, so a forgotten task that was canceled leaves the log as
    // empty as one that succeeded.
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(TaskTest, ForgottenTaskThatThrowsANonStandardExceptionIsLogged) {
    auto task = []() -> Task<void> {
        co_await NextFrame();
        // An int has no message to show, so the log gets a fixed text in its place.
        throw 42;
    };
    task().Forget();
    Step();
    EXPECT_EQ(log.Texts(LogLevel::Exception), (std::vector<std::string>{"Unknown exception."}));
}

// TaskCompletionSource

TEST_F(TaskTest, CompletionSourceResumesWaitersInsideSetResult) {
    TaskCompletionSource<int> source;
    Task<int> task = Twice(source.Task());
    source.SetResult(4);
    // Already resumed before SetResult returned, without a Step.
    EXPECT_EQ(task.Result(), 8);
}

// After a first result of 1, each way to finish the source again has to fail: the Try form returns
// false, the plain form throws, and the first result stays.
TEST_F(TaskTest, CompletionSourceFinishesOnlyOnce) {
    struct Case {
        const char* name;
        std::function<bool(TaskCompletionSource<int>&)> trySecond;
        std::function<void(TaskCompletionSource<int>&)> setSecond;
    };
    const std::vector<Case> cases = {
        {"result", [](auto& s) { return s.TrySetResult(2); }, [](auto& s) { s.SetResult(2); }},
        {"exception", [](auto& s) { return s.TrySetException(std::make_exception_ptr(IOException())); },
         [](auto& s) { s.SetException(std::make_exception_ptr(IOException())); }},
        {"canceled", [](auto& s) { return s.TrySetCanceled(); }, [](auto& s) { s.SetCanceled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> source;
        EXPECT_TRUE(source.TrySetResult(1));
        EXPECT_FALSE(c.trySecond(source));
        EXPECT_THROW(c.setSecond(source), InvalidOperationException);
        EXPECT_EQ(source.Task().Result(), 1);
    }
}

TEST_F(TaskTest, CompletionSourceExceptionReachesTheAwaiter) {
    TaskCompletionSource<int> source;
    Task<int> task = Twice(source.Task());
    source.SetException(std::make_exception_ptr(TimeoutException()));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), TimeoutException);
    // The source is already finished, yet the null argument is what gets reported, so the argument
    // has to be checked before the state.
    EXPECT_THROW(source.SetException(nullptr), ArgumentNullException);
}

TEST_F(TaskTest, WorkFinishedOnAnotherThreadCompletesOnTheLoop) {
    TaskCompletionSource<int> source;
    Task<int> task = Twice(source.Task());
    // The worker gets a copy of the source, and copies share one state. Posting moves the
    // completion to the thread that steps the loop, so the awaiting coroutine doesn't resume on
    // the worker.
    std::thread worker([source] { FrameLoop::Post([source] { source.SetResult(21); }); });
    worker.join();
    // The worker has ended, but its post is still queued, so the task stays open until Step.
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_EQ(task.Result(), 42);
}

// Coroutine frames

TEST_F(TaskTest, FrameOfATaskNobodyHoldsIsFreedWhenItEnds) {
    TaskCompletionSource<> source;
    Record(events, source.Task(), "dropped").Forget();
    // No variable holds the task, but the pending source still keeps the waiting frame, which goes
    // once the coroutine has run to its end.
    EXPECT_EQ(Alive::Count, 1);
    source.SetResult();
    EXPECT_EQ(Alive::Count, 0);
}

TEST_F(TaskTest, FramesWaitingOnADroppedCompletionSourceAreFreed) {
    Task<int> outer;
    {
        TaskCompletionSource<> source;
        outer = Twice(ValueAfter(source.Task(), 1));
        // One frame belongs to Twice and one to ValueAfter.
        EXPECT_EQ(Alive::Count, 2);
    }
    // With the source gone nothing can resume the chain, so its frames are freed although outer
    // still holds the task. That task stays unfinished for good.
    EXPECT_EQ(Alive::Count, 0);
    EXPECT_FALSE(outer.IsCompleted());
}

TEST_F(TaskTest, ResetFreesTheChainOfTasksWaitingOnTheLoop) {
    Task<int> outer = Twice(ValueAfter(Delay(100.0f), 1));
    Forever().Forget();
    // Twice, ValueAfter and Forever hold one frame each. Three steps of 0.1 leave the delay of 100
    // far from over, so all three are still waiting when Reset comes.
    EXPECT_EQ(Alive::Count, 3);
    Steps(3);
    FrameLoop::Reset();
    EXPECT_EQ(Alive::Count, 0);
    EXPECT_EQ(FrameLoop::PendingWaitCount(), 0u);
}

// WhenAll

TEST_F(TaskTest, WhenAllGivesResultsInTheGivenOrder) {
    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{first.Task(), second.Task()});
    // The second task finishes first, but its value still lands in the second place of the result.
    second.SetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    first.SetResult(1);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
}

TEST_F(TaskTest, WhenAllOfNothingEndsAtOnce) {
    // With nothing to wait for, no task would ever report its end, so the empty case has to
    // complete at once in both vector forms and the one without arguments.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll().IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenRethrowsTheFirstFault) {
    struct Case {
        const char* name;
        std::vector<char> outcomes; // 'r' result, 'f' fault, 'c' cancel, in the order the tasks are given
        TaskStatus expected;
    };
    const std::vector<Case> cases = {
        {"all succeed", {'r', 'r', 'r'}, TaskStatus::RanToCompletion},
        {"one fault", {'r', 'f', 'r'}, TaskStatus::Faulted},
        {"cancellation only", {'c', 'r'}, TaskStatus::Canceled},
        {"fault wins over an earlier cancellation", {'c', 'f'}, TaskStatus::Faulted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each element is constructed separately, so the sources don't share a state as copies of
        // one source would.
        std::vector<TaskCompletionSource<int>> sources(c.outcomes.size());
        std::vector<Task<int>> tasks;
        for (auto& source : sources)
            tasks.push_back(source.Task());
        Task<std::vector<int>> all = WhenAll(tasks);
        // Finished last to first: the whole stays running until the first task is final.
        for (std::size_t i = c.outcomes.size(); i-- > 0;) {
            // A fault or cancellation that has already happened must not end the whole early, so
            // this is checked before each remaining source finishes.
            EXPECT_FALSE(all.IsCompleted());
            if (c.outcomes[i] == 'r')
                sources[i].SetResult(static_cast<int>(i));
            if (c.outcomes[i] == 'f')
                sources[i].SetException(std::make_exception_ptr(IOException("disk")));
            if (c.outcomes[i] == 'c')
                sources[i].SetCanceled();
        }
        EXPECT_EQ(all.Status(), c.expected);
        if (c.expected == TaskStatus::Faulted) {
            EXPECT_THROW(all.Result(), IOException);
        }
    }
}

TEST_F(TaskTest, WhenAllOfMixedTasksEndsWithTheLastOne) {
    TaskCompletionSource<int> value;
    // The tasks have different result types, so this form gives no values and just reports the
    // end.
    Task<void> all = WhenAll(Delay(0.2f), value.Task(), NextFrame());
    Step();
    value.SetResult(3);
    // The next-frame wait and the value are done, but after one step of 0.1 the delay of 0.2 is
    // not. The second step ends it and the whole with it.
    EXPECT_FALSE(all.IsCompleted());
    Step();
    EXPECT_TRUE(all.IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAllOfMixedTasksRethrowsAFault) {
    Task<void> all = WhenAll(NextFrame(), ThrowAfter(NextFrame()));
    // Both waits end in this step. ThrowAfter then throws, and the whole takes over its exception
    // with the type unchanged.
    Step();
    EXPECT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), ArgumentException);
}
