#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <type_traits>

// The child of a view's object at path; a missing child is logged with the object's name.
engine::Ref<engine::Transform> FindViewChild(const engine::Ref<engine::GameObject>& root, const char* path);

// The object, or its component T, at path under root; null (logged) when the child is missing.
template <class T> engine::Ref<T> FindInChildren(const engine::Ref<engine::GameObject>& root, const char* path) {
    const engine::Ref<engine::Transform> child = FindViewChild(root, path);
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return child ? child->gameObject() : engine::Ref<engine::GameObject>();
    else
        return child ? child->GetComponent<T>() : engine::Ref<T>();
}

// The scene component of one board view: it owns the view V, made for its object on first need (at the latest when
// the object wakes). Template instances are copies, and each copy makes its own view.
template <class V> class BoardViewComponent : public engine::Behaviour {
public:
    const std::shared_ptr<V>& View() {
        if (!m_View)
            m_View = std::make_shared<V>(gameObject());
        return m_View;
    }

protected:
    BoardViewComponent() = default;
    BoardViewComponent(const BoardViewComponent& other) : engine::Behaviour(other) {}

    void Awake() override { View(); }

private:
    std::shared_ptr<V> m_View;
};

// The view of the object's component C, or null.
template <class C>
auto ViewOf(const engine::Ref<engine::GameObject>& object) -> std::remove_cvref_t<decltype(std::declval<C&>().View())> {
    const engine::Ref<C> component = object ? object->GetComponent<C>() : engine::Ref<C>();
    return component ? component->View() : nullptr;
}
