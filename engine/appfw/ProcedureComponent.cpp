/*
 * Collects procedures by name and runs them as one state machine, which Update makes lazily.
 * Procedures must be added before that first start; afterwards m_Fsm is set and AddProcedure
 * throws. The queries answer with null, empty or zero while there is no machine.
 */
#include "engine/appfw/ProcedureComponent.h"

#include "engine/base/Exception.h"
#include "engine/base/Log.h"

namespace engine::appfw {

void ProcedureComponent::AddProcedure(std::string name, std::shared_ptr<ProcedureBase> procedure) {
    if (m_Fsm)
        throw InvalidOperationException("Procedure '" + name + "' added after the procedure machine started.");
    m_Procedures.push_back({std::move(name), std::move(procedure)});
}

std::shared_ptr<ProcedureBase> ProcedureComponent::CurrentProcedure() const {
    // The downcast holds because AddProcedure accepts nothing but ProcedureBase states.
    return m_Fsm ? std::static_pointer_cast<ProcedureBase>(m_Fsm->CurrentState()) : nullptr;
}

std::string ProcedureComponent::CurrentProcedureName() const {
    return m_Fsm ? m_Fsm->CurrentStateName() : std::string();
}

float ProcedureComponent::CurrentProcedureTime() const {
    return m_Fsm ? m_Fsm->CurrentStateTime() : 0.0f;
}

// A name registered with a null procedure counts as absent, so it can't be the entrance either.
bool ProcedureComponent::HasProcedure(const std::string& name) const {
    return GetProcedure(name) != nullptr;
}

std::shared_ptr<ProcedureBase> ProcedureComponent::GetProcedure(const std::string& name) const {
    for (const auto& entry : m_Procedures) {
        if (entry.Name == name)
            return std::static_pointer_cast<ProcedureBase>(entry.State);
    }
    return nullptr;
}

void ProcedureComponent::StartMachine() {
    try {
        if (!HasProcedure(m_EntranceName))
            throw InvalidOperationException("Entrance procedure '" + m_EntranceName + "' is invalid.");
        m_Fsm = std::make_shared<Fsm>(FsmName, m_Procedures);
        m_Fsm->Start(m_EntranceName);
    } catch (const std::exception& error) {
        // Keeps Update from trying again, and logging the same error, every frame.
        m_Failed = true;
        Log::Write(LogLevel::Error, std::string("Procedure machine did not start: ") + error.what());
    }
}

void ProcedureComponent::Update(float elapse, float realElapse) {
    if (m_Failed || m_EntranceName.empty())
        return;
    // The frame that starts the machine does not update it, so the entrance gets its first update
    // one frame later.
    if (!m_Fsm) {
        StartMachine();
        return;
    }
    m_Fsm->Update(elapse, realElapse);
}

void ProcedureComponent::Shutdown() {
    if (m_Fsm)
        m_Fsm->Shutdown();
}

} // namespace engine::appfw
