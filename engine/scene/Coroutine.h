#pragma once

#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

// The body of a routine: a coroutine that waits with the awaitables of engine/runtime/Waits.h (NextFrame, EndOfFrame,
// Delay for scaled seconds, DelayRealtime for real seconds, WaitUntil), passing them the token it is given so that
// stopping the routine ends the wait. A body started with StartCoroutine runs at once up to its first wait.
using RoutineBody = std::function<Task<void>(CancellationToken token)>;

// A handle to a routine started on a behaviour.
class Coroutine {
public:
    Coroutine() = default;

    // False for the handle of a routine that could not start.
    bool IsValid() const { return m_Id != 0; }
    std::uint64_t Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }
    // Ends when the routine has finished, failed (logged) or been stopped; never faults.
    const Task<void>& Completion() const { return m_Completion; }

private:
    friend class Behaviour;
    Coroutine(std::uint64_t id, std::string name, Task<void> completion)
        : m_Id(id), m_Name(std::move(name)), m_Completion(std::move(completion)) {}

    std::uint64_t m_Id = 0;
    std::string m_Name;
    Task<void> m_Completion;
};

} // namespace engine
