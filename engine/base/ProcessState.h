#pragma once

#include <functional>
#include <utility>

// Process-wide state: the one lifetime rule and the one reset.
//
// - A module keeps its process-wide state (registries, queues, caches, the current culture, hooks) in one State
//   object behind one accessor function: `static State& state = NeverDestroyed<State>();`. It is made on first
//   use, so no static of another file can reach it before it exists, and it is never destroyed, so destructors
//   of other statics, exit handlers and worker threads finishing late may still use it. A value without a
//   destructor (a counter, a flag, an atomic, a random engine) may be a plain function-local static instead.
// - A class's named static fields (a singleton's instance, a class's public static table) stay static data
//   members under their own names; they are destroyed at exit like any static, so no destructor reaches them.
// - Every piece of process-wide state that a run changes has one reset that brings back the state of a fresh
//   process. The engine's modules offer theirs as a Reset function that the test world calls; the framework's and
//   the game's state registers its reset with RegisterReset when it is made (ResetOnFirstUse does both for a
//   State object). Nothing but a test fixture resets process-wide state: the test world runs ResetProcessState
//   when it starts and when it ends.
namespace engine {

// Makes an object that lives until the process ends. Meant for the initialiser of a function-local static
// reference; the object stays reachable from there, so leak checkers do not report it.
template <class T, class... Args> T& NeverDestroyed(Args&&... args) {
    return *new T(std::forward<Args>(args)...);
}

// Adds the reset of state that has just been made. A reset runs once: ResetProcessState forgets it, and the state
// registers again when it is made again. Main thread only.
void RegisterReset(std::function<void()> reset);

// Registers the reset unless `registered` is set, and sets it; the flag is cleared when the reset runs. For state
// that is made in several places and registers from each.
void RegisterResetOnce(bool& registered, std::function<void()> reset);

// Runs every registered reset, newest first (state made while another was being made is reset before it), and
// forgets them. A reset that makes state again registers anew, for the next call. Only test fixtures call it.
void ResetProcessState();

// The resets now registered.
int RegisteredResetCount();

// The module's State object, made on first use and never destroyed; its reset, a fresh State (the old one is
// destroyed once the fresh one is in place), is registered when it is made and again after each reset.
template <class State> State& ResetOnFirstUse() {
    static State& state = NeverDestroyed<State>();
    static bool registered = false;
    if (!registered)
        RegisterResetOnce(registered, [] { [[maybe_unused]] State dropped = std::exchange(state, State{}); });
    return state;
}

} // namespace engine
