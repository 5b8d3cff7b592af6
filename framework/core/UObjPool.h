#pragma once

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/core/IUObjPool.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

// Creates pools and owns the one holder object under which every pool parks its free clones.
class UObjPoolHelper {
public:
    // Keeps the pool in the caller's variable: a pool already there is reset to the model (see ResetPool),
    // otherwise a new pool for the model is stored. Forms call this in their init hook.
    template <class T> static void CreatePool(std::shared_ptr<IUObjPool<T>>& pool, const engine::Ref<T>& model);
    // The same, answering the existing pool or the new one.
    template <class T>
    static std::shared_ptr<IUObjPool<T>> CreatePool(const std::shared_ptr<IUObjPool<T>>& pool,
                                                    const engine::Ref<T>& model);

    // The transform of the holder object, an inactive scene object named "UObjPoolHelper", made on first need
    // and again when it has been destroyed. Being inactive, it keeps parked clones hidden even when a caller sets
    // one active without taking it out.
    static engine::Ref<engine::Transform> GetHideInstance();

private:
    static engine::Ref<engine::Transform> _transform;
};

// Reuses clones of one template instead of making and destroying scene objects. Entries 0 .. indexPosition of
// objectList are free (hidden, parked under the holder); the entries after them are in use.
template <class T> class UObjPool final : public IUObjPool<T> {
public:
    explicit UObjPool(engine::Ref<T> model) : _model(std::move(model)) {}

    int PoolSize() const override { return static_cast<int>(objectList.size()); }
    int PoolHideItemSize() const override { return indexPosition + 1; }

    // The free entry with the highest index, made active; a new clone of the template (at the top of the scene,
    // with the template's active state) when none is free. A free entry stays under the holder until the caller
    // moves it.
    engine::Ref<T> GetObject() override {
        if (indexPosition < 0) {
            engine::Ref<T> clone = engine::Object::Instantiate(_model);
            if (!clone)
                return clone;
            objectList.push_back(clone);
            return clone;
        }
        engine::Ref<T> entry = objectList[static_cast<std::size_t>(indexPosition)];
        if (engine::Ref<engine::GameObject> object = GameObjectOf(entry))
            object->SetActive(true);
        --indexPosition;
        return entry;
    }

    // GetObject(), moved under parent keeping its world position, at the template's local scale.
    engine::Ref<T> GetObject(const engine::Ref<engine::Transform>& parent) override {
        engine::Ref<T> entry = GetObject();
        if (engine::Ref<engine::Transform> transform = TransformOf(entry)) {
            transform->SetParent(parent, true);
            if (engine::Ref<engine::Transform> model = TransformOf(_model))
                transform->SetLocalScale(model->localScale());
        }
        return entry;
    }

    engine::Ref<T> GetObject(const engine::Ref<engine::Transform>& parent, const engine::Vector3& localScale) override {
        engine::Ref<T> entry = GetObject();
        if (engine::Ref<engine::Transform> transform = TransformOf(entry)) {
            transform->SetParent(parent, true);
            transform->SetLocalScale(localScale);
        }
        return entry;
    }

    // Hides an in-use entry and parks it under the holder. Objects this pool did not make are ignored; releasing
    // an entry that is already free logs "----------" and changes nothing.
    void ReleaseObject(const engine::Ref<T>& target) override {
        const auto found = std::find_if(objectList.begin(), objectList.end(), [&](const engine::Ref<T>& entry) {
            return entry.Identity() != nullptr && entry.Identity() == target.Identity();
        });
        if (found == objectList.end())
            return;
        const int index = static_cast<int>(found - objectList.begin());
        if (index <= indexPosition) {
            engine::Log::Write(engine::LogLevel::Info, "----------");
            return;
        }
        ++indexPosition;
        std::swap(objectList[static_cast<std::size_t>(index)], objectList[static_cast<std::size_t>(indexPosition)]);
        Park(target);
    }

    void ReleaseObjectList(std::span<const engine::Ref<T>> target) override {
        for (std::size_t i = 0; i < target.size(); ++i)
            ReleaseObject(target[i]);
    }

    // Frees every entry, parking the in-use ones in list order.
    void ReleaseAllObject() override {
        for (std::size_t i = static_cast<std::size_t>(indexPosition + 1); i < objectList.size(); ++i)
            Park(objectList[i]);
        indexPosition = static_cast<int>(objectList.size()) - 1;
    }

    // Destroys every clone, free or in use.
    void ClearPool() override {
        for (const engine::Ref<T>& entry : objectList)
            engine::Object::Destroy(GameObjectOf(entry));
        objectList.clear();
        indexPosition = -1;
    }

    // Destroys up to num free clones from the front; in-use entries are left alone.
    void Destroy(int num) override {
        const int count = std::min(num, indexPosition + 1);
        for (int i = 0; i < count; ++i) {
            engine::Object::Destroy(GameObjectOf(objectList.front()));
            objectList.erase(objectList.begin());
            --indexPosition;
        }
    }

    // Identity of engine objects: a destroyed template equals null.
    bool EqualsModel(const engine::Ref<T>& target) const override { return _model == target; }

    // Keeps every clone (all freed) for the same template; destroys them all for another one.
    void ResetPool(const engine::Ref<T>& model) override {
        if (EqualsModel(model)) {
            ReleaseAllObject();
        } else {
            ClearPool();
            _model = model;
        }
    }

    static std::shared_ptr<UObjPool<T>> GetUObjPool(const std::shared_ptr<UObjPool<T>>& target,
                                                    const engine::Ref<T>& model) {
        if (target) {
            target->ResetPool(model);
            return target;
        }
        return std::make_shared<UObjPool<T>>(model);
    }
    static void GetUObjPool(std::shared_ptr<UObjPool<T>>& target, const engine::Ref<T>& model) {
        target = GetUObjPool(static_cast<const std::shared_ptr<UObjPool<T>>&>(target), model);
    }

    engine::Ref<T> _model;
    std::vector<engine::Ref<T>> objectList;
    int indexPosition = -1;

private:
    static engine::Ref<engine::GameObject> GameObjectOf(const engine::Ref<T>& entry) {
        T* component = entry.Get();
        return component ? component->gameObject() : engine::Ref<engine::GameObject>();
    }
    static engine::Ref<engine::Transform> TransformOf(const engine::Ref<T>& entry) {
        T* component = entry.Get();
        return component ? component->transform() : engine::Ref<engine::Transform>();
    }

    // An entry destroyed from outside stays listed; there is nothing left to hide.
    static void Park(const engine::Ref<T>& entry) {
        engine::Ref<engine::GameObject> object = GameObjectOf(entry);
        if (!object)
            return;
        object->SetActive(false);
        object->transform()->SetParent(UObjPoolHelper::GetHideInstance(), true);
    }
};

template <class T> void UObjPoolHelper::CreatePool(std::shared_ptr<IUObjPool<T>>& pool, const engine::Ref<T>& model) {
    pool = CreatePool(static_cast<const std::shared_ptr<IUObjPool<T>>&>(pool), model);
}

template <class T>
std::shared_ptr<IUObjPool<T>> UObjPoolHelper::CreatePool(const std::shared_ptr<IUObjPool<T>>& pool,
                                                         const engine::Ref<T>& model) {
    if (pool) {
        pool->ResetPool(model);
        return pool;
    }
    return std::make_shared<UObjPool<T>>(model);
}
