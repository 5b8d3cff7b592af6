/*
 * Offsets a transform along a sine wave, always measured from a start pose stored when the
 * component is enabled. ResetRun rewinds the counters and amplitudes, Update advances the time and
 * writes start plus offset, and RestoreStart puts the pose back at the end of a run or on disable.
 * Because offsets are never accumulated, the object cannot drift.
 */
#include "framework/ui/VexaShakeCamera.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <numbers>

namespace {

bool IsZero(const engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// Each axis whose full amplitude is not zero, scaled by the share of cycles left.
engine::Vector3 Faded(const engine::Vector3& full, float share) {
    return {full.x != 0.0f ? full.x * share : 0.0f, full.y != 0.0f ? full.y * share : 0.0f,
            full.z != 0.0f ? full.z * share : 0.0f};
}

} // namespace

void VexaShakeCamera::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaShakeCamera>("VexaShakeCamera")
        .Property(
            "mCycleTime", [](const VexaShakeCamera& self) { return self.mCycleTime; },
            [](VexaShakeCamera& self, float value) { self.mCycleTime = value; })
        .Property(
            "mCycleCount", [](const VexaShakeCamera& self) { return self.mCycleCount; },
            [](VexaShakeCamera& self, int value) { self.mCycleCount = value; });
}

void VexaShakeCamera::ResetRun() {
    mCurrentTime = 0.0f;
    mCurCycle = 0;
    mCurPositonShake = mPositionShake;
    mCurAngleShake = mAngleShake;
    // A positive mFCycleCount overwrites mCycleCount: 2.5 gives 2, while 0.4 gives 0, which makes
    // Update return at once.
    if (mFCycleCount > 0.0f)
        mCycleCount = static_cast<int>(std::nearbyint(mFCycleCount)); // halves to even
}

void VexaShakeCamera::RestoreStart() {
    transform()->SetLocalPosition(mStartPosition);
    transform()->SetLocalEulerAngles(mStartAngles);
}

void VexaShakeCamera::OnEnable() {
    ResetRun();
    mStartPosition = transform()->localPosition();
    mStartAngles = transform()->localEulerAngles();
}

void VexaShakeCamera::OnDisable() {
    RestoreStart();
}

void VexaShakeCamera::Restart() {
    if (!enabled()) {
        SetEnabled(true);
        return;
    }
    // The start pose is not captured again here, since mid-shake the transform holds an offset
    // pose.
    ResetRun();
    RestoreStart();
}

void VexaShakeCamera::Update() {
    if (mCurCycle >= mCycleCount)
        return;
    mCurrentTime += mUnscaleTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    // A long frame can finish several cycles: 0.5 s at 0.2 s per cycle counts two and keeps 0.1 s.
    // Without the test for a positive mCycleTime, subtracting zero would loop forever.
    while (mCycleTime > 0.0f && mCurrentTime >= mCycleTime) {
        mCurrentTime -= mCycleTime;
        ++mCurCycle;
        if (mCurCycle >= mCycleCount) {
            RestoreStart();
            if (mAutoDisable)
                SetEnabled(false);
            return;
        }
        if (!mFixShake) {
            // With six cycles the share is 5/6 after the first and 1/6 in the last.
            const float share = static_cast<float>(mCycleCount - mCurCycle) / static_cast<float>(mCycleCount);
            mCurPositonShake = Faded(mPositionShake, share);
            mCurAngleShake = Faded(mAngleShake, share);
        }
    }
    // A full sine period swings to both sides, a half period to one; both end at zero, so the
    // amplitude changes without a jump.
    const float k = mBothDir ? 2.0f * std::numbers::pi_v<float> : std::numbers::pi_v<float>;
    const float s = mCycleTime > 0.0f ? std::sin(mCurrentTime * k / mCycleTime) : 0.0f;
    if (!IsZero(mPositionShake))
        transform()->SetLocalPosition(mStartPosition + mCurPositonShake * s);
    if (!IsZero(mAngleShake))
        transform()->SetLocalEulerAngles(mStartAngles + mCurAngleShake * s);
}
