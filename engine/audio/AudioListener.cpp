/*
 * Holds one volume and one pause flag for the whole process, not per listener, in a single state
 * that the static methods share.
 */
#include "engine/audio/AudioListener.h"

#include "engine/base/ProcessState.h"
#include "engine/scene/Math.h"

namespace engine {

namespace {

struct ListenerState {
    float Volume = 1.0f;
    bool Paused = false;
};

ListenerState& State() {
    static ListenerState& state = NeverDestroyed<ListenerState>();
    return state;
}

} // namespace

float AudioListener::volume() {
    return State().Volume;
}

void AudioListener::SetVolume(float volume) {
    State().Volume = Clamp01(volume);
}

bool AudioListener::pause() {
    return State().Paused;
}

void AudioListener::SetPause(bool paused) {
    State().Paused = paused;
}

// Overwrites the state in place, which brings back volume 1 and no pause.
void AudioListener::Reset() {
    State() = ListenerState();
}

} // namespace engine
