#pragma once

#include "engine/appfw/ReferencePool.h"

namespace engine::appfw {

// Base of the records carried by the event component. Id is the channel the record is dispatched on; records
// come from the reference pool and go back to it after dispatch.
class GameEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

} // namespace engine::appfw
