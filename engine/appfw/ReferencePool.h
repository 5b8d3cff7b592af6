#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine::appfw {

// A pooled record: the pool calls Clear when the record comes back, so the next user gets it empty.
// Records are always held by shared_ptr (Acquire makes them so), which lets the pool keep them for reuse.
class IReference : public std::enable_shared_from_this<IReference> {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

// Counters of one record type's pool, for tests and diagnostics.
struct ReferencePoolInfo {
    std::string TypeName;
    std::size_t UnusedReferenceCount = 0;  // kept in the pool, ready for Acquire
    std::size_t UsingReferenceCount = 0;   // acquired and not yet released
    std::size_t AcquireReferenceCount = 0; // Acquire calls
    std::size_t ReleaseReferenceCount = 0; // Release calls
    std::size_t AddReferenceCount = 0;     // records made by the pool
    std::size_t RemoveReferenceCount = 0;  // records dropped by Remove
};

// Process-wide pools of reusable records, one per concrete type. Thread-safe: records may be acquired where an
// event is fired and released where it is dispatched.
class ReferencePool {
public:
    // A free record of type T, or a new one made with its parameterless constructor when the pool has none.
    template <typename T> static std::shared_ptr<T> Acquire() {
        static_assert(std::is_base_of_v<IReference, T>, "T must derive from IReference");
        auto reused = AcquireUnused(std::type_index(typeid(T)));
        if (reused)
            return std::static_pointer_cast<T>(reused);
        auto created = std::make_shared<T>();
        NoteCreated(std::type_index(typeid(T)), typeid(T).name());
        return created;
    }

    // Clears the record and keeps it for reuse under its concrete type. Releasing a record that is already in
    // the pool throws InvalidOperationException and leaves the pool as it was; a null record throws
    // ArgumentNullException.
    static void Release(const std::shared_ptr<IReference>& reference);
    static void Release(IReference* reference);

    // Makes count records ahead of use / drops up to count free records.
    template <typename T> static void Add(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            NoteCreated(std::type_index(typeid(T)), typeid(T).name());
            KeepUnused(std::type_index(typeid(T)), std::make_shared<T>());
        }
    }
    template <typename T> static void Remove(std::size_t count) { RemoveUnused(std::type_index(typeid(T)), count); }
    template <typename T> static void RemoveAll() {
        RemoveUnused(std::type_index(typeid(T)), static_cast<std::size_t>(-1));
    }

    template <typename T> static ReferencePoolInfo GetInfo() { return Info(std::type_index(typeid(T))); }
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();
    static std::size_t Count();

    // Drops every pool and every counter. Tests and shutdown.
    static void ClearAll();

private:
    static std::shared_ptr<IReference> AcquireUnused(std::type_index type);
    static void NoteCreated(std::type_index type, const char* typeName);
    static void KeepUnused(std::type_index type, std::shared_ptr<IReference> reference);
    static void RemoveUnused(std::type_index type, std::size_t count);
    static ReferencePoolInfo Info(std::type_index type);
};

} // namespace engine::appfw
