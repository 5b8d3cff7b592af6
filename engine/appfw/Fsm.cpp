/*
 * Runs a state machine over a list of states that is fixed at construction. Start, ChangeState and
 * Shutdown move the current state and call its enter and leave hooks, while Update forwards time
 * to it. Lookups by name or type scan the list in order.
 */
#include "engine/appfw/Fsm.h"

#include "engine/base/Exception.h"

#include <set>

namespace engine::appfw {

Fsm::Fsm(std::string name, std::vector<Entry> states) : m_Name(std::move(name)), m_States(std::move(states)) {
    if (m_States.empty())
        throw InvalidOperationException("FSM '" + m_Name + "' has no state.");
    std::set<std::string> names;
    std::set<std::type_index> types;
    // The whole list is checked before the first OnInit, so a refused list has had no state
    // initialised.
    for (const Entry& entry : m_States) {
        if (!entry.State)
            throw InvalidOperationException("FSM '" + m_Name + "' state '" + entry.Name + "' is invalid.");
        // Types are compared by the object's dynamic type; their uniqueness makes the lookups by
        // type unambiguous.
        if (!names.insert(entry.Name).second || !types.insert(typeid(*entry.State)).second)
            throw InvalidOperationException("FSM '" + m_Name + "' state '" + entry.Name + "' is already registered.");
    }
    for (const Entry& entry : m_States)
        entry.State->OnInit(*this);
}

Fsm::~Fsm() {
    Shutdown();
}

std::string Fsm::CurrentStateName() const {
    return m_Current ? m_Current->Name : std::string();
}

bool Fsm::HasState(const std::string& name) const {
    return Find(name) != nullptr;
}

std::shared_ptr<FsmState> Fsm::GetState(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->State : nullptr;
}

void Fsm::Start(const std::string& name) {
    if (m_Destroyed)
        throw InvalidOperationException("FSM '" + m_Name + "' is destroyed.");
    if (m_Current)
        throw InvalidOperationException("FSM '" + m_Name + "' is running, can not start again.");
    const Entry* entry = Find(name);
    if (!entry)
        throw InvalidOperationException("FSM '" + m_Name + "' can not start state '" + name +
                                        "' which does not exist.");
    // Points into m_States, which must not change after construction or this pointer would dangle.
    m_Current = entry;
    m_CurrentState = entry->State;
    m_CurrentStateTime = 0.0f;
    m_CurrentState->OnEnter(*this);
}

void Fsm::ChangeState(const std::string& name) {
    if (!m_Current)
        throw InvalidOperationException("Current state is invalid.");
    const Entry* entry = Find(name);
    if (!entry)
        throw InvalidOperationException("FSM '" + m_Name + "' can not change state to '" + name +
                                        "' which does not exist.");
    const std::shared_ptr<FsmState> leaving = m_CurrentState;
    // During OnLeave the machine still reports the old state and its time.
    leaving->OnLeave(*this, false);
    m_Current = entry;
    m_CurrentState = entry->State;
    // Reset before OnEnter, so the new state reads 0 there.
    m_CurrentStateTime = 0.0f;
    m_CurrentState->OnEnter(*this);
}

void Fsm::Update(float elapseSeconds, float realElapseSeconds) {
    if (!m_Current)
        return;
    // After two updates of 0.25 the second OnUpdate reads 0.5; real time is passed on but not
    // summed.
    m_CurrentStateTime += elapseSeconds;
    // OnUpdate may change state and reassign m_CurrentState; the state entered that way gets its
    // first OnUpdate in the next call.
    const std::shared_ptr<FsmState> state = m_CurrentState;
    state->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

void Fsm::Shutdown() {
    if (m_Destroyed)
        return;
    if (m_Current) {
        const std::shared_ptr<FsmState> leaving = m_CurrentState;
        leaving->OnLeave(*this, true);
        m_Current = nullptr;
        m_CurrentState.reset();
        m_CurrentStateTime = 0.0f;
    }
    m_Destroyed = true;
    for (const Entry& entry : m_States)
        entry.State->OnDestroy(*this);
    // Cleared last, so OnDestroy can still read the shared values.
    m_Data.clear();
}

// The pointer refers to the stored value itself and is valid until that entry is removed or the
// machine shuts down.
const std::any* Fsm::GetData(const std::string& name) const {
    const auto found = m_Data.find(name);
    return found == m_Data.end() ? nullptr : &found->second;
}

const Fsm::Entry* Fsm::Find(const std::string& name) const {
    for (const Entry& entry : m_States) {
        if (entry.Name == name)
            return &entry;
    }
    return nullptr;
}

// Matches the exact dynamic type, not a base class, which is what makes the static cast in
// GetState correct.
std::shared_ptr<FsmState> Fsm::FindByType(std::type_index type) const {
    for (const Entry& entry : m_States) {
        if (std::type_index(typeid(*entry.State)) == type)
            return entry.State;
    }
    return nullptr;
}

std::string Fsm::NameOf(std::type_index type) const {
    for (const Entry& entry : m_States) {
        if (std::type_index(typeid(*entry.State)) == type)
            return entry.Name;
    }
    throw InvalidOperationException("FSM '" + m_Name + "' has no state of type '" + type.name() + "'.");
}

} // namespace engine::appfw
