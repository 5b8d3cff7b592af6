/*
 * Plays effects and music, mostly by sound-table id, and keeps mute and volume settings per sound
 * group. An id is looked up in a map built from the table on first use; its row gives the asset
 * name and volume that go to the sound component or, for the overload with an audio source, to
 * that source through a clip cache. The static state holds the current music's ids, the table
 * rows, the clips and the groups, and one registered reset clears it all.
 */
#include "framework/ui/SoundExtension.h"

#include "engine/appfw/Asset.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/LoadAssetCallbacks.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaGameEntryBase.h"

#include <exception>
#include <typeinfo>

using engine::appfw::PlaySoundParams;
using engine::appfw::SoundComponent;
using engine::appfw::SoundGroup;

namespace {

// Asset-load priorities of sound effects and of music.
constexpr int SoundLoadPriority = 30;
constexpr int MusicLoadPriority = 20;
// Playback priority of music, so that effects never take a music agent.
constexpr int MusicPlaybackPriority = 64;

// True while a reset is registered. The reset sets it back to false, so the next Touch registers a
// new one.
bool g_ResetRegistered = false;

// Formats with the invariant culture, so setting keys and messages do not vary with the user's
// locale.
std::string Invariant(const char* format, const std::string& value) {
    return engine::Format(engine::Culture::Invariant(), format, value);
}

std::string Invariant(const char* format, int value) {
    return engine::Format(engine::Culture::Invariant(), format, value);
}

std::string SoundAsset(const VexaSoundInfo& row) {
    return VexaAssetUtility::GetSoundAsset(row.AssetName(), "mp3");
}

// The user data as text for an error message: texts as they are, anything else by its type.
std::string DescribeUserData(const std::any& userData) {
    if (!userData.has_value())
        return "";
    if (const auto* text = std::any_cast<std::string>(&userData))
        return *text;
    // A null pointer becomes an empty text, since a std::string must not be built from null.
    if (const auto* text = std::any_cast<const char*>(&userData))
        return *text ? *text : "";
    if (const auto* clip = std::any_cast<std::shared_ptr<engine::AudioClip>>(&userData))
        return *clip ? (*clip)->name() : "";
    return userData.type().name();
}

// Gives a name for an audio clip alone; user data of another type, or a null clip, yields an empty
// text.
std::string UserDataAsClip(const std::any& userData) {
    if (const auto* clip = std::any_cast<std::shared_ptr<engine::AudioClip>>(&userData))
        return *clip ? (*clip)->name() : "";
    return "";
}

// Saves the settings store, logging a back end that refuses.
void SaveSettings(engine::appfw::SettingComponent& settings) {
    // The exception stops here, so a mute or volume change still holds for the live group when
    // saving fails.
    try {
        settings.Save();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Save settings failure: ") + e.what());
    }
}

} // namespace

// Called before the static state is used, so that whatever gets stored there is covered by a
// reset. The flag keeps repeated calls from registering more than one at a time.
void SoundExtension::Touch() {
    if (g_ResetRegistered)
        return;
    g_ResetRegistered = true;
    engine::RegisterReset([] {
        sMusicSerialId.reset();
        sMusicInfoId = 0;
        dicSoundInfo.reset();
        ClipDictionary.clear();
        sGroups.clear();
        g_ResetRegistered = false;
    });
}

// Reads the stored setting, not the live group. A missing settings component, a missing key or an
// unreadable value counts as not muted, so playback goes on.
bool SoundExtension::IsGroupMuted(const std::string& groupName) {
    const auto& settings = VexaGameEntryBase::Setting();
    if (!settings)
        return false;
    const std::string key = Invariant(SoundGroupMuted, groupName);
    try {
        return settings->GetBool(key, false);
    } catch (const std::exception& e) {
        engine::Log::Error("Setting '" + key + "' can not be read as a flag: " + e.what());
        return false;
    }
}

// Shared lookup of the mute and volume functions: an empty or unknown name is logged and gives
// null, and each caller then chooses its own fallback.
std::shared_ptr<SoundGroup> SoundExtension::CheckedGroup(SoundComponent& soundComponent,
                                                         const std::string& soundGroupName) {
    if (soundGroupName.empty()) {
        engine::Log::Warning("Sound group is invalid.");
        return nullptr;
    }
    std::shared_ptr<SoundGroup> group = soundComponent.GetSoundGroup(soundGroupName);
    if (!group)
        engine::Log::Warning(Invariant("Sound group '{0}' is invalid.", soundGroupName));
    return group;
}

std::optional<int> SoundExtension::PlaySound(SoundComponent& soundComponent, SoundType sound) {
    return PlaySound(soundComponent, static_cast<int>(sound));
}

// The row's type picks the path. An effect takes its looping from the row, while PlayMusic loops
// in any case; an unknown id or another type gives no serial id.
std::optional<int> SoundExtension::PlaySound(SoundComponent& soundComponent, int soundId) {
    const std::shared_ptr<VexaSoundInfo> row = GetSoundInfoById(soundId);
    if (!row)
        return std::nullopt;
    if (row->Type() == VexaSoundInfo::TypeSound)
        return PlaySoundById(soundComponent, soundId, row->Loop(), SoundGroupName, {});
    if (row->Type() == VexaSoundInfo::TypeMusic)
        return PlayMusic(soundComponent, soundId, {});
    return std::nullopt;
}

std::optional<int> SoundExtension::PlaySoundById(SoundComponent& soundComponent, int soundId, bool isLoop,
                                                 const std::string& groupName, std::any userData) {
    Touch();
    // A muted group returns before the table lookup, so nothing is loaded and a missing row is not
    // logged.
    if (IsGroupMuted(groupName))
        return std::nullopt;
    const std::shared_ptr<VexaSoundInfo> row = GetSoundInfoById(soundId);
    if (!row) {
        engine::Log::Warning(Invariant("Can not load UI sound '{0}' from data table.", soundId));
        return std::nullopt;
    }
    PlaySoundParams playSoundParams;
    playSoundParams.Loop = isLoop;
    playSoundParams.VolumeInSoundGroup = row->Volume();
    playSoundParams.SpatialBlend = 0.0f;
    return soundComponent.PlaySound(SoundAsset(*row), groupName, SoundLoadPriority, playSoundParams,
                                    std::move(userData));
}

std::optional<int> SoundExtension::PlayUISound(SoundComponent& soundComponent, int soundId, bool isLoop,
                                               std::any userData) {
    return PlaySoundById(soundComponent, soundId, isLoop, UISoundGroupName, std::move(userData));
}

std::optional<int> SoundExtension::PlayMusic(SoundComponent& soundComponent, int musicId, std::any userData) {
    Touch();
    // With music muted, the current music is not stopped and the new id is not remembered.
    if (IsGroupMuted(MusicGroupName))
        return std::nullopt;
    // StopMusic sets sMusicInfoId to 0, so the new id must be stored after it. It is stored before
    // the row is checked, so RestPlayMusic can try the same id again if the table had not loaded
    // yet.
    StopMusic(soundComponent);
    sMusicInfoId = musicId;
    const std::shared_ptr<VexaSoundInfo> row = GetSoundInfoById(musicId);
    if (!row) {
        engine::Log::Warning(Invariant("Can not load music '{0}' from data table.", musicId));
        return std::nullopt;
    }
    PlaySoundParams playSoundParams;
    playSoundParams.Priority = MusicPlaybackPriority;
    playSoundParams.Loop = true;
    playSoundParams.FadeInSeconds = FadeVolumeDuration;
    playSoundParams.SpatialBlend = 0.0f;
    playSoundParams.VolumeInSoundGroup = row->Volume();
    // Keeps the serial id that stopping and pausing need; having one is also what IsPlayingMusic
    // reports.
    sMusicSerialId = soundComponent.PlaySound(SoundAsset(*row), MusicGroupName, MusicLoadPriority, playSoundParams,
                                              std::move(userData));
    return sMusicSerialId;
}

std::optional<int> SoundExtension::RestPlayMusic(SoundComponent& soundComponent, std::any userData) {
    Touch();
    // The id is passed by value, so it survives the clearing in StopMusic: with 7 stored,
    // StopMusic writes 0 and PlayMusic then stores 7 again.
    return PlayMusic(soundComponent, sMusicInfoId, std::move(userData));
}

// Goes straight by asset name: no table row and no stored mute setting is consulted, and pitch and
// volume come from the caller.
int SoundExtension::PlaySpecialSound(SoundComponent& soundComponent, const std::string& assetName, float pitch,
                                     float volume, bool isLoop) {
    PlaySoundParams playSoundParams;
    playSoundParams.Priority = 0;
    playSoundParams.VolumeInSoundGroup = volume;
    playSoundParams.SpatialBlend = 0.0f;
    playSoundParams.Loop = isLoop;
    playSoundParams.Pitch = pitch;
    return soundComponent.PlaySound(VexaAssetUtility::GetSoundAsset(assetName, "mp3"), SoundGroupName,
                                    SoundLoadPriority, playSoundParams);
}

// Sets the sound up on the caller's own audio source. A cached clip is applied at once; otherwise
// the clip is applied by the load callback, which may run after this function has returned.
void SoundExtension::PlaySoundById(SoundComponent& soundComponent, int soundId,
                                   const engine::Ref<engine::AudioSource>& audioSource, bool isPlay, bool isLoop,
                                   std::any userData) {
    Touch();
    const std::shared_ptr<VexaSoundInfo> row = GetSoundInfoById(soundId);
    if (!row) {
        engine::Log::Warning(Invariant("Can not load UI sound '{0}' from data table.", soundId));
    } else {
        PlaySoundParams playSoundParams;
        playSoundParams.Loop = isLoop;
        playSoundParams.VolumeInSoundGroup = row->Volume();
        playSoundParams.SpatialBlend = 0.0f;
        const std::string& name = row->AssetName();
        if (const auto found = ClipDictionary.find(name); found != ClipDictionary.end()) {
            SetAudioClip(audioSource, found->second, playSoundParams, isPlay);
        } else {
            const std::string assetPath = SoundAsset(*row);
            const auto& resource = VexaGameEntryBase::Resource();
            if (!resource) {
                engine::Log::Error(engine::Format(engine::Culture::Invariant(),
                                                  "Can not load  '{0}' from '{1}' with error message '{2}'.", name,
                                                  assetPath, "There is no resource component."));
            } else {
                // The callback copies the name, the source reference and the parameters, because
                // this function's locals may be gone when the load completes.
                engine::appfw::LoadAssetCallbacks callbacks(
                    [name, audioSource, playSoundParams, isPlay](
                        const std::string& assetName, const engine::appfw::Asset& asset, float, const std::any& data) {
                        try {
                            std::shared_ptr<engine::AudioClip> clip = asset.As<engine::AudioClip>();
                            // Thrown so that a wrong asset type is logged by the handler below,
                            // like other failures in this callback.
                            if (!clip)
                                throw engine::InvalidCastException("The asset is not an audio clip.");
                            // Two calls for one name can both start a load before either finishes.
                            // emplace keeps the first clip, and both sources then get that one.
                            const auto [stored, added] = ClipDictionary.emplace(name, clip);
                            // The map already holds the clip of an earlier load: this load's use goes back.
                            if (!added) {
                                if (const auto& resource = VexaGameEntryBase::Resource())
                                    resource->UnloadAsset(asset);
                            }
                            SetAudioClip(audioSource, stored->second, playSoundParams, isPlay);
                        } catch (const std::exception& e) {
                            const auto clip = asset.As<engine::AudioClip>();
                            // The placeholders are numbered, not in order: the exception text is
                            // argument 0 but is printed last.
                            engine::Log::Error(
                                engine::Format(engine::Culture::Invariant(),
                                               "data:{1}\ndata as AudioClip:{2}\nasset:{3}\n PlaySoundByIdError = {0}",
                                               std::string(e.what()), DescribeUserData(data), UserDataAsClip(data),
                                               clip ? clip->name() : assetName));
                        }
                    },
                    [name](const std::string& assetName, engine::appfw::LoadResourceStatus,
                           const std::string& errorMessage, const std::any&) {
                        engine::Log::Error(engine::Format(engine::Culture::Invariant(),
                                                          "Can not load  '{0}' from '{1}' with error message '{2}'.",
                                                          name, assetName, errorMessage));
                    });
                resource->LoadAsset(assetPath, engine::appfw::AssetKind::AudioClip, callbacks, userData);
            }
        }
    }
    // Done whether the clip was cached, is still loading or has no row. Without the sound group
    // the source gets a null mixer group.
    if (engine::AudioSource* source = audioSource.Get()) {
        const std::shared_ptr<SoundGroup> group = soundComponent.GetSoundGroup(SoundGroupName);
        source->SetOutputAudioMixerGroup(group ? group->AudioMixerGroup() : nullptr);
    }
}

void SoundExtension::SetAudioClip(const engine::Ref<engine::AudioSource>& audioSource,
                                  std::shared_ptr<engine::AudioClip> clip, const PlaySoundParams& playSoundParams,
                                  bool isPlay) {
    audioSource->SetClip(std::move(clip));
    audioSource->SetPriority(playSoundParams.Priority + 128);
    audioSource->SetLoop(playSoundParams.Loop);
    audioSource->SetPitch(playSoundParams.Pitch);
    audioSource->SetVolume(playSoundParams.VolumeInSoundGroup);
    // Play comes last, so it starts with the clip and settings just assigned.
    if (isPlay)
        audioSource->Play();
}

// Reports whether a music serial id is held, without asking the sound component, so paused music
// still counts as playing.
bool SoundExtension::IsPlayingMusic(SoundComponent& soundComponent) {
    (void)soundComponent;
    Touch();
    return sMusicSerialId.has_value();
}

void SoundExtension::StopMusic(SoundComponent& soundComponent) {
    Touch();
    // Without a serial id nothing is cleared, so an id remembered by a PlayMusic that found no row
    // is kept for RestPlayMusic.
    if (!sMusicSerialId)
        return;
    soundComponent.StopSound(*sMusicSerialId);
    sMusicInfoId = 0;
    sMusicSerialId.reset();
}

bool SoundExtension::StopSound(SoundComponent& soundComponent, std::optional<int> serialId) {
    // Accepts the result of a play function as it is: a sound that never started gives false.
    if (!serialId)
        return false;
    return soundComponent.StopSound(*serialId);
}

// Pauses the music and also turns the live volume of the listed groups to 0, which silences
// effects too. The stored volume settings are not changed.
void SoundExtension::PauseMusic(SoundComponent& soundComponent) {
    Touch();
    if (sMusicSerialId)
        soundComponent.PauseSound(*sMusicSerialId);
    // The group list is fetched once and reused until the reset; while it is empty, each call asks
    // again.
    if (sGroups.empty())
        sGroups = soundComponent.GetAllSoundGroups();
    for (const std::shared_ptr<SoundGroup>& group : sGroups)
        group->SetVolume(0.0f);
}

void SoundExtension::ResumeSound(SoundComponent& soundComponent) {
    Touch();
    if (sGroups.empty())
        sGroups = soundComponent.GetAllSoundGroups();
    for (const std::shared_ptr<SoundGroup>& group : sGroups)
        group->SetVolume(1.0f);
    // The music is started anew through PlayMusic instead of being unpaused, so it fades in and
    // gets a new serial id. Without a serial id there is no music to bring back.
    if (sMusicSerialId)
        PlayMusic(soundComponent, sMusicInfoId);
}

void SoundExtension::Mute(SoundComponent& soundComponent, const std::string& soundGroupName, bool mute) {
    const std::shared_ptr<SoundGroup> group = CheckedGroup(soundComponent, soundGroupName);
    if (!group)
        return;
    // Both the live group and the store must change: IsMuted reads the group, while IsGroupMuted,
    // which decides whether a sound starts, reads the store.
    group->SetMute(mute);
    if (const auto& settings = VexaGameEntryBase::Setting()) {
        // The key must be built exactly as in IsGroupMuted, or the playback check would not find
        // the flag.
        settings->SetBool(Invariant(SoundGroupMuted, soundGroupName), mute);
        SaveSettings(*settings);
    }
}

bool SoundExtension::IsMuted(SoundComponent& soundComponent, const std::string& soundGroupName) {
    const std::shared_ptr<SoundGroup> group = CheckedGroup(soundComponent, soundGroupName);
    // An unknown group counts as muted.
    return group ? group->Mute() : true;
}

void SoundExtension::SetVolume(SoundComponent& soundComponent, const std::string& soundGroupName, float volume) {
    const std::shared_ptr<SoundGroup> group = CheckedGroup(soundComponent, soundGroupName);
    if (!group)
        return;
    // The volume is passed on and stored as given, without clamping.
    group->SetVolume(volume);
    if (const auto& settings = VexaGameEntryBase::Setting()) {
        settings->SetFloat(Invariant(SoundGroupVolume, soundGroupName), volume);
        SaveSettings(*settings);
    }
}

float SoundExtension::GetVolume(SoundComponent& soundComponent, const std::string& soundGroupName) {
    const std::shared_ptr<SoundGroup> group = CheckedGroup(soundComponent, soundGroupName);
    // An unknown group reports volume 0, in line with IsMuted treating it as muted.
    return group ? group->Volume() : 0.0f;
}

// Gives the row for an id, or null when the table is not ready or has no such id. Callers must
// check for null.
std::shared_ptr<VexaSoundInfo> SoundExtension::GetSoundInfoById(int soundId) {
    Touch();
    if (!dicSoundInfo) {
        const auto& dataTables = VexaGameEntryBase::DataTable();
        const auto table = dataTables ? dataTables->GetDataTable<VexaSoundInfo>() : nullptr;
        // Until the table has loaded there is nothing to keep: a later lookup builds the map.
        if (!table || table->Count() == 0)
            return nullptr;
        // From here the map counts as built and the table is not read again until the reset. If an
        // id occurred twice, emplace would keep the first row.
        dicSoundInfo.emplace();
        for (const std::shared_ptr<VexaSoundInfo>& row : table->GetAllDataRows())
            dicSoundInfo->emplace(row->Id(), row);
    }
    const auto found = dicSoundInfo->find(soundId);
    return found == dicSoundInfo->end() ? nullptr : found->second;
}
