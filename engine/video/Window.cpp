#include "engine/video/Window.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/video/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::video {

namespace {

constexpr double FrameCapSeconds = 1.0 / 60.0;
// An event starts the next frame at once, but not sooner than this after the last one (a stream of mouse motion).
constexpr double ShortestFrameSeconds = 1.0 / 240.0;
// A long stall (a debugger, a dragged window) steps as one ordinary slow frame.
constexpr float LongestStep = 0.25f;

} // namespace

Window::Window(const WindowOptions& options)
    : m_ContentWidth(options.ContentWidth), m_ContentHeight(options.ContentHeight) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    m_Window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, options.Width), std::max(1, options.Height), flags);
    if (!m_Window)
        throw std::runtime_error(std::string("window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_Window, std::max(1, options.MinimumWidth), std::max(1, options.MinimumHeight));
    m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_Renderer)
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_Renderer) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(m_Window);
        throw std::runtime_error("renderer: " + reason);
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_Renderer, &info) == 0)
        m_Vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    m_Drawer = std::make_unique<CanvasDrawer>(m_Renderer);

    m_Events.OnPause = [](bool paused) {
        SdlAudio::SetApplicationPaused(paused);
        Scene::SendApplicationPause(paused);
    };
    m_Events.OnResize = [this](int, int) { FollowOutputSize(); };
    m_Events.AddHandler([this](const SDL_Event& event) {
        m_Input.Handle(event);
        // The window shown again, uncovered or resized, or the renderer's surfaces lost: what is on show is not the
        // last frame drawn.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
            event.type == SDL_RENDER_DEVICE_RESET)
            m_Drawer->Invalidate();
    });
    FollowOutputSize();
}

Window::~Window() {
    m_Drawer.reset();
    SDL_DestroyRenderer(m_Renderer);
    SDL_DestroyWindow(m_Window);
}

void Window::FollowOutputSize() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0 || width < 1 || height < 1)
        return;
    m_ContentArea = FitContent(width, height, m_ContentWidth, m_ContentHeight);
    SetScreenTo(m_ContentArea);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    if (windowWidth > 0 && windowHeight > 0)
        m_Input.SetWindowSize(windowWidth, windowHeight, width, height);
    m_Input.SetContentArea(m_ContentArea);
}

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        m_Events.Dispatch(event);
    return !m_Events.quitRequested();
}

DrawStats Window::Frame(float delta, ScreenImage* capture) {
    FrameLoop::Step(delta);
    return Present(capture);
}

DrawStats Window::Present(ScreenImage* capture) {
    // A picture is read from the frame drawn, never from a buffer that was shown before.
    if (capture)
        m_Drawer->Invalidate();
    // The clear covers the whole window (the bars); the scene draws on the content area.
    SDL_RenderSetViewport(m_Renderer, &m_ContentArea);
    const DrawStats stats = m_Drawer->DrawFrame(Background);
    SDL_RenderSetViewport(m_Renderer, nullptr);
    if (!stats.Drawn)
        return stats;
    if (capture)
        *capture = ReadPixels();
    SDL_RenderPresent(m_Renderer);
    ++m_FramesPresented;
    return stats;
}

void Window::WaitForNextFrame(std::uint64_t frameStart) const {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto since = [&] { return (SDL_GetPerformanceCounter() - frameStart) / frequency; };
    if (const double early = ShortestFrameSeconds - since(); early > 0.0)
        SDL_Delay(static_cast<Uint32>(early * 1000.0));
    // Waits for an event without taking it from the queue: the next frame handles it.
    if (const double left = FrameCapSeconds - since(); left > 0.0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000.0));
}

int Window::Run(int maxFrames, ScreenImage* capture, const std::function<bool()>& done) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    m_LastCounter = SDL_GetPerformanceCounter();
    int frames = 0;
    bool last = false;
    while (!last && PumpEvents() && (maxFrames <= 0 || frames < maxFrames)) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        const float delta = std::clamp(static_cast<float>((now - m_LastCounter) / frequency), 0.0f, LongestStep);
        m_LastCounter = now;
        ++frames;
        FrameLoop::Step(frames == 1 ? 1.0f / 60.0f : delta);
        last = frames == maxFrames || (done && done());
        const DrawStats stats = Present(last ? capture : nullptr);
        // A vsync present waits for the display; without one, or without a present, the loop waits here.
        if (!last && (!m_Vsync || !stats.Drawn))
            WaitForNextFrame(now);
    }
    return frames;
}

ScreenImage Window::ReadPixels() const {
    ScreenImage image;
    if (SDL_GetRendererOutputSize(m_Renderer, &image.Width, &image.Height) != 0)
        return {};
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));
    if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels.data(), image.Width * 4) != 0)
        return {};
    return image;
}

} // namespace engine::video
