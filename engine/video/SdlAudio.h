#pragma once

#include "engine/audio/AudioSource.h"

#include <vector>

namespace engine::video {

// Plays the audio sources through SDL2_mixer. The sources stay the model (engine/audio): each frame the mixer
// reads what the audio log recorded since the last frame (plays, one-shots, stops and ends) and starts or halts
// mixer channels to match, then sets every channel's volume and pause from its source's live state:
// - volume: the source's volume (times the volume scale of a one-shot) times the listener's volume, 0 while the
//   source is muted;
// - paused: while the source is paused, the listener is paused (unless the source ignores it) or the application
//   is paused.
// A looped clip loops on its channel; a source that is destroyed, disabled or stopped halts its channels. Pitch and
// spatial blend are not applied. Channels grow from 16 to at most 256 as sounds overlap.
//
// A clip's sound is decoded once from the file it was loaded from (WAV, MP3 or OGG) and kept while the clip
// lives. A clip that has no file or that does not decode is logged once, under its source path or name, and
// plays nothing. Without an audio device the game runs silent: Open logs one line and the sources go on as data.
// Process-wide; main thread only.
class SdlAudio {
public:
    // Opens the default output device and follows the sources from the next frame on (a framework update); what
    // played before is not replayed. False, with one logged warning, when there is no device.
    static bool Open();
    // Halts every channel, frees the decoded sounds and closes the device. Nothing when it is not open.
    static void Close();
    static bool IsOpen();

    // The application's pause: every channel holds while it is set. The window's event loop sets it when the
    // application goes to the background and clears it when it comes back.
    static void SetApplicationPaused(bool paused);
    static bool IsApplicationPaused();

    // Brings the channels in line with the sources; the framework update calls it every frame.
    static void Update();

    // The mixer channels that play (or hold) for the source: its clip's first, then its one-shots.
    static std::vector<int> ChannelsOf(const AudioSource& source);
    // Clips whose sound is decoded and kept.
    static int CachedSoundCount();

    static constexpr const char* UpdateId = "engine.video.audio";
};

} // namespace engine::video
