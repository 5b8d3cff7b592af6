#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

namespace detail {
class LoopWait;
}

// The process's one frame loop. All state is process-wide (static); Reset() returns it to the start for
// tests, and the test world drives it through Step().
//
// One Step(unscaledDelta) runs these phases, in this order:
//   1. Time::BeginFrame(unscaledDelta): scaled and unscaled delta, frame count.
//   2. Framework update: the callbacks added with AddFrameworkUpdate, in the order they were added, with
//      (Time::DeltaTime(), Time::UnscaledDeltaTime()).
//   3. Main-thread work: what was Post()ed before this phase began, in order; then the tasks whose wait is
//      over (NextFrame, Delay, DelayRealtime, WaitUntil, or a cancelled token), in the order they began to
//      wait; then the timers that are due (Timers).
//   4. End of frame: the tasks awaiting EndOfFrame().
// Every callback and continuation is guarded: an exception is logged at exception level with its text and
// the loop goes on, so nothing escapes Step. Work added during a phase that has already passed it in this
// frame waits for the next frame; no wait that begins during a Step ends in the same Step's phase 3, so a
// loop that awaits again cannot spin inside one frame.
class FrameLoop {
public:
    using FrameworkUpdate = std::function<void(float elapseSeconds, float realElapseSeconds)>;

    // Runs one frame. A negative or non-finite delta is logged and the frame runs with a delta of 0. A Step
    // called from inside a Step is logged and ignored.
    static void Step(float unscaledDelta);

    // Adds a framework update callback under `id`. An id already present keeps its place and takes the new
    // callback. One added during phase 2 runs from the next frame.
    static void AddFrameworkUpdate(const std::string& id, FrameworkUpdate update);
    // False when the id is not present. One removed during phase 2 before its turn does not run.
    static bool RemoveFrameworkUpdate(const std::string& id);
    static bool HasFrameworkUpdate(const std::string& id);

    // Queues work for the main thread's next phase 3. Safe to call from any thread.
    static void Post(std::function<void()> work);

    static bool IsInStep();
    // Steps run since start (or since Reset).
    static std::uint64_t StepCount();
    // Tasks currently waiting on the loop (phase 3 and end-of-frame waits).
    static std::size_t PendingWaitCount();

    // Back to the start, for tests: framework updates, posted work and timers are dropped, and the coroutines
    // waiting on the loop are destroyed (with the tasks waiting on them), so no frame outlives a test. The
    // timer registration refusal is lifted. Engine Time is not touched (Time::Reset).
    static void Reset();

private:
    friend class detail::LoopWait;
    static void BeginWait(detail::LoopWait& wait, std::coroutine_handle<> waiter);
};

} // namespace engine
