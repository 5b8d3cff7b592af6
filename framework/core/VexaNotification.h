#pragma once

#include "engine/appfw/EventComponent.h"

#include <any>
#include <optional>
#include <string>

// The application-wide event bus over the framework's event component (the Event slot of the registry).
// Subscribing and unsubscribing are idempotent, so a screen that opens twice keeps one subscription.
// Before the Event slot is bound nothing can be sent: a push is dropped with a logged warning.
class VexaNotification {
public:
    // Queues the notification; its handlers run during a later framework update.
    static void Push(std::any sender, int eventId, std::optional<std::string> key, std::any userData);
    // Runs the handlers inside the call.
    static void PushNow(std::any sender, int eventId, std::optional<std::string> key, std::any userData);

    static void AddNotification(int eventId, const engine::appfw::EventHandler& handler);
    static void RemoveNotification(int eventId, const engine::appfw::EventHandler& handler);
    static void SubscribeNotification(int eventId, const engine::appfw::EventHandler& handler);
    static void UnsubscribeNotification(int eventId, const engine::appfw::EventHandler& handler);
};
