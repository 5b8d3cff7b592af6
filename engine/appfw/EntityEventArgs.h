#pragma once

#include "engine/appfw/Entity.h"
#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/PooledEventArgs.h"
#include "engine/scene/Ref.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {

struct ShowEntitySuccessFields {
    int EntityId = 0;
    std::string EntityLogicTypeName;
    Ref<engine::appfw::Entity> Entity;
    float Duration = 0.0f;
    std::any UserData;
};

// Fired when an entity is shown: its asset was loaded (or a hidden instance reused), and its init and show hooks
// have run.
class ShowEntitySuccessEventArgs : public PooledEventArgs<ShowEntitySuccessEventArgs, ShowEntitySuccessFields,
                                                          FrameworkEventIds::ShowEntitySuccess> {
public:
    // The id it was shown with (the entity may have been hidden again before the record is dispatched).
    int EntityId() const { return m_Fields.EntityId; }
    const std::string& EntityLogicTypeName() const { return m_Fields.EntityLogicTypeName; }
    const Ref<engine::appfw::Entity>& Entity() const { return m_Fields.Entity; }
    // Seconds of real time the asset took to load; 0 for a reused instance.
    float Duration() const { return m_Fields.Duration; }
    const std::any& UserData() const { return m_Fields.UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<ShowEntitySuccessEventArgs> Create(const Ref<engine::appfw::Entity>& entity, float duration,
                                                              std::any userData);
};

struct ShowEntityFailureFields {
    int EntityId = 0;
    std::string EntityLogicTypeName;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::string ErrorMessage;
    std::any UserData;
};

// Fired when a showing failed: the asset did not load, the group or the logic type does not exist, or the instance
// could not take the logic. Nothing of the showing is left loading.
class ShowEntityFailureEventArgs : public PooledEventArgs<ShowEntityFailureEventArgs, ShowEntityFailureFields,
                                                          FrameworkEventIds::ShowEntityFailure> {
public:
    int EntityId() const { return m_Fields.EntityId; }
    const std::string& EntityLogicTypeName() const { return m_Fields.EntityLogicTypeName; }
    const std::string& EntityAssetName() const { return m_Fields.EntityAssetName; }
    const std::string& EntityGroupName() const { return m_Fields.EntityGroupName; }
    const std::string& ErrorMessage() const { return m_Fields.ErrorMessage; }
    const std::any& UserData() const { return m_Fields.UserData; }

    static std::shared_ptr<ShowEntityFailureEventArgs> Create(int entityId, const std::string& entityLogicTypeName,
                                                              const std::string& entityAssetName,
                                                              const std::string& entityGroupName,
                                                              const std::string& errorMessage, std::any userData);
};

struct HideEntityCompleteFields {
    int EntityId = 0;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::any UserData;
};

// Fired when a shown entity has been hidden (its hide hook has run).
class HideEntityCompleteEventArgs : public PooledEventArgs<HideEntityCompleteEventArgs, HideEntityCompleteFields,
                                                           FrameworkEventIds::HideEntityComplete> {
public:
    int EntityId() const { return m_Fields.EntityId; }
    const std::string& EntityAssetName() const { return m_Fields.EntityAssetName; }
    const std::string& EntityGroupName() const { return m_Fields.EntityGroupName; }
    const std::any& UserData() const { return m_Fields.UserData; }

    static std::shared_ptr<HideEntityCompleteEventArgs> Create(int entityId, const std::string& entityAssetName,
                                                               const std::string& entityGroupName, std::any userData);
};

} // namespace engine::appfw
