#pragma once

#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponent.h"

namespace engine::appfw {

// The framework's base component: run-wide switches and the game speed. The game speed is the scale of game
// time (engine::Time's time scale); pausing sets it to 0 and remembers the speed that ResumeGame restores.
class BaseComponent : public FrameworkComponent {
public:
    int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int frameRate) { m_FrameRate = frameRate; }

    bool EnableMultiTouch() const { return m_EnableMultiTouch; }
    void SetEnableMultiTouch(bool enable) { m_EnableMultiTouch = enable; }

    bool RunInBackground() const { return m_RunInBackground; }
    void SetRunInBackground(bool runInBackground) { m_RunInBackground = runInBackground; }

    bool NeverSleep() const { return m_NeverSleep; }
    void SetNeverSleep(bool neverSleep) { m_NeverSleep = neverSleep; }

    float GameSpeed() const { return m_GameSpeed; }
    // Negative speeds are taken as 0. Setting the speed while paused ends the pause.
    void SetGameSpeed(float gameSpeed);
    bool IsGamePaused() const { return m_GameSpeed <= 0.0f; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1.0f; }

    // Pausing twice keeps the speed of the first pause; resuming while not paused does nothing.
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();

    // Asks the framework to shut down with this type.
    void Shutdown(ShutdownType shutdownType);
    using FrameworkComponent::Shutdown;

private:
    int m_FrameRate = 60;
    bool m_EnableMultiTouch = true;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;
    float m_GameSpeed = 1.0f;
    float m_GameSpeedBeforePause = 1.0f;
};

} // namespace engine::appfw
