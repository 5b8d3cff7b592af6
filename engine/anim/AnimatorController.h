#pragma once

#include "engine/json/Json.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The states and transitions an Animator runs, read from a JSON controller asset (docs/animation-formats.md).
// A controller that failed to read is empty: no states, so an animator holding it stays in no state.
class AnimatorController {
public:
    struct State {
        std::string name;
        // Seconds of the state's clip.
        float length = 0.0f;
        // A looping clip starts over at its end; a clip that does not loop holds its last frame.
        bool loop = false;
    };

    struct Transition {
        // Index into states(); -1 for a transition from any state.
        int from = -1;
        int to = 0;
        // The trigger that takes it; empty for a transition at the end of the clip of `from`.
        std::string trigger;
        bool atEnd() const { return trigger.empty(); }
    };

    AnimatorController() = default;

    // Reads a controller from JSON text. Bad text or a bad value is logged as an error naming `source` and the
    // place, and answers an empty controller.
    static std::shared_ptr<AnimatorController> Parse(std::string_view json, const std::string& source);
    // The same from a JSON value (a controller given inside a template).
    static std::shared_ptr<AnimatorController> FromJson(const engine::json::Json& root, const std::string& source);
    // Reads the file; a missing or unreadable file is logged and answers an empty controller.
    static std::shared_ptr<AnimatorController> Load(const std::filesystem::path& path);

    const std::string& name() const { return m_Name; }
    const std::vector<State>& states() const { return m_States; }
    // In file order, which is the order they are tried in.
    const std::vector<Transition>& transitions() const { return m_Transitions; }
    // The state an animator enters first; -1 for an empty controller.
    int defaultState() const { return m_States.empty() ? -1 : m_DefaultState; }
    bool empty() const { return m_States.empty(); }

    // -1 when there is no such state.
    int FindState(std::string_view name) const;
    // True when a transition takes the trigger.
    bool HasTrigger(std::string_view trigger) const;

private:
    // Fills an empty model; throws engine::json::JsonException on a bad value.
    void Read(const engine::json::Json& root);
    template <class Input>
    static std::shared_ptr<AnimatorController> ReadFrom(const Input& input, const std::string& source);
    static std::shared_ptr<AnimatorController> Named(std::shared_ptr<AnimatorController> controller, std::string name);

    std::string m_Name;
    std::vector<State> m_States;
    std::vector<Transition> m_Transitions;
    int m_DefaultState = 0;
};

} // namespace engine
