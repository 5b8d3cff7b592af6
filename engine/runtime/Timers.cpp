/*
 * Keeps the registered timers in one list in registration order and counts them forward once per
 * TickTimers call. Cancelling only marks an entry; Compact erases marked entries, but not while a
 * tick is walking the list by index. Callbacks can therefore add, cancel or reset timers from
 * inside a tick. A generation number tells the running tick that Reset has replaced the list under
 * it.
 */
#include "engine/runtime/Timers.h"

#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Task.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Same tolerance as the loop's delays, so a timer and a Delay of the same length end in the same Step.
constexpr double TimeTolerance = 1e-6;

struct TimerEntry {
    TimerId Id = 0;
    Timers::Callback Callback;
    double Interval = 0.0;
    // Seconds counted so far; for a repeating timer, what is left over after the last firing.
    double Elapsed = 0.0;
    bool Repeating = false;
    bool Unscaled = false;
    // Recorded at registration, because an expired owner and no owner at all both report
    // expired().
    bool HasOwner = false;
    std::weak_ptr<void> Owner;
    // Counting starts with the Step after this one.
    std::uint64_t RegisteredStep = 0;
    bool Canceled = false;
};

struct TimerState {
    // Shared, so that an entry stays alive while its callback runs even if the list is changed.
    std::vector<std::shared_ptr<TimerEntry>> Entries;
    // Starts at 1 because 0 means no timer. Reset leaves it alone, so an id kept from before a
    // Reset can't match a newer timer.
    TimerId NextId = 1;
    bool Ticking = false;
    bool Refusing = false;
    std::string RefusalMessage;
    // Raised by each Reset; TickTimers compares it after callbacks to notice that its list is
    // gone.
    std::uint64_t Generation = 0;
};

TimerState& State() {
    static TimerState& state = NeverDestroyed<TimerState>();
    return state;
}

void Compact(TimerState& s) {
    if (!s.Ticking)
        std::erase_if(s.Entries, [](const auto& entry) { return entry->Canceled; });
}

// Compares control blocks rather than lifetime: a weak_ptr whose object has died still has its
// block and so doesn't count as empty. A timer registered with an already dead owner is thus
// dropped by the tick instead of running as ownerless.
bool IsEmptyOwner(const std::weak_ptr<void>& owner) {
    const std::weak_ptr<void> empty;
    return !owner.owner_before(empty) && !empty.owner_before(owner);
}

TimerId Add(float seconds, Timers::Callback callback, bool repeating, bool unscaled, std::weak_ptr<void> owner,
            bool ignoreRefusal) {
    TimerState& s = State();
    // Checked before the refusal, so a null callback throws even while registrations are refused.
    if (!callback)
        throw ArgumentNullException("Value cannot be null. (Parameter 'callback')");
    if (s.Refusing && !ignoreRefusal) {
        Log::Write(LogLevel::Warning, s.RefusalMessage.empty() ? "Timer registration is refused." : s.RefusalMessage);
        return 0;
    }
    auto entry = std::make_shared<TimerEntry>();
    entry->Id = s.NextId++;
    entry->Callback = std::move(callback);
    entry->Interval = seconds;
    entry->Repeating = repeating;
    entry->Unscaled = unscaled;
    // Must be read before the next line moves the owner away.
    entry->HasOwner = !IsEmptyOwner(owner);
    entry->Owner = std::move(owner);
    // TickTimers skips an entry while the step count has not passed this value, so a timer added
    // by a callback doesn't count the current frame's delta.
    entry->RegisteredStep = FrameLoop::StepCount();
    s.Entries.push_back(entry);
    return entry->Id;
}

bool OwnerGone(const TimerEntry& entry) {
    return entry.HasOwner && entry.Owner.expired();
}

void Fire(const TimerEntry& entry) {
    // The callback is run in place, not copied, so the caller must hold the entry for the whole
    // call.
    detail::RunGuarded(entry.Callback);
}

} // namespace

TimerId Timers::AddRepeating(float interval, Callback callback, bool unscaled) {
    return Add(interval, std::move(callback), true, unscaled, {}, false);
}

TimerId Timers::AddRepeating(float interval, Callback callback, bool unscaled, std::weak_ptr<void> owner) {
    return Add(interval, std::move(callback), true, unscaled, std::move(owner), false);
}

TimerId Timers::AddOnce(float delay, Callback callback, bool unscaled) {
    return Add(delay, std::move(callback), false, unscaled, {}, false);
}

TimerId Timers::AddOnce(float delay, Callback callback, bool unscaled, std::weak_ptr<void> owner) {
    return Add(delay, std::move(callback), false, unscaled, std::move(owner), false);
}

bool Timers::Cancel(TimerId id) {
    if (id == 0)
        return false;
    TimerState& s = State();
    for (const auto& entry : s.Entries) {
        // A timer whose owner has expired but which no tick has dropped yet can still be cancelled
        // with true, although IsActive already reports false for it.
        if (entry->Id == id && !entry->Canceled) {
            entry->Canceled = true;
            Compact(s);
            return true;
        }
    }
    return false;
}

bool Timers::IsActive(TimerId id) {
    if (id == 0)
        return false;
    const TimerState& s = State();
    return std::any_of(s.Entries.begin(), s.Entries.end(),
                       [id](const auto& entry) { return entry->Id == id && !entry->Canceled && !OwnerGone(*entry); });
}

void Timers::CancelAll() {
    TimerState& s = State();
    // Only entries present now are marked; a callback that calls this during a tick can register
    // new timers afterwards and they survive.
    for (const auto& entry : s.Entries)
        entry->Canceled = true;
    Compact(s);
}

void Timers::CancelAllRepeating() {
    TimerState& s = State();
    for (const auto& entry : s.Entries)
        if (entry->Repeating)
            entry->Canceled = true;
    Compact(s);
}

std::size_t Timers::Count() {
    const TimerState& s = State();
    return static_cast<std::size_t>(std::count_if(
        s.Entries.begin(), s.Entries.end(), [](const auto& entry) { return !entry->Canceled && !OwnerGone(*entry); }));
}

void Timers::SetRefuseRegistration(bool refuse, std::string message) {
    TimerState& s = State();
    s.Refusing = refuse;
    s.RefusalMessage = refuse ? std::move(message) : std::string();
}

bool Timers::IsRefusingRegistration() {
    return State().Refusing;
}

void Timers::Reset() {
    TimerState& s = State();
    ++s.Generation;
    // Moved out first: a callback's captures may touch the timers while they are destroyed.
    std::vector<std::shared_ptr<TimerEntry>> entries = std::move(s.Entries);
    s.Entries.clear();
    // A tick in progress may still hold one of these entries, so each is marked as well as
    // dropped.
    for (const auto& entry : entries)
        entry->Canceled = true;
    s.Ticking = false;
    s.Refusing = false;
    s.RefusalMessage.clear();
    // The callbacks are destroyed last, when the shared state is already back to its starting
    // values and can be used again by their destructors.
    entries.clear();
}

namespace detail {

void TickTimers(float scaledDelta, float unscaledDelta) {
    TimerState& s = State();
    const std::uint64_t step = FrameLoop::StepCount();
    const std::uint64_t generation = s.Generation;
    s.Ticking = true;
    const std::size_t count = s.Entries.size();
    // Entries appended by callbacks lie beyond the starting count. The second bound covers a list
    // that has become shorter.
    for (std::size_t i = 0; i < count && i < s.Entries.size(); ++i) {
        // A copy of the pointer, since a callback that registers a timer can reallocate the
        // vector.
        std::shared_ptr<TimerEntry> entry = s.Entries[i];
        if (entry->Canceled || entry->RegisteredStep >= step)
            continue;
        if (OwnerGone(*entry)) {
            entry->Canceled = true;
            continue;
        }
        entry->Elapsed += entry->Unscaled ? unscaledDelta : scaledDelta;
        if (!entry->Repeating) {
            // The tolerance absorbs float rounding: three deltas of 0.1f add up to about
            // 0.3000000045, just short of 0.3f at about 0.3000000119, yet the timer fires on the
            // third.
            if (entry->Elapsed + TimeTolerance >= entry->Interval) {
                // Marked before firing, so inside its own callback a one-shot timer is already
                // inactive and Cancel returns false.
                entry->Canceled = true;
                Fire(*entry);
            }
        } else if (entry->Interval <= 0.0) {
            entry->Elapsed = 0.0;
            Fire(*entry);
        } else {
            // With an interval of 0.4 and a delta of 1.0, the elapsed time goes 1.0, 0.6, 0.2: two
            // firings, with 0.2 kept for the next Step.
            while (!entry->Canceled && entry->Elapsed + TimeTolerance >= entry->Interval) {
                entry->Elapsed -= entry->Interval;
                Fire(*entry);
                // After a Reset the tick must leave at once without touching the flags, which
                // Reset has already restored.
                if (s.Generation != generation)
                    return;
                // The callback may have released the owner, which ends the catching up even if
                // more intervals are due.
                if (OwnerGone(*entry))
                    entry->Canceled = true;
            }
        }
        if (s.Generation != generation)
            return;
    }
    // Cleared before Compact, which does nothing while the flag is set.
    s.Ticking = false;
    Compact(s);
}

TimerId AddInternalTimer(float delay, std::function<void()> callback, std::weak_ptr<void> owner) {
    return Add(delay, std::move(callback), false, true, std::move(owner), true);
}

} // namespace detail

} // namespace engine
