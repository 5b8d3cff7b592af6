/*
 * Fits a rectangle of a given shape into an output by shortening one side and centring the result.
 * Only the area's size then reaches the engine screen; its offset stays in the returned rectangle
 * for the caller to apply.
 */
#include "engine/video/ContentArea.h"

#include "engine/scene/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::video {

SDL_Rect FitContent(int outputWidth, int outputHeight, int shapeWidth, int shapeHeight) {
    // Sides below 1 count as 1, so the area is never empty, even for an output of zero size.
    const int width = std::max(1, outputWidth);
    const int height = std::max(1, outputHeight);
    if (shapeWidth < 1 || shapeHeight < 1)
        return {0, 0, width, height};
    SDL_Rect area{0, 0, width, height};
    // Compared in whole numbers, so that an output of exactly the shape has no bar.
    if (static_cast<std::int64_t>(width) * shapeHeight > static_cast<std::int64_t>(height) * shapeWidth)
        area.w =
            std::clamp(static_cast<int>(std::lround(static_cast<double>(height) * shapeWidth / shapeHeight)), 1, width);
    else
        area.h =
            std::clamp(static_cast<int>(std::lround(static_cast<double>(width) * shapeHeight / shapeWidth)), 1, height);
    // A 4:3 shape on 1920 x 1080 gets a width of 1440 and x = 240; an odd spare pixel falls to the
    // right or the bottom.
    area.x = (width - area.w) / 2;
    area.y = (height - area.h) / 2;
    return area;
}

void SetScreenTo(const SDL_Rect& area) {
    Screen::SetResolution(area.w, area.h);
    Screen::SetSafeArea({0.0f, 0.0f, static_cast<float>(area.w), static_cast<float>(area.h)});
}

} // namespace engine::video
