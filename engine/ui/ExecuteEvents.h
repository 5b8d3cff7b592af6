#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"

#include <exception>
#include <string>
#include <vector>

namespace engine::ExecuteEvents {

// Sending an event to an object calls the handler on each of its components that implements the handler
// interface; behaviours only while active and enabled. A handler that throws is logged at exception level and the
// others still run.

namespace detail {

template <class Handler> std::vector<Ref<Handler>> Receivers(const GameObject& object) {
    std::vector<Ref<Handler>> receivers;
    for (const Ref<Handler>& handler : object.GetComponents<Handler>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(handler.Get());
        if (!behaviour || behaviour->isActiveAndEnabled())
            receivers.push_back(handler);
    }
    return receivers;
}

inline void Report(const std::string& object) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Exception, "An event handler on '" + object + "' failed: " + e.what());
    } catch (...) {
        Log::Write(LogLevel::Exception, "An event handler on '" + object + "' failed.");
    }
}

} // namespace detail

// True when the object has a component that would receive the event.
template <class Handler> bool CanHandle(const Ref<GameObject>& target) {
    return target && !detail::Receivers<Handler>(*target).empty();
}

// The first of the object and its parents that would receive the event, or null.
template <class Handler> Ref<GameObject> GetEventHandler(const Ref<GameObject>& root) {
    for (Ref<Transform> t = root ? root->transform() : Ref<Transform>(); t; t = t->parent()) {
        Ref<GameObject> object = t->gameObject();
        if (CanHandle<Handler>(object))
            return object;
    }
    return {};
}

// Sends the event to the object alone; true when a component received it.
template <class Handler, class Data>
bool Execute(const Ref<GameObject>& target, Data& eventData, void (Handler::*method)(Data&)) {
    if (!target)
        return false;
    const std::vector<Ref<Handler>> receivers = detail::Receivers<Handler>(*target);
    const std::string name = target->name();
    for (const Ref<Handler>& receiver : receivers) {
        Handler* handler = receiver.Get();
        if (!handler)
            continue;
        try {
            (handler->*method)(eventData);
        } catch (...) {
            detail::Report(name);
        }
    }
    return !receivers.empty();
}

// Sends the event to the first of the object and its parents that receives it, and answers that object.
template <class Handler, class Data>
Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& root, Data& eventData, void (Handler::*method)(Data&)) {
    const Ref<GameObject> handler = GetEventHandler<Handler>(root);
    if (handler)
        Execute<Handler>(handler, eventData, method);
    return handler;
}

} // namespace engine::ExecuteEvents
