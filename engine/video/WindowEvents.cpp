/*
 * Passes each event to the registered handlers in the order they were added, then updates the
 * quit, focus and minimised state and calls the matching callback. The focus and minimised flags
 * feed one pause state through SetPaused, and the quit flag stays set once raised.
 */
#include "engine/video/WindowEvents.h"

#include <algorithm>

namespace engine::video {

int WindowEvents::AddHandler(Handler handler) {
    const int id = m_NextId++;
    m_Handlers.emplace_back(id, std::move(handler));
    return id;
}

void WindowEvents::RemoveHandler(int id) {
    std::erase_if(m_Handlers, [id](const auto& entry) { return entry.first == id; });
}

void WindowEvents::Dispatch(const SDL_Event& event) {
    // A handler may remove itself or others while it runs.
    const std::vector<std::pair<int, Handler>> handlers = m_Handlers;
    // The loop runs over the copy, so a handler removed during this event can still be called for
    // it, and one added meanwhile is not.
    for (const auto& [id, handler] : handlers)
        if (handler)
            handler(event);

    if (event.type == SDL_QUIT) {
        if (!m_Quit) {
            // Set before the callback, so a quit event dispatched from inside OnQuit does not call
            // it again.
            m_Quit = true;
            if (OnQuit)
                OnQuit();
        }
        return;
    }
    if (event.type != SDL_WINDOWEVENT)
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        if (!m_Quit) {
            m_Quit = true;
            if (OnQuit)
                OnQuit();
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_Focused = false;
        SetPaused();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_Focused = true;
        SetPaused();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        m_Minimised = true;
        SetPaused();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_Minimised = false;
        SetPaused();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (OnResize)
            OnResize(event.window.data1, event.window.data2);
        break;
    default:
        break;
    }
}

void WindowEvents::SetPaused() {
    const bool paused = !m_Focused || m_Minimised;
    // Minimising and then losing the focus pauses on the first event and returns here on the
    // second; restoring without the focus stays paused.
    if (paused == m_Paused)
        return;
    m_Paused = paused;
    if (OnPause)
        OnPause(paused);
}

} // namespace engine::video
