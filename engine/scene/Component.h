#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/ReferenceVisitor.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A part of a scene object. Components are made with GameObject::AddComponent and belong to their object.
//
// Lifecycle hooks, called by the scene (a hook that throws is logged and the others still run):
// - Awake: once, when the component is added to an object that is active in the hierarchy, or else when its
//   object first becomes active in the hierarchy (a disabled behaviour is woken too);
// - OnEnable / OnDisable: when the component becomes active and enabled, and when it stops being so (object
//   deactivated, behaviour disabled, component or object destroyed);
// - Start: once, in the first scene update after the first OnEnable, before that update's Update pass;
// - Update, LateUpdate: every scene update while active and enabled, once started;
// - OnDestroy: when a component that was woken is destroyed;
// - OnApplicationPause, OnApplicationQuit: broadcast by Scene to active and enabled components.
// See Scene for the order in which the scene calls them.
//
// Cloning (Instantiate) copies a component with its copy constructor when it has one; a component that
// cannot be copied overrides Clone. Ref fields are listed in VisitReferences so that a clone's references to
// other parts of the template point at the clone's own parts.
class Component : public Object {
public:
    // The object this component belongs to; null once it is destroyed.
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;

    // The name of the object.
    std::string name() const override;
    void SetName(std::string name) override;
    std::string tag() const;
    bool CompareTag(std::string_view tag) const;

    // Lookups on the object (see GameObject).
    template <class T> Ref<T> GetComponent() const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // A new component with this one's settings, not yet attached. By default the copy constructor of the
    // type the component was added as; NotSupportedException when that type cannot be copied.
    virtual std::shared_ptr<Component> Clone() const;
    // Lists the Ref fields (see ReferenceVisitor). The base has none.
    virtual void VisitReferences(ReferenceVisitor& visit) { (void)visit; }

protected:
    Component() = default;
    // Copies the settings only: the copy belongs to no object and has not been woken.
    Component(const Component& other) : Object(other), m_Cloner(other.m_Cloner) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend struct detail::SceneCore;
    friend class GameObject;
    friend class Transform;

    using Cloner = std::shared_ptr<Component> (*)(const Component&);

    // Behaviours answer their enabled flag.
    virtual bool WantsEnable() const { return true; }
    // Behaviours stop their routines.
    virtual void StopRoutines() {}

    GameObject* m_GameObject = nullptr;
    Cloner m_Cloner = nullptr;
    bool m_Awoken = false;
    bool m_EnabledCalled = false;
    bool m_Started = false;
    bool m_DestroyCalled = false;
    bool m_Removing = false;
};

namespace detail {

template <class T> std::shared_ptr<Component> CopyComponent(const Component& component) {
    return std::make_shared<T>(static_cast<const T&>(component));
}

} // namespace detail

} // namespace engine
