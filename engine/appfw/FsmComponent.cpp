/*
 * Keeps named machines in creation order and forwards the framework's update and shutdown to them.
 * Update and Shutdown walk a list of their own, because state hooks may call back into the
 * component.
 */
#include "engine/appfw/FsmComponent.h"

#include "engine/base/Exception.h"

#include <algorithm>

namespace engine::appfw {

std::shared_ptr<Fsm> FsmComponent::GetFsm(const std::string& name) const {
    for (const auto& fsm : m_Fsms) {
        if (fsm->Name() == name)
            return fsm;
    }
    return nullptr;
}

std::shared_ptr<Fsm> FsmComponent::CreateFsm(const std::string& name, std::vector<Fsm::Entry> states) {
    if (HasFsm(name))
        throw InvalidOperationException("FSM '" + name + "' already exists.");
    auto fsm = std::make_shared<Fsm>(name, std::move(states));
    // Added only once construction succeeds, so a refused state list leaves no entry behind.
    m_Fsms.push_back(fsm);
    return fsm;
}

bool FsmComponent::DestroyFsm(const std::string& name) {
    const auto found =
        std::find_if(m_Fsms.begin(), m_Fsms.end(), [&name](const auto& fsm) { return fsm->Name() == name; });
    if (found == m_Fsms.end())
        return false;
    // Holds the machine past the erase; its shutdown hooks then run with the name already free.
    const std::shared_ptr<Fsm> fsm = *found;
    m_Fsms.erase(found);
    fsm->Shutdown();
    return true;
}

void FsmComponent::Update(float elapse, float realElapse) {
    // A state may make or destroy machines while it updates.
    const std::vector<std::shared_ptr<Fsm>> fsms = m_Fsms;
    for (const auto& fsm : fsms) {
        // Skips a machine that an earlier one destroyed in this pass.
        if (!fsm->IsDestroyed())
            fsm->Update(elapse, realElapse);
    }
}

void FsmComponent::Shutdown() {
    std::vector<std::shared_ptr<Fsm>> fsms;
    fsms.swap(m_Fsms);
    for (auto it = fsms.rbegin(); it != fsms.rend(); ++it)
        (*it)->Shutdown();
}

} // namespace engine::appfw
