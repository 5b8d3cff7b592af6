#pragma once

#include <utility>

// Process-wide state: the one lifetime rule.
//
// - A module keeps its process-wide state (registries, queues, caches, the current culture, hooks) in one State
//   object behind one accessor function: `static State& state = NeverDestroyed<State>();`. It is made on first
//   use, so no static of another file can reach it before it exists, and it is never destroyed, so destructors
//   of other statics, exit handlers and worker threads finishing late may still use it. A value without a
//   destructor (a counter, a flag, an atomic, a random engine) may be a plain function-local static instead.
// - A class's named static fields (a singleton's instance, a class's public static table) stay static data
//   members under their own names; they are destroyed at exit like any static, so no destructor reaches them.
// - Every piece of process-wide state that a run changes has one reset that brings back the state of a fresh
//   process. The engine's modules offer theirs as a Reset function that the test world calls; later modules
//   register theirs once with engine::testing::RegisterReset when the state is first made. Nothing but a test
//   fixture resets process-wide state.
namespace engine {

// Makes an object that lives until the process ends. Meant for the initialiser of a function-local static
// reference; the object stays reachable from there, so leak checkers do not report it.
template <class T, class... Args> T& NeverDestroyed(Args&&... args) {
    return *new T(std::forward<Args>(args)...);
}

} // namespace engine
