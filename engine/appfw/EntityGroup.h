#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/Entity.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {

// One named set of entities and the pool of their instances. Every instance of the group lives under the group's
// holder object; a hidden one waits there, inactive, for the next showing of its asset in this group. The pool keeps
// at most InstanceCapacity free instances (the longest unused goes first) and lets go of one that has stayed free
// for InstanceExpireTime seconds of real time.
class EntityGroup : public std::enable_shared_from_this<EntityGroup> {
public:
    EntityGroup(std::string name, int instanceCapacity, float instanceExpireTime, Ref<Transform> holder);

    const std::string& Name() const { return m_Name; }
    int InstanceCapacity() const { return m_InstanceCapacity; }
    // Applied from the manager's next update.
    void SetInstanceCapacity(int capacity) { m_InstanceCapacity = capacity < 0 ? 0 : capacity; }
    float InstanceExpireTime() const { return m_InstanceExpireTime; }
    void SetInstanceExpireTime(float seconds) { m_InstanceExpireTime = seconds; }
    // The object the group's instances live under.
    Ref<Transform> Holder() const { return m_Holder; }

    int EntityCount() const { return static_cast<int>(m_Entities.size()); }
    bool HasEntity(int entityId) const { return static_cast<bool>(GetEntity(entityId)); }
    bool HasEntity(const std::string& entityAssetName) const { return static_cast<bool>(GetEntity(entityAssetName)); }
    Ref<Entity> GetEntity(int entityId) const;
    // The first shown entity of the asset.
    Ref<Entity> GetEntity(const std::string& entityAssetName) const;
    std::vector<Ref<Entity>> GetEntities(const std::string& entityAssetName) const;
    // In the order they were shown.
    std::vector<Ref<Entity>> GetAllEntities() const;
    // Hidden instances waiting in the pool.
    int FreeInstanceCount() const;

    // Used by the manager.
    void Update(float elapseSeconds, float realElapseSeconds);
    void AddEntity(const Ref<Entity>& entity);
    bool RemoveEntity(const Ref<Entity>& entity);
    // Drops entries whose object was destroyed behind the manager's back.
    void Prune();

private:
    friend class EntityComponent;

    struct Instance {
        std::string AssetName;
        Asset EntityAsset;
        Ref<GameObject> Object;
        bool InUse = false;
        // Real time at which it went back to the pool.
        float UnusedSince = 0.0f;
    };

    std::string m_Name;
    int m_InstanceCapacity;
    float m_InstanceExpireTime;
    Ref<Transform> m_Holder;
    std::vector<Ref<Entity>> m_Entities;
    std::vector<std::shared_ptr<Instance>> m_Instances;
};

} // namespace engine::appfw
