#include "engine/audio/AudioLog.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

namespace {

std::vector<AudioLogEntry>& Log() {
    static auto* entries = new std::vector<AudioLogEntry>();
    return *entries;
}

} // namespace

const char* ToString(AudioEvent event) {
    switch (event) {
    case AudioEvent::Play:
        return "Play";
    case AudioEvent::Stop:
        return "Stop";
    case AudioEvent::Pause:
        return "Pause";
    case AudioEvent::UnPause:
        return "UnPause";
    case AudioEvent::PlayOneShot:
        return "PlayOneShot";
    case AudioEvent::End:
        return "End";
    }
    return "Unknown";
}

const std::vector<AudioLogEntry>& AudioLog::Entries() {
    return Log();
}

std::vector<AudioLogEntry> AudioLog::Entries(AudioEvent event) {
    std::vector<AudioLogEntry> found;
    for (const AudioLogEntry& entry : Log())
        if (entry.Event == event)
            found.push_back(entry);
    return found;
}

void AudioLog::Record(AudioLogEntry entry) {
    Log().push_back(std::move(entry));
}

void AudioLog::Clear() {
    Log().clear();
}

void AudioLog::Reset() {
    Log().clear();
    AudioSource::ResetAll();
    AudioListener::Reset();
}

} // namespace engine
