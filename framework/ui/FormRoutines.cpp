/*
 * Builds three widget animations on one shared coroutine, Interpolate. Each public method only
 * packs its widget, target and duration into a closure; nothing is read or written until that
 * closure is called with a token. The widget is reached through small alive, read and write
 * functions, so the timing loop knows nothing of its type.
 */
#include "framework/ui/FormRoutines.h"

#include "engine/base/Time.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

#include <functional>

using engine::Ref;

namespace {

// Reads the value at start, then writes the interpolated value; alive tells whether the widget is still there.
engine::Task<void> Interpolate(std::function<bool()> alive, std::function<float()> read,
                               std::function<void(float)> write, float target, float duration,
                               engine::CancellationToken token) {
    // The functions are taken by value because the coroutine outlives the call that made it;
    // references to the caller's temporaries would dangle after the first wait.
    if (!alive())
        co_return;
    const float start = read();
    float t = 0.0f;
    while (t < duration) {
        // Time advances before the write, so the first frame already moves. From 0 to 1 over 0.5 s
        // with frames of 0.2 s, the writes are 0.4, 0.8 and 1, the last one clamped from 1.2.
        t += engine::Time::DeltaTime();
        write(start + engine::Clamp01(t / duration) * (target - start));
        co_await engine::EndOfFrame(token);
        // The widget may be destroyed during the wait, so it is tested again before the next
        // write, including the final one.
        if (!alive())
            co_return;
    }
    write(target);
}

} // namespace

engine::RoutineBody FormRoutines::FadeToAlpha(const Ref<engine::CanvasGroup>& canvasGroup, float alpha,
                                              float duration) {
    return [canvasGroup, alpha, duration](engine::CancellationToken token) {
        return Interpolate([canvasGroup] { return static_cast<bool>(canvasGroup); },
                           [canvasGroup] { return canvasGroup->alpha(); },
                           [canvasGroup](float value) { canvasGroup->SetAlpha(value); }, alpha, duration, token);
    };
}

engine::RoutineBody FormRoutines::ScaleTo(const Ref<engine::CanvasGroup>& canvasGroup, float value, float duration) {
    return [canvasGroup, value, duration](engine::CancellationToken token) {
        return Interpolate([canvasGroup] { return static_cast<bool>(canvasGroup); },
                           [canvasGroup] { return canvasGroup->transform()->localScale().x; },
                           [canvasGroup](float scale) {
                               canvasGroup->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
                           },
                           value, duration, token);
    };
}

engine::RoutineBody FormRoutines::SmoothValue(const Ref<engine::Slider>& slider, float value, float duration) {
    return [slider, value, duration](engine::CancellationToken token) {
        return Interpolate([slider] { return static_cast<bool>(slider); }, [slider] { return slider->value(); },
                           [slider](float current) { slider->SetValue(current); }, value, duration, token);
    };
}
