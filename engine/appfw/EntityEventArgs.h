#pragma once

#include "engine/appfw/Entity.h"
#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/GameEventArgs.h"
#include "engine/scene/Ref.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {

// Fired when an entity is shown: its asset was loaded (or a hidden instance reused), and its init and show hooks
// have run.
class ShowEntitySuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::ShowEntitySuccess;

    int Id() const override { return EventId; }
    // The id it was shown with (the entity may have been hidden again before the record is dispatched).
    int EntityId() const { return m_EntityId; }
    const std::string& EntityLogicTypeName() const { return m_EntityLogicTypeName; }
    const Ref<engine::appfw::Entity>& Entity() const { return m_Entity; }
    // Seconds of real time the asset took to load; 0 for a reused instance.
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<ShowEntitySuccessEventArgs> Create(const Ref<engine::appfw::Entity>& entity, float duration,
                                                              std::any userData);
    void Clear() override;

private:
    int m_EntityId = 0;
    std::string m_EntityLogicTypeName;
    Ref<engine::appfw::Entity> m_Entity;
    float m_Duration = 0.0f;
    std::any m_UserData;
};

// Fired when a showing failed: the asset did not load, the group or the logic type does not exist, or the instance
// could not take the logic. Nothing of the showing is left loading.
class ShowEntityFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::ShowEntityFailure;

    int Id() const override { return EventId; }
    int EntityId() const { return m_EntityId; }
    const std::string& EntityLogicTypeName() const { return m_EntityLogicTypeName; }
    const std::string& EntityAssetName() const { return m_EntityAssetName; }
    const std::string& EntityGroupName() const { return m_EntityGroupName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

    static std::shared_ptr<ShowEntityFailureEventArgs> Create(int entityId, const std::string& entityLogicTypeName,
                                                              const std::string& entityAssetName,
                                                              const std::string& entityGroupName,
                                                              const std::string& errorMessage, std::any userData);
    void Clear() override;

private:
    int m_EntityId = 0;
    std::string m_EntityLogicTypeName;
    std::string m_EntityAssetName;
    std::string m_EntityGroupName;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

// Fired when a shown entity has been hidden (its hide hook has run).
class HideEntityCompleteEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::HideEntityComplete;

    int Id() const override { return EventId; }
    int EntityId() const { return m_EntityId; }
    const std::string& EntityAssetName() const { return m_EntityAssetName; }
    const std::string& EntityGroupName() const { return m_EntityGroupName; }
    const std::any& UserData() const { return m_UserData; }

    static std::shared_ptr<HideEntityCompleteEventArgs> Create(int entityId, const std::string& entityAssetName,
                                                               const std::string& entityGroupName, std::any userData);
    void Clear() override;

private:
    int m_EntityId = 0;
    std::string m_EntityAssetName;
    std::string m_EntityGroupName;
    std::any m_UserData;
};

} // namespace engine::appfw
