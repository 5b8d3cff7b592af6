#include "engine/appfw/EntityEventArgs.h"

namespace engine::appfw {

std::shared_ptr<ShowEntitySuccessEventArgs> ShowEntitySuccessEventArgs::Create(const Ref<engine::appfw::Entity>& entity,
                                                                               float duration, std::any userData) {
    auto e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    e->m_EntityId = entity ? entity->Id() : 0;
    e->m_EntityLogicTypeName = entity ? entity->EntityLogicTypeName() : std::string();
    e->m_Entity = entity;
    e->m_Duration = duration;
    e->m_UserData = std::move(userData);
    return e;
}

void ShowEntitySuccessEventArgs::Clear() {
    m_EntityId = 0;
    m_EntityLogicTypeName.clear();
    m_Entity.Reset();
    m_Duration = 0.0f;
    m_UserData.reset();
}

std::shared_ptr<ShowEntityFailureEventArgs>
ShowEntityFailureEventArgs::Create(int entityId, const std::string& entityLogicTypeName,
                                   const std::string& entityAssetName, const std::string& entityGroupName,
                                   const std::string& errorMessage, std::any userData) {
    auto e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->m_EntityId = entityId;
    e->m_EntityLogicTypeName = entityLogicTypeName;
    e->m_EntityAssetName = entityAssetName;
    e->m_EntityGroupName = entityGroupName;
    e->m_ErrorMessage = errorMessage;
    e->m_UserData = std::move(userData);
    return e;
}

void ShowEntityFailureEventArgs::Clear() {
    m_EntityId = 0;
    m_EntityLogicTypeName.clear();
    m_EntityAssetName.clear();
    m_EntityGroupName.clear();
    m_ErrorMessage.clear();
    m_UserData.reset();
}

std::shared_ptr<HideEntityCompleteEventArgs> HideEntityCompleteEventArgs::Create(int entityId,
                                                                                 const std::string& entityAssetName,
                                                                                 const std::string& entityGroupName,
                                                                                 std::any userData) {
    auto e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
    e->m_EntityId = entityId;
    e->m_EntityAssetName = entityAssetName;
    e->m_EntityGroupName = entityGroupName;
    e->m_UserData = std::move(userData);
    return e;
}

void HideEntityCompleteEventArgs::Clear() {
    m_EntityId = 0;
    m_EntityAssetName.clear();
    m_EntityGroupName.clear();
    m_UserData.reset();
}

} // namespace engine::appfw
