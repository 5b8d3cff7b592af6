/*
 * Forwards the cloning and destruction calls of Object to SceneCore, which does the work. Each
 * clone call starts with an empty CloneMap that lives only for that call. InstantiateMapped also
 * looks up one original in that map, which lets the component form of Instantiate return the
 * matching component.
 */
#include "engine/scene/Object.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCore.h"

namespace engine {

Ref<GameObject> Object::Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent,
                                    bool worldPositionStays) {
    detail::CloneMap map;
    return detail::SceneCore::Instantiate(original, parent, worldPositionStays, map);
}

Ref<GameObject> Object::Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                    const Quaternion& rotation, const Ref<Transform>& parent) {
    detail::CloneMap map;
    // The pointers refer to the caller's arguments, which outlive this call; the other overload
    // passes none.
    return detail::SceneCore::Instantiate(original, parent, false, map, &position, &rotation);
}

void Object::Destroy(const Ref<Object>& object) {
    detail::SceneCore::QueueDestroy(object);
}

void Object::DestroyImmediate(const Ref<Object>& object) {
    detail::SceneCore::DestroyNow(object);
}

Ref<GameObject> detail::InstantiateMapped(const Ref<GameObject>& original, const Ref<Transform>& parent,
                                          bool worldPositionStays, const Object* counterpartOf,
                                          std::shared_ptr<Object>* counterpart) {
    CloneMap map;
    Ref<GameObject> copy = SceneCore::Instantiate(original, parent, worldPositionStays, map);
    if (counterpart && counterpartOf) {
        auto it = map.find(counterpartOf);
        // Without an entry *counterpart is left untouched.
        if (it != map.end())
            *counterpart = it->second;
    }
    return copy;
}

} // namespace engine
