#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

// The opening animation a form asset may name: a duration and an ease. Only Open does anything, and only in its
// log.
class VexaSimpleTweenAnimation {
public:
    float time = 0.5f;
    engine::tween::Ease ease = engine::tween::Ease::OutBack;

    void Init() {}
    // Logs "Open In VexaSimpleTweenAnimation" while debugging is on; the transform is left alone.
    void Open(const engine::Ref<engine::Transform>& tran);
    void Close() {}
};
