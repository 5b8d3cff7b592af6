/*
 * Chooses which agent plays a sound and passes stop, pause and resume requests to the agent that
 * holds a serial id. PlaySound prefers a free agent and otherwise replaces the least important,
 * oldest one it may. Mute, volume and mixer output are kept on the group, and each change is
 * followed by a refresh of the agents.
 */
#include "engine/appfw/SoundGroup.h"

#include "engine/scene/Math.h"

#include <cmath>

namespace engine::appfw {

SoundGroup::SoundGroup(std::string name, engine::Ref<engine::GameObject> instance)
    : m_Name(std::move(name)), m_Instance(std::move(instance)) {}

SoundGroup::~SoundGroup() = default;

void SoundGroup::SetMute(bool mute) {
    m_Mute = mute;
    RefreshAgents();
}

void SoundGroup::SetVolume(float volume) {
    // Infinity and NaN become full volume, since clamping can not be relied on for NaN; finite
    // values are clamped, so 1.7 gives 1 and -0.2 gives 0.
    m_Volume = std::isfinite(volume) ? engine::Clamp01(volume) : 1.0f;
    RefreshAgents();
}

void SoundGroup::SetAudioMixerGroup(std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup) {
    m_AudioMixerGroup = std::move(audioMixerGroup);
    RefreshAgents();
}

std::shared_ptr<SoundAgent> SoundGroup::AddSoundAgent(engine::Ref<engine::AudioSource> audioSource,
                                                      SoundAgent::ReleaseAsset releaseAsset) {
    // The agent refers back to the group weakly, because the group owns it.
    auto agent = std::make_shared<SoundAgent>(weak_from_this(), std::move(audioSource), std::move(releaseAsset));
    m_SoundAgents.push_back(agent);
    return agent;
}

std::shared_ptr<SoundAgent> SoundGroup::PlaySound(int serialId, std::shared_ptr<engine::AudioClip> soundAsset,
                                                  const std::string& soundAssetName,
                                                  const PlaySoundParams& playSoundParams,
                                                  PlaySoundErrorCode& errorCode) {
    std::shared_ptr<SoundAgent> candidate;
    bool anyUsable = false;
    for (const std::shared_ptr<SoundAgent>& agent : m_SoundAgents) {
        // An agent whose audio source is gone can not play; if all are like that, the error is
        // SoundGroupHasNoAgent.
        if (!agent->AudioSource())
            continue;
        anyUsable = true;
        if (agent->IsFree()) {
            candidate = agent;
            break;
        }
        const bool replaceable = agent->Priority() < playSoundParams.Priority ||
                                 (!m_AvoidBeingReplacedBySamePriority && agent->Priority() == playSoundParams.Priority);
        if (!replaceable)
            continue;
        // For a new sound of priority 5 and busy agents of priority 3 (start order 7), 3 (order 4)
        // and 4, the second is chosen: lowest priority first, then the earliest start.
        if (!candidate || agent->Priority() < candidate->Priority() ||
            (agent->Priority() == candidate->Priority() && agent->StartOrder() < candidate->StartOrder()))
            candidate = agent;
    }
    if (!candidate) {
        errorCode = anyUsable ? PlaySoundErrorCode::IgnoredDueToLowPriority : PlaySoundErrorCode::SoundGroupHasNoAgent;
        return nullptr;
    }
    candidate->SetSoundAsset(serialId, std::move(soundAsset), soundAssetName, playSoundParams);
    candidate->Play(playSoundParams.FadeInSeconds);
    errorCode = PlaySoundErrorCode::Unknown;
    return candidate;
}

bool SoundGroup::StopSound(int serialId, float fadeOutSeconds) {
    const std::shared_ptr<SoundAgent> agent = FindSoundAgent(serialId);
    if (!agent)
        return false;
    agent->Stop(fadeOutSeconds);
    return true;
}

bool SoundGroup::PauseSound(int serialId, float fadeOutSeconds) {
    const std::shared_ptr<SoundAgent> agent = FindSoundAgent(serialId);
    if (!agent)
        return false;
    agent->Pause(fadeOutSeconds);
    return true;
}

bool SoundGroup::ResumeSound(int serialId, float fadeInSeconds) {
    const std::shared_ptr<SoundAgent> agent = FindSoundAgent(serialId);
    if (!agent)
        return false;
    agent->Resume(fadeInSeconds);
    return true;
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
    for (const std::shared_ptr<SoundAgent>& agent : m_SoundAgents)
        agent->Stop(fadeOutSeconds);
}

std::shared_ptr<SoundAgent> SoundGroup::FindSoundAgent(int serialId) const {
    // Serial ids from the component start at 1, so 0 means "no sound" and must not match an agent.
    if (serialId == 0)
        return nullptr;
    for (const std::shared_ptr<SoundAgent>& agent : m_SoundAgents)
        if (agent->SerialId() == serialId)
            return agent;
    return nullptr;
}

void SoundGroup::Update(float realElapse) {
    for (const std::shared_ptr<SoundAgent>& agent : m_SoundAgents)
        agent->Update(realElapse);
}

void SoundGroup::Shutdown() {
    // Others may still hold an agent that PlaySound returned, so clearing the list alone would not
    // end its sound; each is reset first.
    for (const std::shared_ptr<SoundAgent>& agent : m_SoundAgents)
        agent->Reset();
    m_SoundAgents.clear();
}

void SoundGroup::RefreshAgents() {
    for (const std::shared_ptr<SoundAgent>& agent : m_SoundAgents)
        agent->Refresh();
}

} // namespace engine::appfw
