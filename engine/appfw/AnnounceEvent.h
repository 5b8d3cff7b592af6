#pragma once

#include "engine/appfw/GameEventArgs.h"

#include <any>
#include <memory>

namespace engine::appfw {

// Dispatches the record at once on the registered event component, or releases it unsent when there is none.
void FireNowOrRelease(std::any sender, std::shared_ptr<GameEventArgs> e);

// The same with a component as the sender, carried as its shared_ptr (null for one not held by a shared_ptr).
template <class Component> void AnnounceEvent(Component& sender, std::shared_ptr<GameEventArgs> e) {
    std::shared_ptr<Component> self;
    try {
        self = std::static_pointer_cast<Component>(sender.shared_from_this());
    } catch (const std::bad_weak_ptr&) {
    }
    FireNowOrRelease(std::move(self), std::move(e));
}

} // namespace engine::appfw
