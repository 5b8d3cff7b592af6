#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

namespace detail {
struct SceneCore;
}

// Base of scene objects and components. The scene owns every object; everything else refers to one through a
// Ref, which reads as null once the object is destroyed. A copy (used by cloning) is a new object with a new
// identity.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object& operator=(const Object&) = delete;

    // Unique for the life of the process (until Scene::Reset); 0 before the object joined the scene.
    int GetInstanceID() const { return m_InstanceId; }
    // False once the object has been destroyed.
    bool IsAlive() const { return !m_Destroyed; }

    virtual std::string name() const = 0;
    virtual void SetName(std::string name) = 0;

    // A deep copy of `original` (its whole tree, with every component) named after it with "(Clone)" added.
    // It keeps the template's own active flag and goes, as the last child, under `parent` (local values kept,
    // or world values when worldPositionStays), or at the top of the scene with the original's world values.
    // References between objects and components inside the template are remapped to their counterparts in the
    // copy before the copy wakes; wake and enable run for an active copy before this returns. A null original
    // logs an error and gives null.
    static Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = nullptr,
                                       bool worldPositionStays = false);
    // The same at the given world position and rotation.
    static Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                       const Quaternion& rotation, const Ref<Transform>& parent = nullptr);
    // Clones the object of a component and returns the copy's counterpart of it (defined in GameObject.h).
    template <class T>
    static Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = nullptr,
                              bool worldPositionStays = false);

    // Destroys an object (with its children) or a component at the end of the current frame; until then it
    // still reads as alive. Disable (when enabled) and destroy hooks run first. Null or already destroyed
    // objects are ignored; a transform cannot be destroyed on its own (logged).
    static void Destroy(const Ref<Object>& object);
    // The same at once.
    static void DestroyImmediate(const Ref<Object>& object);

protected:
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}

private:
    friend struct detail::SceneCore;
    int m_InstanceId = 0;
    bool m_Destroyed = false;
    bool m_PendingDestroy = false;
};

} // namespace engine
