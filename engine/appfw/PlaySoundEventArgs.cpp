#include "engine/appfw/PlaySoundEventArgs.h"

#include "engine/appfw/SoundAgent.h"

namespace engine::appfw {

std::shared_ptr<PlaySoundSuccessEventArgs> PlaySoundSuccessEventArgs::Create(int serialId,
                                                                             const std::string& soundAssetName,
                                                                             std::shared_ptr<SoundAgent> soundAgent,
                                                                             float duration, std::any userData) {
    auto e = ReferencePool::Acquire<PlaySoundSuccessEventArgs>();
    e->m_SerialId = serialId;
    e->m_SoundAssetName = soundAssetName;
    e->m_SoundAgent = std::move(soundAgent);
    e->m_Duration = duration;
    e->m_UserData = std::move(userData);
    return e;
}

void PlaySoundSuccessEventArgs::Clear() {
    m_SerialId = 0;
    m_SoundAssetName.clear();
    m_SoundAgent.reset();
    m_Duration = 0.0f;
    m_UserData.reset();
}

std::shared_ptr<PlaySoundFailureEventArgs>
PlaySoundFailureEventArgs::Create(int serialId, const std::string& soundAssetName, const std::string& soundGroupName,
                                  const PlaySoundParams& playSoundParams, PlaySoundErrorCode errorCode,
                                  const std::string& errorMessage, std::any userData) {
    auto e = ReferencePool::Acquire<PlaySoundFailureEventArgs>();
    e->m_SerialId = serialId;
    e->m_SoundAssetName = soundAssetName;
    e->m_SoundGroupName = soundGroupName;
    e->m_PlaySoundParams = playSoundParams;
    e->m_ErrorCode = errorCode;
    e->m_ErrorMessage = errorMessage;
    e->m_UserData = std::move(userData);
    return e;
}

void PlaySoundFailureEventArgs::Clear() {
    m_SerialId = 0;
    m_SoundAssetName.clear();
    m_SoundGroupName.clear();
    m_PlaySoundParams = {};
    m_ErrorCode = PlaySoundErrorCode::Unknown;
    m_ErrorMessage.clear();
    m_UserData.reset();
}

} // namespace engine::appfw
