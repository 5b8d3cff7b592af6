#pragma once

// The scene's internals, shared by the object model's sources. Not for use outside engine/scene.

#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <exception>

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::detail {

struct SceneState {
    std::unordered_map<int, std::shared_ptr<GameObject>> Objects;
    std::vector<Transform*> Roots;
    std::vector<Transform*> TemplateRoots;
    std::vector<Ref<Object>> PendingDestroys;
    bool FlushScheduled = false;
    int NextInstanceId = 1;
};

using CloneMap = std::unordered_map<const Object*, std::shared_ptr<Object>>;

struct SceneCore {
    static SceneState& State();
    static void EnsureUpdateRegistered();

    // Gives a new object its id and keeps it.
    static void AssignId(Object& object);
    static void MarkDestroyed(Object& object) { object.m_Destroyed = true; }
    static void Keep(const std::shared_ptr<GameObject>& object);
    // Makes the plain transform of a new object.
    static void MakeTransform(GameObject& object);

    // The list a transform is kept in: its parent's children or the top of its world.
    static std::vector<Transform*>& Siblings(Transform& transform);
    static void Unlink(Transform& transform);
    static void LinkLast(Transform& transform, Transform* parent);

    // Brings the hooks of the object's tree (or of one component) in line with their active and enabled state.
    static void Reconcile(GameObject& root);
    static void ReconcileComponent(Component& component);
    static void CollectTree(GameObject& root, std::vector<std::shared_ptr<GameObject>>& out);
    static std::vector<std::shared_ptr<Component>> SceneComponents();

    // position and rotation (world values) are applied when given, before the copy wakes.
    static Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent,
                                       bool worldPositionStays, CloneMap& map, const Vector3* position = nullptr,
                                       const Quaternion* rotation = nullptr);
    static std::shared_ptr<GameObject> CloneTree(const GameObject& source, CloneMap& map);

    static void QueueDestroy(const Ref<Object>& object);
    static void DestroyNow(const Ref<Object>& object);
    static void DestroyObject(GameObject& target);
    static void DestroyComponent(Component& target);
    static void FlushDestroys();

    static void RunUpdate();
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();

    // Calls a hook; an exception is logged at exception level.
    template <class F> static void Guard(F&& hook);

    static void ResetAll();
};

template <class F> void SceneCore::Guard(F&& hook) {
    RunGuarded(std::forward<F>(hook));
}

} // namespace engine::detail
