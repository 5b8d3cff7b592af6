#pragma once

#include "engine/appfw/PlaySoundParams.h"
#include "engine/appfw/SoundAgent.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {

// A named set of agents that share a mute flag, a volume and an output. A sound played in the group takes a free
// agent; when every agent is busy it takes over the one of the lowest playback priority below its own (or equal
// to it, unless the group avoids being replaced by the same priority), the oldest of those first. Otherwise the
// sound is ignored.
class SoundGroup : public std::enable_shared_from_this<SoundGroup> {
public:
    SoundGroup(std::string name, engine::Ref<engine::GameObject> instance);
    ~SoundGroup();
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    const std::string& Name() const { return m_Name; }
    // The scene object under which the agents' objects sit.
    const engine::Ref<engine::GameObject>& Instance() const { return m_Instance; }

    int SoundAgentCount() const { return static_cast<int>(m_SoundAgents.size()); }
    const std::vector<std::shared_ptr<SoundAgent>>& GetAllSoundAgents() const { return m_SoundAgents; }

    bool AvoidBeingReplacedBySamePriority() const { return m_AvoidBeingReplacedBySamePriority; }
    void SetAvoidBeingReplacedBySamePriority(bool avoid) { m_AvoidBeingReplacedBySamePriority = avoid; }
    // Applied to every agent at once.
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    // 0 to 1 (clamped); applied to every agent at once.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    // Where the agents' sources send their output; null for none.
    const std::shared_ptr<engine::AudioMixerGroup>& AudioMixerGroup() const { return m_AudioMixerGroup; }
    void SetAudioMixerGroup(std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup);

    // Adds an agent over an audio source the group's owner made.
    std::shared_ptr<SoundAgent> AddSoundAgent(engine::Ref<engine::AudioSource> audioSource,
                                              SoundAgent::ReleaseAsset releaseAsset);

    // Sets the sound on the agent chosen by the rule above and starts it. Null, with the reason in errorCode,
    // when the group has no usable agent or every agent is busy with a sound it must not replace.
    std::shared_ptr<SoundAgent> PlaySound(int serialId, std::shared_ptr<engine::AudioClip> soundAsset,
                                          const std::string& soundAssetName, const PlaySoundParams& playSoundParams,
                                          PlaySoundErrorCode& errorCode);
    // False when no agent of the group holds the serial id.
    bool StopSound(int serialId, float fadeOutSeconds);
    bool PauseSound(int serialId, float fadeOutSeconds);
    bool ResumeSound(int serialId, float fadeInSeconds);
    void StopAllLoadedSounds(float fadeOutSeconds);
    // The agent that holds the serial id, or null.
    std::shared_ptr<SoundAgent> FindSoundAgent(int serialId) const;

    void Update(float realElapse);
    // Frees every agent (releasing its clip) and forgets them.
    void Shutdown();

private:
    void RefreshAgents();

    std::string m_Name;
    engine::Ref<engine::GameObject> m_Instance;
    bool m_AvoidBeingReplacedBySamePriority = false;
    bool m_Mute = false;
    float m_Volume = 1.0f;
    std::shared_ptr<engine::AudioMixerGroup> m_AudioMixerGroup;
    std::vector<std::shared_ptr<SoundAgent>> m_SoundAgents;
};

} // namespace engine::appfw
