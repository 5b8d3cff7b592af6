/*
 * Fills and empties pooled event records: Create takes one from the pool and RestStatus overwrites
 * its three fields, while Clear brings it back to the state of a default-built record.
 */
#include "framework/core/VexaEventArgs.h"

#include "engine/appfw/ReferencePool.h"

#include <utility>

VexaEventArgs::VexaEventArgs(std::optional<std::string> eventType) : m_EventType(std::move(eventType)) {}

VexaEventArgs::VexaEventArgs(int eventId, std::optional<std::string> eventType, std::any userData)
    : m_eventId(eventId), m_UserData(std::move(userData)), m_EventType(std::move(eventType)) {}

std::shared_ptr<VexaEventArgs> VexaEventArgs::Create(int eventId, std::optional<std::string> eventType,
                                                     std::any userData) {
    auto args = engine::appfw::ReferencePool::Acquire<VexaEventArgs>();
    args->RestStatus(eventId, std::move(eventType), std::move(userData));
    return args;
}

void VexaEventArgs::RestStatus(int eventId, std::optional<std::string> eventType, std::any userData) {
    m_EventType = std::move(eventType);
    m_UserData = std::move(userData);
    m_eventId = eventId;
}

void VexaEventArgs::Clear() {
    m_eventId = 0;
    // Resetting lets go of the payload, so a record waiting in the pool does not keep it alive.
    m_UserData.reset();
    m_EventType.reset();
}
