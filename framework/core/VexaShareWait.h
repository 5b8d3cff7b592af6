#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"

#include <memory>

// A wait that routines on the frame loop can await again and again: each Wait() starts a new wait of its kind.
class VexaShareWaitItem {
public:
    // FixedUpdate ends with the next frame: the frame loop has no separate physics step.
    enum class Kind : int { EndOfFrame, FixedUpdate, Seconds, Realtime };

    VexaShareWaitItem(Kind kind, float seconds) : mKind(kind), mSeconds(seconds) {}

    Kind GetKind() const { return mKind; }
    float Seconds() const { return mSeconds; }
    engine::Task<void> Wait(engine::CancellationToken token = engine::CancellationToken::None()) const;

private:
    Kind mKind;
    float mSeconds;
};

// Shared wait objects, one per kind and duration, kept for the life of the process. Main thread only.
class VexaShareWait {
public:
    using WaitPtr = std::shared_ptr<const VexaShareWaitItem>;
    using WaitTable = engine::OrderedMap<float, WaitPtr>;

    static WaitPtr EndOfFrame();
    static WaitPtr FixedUpdate();
    // The wait for that many seconds of scaled game time, made on the first request for that exact duration.
    static WaitPtr ForSeconds(float seconds);
    // The same on unscaled real time.
    static WaitPtr ForRealtime(float seconds);

    static const WaitTable& Seconds();
    static const WaitTable& Realtime();
    // Forgets every wait made; registered with engine::RegisterReset, so a test world's reset includes it.
    static void Reset();
};
