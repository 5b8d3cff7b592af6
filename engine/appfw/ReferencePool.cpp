/*
 * Keeps released objects for reuse, one pool per concrete type, and counts their traffic. A single
 * process-wide map under one mutex holds the pools, and PoolOf makes a pool when a type is first
 * seen. AcquireUnused hands out a kept object, or null when there is none; Release clears an
 * object and puts it back. Clear and the destructors of dropped objects run with the mutex free,
 * since std::mutex is not recursive and they may call the pool again.
 */
#include "engine/appfw/ReferencePool.h"

#include "engine/base/Exception.h"
#include "engine/base/ProcessState.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace engine::appfw {

namespace {

std::string Demangle(const char* name) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : name;
    // __cxa_demangle allocates its result with malloc, so it must be freed here; freeing null does
    // nothing.
    std::free(demangled);
    return result;
}

struct Pool {
    std::string TypeName;
    std::vector<std::shared_ptr<IReference>> Unused;
    // Finds a double release without scanning Unused. While Release runs Clear, the address is
    // already here but the object is not yet in Unused, so no one can acquire it half cleared.
    std::unordered_set<const IReference*> UnusedSet;
    ReferencePoolInfo Counters;
};

struct Pools {
    std::mutex Lock;
    std::unordered_map<std::type_index, Pool> ByType;
};

Pools& State() {
    static Pools& pools = engine::NeverDestroyed<Pools>();
    return pools;
}

// The caller must hold the lock. rawName is read only when the pool is made.
Pool& PoolOf(Pools& pools, std::type_index type, const char* rawName) {
    auto [it, inserted] = pools.ByType.try_emplace(type);
    if (inserted)
        it->second.TypeName = Demangle(rawName);
    return it->second;
}

ReferencePoolInfo MakeInfo(const Pool& pool) {
    ReferencePoolInfo info = pool.Counters;
    info.TypeName = pool.TypeName;
    info.UnusedReferenceCount = pool.Unused.size();
    return info;
}

} // namespace

std::shared_ptr<IReference> ReferencePool::AcquireUnused(std::type_index type) {
    auto& pools = State();
    std::lock_guard lock(pools.Lock);
    Pool& pool = PoolOf(pools, type, type.name());
    // Counted before the lookup, so a call that returns null also counts as an acquire and a
    // reference in use.
    pool.Counters.AcquireReferenceCount++;
    pool.Counters.UsingReferenceCount++;
    if (pool.Unused.empty())
        return nullptr;
    auto reference = std::move(pool.Unused.back());
    pool.Unused.pop_back();
    pool.UnusedSet.erase(reference.get());
    return reference;
}

void ReferencePool::NoteCreated(std::type_index type, const char* typeName) {
    auto& pools = State();
    std::lock_guard lock(pools.Lock);
    PoolOf(pools, type, typeName).Counters.AddReferenceCount++;
}

void ReferencePool::KeepUnused(std::type_index type, std::shared_ptr<IReference> reference) {
    auto& pools = State();
    std::lock_guard lock(pools.Lock);
    Pool& pool = PoolOf(pools, type, type.name());
    pool.UnusedSet.insert(reference.get());
    pool.Unused.push_back(std::move(reference));
}

void ReferencePool::Release(const std::shared_ptr<IReference>& reference) {
    if (!reference)
        throw ArgumentNullException("Reference is invalid.");
    // Takes the dynamic type, so an object released through a base pointer still lands in its own
    // class's pool.
    const std::type_index type(typeid(*reference));
    {
        auto& pools = State();
        std::lock_guard lock(pools.Lock);
        Pool& pool = PoolOf(pools, type, type.name());
        if (pool.UnusedSet.count(reference.get()) != 0) {
            throw InvalidOperationException("The reference of type '" + pool.TypeName + "' has been released.");
        }
        // Reserve the place before Clear runs outside the lock, so a second release fails even meanwhile.
        pool.UnusedSet.insert(reference.get());
    }
    try {
        reference->Clear();
    } catch (...) {
        auto& pools = State();
        std::lock_guard lock(pools.Lock);
        // Takes the mark back when Clear throws, so the object can be released again; it still
        // counts as in use.
        PoolOf(pools, type, type.name()).UnusedSet.erase(reference.get());
        throw;
    }
    auto& pools = State();
    std::lock_guard lock(pools.Lock);
    Pool& pool = PoolOf(pools, type, type.name());
    pool.Unused.push_back(reference);
    pool.Counters.ReleaseReferenceCount++;
    // ClearAll drops the counters too, so an object acquired before it can come back to a count of
    // 0.
    if (pool.Counters.UsingReferenceCount > 0)
        pool.Counters.UsingReferenceCount--;
}

void ReferencePool::Release(IReference* reference) {
    if (!reference)
        throw ArgumentNullException("Reference is invalid.");
    // Joins the existing owners; a new shared_ptr made from the raw pointer would delete the
    // object a second time.
    std::shared_ptr<IReference> shared = reference->weak_from_this().lock();
    if (!shared)
        throw ArgumentException("The reference is not held by a shared pointer and cannot be pooled.");
    Release(shared);
}

void ReferencePool::RemoveUnused(std::type_index type, std::size_t count) {
    // Outlives the locked block, so the objects die after unlocking. Asking for 10 with 3 kept
    // removes 3.
    std::vector<std::shared_ptr<IReference>> dropped;
    {
        auto& pools = State();
        std::lock_guard lock(pools.Lock);
        Pool& pool = PoolOf(pools, type, type.name());
        const std::size_t n = std::min(count, pool.Unused.size());
        for (std::size_t i = 0; i < n; ++i) {
            pool.UnusedSet.erase(pool.Unused.back().get());
            dropped.push_back(std::move(pool.Unused.back()));
            pool.Unused.pop_back();
        }
        pool.Counters.RemoveReferenceCount += n;
    }
}

ReferencePoolInfo ReferencePool::Info(std::type_index type) {
    auto& pools = State();
    std::lock_guard lock(pools.Lock);
    // Uses find, not PoolOf, so that asking about a type does not make a pool and raise Count.
    auto it = pools.ByType.find(type);
    if (it == pools.ByType.end()) {
        ReferencePoolInfo info;
        info.TypeName = Demangle(type.name());
        return info;
    }
    return MakeInfo(it->second);
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    auto& pools = State();
    std::lock_guard lock(pools.Lock);
    std::vector<ReferencePoolInfo> infos;
    for (const auto& [type, pool] : pools.ByType)
        infos.push_back(MakeInfo(pool));
    std::sort(infos.begin(), infos.end(), [](const auto& a, const auto& b) { return a.TypeName < b.TypeName; });
    return infos;
}

std::size_t ReferencePool::Count() {
    auto& pools = State();
    std::lock_guard lock(pools.Lock);
    return pools.ByType.size();
}

void ReferencePool::ClearAll() {
    // Declared before the lock and so destroyed after it is released, together with the kept
    // objects.
    std::unordered_map<std::type_index, Pool> dropped;
    auto& pools = State();
    std::lock_guard lock(pools.Lock);
    dropped.swap(pools.ByType);
}

} // namespace engine::appfw
