#pragma once

#include "engine/appfw/ReferencePool.h"

#include <memory>
#include <utility>

namespace engine::appfw {

// One event record of a family that shares its fields: Base holds them (a GameEventArgs with a protected Fill
// and a Clear), and each event id of the family is one EventArgsOf, pooled on its own.
template <class Base, int EventIdValue> class EventArgsOf final : public Base {
public:
    static constexpr int EventId = EventIdValue;
    int Id() const override { return EventId; }

    // Taken from the reference pool and filled.
    template <typename... Args> static std::shared_ptr<EventArgsOf> Create(Args&&... args) {
        auto e = ReferencePool::Acquire<EventArgsOf>();
        e->Fill(std::forward<Args>(args)...);
        return e;
    }
};

} // namespace engine::appfw
