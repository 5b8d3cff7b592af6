/*
 * Builds the state and transition tables of a controller from JSON text, a JSON value or a file.
 * Every route ends in ReadFrom or, when the file can not be opened, in an empty controller, so
 * callers get a non-null result that carries its source as its name. Read checks the input as it
 * goes and throws at the first bad value; ReadJson catches that and logs it. State names are
 * resolved to indices here, so an animator can follow transitions without looking names up.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimJson.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

using anim::detail::Json;
using anim::detail::JsonException;

// Turns a missing state into an exception naming the place, where FindState answers -1. Without
// the check, a misspelt "from" would pass for a transition from any state.
int StateIndex(const AnimatorController& controller, const std::string& name, const std::string& where) {
    const int index = controller.FindState(name);
    if (index < 0)
        throw JsonException(where + ": no state is named '" + name + "'");
    return index;
}

} // namespace

template <class Input>
std::shared_ptr<AnimatorController> AnimatorController::ReadFrom(const Input& input, const std::string& source) {
    auto controller = std::make_shared<AnimatorController>();
    const bool read = anim::detail::ReadJson(input, "Animator controller", source,
                                             [&controller](const Json& root) { controller->Read(root); });
    // Read may throw after storing some states, so a failed controller is dropped for a fresh one
    // and never handed out half filled.
    return Named(read ? std::move(controller) : std::make_shared<AnimatorController>(), source);
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json, const std::string& source) {
    return ReadFrom(json, source);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const engine::json::Json& root,
                                                                 const std::string& source) {
    return ReadFrom(root, source);
}

void AnimatorController::Read(const engine::json::Json& root) {
    anim::detail::RequireObject(root, "the controller");
    const Json& states = anim::detail::Array(root, "states", "the controller");
    if (states.empty())
        throw JsonException("the controller has no states");
    // States are read first because the default state and the transitions refer to them by name.
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string where = "states[" + std::to_string(i) + "]";
        anim::detail::RequireObject(states[i], where);
        State state;
        state.name = anim::detail::Text(states[i], "name", where, true);
        // "*" is reserved, since "from" uses it to mean any state.
        if (state.name.empty() || state.name == "*")
            throw JsonException(where + ": '" + state.name + "' can not name a state");
        // Checked before the state is stored, so it is compared with the earlier ones and not with
        // itself.
        if (FindState(state.name) >= 0)
            throw JsonException(where + ": the state '" + state.name + "' is named twice");
        state.length = anim::detail::Seconds(states[i], "length", where, 0.0f);
        state.loop = anim::detail::Flag(states[i], "loop", where, false);
        m_States.push_back(std::move(state));
    }
    const std::string first = anim::detail::Text(root, "defaultState", "the controller", false);
    // Without a default state the first one listed is used. An unknown name fails the whole
    // controller.
    m_DefaultState = first.empty() ? 0 : StateIndex(*this, first, "defaultState");

    const Json& transitions = anim::detail::Array(root, "transitions", "the controller");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const std::string where = "transitions[" + std::to_string(i) + "]";
        anim::detail::RequireObject(transitions[i], where);
        Transition transition;
        const std::string from = anim::detail::Text(transitions[i], "from", where, true);
        transition.from = from == "*" ? -1 : StateIndex(*this, from, where);
        transition.to = StateIndex(*this, anim::detail::Text(transitions[i], "to", where, true), where);
        transition.trigger = anim::detail::Text(transitions[i], "trigger", where, false);
        const bool atEnd = anim::detail::Flag(transitions[i], "atEnd", where, false);
        // The two sides are equal when both are given or neither is: atEnd with trigger "Open"
        // compares true with true, and no atEnd with no trigger compares false with false. Exactly
        // one of them passes, which lets an empty trigger alone mark a transition at the end of a
        // clip.
        if (atEnd == !transition.trigger.empty())
            throw JsonException(where + ": a transition takes either a 'trigger' or 'atEnd': true");
        // The end of a clip is looked up by the state it leaves, and -1 would match no current
        // state.
        if (atEnd && transition.from < 0)
            throw JsonException(where + ": a transition from any state needs a trigger");
        m_Transitions.push_back(std::move(transition));
    }
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& path) {
    if (std::optional<std::string> text = anim::detail::ReadFile(path, "Animator controller"))
        return Parse(*text, path.string());
    // ReadFile has already logged the failure.
    return Named(std::make_shared<AnimatorController>(), path.string());
}

std::shared_ptr<AnimatorController> AnimatorController::Named(std::shared_ptr<AnimatorController> controller,
                                                              std::string name) {
    controller->m_Name = std::move(name);
    return controller;
}

// Answers the position in file order. Indices stay valid because states are only ever appended,
// and only while reading.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
    for (const Transition& transition : m_Transitions)
        if (transition.trigger == trigger)
            return true;
    return false;
}

} // namespace engine
