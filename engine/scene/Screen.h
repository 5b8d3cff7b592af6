#pragma once

#include "engine/scene/Math.h"

#include <string_view>

namespace engine {

enum class ScreenOrientation : int {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "AutoRotation".
const char* ToString(ScreenOrientation orientation);
bool TryParse(std::string_view text, ScreenOrientation& orientation);

// The device screen as the headless engine pretends it to be. Defaults: 1080 x 1920 pixels, portrait, 440 dpi,
// the safe area the whole screen. Orientation and size are independent settings. Main thread only.
class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 are logged and ignored.
    static void SetResolution(int width, int height);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);

    // In pixels; the whole screen unless set.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);

    static float dpi();
    static void SetDpi(float dpi);

    static void Reset();
};

} // namespace engine
