/*
 * Listens for web-request results in a test and keeps a copy of each one for later checks. The
 * constructor subscribes two handlers to the event component; each turns its event into an Outcome
 * and hands it to Record, which stores it and then calls OnEvent. The queries read the stored list
 * in arrival order. The event component must be registered before this object is created, because
 * it is looked up once, in the constructor.
 */
#pragma once

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/WebRequestEventArgs.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

// Records every web-request success and failure event, copying what the records carry before the pool takes
// them back.
class WebRequestEvents {
public:
    // Both handlers fill this with positional braces, so the order of the fields must match their
    // lists. A success leaves Error empty and StatusCode at 0.
    struct Outcome {
        bool Success = false;
        int SerialId = 0;
        std::string Url;
        std::string Body;
        std::string Error;
        long StatusCode = 0;
        std::any UserData;
        std::any Sender;
    };

    WebRequestEvents() {
        auto events = engine::appfw::Framework::Get<engine::appfw::EventComponent>();
        if (!events)
            return;
        events->Subscribe(engine::appfw::WebRequestSuccessEventArgs::EventId, SuccessHandler());
        events->Subscribe(engine::appfw::WebRequestFailureEventArgs::EventId, FailureHandler());
        m_Events = events;
    }
    ~WebRequestEvents() {
        // When the component is already gone, or was absent at construction, lock() gives null and
        // there is nothing to unsubscribe from.
        auto events = m_Events.lock();
        if (!events)
            return;
        if (events->Check(engine::appfw::WebRequestSuccessEventArgs::EventId, SuccessHandler()))
            events->Unsubscribe(engine::appfw::WebRequestSuccessEventArgs::EventId, SuccessHandler());
        if (events->Check(engine::appfw::WebRequestFailureEventArgs::EventId, FailureHandler()))
            events->Unsubscribe(engine::appfw::WebRequestFailureEventArgs::EventId, FailureHandler());
    }
    // The subscribed lambdas hold this object's address, so it must stay where it was built.
    WebRequestEvents(const WebRequestEvents&) = delete;
    WebRequestEvents& operator=(const WebRequestEvents&) = delete;

    const std::vector<Outcome>& All() const { return m_Outcomes; }
    std::size_t Count() const { return m_Outcomes.size(); }
    std::size_t CountFor(int serialId) const {
        std::size_t count = 0;
        for (const Outcome& outcome : m_Outcomes)
            count += outcome.SerialId == serialId ? 1 : 0;
        return count;
    }
    // Returns the first outcome with this id, or null if there is none. The pointer leads into
    // m_Outcomes, so a later event that makes the vector grow leaves it dangling.
    const Outcome* For(int serialId) const {
        for (const Outcome& outcome : m_Outcomes) {
            if (outcome.SerialId == serialId)
                return &outcome;
        }
        return nullptr;
    }

    // Runs during dispatch of each record, after it was recorded.
    std::function<void(const Outcome&)> OnEvent;

private:
    static std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

    // Builds a new handler at each call; the pointer beside the lambda is what stays the same
    // between subscribing and unsubscribing. FailureHandler passes the address of m_Outcomes,
    // which keeps the two apart.
    engine::appfw::EventHandler SuccessHandler() {
        return engine::appfw::EventHandler(
            [this](std::any sender, engine::appfw::GameEventArgs& e) {
                auto& args = static_cast<engine::appfw::WebRequestSuccessEventArgs&>(e);
                Record(Outcome{true, args.SerialId(), args.WebRequestUri(), Text(args.GetWebResponseBytes()), "", 0,
                               args.UserData(), std::move(sender)});
            },
            static_cast<const void*>(this));
    }
    engine::appfw::EventHandler FailureHandler() {
        return engine::appfw::EventHandler(
            [this](std::any sender, engine::appfw::GameEventArgs& e) {
                auto& args = static_cast<engine::appfw::WebRequestFailureEventArgs&>(e);
                Record(Outcome{false, args.SerialId(), args.WebRequestUri(), Text(args.GetWebResponseBytes()),
                               args.ErrorMessage(), args.StatusCode(), args.UserData(), std::move(sender)});
            },
            static_cast<const void*>(&m_Outcomes));
    }
    void Record(Outcome outcome) {
        m_Outcomes.push_back(std::move(outcome));
        if (OnEvent)
            OnEvent(m_Outcomes.back());
    }

    std::weak_ptr<engine::appfw::EventComponent> m_Events;
    std::vector<Outcome> m_Outcomes;
};

} // namespace engine::testing
