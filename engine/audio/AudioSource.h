#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where a mixer sends an audio source's output.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }

private:
    std::string m_Name;
};

// Plays a clip. There is no output device: Play, Stop, Pause, UnPause and one-shots are written to the AudioLog,
// and the playback position advances every frame with the engine's unscaled delta times the absolute pitch, so
// that a clip that is not looped stops at its end (an End entry) and a looped one wraps. A paused listener holds
// every source that does not ignore it.
//
// Playing needs an active and enabled source; disabling it stops it, and enabling it plays its clip again when
// playOnAwake is set. A copy (Instantiate) takes the settings and starts silent.
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
    // A new clip does not stop the one playing; the next Play takes it.
    void SetClip(std::shared_ptr<AudioClip> clip) { m_Clip = std::move(clip); }
    // 0 to 1 (clamped).
    float volume() const { return m_Volume; }
    void SetVolume(float volume);
    // -3 to 3 (clamped); 1 plays at the clip's own speed.
    float pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    // 0 (most important) to 256 (clamped); 128 at start.
    int priority() const { return m_Priority; }
    void SetPriority(int priority);
    // 0 plays fully 2D, 1 fully 3D (clamped).
    float spatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);
    bool ignoreListenerPause() const { return m_IgnoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { m_IgnoreListenerPause = ignore; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_Output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_Output = std::move(group); }

    // True while the clip or a one-shot plays and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return m_Paused; }
    // The playback position in seconds; setting it is clamped to the clip.
    float time() const { return m_Time; }
    void SetTime(float seconds);

    // Plays the clip from its start (again, when it plays already). Without a clip, or on a source that is not
    // active and enabled, a warning is logged and nothing plays.
    void Play();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, at volume times volumeScale; it ends on its own and does not
    // change clip, time or loop.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The sources that play or are paused, in the order they started.
    static std::vector<Ref<AudioSource>> ActiveSources();
    static constexpr const char* UpdateId = "engine.audio";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioLog;

    struct Voice {
        std::shared_ptr<AudioClip> Clip;
        float VolumeScale = 1.0f;
        float Remaining = 0.0f;
    };

    static void Advance(float unscaledDelta);
    static void ResetAll();
    static void DropIdle();
    void Step(float delta);
    void Write(AudioEvent event, const std::shared_ptr<AudioClip>& clip, float volume) const;
    void Register();

    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;
    int m_Priority = 128;
    float m_SpatialBlend = 0.0f;
    bool m_IgnoreListenerPause = false;
    std::shared_ptr<AudioMixerGroup> m_Output;

    bool m_Playing = false;
    bool m_Paused = false;
    float m_Time = 0.0f;
    std::vector<Voice> m_Voices;
};

} // namespace engine
