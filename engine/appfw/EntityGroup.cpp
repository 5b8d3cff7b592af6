/*
 * Keeps a group's entities in the order they were added and answers lookups by scanning that list.
 * AddEntity and RemoveEntity change it, Update calls OnUpdate on its members, and Prune takes out
 * null entries. A reference may turn null before Prune runs, so the lookups test each one before
 * reading it.
 */
#include "engine/appfw/EntityGroup.h"

#include <algorithm>

namespace engine::appfw {

// A negative capacity is stored as 0, as in SetInstanceCapacity: -3 becomes 0, 5 stays 5. The
// expire time is kept as given.
EntityGroup::EntityGroup(std::string name, int instanceCapacity, float instanceExpireTime, Ref<Transform> holder)
    : m_Name(std::move(name)), m_InstanceCapacity(instanceCapacity < 0 ? 0 : instanceCapacity),
      m_InstanceExpireTime(instanceExpireTime), m_Holder(std::move(holder)) {}

Ref<Entity> EntityGroup::GetEntity(int entityId) const {
    for (const Ref<Entity>& entity : m_Entities)
        if (entity && entity->Id() == entityId)
            return entity;
    // An empty reference means no match, which HasEntity turns into false.
    return {};
}

Ref<Entity> EntityGroup::GetEntity(const std::string& entityAssetName) const {
    for (const Ref<Entity>& entity : m_Entities)
        if (entity && entity->EntityAssetName() == entityAssetName)
            return entity;
    return {};
}

std::vector<Ref<Entity>> EntityGroup::GetEntities(const std::string& entityAssetName) const {
    std::vector<Ref<Entity>> entities;
    for (const Ref<Entity>& entity : m_Entities)
        if (entity && entity->EntityAssetName() == entityAssetName)
            entities.push_back(entity);
    return entities;
}

std::vector<Ref<Entity>> EntityGroup::GetAllEntities() const {
    std::vector<Ref<Entity>> entities;
    for (const Ref<Entity>& entity : m_Entities)
        if (entity)
            entities.push_back(entity);
    return entities;
}

int EntityGroup::FreeInstanceCount() const {
    // With one instance in use, one free and one free whose object is gone, the result is 1.
    return static_cast<int>(std::count_if(m_Instances.begin(), m_Instances.end(),
                                          [](const auto& instance) { return !instance->InUse && instance->Object; }));
}

void EntityGroup::Update(float elapseSeconds, float realElapseSeconds) {
    // A hook may show or hide entities: walk a copy and skip those that left the group meanwhile.
    const std::vector<Ref<Entity>> entities = m_Entities;
    // An entity added by a hook is not in the copy, so its first OnUpdate comes with the next
    // call.
    for (const Ref<Entity>& entity : entities) {
        if (entity && std::find(m_Entities.begin(), m_Entities.end(), entity) != m_Entities.end())
            entity->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

// Duplicates are not checked: an entity added twice would be updated twice per pass, and
// RemoveEntity would take out only one entry.
void EntityGroup::AddEntity(const Ref<Entity>& entity) {
    m_Entities.push_back(entity);
}

bool EntityGroup::RemoveEntity(const Ref<Entity>& entity) {
    auto it = std::find(m_Entities.begin(), m_Entities.end(), entity);
    if (it == m_Entities.end())
        return false;
    m_Entities.erase(it);
    return true;
}

void EntityGroup::Prune() {
    std::erase_if(m_Entities, [](const Ref<Entity>& entity) { return !entity; });
}

} // namespace engine::appfw
