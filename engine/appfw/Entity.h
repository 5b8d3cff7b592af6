#pragma once

#include "engine/appfw/EntityLogic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {

class ComponentType;
class EntityGroup;

// The entity manager's record of one entity instance, a component on the instance's root object. It holds the id
// of the current showing, the asset, the group and the logic type, and hands every hook on to the entity's logic. A
// hook of the logic that throws is logged at error level; the manager goes on.
class Entity final : public engine::Component {
public:
    Entity() = default;
    Entity(const Entity& other) : Component(other) {}

    int Id() const { return m_Id; }
    const std::string& EntityAssetName() const { return m_EntityAssetName; }
    const std::string& EntityLogicTypeName() const { return m_EntityLogicTypeName; }
    // The object of the instance.
    Ref<GameObject> Handle() const { return gameObject(); }
    std::shared_ptr<engine::appfw::EntityGroup> EntityGroup() const { return m_EntityGroup.lock(); }
    Ref<EntityLogic> Logic() const { return m_EntityLogic; }

    // Starts a showing. The logic on the object is kept when it is of logicType; otherwise a logic of another type
    // is removed and one of logicType added. A logic that is new to the object gets OnInit. InvalidOperationException
    // when logicType does not make an entity logic.
    void OnInit(int entityId, const std::string& entityAssetName,
                const std::shared_ptr<engine::appfw::EntityGroup>& entityGroup, const ComponentType& logicType,
                const std::any& userData);
    void OnRecycle();
    void OnShow(const std::any& userData);
    void OnHide(bool isShutdown, const std::any& userData);
    void OnAttached(const Ref<Entity>& childEntity, const Ref<Transform>& parentTransform, const std::any& userData);
    void OnDetached(const Ref<Entity>& childEntity, const std::any& userData);
    void OnAttachTo(const Ref<Entity>& parentEntity, const Ref<Transform>& parentTransform, const std::any& userData);
    void OnDetachFrom(const Ref<Entity>& parentEntity, const std::any& userData);
    void OnUpdate(float elapseSeconds, float realElapseSeconds);

    void VisitReferences(ReferenceVisitor& visit) override { visit("m_EntityLogic", m_EntityLogic); }

private:
    template <class Hook> void Call(const char* hookName, Hook&& hook);

    int m_Id = 0;
    std::string m_EntityAssetName;
    std::string m_EntityLogicTypeName;
    std::weak_ptr<engine::appfw::EntityGroup> m_EntityGroup;
    Ref<EntityLogic> m_EntityLogic;
};

} // namespace engine::appfw
