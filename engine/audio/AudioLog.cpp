/*
 * Keeps one process-wide list of audio events, appended in call order by Record and read whole or
 * filtered by kind.
 */
#include "engine/audio/AudioLog.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/EnumNames.h"

namespace engine {

namespace {

std::vector<AudioLogEntry>& Log() {
    // Allocated once and never freed, so the list can still be used while other statics are
    // destroyed at exit.
    static auto* entries = new std::vector<AudioLogEntry>();
    return *entries;
}

constexpr auto kAudioEventNames = engine::MakeEnumNames<AudioEvent>({
    {AudioEvent::Play, "Play"},
    {AudioEvent::Stop, "Stop"},
    {AudioEvent::Pause, "Pause"},
    {AudioEvent::UnPause, "UnPause"},
    {AudioEvent::PlayOneShot, "PlayOneShot"},
    {AudioEvent::End, "End"},
});

} // namespace

const char* ToString(AudioEvent event) {
    return kAudioEventNames.NameOr(event, "Unknown").data();
}

// This is the live list: a later Record can invalidate iterators into it. The overload below
// returns copies.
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

// Dropping the active sources writes no Stop entries, so the log stays empty.
void AudioLog::Reset() {
    Log().clear();
    AudioSource::ResetAll();
    AudioListener::Reset();
}

} // namespace engine
