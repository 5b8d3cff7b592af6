/*
 * Moves pictures between memory and files through SDL surfaces. Both directions use RGBA32, whose
 * four bytes per pixel match the Color32 rows, so pixels are passed on or copied as raw memory.
 */
#include "engine/video/VideoImage.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine::video {

Color32 ScreenImage::At(int x, int y) const {
    // Tested before the index is formed: at width 4 an x of 5 would otherwise read from the next
    // row.
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return {};
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
}

bool ScreenImage::SavePng(const std::filesystem::path& path) const {
    // The surface borrows Pixels instead of copying them, so they must stay in place until it is
    // freed; freeing it leaves them alone. The cast only satisfies SDL's parameter type.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(Pixels.data()), Width, Height, 32,
                                                              Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Picture '" + path.string() + "' was not written: " + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        Log::Error("Picture '" + path.string() + "' was not written: " + IMG_GetError());
    return saved;
}

std::optional<ScreenImage> ScreenImage::LoadPng(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        Log::Error("Picture '" + path.string() + "' could not be read: " + IMG_GetError());
        return std::nullopt;
    }
    // The file's own pixel format may differ, so it is converted first. The loaded surface is
    // freed before the result is tested, which covers both outcomes.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Picture '" + path.string() + "' could not be read: " + SDL_GetError());
        return std::nullopt;
    }
    ScreenImage image;
    image.Width = rgba->w;
    image.Height = rgba->h;
    image.Pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad surface rows: at width 3 and a pitch of 16, row 2
    // starts at byte 32 of the surface but at pixel 6 of the picture.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                    static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine::video
