/*
 * Forwards a component's name, tag and transform to the object it belongs to, and copies the
 * component through its stored cloner.
 */
#include "engine/scene/Component.h"

#include "engine/base/Exception.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace engine {

// Also null before the component is attached. The name and tag getters skip the IsAlive test and
// answer for as long as m_GameObject is set.
Ref<GameObject> Component::gameObject() const {
    return m_GameObject && IsAlive() ? Ref<GameObject>(m_GameObject) : Ref<GameObject>();
}

Ref<Transform> Component::transform() const {
    return m_GameObject && IsAlive() ? m_GameObject->transform() : Ref<Transform>();
}

std::string Component::name() const {
    return m_GameObject ? m_GameObject->name() : std::string();
}

void Component::SetName(std::string name) {
    if (m_GameObject)
        m_GameObject->SetName(std::move(name));
}

std::string Component::tag() const {
    return m_GameObject ? m_GameObject->tag() : std::string();
}

bool Component::CompareTag(std::string_view tag) const {
    return m_GameObject && m_GameObject->CompareTag(tag);
}

std::shared_ptr<Component> Component::Clone() const {
    if (!m_Cloner)
        throw NotSupportedException("A component of '" + name() +
                                    "' can not be copied: its type has no copy constructor and no Clone override.");
    // The copy constructor leaves m_GameObject null, so the copy starts unattached.
    return m_Cloner(*this);
}

} // namespace engine
