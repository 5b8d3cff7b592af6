/*
 * Captures by drawing one frame on a temporary off-screen target and reading it back, then cuts or
 * enlarges the resulting images. Capturing touches global state, the screen's safe area and the
 * cameras' enabled flags, and puts it back afterwards; the image functions work on their arguments
 * alone.
 */
#include "engine/video/ScreenCapture.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/video/OffscreenTarget.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::video {

namespace {

// The target sets the screen to its own size and safe area; this puts the safe area back afterwards.
ScreenImage DrawOffscreen() {
    // Read before the target is made, since making it overwrites the safe area.
    const Rect safeArea = engine::Screen::safeArea();
    ScreenImage image;
    {
        OffscreenTarget target(engine::Screen::width(), engine::Screen::height());
        target.DrawFrame();
        image = target.ReadPixels();
    }
    engine::Screen::SetSafeArea(safeArea);
    return image;
}

} // namespace

ScreenImage ScreenCapture::Screen() {
    return DrawOffscreen();
}

ScreenImage ScreenCapture::Camera(engine::Camera& camera) {
    const std::vector<Ref<engine::Camera>> cameras = engine::Camera::allCameras();
    for (const Ref<engine::Camera>& other : cameras)
        other->SetEnabled(false);
    // A camera from the list was switched off just above, so it reads as disabled here and comes
    // back through the list. This is true only for an enabled camera the list did not hold.
    const bool wasEnabled = camera.enabled();
    camera.SetEnabled(true);
    ScreenImage image = DrawOffscreen();
    // Switched off again first, so that it takes its old place in the order when the list is
    // enabled one by one.
    camera.SetEnabled(false);
    for (const Ref<engine::Camera>& other : cameras)
        if (other)
            other->SetEnabled(true);
    if (wasEnabled && !camera.enabled())
        camera.SetEnabled(true);
    return image;
}

ScreenImage ScreenCapture::Crop(const ScreenImage& image, const Rect& area) {
    const int width = std::max(0, static_cast<int>(area.width));
    const int height = std::max(0, static_cast<int>(area.height));
    // Rounded down, so that -0.5 becomes -1, where a plain cast would give 0.
    const int left = static_cast<int>(std::floor(area.x));
    // Rows of the image run from the top; the area's y runs from the bottom.
    const int top = image.Height - static_cast<int>(std::floor(area.y)) - height;
    ScreenImage cropped;
    cropped.Width = width;
    cropped.Height = height;
    cropped.Pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // In an image 100 high, an area at y 10 with height 20 starts at row 100 - 10 - 20 = 70 and
    // ends at row 89.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cropped.Pixels.push_back(image.At(left + x, top + y));
    return cropped;
}

ScreenImage ScreenCapture::Enlarge(const ScreenImage& image, int factor) {
    if (factor < 2)
        return image;
    ScreenImage large;
    large.Width = image.Width * factor;
    large.Height = image.Height * factor;
    large.Pixels.reserve(static_cast<std::size_t>(large.Width) * static_cast<std::size_t>(large.Height));
    // Integer division repeats the pixels: at factor 3, columns 0 to 2 all read source column 0.
    for (int y = 0; y < large.Height; ++y)
        for (int x = 0; x < large.Width; ++x)
            large.Pixels.push_back(image.At(x / factor, y / factor));
    return large;
}

} // namespace engine::video
