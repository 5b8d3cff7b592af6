#pragma once

#include <memory>
#include <vector>

// Spare lists of T for hot paths that would otherwise allocate a list per call. Lists are shared objects:
// the pool hands back the very list that was despawned, emptied but with its grown capacity. The pool has
// no cap; a list despawned twice sits in it twice, so callers despawn a list once. Main thread only.
//
// VexaListPool<> (T = void) is the generic facade: VexaListPool<>::Spawn<int>() is VexaListPool<int>::Spawn().
template <typename T = void> class VexaListPool {
public:
    using List = std::vector<T>;

    // The most recently despawned list (last in, first out), or a new empty one.
    static std::shared_ptr<List> Spawn() {
        if (Pool.empty())
            return std::make_shared<List>();
        std::shared_ptr<List> list = std::move(Pool.back());
        Pool.pop_back();
        return list;
    }

    static void Despawn(const std::shared_ptr<List>& list) {
        Pool.push_back(list);
        if (list)
            list->clear();
    }

    // Drops the spare lists.
    static void Recycle() { Pool.clear(); }

    static int Count() { return static_cast<int>(Pool.size()); }

    inline static std::vector<std::shared_ptr<List>> Pool;
};

template <> class VexaListPool<void> {
public:
    template <typename T> static std::shared_ptr<std::vector<T>> Spawn() { return VexaListPool<T>::Spawn(); }

    template <typename T> static void Despawn(const std::shared_ptr<std::vector<T>>& list) {
        VexaListPool<T>::Despawn(list);
    }
};
