#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Identifies a registered timer; 0 is no timer (what a refused registration returns).
using TimerId = std::uint64_t;

// The engine's timer utility. Timers run in phase 3 of FrameLoop::Step, after the task continuations, in the
// order they were registered. Main thread only.
//
// A timer counts the scaled delta of each Step (the unscaled one when `unscaled`), starting with the Step after
// its registration. A one-shot timer fires once in the first Step at which its delay has passed, then is gone.
// A repeating timer fires once for every whole interval that has passed and keeps the remainder: a Step that
// covers 2.5 intervals fires it twice and leaves half an interval counted. An interval of 0 or less fires once
// per Step.
//
// An owner ties a timer to an object: once the owner has expired the timer is dropped without firing. A
// callback may cancel its own timer (a repeating one then stops catching up), cancel others or register new
// ones (which start counting with the next Step). A callback that throws is logged at exception level; a
// repeating timer stays registered.
class Timers {
public:
    using Callback = std::function<void()>;

    static TimerId AddRepeating(float interval, Callback callback, bool unscaled = false);
    static TimerId AddRepeating(float interval, Callback callback, bool unscaled, std::weak_ptr<void> owner);
    static TimerId AddOnce(float delay, Callback callback, bool unscaled = false);
    static TimerId AddOnce(float delay, Callback callback, bool unscaled, std::weak_ptr<void> owner);

    // False when the timer is not registered (already fired, cancelled, or 0).
    static bool Cancel(TimerId id);
    static bool IsActive(TimerId id);
    static void CancelAll();
    static void CancelAllRepeating();
    static std::size_t Count();

    // While refusing, a registration logs `message` as a warning and returns 0. The application framework
    // turns it on once the game entry is destroyed.
    static void SetRefuseRegistration(bool refuse, std::string message = {});
    static bool IsRefusingRegistration();

    // Drops every timer and lifts the refusal; FrameLoop::Reset does this too.
    static void Reset();
};

namespace detail {

// Called by the frame loop in phase 3 with the frame's scaled and unscaled deltas.
void TickTimers(float scaledDelta, float unscaledDelta);

// A one-shot unscaled timer that ignores the refusal, for engine/runtime's own use (CancellationTokenSource::
// CancelAfter).
TimerId AddInternalTimer(float delay, std::function<void()> callback, std::weak_ptr<void> owner);

} // namespace detail

} // namespace engine
