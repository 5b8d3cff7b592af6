/*
 * Turns linear progress into eased progress with one pure formula per ease. Evaluate settles both
 * ends first, so the helpers it dispatches to only have to handle the open range between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include "engine/base/EnumNames.h"

#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float Overshoot = 1.70158f;
constexpr float HalfPi = std::numbers::pi_v<float> / 2.0f;

float Power(float t, int n) {
    float result = 1.0f;
    for (int i = 0; i < n; ++i)
        result *= t;
    return result;
}
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
// Two half-size curves that meet at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.0f * t, n) / 2.0f : 1.0f - Power(2.0f - 2.0f * t, n) / 2.0f;
}
// Negative until t reaches Overshoot / (Overshoot + 1), about 0.63; the lowest value is about
// -0.1, near t = 0.42.
float InBack(float t) {
    return t * t * ((Overshoot + 1.0f) * t - Overshoot);
}
// InBack turned about the centre, 1 - InBack(1 - t), so it peaks at about 1.1.
float OutBack(float t) {
    const float u = t - 1.0f;
    return u * u * ((Overshoot + 1.0f) * u + Overshoot) + 1.0f;
}
float InOutBack(float t) {
    // Each half is scaled down by two, so s is raised to about 2.595: a dip of about 0.2 halves to
    // 0.1, matching InBack.
    const float s = Overshoot * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((s + 1.0f) * u - s) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN also yields 0.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return (1.0f - std::cos(t * std::numbers::pi_v<float>)) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return OutBack(t);
    case Ease::InOutBack:
        return InOutBack(t);
    }
    // Reached only by a value outside the enumerators, which behaves as linear.
    return t;
}

std::string_view ToString(Ease ease) {
    // Names go by position, so their order must follow the enumerators.
    static constexpr auto names = MakeSequentialEnumNames<Ease>(
        {"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic",
         "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InBack", "OutBack", "InOutBack"});
    return names.NameOr(ease, "Unknown");
}

} // namespace engine::tween
