/*
 * Supplies the default hooks that tie an entity's shown state to its scene object. OnInit records
 * the entity, the transforms, the layer and the active flag; the later hooks work from those
 * values. OnShow opens the period in which SetVisible is accepted and OnHide closes it, while
 * attaching and detaching only change the transform's parent. An override that skips the base hook
 * leaves this state out of date.
 */
#include "engine/appfw/EntityLogic.h"

#include "engine/appfw/Entity.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::appfw {

// A copy is a template's part, not a shown entity: the manager's record and the shown state stay behind.
EntityLogic::EntityLogic(const EntityLogic& other) : Behaviour(other) {}

int EntityLogic::Id() const {
    return m_Entity ? m_Entity->Id() : 0;
}

std::string EntityLogic::Name() const {
    Ref<GameObject> object = gameObject();
    return object ? object->name() : std::string();
}

void EntityLogic::SetName(std::string name) {
    if (Ref<GameObject> object = gameObject())
        object->SetName(std::move(name));
}

void EntityLogic::SetVisible(bool visible) {
    if (!m_Available) {
        Log::Warning("Entity '" + Name() + "' is not available.");
        return;
    }
    // The comparison is with the last recorded request, not with the object itself, so a direct
    // SetActive on the object goes unnoticed here.
    if (m_Visible == visible)
        return;
    // Set before the call, so an override of InternalSetVisible already sees the new value through
    // Visible().
    m_Visible = visible;
    InternalSetVisible(visible);
}

void EntityLogic::OnInit(std::any userData) {
    (void)userData;
    m_CachedTransform = transform();
    // Read while the instance still sits under its starting parent; running this after an
    // attachment would make OnDetachFrom return to the wrong place.
    m_OriginalTransform = m_CachedTransform ? m_CachedTransform->parent() : Ref<Transform>();
    // The Entity component must already be on the object, or Id() stays 0.
    m_Entity = GetComponent<engine::appfw::Entity>();
    if (Ref<GameObject> object = gameObject()) {
        m_OriginalLayer = object->layer();
        m_Visible = object->activeSelf();
    }
}

void EntityLogic::OnRecycle() {}

void EntityLogic::OnShow(std::any userData) {
    (void)userData;
    // Must come before SetVisible, which otherwise only logs a warning and returns.
    m_Available = true;
    // Does nothing if the flag is already true, for example when the object was active at OnInit.
    // If it was deactivated since, the check below is what turns it on.
    SetVisible(true);
    // An instance comes back hidden from its pool; show it even when the flag already says so.
    if (Ref<GameObject> object = gameObject(); object && !object->activeSelf())
        InternalSetVisible(true);
}

void EntityLogic::OnHide(bool isShutdown, std::any userData) {
    (void)isShutdown;
    (void)userData;
    ResetLayer();
    // Needs m_Available still true, so the flag is cleared last. It also leaves m_Visible false,
    // which lets the next OnShow take effect.
    SetVisible(false);
    m_Available = false;
}

void EntityLogic::ResetLayer() {
    if (Ref<GameObject> object = gameObject())
        object->SetLayer(m_OriginalLayer);
}

void EntityLogic::OnAttached(const Ref<EntityLogic>& childEntity, const Ref<Transform>& parentTransform,
                             std::any userData) {
    (void)childEntity;
    (void)parentTransform;
    (void)userData;
}

void EntityLogic::OnDetached(const Ref<EntityLogic>& childEntity, std::any userData) {
    (void)childEntity;
    (void)userData;
}

void EntityLogic::OnAttachTo(const Ref<EntityLogic>& parentEntity, const Ref<Transform>& parentTransform,
                             std::any userData) {
    (void)parentEntity;
    (void)userData;
    // With a null parent the entity stays where it is.
    if (m_CachedTransform && parentTransform)
        m_CachedTransform->SetParent(parentTransform, true);
}

void EntityLogic::OnDetachFrom(const Ref<EntityLogic>& parentEntity, std::any userData) {
    (void)parentEntity;
    (void)userData;
    if (m_CachedTransform)
        m_CachedTransform->SetParent(m_OriginalTransform, true);
}

void EntityLogic::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    (void)elapseSeconds;
    (void)realElapseSeconds;
}

void EntityLogic::VisitReferences(ReferenceVisitor& visit) {
    visit("m_Entity", m_Entity);
    visit("m_CachedTransform", m_CachedTransform);
    visit("m_OriginalTransform", m_OriginalTransform);
}

void EntityLogic::InternalSetVisible(bool visible) {
    if (Ref<GameObject> object = gameObject())
        object->SetActive(visible);
}

} // namespace engine::appfw
