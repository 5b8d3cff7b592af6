#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// The ear of the scene. Its volume and pause flag are global: they apply to every audio source.
class AudioListener final : public Behaviour {
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) = default;

    // 0 to 1 (clamped); 1 at start.
    static float volume();
    static void SetVolume(float volume);
    // While set, audio sources do not advance, except those that ignore the listener's pause.
    static bool pause();
    static void SetPause(bool paused);

    static void Reset();
};

} // namespace engine
