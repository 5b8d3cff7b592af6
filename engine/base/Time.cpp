/*
 * Keeps the frame clock in one State object that BeginFrame advances and the getters read. No
 * system clock is consulted, so time stands still between BeginFrame calls.
 */
#include "engine/base/Time.h"

#include "engine/base/Exception.h"
#include "engine/base/ProcessState.h"

#include <cmath>

namespace engine {

namespace {

struct State {
    float Delta = 0.0f;
    float UnscaledDelta = 0.0f;
    float Scale = 1.0f;
    int Frames = 0;
    // Sums are kept in double so that long runs do not drift; readers get 32-bit values.
    double Scaled = 0.0;
    double Unscaled = 0.0;
};

State& Current() {
    static State& state = NeverDestroyed<State>();
    return state;
}

} // namespace

float Time::DeltaTime() {
    return Current().Delta;
}
float Time::UnscaledDeltaTime() {
    return Current().UnscaledDelta;
}
float Time::TimeScale() {
    return Current().Scale;
}
int Time::FrameCount() {
    return Current().Frames;
}
float Time::ScaledTime() {
    return static_cast<float>(Current().Scaled);
}
float Time::UnscaledTime() {
    return static_cast<float>(Current().Unscaled);
}
// Same sum as UnscaledTime, not a wall-clock reading.
float Time::RealtimeSinceStartup() {
    return static_cast<float>(Current().Unscaled);
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw ArgumentException("Time scale must be a finite value of 0 or more.");
    Current().Scale = scale;
}

void Time::BeginFrame(float unscaledDelta) {
    // Checked before any field is touched, so a refused delta leaves the clock as it was.
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f)
        throw ArgumentException("Frame delta must be a finite value of 0 or more.");
    State& state = Current();
    state.UnscaledDelta = unscaledDelta;
    // The scale is sampled here: SetTimeScale during a frame affects DeltaTime from the next
    // BeginFrame on. A delta of 0.5 at scale 2 adds 1.0 to scaled time and 0.5 to unscaled time.
    state.Delta = unscaledDelta * state.Scale;
    state.Unscaled += unscaledDelta;
    state.Scaled += state.Delta;
    ++state.Frames;
}

void Time::Reset() {
    Current() = State{};
}

} // namespace engine
