#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/Fsm.h"
#include "engine/appfw/ProcedureBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {

// The procedure machine: procedures registered by name, one of them the entrance. The machine is made on the
// first framework update after the entrance is set, enters the entrance there, and from the next update on is
// updated once per frame with scaled time. Procedures change one another with ChangeState; shutting the component
// down leaves the current procedure with the shutdown flag and destroys them all.
class ProcedureComponent : public FrameworkComponent {
public:
    static constexpr const char* FsmName = "ProcedureFsm";

    // Refused (InvalidOperationException) once the machine runs; a name given twice is refused when it is made.
    void AddProcedure(std::string name, std::shared_ptr<ProcedureBase> procedure);
    void SetEntranceProcedure(std::string name) { m_EntranceName = std::move(name); }
    const std::string& EntranceProcedureName() const { return m_EntranceName; }

    bool IsRunning() const { return m_Fsm && m_Fsm->IsRunning(); }
    const std::shared_ptr<Fsm>& ProcedureFsm() const { return m_Fsm; }
    // The current procedure and its name; null and empty before the machine runs.
    std::shared_ptr<ProcedureBase> CurrentProcedure() const;
    std::string CurrentProcedureName() const;
    // Scaled seconds in the current procedure.
    float CurrentProcedureTime() const;

    bool HasProcedure(const std::string& name) const;
    std::shared_ptr<ProcedureBase> GetProcedure(const std::string& name) const;
    template <typename TProcedure> std::shared_ptr<TProcedure> GetProcedure() const {
        for (const auto& entry : m_Procedures) {
            if (auto procedure = std::dynamic_pointer_cast<TProcedure>(entry.State))
                return procedure;
        }
        return nullptr;
    }

    void Update(float elapse, float realElapse) override;
    void Shutdown() override;

private:
    // Makes the machine and enters the entrance; a missing entrance or a bad set is logged and tried no more.
    void StartMachine();

    std::vector<Fsm::Entry> m_Procedures;
    std::string m_EntranceName;
    std::shared_ptr<Fsm> m_Fsm;
    bool m_Failed = false;
};

} // namespace engine::appfw
