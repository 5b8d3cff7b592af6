#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

enum class AudioEvent : int {
    Play = 0,
    Stop = 1,
    Pause = 2,
    UnPause = 3,
    PlayOneShot = 4,
    // A clip that is not looped reached its end.
    End = 5,
};

// "Play", "Stop", "Pause", "UnPause", "PlayOneShot", "End".
const char* ToString(AudioEvent event);

struct AudioLogEntry {
    AudioEvent Event = AudioEvent::Play;
    std::string ClipName;
    // The clip itself while it lives, so that a mixer can reach its sound data.
    std::weak_ptr<AudioClip> Clip;
    // The source's volume when the entry was written (times the volume scale for a one-shot).
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    bool Mute = false;
    // Instance id of the audio source.
    int SourceId = 0;
    std::string SourceName;
    // Engine frame count when the entry was written.
    int Frame = 0;
};

// The process-wide record of what the audio sources played, stopped and paused, in order. Tests read it, and the
// SDL mixer (engine/video/SdlAudio) follows it together with AudioSource's live state. Main thread only.
class AudioLog {
public:
    static const std::vector<AudioLogEntry>& Entries();
    // The entries of one kind, in order.
    static std::vector<AudioLogEntry> Entries(AudioEvent event);
    static void Record(AudioLogEntry entry);
    static void Clear();
    // Back to the start, for tests: no entries, no playing sources, listener volume 1 and not paused.
    static void Reset();
};

} // namespace engine
