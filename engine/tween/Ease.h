#pragma once

#include <string_view>

namespace engine::tween {

// How a tween's progress maps to its value. In eases start slowly, out eases end slowly, in-out eases do both.
// The back eases overshoot (1.70158): in-back dips below the start, out-back passes the end before settling.
enum class Ease : int {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

// The ease of a tween that names none: out-quad, quick to react and gentle at the end.
constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress for `t` in [0, 1]: 0 at 0 and 1 at 1 for every ease. Outside [0, 1] t is clamped.
float Evaluate(Ease ease, float t);

std::string_view ToString(Ease ease);

} // namespace engine::tween
