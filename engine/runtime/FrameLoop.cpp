#include "engine/runtime/FrameLoop.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Time.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Timers.h"
#include "engine/runtime/Waits.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Float frame deltas summed up rarely land exactly on a decimal duration; this keeps a wait of 1 s over
// sixty frames of 1/60 s from slipping to a sixty-first frame.
constexpr double TimeTolerance = 1e-6;

struct PendingWait {
    detail::LoopWait* Wait = nullptr;
    std::coroutine_handle<> Waiter;
    // The first Step whose phase may end the wait.
    std::uint64_t FirstStep = 0;
    // Loop clock reading at which a delay is over.
    double Deadline = 0.0;
    bool Done = false;
};

struct UpdateEntry {
    std::string Id;
    FrameLoop::FrameworkUpdate Update;
    bool Removed = false;
};

struct LoopState {
    std::vector<UpdateEntry> Updates;
    bool RunningUpdates = false;

    std::mutex PostMutex;
    std::vector<std::function<void()>> Posts;

    std::vector<PendingWait> Waits;
    std::vector<PendingWait> EndOfFrameWaits;

    std::uint64_t Steps = 0;
    bool InStep = false;
    bool InEndOfFrame = false;
    // Sums of the frame deltas, in double so that long sessions keep their precision.
    double ScaledClock = 0.0;
    double UnscaledClock = 0.0;
    // Bumped by Reset so that a phase in progress stops touching state that was dropped under it.
    std::uint64_t Generation = 0;
};

// Never destroyed: coroutines still waiting when the process exits stay reachable instead of being torn down
// in static destruction order.
LoopState& State() {
    static LoopState& state = NeverDestroyed<LoopState>();
    return state;
}

void BeginTime(float unscaledDelta) {
    try {
        Time::BeginFrame(unscaledDelta);
        return;
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Error, std::string("Invalid frame delta; the frame runs with a delta of 0. ") + e.what());
    } catch (...) {
        Log::Write(LogLevel::Error, "Invalid frame delta; the frame runs with a delta of 0.");
    }
    detail::RunGuarded([] { Time::BeginFrame(0.0f); });
}

void RunFrameworkUpdates(LoopState& s, float delta, float realDelta, std::uint64_t generation) {
    s.RunningUpdates = true;
    const std::size_t count = s.Updates.size();
    for (std::size_t i = 0; i < count && i < s.Updates.size(); ++i) {
        if (s.Updates[i].Removed)
            continue;
        // A copy, since the callback may replace or remove itself.
        FrameLoop::FrameworkUpdate update = s.Updates[i].Update;
        detail::RunGuarded([&] { update(delta, realDelta); });
        if (s.Generation != generation)
            return;
    }
    s.RunningUpdates = false;
    std::erase_if(s.Updates, [](const UpdateEntry& entry) { return entry.Removed; });
}

void RunPosts(LoopState& s, std::uint64_t generation) {
    std::vector<std::function<void()>> posts;
    {
        std::lock_guard<std::mutex> lock(s.PostMutex);
        posts.swap(s.Posts);
    }
    for (std::function<void()>& work : posts) {
        detail::RunGuarded(work);
        if (s.Generation != generation)
            return;
    }
}

// True when the wait is over; a cancellation or failed predicate is stored as its outcome.
bool IsOver(const LoopState& s, const PendingWait& pending) {
    detail::LoopWait& wait = *pending.Wait;
    if (wait.Token.IsCancellationRequested()) {
        wait.Outcome = std::make_exception_ptr(OperationCanceledException());
        return true;
    }
    switch (wait.Kind) {
    case detail::WaitKind::NextFrame:
    case detail::WaitKind::EndOfFrame:
        return true;
    case detail::WaitKind::Delay:
        return s.ScaledClock + TimeTolerance >= pending.Deadline;
    case detail::WaitKind::DelayRealtime:
        return s.UnscaledClock + TimeTolerance >= pending.Deadline;
    case detail::WaitKind::WaitUntil:
        try {
            return wait.Predicate();
        } catch (...) {
            wait.Outcome = std::current_exception();
            return true;
        }
    }
    return false;
}

// Resumes the waits of `list` that are over, in the order they began. Resumed coroutines may begin new waits
// (appended, and not yet eligible), so the list is walked by index.
void ResumeWaits(LoopState& s, std::vector<PendingWait>& list, std::uint64_t generation) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (list[i].Done || list[i].FirstStep > s.Steps)
            continue;
        const bool over = IsOver(s, list[i]);
        if (s.Generation != generation)
            return;
        if (!over)
            continue;
        list[i].Done = true;
        std::coroutine_handle<> waiter = list[i].Waiter;
        waiter.resume();
        if (s.Generation != generation)
            return;
    }
    std::erase_if(list, [](const PendingWait& pending) { return pending.Done; });
}

} // namespace

void FrameLoop::Step(float unscaledDelta) {
    LoopState& s = State();
    if (s.InStep) {
        Log::Write(LogLevel::Error, "FrameLoop::Step was called during a Step; the call is ignored.");
        return;
    }
    s.InStep = true;
    struct StepScope {
        LoopState& s;
        ~StepScope() {
            s.InStep = false;
            s.InEndOfFrame = false;
            s.RunningUpdates = false;
        }
    } scope{s};
    ++s.Steps;
    const std::uint64_t generation = s.Generation;

    // 1. Time.
    BeginTime(unscaledDelta);
    const float delta = Time::DeltaTime();
    const float realDelta = Time::UnscaledDeltaTime();
    s.ScaledClock += delta;
    s.UnscaledClock += realDelta;

    // 2. Framework update.
    RunFrameworkUpdates(s, delta, realDelta, generation);
    if (s.Generation != generation)
        return;

    // 3. Main-thread posts, task continuations, timers.
    RunPosts(s, generation);
    if (s.Generation != generation)
        return;
    ResumeWaits(s, s.Waits, generation);
    if (s.Generation != generation)
        return;
    detail::RunGuarded([&] { detail::TickTimers(delta, realDelta); });
    if (s.Generation != generation)
        return;

    // 4. End of frame.
    s.InEndOfFrame = true;
    ResumeWaits(s, s.EndOfFrameWaits, generation);
}

void FrameLoop::AddFrameworkUpdate(const std::string& id, FrameworkUpdate update) {
    LoopState& s = State();
    for (UpdateEntry& entry : s.Updates) {
        if (!entry.Removed && entry.Id == id) {
            entry.Update = std::move(update);
            return;
        }
    }
    s.Updates.push_back(UpdateEntry{id, std::move(update), false});
}

bool FrameLoop::RemoveFrameworkUpdate(const std::string& id) {
    LoopState& s = State();
    for (UpdateEntry& entry : s.Updates) {
        if (!entry.Removed && entry.Id == id) {
            entry.Removed = true;
            if (!s.RunningUpdates)
                std::erase_if(s.Updates, [](const UpdateEntry& e) { return e.Removed; });
            return true;
        }
    }
    return false;
}

bool FrameLoop::HasFrameworkUpdate(const std::string& id) {
    const LoopState& s = State();
    return std::any_of(s.Updates.begin(), s.Updates.end(),
                       [&](const UpdateEntry& entry) { return !entry.Removed && entry.Id == id; });
}

void FrameLoop::Post(std::function<void()> work) {
    if (!work)
        return;
    LoopState& s = State();
    std::lock_guard<std::mutex> lock(s.PostMutex);
    s.Posts.push_back(std::move(work));
}

bool FrameLoop::IsInStep() {
    return State().InStep;
}

std::uint64_t FrameLoop::StepCount() {
    return State().Steps;
}

std::size_t FrameLoop::PendingWaitCount() {
    const LoopState& s = State();
    auto waiting = [](const PendingWait& pending) { return !pending.Done; };
    return static_cast<std::size_t>(std::count_if(s.Waits.begin(), s.Waits.end(), waiting) +
                                    std::count_if(s.EndOfFrameWaits.begin(), s.EndOfFrameWaits.end(), waiting));
}

void FrameLoop::BeginWait(detail::LoopWait& wait, std::coroutine_handle<> waiter) {
    LoopState& s = State();
    PendingWait pending;
    pending.Wait = &wait;
    pending.Waiter = waiter;
    pending.FirstStep = s.Steps + 1;
    switch (wait.Kind) {
    case detail::WaitKind::Delay:
        pending.Deadline = s.ScaledClock + wait.Seconds;
        break;
    case detail::WaitKind::DelayRealtime:
        pending.Deadline = s.UnscaledClock + wait.Seconds;
        break;
    case detail::WaitKind::EndOfFrame:
        if (s.InStep && !s.InEndOfFrame)
            pending.FirstStep = s.Steps;
        s.EndOfFrameWaits.push_back(pending);
        return;
    default:
        break;
    }
    s.Waits.push_back(pending);
}

void FrameLoop::Reset() {
    LoopState& s = State();
    ++s.Generation;
    // Destroying a waiting coroutine runs destructors that may post work, add updates or begin timers; repeat
    // until nothing is left.
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<PendingWait> waits = std::move(s.Waits);
        std::vector<PendingWait> endOfFrameWaits = std::move(s.EndOfFrameWaits);
        std::vector<UpdateEntry> updates = std::move(s.Updates);
        std::vector<std::function<void()>> posts;
        s.Waits.clear();
        s.EndOfFrameWaits.clear();
        s.Updates.clear();
        {
            std::lock_guard<std::mutex> lock(s.PostMutex);
            posts.swap(s.Posts);
        }
        const bool empty =
            waits.empty() && endOfFrameWaits.empty() && updates.empty() && posts.empty() && Timers::Count() == 0;
        for (PendingWait& pending : waits)
            if (!pending.Done)
                pending.Waiter.destroy();
        for (PendingWait& pending : endOfFrameWaits)
            if (!pending.Done)
                pending.Waiter.destroy();
        updates.clear();
        posts.clear();
        Timers::Reset();
        if (empty)
            break;
    }
    s.RunningUpdates = false;
    s.Steps = 0;
    s.ScaledClock = 0.0;
    s.UnscaledClock = 0.0;
}

} // namespace engine
