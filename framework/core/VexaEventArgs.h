#pragma once

#include "engine/appfw/GameEventArgs.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

// The record carried on the event bus: a channel id, an event-type key naming what happened on that channel,
// and an optional payload. Records come from the reference pool; after dispatch they go back to it and are
// cleared, so a handler keeps the payload if it needs it, never the record.
class VexaEventArgs : public engine::appfw::GameEventArgs {
public:
    VexaEventArgs() = default;
    explicit VexaEventArgs(std::optional<std::string> eventType);
    VexaEventArgs(int eventId, std::optional<std::string> eventType, std::any userData);

    // A pooled record with the three fields set. The only way the bus makes records.
    static std::shared_ptr<VexaEventArgs> Create(int eventId, std::optional<std::string> eventType, std::any userData);
    static int GetEventId(int myEventId) { return myEventId; }

    void RestStatus(int eventId, std::optional<std::string> eventType, std::any userData);

    void Clear() override;
    int Id() const override { return m_eventId; }

    const std::any& UserData() const { return m_UserData; }
    void SetUserData(std::any userData) { m_UserData = std::move(userData); }
    const std::optional<std::string>& EventType() const { return m_EventType; }
    void SetEventType(std::optional<std::string> eventType) { m_EventType = std::move(eventType); }

    int m_eventId = 0;

private:
    std::any m_UserData;
    std::optional<std::string> m_EventType;
};
