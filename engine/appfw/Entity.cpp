#include "engine/appfw/Entity.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/EntityGroup.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

#include <exception>

namespace engine::appfw {

template <class Hook> void Entity::Call(const char* hookName, Hook&& hook) {
    EntityLogic* logic = m_EntityLogic.Get();
    if (!logic)
        return;
    try {
        hook(*logic);
    } catch (const std::exception& e) {
        Log::Error("Entity '[" + std::to_string(m_Id) + "]" + m_EntityAssetName + "' " + hookName +
                   " with exception '" + e.what() + "'.");
    }
}

void Entity::OnInit(int entityId, const std::string& entityAssetName,
                    const std::shared_ptr<engine::appfw::EntityGroup>& entityGroup, const ComponentType& logicType,
                    const std::any& userData) {
    m_Id = entityId;
    m_EntityAssetName = entityAssetName;
    m_EntityGroup = entityGroup;
    m_EntityLogicTypeName = logicType.Name();
    if (!m_EntityLogic)
        m_EntityLogic = GetComponent<EntityLogic>();
    if (m_EntityLogic && logicType.Matches(*m_EntityLogic))
        return;
    if (m_EntityLogic) {
        Object::DestroyImmediate(m_EntityLogic);
        m_EntityLogic.Reset();
    }
    Ref<GameObject> object = gameObject();
    if (!object)
        throw InvalidOperationException("Entity '" + entityAssetName + "' has no object.");
    Ref<Component> added = logicType.AddTo(*object);
    m_EntityLogic = added.As<EntityLogic>();
    if (!m_EntityLogic) {
        Object::DestroyImmediate(added);
        throw InvalidOperationException("Entity logic type '" + logicType.Name() + "' is not an entity logic.");
    }
    Call("OnInit", [&](EntityLogic& logic) { logic.OnInit(userData); });
}

void Entity::OnRecycle() {
    Call("OnRecycle", [](EntityLogic& logic) { logic.OnRecycle(); });
    m_Id = 0;
}

void Entity::OnShow(const std::any& userData) {
    Call("OnShow", [&](EntityLogic& logic) { logic.OnShow(userData); });
}

void Entity::OnHide(bool isShutdown, const std::any& userData) {
    Call("OnHide", [&](EntityLogic& logic) { logic.OnHide(isShutdown, userData); });
}

void Entity::OnAttached(const Ref<Entity>& childEntity, const Ref<Transform>& parentTransform,
                        const std::any& userData) {
    Ref<EntityLogic> child = childEntity ? childEntity->Logic() : Ref<EntityLogic>();
    Call("OnAttached", [&](EntityLogic& logic) { logic.OnAttached(child, parentTransform, userData); });
}

void Entity::OnDetached(const Ref<Entity>& childEntity, const std::any& userData) {
    Ref<EntityLogic> child = childEntity ? childEntity->Logic() : Ref<EntityLogic>();
    Call("OnDetached", [&](EntityLogic& logic) { logic.OnDetached(child, userData); });
}

void Entity::OnAttachTo(const Ref<Entity>& parentEntity, const Ref<Transform>& parentTransform,
                        const std::any& userData) {
    Ref<EntityLogic> parent = parentEntity ? parentEntity->Logic() : Ref<EntityLogic>();
    Call("OnAttachTo", [&](EntityLogic& logic) { logic.OnAttachTo(parent, parentTransform, userData); });
}

void Entity::OnDetachFrom(const Ref<Entity>& parentEntity, const std::any& userData) {
    Ref<EntityLogic> parent = parentEntity ? parentEntity->Logic() : Ref<EntityLogic>();
    Call("OnDetachFrom", [&](EntityLogic& logic) { logic.OnDetachFrom(parent, userData); });
}

void Entity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Call("OnUpdate", [&](EntityLogic& logic) { logic.OnUpdate(elapseSeconds, realElapseSeconds); });
}

} // namespace engine::appfw
