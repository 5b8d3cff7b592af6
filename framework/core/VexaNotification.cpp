/*
 * Forwards notifications and subscriptions to the event component, which is fetched from
 * VexaGameEntryBase on each call and not cached. Pushes pack the id, key and user data into a
 * VexaEventArgs and differ only in Fire or FireNow. Without the component, pushes and
 * subscriptions are dropped with a warning, while removals do nothing.
 */
#include "framework/core/VexaNotification.h"

#include "framework/core/VexaDebug.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"

#include <utility>

namespace {

// The event component, or null with a warning naming the dropped notification.
std::shared_ptr<engine::appfw::EventComponent> EventForPush(const char* operation, int eventId,
                                                            const std::optional<std::string>& key) {
    // An absent key is logged as an empty text, the same as an empty key.
    auto event = VexaGameEntryBase::Event();
    if (!event) {
        VexaDebug::LogW0("VexaNotification.{0}: the event component is not bound yet; notification {1} '{2}' "
                         "is dropped.",
                         operation, eventId, key.value_or(""));
    }
    return event;
}

} // namespace

void VexaNotification::Push(std::any sender, int eventId, std::optional<std::string> key, std::any userData) {
    auto event = EventForPush("Push", eventId, key);
    if (!event)
        return;
    event->Fire(std::move(sender), VexaEventArgs::Create(eventId, std::move(key), std::move(userData)));
}

void VexaNotification::PushNow(std::any sender, int eventId, std::optional<std::string> key, std::any userData) {
    auto event = EventForPush("PushNow", eventId, key);
    if (!event)
        return;
    event->FireNow(std::move(sender), VexaEventArgs::Create(eventId, std::move(key), std::move(userData)));
}

void VexaNotification::AddNotification(int eventId, const engine::appfw::EventHandler& handler) {
    auto event = VexaGameEntryBase::Event();
    // The handler is not remembered for later, so the caller has to add it again once the
    // component is bound.
    if (!event) {
        VexaDebug::LogW0("VexaNotification.AddNotification: the event component is not bound yet; handler of "
                         "{0} is not subscribed.",
                         eventId);
        return;
    }
    // Keeps one subscription for each pair of id and handler, so a single removal undoes any
    // number of adds.
    if (!event->Check(eventId, handler))
        event->Subscribe(eventId, handler);
}

void VexaNotification::RemoveNotification(int eventId, const engine::appfw::EventHandler& handler) {
    auto event = VexaGameEntryBase::Event();
    // Checked first, so removing a handler that was not added has no effect.
    if (event && event->Check(eventId, handler))
        event->Unsubscribe(eventId, handler);
}

// Another name for AddNotification, with the same duplicate check.
void VexaNotification::SubscribeNotification(int eventId, const engine::appfw::EventHandler& handler) {
    AddNotification(eventId, handler);
}

void VexaNotification::UnsubscribeNotification(int eventId, const engine::appfw::EventHandler& handler) {
    RemoveNotification(eventId, handler);
}
