#pragma once

// A screen orientation: what the native side is asked to switch to, and what an orientation layout applies.
enum class Orientation : int {
    LANDSCAPE = 1,
    PORTRAIT = 2,
};
