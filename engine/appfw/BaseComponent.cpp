/*
 * Holds the game speed and passes each change on to the engine's time scale; pause and resume both
 * go through SetGameSpeed.
 */
#include "engine/appfw/BaseComponent.h"

#include "engine/base/Time.h"

namespace engine::appfw {

void BaseComponent::SetGameSpeed(float gameSpeed) {
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(gameSpeed >= 0.0f))
        gameSpeed = 0.0f;
    if (m_GameSpeed == gameSpeed)
        return;
    m_GameSpeed = gameSpeed;
    Time::SetTimeScale(gameSpeed);
}

void BaseComponent::PauseGame() {
    if (IsGamePaused())
        return;
    // Saved first, because SetGameSpeed overwrites m_GameSpeed.
    m_GameSpeedBeforePause = m_GameSpeed;
    SetGameSpeed(0.0f);
}

void BaseComponent::ResumeGame() {
    if (!IsGamePaused())
        return;
    SetGameSpeed(m_GameSpeedBeforePause);
}

void BaseComponent::ResetNormalGameSpeed() {
    if (IsNormalGameSpeed())
        return;
    SetGameSpeed(1.0f);
}

void BaseComponent::Shutdown(ShutdownType shutdownType) {
    Framework::Shutdown(shutdownType);
}

} // namespace engine::appfw
