/*
 * Takes a record from the reference pool and sets both of its fields, so no value from an earlier
 * use remains.
 */
#include "game/shell/UpdateResourceEventArgs.h"

#include "engine/appfw/ReferencePool.h"

std::shared_ptr<UpdateResourceEventArgs> UpdateResourceEventArgs::Create(UpdateResourceEventType eventType,
                                                                         std::any userData) {
    auto args = engine::appfw::ReferencePool::Acquire<UpdateResourceEventArgs>();
    args->m_EventType = eventType;
    args->m_UserData = std::move(userData);
    return args;
}
