#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/GameEventArgs.h"
#include "engine/base/Delegate.h"

#include <any>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine::appfw {

using EventHandler = engine::Delegate<void(std::any sender, GameEventArgs& e)>;

// The framework's event component: handlers subscribed by event id, records fired now or queued for the next
// framework update, and released to the reference pool after dispatch.
//
// - One id has any number of handlers; the same handler (by delegate identity) twice on one id is refused
//   (InvalidOperationException), and unsubscribing a handler that is not subscribed is refused the same way.
//   Callers that want idempotent calls test with Check first.
// - Dispatch calls the id's handlers in subscription order. A handler may unsubscribe itself or any other
//   handler during the call; the walk goes on with the handler that follows at that moment. Handlers
//   subscribed during a dispatch are first called for the next record.
// - A handler that throws is logged at error level and the walk goes on with the next handler.
// - A record whose id has no handler goes to the default handler when one is set, else it is dropped.
// - Fire may be called from any thread; the queue is locked. Everything else is main-thread only.
class EventComponent : public FrameworkComponent {
public:
    EventComponent() = default;
    ~EventComponent() override;

    std::size_t EventHandlerCount() const;
    std::size_t EventCount() const; // queued records

    std::size_t Count(int id) const;
    bool Check(int id, const EventHandler& handler) const;
    void Subscribe(int id, const EventHandler& handler);
    void Unsubscribe(int id, const EventHandler& handler);
    void SetDefaultHandler(std::optional<EventHandler> handler);

    // Queues the record; it is dispatched during a later framework update (in firing order) and then released.
    void Fire(std::any sender, std::shared_ptr<GameEventArgs> e);
    // Dispatches the record inside the call, then releases it.
    void FireNow(std::any sender, std::shared_ptr<GameEventArgs> e);

    void Update(float elapse, float realElapse) override;
    // Drops every handler and releases the records still queued without dispatching them.
    void Shutdown() override;

private:
    struct Entry {
        EventHandler Handler;
        std::uint64_t Serial;
    };
    using HandlerList = std::list<Entry>;
    struct Cursor {
        HandlerList* List;
        HandlerList::iterator Next;
    };
    struct QueuedEvent {
        std::any Sender;
        std::shared_ptr<GameEventArgs> Args;
    };

    void Dispatch(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
    void ReleaseArgs(const std::shared_ptr<GameEventArgs>& e);

    std::unordered_map<int, HandlerList> m_Handlers;
    std::vector<Cursor*> m_Cursors;
    std::uint64_t m_NextSerial = 1;
    std::optional<EventHandler> m_DefaultHandler;

    mutable std::mutex m_QueueLock;
    std::deque<QueuedEvent> m_Queue;
};

} // namespace engine::appfw
