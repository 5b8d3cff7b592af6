#pragma once

#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/GameEventArgs.h"
#include "engine/appfw/PlaySoundParams.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {

class SoundAgent;

// Fired when a sound's clip was loaded and an agent started it.
class PlaySoundSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::PlaySoundSuccess;

    int Id() const override { return EventId; }
    int SerialId() const { return m_SerialId; }
    const std::string& SoundAssetName() const { return m_SoundAssetName; }
    // The agent that plays the sound.
    const std::shared_ptr<SoundAgent>& GetSoundAgent() const { return m_SoundAgent; }
    // Seconds of real time the clip took to load.
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<PlaySoundSuccessEventArgs> Create(int serialId, const std::string& soundAssetName,
                                                             std::shared_ptr<SoundAgent> soundAgent, float duration,
                                                             std::any userData);
    void Clear() override;

private:
    int m_SerialId = 0;
    std::string m_SoundAssetName;
    std::shared_ptr<SoundAgent> m_SoundAgent;
    float m_Duration = 0.0f;
    std::any m_UserData;
};

// Fired when a sound will not play: no such group, no agent free for it, or its clip could not be loaded.
class PlaySoundFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::PlaySoundFailure;

    int Id() const override { return EventId; }
    int SerialId() const { return m_SerialId; }
    const std::string& SoundAssetName() const { return m_SoundAssetName; }
    const std::string& SoundGroupName() const { return m_SoundGroupName; }
    const PlaySoundParams& GetPlaySoundParams() const { return m_PlaySoundParams; }
    PlaySoundErrorCode ErrorCode() const { return m_ErrorCode; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

    static std::shared_ptr<PlaySoundFailureEventArgs> Create(int serialId, const std::string& soundAssetName,
                                                             const std::string& soundGroupName,
                                                             const PlaySoundParams& playSoundParams,
                                                             PlaySoundErrorCode errorCode,
                                                             const std::string& errorMessage, std::any userData);
    void Clear() override;

private:
    int m_SerialId = 0;
    std::string m_SoundAssetName;
    std::string m_SoundGroupName;
    PlaySoundParams m_PlaySoundParams;
    PlaySoundErrorCode m_ErrorCode = PlaySoundErrorCode::Unknown;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

} // namespace engine::appfw
