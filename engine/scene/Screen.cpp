/*
 * Keeps the settings of a pretend device screen in one process-wide record and answers queries
 * from it. Getters and setters go straight to that record through State(), with no locking and no
 * notice to other code when a value changes. Size, orientation and dpi are stored as given, apart
 * from the size check, and none of them adjusts another. The safe area is worked out on reading
 * for as long as none has been set.
 */
#include "engine/scene/Screen.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

#include <optional>
#include <string>

namespace engine {

namespace {

struct ScreenState {
    int Width = 1080;
    int Height = 1920;
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
    // Empty means "follow the resolution"; safeArea() then builds the rectangle from Width and
    // Height.
    std::optional<Rect> SafeArea;
    float Dpi = 440.0f;
};

ScreenState& State() {
    static ScreenState& state = NeverDestroyed<ScreenState>();
    return state;
}

constexpr auto kOrientationNames = MakeEnumNames<ScreenOrientation>({
    {ScreenOrientation::Portrait, "Portrait"},
    {ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
    {ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
    {ScreenOrientation::LandscapeRight, "LandscapeRight"},
    {ScreenOrientation::AutoRotation, "AutoRotation"},
});

} // namespace

const char* ToString(ScreenOrientation orientation) {
    // A value outside the table, such as one cast from an integer, gives "Unknown".
    return kOrientationNames.NameOr(orientation, "Unknown").data();
}

bool TryParse(std::string_view text, ScreenOrientation& orientation) {
    return kOrientationNames.TryParse(text, orientation);
}

int Screen::width() {
    return State().Width;
}

int Screen::height() {
    return State().Height;
}

void Screen::SetResolution(int width, int height) {
    // Both sides are checked before either is stored, so 0 x 1920 leaves the old width and height
    // together.
    if (width < 1 || height < 1) {
        Log::Error("A screen of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels is not possible; the resolution stays.");
        return;
    }
    State().Width = width;
    State().Height = height;
}

ScreenOrientation Screen::orientation() {
    return State().Orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State().Orientation = orientation;
}

Rect Screen::safeArea() {
    const ScreenState& state = State();
    // Computed on reading: after SetResolution(800, 600) an unset area reads (0, 0, 800, 600),
    // while an area that was set keeps its own numbers.
    return state.SafeArea ? *state.SafeArea
                          : Rect(0.0f, 0.0f, static_cast<float>(state.Width), static_cast<float>(state.Height));
}

void Screen::SetSafeArea(const Rect& area) {
    State().SafeArea = area;
}

float Screen::dpi() {
    return State().Dpi;
}

void Screen::SetDpi(float dpi) {
    State().Dpi = dpi;
}

void Screen::Reset() {
    // Assigning a fresh record also empties SafeArea, so it follows the default size again.
    State() = ScreenState();
}

} // namespace engine
