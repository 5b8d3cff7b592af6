/*
 * Fills pooled records for a sound that started or failed, passing the fields to Make, which takes
 * the record from the reference pool.
 */
#include "engine/appfw/PlaySoundEventArgs.h"

#include "engine/appfw/SoundAgent.h"

namespace engine::appfw {

std::shared_ptr<PlaySoundSuccessEventArgs> PlaySoundSuccessEventArgs::Create(int serialId,
                                                                             const std::string& soundAssetName,
                                                                             std::shared_ptr<SoundAgent> soundAgent,
                                                                             float duration, std::any userData) {
    // The agent is moved in, so the record shares ownership of it until Clear resets the fields.
    return Make({serialId, soundAssetName, std::move(soundAgent), duration, std::move(userData)});
}

std::shared_ptr<PlaySoundFailureEventArgs>
PlaySoundFailureEventArgs::Create(int serialId, const std::string& soundAssetName, const std::string& soundGroupName,
                                  const PlaySoundParams& playSoundParams, PlaySoundErrorCode errorCode,
                                  const std::string& errorMessage, std::any userData) {
    // Filled by position: the asset and group names are both strings, so swapping them would still
    // compile.
    return Make(
        {serialId, soundAssetName, soundGroupName, playSoundParams, errorCode, errorMessage, std::move(userData)});
}

} // namespace engine::appfw
