/*
 * Carries a task from running to its one final status and deals with the coroutines waiting on it.
 * Finish records the outcome and hands the waiters back unresumed, so the caller can free its own
 * frame before RunContinuations wakes them. Abandon is the other ending: the waiters are destroyed
 * and the status stays Running.
 */
#include "engine/runtime/Task.h"

#include "engine/base/Log.h"

namespace engine::detail {

namespace {

bool IsCancellation(const std::exception_ptr& exception) {
    // An exception_ptr doesn't reveal its type, so it has to be rethrown and caught. It must not
    // be null; Finish checks that first.
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void LogEscapedException(const std::exception_ptr& exception) noexcept {
    try {
        // The inner handlers can throw while logging. Without the outer try that would leave a
        // noexcept function and terminate the process.
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& e) {
            Log::Write(LogLevel::Exception, e.what());
        } catch (...) {
            Log::Write(LogLevel::Exception, "Unknown exception.");
        }
    } catch (...) {
        // The log itself failed; there is nowhere left to report to.
    }
}

bool TaskStateBase::Finish(std::exception_ptr exception, std::vector<std::coroutine_handle<>>& continuations) {
    if (IsCompleted())
        return false;
    if (!exception)
        m_Status = TaskStatus::RanToCompletion;
    else
        m_Status = IsCancellation(exception) ? TaskStatus::Canceled : TaskStatus::Faulted;
    m_Exception = std::move(exception);
    continuations = std::move(m_Continuations);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    m_Continuations.clear();
    return true;
}

void TaskStateBase::RunContinuations(std::vector<std::coroutine_handle<>> continuations) noexcept {
    // A resumed coroutine keeps its own exceptions, so resume() does not throw.
    for (std::coroutine_handle<> waiter : continuations)
        waiter.resume();
    if (m_Forgotten)
        LogForgottenFault();
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> waiter) {
    if (m_Abandoned) {
        waiter.destroy();
        return;
    }
    m_Continuations.push_back(waiter);
}

void TaskStateBase::Abandon() noexcept {
    // Set before any waiter is destroyed, so a coroutine that starts waiting during the teardown
    // is destroyed too instead of being stored.
    m_Abandoned = true;
    std::vector<std::coroutine_handle<>> waiters = std::move(m_Continuations);
    m_Continuations.clear();
    for (std::coroutine_handle<> waiter : waiters)
        waiter.destroy();
}

void TaskStateBase::Forget() noexcept {
    m_Forgotten = true;
    if (IsCompleted())
        LogForgottenFault();
}

void TaskStateBase::RethrowIfFailed() const {
    if (m_Exception)
        std::rethrow_exception(m_Exception);
}

void TaskStateBase::LogForgottenFault() noexcept {
    // Cancellations pass silently, and the flag keeps a second Forget from logging the same fault
    // again.
    if (m_Status != TaskStatus::Faulted || m_FaultLogged)
        return;
    m_FaultLogged = true;
    LogEscapedException(m_Exception);
}

} // namespace engine::detail
