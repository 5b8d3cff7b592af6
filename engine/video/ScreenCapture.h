#pragma once

#include "engine/scene/Math.h"
#include "engine/video/VideoImage.h"

namespace engine {
class Camera;
}

namespace engine::video {

// Screen captures without a display: the scene is drawn off screen at the screen's size (Screen::width x
// Screen::height), with the same drawer the window uses, and read back. The screen's size and safe area are left
// as they were. Texts draw no glyphs here (no font system is attached). Main thread only.
class ScreenCapture {
public:
    // Everything the screen shows.
    static ScreenImage Screen();
    // What `camera` sees, with the canvases over it; the other cameras draw nothing. Their enabled order is kept.
    static ScreenImage Camera(engine::Camera& camera);
    // The pixels of `area` (screen pixels from the bottom-left corner), its width and height truncated to whole
    // pixels; pixels outside the image are transparent black.
    static ScreenImage Crop(const ScreenImage& image, const Rect& area);
    // Each pixel repeated factor x factor times; a factor below 2 gives the image as it is.
    static ScreenImage Enlarge(const ScreenImage& image, int factor);
};

} // namespace engine::video
