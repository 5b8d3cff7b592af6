#pragma once

#include "engine/runtime/Task.h"

#include <exception>
#include <memory>
#include <utility>

namespace engine {

namespace detail {

// Shared by the copies of one completion source; the last copy going away unfinished abandons the task.
template <class T> struct CompletionCore {
    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
    CompletionCore() = default;
    CompletionCore(const CompletionCore&) = delete;
    CompletionCore& operator=(const CompletionCore&) = delete;
    ~CompletionCore() {
        if (!State->IsCompleted())
            State->Abandon();
    }
};

} // namespace detail

// A task finished by hand, typically from a callback or from work posted back to the main thread.
//
// Continuations run synchronously: the coroutines awaiting Task() resume inside SetResult / SetException /
// SetCanceled, before it returns, in the order they started waiting. Copies of a source share one task.
// When the last copy goes away before the task is final, the coroutines waiting on it are destroyed (they
// could never resume). Completing is const: a source captured by value in a callback can still finish its task.
// Main thread only.
template <class T> class TaskCompletionSource {
public:
    TaskCompletionSource() : m_Core(std::make_shared<detail::CompletionCore<T>>()) {}

    engine::Task<T> Task() const { return engine::Task<T>(m_Core->State); }

    // The Set forms throw InvalidOperationException when the task is already final; the TrySet forms answer
    // false instead.
    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) const {
        if (!TrySetResult(std::move(value)))
            ThrowAlreadyFinal();
    }
    void SetResult() const requires std::is_void_v<T> {
        if (!TrySetResult())
            ThrowAlreadyFinal();
    }
    void SetException(std::exception_ptr exception) const {
        if (!TrySetException(std::move(exception)))
            ThrowAlreadyFinal();
    }
    void SetCanceled() const {
        if (!TrySetCanceled())
            ThrowAlreadyFinal();
    }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) const {
        if (m_Core->State->IsCompleted())
            return false;
        m_Core->State->Value.emplace(std::move(value));
        return Finish(nullptr);
    }
    bool TrySetResult() const requires std::is_void_v<T> { return Finish(nullptr); }
    // A null exception is refused with ArgumentNullException.
    bool TrySetException(std::exception_ptr exception) const {
        if (!exception)
            throw ArgumentNullException("Value cannot be null. (Parameter 'exception')");
        return Finish(std::move(exception));
    }
    bool TrySetCanceled() const { return Finish(std::make_exception_ptr(OperationCanceledException())); }

private:
    bool Finish(std::exception_ptr exception) const {
        // Keeps the state alive while continuations run, even if one of them drops the last source.
        std::shared_ptr<detail::TaskState<T>> state = m_Core->State;
        std::vector<std::coroutine_handle<>> continuations;
        if (!state->Finish(std::move(exception), continuations))
            return false;
        state->RunContinuations(std::move(continuations));
        return true;
    }
    [[noreturn]] static void ThrowAlreadyFinal() {
        throw InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }

    std::shared_ptr<detail::CompletionCore<T>> m_Core;
};

} // namespace engine
