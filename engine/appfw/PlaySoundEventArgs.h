#pragma once

#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/PlaySoundParams.h"
#include "engine/appfw/PooledEventArgs.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {

class SoundAgent;

struct PlaySoundSuccessFields {
    int SerialId = 0;
    std::string SoundAssetName;
    std::shared_ptr<SoundAgent> Agent;
    float Duration = 0.0f;
    std::any UserData;
};

// Fired when a sound's clip was loaded and an agent started it.
class PlaySoundSuccessEventArgs
    : public PooledEventArgs<PlaySoundSuccessEventArgs, PlaySoundSuccessFields, FrameworkEventIds::PlaySoundSuccess> {
public:
    int SerialId() const { return m_Fields.SerialId; }
    const std::string& SoundAssetName() const { return m_Fields.SoundAssetName; }
    // The agent that plays the sound.
    const std::shared_ptr<SoundAgent>& GetSoundAgent() const { return m_Fields.Agent; }
    // Seconds of real time the clip took to load.
    float Duration() const { return m_Fields.Duration; }
    const std::any& UserData() const { return m_Fields.UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<PlaySoundSuccessEventArgs> Create(int serialId, const std::string& soundAssetName,
                                                             std::shared_ptr<SoundAgent> soundAgent, float duration,
                                                             std::any userData);
};

struct PlaySoundFailureFields {
    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    PlaySoundParams Params;
    PlaySoundErrorCode ErrorCode = PlaySoundErrorCode::Unknown;
    std::string ErrorMessage;
    std::any UserData;
};

// Fired when a sound will not play: no such group, no agent free for it, or its clip could not be loaded.
class PlaySoundFailureEventArgs
    : public PooledEventArgs<PlaySoundFailureEventArgs, PlaySoundFailureFields, FrameworkEventIds::PlaySoundFailure> {
public:
    int SerialId() const { return m_Fields.SerialId; }
    const std::string& SoundAssetName() const { return m_Fields.SoundAssetName; }
    const std::string& SoundGroupName() const { return m_Fields.SoundGroupName; }
    const PlaySoundParams& GetPlaySoundParams() const { return m_Fields.Params; }
    PlaySoundErrorCode ErrorCode() const { return m_Fields.ErrorCode; }
    const std::string& ErrorMessage() const { return m_Fields.ErrorMessage; }
    const std::any& UserData() const { return m_Fields.UserData; }

    static std::shared_ptr<PlaySoundFailureEventArgs> Create(int serialId, const std::string& soundAssetName,
                                                             const std::string& soundGroupName,
                                                             const PlaySoundParams& playSoundParams,
                                                             PlaySoundErrorCode errorCode,
                                                             const std::string& errorMessage, std::any userData);
};

} // namespace engine::appfw
