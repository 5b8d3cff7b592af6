#pragma once

namespace engine {

// Game time. Advanced only by the frame loop through BeginFrame, so that a test which steps frames sees exact
// values. Main thread only.
class Time {
public:
    // Scaled seconds of the current frame: the unscaled delta times the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();

    static float TimeScale();
    // A negative or non-finite scale is refused with ArgumentException.
    static void SetTimeScale(float scale);

    // Frames begun since start (or since Reset).
    static int FrameCount();

    // Scaled and unscaled seconds since start, as of the current frame.
    static float ScaledTime();
    static float UnscaledTime();
    // Real seconds since start; the sum of the unscaled frame deltas.
    static float RealtimeSinceStartup();

    // Starts a frame that follows `unscaledDelta` seconds after the previous one. A negative or non-finite
    // delta is refused with ArgumentException.
    static void BeginFrame(float unscaledDelta);

    // Back to frame 0, time 0, scale 1.
    static void Reset();
};

} // namespace engine
