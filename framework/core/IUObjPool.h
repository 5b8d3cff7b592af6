#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <span>

// A pool of clones of one template view, handing out the clone's component of type T. Forms hold their pools
// through this interface (see UObjPool and UObjPoolHelper).
template <class T> class IUObjPool {
public:
    virtual ~IUObjPool() = default;

    // Every clone the pool owns, free and in use.
    virtual int PoolSize() const = 0;
    // The free (hidden) clones.
    virtual int PoolHideItemSize() const = 0;
    virtual engine::Ref<T> GetObject() = 0;
    virtual engine::Ref<T> GetObject(const engine::Ref<engine::Transform>& parent) = 0;
    virtual engine::Ref<T> GetObject(const engine::Ref<engine::Transform>& parent,
                                     const engine::Vector3& localScale) = 0;
    virtual void ReleaseObject(const engine::Ref<T>& target) = 0;
    // Releases each entry of the list in order.
    virtual void ReleaseObjectList(std::span<const engine::Ref<T>> target) = 0;
    virtual void ReleaseAllObject() = 0;
    virtual void ClearPool() = 0;
    virtual void Destroy(int num) = 0;
    virtual bool EqualsModel(const engine::Ref<T>& target) const = 0;
    virtual void ResetPool(const engine::Ref<T>& model) = 0;
};
