/*
 * Implements the awaitable frame waits as small coroutines around one LoopWait. await_ready
 * settles what can be decided at once, await_suspend hands the rest to FrameLoop, and await_resume
 * raises the stored Outcome, if there is one, inside the waiting coroutine.
 */
#include "engine/runtime/Waits.h"

#include "engine/runtime/FrameLoop.h"

namespace engine {

namespace detail {

bool LoopWait::await_ready() {
    // Tested first, so a cancelled token wins even over a predicate that already holds.
    if (Token.IsCancellationRequested()) {
        Outcome = std::make_exception_ptr(OperationCanceledException());
        return true;
    }
    if (Kind == WaitKind::WaitUntil) {
        if (!Predicate) {
            Outcome = std::make_exception_ptr(ArgumentNullException("Value cannot be null. (Parameter 'predicate')"));
            return true;
        }
        try {
            // A predicate that is true now completes the wait without suspending.
            return Predicate();
        } catch (...) {
            Outcome = std::current_exception();
            return true;
        }
    }
    // Even a Delay of 0 seconds suspends and goes through the loop.
    return false;
}

void LoopWait::await_suspend(std::coroutine_handle<> waiter) {
    FrameLoop::BeginWait(*this, waiter);
}

void LoopWait::await_resume() {
    if (Outcome)
        std::rethrow_exception(Outcome);
}

} // namespace detail

// Tasks start when called, so the wait begins here and not at the caller's co_await: Delay(1) and
// Delay(2) started together and awaited in turn take about 2 seconds, not 3.
Task<void> Delay(float seconds, CancellationToken token) {
    co_await detail::LoopWait(detail::WaitKind::Delay, seconds, {}, std::move(token));
}

Task<void> DelayRealtime(float seconds, CancellationToken token) {
    co_await detail::LoopWait(detail::WaitKind::DelayRealtime, seconds, {}, std::move(token));
}

Task<void> NextFrame(CancellationToken token) {
    co_await detail::LoopWait(detail::WaitKind::NextFrame, 0.0, {}, std::move(token));
}

Task<void> EndOfFrame(CancellationToken token) {
    co_await detail::LoopWait(detail::WaitKind::EndOfFrame, 0.0, {}, std::move(token));
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    co_await detail::LoopWait(detail::WaitKind::WaitUntil, 0.0, std::move(predicate), std::move(token));
}

} // namespace engine
