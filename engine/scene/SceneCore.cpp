/*
 * Keeps the scene's objects, root lists and pending destroys in one shared state and drives the
 * component hooks from it. The id-keyed map owns the objects and they own their components, while
 * parent, child and owner links are raw pointers that must be cut before an object goes. Reconcile
 * compares each component's recorded state with its object's activity and calls Awake, OnEnable or
 * OnDisable to close the gap; instantiating and destroying both rely on it. Hooks may change the
 * tree, so loops that call them walk shared-pointer snapshots and test each entry again.
 */
#include "engine/scene/SceneCore.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine::detail {

namespace {

// Points the references of a copied component that lead into the template at their counterparts in the copy.
class RemapVisitor final : public ReferenceVisitor {
public:
    explicit RemapVisitor(const CloneMap& map) : m_Map(map) {}

protected:
    void VisitRef(std::string_view, RefSlot& slot) override {
        if (const std::shared_ptr<Object>* copy = Lookup(slot.Target()))
            slot.Assign(*copy);
    }
    void VisitRefList(std::string_view, RefListSlot& slot) override {
        for (std::size_t i = 0; i < slot.Count(); ++i)
            if (const std::shared_ptr<Object>* copy = Lookup(slot.Target(i)))
                slot.Assign(i, *copy);
    }

private:
    const std::shared_ptr<Object>* Lookup(const Object* target) const {
        if (!target)
            return nullptr;
        auto it = m_Map.find(target);
        // Null for a target outside the copied tree, which leaves the reference as it was: the
        // copy then refers to the same outside object as its source.
        return it == m_Map.end() ? nullptr : &it->second;
    }

    const CloneMap& m_Map;
};

std::shared_ptr<GameObject> Shared(GameObject& object) {
    return std::static_pointer_cast<GameObject>(object.shared_from_this());
}

std::shared_ptr<Component> Shared(Component& component) {
    return std::static_pointer_cast<Component>(component.shared_from_this());
}

Task<void> FlushAtEndOfFrame() {
    // Also cleared when the frame loop drops this wait on reset.
    struct Scheduled {
        ~Scheduled() { SceneCore::State().FlushScheduled = false; }
    } scheduled;
    co_await EndOfFrame();
    // The flag drops only when the coroutine's locals go, after the flush. A destroy queued by a
    // hook during the flush therefore joins the running loop and schedules no second wait.
    SceneCore::FlushDestroys();
}

} // namespace

SceneState& SceneCore::State() {
    static SceneState& state = NeverDestroyed<SceneState>();
    return state;
}

void SceneCore::EnsureUpdateRegistered() {
    if (!FrameLoop::HasFrameworkUpdate(Scene::UpdateId))
        FrameLoop::AddFrameworkUpdate(Scene::UpdateId, [](float, float) { Scene::Update(); });
}

void SceneCore::AssignId(Object& object) {
    object.m_InstanceId = State().NextInstanceId++;
}

void SceneCore::Keep(const std::shared_ptr<GameObject>& object) {
    // The id is the map key, so AssignId must have run first; the entry is the scene's owning
    // share of the object.
    State().Objects[object->m_InstanceId] = object;
}

void SceneCore::MakeTransform(GameObject& object) {
    auto transform = std::make_shared<Transform>();
    static_cast<Component&>(*transform).m_Cloner = &CopyComponent<Transform>;
    transform->m_GameObject = &object;
    AssignId(*transform);
    // Placed first, so hook passes and CloneTree reach the transform before the object's other
    // components.
    object.m_Components.insert(object.m_Components.begin(), transform);
    object.m_Transform = transform.get();
}

// Picks the list from m_Parent: the parent's children, or a root list chosen by world. Unlink must
// therefore fetch the list before it clears the parent, and LinkLast must set the parent before it
// asks.
std::vector<Transform*>& SceneCore::Siblings(Transform& transform) {
    if (transform.m_Parent)
        return transform.m_Parent->m_Children;
    const bool templateWorld = transform.m_GameObject && transform.m_GameObject->m_TemplateWorld;
    return templateWorld ? State().TemplateRoots : State().Roots;
}

void SceneCore::Unlink(Transform& transform) {
    std::vector<Transform*>& siblings = Siblings(transform);
    std::erase(siblings, &transform);
    transform.m_Parent = nullptr;
}

void SceneCore::LinkLast(Transform& transform, Transform* parent) {
    transform.m_Parent = parent;
    Siblings(transform).push_back(&transform);
}

void SceneCore::CollectTree(GameObject& root, std::vector<std::shared_ptr<GameObject>>& out) {
    if (!root.m_Transform)
        return;
    std::vector<Transform*> stack{root.m_Transform};
    while (!stack.empty()) {
        Transform* transform = stack.back();
        stack.pop_back();
        if (!transform->m_GameObject)
            continue;
        out.push_back(Shared(*transform->m_GameObject));
        // Pushed in reverse so that the first child is popped first: a root with children A and B
        // pushes B, then A, and comes out as root, A, everything under A, then B.
        for (auto it = transform->m_Children.rbegin(); it != transform->m_Children.rend(); ++it)
            stack.push_back(*it);
    }
}

// The result shares ownership, so a component stays in memory while a pass walks the list even if
// a hook destroys it; callers must still test IsAlive before each hook.
std::vector<std::shared_ptr<Component>> SceneCore::SceneComponents() {
    std::vector<std::shared_ptr<Component>> components;
    std::vector<std::shared_ptr<GameObject>> tree;
    const std::vector<Transform*> roots = State().Roots;
    for (Transform* root : roots) {
        tree.clear();
        CollectTree(*root->m_GameObject, tree);
        for (const std::shared_ptr<GameObject>& object : tree)
            components.insert(components.end(), object->m_Components.begin(), object->m_Components.end());
    }
    return components;
}

void SceneCore::Reconcile(GameObject& root) {
    std::vector<std::shared_ptr<GameObject>> tree;
    CollectTree(root, tree);
    for (const std::shared_ptr<GameObject>& object : tree) {
        if (!object->IsAlive())
            continue;
        // Copied because hooks may add or remove components; the owner test below skips those
        // detached since the copy was taken.
        const std::vector<std::shared_ptr<Component>> components = object->m_Components;
        for (const std::shared_ptr<Component>& component : components)
            if (component->m_GameObject == object.get())
                ReconcileComponent(*component);
    }
}

void SceneCore::ReconcileComponent(Component& component) {
    GameObject* owner = component.m_GameObject;
    if (!owner || !component.IsAlive())
        return;
    // Holds the component in memory until the end of this call, even if one of its hooks destroys
    // it.
    std::shared_ptr<Component> keep = Shared(component);
    bool active = owner->activeInHierarchy() && !component.m_Removing;
    if (active && !component.m_Awoken) {
        // Set before the hook, so a nested reconcile started from inside Awake does not call it
        // again. The enable flag below follows the same order.
        component.m_Awoken = true;
        Guard([&] { component.Awake(); });
        if (!component.IsAlive() || component.m_GameObject != owner)
            return;
        // Awake may have deactivated the object or begun the component's removal, so activity is
        // read again before enabling.
        active = owner->activeInHierarchy() && !component.m_Removing;
    }
    const bool enable = active && component.WantsEnable();
    if (enable && !component.m_EnabledCalled) {
        component.m_EnabledCalled = true;
        Guard([&] { component.OnEnable(); });
    } else if (!enable && component.m_EnabledCalled) {
        component.m_EnabledCalled = false;
        Guard([&] { component.OnDisable(); });
    }
    // Routines stop with the object, not with the component: disabling just the component on an
    // active object calls OnDisable but leaves its routines running.
    if (component.IsAlive() && !owner->activeInHierarchy())
        component.StopRoutines();
}

// Copies the object and its components, then recurses into the children in order. Each original
// and its copy go into the map, so references can be redirected once the whole tree exists. The
// top copy is returned unlinked, and its components still refer to the originals.
std::shared_ptr<GameObject> SceneCore::CloneTree(const GameObject& source, CloneMap& map) {
    auto copy = std::make_shared<GameObject>(GameObject::PassKey{}, source.m_Name, false);
    copy->m_ActiveSelf = source.m_ActiveSelf;
    copy->m_Layer = source.m_Layer;
    copy->m_Tag = source.m_Tag;
    AssignId(*copy);
    Keep(copy);
    map[&source] = copy;
    for (const std::shared_ptr<Component>& component : source.m_Components) {
        if (!component->IsAlive() || component->m_Removing)
            continue;
        const bool isTransform = component.get() == source.m_Transform;
        std::shared_ptr<Component> clone;
        try {
            clone = component->Clone();
        } catch (const std::exception& e) {
            Log::Error("A component of '" + source.m_Name + "' was left out of its copy: " + e.what());
        } catch (...) {
            Log::Error("A component of '" + source.m_Name + "' was left out of its copy: unknown exception.");
        }
        // The rest of the code needs a transform on each object, so when its copy fails or has
        // another type, a plain Transform is built from the source. Other components that fail are
        // left out.
        if (isTransform && !dynamic_cast<Transform*>(clone.get())) {
            clone = std::make_shared<Transform>(*source.m_Transform);
            static_cast<Component&>(*clone).m_Cloner = &CopyComponent<Transform>;
        }
        if (!clone)
            continue;
        clone->m_GameObject = copy.get();
        AssignId(*clone);
        copy->m_Components.push_back(clone);
        if (isTransform)
            copy->m_Transform = static_cast<Transform*>(clone.get());
        map[component.get()] = clone;
    }
    for (Transform* child : source.m_Transform->m_Children) {
        std::shared_ptr<GameObject> childCopy = CloneTree(*child->m_GameObject, map);
        LinkLast(*childCopy->m_Transform, copy->m_Transform);
    }
    return copy;
}

Ref<GameObject> SceneCore::Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent,
                                       bool worldPositionStays, CloneMap& map, const Vector3* position,
                                       const Quaternion* rotation) {
    std::shared_ptr<GameObject> source = original.Lock();
    if (!source) {
        Log::Error("The object to instantiate is null.");
        return {};
    }
    const Transform& sourceTransform = *source->m_Transform;
    const Vector3 worldPosition = sourceTransform.position();
    const Vector3 worldAngles = sourceTransform.eulerAngles();
    const Vector3 worldScale = sourceTransform.lossyScale();

    std::shared_ptr<GameObject> copy = CloneTree(*source, map);
    copy->m_Name += "(Clone)";
    Transform& transform = *copy->m_Transform;
    Transform* parentTransform = parent.Get();
    LinkLast(transform, parentTransform);
    // With a parent and worldPositionStays false, the copied local values are kept, so the copy
    // sits under its new parent as the source sits under its own.
    if (!parentTransform || worldPositionStays)
        transform.KeepWorld(worldPosition, worldAngles, worldScale);
    if (rotation)
        transform.SetRotation(*rotation);
    if (position)
        transform.SetPosition(*position);

    RemapVisitor remap(map);
    // Needs the finished map, because a component may refer to an object copied later than itself.
    // It comes before Reconcile, so that Awake and OnEnable already see references into the copy.
    for (const auto& [from, to] : map) {
        (void)from;
        if (Component* component = dynamic_cast<Component*>(to.get()))
            Guard([&] { component->VisitReferences(remap); });
    }

    EnsureUpdateRegistered();
    Reconcile(*copy);
    return Ref<GameObject>(copy);
}

void SceneCore::QueueDestroy(const Ref<Object>& object) {
    std::shared_ptr<Object> target = object.Lock();
    // Repeated requests for one object end here, so it is queued once.
    if (!target || target->m_PendingDestroy)
        return;
    if (dynamic_cast<Transform*>(target.get())) {
        Log::Error("A transform can not be destroyed on its own; destroy its object '" + target->name() + "' instead.");
        return;
    }
    target->m_PendingDestroy = true;
    SceneState& state = State();
    state.PendingDestroys.push_back(object);
    if (!state.FlushScheduled) {
        // Raised before the task starts, since the task's own cleanup lowers it. Three destroys
        // queued in one frame make three entries but a single flush.
        state.FlushScheduled = true;
        FlushAtEndOfFrame().Forget();
    }
}

void SceneCore::DestroyNow(const Ref<Object>& object) {
    std::shared_ptr<Object> target = object.Lock();
    if (!target)
        return;
    if (GameObject* gameObject = dynamic_cast<GameObject*>(target.get()))
        DestroyObject(*gameObject);
    else if (Component* component = dynamic_cast<Component*>(target.get()))
        DestroyComponent(*component);
}

// Runs in a fixed order: disable hooks, OnDestroy, unlinking, marking as destroyed, then cutting
// the links. Handles stay usable through the hooks and read as null from the marking on. The
// m_Destroying test ends a nested call made by one of those hooks.
void SceneCore::DestroyObject(GameObject& target) {
    if (!target.IsAlive() || target.m_Destroying)
        return;
    std::shared_ptr<GameObject> keep = Shared(target);
    // Inactive from here on: the tree gets its disable hooks and its routines stop.
    target.m_Destroying = true;
    Reconcile(target);

    std::vector<std::shared_ptr<GameObject>> tree;
    CollectTree(target, tree);
    for (const std::shared_ptr<GameObject>& object : tree) {
        const std::vector<std::shared_ptr<Component>> components = object->m_Components;
        for (const std::shared_ptr<Component>& component : components) {
            // A component that never awoke gets no OnDestroy, and the flag keeps the hook to one
            // call.
            if (!component->IsAlive() || component->m_GameObject != object.get() || !component->m_Awoken ||
                component->m_DestroyCalled)
                continue;
            component->m_DestroyCalled = true;
            Guard([&] { component->OnDestroy(); });
        }
    }

    // The hooks may have moved objects in or out; what is below now goes.
    tree.clear();
    CollectTree(target, tree);
    if (target.m_Transform)
        Unlink(*target.m_Transform);
    // The whole tree is marked before the first routine is stopped, so code that runs while
    // routines unwind sees none of it as alive.
    for (const std::shared_ptr<GameObject>& object : tree) {
        object->m_Destroyed = true;
        for (const std::shared_ptr<Component>& component : object->m_Components)
            component->m_Destroyed = true;
    }
    SceneState& state = State();
    for (const std::shared_ptr<GameObject>& object : tree) {
        for (const std::shared_ptr<Component>& component : object->m_Components) {
            component->StopRoutines();
            component->m_GameObject = nullptr;
        }
        object->m_Transform->m_Parent = nullptr;
        object->m_Transform->m_Children.clear();
        // Gives up the scene's share; the local tree list still holds the object until this
        // function ends.
        state.Objects.erase(object->m_InstanceId);
    }
}

void SceneCore::DestroyComponent(Component& target) {
    if (!target.IsAlive() || target.m_Removing)
        return;
    if (dynamic_cast<Transform*>(&target)) {
        Log::Error("A transform can not be destroyed on its own; destroy its object '" + target.name() + "' instead.");
        return;
    }
    std::shared_ptr<Component> keep = Shared(target);
    GameObject* owner = target.m_GameObject;
    // Makes the component count as inactive, so the reconcile calls OnDisable if it was enabled
    // and can not wake one that never awoke.
    target.m_Removing = true;
    ReconcileComponent(target);
    target.StopRoutines();
    if (target.m_Awoken && !target.m_DestroyCalled) {
        target.m_DestroyCalled = true;
        Guard([&] { target.OnDestroy(); });
    }
    target.m_Destroyed = true;
    // Catches routines begun by OnDestroy, after the earlier stop.
    target.StopRoutines();
    if (owner)
        std::erase(owner->m_Components, keep);
    target.m_GameObject = nullptr;
}

void SceneCore::FlushDestroys() {
    SceneState& state = State();
    // By index: destroy hooks may destroy more.
    for (std::size_t i = 0; i < state.PendingDestroys.size(); ++i) {
        // Copied out of the vector, because a hook that queues another destroy may move its
        // storage.
        const Ref<Object> object = state.PendingDestroys[i];
        DestroyNow(object);
    }
    state.PendingDestroys.clear();
}

void SceneCore::RunUpdate() {
    // One snapshot serves all three passes, so a component added by a Start hook gets its own
    // Start and Update in the next scene update.
    const std::vector<std::shared_ptr<Component>> components = SceneComponents();
    for (const std::shared_ptr<Component>& component : components) {
        if (component->IsAlive() && component->m_EnabledCalled && !component->m_Started) {
            component->m_Started = true;
            Guard([&] { component->Start(); });
        }
    }
    // A component enabled after the Start pass went by has m_Started false, so this pass and the
    // next skip it until it has started.
    for (const std::shared_ptr<Component>& component : components)
        if (component->IsAlive() && component->m_EnabledCalled && component->m_Started)
            Guard([&] { component->Update(); });
    for (const std::shared_ptr<Component>& component : components)
        if (component->IsAlive() && component->m_EnabledCalled && component->m_Started)
            Guard([&] { component->LateUpdate(); });
}

void SceneCore::SendApplicationPause(bool paused) {
    // The flags are tested just before each hook, since an earlier hook may have disabled or
    // destroyed a later component.
    for (const std::shared_ptr<Component>& component : SceneComponents())
        if (component->IsAlive() && component->m_EnabledCalled)
            Guard([&] { component->OnApplicationPause(paused); });
}

void SceneCore::SendApplicationQuit() {
    for (const std::shared_ptr<Component>& component : SceneComponents())
        if (component->IsAlive() && component->m_EnabledCalled)
            Guard([&] { component->OnApplicationQuit(); });
}

void SceneCore::ResetAll() {
    SceneState& state = State();
    // Moved out first, so code that runs during the teardown finds an empty scene while the local
    // map still holds the objects.
    std::unordered_map<int, std::shared_ptr<GameObject>> objects = std::move(state.Objects);
    state.Objects.clear();
    state.Roots.clear();
    state.TemplateRoots.clear();
    state.PendingDestroys.clear();
    state.NextInstanceId = 1;
    // Everything reads as destroyed before any routine stops or any destructor runs.
    for (const auto& [id, object] : objects) {
        (void)id;
        object->m_Destroyed = true;
        for (const std::shared_ptr<Component>& component : object->m_Components)
            component->m_Destroyed = true;
    }
    for (const auto& [id, object] : objects) {
        (void)id;
        for (const std::shared_ptr<Component>& component : object->m_Components) {
            component->StopRoutines();
            component->m_GameObject = nullptr;
        }
        if (object->m_Transform) {
            object->m_Transform->m_Parent = nullptr;
            object->m_Transform->m_Children.clear();
        }
    }
    // The scene's shares are let go only now, with routines stopped and the links between objects
    // cut.
    objects.clear();
    Camera::ResetRegistry();
    Screen::Reset();
    EnsureUpdateRegistered();
}

} // namespace engine::detail
