#pragma once

#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

class FrameLoop;

namespace detail {

enum class WaitKind : int { NextFrame, Delay, DelayRealtime, WaitUntil, EndOfFrame };

// Suspends a coroutine on the frame loop. The loop reads the request and writes the outcome through this
// object, which lives in the waiting coroutine's frame until it resumes.
class LoopWait {
public:
    LoopWait(WaitKind kind, double seconds, std::function<bool()> predicate, CancellationToken token)
        : Kind(kind), Seconds(seconds), Predicate(std::move(predicate)), Token(std::move(token)) {}

    bool await_ready();
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume();

    WaitKind Kind;
    double Seconds;
    std::function<bool()> Predicate;
    CancellationToken Token;
    // Set before resuming when the wait ends with a cancellation or a failed predicate.
    std::exception_ptr Outcome;
};

} // namespace detail

// Waits on the frame loop. Each starts at once; awaiting a token that is already cancelled ends at once with
// OperationCanceledException. A token cancelled during the wait ends it in the next Step's phase 3 (phase 4
// for EndOfFrame) with OperationCanceledException.

// Ends in the first Step's phase 3 at which `seconds` of scaled game time have passed since the call (at the
// earliest in the next Step). Does not end while the time scale is 0.
Task<void> Delay(float seconds, CancellationToken token = CancellationToken::None());
// The same on unscaled time; unaffected by the time scale.
Task<void> DelayRealtime(float seconds, CancellationToken token = CancellationToken::None());
// Ends in the next Step's phase 3.
Task<void> NextFrame(CancellationToken token = CancellationToken::None());
// Ends in phase 4 of the current Step when called during phases 1 to 3; otherwise (between Steps, or from
// phase 4 itself) in phase 4 of the next Step.
Task<void> EndOfFrame(CancellationToken token = CancellationToken::None());
// Ends at once when the predicate already holds; otherwise the predicate is tested once per Step in phase 3
// and the wait ends the first time it holds. A predicate that throws ends the wait with its exception.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = CancellationToken::None());

} // namespace engine
