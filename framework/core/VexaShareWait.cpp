/*
 * Hands out shared wait objects from one process-wide State and turns them into engine tasks when
 * awaited. Requests pass through TheState, which also arranges the reset, and then through a Made
 * overload, which creates an item on first demand and returns the same pointer afterwards. An item
 * holds just its kind and duration, so several routines can await one at once.
 */
#include "framework/core/VexaShareWait.h"

#include "engine/base/ProcessState.h"
#include "engine/runtime/Waits.h"

namespace {

struct State {
    VexaShareWait::WaitPtr EndOfFrame;
    VexaShareWait::WaitPtr FixedUpdate;
    VexaShareWait::WaitTable Seconds;
    VexaShareWait::WaitTable Realtime;
    bool ResetRegistered = false;
};

State& TheState() {
    static State& state = engine::NeverDestroyed<State>();
    // The registry forgets its resets once it has run them, so the state registers again after each reset.
    if (!state.ResetRegistered) {
        state.ResetRegistered = true;
        engine::RegisterReset(&VexaShareWait::Reset);
    }
    return state;
}

// The slot is taken by reference so that the new item stays in State. Its 0.0f is a filler: Wait
// does not read the duration for these two kinds.
VexaShareWait::WaitPtr Made(VexaShareWait::WaitPtr& slot, VexaShareWaitItem::Kind kind) {
    if (!slot)
        slot = std::make_shared<const VexaShareWaitItem>(kind, 0.0f);
    return slot;
}

// Durations are compared as exact floats: two requests for 0.5f share one item, while 0.25f adds
// another entry that stays until Reset.
VexaShareWait::WaitPtr Made(VexaShareWait::WaitTable& table, VexaShareWaitItem::Kind kind, float seconds) {
    if (const auto* found = table.Find(seconds))
        return *found;
    table.Set(seconds, std::make_shared<const VexaShareWaitItem>(kind, seconds));
    return *table.Find(seconds);
}

} // namespace

engine::Task<void> VexaShareWaitItem::Wait(engine::CancellationToken token) const {
    switch (mKind) {
    case Kind::EndOfFrame:
        return engine::EndOfFrame(std::move(token));
    case Kind::FixedUpdate:
        return engine::NextFrame(std::move(token));
    case Kind::Seconds:
        return engine::Delay(mSeconds, std::move(token));
    case Kind::Realtime:
        // Leaves the switch for the return below it, so the function ends in a return on every
        // path.
        break;
    }
    return engine::DelayRealtime(mSeconds, std::move(token));
}

VexaShareWait::WaitPtr VexaShareWait::EndOfFrame() {
    return Made(TheState().EndOfFrame, VexaShareWaitItem::Kind::EndOfFrame);
}

VexaShareWait::WaitPtr VexaShareWait::FixedUpdate() {
    return Made(TheState().FixedUpdate, VexaShareWaitItem::Kind::FixedUpdate);
}

VexaShareWait::WaitPtr VexaShareWait::ForSeconds(float seconds) {
    return Made(TheState().Seconds, VexaShareWaitItem::Kind::Seconds, seconds);
}

VexaShareWait::WaitPtr VexaShareWait::ForRealtime(float seconds) {
    return Made(TheState().Realtime, VexaShareWaitItem::Kind::Realtime, seconds);
}

const VexaShareWait::WaitTable& VexaShareWait::Seconds() {
    return TheState().Seconds;
}

const VexaShareWait::WaitTable& VexaShareWait::Realtime() {
    return TheState().Realtime;
}

void VexaShareWait::Reset() {
    // Assigning a fresh State also clears ResetRegistered, which makes the next request register
    // again. Waits already handed out stay valid through their shared pointers, but later requests
    // get new objects.
    TheState() = {};
}
