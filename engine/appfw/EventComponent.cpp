/*
 * Delivers events to handlers registered by id, either at once through FireNow or later through
 * the queue that Fire fills and Update empties. Both paths end in Dispatch, followed by
 * ReleaseArgs, which hands the record to the reference pool. The queue lock covers only the queue;
 * the handler table is used without it. Dispatch registers a cursor for each walk so that
 * Unsubscribe and Shutdown can adjust walks in progress, which lets handlers change the table
 * while they run.
 */
#include "engine/appfw/EventComponent.h"

#include "engine/base/Exception.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine::appfw {

EventComponent::~EventComponent() = default;

std::size_t EventComponent::EventHandlerCount() const {
    std::size_t count = 0;
    for (const auto& [id, list] : m_Handlers)
        count += list.size();
    return count;
}

std::size_t EventComponent::EventCount() const {
    std::lock_guard lock(m_QueueLock);
    return m_Queue.size();
}

std::size_t EventComponent::Count(int id) const {
    auto it = m_Handlers.find(id);
    return it == m_Handlers.end() ? 0 : it->second.size();
}

// Finds duplicates for Subscribe by comparing handlers for equality; an id with no list gives
// false.
bool EventComponent::Check(int id, const EventHandler& handler) const {
    auto it = m_Handlers.find(id);
    if (it == m_Handlers.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const Entry& e) { return e.Handler == handler; });
}

void EventComponent::Subscribe(int id, const EventHandler& handler) {
    if (handler.IsEmpty())
        throw ArgumentNullException("Event handler is invalid.");
    if (Check(id, handler)) {
        throw InvalidOperationException("Event '" + std::to_string(id) + "' does not allow a duplicate handler.");
    }
    // The rising serial tells Dispatch which handlers were added after a walk began.
    m_Handlers[id].push_back(Entry{handler, m_NextSerial++});
}

// Throws both for an id never subscribed and for a handler missing from its list, so a second
// removal of the same handler throws.
void EventComponent::Unsubscribe(int id, const EventHandler& handler) {
    if (handler.IsEmpty())
        throw ArgumentNullException("Event handler is invalid.");
    auto it = m_Handlers.find(id);
    if (it != m_Handlers.end()) {
        HandlerList& list = it->second;
        auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.Handler == handler; });
        if (found != list.end()) {
            // A walk in progress whose next handler is the one going away moves on to the one after it.
            for (Cursor* cursor : m_Cursors) {
                if (cursor->List == &list && cursor->Next == found)
                    ++cursor->Next;
            }
            // The cursors have to move first, since erasing invalidates an iterator to this entry.
            list.erase(found);
            // The list stays even when empty: a dispatch in progress may be walking it.
            return;
        }
    }
    throw InvalidOperationException("Event '" + std::to_string(id) + "' does not have the handler to remove.");
}

void EventComponent::SetDefaultHandler(std::optional<EventHandler> handler) {
    m_DefaultHandler = std::move(handler);
}

void EventComponent::Fire(std::any sender, std::shared_ptr<GameEventArgs> e) {
    if (!e)
        throw ArgumentNullException("Event is invalid.");
    std::lock_guard lock(m_QueueLock);
    m_Queue.push_back(QueuedEvent{std::move(sender), std::move(e)});
}

void EventComponent::FireNow(std::any sender, std::shared_ptr<GameEventArgs> e) {
    if (!e)
        throw ArgumentNullException("Event is invalid.");
    // Handlers run inside this call, ahead of anything queued. The record goes to the pool right
    // after, so a handler must copy whatever it needs later.
    Dispatch(sender, e);
    ReleaseArgs(e);
}

void EventComponent::Update(float, float) {
    // Records fired by handlers during this pass join the queue's end and are handled in the same pass.
    for (;;) {
        QueuedEvent next;
        {
            // The lock ends with this block, before Dispatch, because a handler may call Fire,
            // which takes the same lock.
            std::lock_guard lock(m_QueueLock);
            if (m_Queue.empty())
                return;
            next = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        Dispatch(next.Sender, next.Args);
        ReleaseArgs(next.Args);
    }
}

void EventComponent::Shutdown() {
    std::deque<QueuedEvent> pending;
    {
        std::lock_guard lock(m_QueueLock);
        // Swapping the queue out keeps the lock short and lets the records be released without
        // holding it. These events are dropped without reaching a handler.
        pending.swap(m_Queue);
    }
    for (const auto& queued : pending)
        ReleaseArgs(queued.Args);
    // A Dispatch further up the call stack may still be walking a list destroyed below. The null
    // List makes its loop stop before it touches an iterator.
    for (Cursor* cursor : m_Cursors)
        cursor->List = nullptr;
    m_Cursors.clear();
    m_Handlers.clear();
    m_DefaultHandler.reset();
}

void EventComponent::Dispatch(const std::any& sender, const std::shared_ptr<GameEventArgs>& e) {
    const int id = e->Id();
    auto it = m_Handlers.find(id);
    // The default handler runs only when the id has no handlers, which includes a list emptied by
    // Unsubscribe.
    if (it == m_Handlers.end() || it->second.empty()) {
        if (m_DefaultHandler) {
            // Copied because the handler may replace or clear the default while it runs.
            const EventHandler handler = *m_DefaultHandler;
            try {
                handler(sender, *e);
            } catch (const std::exception& ex) {
                Log::Write(LogLevel::Error,
                           "Default event handler failed on event '" + std::to_string(id) + "': " + ex.what());
            }
        }
        return;
    }

    HandlerList& list = it->second;
    // If m_NextSerial is 5, this is 4: a handler subscribed during the walk gets 5 or more and is
    // skipped until the next event. The list is not empty here, so at least one serial has been
    // given out.
    const std::uint64_t lastSerial = m_NextSerial - 1;
    Cursor cursor{&list, list.begin()};
    m_Cursors.push_back(&cursor);
    while (cursor.List && cursor.Next != list.end()) {
        // Stepping on before the call leaves the cursor clear of the running handler's entry, so
        // that entry can be erased.
        auto current = cursor.Next++;
        if (current->Serial > lastSerial)
            continue;
        // A copy, so that the handler may unsubscribe itself while it runs.
        const EventHandler handler = current->Handler;
        // A std::exception from one handler is logged and the remaining handlers still run.
        try {
            handler(sender, *e);
        } catch (const std::exception& ex) {
            Log::Write(LogLevel::Error, "Event handler failed on event '" + std::to_string(id) + "': " + ex.what());
        }
    }
    // The cursor is a local variable, so its pointer must leave the list before returning. After
    // Shutdown it is already gone, hence the check.
    auto self = std::find(m_Cursors.begin(), m_Cursors.end(), &cursor);
    if (self != m_Cursors.end())
        m_Cursors.erase(self);
}

void EventComponent::ReleaseArgs(const std::shared_ptr<GameEventArgs>& e) {
    // A failed release is logged rather than thrown, so Update and Shutdown carry on with the next
    // record.
    try {
        ReferencePool::Release(std::static_pointer_cast<IReference>(e));
    } catch (const std::exception& ex) {
        Log::Write(LogLevel::Error,
                   "Event '" + std::to_string(e->Id()) + "' could not go back to the pool: " + ex.what());
    }
}

} // namespace engine::appfw
