/*
 * Creates scene objects, finds them by path, works out whether they are active, and holds their
 * components. The hierarchy lives in the transforms: walks go from an object to its transform,
 * along parent or child links, and back to the object. Changes to activity or components first
 * update the fields and then call SceneCore to reconcile, so that lifecycle hooks meet a
 * consistent object.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/SceneCore.h"

#include <algorithm>
#include <utility>

namespace engine {

using detail::SceneCore;

GameObject::GameObject(PassKey, std::string name, bool templateWorld)
    : m_Name(std::move(name)), m_TemplateWorld(templateWorld) {}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, const Ref<Transform>& parent) {
    auto object = std::make_shared<GameObject>(PassKey{}, std::move(name), false);
    SceneCore::AssignId(*object);
    SceneCore::MakeTransform(*object);
    SceneCore::Keep(object);
    SceneCore::LinkLast(*object->m_Transform, nullptr);
    SceneCore::EnsureUpdateRegistered();
    if (parent)
        object->m_Transform->SetParent(parent, false);
    // Reconciled only after parenting, because activity depends on the ancestors: an object
    // created under an inactive parent is not active.
    SceneCore::Reconcile(*object);
    return Ref<GameObject>(object);
}

// Unlike Create, this neither reconciles nor registers for updates. The template flag on a root
// makes activeInHierarchy false for its whole tree.
Ref<GameObject> GameObject::CreateTemplate(std::string name) {
    auto object = std::make_shared<GameObject>(PassKey{}, std::move(name), true);
    SceneCore::AssignId(*object);
    SceneCore::MakeTransform(*object);
    SceneCore::Keep(object);
    SceneCore::LinkLast(*object->m_Transform, nullptr);
    return Ref<GameObject>(object);
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    // A slash anywhere ties the search to the roots: "/Door" and "Level/Door" start there, while
    // "Door" matches at any depth. A lone "/" finds nothing.
    const bool rooted = !path.empty() && (path.front() == '/' || path.find('/') != std::string_view::npos);
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    if (path.empty())
        return {};
    const std::vector<Transform*> roots = SceneCore::State().Roots;
    if (!rooted) {
        std::vector<std::shared_ptr<GameObject>> tree;
        for (Transform* root : roots) {
            tree.clear();
            SceneCore::CollectTree(*root->m_GameObject, tree);
            for (const std::shared_ptr<GameObject>& object : tree)
                if (object->m_Name == path && object->activeInHierarchy())
                    return Ref<GameObject>(object);
        }
        return {};
    }
    // "/Level/Door/Knob" has lost its first slash by now and splits into the root name "Level" and
    // the rest "Door/Knob".
    const std::size_t slash = path.find('/');
    const std::string_view top = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Transform* root : roots) {
        if (root->m_GameObject->m_Name != top)
            continue;
        Ref<Transform> found = root->Find(rest);
        // Roots may share a name, so a missing or inactive match moves the search on to the next
        // root.
        if (found && found->m_GameObject->activeInHierarchy())
            return Ref<GameObject>(found->m_GameObject);
    }
    return {};
}

// Each object up to the root must be switched on, alive and not being destroyed, and the root must
// not be a template. One failing ancestor is enough to make the answer false.
bool GameObject::activeInHierarchy() const {
    const GameObject* object = this;
    while (true) {
        if (!object->m_ActiveSelf || object->m_Destroying || !object->IsAlive())
            return false;
        const Transform* parent = object->m_Transform ? object->m_Transform->m_Parent : nullptr;
        if (!parent)
            return !object->m_TemplateWorld;
        object = parent->m_GameObject;
        if (!object)
            return false;
    }
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active)
        return;
    m_ActiveSelf = active;
    if (IsAlive())
        SceneCore::Reconcile(*this);
}

// The topmost object decides, so a child made with Create counts as a template while it sits under
// one. The object's own flag is used only when no top object can be reached.
bool GameObject::IsTemplate() const {
    const Transform* top = m_Transform;
    while (top && top->m_Parent)
        top = top->m_Parent;
    return top && top->m_GameObject ? top->m_GameObject->m_TemplateWorld : m_TemplateWorld;
}

Ref<Transform> GameObject::transform() const {
    return m_Transform && IsAlive() ? Ref<Transform>(m_Transform) : Ref<Transform>();
}

std::vector<Ref<Component>> GameObject::GetAllComponents() const {
    std::vector<Ref<Component>> components;
    components.reserve(m_Components.size());
    for (const std::shared_ptr<Component>& component : m_Components)
        components.emplace_back(component);
    return components;
}

// The owner, id and list entry are set before reconciling, because that can run Awake, and a hook
// may already ask for its object or look up components.
void GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
    component->m_GameObject = this;
    SceneCore::AssignId(*component);
    m_Components.push_back(component);
    SceneCore::ReconcileComponent(*component);
}

// Puts a new transform in the place of the current one, keeping parent, sibling position, children
// and local values. It relies on the transform being the first entry of m_Components.
void GameObject::ReplaceTransform(const std::shared_ptr<Transform>& transform) {
    // This copy keeps the old transform alive after its list entry is overwritten below;
    // `previous` refers to it until the end.
    const std::shared_ptr<Component> old = m_Components.front();
    Transform& previous = *m_Transform;
    const Vector3 localPosition = previous.localPosition();

    transform->m_GameObject = this;
    SceneCore::AssignId(*transform);
    std::vector<Transform*>& siblings = SceneCore::Siblings(previous);
    // Swapped in place, so the order among siblings stays the same.
    std::replace(siblings.begin(), siblings.end(), &previous, transform.get());
    transform->m_Parent = previous.m_Parent;
    transform->m_Children = std::move(previous.m_Children);
    for (Transform* child : transform->m_Children)
        child->m_Parent = transform.get();
    // The old transform must not keep links into the tree that now belongs to its replacement.
    previous.m_Children.clear();
    previous.m_Parent = nullptr;
    transform->m_LocalEulerAngles = previous.m_LocalEulerAngles;
    transform->m_LocalScale = previous.m_LocalScale;
    transform->SetLocalPosition(localPosition);

    m_Components.front() = transform;
    m_Transform = transform.get();
    SceneCore::MarkDestroyed(*old);
    old->m_GameObject = nullptr;
    SceneCore::ReconcileComponent(*transform);
}

// The visitor returns false to end the whole walk. It runs while the component and child lists are
// being iterated, so it must not add or remove entries.
void GameObject::VisitInChildren(bool includeInactive, const ComponentVisit& visit) const {
    if (!IsAlive() || (!includeInactive && !activeInHierarchy()))
        return;
    // Depth-first with an explicit stack; an inactive object hides its whole subtree.
    std::vector<const Transform*> stack{m_Transform};
    while (!stack.empty()) {
        const Transform* transform = stack.back();
        stack.pop_back();
        const GameObject* object = transform->m_GameObject;
        // The ancestors of the starting object were checked above and those below it on the way
        // down, so the object's own flags are enough here.
        if (!object || (!includeInactive && (!object->m_ActiveSelf || object->m_Destroying)))
            continue;
        for (const std::shared_ptr<Component>& component : object->m_Components)
            if (component->IsAlive() && !visit(component))
                return;
        // Pushed in reverse so that the first child is popped first: for children A and B, A's
        // whole subtree is visited before B.
        for (auto it = transform->m_Children.rbegin(); it != transform->m_Children.rend(); ++it)
            stack.push_back(*it);
    }
}

// Goes from this object up to the root, nearest first. An inactive object is skipped but does not
// end the walk: below an inactive parent, an active grandparent is still visited.
void GameObject::VisitInParent(bool includeInactive, const ComponentVisit& visit) const {
    for (const GameObject* object = this; object;) {
        if (includeInactive || object->activeInHierarchy()) {
            for (const std::shared_ptr<Component>& component : object->m_Components)
                if (component->IsAlive() && !visit(component))
                    return;
        }
        const Transform* parent = object->m_Transform ? object->m_Transform->m_Parent : nullptr;
        object = parent ? parent->m_GameObject : nullptr;
    }
}

} // namespace engine
