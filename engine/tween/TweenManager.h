#pragma once

#include "engine/tween/Tween.h"

#include <cstddef>
#include <string>

namespace engine {
class Object;
}

namespace engine::tween {

// Steps every running tween once per frame, in the frame loop's framework-update phase (registered with the
// first tween). Tweens made during a step start on the next frame. A tween that throws is logged and killed;
// the others go on. Main thread only.
class TweenManager {
public:
    static constexpr const char* UpdateId = "engine.tween.TweenManager";

    // Starts a tween made outside the shortcuts; the tweens and sequences made here are added already.
    static void Add(const TweenPtr& tween);
    static void Update(float scaledDelta, float unscaledDelta);

    // Running top-level tweens and sequences (not counting the tweens inside sequences).
    static std::size_t ActiveCount();
    // Kills the running tweens linked to `target` (see Tween::Kill); returns how many.
    static int KillLinked(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);

    // Drops every tween without callbacks (their handles read as dead). The frame loop's own reset also ends
    // them: the first tween made after it finds its update gone and drops the tweens of the earlier run.
    static void Reset();
};

} // namespace engine::tween
