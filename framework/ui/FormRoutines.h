#pragma once

#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

// Per-frame routines of the form operations, returned unstarted. Each takes its first step when it is started and
// one after the end of every later frame, on scaled game time: t grows by the frame's delta and the value moves
// linearly from its value at start to the target by clamp01(t / duration). Once t reaches duration (tested before
// each step) the target is set exactly and the routine ends; a duration of 0 sets it at once. A widget destroyed
// meanwhile ends the routine.
class FormRoutines {
public:
    static engine::RoutineBody FadeToAlpha(const engine::Ref<engine::CanvasGroup>& canvasGroup, float alpha,
                                           float duration);
    // The uniform local scale of the group's object, from its x scale at start.
    static engine::RoutineBody ScaleTo(const engine::Ref<engine::CanvasGroup>& canvasGroup, float value,
                                       float duration);
    // The slider's value (its listeners are told).
    static engine::RoutineBody SmoothValue(const engine::Ref<engine::Slider>& slider, float value, float duration);
};
