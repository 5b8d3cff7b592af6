#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode : int {
    // Scaled game time.
    Normal = 0,
    // Real time: runs on while the game is paused by its time scale.
    UnscaledTime = 1,
};

// Runs the state machine of an AnimatorController. It draws nothing: the current state and the time spent in it
// are what a renderer reads.
//
// Each scene update while active and enabled:
// 1. At most one trigger transition is taken: transitions from any state first, then those from the current
//    state, each group in file order; the first whose trigger is set consumes the trigger and enters its target
//    at time 0.
// 2. The time in the current state grows by the frame's delta (scaled or unscaled by updateMode).
// 3. While the state has a transition at the end of its clip and the time has reached the clip's length, that
//    transition is taken and the time beyond the end carries into the next state (at most one pass round all
//    states per update, so clips of length 0 cannot spin).
// A trigger stays set until a transition takes it or ResetTrigger clears it. A disabled animator does not move;
// unless keepAnimatorStateOnDisable, enabling it again starts over in the default state with no trigger set.
class Animator final : public Behaviour {
public:
    Animator() = default;
    // The settings; the copy starts in its controller's default state.
    Animator(const Animator& other);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return m_Controller; }
    // Enters the controller's default state (no state for an empty or null controller) and clears the triggers.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    AnimatorUpdateMode updateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }
    bool keepAnimatorStateOnDisable() const { return m_KeepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool keep) { m_KeepStateOnDisable = keep; }

    // A trigger that no transition of the controller takes is logged as a warning and not set.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Enters the state at once, at normalizedTime of its clip; an unknown state is logged as a warning.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    // "" while in no state.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const { return m_State >= 0 && currentStateName() == stateName; }
    // Seconds since the current state was entered.
    float currentStateTime() const { return m_Time; }
    // Clips played through: 0.5 halfway through the first pass, 1.5 halfway through the second of a looping clip.
    float normalizedTime() const;
    // The trigger that took the latest transition; "" after a transition at the end of a clip, Play or a reset.
    const std::string& lastTrigger() const { return m_LastTrigger; }
    // Transitions taken since the controller was set, counting Play.
    int transitionCount() const { return m_TransitionCount; }

    // One update of the given seconds (what the scene update does with the frame's delta).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Enter(int state, std::string trigger);
    void Restart();
    bool TakeTrigger();

    std::shared_ptr<const AnimatorController> m_Controller;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    bool m_KeepStateOnDisable = false;

    int m_State = -1;
    float m_Time = 0.0f;
    std::vector<std::string> m_Triggers;
    std::string m_LastTrigger;
    int m_TransitionCount = 0;
    bool m_WasDisabled = false;
};

} // namespace engine
