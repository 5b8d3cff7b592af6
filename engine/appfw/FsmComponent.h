#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/Fsm.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {

// Makes, keeps and updates named state machines. Every machine is updated in each framework update, in the order
// the machines were made, and shut down with the component.
class FsmComponent : public FrameworkComponent {
public:
    std::size_t Count() const { return m_Fsms.size(); }
    bool HasFsm(const std::string& name) const { return GetFsm(name) != nullptr; }
    std::shared_ptr<Fsm> GetFsm(const std::string& name) const;

    // A second machine of the same name is refused (InvalidOperationException).
    std::shared_ptr<Fsm> CreateFsm(const std::string& name, std::vector<Fsm::Entry> states);
    // Shuts the machine down and forgets it; false when there is none of that name.
    bool DestroyFsm(const std::string& name);

    void Update(float elapse, float realElapse) override;
    void Shutdown() override;

private:
    std::vector<std::shared_ptr<Fsm>> m_Fsms;
};

} // namespace engine::appfw
