/*
 * Drives one audio source through the life of a sound: SetSoundAsset loads it, Play starts it, and
 * Update advances fades and frees the agent at the end. A nonzero serial id marks the agent as
 * busy, and Reset is the single way back to free. Volume changes end in ApplyVolume, which
 * combines group volume, own volume and fade. The group and the source are held weakly or checked
 * at each use, so either may vanish first.
 */
#include "engine/appfw/SoundAgent.h"

#include "engine/appfw/SoundGroup.h"
#include "engine/scene/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::appfw {

namespace {

// Shared by every agent, so that the oldest sound of a group can be told apart even within one frame.
std::uint64_t g_NextStartOrder = 1;

// Replaces NaN and infinities, which would otherwise spread through the volume and fade
// arithmetic.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

// Takes the source over silent: no clip and no automatic start. Refresh then applies the group's
// mute, output and volume, or neutral values when the group is already gone.
SoundAgent::SoundAgent(std::weak_ptr<SoundGroup> soundGroup, engine::Ref<engine::AudioSource> audioSource,
                       ReleaseAsset releaseAsset)
    : m_SoundGroup(std::move(soundGroup)), m_AudioSource(std::move(audioSource)),
      m_ReleaseAsset(std::move(releaseAsset)) {
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->SetPlayOnAwake(false);
        source->SetClip(nullptr);
    }
    Refresh();
}

SoundAgent::~SoundAgent() {
    // The loader keeps use counts: a clip still held must go back even when the agent goes away first.
    if (m_SoundAsset && m_ReleaseAsset)
        m_ReleaseAsset(m_SoundAsset);
}

bool SoundAgent::IsPlaying() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return m_SerialId != 0 && source && source->isPlaying();
}

bool SoundAgent::IsPaused() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return m_SerialId != 0 && source && source->isPaused();
}

float SoundAgent::Length() const {
    return m_SoundAsset ? m_SoundAsset->length() : 0.0f;
}

float SoundAgent::Time() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return source ? source->time() : 0.0f;
}

void SoundAgent::SetTime(float time) {
    if (engine::AudioSource* source = m_AudioSource.Get())
        source->SetTime(time);
}

// The priority is kept as given, while the source gets the flipped, clamped value: 10 becomes 118,
// 200 becomes 0 and -200 becomes 256.
void SoundAgent::SetPriority(int priority) {
    m_Priority = priority;
    // The source's scale runs the other way: 0 is the most important, 128 the usual.
    if (engine::AudioSource* source = m_AudioSource.Get())
        source->SetPriority(std::clamp(128 - priority, 0, 256));
}

bool SoundAgent::Loop() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return source && source->loop();
}

void SoundAgent::SetLoop(bool loop) {
    if (engine::AudioSource* source = m_AudioSource.Get())
        source->SetLoop(loop);
}

float SoundAgent::Pitch() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return source ? source->pitch() : 1.0f;
}

void SoundAgent::SetPitch(float pitch) {
    if (engine::AudioSource* source = m_AudioSource.Get())
        source->SetPitch(pitch);
}

float SoundAgent::SpatialBlend() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return source ? source->spatialBlend() : 0.0f;
}

void SoundAgent::SetSpatialBlend(float spatialBlend) {
    if (engine::AudioSource* source = m_AudioSource.Get())
        source->SetSpatialBlend(spatialBlend);
}

void SoundAgent::SetMuteInSoundGroup(bool mute) {
    m_MuteInSoundGroup = mute;
    Refresh();
}

bool SoundAgent::Mute() const {
    const std::shared_ptr<SoundGroup> group = m_SoundGroup.lock();
    return m_MuteInSoundGroup || (group && group->Mute());
}

// A value that is not finite counts as full volume; others are clamped to 0..1.
void SoundAgent::SetVolumeInSoundGroup(float volume) {
    m_VolumeInSoundGroup = engine::Clamp01(Finite(volume, 1.0f));
    Refresh();
}

// With a group at 0.8, an own volume of 0.5 and a fade halfway at 0.5, the source plays at 0.2. An
// expired group counts as 1.
float SoundAgent::Volume() const {
    const std::shared_ptr<SoundGroup> group = m_SoundGroup.lock();
    const float groupVolume = group ? group->Volume() : 1.0f;
    return engine::Clamp01(groupVolume * m_VolumeInSoundGroup * m_Fade);
}

// Reset comes first because it clears every field filled in below. The source is left stopped, so
// Play must follow before the next Update, which would otherwise take the sound for ended and free
// the agent.
void SoundAgent::SetSoundAsset(int serialId, std::shared_ptr<engine::AudioClip> soundAsset, std::string soundAssetName,
                               const PlaySoundParams& playSoundParams) {
    Reset();
    m_SerialId = serialId;
    m_SoundAsset = std::move(soundAsset);
    m_SoundAssetName = std::move(soundAssetName);
    m_StartOrder = g_NextStartOrder++;
    m_StartTime = Finite(playSoundParams.Time, 0.0f);
    if (engine::AudioSource* source = m_AudioSource.Get())
        source->SetClip(m_SoundAsset);
    SetPriority(playSoundParams.Priority);
    SetLoop(playSoundParams.Loop);
    SetPitch(playSoundParams.Pitch);
    SetSpatialBlend(playSoundParams.SpatialBlend);
    m_MuteInSoundGroup = playSoundParams.MuteInSoundGroup;
    m_VolumeInSoundGroup = engine::Clamp01(Finite(playSoundParams.VolumeInSoundGroup, 1.0f));
    Refresh();
}

// Does nothing on a free agent. Without a fade-in the fade is set straight to 1, which also
// cancels a fade still running.
void SoundAgent::Play(float fadeInSeconds) {
    engine::AudioSource* source = m_AudioSource.Get();
    if (m_SerialId == 0 || !source)
        return;
    if (fadeInSeconds > 0.0f)
        StartFade(0.0f, 1.0f, fadeInSeconds, AfterFade::None);
    else
        StartFade(1.0f, 1.0f, 0.0f, AfterFade::None);
    source->Play();
    source->SetTime(m_StartTime);
}

// Only a sound that is playing fades out; a paused one is reset at once, since there is nothing to
// hear. During a fade the agent stays busy until Update finishes it.
void SoundAgent::Stop(float fadeOutSeconds) {
    if (m_SerialId == 0)
        return;
    if (fadeOutSeconds > 0.0f && IsPlaying()) {
        // Starting from the current fade avoids a jump: a sound stopped while its fade-in stands
        // at 0.4 falls from 0.4.
        StartFade(m_Fade, 0.0f, fadeOutSeconds, AfterFade::Stop);
        return;
    }
    Reset();
}

void SoundAgent::Pause(float fadeOutSeconds) {
    engine::AudioSource* source = m_AudioSource.Get();
    if (m_SerialId == 0 || !source)
        return;
    if (fadeOutSeconds > 0.0f && IsPlaying()) {
        StartFade(m_Fade, 0.0f, fadeOutSeconds, AfterFade::Pause);
        return;
    }
    // A pause ends a fade-out that was going to stop the sound: the sound stays, silent until resumed.
    StartFade(m_Fade, m_Fade, 0.0f, AfterFade::None);
    source->Pause();
}

// The fade must be set even without a fade-in, because a pause that faded out left it at 0. It
// also drops a stop or pause still waiting at the end of a fade.
void SoundAgent::Resume(float fadeInSeconds) {
    engine::AudioSource* source = m_AudioSource.Get();
    if (m_SerialId == 0 || !source)
        return;
    source->UnPause();
    if (fadeInSeconds > 0.0f)
        StartFade(0.0f, 1.0f, fadeInSeconds, AfterFade::None);
    else
        StartFade(1.0f, 1.0f, 0.0f, AfterFade::None);
}

void SoundAgent::Reset() {
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->Stop();
        source->SetClip(nullptr);
    }
    // The clip is moved out and handed back only as the last step, so a release callback that
    // looks at this agent already finds it free.
    std::shared_ptr<engine::AudioClip> released = std::move(m_SoundAsset);
    m_SoundAsset.reset();
    m_SerialId = 0;
    m_SoundAssetName.clear();
    m_StartOrder = 0;
    m_StartTime = 0.0f;
    m_MuteInSoundGroup = false;
    m_VolumeInSoundGroup = 1.0f;
    SetPriority(0);
    SetLoop(false);
    SetPitch(1.0f);
    SetSpatialBlend(0.0f);
    StartFade(1.0f, 1.0f, 0.0f, AfterFade::None);
    if (released && m_ReleaseAsset)
        m_ReleaseAsset(released);
}

// Reads the group afresh each time, so a changed group setting reaches the source only through
// this call; an expired group means no mixer output.
void SoundAgent::Refresh() {
    engine::AudioSource* source = m_AudioSource.Get();
    if (!source)
        return;
    const std::shared_ptr<SoundGroup> group = m_SoundGroup.lock();
    source->SetMute(Mute());
    source->SetOutputAudioMixerGroup(group ? group->AudioMixerGroup() : nullptr);
    ApplyVolume();
}

// Expects real seconds since the last call. If the source has been destroyed, the sound is dropped
// so that the clip is still released.
void SoundAgent::Update(float realElapse) {
    if (m_SerialId == 0)
        return;
    engine::AudioSource* source = m_AudioSource.Get();
    if (!source) {
        Reset();
        return;
    }
    if (m_FadeDuration > 0.0f) {
        // Negative or non-finite steps count as 0, so a fade never runs backwards. Fading 1 to 0
        // over 2 seconds, 0.5 seconds in, t is 0.25 and the fade 0.75.
        m_FadeElapsed += std::max(Finite(realElapse, 0.0f), 0.0f);
        const float t = std::min(m_FadeElapsed / m_FadeDuration, 1.0f);
        m_Fade = m_FadeFrom + (m_FadeTo - m_FadeFrom) * t;
        ApplyVolume();
        if (t >= 1.0f) {
            // Copied first because the StartFade below, which settles the fade at its target,
            // clears the pending action.
            const AfterFade after = m_AfterFade;
            StartFade(m_FadeTo, m_FadeTo, 0.0f, AfterFade::None);
            if (after == AfterFade::Stop) {
                Reset();
                return;
            }
            if (after == AfterFade::Pause)
                source->Pause();
        }
    }
    // A clip that is not looped stops on its own at its end.
    if (!source->isPlaying() && !source->isPaused())
        Reset();
}

// A length of 0 applies `from` immediately and discards `after`, which is why callers wanting no
// fade pass the same value twice. A positive m_FadeDuration is what tells Update that a fade is
// running.
void SoundAgent::StartFade(float from, float to, float seconds, AfterFade after) {
    m_FadeFrom = from;
    m_FadeTo = to;
    m_FadeElapsed = 0.0f;
    m_FadeDuration = seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f;
    m_AfterFade = m_FadeDuration > 0.0f ? after : AfterFade::None;
    m_Fade = from;
    ApplyVolume();
}

void SoundAgent::ApplyVolume() {
    if (engine::AudioSource* source = m_AudioSource.Get())
        source->SetVolume(Volume());
}

} // namespace engine::appfw
