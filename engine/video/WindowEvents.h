#pragma once

#include <SDL_events.h>

#include <functional>
#include <utility>
#include <vector>

namespace engine::video {

// What a window makes of SDL events, apart from the window itself: every event goes first to the registered
// handlers (input translation, audio), then the window's own handling runs:
// - SDL_QUIT and a window close ask the application to quit (once);
// - losing the focus or being minimised pauses the application, getting both back resumes it (each change once);
// - a change of size reports the new size.
class WindowEvents {
public:
    using Handler = std::function<void(const SDL_Event&)>;

    std::function<void()> OnQuit;
    std::function<void(bool paused)> OnPause;
    std::function<void(int width, int height)> OnResize;

    // Answers an id for RemoveHandler.
    int AddHandler(Handler handler);
    void RemoveHandler(int id);

    void Dispatch(const SDL_Event& event);

    bool quitRequested() const { return m_Quit; }
    bool paused() const { return m_Paused; }

private:
    void SetPaused();

    std::vector<std::pair<int, Handler>> m_Handlers;
    int m_NextId = 1;
    bool m_Quit = false;
    bool m_Focused = true;
    bool m_Minimised = false;
    bool m_Paused = false;
};

} // namespace engine::video
