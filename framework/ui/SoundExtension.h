#pragma once

#include "engine/appfw/PlaySoundParams.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/appfw/SoundGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/VexaSoundInfo.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Sounds and background music by sound id, over the framework's sound component and the sound table.
//
// - Each group's mute flag is kept in the settings store (the `Setting` slot) under "Setting.{0}Muted" and read
//   before every play in that group: a muted group plays nothing and answers none.
// - One music track at a time: a new one stops the old one at once and rises over FadeVolumeDuration seconds. Its
//   sound id is remembered so that it can be restarted.
// - A global pause silences every group.
// Main thread only.
class SoundExtension {
public:
    static constexpr float FadeVolumeDuration = 1.0f;
    static constexpr const char* SoundGroupMuted = "Setting.{0}Muted";
    static constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
    static constexpr const char* SoundGroupName = "Sound";
    static constexpr const char* MusicGroupName = "Music";
    static constexpr const char* UISoundGroupName = "UISound";

    // Serial id of the music held; none while no music is held.
    inline static std::optional<int> sMusicSerialId;
    // Sound id of the current or last music; 0 after a stop.
    inline static int sMusicInfoId = 0;
    // Every row of the sound table by id, built on the first lookup that finds the table loaded.
    inline static std::optional<std::unordered_map<int, std::shared_ptr<VexaSoundInfo>>> dicSoundInfo;
    // Clips loaded for audio sources of the callers' own, kept for the run.
    inline static std::map<std::string, std::shared_ptr<engine::AudioClip>> ClipDictionary;
    // The component's groups, fetched on the first pause or resume.
    inline static std::vector<std::shared_ptr<engine::appfw::SoundGroup>> sGroups;

    // The row's sound: a sound row in "Sound" with the row's loop flag, a music row as the music. None for an id
    // without a row (not logged), a row of another type, or a muted group.
    static std::optional<int> PlaySound(engine::appfw::SoundComponent& soundComponent, SoundType sound);
    static std::optional<int> PlaySound(engine::appfw::SoundComponent& soundComponent, int soundId);
    // Plays the row's clip in the group at the row's volume, fully 2D, with asset-load priority 30. None when the
    // group is muted, or when there is no row (warned as "Can not load UI sound '{0}' from data table.").
    static std::optional<int> PlaySoundById(engine::appfw::SoundComponent& soundComponent, int soundId, bool isLoop,
                                            const std::string& groupName, std::any userData = {});
    static std::optional<int> PlayUISound(engine::appfw::SoundComponent& soundComponent, int soundId, bool isLoop,
                                          std::any userData = {});
    // Replaces the music with the row's track (looped, playback priority 64, a 1-second fade-in). None, keeping the
    // current music, while "Music" is muted; none after stopping it when there is no row (warned as "Can not load
    // music '{0}' from data table."), with the new id remembered all the same.
    static std::optional<int> PlayMusic(engine::appfw::SoundComponent& soundComponent, int musicId,
                                        std::any userData = {});
    // Plays the remembered music again from its start.
    static std::optional<int> RestPlayMusic(engine::appfw::SoundComponent& soundComponent, std::any userData = {});
    // Plays a file of the sounds folder by its name in "Sound", without looking at the mute setting.
    static int PlaySpecialSound(engine::appfw::SoundComponent& soundComponent, const std::string& assetName,
                                float pitch, float volume, bool isLoop);
    // Plays the row's clip through an audio source the caller owns, loading the clip once for the run, and routes
    // the source to the "Sound" group's output.
    static void PlaySoundById(engine::appfw::SoundComponent& soundComponent, int soundId,
                              const engine::Ref<engine::AudioSource>& audioSource, bool isPlay, bool isLoop,
                              std::any userData = {});
    // Sets the clip and the parameters on the source (its priority is the parameters' plus 128) and plays it when
    // isPlay. A destroyed source throws engine::NullReferenceException.
    static void SetAudioClip(const engine::Ref<engine::AudioSource>& audioSource,
                             std::shared_ptr<engine::AudioClip> clip,
                             const engine::appfw::PlaySoundParams& playSoundParams, bool isPlay);

    // A music serial id is held; it stays held while the music is paused or its group muted.
    static bool IsPlayingMusic(engine::appfw::SoundComponent& soundComponent);
    // Stops the held music at once and forgets it; sMusicInfoId becomes 0.
    static void StopMusic(engine::appfw::SoundComponent& soundComponent);
    // The component's answer for a serial id; false for none.
    static bool StopSound(engine::appfw::SoundComponent& soundComponent, std::optional<int> serialId);
    // Pauses the held music, then sets every group's volume to 0.
    static void PauseMusic(engine::appfw::SoundComponent& soundComponent);
    // Sets every group's volume to 1, then restarts the held music from its start with its fade-in.
    static void ResumeSound(engine::appfw::SoundComponent& soundComponent);

    // The group settings. An empty name warns "Sound group is invalid.", a name of no group "Sound group '{0}' is
    // invalid.", and nothing changes. Mute and SetVolume store the value under the group's key and save the store.
    static void Mute(engine::appfw::SoundComponent& soundComponent, const std::string& soundGroupName, bool mute);
    // True on a warning.
    static bool IsMuted(engine::appfw::SoundComponent& soundComponent, const std::string& soundGroupName);
    static void SetVolume(engine::appfw::SoundComponent& soundComponent, const std::string& soundGroupName,
                          float volume);
    // 0 on a warning.
    static float GetVolume(engine::appfw::SoundComponent& soundComponent, const std::string& soundGroupName);

    // The row, or null. The first call that finds the sound table loaded copies every row; later changes to the
    // table are not seen.
    static std::shared_ptr<VexaSoundInfo> GetSoundInfoById(int soundId);

private:
    // Hooks the static state into the framework's reset of static instances (tests start from first use).
    static void Touch();
    static bool IsGroupMuted(const std::string& groupName);
    static std::shared_ptr<engine::appfw::SoundGroup> CheckedGroup(engine::appfw::SoundComponent& soundComponent,
                                                                   const std::string& soundGroupName);
};
