#pragma once

#include "engine/runtime/Task.h"

#include <exception>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// Remembers how the awaited tasks ended: the first fault wins over any cancellation.
struct WhenAllOutcome {
    std::exception_ptr FirstFault;
    std::exception_ptr FirstCancellation;

    template <class T> void Observe(const Task<T>& task) {
        if (task.IsFaulted() && !FirstFault)
            FirstFault = task.Exception();
        if (task.IsCanceled() && !FirstCancellation)
            FirstCancellation = task.Exception();
    }
    void RethrowIfFailed() const {
        if (FirstFault)
            std::rethrow_exception(FirstFault);
        if (FirstCancellation)
            std::rethrow_exception(FirstCancellation);
    }
};

template <class T> Task<void> AwaitQuietly(Task<T> task) {
    try {
        co_await task;
    } catch (...) {
        // Read back by WhenAllOutcome once every task is final.
    }
}

} // namespace detail

// Ends when every task is final. It then gives their results in the given order, or rethrows the first
// fault in the given order; with no fault but a cancellation, it is canceled. An empty list ends at once.
// A task that has no operation fails the whole with InvalidOperationException.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks)
        if (!task.IsValid())
            throw InvalidOperationException("The task has no operation.");
    detail::WhenAllOutcome outcome;
    for (const Task<T>& task : tasks) {
        co_await detail::AwaitQuietly(task);
        outcome.Observe(task);
    }
    outcome.RethrowIfFailed();
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks)
        results.push_back(task.Result());
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    for (const Task<void>& task : tasks)
        if (!task.IsValid())
            throw InvalidOperationException("The task has no operation.");
    detail::WhenAllOutcome outcome;
    for (const Task<void>& task : tasks) {
        co_await detail::AwaitQuietly(task);
        outcome.Observe(task);
    }
    outcome.RethrowIfFailed();
}

// Tasks of any result types; the results are not collected.
template <class... Ts> Task<void> WhenAll(Task<Ts>... tasks) {
    std::vector<Task<void>> waits;
    waits.reserve(sizeof...(Ts));
    (waits.push_back(detail::AwaitQuietly(tasks)), ...);
    detail::WhenAllOutcome outcome;
    for (const Task<void>& wait : waits)
        co_await wait;
    (outcome.Observe(tasks), ...);
    outcome.RethrowIfFailed();
}

} // namespace engine
