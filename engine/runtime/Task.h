#pragma once

#include "engine/base/Exception.h"
#include "engine/runtime/OperationCanceledException.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class TaskStatus : int { Running = 0, RanToCompletion = 1, Faulted = 2, Canceled = 3 };

template <class T = void> class Task;

template <class T = void> class TaskCompletionSource;

namespace detail {

// The outcome of a task, shared by the coroutine (or completion source) that produces it and every Task
// handle that refers to it. The coroutine frame owns itself and is freed when it finishes, so a task nobody
// awaits leaks nothing.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const { return m_Status; }
    bool IsCompleted() const { return m_Status != TaskStatus::Running; }
    const std::exception_ptr& Exception() const { return m_Exception; }

    // Moves to the final state: canceled when the exception is an OperationCanceledException, faulted for any
    // other exception, ran to completion without one. Returns the waiting coroutines; the caller resumes them
    // through RunContinuations once it is safe to do so. False when the state was already final.
    bool Finish(std::exception_ptr exception, std::vector<std::coroutine_handle<>>& continuations);
    // Resumes the given coroutines in the order they started waiting, then logs a forgotten fault.
    void RunContinuations(std::vector<std::coroutine_handle<>> continuations) noexcept;

    // Resumes `waiter` when the state becomes final. A state that can never become final (abandoned) destroys
    // the waiter instead, since it could never resume.
    void AddContinuation(std::coroutine_handle<> waiter);

    // The producer went away without finishing (its frame was destroyed while suspended, or the last
    // completion source was dropped): every coroutine waiting here is destroyed, which frees the chain of
    // awaiters above it.
    void Abandon() noexcept;
    bool IsAbandoned() const { return m_Abandoned; }

    // Nobody awaits this task: a fault is logged when it happens (or now, when it already has).
    void Forget() noexcept;

    // Rethrows the fault or the cancellation.
    void RethrowIfFailed() const;

private:
    void LogForgottenFault() noexcept;

    TaskStatus m_Status = TaskStatus::Running;
    std::exception_ptr m_Exception;
    std::vector<std::coroutine_handle<>> m_Continuations;
    bool m_Forgotten = false;
    bool m_FaultLogged = false;
    bool m_Abandoned = false;
};

template <class T> class TaskState : public TaskStateBase {
public:
    std::optional<T> Value;
};

template <> class TaskState<void> : public TaskStateBase {};

// Logs an exception that nothing else will see, with its text, at exception level.
void LogEscapedException(const std::exception_ptr& exception) noexcept;

// Calls `work`; whatever it throws (a std::exception or anything else) is logged by LogEscapedException and goes
// no further. The guard of every hook the engine calls on someone else's behalf.
template <class F> void RunGuarded(F&& work) noexcept {
    try {
        work();
    } catch (...) {
        LogEscapedException(std::current_exception());
    }
}

// Waiting for another task. Resumes synchronously when the task is already final.
template <class T, bool MoveResult> class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : m_State(std::move(state)) {}

    bool await_ready() const { return m_State->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter) { m_State->AddContinuation(waiter); }
    T await_resume() {
        m_State->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            // A temporary task that nobody else holds gives its result away; otherwise it is copied so that
            // other holders can still read it. A result that cannot be copied is always moved.
            if constexpr (MoveResult && !std::is_copy_constructible_v<T>) {
                return std::move(*m_State->Value);
            } else if constexpr (MoveResult) {
                if (m_State.use_count() == 1)
                    return std::move(*m_State->Value);
                return *m_State->Value;
            } else {
                return *m_State->Value;
            }
        }
    }

private:
    std::shared_ptr<TaskState<T>> m_State;
};

// Frees the coroutine frame first and resumes the awaiters afterwards, so that an awaiter which finishes its
// own work never finds this frame still alive.
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> self) noexcept {
        std::shared_ptr<TaskState<typename Promise::ValueType>> state = self.promise().m_State;
        std::vector<std::coroutine_handle<>> continuations;
        state->Finish(std::move(self.promise().m_Exception), continuations);
        self.destroy();
        state->RunContinuations(std::move(continuations));
    }
    void await_resume() const noexcept {}
};

template <class T> class TaskPromiseBase {
public:
    using ValueType = T;

    TaskPromiseBase() : m_State(std::make_shared<TaskState<T>>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        if (!m_State->IsCompleted())
            m_State->Abandon();
    }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { m_Exception = std::current_exception(); }

protected:
    friend struct TaskFinalAwaiter;
    std::shared_ptr<TaskState<T>> m_State;
    std::exception_ptr m_Exception;
};

template <class T> class TaskPromise : public TaskPromiseBase<T> {
public:
    template <class U = T>
    requires std::is_constructible_v<T, U&&>
    void return_value(U&& value) { this->m_State->Value.emplace(std::forward<U>(value)); }
};

template <> class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() const noexcept {}
};

} // namespace detail

// An asynchronous operation written as a C++20 coroutine. It starts at once and runs synchronously to its
// first suspension; the frame loop or a completion source resumes it. A Task is a shared handle to the
// outcome: copies refer to the same operation, and dropping every handle does not stop it.
// Main thread only.
//
// `co_await task` continues synchronously when the task is final, otherwise when it becomes final (inside the
// code that finishes it). The result is returned, a fault rethrown, a cancellation rethrown as
// OperationCanceledException (which cancels the awaiting task too unless it catches it).
template <class T> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // A task without an operation: not completed, and awaiting it throws InvalidOperationException.
    Task() = default;

    bool IsValid() const { return m_State != nullptr; }
    TaskStatus Status() const { return m_State ? m_State->Status() : TaskStatus::Running; }
    // True once the task is final, whichever way it ended.
    bool IsCompleted() const { return m_State && m_State->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The fault or cancellation; null otherwise.
    std::exception_ptr Exception() const { return m_State ? m_State->Exception() : nullptr; }

    // The result of a task that ran to completion. Rethrows a fault or cancellation; a task still running
    // throws InvalidOperationException (there is no blocking wait on the main thread).
    decltype(auto) Result() const {
        CheckFinal();
        m_State->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>)
            return static_cast<const T&>(*m_State->Value);
    }

    // Lets the task run with nobody awaiting it; a fault that escapes it is logged at exception level. A
    // cancellation is not logged.
    void Forget() const {
        if (m_State)
            m_State->Forget();
    }

    detail::TaskAwaiter<T, false> operator co_await() const& {
        CheckValid();
        return detail::TaskAwaiter<T, false>(m_State);
    }
    detail::TaskAwaiter<T, true> operator co_await() && {
        CheckValid();
        return detail::TaskAwaiter<T, true>(std::move(m_State));
    }

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->Value.emplace(std::move(value));
        return FromFinishedState(std::move(state), nullptr);
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        return FromFinishedState(std::make_shared<detail::TaskState<T>>(), nullptr);
    }
    static Task FromException(std::exception_ptr exception) {
        return FromFinishedState(std::make_shared<detail::TaskState<T>>(), std::move(exception));
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

    friend bool operator==(const Task& a, const Task& b) { return a.m_State == b.m_State; }

private:
    friend class detail::TaskPromiseBase<T>;
    friend class TaskCompletionSource<T>;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_State(std::move(state)) {}

    static Task FromFinishedState(std::shared_ptr<detail::TaskState<T>> state, std::exception_ptr exception) {
        std::vector<std::coroutine_handle<>> none;
        state->Finish(std::move(exception), none);
        return Task(std::move(state));
    }
    void CheckValid() const {
        if (!m_State)
            throw InvalidOperationException("The task has no operation.");
    }
    void CheckFinal() const {
        CheckValid();
        if (!m_State->IsCompleted())
            throw InvalidOperationException("The task has not completed yet.");
    }

    std::shared_ptr<detail::TaskState<T>> m_State;
};

template <class T> Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    return Task<T>(m_State);
}

} // namespace engine
