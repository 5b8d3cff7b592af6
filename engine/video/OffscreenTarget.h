#pragma once

#include "engine/video/CanvasDrawer.h"
#include "engine/video/ContentArea.h"
#include "engine/video/VideoImage.h"

#include <filesystem>
#include <memory>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine::video {

// Drawing without a display: an SDL software renderer on a surface in memory. Making one sets the screen
// (Screen::SetResolution, safe area the whole screen) to its size; content of another shape lies on a part of it,
// as in a window (SetContentShape).
class OffscreenTarget {
public:
    // Sizes below 1 become 1. std::runtime_error when SDL can not make the surface or the renderer.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    SDL_Renderer* renderer() const { return m_Renderer; }
    CanvasDrawer& drawer() { return *m_Drawer; }

    // The shape the content is laid out for: the screen becomes the largest area of that shape on the target,
    // centred, and frames draw there with bars of the background around it (FitContent). A side below 1 gives the
    // whole target back.
    void SetContentShape(int shapeWidth, int shapeHeight);
    const SDL_Rect& contentArea() const { return m_ContentArea; }

    // Clears to the colour and draws the scene.
    DrawStats DrawFrame(const Color& background = Color::black());
    // The frame as drawn so far.
    ScreenImage ReadPixels() const;
    // False (logged) when the file can not be written.
    bool SavePng(const std::filesystem::path& path) const;

private:
    int m_Width;
    int m_Height;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<CanvasDrawer> m_Drawer;
    SDL_Rect m_ContentArea;
};

} // namespace engine::video
