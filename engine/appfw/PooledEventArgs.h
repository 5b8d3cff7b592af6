#pragma once

#include "engine/appfw/GameEventArgs.h"
#include "engine/appfw/ReferencePool.h"

#include <memory>
#include <utility>

namespace engine::appfw {

// An event record whose fields are one plain struct with their defaults, dispatched on channel EventIdValue.
// Make takes a record from the reference pool with the fields given; Clear, called when the record goes back to
// the pool, sets every field back to its default, so the next Make starts from a record as good as new.
template <class Derived, class Fields, int EventIdValue> class PooledEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdValue;

    int Id() const override { return EventId; }
    void Clear() override { m_Fields = Fields{}; }

protected:
    static std::shared_ptr<Derived> Make(Fields fields) {
        std::shared_ptr<Derived> e = ReferencePool::Acquire<Derived>();
        static_cast<PooledEventArgs&>(*e).m_Fields = std::move(fields);
        return e;
    }

    Fields m_Fields{};
};

} // namespace engine::appfw
