/*
 * Fills a login record taken from the pool, overwriting both fields so that no earlier use shows
 * through.
 */
#include "game/shell/VexaLoginEventArgs.h"

#include "engine/appfw/ReferencePool.h"

std::shared_ptr<VexaLoginEventArgs> VexaLoginEventArgs::Create(LoginEventType eventType, std::any userData) {
    auto args = engine::appfw::ReferencePool::Acquire<VexaLoginEventArgs>();
    args->m_EventType = eventType;
    args->m_UserData = std::move(userData);
    return args;
}
