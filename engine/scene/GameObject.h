#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A scene object: a name, an own active flag, a layer, a tag, a transform that places it in the hierarchy, and
// its components in the order they were added (the transform first).
//
// Objects live in one of two worlds. Scene objects are updated and receive the lifecycle hooks. Template
// objects (CreateTemplate, and everything placed under them) are outside the scene: they are never active in
// the hierarchy, get no hooks and are not found by Find; they are the trees that Instantiate copies.
class GameObject final : public Object {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    GameObject(PassKey, std::string name, bool templateWorld);
    ~GameObject() override;

    // A new active object at the top of the scene, or under `parent` (keeping zero local values).
    static Ref<GameObject> Create(std::string name = "GameObject", const Ref<Transform>& parent = nullptr);
    // A new object at the top of the templates, outside the scene.
    static Ref<GameObject> CreateTemplate(std::string name);
    // An object active in the hierarchy. A path "A/B/C" (a leading "/" allowed) starts at a top-level object
    // named A; a bare name is searched through the whole scene in scene order (see Scene).
    static Ref<GameObject> Find(std::string_view path);

    std::string name() const override { return m_Name; }
    void SetName(std::string name) override { m_Name = std::move(name); }

    bool activeSelf() const { return m_ActiveSelf; }
    // Own flag set on this object and every parent, in the scene, and not being destroyed.
    bool activeInHierarchy() const;
    // Sets the own flag; wake, enable and disable hooks run for the objects whose active state changes, parents
    // before children, and an object that becomes inactive stops the routines of its behaviours.
    void SetActive(bool active);

    int layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    // "Untagged" by default.
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    // True for objects of the template world.
    bool IsTemplate() const;

    Ref<Transform> transform() const;

    // Adds a component made from `args`; an active object wakes and enables it before this returns. Adding a
    // transform type replaces the plain transform (keeping parent, children and local values) or answers the
    // existing one when it is already of that type.
    template <class T, class... Args> Ref<T> AddComponent(Args&&... args);
    // The first component that is a T, or null.
    template <class T> Ref<T> GetComponent() const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    // This object and its descendants in depth-first order (parents before children, children in order); with
    // includeInactive false only objects active in the hierarchy are searched.
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents up to the top.
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T> Ref<T> GetOrAddComponent();

    // Every component in order, the transform first.
    std::vector<Ref<Component>> GetAllComponents() const;

private:
    friend struct detail::SceneCore;
    friend class Transform;
    friend class Component;

    using ComponentVisit = std::function<bool(const std::shared_ptr<Component>&)>;

    void AttachComponent(const std::shared_ptr<Component>& component);
    void ReplaceTransform(const std::shared_ptr<Transform>& transform);
    // Calls visit for each component in lookup order; stops when it answers false.
    void VisitInChildren(bool includeInactive, const ComponentVisit& visit) const;
    void VisitInParent(bool includeInactive, const ComponentVisit& visit) const;

    template <class T> static Ref<T> Typed(const std::shared_ptr<Component>& component) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (T* typed = dynamic_cast<T*>(component.get()))
                return Ref<T>(std::shared_ptr<T>(component, typed));
            return {};
        } else {
            std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(component);
            return typed ? Ref<T>(typed) : Ref<T>();
        }
    }

    std::string m_Name;
    bool m_ActiveSelf = true;
    int m_Layer = 0;
    std::string m_Tag = "Untagged";
    // The world of a top-level object; objects below take the world of their top.
    bool m_TemplateWorld = false;
    bool m_Destroying = false;
    std::vector<std::shared_ptr<Component>> m_Components;
    Transform* m_Transform = nullptr;
};

template <class T, class... Args> Ref<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (Ref<T> existing = Typed<T>(m_Components.front()))
            return existing;
    }
    std::shared_ptr<T> component = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>)
        static_cast<Component&>(*component).m_Cloner = &detail::CopyComponent<T>;
    if constexpr (std::is_base_of_v<Transform, T>)
        ReplaceTransform(component);
    else
        AttachComponent(component);
    return Ref<T>(component);
}

template <class T> Ref<T> GameObject::GetComponent() const {
    for (const std::shared_ptr<Component>& component : m_Components)
        if (Ref<T> typed = Typed<T>(component))
            return typed;
    return {};
}

template <class T> std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> found;
    for (const std::shared_ptr<Component>& component : m_Components)
        if (Ref<T> typed = Typed<T>(component))
            found.push_back(std::move(typed));
    return found;
}

template <class T> Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    Ref<T> found;
    VisitInChildren(includeInactive, [&](const std::shared_ptr<Component>& component) {
        found = Typed<T>(component);
        return !found;
    });
    return found;
}

template <class T> std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    VisitInChildren(includeInactive, [&](const std::shared_ptr<Component>& component) {
        if (Ref<T> typed = Typed<T>(component))
            found.push_back(std::move(typed));
        return true;
    });
    return found;
}

template <class T> Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
    Ref<T> found;
    VisitInParent(includeInactive, [&](const std::shared_ptr<Component>& component) {
        found = Typed<T>(component);
        return !found;
    });
    return found;
}

template <class T> Ref<T> GameObject::GetOrAddComponent() {
    if (Ref<T> existing = GetComponent<T>())
        return existing;
    return AddComponent<T>();
}

template <class T> Ref<T> Component::GetComponent() const {
    return m_GameObject && IsAlive() ? m_GameObject->GetComponent<T>() : Ref<T>();
}

template <class T> std::vector<Ref<T>> Component::GetComponents() const {
    return m_GameObject && IsAlive() ? m_GameObject->GetComponents<T>() : std::vector<Ref<T>>();
}

template <class T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject && IsAlive() ? m_GameObject->GetComponentInChildren<T>(includeInactive) : Ref<T>();
}

template <class T> std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_GameObject && IsAlive() ? m_GameObject->GetComponentsInChildren<T>(includeInactive)
                                     : std::vector<Ref<T>>();
}

template <class T> Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return m_GameObject && IsAlive() ? m_GameObject->GetComponentInParent<T>(includeInactive) : Ref<T>();
}

namespace detail {

// Instantiate with the map from each template object and component to its copy.
Ref<GameObject> InstantiateMapped(const Ref<GameObject>& original, const Ref<Transform>& parent,
                                  bool worldPositionStays, const Object* counterpartOf,
                                  std::shared_ptr<Object>* counterpart);

template <class T> Ref<T> RefFromObject(const std::shared_ptr<Object>& object) {
    if (!object || !object->IsAlive())
        return {};
    if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object))
        return Ref<T>(typed);
    if constexpr (std::is_same_v<T, GameObject>) {
        if (const Component* component = dynamic_cast<const Component*>(object.get()))
            return component->gameObject();
    } else {
        if (const GameObject* owner = dynamic_cast<const GameObject*>(object.get()))
            return owner->GetComponent<T>();
    }
    return {};
}

} // namespace detail

template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool worldPositionStays) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate copies a scene object or one of its components");
    std::shared_ptr<T> component = original.Lock();
    if (!component) {
        // Logs the null original.
        detail::InstantiateMapped(nullptr, parent, worldPositionStays, nullptr, nullptr);
        return {};
    }
    std::shared_ptr<Object> counterpart;
    detail::InstantiateMapped(static_cast<const Component&>(*component).gameObject(), parent, worldPositionStays,
                              component.get(), &counterpart);
    return detail::RefFromObject<T>(counterpart);
}

} // namespace engine
