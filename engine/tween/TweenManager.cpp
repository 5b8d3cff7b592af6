/*
 * Keeps shared ownership of the top-level tweens and advances them from one frame loop callback.
 * Add registers that callback when needed and appends to the list that Update walks. Killing only
 * marks a tween dead; its entry normally stays until the end of the next Update, so the other
 * methods filter the list instead of relying on its size.
 */
#include "engine/tween/TweenManager.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/runtime/FrameLoop.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace engine::tween {

namespace {

struct ManagerState {
    std::vector<TweenPtr> Running;
    bool Registered = false;
    bool Updating = false;
};

ManagerState& State() {
    static ManagerState& state = NeverDestroyed<ManagerState>();
    return state;
}

// The list is swapped out first, so on-kill callbacks that add tweens do not change the vector
// being walked.
void DropAll(ManagerState& state) {
    std::vector<TweenPtr> running;
    running.swap(state.Running);
    for (const TweenPtr& tween : running)
        tween->Kill(false);
}

// The frame loop is asked, not the flag. A set flag with the update gone means the loop lost it,
// and the tweens left over are dropped before registering again.
void EnsureRegistered(ManagerState& state) {
    if (FrameLoop::HasFrameworkUpdate(TweenManager::UpdateId))
        return;
    if (state.Registered)
        DropAll(state);
    FrameLoop::AddFrameworkUpdate(TweenManager::UpdateId,
                                  [](float scaled, float unscaled) { TweenManager::Update(scaled, unscaled); });
    state.Registered = true;
}

} // namespace

void TweenManager::Add(const TweenPtr& tween) {
    if (!tween || !tween->IsActive() || tween->InSequence())
        return;
    ManagerState& state = State();
    // Must come before the push, or the new tween could be dropped with the leftovers.
    EnsureRegistered(state);
    // A second entry would step the tween twice per frame.
    if (std::find(state.Running.begin(), state.Running.end(), tween) == state.Running.end())
        state.Running.push_back(tween);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    ManagerState& state = State();
    state.Updating = true;
    // Tweens added during the pass sit past `count` and start next frame.
    const std::size_t count = state.Running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Callbacks may add tweens and reallocate the vector, hence the index and this copied
        // pointer.
        TweenPtr tween = state.Running[i];
        if (!tween->IsPlaying() || tween->InSequence())
            continue;
        // Tested before the step so that no setter runs for a destroyed target; on-kill still
        // runs.
        if (tween->LinkLost()) {
            tween->Deactivate();
            continue;
        }
        try {
            // Each tween picks its own clock. A delta of 0 still renders a started tween and runs
            // on-update, at an unchanged time.
            tween->Goto(tween->m_Elapsed + (tween->m_Unscaled ? unscaledDelta : scaledDelta), true);
        } catch (const std::exception& e) {
            Log::Error(std::string("A tween failed and was killed: ") + e.what());
            tween->Deactivate();
        } catch (...) {
            Log::Error("A tween failed and was killed.");
            tween->Deactivate();
        }
    }
    state.Updating = false;
    // Tweens that a sequence has taken over leave the list here too.
    std::erase_if(state.Running, [](const TweenPtr& tween) { return !tween->IsActive() || tween->InSequence(); });
}

std::size_t TweenManager::ActiveCount() {
    const std::vector<TweenPtr>& running = State().Running;
    return static_cast<std::size_t>(std::count_if(running.begin(), running.end(), [](const TweenPtr& tween) {
        return tween->IsActive() && !tween->InSequence();
    }));
}

int TweenManager::KillLinked(const Object* target, bool complete) {
    if (!target)
        return 0;
    // Collected first, because callbacks run by Kill may change the running list. The result
    // counts the matches found, even if one match's callback kills another.
    std::vector<TweenPtr> matches;
    for (const TweenPtr& tween : State().Running)
        if (tween->IsActive() && !tween->InSequence() && tween->m_HasLink && tween->m_Link.Identity() == target)
            matches.push_back(tween);
    for (const TweenPtr& tween : matches)
        tween->Kill(complete);
    return static_cast<int>(matches.size());
}

// Tweens added by callbacks during the kills are not in the collected list and go on running.
int TweenManager::KillAll(bool complete) {
    std::vector<TweenPtr> matches;
    for (const TweenPtr& tween : State().Running)
        if (tween->IsActive() && !tween->InSequence())
            matches.push_back(tween);
    for (const TweenPtr& tween : matches)
        tween->Kill(complete);
    return static_cast<int>(matches.size());
}

void TweenManager::Reset() {
    ManagerState& state = State();
    DropAll(state);
    FrameLoop::RemoveFrameworkUpdate(UpdateId);
    // The next Add then registers again without another drop.
    state.Registered = false;
}

} // namespace engine::tween
