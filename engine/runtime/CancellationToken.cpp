/*
 * Implements cancellation around one state object that a source, its copies and its tokens share,
 * while registrations refer to it weakly. Cancel and an expired CancelAfter timer both end in
 * CancelState, which sets the flag and then runs the registered callbacks. Nothing here locks, so
 * all of it has to stay on one thread.
 */
#include "engine/runtime/CancellationToken.h"

#include "engine/runtime/OperationCanceledException.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Timers.h"

#include <utility>
#include <vector>

namespace engine {

namespace detail {

struct CancellationState {
    struct Entry {
        std::uint64_t Id;
        std::function<void()> Callback;
    };
    bool Canceled = false;
    // Starts at 1, so the id 0 of a default registration matches no entry.
    std::uint64_t NextId = 1;
    std::vector<Entry> Callbacks;
    // 0 means that no timer is pending.
    TimerId CancelAfterTimer = 0;
};

namespace {

void CancelState(const std::shared_ptr<CancellationState>& state) {
    if (state->Canceled)
        return;
    // Set before the callbacks run: a nested Cancel then returns at once, and a callback
    // registered meanwhile runs immediately instead of joining a list that is no longer visited.
    state->Canceled = true;
    if (state->CancelAfterTimer != 0) {
        Timers::Cancel(state->CancelAfterTimer);
        state->CancelAfterTimer = 0;
    }
    // Taken out first: a callback may register or dispose others.
    std::vector<CancellationState::Entry> callbacks = std::move(state->Callbacks);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    state->Callbacks.clear();
    for (const CancellationState::Entry& entry : callbacks)
        RunGuarded(entry.Callback);
}

} // namespace

} // namespace detail

void CancellationTokenRegistration::Dispose() {
    // The lock fails once all sources and tokens are gone; there is then nothing to remove.
    // Repeated calls are harmless.
    if (std::shared_ptr<detail::CancellationState> state = m_State.lock()) {
        std::erase_if(state->Callbacks, [this](const auto& entry) { return entry.Id == m_Id; });
    }
    m_State.reset();
}

bool CancellationToken::IsCancellationRequested() const {
    return m_State && m_State->Canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!m_State || !callback)
        return {};
    if (m_State->Canceled) {
        detail::RunGuarded(callback);
        return {};
    }
    const std::uint64_t id = m_State->NextId++;
    m_State->Callbacks.push_back({id, std::move(callback)});
    return CancellationTokenRegistration(m_State, id);
}

CancellationTokenSource::CancellationTokenSource() : m_State(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const {
    return m_State->Canceled;
}

void CancellationTokenSource::Cancel() {
    detail::CancelState(m_State);
}

void CancellationTokenSource::CancelAfter(float seconds) {
    if (m_State->Canceled)
        return;
    if (m_State->CancelAfterTimer != 0)
        Timers::Cancel(m_State->CancelAfterTimer);
    m_State->CancelAfterTimer = 0;
    // Written as a negation so that NaN also cancels at once.
    if (!(seconds > 0.0f)) {
        Cancel();
        return;
    }
    std::weak_ptr<detail::CancellationState> weak = m_State;
    m_State->CancelAfterTimer = detail::AddInternalTimer(
        seconds,
        [weak] {
            if (std::shared_ptr<detail::CancellationState> state = weak.lock()) {
                // This timer has already fired, so its id is cleared before CancelState would try
                // to cancel it.
                state->CancelAfterTimer = 0;
                detail::CancelState(state);
            }
        },
        m_State);
}

// The state itself stays usable: a later Cancel still sets the flag that tokens see, but the
// dropped callbacks do not run.
void CancellationTokenSource::Dispose() {
    m_State->Callbacks.clear();
    if (m_State->CancelAfterTimer != 0) {
        Timers::Cancel(m_State->CancelAfterTimer);
        m_State->CancelAfterTimer = 0;
    }
}

} // namespace engine
