#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

// Shakes its own object's local position and rotation for mCycleCount cycles of mCycleTime seconds, fading
// the swing out cycle by cycle unless mFixShake, then puts the object back and, with mAutoDisable, switches
// itself off.
class VexaShakeCamera : public engine::Behaviour {
public:
    VexaShakeCamera() = default;
    VexaShakeCamera(const VexaShakeCamera& other) = default;

    static void RegisterComponentType();

    // Enables a disabled shake; restarts a running one from its stored start values.
    void Restart();

    engine::Vector3 mPositionShake;
    engine::Vector3 mAngleShake;
    float mCycleTime = 0.2f;
    int mCycleCount = 6;
    float mFCycleCount = 0.0f;
    bool mFixShake = false;
    bool mUnscaleTime = false;
    bool mBothDir = true;
    bool mAutoDisable = true;

    int CurrentCycle() const { return mCurCycle; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ResetRun();
    void RestoreStart();

    float mCurrentTime = 0.0f;
    int mCurCycle = 0;
    engine::Vector3 mCurPositonShake;
    engine::Vector3 mCurAngleShake;
    engine::Vector3 mStartPosition;
    engine::Vector3 mStartAngles;
};
