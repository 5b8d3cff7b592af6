#pragma once

#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A component that can be switched off on its own (the enabled flag) and that runs routines.
//
// Routines belong to the behaviour: each has its own cancellation, and stopping one cancels it, so that its
// current wait ends with OperationCanceledException in the next frame (which ends the body unless it catches
// that exception; a body must not swallow it). A routine that fails is logged at exception level. Routines stop
// when the object stops being active in the hierarchy and when the behaviour is destroyed; disabling the
// behaviour alone does not stop them.
class Behaviour : public Component {
public:
    bool enabled() const { return m_Enabled; }
    // Enable and disable hooks run when this changes whether the behaviour is active and enabled.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a routine; it runs at once up to its first wait. On an object that is not active in the hierarchy
    // nothing starts: an error is logged and the handle is not valid.
    Coroutine StartCoroutine(RoutineBody body);
    Coroutine StartCoroutine(std::string name, RoutineBody body);
    // Stops every running routine started under this name.
    void StopCoroutine(const std::string& name);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();
    std::size_t RunningCoroutineCount() const { return m_Routines.size(); }
    bool IsCoroutineRunning(const Coroutine& routine) const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), m_Enabled(other.m_Enabled) {}

private:
    struct RunningRoutine {
        std::uint64_t Id = 0;
        std::string Name;
        CancellationTokenSource Source;
    };

    bool WantsEnable() const override { return m_Enabled; }
    void StopRoutines() override { StopAllCoroutines(); }

    static Task<void> Run(std::weak_ptr<Object> owner, std::shared_ptr<RunningRoutine> routine, RoutineBody body);
    void Finished(std::uint64_t id);

    bool m_Enabled = true;
    std::vector<std::shared_ptr<RunningRoutine>> m_Routines;
};

} // namespace engine
