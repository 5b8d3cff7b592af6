#pragma once

#include "engine/appfw/PlaySoundParams.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::appfw {

class SoundGroup;

// One voice of a sound group: an audio source on its own scene object, and the sound it plays. The agent is busy
// from the moment a sound is set on it until that sound is stopped, replaced, or reaches its end; then it lets the
// clip go and is free for the next sound.
//
// The source's volume is the group's volume times the volume in the group times the fade; the source is muted
// when the group or the sound is. Fades run on real time, so they go on while the game is paused.
class SoundAgent : public std::enable_shared_from_this<SoundAgent> {
public:
    // Gives a clip back to whoever loaded it.
    using ReleaseAsset = std::function<void(const std::shared_ptr<engine::AudioClip>& soundAsset)>;

    SoundAgent(std::weak_ptr<SoundGroup> soundGroup, engine::Ref<engine::AudioSource> audioSource,
               ReleaseAsset releaseAsset);
    ~SoundAgent();
    SoundAgent(const SoundAgent&) = delete;
    SoundAgent& operator=(const SoundAgent&) = delete;

    std::shared_ptr<SoundGroup> GetSoundGroup() const { return m_SoundGroup.lock(); }
    const engine::Ref<engine::AudioSource>& AudioSource() const { return m_AudioSource; }

    // The serial id of the sound held; 0 while free.
    int SerialId() const { return m_SerialId; }
    bool IsFree() const { return m_SerialId == 0; }
    const std::shared_ptr<engine::AudioClip>& SoundAsset() const { return m_SoundAsset; }
    const std::string& SoundAssetName() const { return m_SoundAssetName; }
    // Increases with every sound set on any agent: the lower, the older the sound.
    std::uint64_t StartOrder() const { return m_StartOrder; }

    // True while the clip sounds (not paused, not ended).
    bool IsPlaying() const;
    bool IsPaused() const;
    // The clip's length and the play position, in seconds.
    float Length() const;
    float Time() const;
    void SetTime(float time);

    int Priority() const { return m_Priority; }
    void SetPriority(int priority);
    bool Loop() const;
    void SetLoop(bool loop);
    float Pitch() const;
    void SetPitch(float pitch);
    float SpatialBlend() const;
    void SetSpatialBlend(float spatialBlend);

    bool MuteInSoundGroup() const { return m_MuteInSoundGroup; }
    void SetMuteInSoundGroup(bool mute);
    // The group's mute or the sound's own.
    bool Mute() const;
    float VolumeInSoundGroup() const { return m_VolumeInSoundGroup; }
    void SetVolumeInSoundGroup(float volume);
    // What the source plays at: group volume x volume in group x fade.
    float Volume() const;

    // Takes a sound: releases the one held, then sets the clip and the parameters. The sound does not start
    // until Play.
    void SetSoundAsset(int serialId, std::shared_ptr<engine::AudioClip> soundAsset, std::string soundAssetName,
                       const PlaySoundParams& playSoundParams);
    // Starts from the parameters' start position, rising from silence over fadeInSeconds.
    void Play(float fadeInSeconds = 0.0f);
    // Fades out over fadeOutSeconds and then stops; 0 stops at once. Either way the agent ends up free.
    void Stop(float fadeOutSeconds = 0.0f);
    // Fades out over fadeOutSeconds and then holds the position; 0 pauses at once.
    void Pause(float fadeOutSeconds = 0.0f);
    // Goes on from the held position, rising from silence over fadeInSeconds.
    void Resume(float fadeInSeconds = 0.0f);
    // Stops, releases the clip and forgets the sound: the agent is free with the default parameters.
    void Reset();

    // The group's mute, volume or output changed.
    void Refresh();
    // Advances the fades and frees the agent once its sound has ended.
    void Update(float realElapse);

private:
    enum class AfterFade { None, Stop, Pause };

    void StartFade(float from, float to, float seconds, AfterFade after);
    void ApplyVolume();

    std::weak_ptr<SoundGroup> m_SoundGroup;
    engine::Ref<engine::AudioSource> m_AudioSource;
    ReleaseAsset m_ReleaseAsset;

    int m_SerialId = 0;
    std::shared_ptr<engine::AudioClip> m_SoundAsset;
    std::string m_SoundAssetName;
    std::uint64_t m_StartOrder = 0;
    float m_StartTime = 0.0f;
    int m_Priority = 0;
    bool m_MuteInSoundGroup = false;
    float m_VolumeInSoundGroup = 1.0f;

    float m_Fade = 1.0f;
    float m_FadeFrom = 1.0f;
    float m_FadeTo = 1.0f;
    float m_FadeElapsed = 0.0f;
    float m_FadeDuration = 0.0f;
    AfterFade m_AfterFade = AfterFade::None;
};

} // namespace engine::appfw
