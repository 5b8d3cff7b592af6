#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <any>
#include <string>

namespace engine::appfw {

class Entity;

// The behaviour of one entity: the component on an entity instance's root object that the entity manager drives.
// An entity class derives from it, registers itself (EntityComponent::RegisterEntityLogicType) and overrides the
// hooks it needs, calling the base first.
//
// Hook order for one instance: OnInit once (when the logic is put on the instance), then for every showing OnShow,
// any number of OnUpdate / OnAttached / OnDetached / OnAttachTo / OnDetachFrom, and OnHide; OnRecycle follows on
// the manager's next update, when the instance goes back to its group's pool.
class EntityLogic : public engine::Behaviour {
public:
    EntityLogic() = default;
    EntityLogic(const EntityLogic& other);

    // The manager's record of this entity; null before the first OnInit.
    Ref<engine::appfw::Entity> Entity() const { return m_Entity; }
    // The id of the current showing; 0 before the first OnInit.
    int Id() const;
    // The name of the entity's scene object.
    std::string Name() const;
    void SetName(std::string name) override;
    // True while the entity is shown (from OnShow to OnHide).
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    // Shows or hides the entity's object. Refused with a warning while the entity is not shown.
    void SetVisible(bool visible);
    Ref<Transform> CachedTransform() const { return m_CachedTransform; }
    // Where the instance was when the logic was put on it (its group's holder object); OnDetachFrom goes back there.
    Ref<Transform> OriginalTransform() const { return m_OriginalTransform; }

    virtual void OnInit(std::any userData);
    virtual void OnRecycle();
    virtual void OnShow(std::any userData);
    virtual void OnHide(bool isShutdown, std::any userData);
    // Puts the object back on the layer it had at init.
    virtual void ResetLayer();
    // A child entity was attached under this one, at parentTransform.
    virtual void OnAttached(const Ref<EntityLogic>& childEntity, const Ref<Transform>& parentTransform,
                            std::any userData);
    virtual void OnDetached(const Ref<EntityLogic>& childEntity, std::any userData);
    // This entity was attached to parentEntity: moves under parentTransform, keeping its world position.
    virtual void OnAttachTo(const Ref<EntityLogic>& parentEntity, const Ref<Transform>& parentTransform,
                            std::any userData);
    // Goes back under the original transform, keeping its world position.
    virtual void OnDetachFrom(const Ref<EntityLogic>& parentEntity, std::any userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);

    void VisitReferences(ReferenceVisitor& visit) override;

protected:
    // Shows or hides the entity's scene object.
    virtual void InternalSetVisible(bool visible);

private:
    Ref<engine::appfw::Entity> m_Entity;
    Ref<Transform> m_CachedTransform;
    Ref<Transform> m_OriginalTransform;
    bool m_Available = false;
    bool m_Visible = false;
    int m_OriginalLayer = 0;
};

} // namespace engine::appfw
