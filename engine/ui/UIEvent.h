#pragma once

#include "engine/base/Delegate.h"

#include <cstddef>

namespace engine {

// An event of a widget (a button's click, a slider's new value). Listeners are called in the order they were
// added; removing goes by delegate identity (the same object and member function). An exception from a listener
// stops the call and reaches the caller.
//
// Listeners belong to the widget they were added to: a copy of the event (as made when a widget is cloned) starts
// with none, so that a clone never calls the handlers of its template. Moving (as a container does when it grows)
// keeps them.
template <class... Args> class UIEvent {
public:
    using Listener = Delegate<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent(UIEvent&& other) noexcept : m_Listeners(other.m_Listeners) { other.m_Listeners.Clear(); }
    UIEvent& operator=(const UIEvent&) {
        m_Listeners.Clear();
        return *this;
    }
    UIEvent& operator=(UIEvent&& other) noexcept {
        if (this != &other) {
            m_Listeners = other.m_Listeners;
            other.m_Listeners.Clear();
        }
        return *this;
    }

    void AddListener(Listener listener) { m_Listeners.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { m_Listeners.Remove(listener); }
    void RemoveAllListeners() { m_Listeners.Clear(); }
    std::size_t ListenerCount() const { return m_Listeners.Count(); }

    void Invoke(Args... args) const { m_Listeners.Invoke(args...); }

private:
    DelegateList<void(Args...)> m_Listeners;
};

} // namespace engine
