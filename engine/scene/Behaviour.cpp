/*
 * Switches a behaviour on and off and runs its routines, each tracked by a shared record in
 * m_Routines with its id, name and cancellation source. StartCoroutine stores the record and
 * launches Run, which awaits the body and then has Finished drop the record. The stop methods
 * remove records first and cancel afterwards, so a stopped routine no longer counts as running
 * while its body still unwinds.
 */
#include "engine/scene/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/runtime/OperationCanceledException.h"
#include "engine/scene/SceneCore.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    // WantsEnable answers from the flag, so it is stored before reconciling. A destroyed behaviour
    // only keeps the value.
    if (IsAlive())
        detail::SceneCore::ReconcileComponent(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    if (!m_Enabled)
        return false;
    Ref<GameObject> owner = gameObject();
    return owner && owner->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(RoutineBody body) {
    return StartCoroutine(std::string(), std::move(body));
}

Coroutine Behaviour::StartCoroutine(std::string name, RoutineBody body) {
    Ref<GameObject> owner = gameObject();
    if (!owner || !owner->activeInHierarchy()) {
        Log::Error("The routine '" + name + "' can not start: the object '" + this->name() + "' is not active.");
        return {};
    }
    if (!body) {
        Log::Error("The routine '" + name + "' of '" + this->name() + "' has no body.");
        return {};
    }
    // Ids start at 1, since 0 marks an invalid handle. The counter is shared by all behaviours, so
    // a handle cannot match another behaviour's routine.
    static std::uint64_t nextId = 1;
    auto routine = std::make_shared<RunningRoutine>();
    routine->Id = nextId++;
    routine->Name = name;
    // Stored before Run, because a body that never waits finishes inside that call and Finished
    // must already find the record.
    m_Routines.push_back(routine);
    const std::uint64_t id = routine->Id;
    Task<void> completion = Run(weak_from_this(), std::move(routine), std::move(body));
    return Coroutine(id, std::move(name), std::move(completion));
}

// Parameters are taken by value so that the body's captures and the record live in this
// coroutine's frame until it ends. The weak owner keeps a waiting routine from prolonging the
// behaviour's life.
Task<void> Behaviour::Run(std::weak_ptr<Object> owner, std::shared_ptr<RunningRoutine> routine, RoutineBody body) {
    try {
        co_await body(routine->Source.Token());
    } catch (const OperationCanceledException&) {
        // Stopped.
    } catch (...) {
        detail::LogEscapedException(std::current_exception());
    }
    if (std::shared_ptr<Object> alive = owner.lock())
        static_cast<Behaviour&>(*alive).Finished(routine->Id);
}

// Finds nothing when a stop method has already removed the record.
void Behaviour::Finished(std::uint64_t id) {
    std::erase_if(m_Routines, [id](const std::shared_ptr<RunningRoutine>& routine) { return routine->Id == id; });
}

void Behaviour::StopCoroutine(const std::string& name) {
    std::vector<std::shared_ptr<RunningRoutine>> stopped;
    std::erase_if(m_Routines, [&](const std::shared_ptr<RunningRoutine>& routine) {
        if (routine->Name != name)
            return false;
        stopped.push_back(routine);
        return true;
    });
    // Cancelled only after erase_if is done, since a cancellation callback may change m_Routines.
    for (const std::shared_ptr<RunningRoutine>& routine : stopped)
        routine->Source.Cancel();
}

void Behaviour::StopCoroutine(const Coroutine& handle) {
    std::shared_ptr<RunningRoutine> stopped;
    std::erase_if(m_Routines, [&](const std::shared_ptr<RunningRoutine>& routine) {
        if (routine->Id != handle.Id())
            return false;
        stopped = routine;
        return true;
    });
    if (stopped)
        stopped->Source.Cancel();
}

void Behaviour::StopAllCoroutines() {
    // Taken out first: a cancellation callback may start new routines.
    std::vector<std::shared_ptr<RunningRoutine>> stopped = std::move(m_Routines);
    m_Routines.clear();
    for (const std::shared_ptr<RunningRoutine>& routine : stopped)
        routine->Source.Cancel();
}

bool Behaviour::IsCoroutineRunning(const Coroutine& handle) const {
    return handle.IsValid() &&
           std::any_of(m_Routines.begin(), m_Routines.end(),
                       [&](const std::shared_ptr<RunningRoutine>& routine) { return routine->Id == handle.Id(); });
}

} // namespace engine
