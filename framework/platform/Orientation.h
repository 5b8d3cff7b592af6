#pragma once

// The screen orientation the native side is asked to switch to.
enum class Orientation : int {
    LANDSCAPE = 1,
    PORTRAIT = 2,
};
