/*
 * Renders canvas frames with SDL's software renderer into a surface in memory and copies them out
 * as an image. The surface carries the renderer and the renderer the drawer, so they are made in
 * that order and released in reverse. The content area limits where a frame draws, while reading
 * back always takes the whole target.
 */
#include "engine/video/OffscreenTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine::video {

OffscreenTarget::OffscreenTarget(int width, int height)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)), m_ContentArea{0, 0, m_Width, m_Height} {
    // This format lays the bytes out as red, green, blue, alpha on any machine; ReadPixels copies
    // them unchanged.
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!m_Surface)
        throw std::runtime_error(std::string("off-screen surface: ") + SDL_GetError());
    m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (!m_Renderer) {
        // The destructor does not run when the constructor throws, so the surface is freed here.
        SDL_FreeSurface(m_Surface);
        throw std::runtime_error(std::string("off-screen renderer: ") + SDL_GetError());
    }
    m_Drawer = std::make_unique<CanvasDrawer>(m_Renderer);
    SetScreenTo(m_ContentArea);
}

void OffscreenTarget::SetContentShape(int shapeWidth, int shapeHeight) {
    m_ContentArea = FitContent(m_Width, m_Height, shapeWidth, shapeHeight);
    SetScreenTo(m_ContentArea);
}

OffscreenTarget::~OffscreenTarget() {
    m_Drawer.reset();
    SDL_DestroyRenderer(m_Renderer);
    SDL_FreeSurface(m_Surface);
}

DrawStats OffscreenTarget::DrawFrame(const Color& background) {
    SDL_RenderSetViewport(m_Renderer, &m_ContentArea);
    const DrawStats stats = m_Drawer->DrawFrame(background);
    SDL_RenderSetViewport(m_Renderer, nullptr);
    // SDL may hold draw commands back in a batch; flushing puts them on the surface.
    SDL_RenderFlush(m_Renderer);
    return stats;
}

ScreenImage OffscreenTarget::ReadPixels() const {
    SDL_RenderFlush(m_Renderer);
    ScreenImage image;
    image.Width = m_Width;
    image.Height = m_Height;
    image.Pixels.resize(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height));
    SDL_LockSurface(m_Surface);
    // Copied row by row, because the surface's rows may be longer than width x 4 bytes.
    for (int y = 0; y < m_Height; ++y)
        std::memcpy(&image.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width)],
                    static_cast<const Uint8*>(m_Surface->pixels) + static_cast<std::ptrdiff_t>(y) * m_Surface->pitch,
                    static_cast<std::size_t>(m_Width) * 4);
    SDL_UnlockSurface(m_Surface);
    return image;
}

bool OffscreenTarget::SavePng(const std::filesystem::path& path) const {
    return ReadPixels().SavePng(path);
}

} // namespace engine::video
