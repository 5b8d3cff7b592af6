#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct CancellationState;
}

// A callback registered on a token; Dispose removes it if it has not run yet. Dropping the registration
// without Dispose keeps the callback registered.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : m_State(std::move(state)), m_Id(id) {}
    std::weak_ptr<detail::CancellationState> m_State;
    std::uint64_t m_Id = 0;
};

// A view of a CancellationTokenSource's cancellation. The default token (None) can never be cancelled.
// Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for None.
    bool CanBeCanceled() const { return m_State != nullptr; }
    // Throws OperationCanceledException once cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs the callback when the source is cancelled, inside Cancel(), in registration order; at once when it
    // is already cancelled. Nothing happens for None. A callback that throws is logged; the others still run.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.m_State == b.m_State; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : m_State(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> m_State;
};

// Owner of a cancellation. Copies share the same cancellation (reference semantics); destroying a source does
// not cancel it. Main thread only.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(m_State); }
    bool IsCancellationRequested() const;

    // Requests cancellation once; later calls do nothing.
    void Cancel();
    // Cancels after `seconds` of unscaled time on the frame loop (at once for 0 or less), replacing an earlier
    // CancelAfter.
    void CancelAfter(float seconds);
    // Drops the registered callbacks and a pending CancelAfter. A cancellation already requested stays.
    void Dispose();

private:
    std::shared_ptr<detail::CancellationState> m_State;
};

} // namespace engine
