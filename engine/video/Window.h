#pragma once

#include "engine/video/CanvasDrawer.h"
#include "engine/video/ContentArea.h"
#include "engine/video/SdlInput.h"
#include "engine/video/VideoImage.h"
#include "engine/video/WindowEvents.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::video {

struct WindowOptions {
    std::string Title = "Vexa";
    // Portrait by default.
    int Width = 540;
    int Height = 960;
    bool Resizable = true;
    // The shape the content is laid out for (any unit: 1080 x 1920 and 9 x 16 are the same): in a window of another
    // shape the screen keeps it, centred, with bars of the background beside or above and below it. A side below
    // 1 lets the screen fill the window.
    int ContentWidth = 0;
    int ContentHeight = 0;
    // The smallest size the window can be made, in window coordinates.
    int MinimumWidth = 180;
    int MinimumHeight = 320;
};

// A desktop window that runs the game: each frame handles the pending events (events().Dispatch), steps the frame
// loop (FrameLoop::Step with the time since the last frame) and draws the scene with CanvasDrawer. A frame the same
// as the one on show is neither drawn nor presented (CanvasDrawer::DrawFrame). It presents in step with the display
// where the renderer can (vsync); otherwise, and after a frame left as it was, it sleeps until the next frame is due
// (at most 60 a second) or an event arrives, which starts the next frame at once.
//
// The screen (Screen size and safe area) follows the window's drawable size, or the content area of that size when
// the options give the content a shape (see ContentArea.h); the drawing lies on the content area. Closing the window,
// or SDL_QUIT, ends Run; losing the focus or being minimised sends the application pause (Scene::SendApplicationPause),
// getting them back sends its end (and holds the sound, SdlAudio). Mouse, touch, wheel, text and back-key events reach
// the pointer model through SdlInput, kept in step with the window's size. SDL's video must be initialised first
// (SDL_Init(SDL_INIT_VIDEO)).
class Window {
public:
    // std::runtime_error with SDL's reason when the window or its renderer can not be made.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowEvents& events() { return m_Events; }
    CanvasDrawer& drawer() { return *m_Drawer; }
    SdlInput& input() { return m_Input; }
    SDL_Window* sdlWindow() const { return m_Window; }
    SDL_Renderer* renderer() const { return m_Renderer; }
    bool vsync() const { return m_Vsync; }
    // The part of the drawable area the screen is drawn on, in pixels from the top-left corner.
    const SDL_Rect& contentArea() const { return m_ContentArea; }

    // The colour under everything drawn.
    Color Background{0.0f, 0.0f, 0.0f, 1.0f};

    // Handles the pending events; false once the window was asked to close.
    bool PumpEvents();
    // Steps the frame loop by `delta` seconds and draws the frame; with `capture`, the whole window's frame (bars
    // included) is drawn and read into it before it is shown.
    DrawStats Frame(float delta, ScreenImage* capture = nullptr);
    // Runs frames until the window is closed, `maxFrames` have run (0: no limit) or `done` answers true after a
    // frame's step; with `capture`, that last frame is read into it. Answers the frames run.
    int Run(int maxFrames = 0, ScreenImage* capture = nullptr, const std::function<bool()>& done = {});
    // Frames presented so far.
    int framesPresented() const { return m_FramesPresented; }

private:
    void FollowOutputSize();
    // Draws the frame on the content area, reads it into `capture` when given and shows it; a frame the same as
    // the one on show (and no capture) is left as it is.
    DrawStats Present(ScreenImage* capture);
    // Sleeps until the frame that started at `frameStart` has had its time, or an event arrives.
    void WaitForNextFrame(std::uint64_t frameStart) const;
    ScreenImage ReadPixels() const;

    WindowEvents m_Events;
    SdlInput m_Input;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<CanvasDrawer> m_Drawer;
    int m_ContentWidth = 0;
    int m_ContentHeight = 0;
    SDL_Rect m_ContentArea{0, 0, 0, 0};
    bool m_Vsync = false;
    std::uint64_t m_LastCounter = 0;
    int m_FramesPresented = 0;
};

} // namespace engine::video
