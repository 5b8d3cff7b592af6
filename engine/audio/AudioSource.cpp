/*
 * Runs the playback state of audio sources without producing sound. Play and PlayOneShot put a
 * source on a shared active list and install one frame update; Advance then steps each listed
 * source that no pause holds, and DropIdle removes those with nothing left to play. Changes of
 * state are written to AudioLog with the settings of that moment.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/runtime/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sources that play or are paused, in the order they started.
std::vector<Ref<AudioSource>>& Active() {
    // Never freed, so the list outlives other statics at exit.
    static auto* sources = new std::vector<Ref<AudioSource>>();
    return *sources;
}

} // namespace

// Removes sources that are gone or have nothing playing, paused or sounding as a one-shot. Stop
// leaves its source on the list, so this is where it goes.
void AudioSource::DropIdle() {
    std::erase_if(Active(), [](const Ref<AudioSource>& ref) {
        const AudioSource* source = ref.Get();
        return !source || (!source->m_Playing && !source->m_Paused && source->m_Voices.empty());
    });
}

// The playing and paused flags, the position and the one-shots are left at their defaults, so a
// copy starts silent and off the active list.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), m_Clip(other.m_Clip), m_Volume(other.m_Volume), m_Pitch(other.m_Pitch), m_Loop(other.m_Loop),
      m_Mute(other.m_Mute), m_PlayOnAwake(other.m_PlayOnAwake), m_Priority(other.m_Priority),
      m_SpatialBlend(other.m_SpatialBlend), m_IgnoreListenerPause(other.m_IgnoreListenerPause),
      m_Output(other.m_Output) {}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    // NaN or infinity would spoil the position on the next step, so such a pitch falls back to
    // normal speed.
    m_Pitch = std::isfinite(pitch) ? Clamp(pitch, -3.0f, 3.0f) : 1.0f;
}

void AudioSource::SetPriority(int priority) {
    m_Priority = std::clamp(priority, 0, 256);
}

void AudioSource::SetSpatialBlend(float blend) {
    m_SpatialBlend = Clamp01(blend);
}

bool AudioSource::isPlaying() const {
    return !m_Paused && (m_Playing || !m_Voices.empty());
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the length is 0, and so the position can only be 0.
    const float length = m_Clip ? m_Clip->length() : 0.0f;
    m_Time = std::isfinite(seconds) ? Clamp(seconds, 0.0f, length) : 0.0f;
}

void AudioSource::Write(AudioEvent event, const std::shared_ptr<AudioClip>& clip, float volume) const {
    AudioLogEntry entry;
    entry.Event = event;
    entry.ClipName = clip ? clip->name() : std::string();
    entry.Clip = clip;
    entry.Volume = volume;
    entry.Pitch = m_Pitch;
    entry.Loop = m_Loop;
    entry.Mute = m_Mute;
    entry.SourceId = GetInstanceID();
    entry.SourceName = name();
    entry.Frame = Time::FrameCount();
    AudioLog::Record(std::move(entry));
}

void AudioSource::Register() {
    std::vector<Ref<AudioSource>>& active = Active();
    const Object* self = this;
    // A source stopped and played again within one frame is still listed. A second entry would
    // advance it twice per frame.
    if (std::none_of(active.begin(), active.end(), [self](const Ref<AudioSource>& s) { return s.Identity() == self; }))
        active.push_back(Ref<AudioSource>(this));
    // Installed by the first source that plays, and again after ResetAll has removed it.
    if (!FrameLoop::HasFrameworkUpdate(UpdateId))
        FrameLoop::AddFrameworkUpdate(UpdateId, [](float, float unscaled) { Advance(unscaled); });
}

void AudioSource::Play() {
    if (!m_Clip) {
        Log::Warning("Audio source '" + name() + "' has no clip to play.");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source '" + name() + "' can not play while it is disabled or inactive.");
        return;
    }
    m_Playing = true;
    // The pause flag covers the whole source, so this also releases one-shots that a pause was
    // holding.
    m_Paused = false;
    m_Time = 0.0f;
    Register();
    Write(AudioEvent::Play, m_Clip, m_Volume);
}

void AudioSource::Stop() {
    if (!m_Playing && !m_Paused && m_Voices.empty())
        return;
    m_Playing = false;
    m_Paused = false;
    m_Time = 0.0f;
    m_Voices.clear();
    Write(AudioEvent::Stop, m_Clip, m_Volume);
}

void AudioSource::Pause() {
    if (m_Paused || (!m_Playing && m_Voices.empty()))
        return;
    m_Paused = true;
    Write(AudioEvent::Pause, m_Clip, m_Volume);
}

void AudioSource::UnPause() {
    if (!m_Paused)
        return;
    m_Paused = false;
    Write(AudioEvent::UnPause, m_Clip, m_Volume);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("Audio source '" + name() + "' was given no clip to play once.");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source '" + name() + "' can not play while it is disabled or inactive.");
        return;
    }
    // A negative scale becomes silence and a non-finite one full volume. Values above 1 are kept.
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
    // The voice counts down its own remaining time, apart from the clip's position. On a paused
    // source it waits until the pause ends.
    m_Voices.push_back({clip, scale, clip->length()});
    Register();
    Write(AudioEvent::PlayOneShot, clip, m_Volume * scale);
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// The delta already includes the pitch, so both the position and the one-shots run faster or
// slower with it.
void AudioSource::Step(float delta) {
    if (m_Playing) {
        const float length = m_Clip ? m_Clip->length() : 0.0f;
        m_Time += delta;
        if (m_Time >= length) {
            if (m_Loop && length > 0.0f) {
                // The overshoot is kept: with a clip of 2 seconds, a position of 2.2 becomes 0.2.
                // The remainder also covers a step longer than the clip. An empty clip can not
                // loop and ends at once.
                m_Time = std::fmod(m_Time, length);
            } else {
                m_Playing = false;
                m_Time = 0.0f;
                Write(AudioEvent::End, m_Clip, m_Volume);
            }
        }
    }
    for (auto it = m_Voices.begin(); it != m_Voices.end();) {
        it->Remaining -= delta;
        if (it->Remaining <= 0.0f) {
            // Copied before the erase, because the entry below still needs its clip and scale.
            const Voice ended = *it;
            it = m_Voices.erase(it);
            Write(AudioEvent::End, ended.Clip, m_Volume * ended.VolumeScale);
        } else {
            ++it;
        }
    }
}

void AudioSource::Advance(float unscaledDelta) {
    // Over a copy, so that sources started during the pass begin advancing in the next frame.
    const std::vector<Ref<AudioSource>> sources = Active();
    for (const Ref<AudioSource>& ref : sources) {
        // A source may have been destroyed since it was listed.
        AudioSource* source = ref.Get();
        if (!source || source->m_Paused)
            continue;
        if (AudioListener::pause() && !source->m_IgnoreListenerPause)
            continue;
        // A negative pitch still moves the position forward, and a pitch of 0 holds it.
        source->Step(unscaledDelta * std::fabs(source->m_Pitch));
    }
    DropIdle();
}

std::vector<Ref<AudioSource>> AudioSource::ActiveSources() {
    DropIdle();
    return Active();
}

// Forgets the list and the frame update only; the sources keep their own flags and position.
void AudioSource::ResetAll() {
    Active().clear();
    FrameLoop::RemoveFrameworkUpdate(UpdateId);
}

} // namespace engine
