/*
 * Steps an AnimatorController's state machine by the frame's time. Update picks the clock and
 * calls Advance, which takes at most one trigger transition, adds the time and then follows
 * transitions at the end of clips. Enter is the shared way into a state for triggers, clip ends
 * and Play, while Restart goes back to the default state. The controller is shared and read-only;
 * the state index, time and pending triggers belong to each animator.
 */
#include "engine/anim/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

Animator::Animator(const Animator& other)
    : Behaviour(other), m_Controller(other.m_Controller), m_UpdateMode(other.m_UpdateMode),
      m_KeepStateOnDisable(other.m_KeepStateOnDisable) {
    Restart();
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    // Reset here and not in Restart, so the count survives a disable and enable.
    m_TransitionCount = 0;
    Restart();
}

void Animator::Restart() {
    m_State = m_Controller ? m_Controller->defaultState() : -1;
    m_Time = 0.0f;
    m_Triggers.clear();
    m_LastTrigger.clear();
}

void Animator::SetTrigger(std::string_view name) {
    if (!m_Controller || !m_Controller->HasTrigger(name)) {
        Log::Warning("Animator on '" + this->name() + "' has no trigger '" + std::string(name) + "'.");
        return;
    }
    // Each name is held once, so setting a trigger twice before an update still takes one
    // transition.
    if (!IsTriggerSet(name))
        m_Triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(m_Triggers, name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(m_Triggers.begin(), m_Triggers.end(), name) != m_Triggers.end();
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = m_Controller ? m_Controller->FindState(stateName) : -1;
    if (state < 0) {
        Log::Warning("Animator on '" + name() + "' has no state '" + std::string(stateName) + "'.");
        return;
    }
    Enter(state, {});
    // Enter has just zeroed the time, so the offset is applied after it. With a length of 2
    // seconds, 0.25 starts at 0.5 seconds; a negative value starts at 0.
    m_Time = std::max(0.0f, normalizedTime) * m_Controller->states()[static_cast<std::size_t>(state)].length;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return m_State < 0 ? none : m_Controller->states()[static_cast<std::size_t>(m_State)].name;
}

float Animator::normalizedTime() const {
    if (m_State < 0)
        return 0.0f;
    const float length = m_Controller->states()[static_cast<std::size_t>(m_State)].length;
    // A clip of length 0 counts as played through, which also avoids dividing by zero.
    return length > 0.0f ? m_Time / length : 1.0f;
}

void Animator::Enter(int state, std::string trigger) {
    m_State = state;
    m_Time = 0.0f;
    m_LastTrigger = std::move(trigger);
    ++m_TransitionCount;
}

bool Animator::TakeTrigger() {
    // The first pass tries transitions from any state (from is -1), the second those leaving the
    // current state.
    for (const bool anyState : {true, false}) {
        for (const AnimatorController::Transition& transition : m_Controller->transitions()) {
            if (transition.atEnd() || (transition.from < 0) != anyState || (!anyState && transition.from != m_State))
                continue;
            if (!IsTriggerSet(transition.trigger))
                continue;
            ResetTrigger(transition.trigger);
            Enter(transition.to, transition.trigger);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float seconds) {
    if (m_State < 0)
        return;
    TakeTrigger();
    m_Time += std::max(0.0f, seconds);
    // Two states of length 0 that lead to each other would otherwise loop forever; here they stop
    // after two passes.
    const std::size_t limit = m_Controller->states().size();
    for (std::size_t pass = 0; pass < limit; ++pass) {
        const float length = m_Controller->states()[static_cast<std::size_t>(m_State)].length;
        if (m_Time < length)
            return;
        const auto& transitions = m_Controller->transitions();
        auto end = std::find_if(transitions.begin(), transitions.end(), [this](const auto& transition) {
            return transition.atEnd() && transition.from == m_State;
        });
        // With no way out the time keeps growing past the length, which lets normalizedTime exceed
        // 1.
        if (end == transitions.end())
            return;
        // Taken before Enter clears the time: 1.3 seconds in a clip of 1.0 starts the next state
        // at 0.3.
        const float beyond = m_Time - length;
        Enter(end->to, {});
        m_Time = beyond;
    }
}

void Animator::OnEnable() {
    // The first enable follows no disable, so a state chosen before it is kept.
    if (m_WasDisabled && !m_KeepStateOnDisable)
        Restart();
    m_WasDisabled = false;
}

void Animator::OnDisable() {
    m_WasDisabled = true;
}

void Animator::Update() {
    Advance(m_UpdateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace engine
