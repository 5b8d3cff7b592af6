#pragma once

#include "engine/base/EnumNames.h"

namespace engine::appfw {

// How one sound plays. A plain record: the sound component copies it into the agent that plays the sound.
struct PlaySoundParams {
    // Start position in seconds.
    float Time = 0.0f;
    bool MuteInSoundGroup = false;
    bool Loop = false;
    // Playback priority: a busy agent is only taken over by a sound of a higher priority (or of the same one, when
    // the group allows it). 0 is the usual value; higher is more important.
    int Priority = 0;
    // Volume within the group, 0 to 1; the group's volume scales it.
    float VolumeInSoundGroup = 1.0f;
    // Seconds over which the volume rises from silence; 0 starts at full volume.
    float FadeInSeconds = 0.0f;
    float Pitch = 1.0f;
    // 0 plays fully 2D, 1 fully 3D.
    float SpatialBlend = 0.0f;
};

// Why a sound did not play.
enum class PlaySoundErrorCode : int {
    Unknown = 0,
    SoundGroupNotExist = 1,
    SoundGroupHasNoAgent = 2,
    LoadAssetFailure = 3,
    IgnoredDueToLowPriority = 4,
    SetSoundAssetFailure = 5,
};

inline constexpr auto kPlaySoundErrorCodeNames = engine::MakeEnumNames<PlaySoundErrorCode>({
    {PlaySoundErrorCode::Unknown, "Unknown"},
    {PlaySoundErrorCode::SoundGroupNotExist, "SoundGroupNotExist"},
    {PlaySoundErrorCode::SoundGroupHasNoAgent, "SoundGroupHasNoAgent"},
    {PlaySoundErrorCode::LoadAssetFailure, "LoadAssetFailure"},
    {PlaySoundErrorCode::IgnoredDueToLowPriority, "IgnoredDueToLowPriority"},
    {PlaySoundErrorCode::SetSoundAssetFailure, "SetSoundAssetFailure"},
});

inline const char* ToString(PlaySoundErrorCode errorCode) {
    return kPlaySoundErrorCodeNames.NameOr(errorCode, "Unknown").data();
}

} // namespace engine::appfw
