/*
 * Plays the engine's audio log through SDL_mixer. Each update follows the log entries added since
 * the last one, starting and halting channels, then brings the volume and pause of the running
 * channels in line with their live sources, and last frees sounds whose clips are gone. One shared
 * state holds the log position, the decoded sounds and a channel table in which entry i describes
 * mixer channel i, so the two must change together. Open has to succeed before updates do
 * anything, and Close puts everything back to the start.
 */
#include "engine/video/SdlAudio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace engine::video {

namespace {

// The table starts at this size and doubles when full: 16, 32, 64, 128, 256.
constexpr int FirstChannels = 16;
constexpr int MostChannels = 256;

// A clip's decoded sound; null when it has none.
struct Sound {
    Mix_Chunk* Chunk = nullptr;
};

// What plays on the mixer channel of the same index. A default one marks the channel as free.
struct Channel {
    bool Used = false;
    int SourceId = 0;
    Ref<AudioSource> Source;
    Mix_Chunk* Chunk = nullptr;
    // The source's clip, not a one-shot.
    bool Main = false;
    bool Looped = false;
    float VolumeScale = 1.0f;
    bool Paused = false;
    std::uint64_t Started = 0;
};

struct MixerState {
    bool Open = false;
    bool ApplicationPaused = false;
    // Audio log entries already followed.
    std::size_t Cursor = 0;
    // Numbers the channels in the order they were started, which ChannelsOf sorts by.
    std::uint64_t Starts = 0;
    // By the clip's identity, so that a clip made where a freed one lived is decoded afresh.
    std::map<std::weak_ptr<AudioClip>, Sound, std::owner_less<>> Sounds;
    // Clips (by source path or name) whose failure was logged.
    std::set<std::string> Reported;
    std::vector<Channel> Channels;
};

MixerState& State() {
    static MixerState& state = NeverDestroyed<MixerState>();
    return state;
}

// Looks among the active sources only; an empty result makes a play entry pass without a sound.
Ref<AudioSource> FindSource(int id) {
    for (const Ref<AudioSource>& source : AudioSource::ActiveSources())
        if (source->GetInstanceID() == id)
            return source;
    return {};
}

Mix_Chunk* SoundOf(const std::shared_ptr<AudioClip>& clip) {
    if (!clip)
        return nullptr;
    MixerState& state = State();
    // A clip that failed before is found too, with a null sound, so it is not decoded again at
    // every play.
    auto found = state.Sounds.find(clip);
    if (found != state.Sounds.end())
        return found->second.Chunk;
    const std::string label = clip->source().empty() ? clip->name() : clip->source();
    const std::shared_ptr<const std::vector<std::uint8_t>>& data = clip->data();
    Mix_Chunk* chunk = nullptr;
    std::string failure;
    if (!data || data->empty()) {
        failure = "has no sound file to play";
    } else {
        // The mixer decodes into memory of its own, and the final 1 has it close the reader, also
        // when decoding fails.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())), 1);
        if (!chunk)
            failure = std::string("can not be decoded: ") + Mix_GetError();
    }
    // The insertion succeeds only the first time, so clips that share a label log one error
    // between them.
    if (!chunk && state.Reported.insert(label).second)
        Log::Error("Sound '" + label + "' " + failure + "; it plays silent.");
    state.Sounds.emplace(clip, Sound{chunk});
    return chunk;
}

// Stops the mixer channel and clears its table entry in one step, so that the two agree.
void Halt(int channel) {
    Mix_HaltChannel(channel);
    State().Channels[static_cast<std::size_t>(channel)] = Channel();
}

// Halts what the source plays: only its clip when `mainOnly`, otherwise its one-shots as well.
void HaltSource(int sourceId, bool mainOnly) {
    std::vector<Channel>& channels = State().Channels;
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (channels[i].Used && channels[i].SourceId == sourceId && (!mainOnly || channels[i].Main))
            Halt(static_cast<int>(i));
}

// What a channel's source asks for now.
struct Wanted {
    int Volume = 0;
    bool Paused = false;
};

// The volume is a product clamped to 1, so a scale above 1 can make up for a quiet source but not
// exceed full volume. A source at 0.5 with scale 0.5 and the listener at 1 gives 0.25 x 128 = 32.
// A muted source gets volume 0 but keeps running.
Wanted WantedBy(const AudioSource& source, float volumeScale) {
    const float volume = source.mute() ? 0.0f : Clamp01(source.volume() * volumeScale * AudioListener::volume());
    const bool paused =
        State().ApplicationPaused || source.isPaused() || (AudioListener::pause() && !source.ignoreListenerPause());
    return {static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), paused};
}

// Volume and pause of a channel from its source; false when the source is gone.
bool Apply(int index) {
    Channel& channel = State().Channels[static_cast<std::size_t>(index)];
    const AudioSource* source = channel.Source.Get();
    if (!source)
        return false;
    const Wanted wanted = WantedBy(*source, channel.VolumeScale);
    Mix_Volume(index, wanted.Volume);
    // The mixer is told only about changes, compared with the state remembered for the channel.
    if (wanted.Paused != channel.Paused) {
        if (wanted.Paused)
            Mix_Pause(index);
        else
            Mix_Resume(index);
        channel.Paused = wanted.Paused;
    }
    return true;
}

// A channel is free when neither the table nor the mixer uses it. When none is, the table and the
// mixer grow together and the first new channel is taken: with 16 busy they grow to 32 and 16 is
// returned. Gives -1 when all are busy at the greatest size. Growing moves the table, so
// references to its entries must not be held across this call.
int FreeChannel() {
    std::vector<Channel>& channels = State().Channels;
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (!channels[i].Used && !Mix_Playing(static_cast<int>(i)))
            return static_cast<int>(i);
    if (channels.size() >= MostChannels)
        return -1;
    const std::size_t first = channels.size();
    channels.resize(std::min<std::size_t>(first * 2, MostChannels));
    Mix_AllocateChannels(static_cast<int>(channels.size()));
    return static_cast<int>(first);
}

void Start(const Ref<AudioSource>& source, Mix_Chunk* chunk, bool main, bool looped, float volumeScale) {
    const int index = FreeChannel();
    if (index < 0) {
        Log::Warning("Every one of the " + std::to_string(MostChannels) + " sound channels is busy; '" +
                     source->name() + "' plays nothing.");
        return;
    }
    const Wanted wanted = WantedBy(*source, volumeScale);
    // Set before the first sample is mixed.
    Mix_Volume(index, wanted.Volume);
    // A loop count of -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(index, chunk, looped ? -1 : 0) < 0) {
        Log::Error(std::string("A sound channel can not start: ") + Mix_GetError());
        return;
    }
    // Paused only after starting, because starting a channel clears its pause. The table entry
    // below records the same state, so Apply sees no change to make.
    if (wanted.Paused)
        Mix_Pause(index);
    MixerState& state = State();
    state.Channels[static_cast<std::size_t>(index)] =
        Channel{true, source->GetInstanceID(), source, chunk, main, looped, volumeScale, wanted.Paused, ++state.Starts};
}

void Follow(const AudioLogEntry& entry) {
    switch (entry.Event) {
    case AudioEvent::Play:
    case AudioEvent::PlayOneShot: {
        const bool main = entry.Event == AudioEvent::Play;
        const Ref<AudioSource> source = FindSource(entry.SourceId);
        if (!source)
            return;
        // A new play replaces the source's clip but leaves its one-shots sounding. This happens
        // even when the new clip then turns out to have no sound.
        if (main)
            HaltSource(entry.SourceId, true);
        Mix_Chunk* chunk = SoundOf(entry.Clip.lock());
        if (!chunk)
            return;
        // A one-shot's entry carries the source's volume times its scale; the scale is what follows the source.
        const float scale = main || source->volume() <= 0.0f ? 1.0f : entry.Volume / source->volume();
        // A one-shot logged at 0.25 from a source at volume 0.5 gets scale 0.5, and if the source
        // later rises to 1 it plays at 0.5. A source at volume 0 leaves nothing to divide by, so
        // the scale is 1. One-shots never loop.
        Start(source, chunk, main, main && entry.Loop, scale);
        return;
    }
    case AudioEvent::Stop:
        HaltSource(entry.SourceId, false);
        return;
    case AudioEvent::End: {
        // The model ends a clip whose loop was turned off while it played; a looped channel would go on.
        const Ref<AudioSource> source = FindSource(entry.SourceId);
        // Only a looped clip needs halting; others run out by themselves. A source that is looping
        // again keeps its channel, and one that can not be found counts as not looping.
        std::vector<Channel>& channels = State().Channels;
        for (std::size_t i = 0; i < channels.size(); ++i)
            if (channels[i].Used && channels[i].SourceId == entry.SourceId && channels[i].Main && channels[i].Looped &&
                !(source && source->loop()))
                Halt(static_cast<int>(i));
        return;
    }
    case AudioEvent::Pause:
    case AudioEvent::UnPause:
        // Pauses follow the sources' live state.
        return;
    }
}

void FreeUnusedSounds() {
    MixerState& state = State();
    // Expired clips can still be looked up and erased here, because the map orders its keys by
    // ownership, which does not change when a clip dies.
    for (auto it = state.Sounds.begin(); it != state.Sounds.end();) {
        Mix_Chunk* chunk = it->second.Chunk;
        const bool playing = std::any_of(state.Channels.begin(), state.Channels.end(),
                                         [chunk](const Channel& c) { return c.Used && c.Chunk == chunk; });
        // A sound outlives its clip while a channel plays it, since freeing it then would cut it
        // off. Failed clips hold no sound, and their entries go as soon as the clip does.
        if (!it->first.expired() || (chunk && playing)) {
            ++it;
            continue;
        }
        if (chunk)
            Mix_FreeChunk(chunk);
        it = state.Sounds.erase(it);
    }
}

} // namespace

// Gives true at once when already open. On failure it undoes the steps that succeeded, so that it
// can be called again.
bool SdlAudio::Open() {
    MixerState& state = State();
    if (state.Open)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
        return false;
    }
    // A decoder that is missing shows when a sound of its kind fails to decode.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No audio device, the game runs silent: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The table and the mixer must start with the same number of channels.
    state.Channels.assign(FirstChannels, Channel());
    Mix_AllocateChannels(FirstChannels);
    // Starting at the end of the log leaves out sounds that were asked for before opening.
    state.Cursor = AudioLog::Entries().size();
    state.Open = true;
    FrameLoop::AddFrameworkUpdate(UpdateId, [](float, float) { Update(); });
    return true;
}

void SdlAudio::Close() {
    MixerState& state = State();
    if (!state.Open)
        return;
    // Updates stop first, so that none runs on a half-closed mixer. The channels are then halted
    // before their sounds are freed, and the sounds are freed before the device closes.
    FrameLoop::RemoveFrameworkUpdate(UpdateId);
    Mix_HaltChannel(-1);
    for (auto& [clip, sound] : state.Sounds)
        if (sound.Chunk)
            Mix_FreeChunk(sound.Chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Also clears the application pause and the list of reported clips.
    state = MixerState();
}

bool SdlAudio::IsOpen() {
    return State().Open;
}

void SdlAudio::SetApplicationPaused(bool paused) {
    // Remembered while closed as well, so that sounds started after a later Open begin paused.
    // When open, the update below applies it without waiting for the next frame.
    State().ApplicationPaused = paused;
    if (IsOpen())
        Update();
}

bool SdlAudio::IsApplicationPaused() {
    return State().ApplicationPaused;
}

void SdlAudio::Update() {
    MixerState& state = State();
    if (!state.Open)
        return;
    const std::vector<AudioLogEntry>& entries = AudioLog::Entries();
    // A cleared log starts over.
    if (state.Cursor > entries.size())
        state.Cursor = 0;
    // Entries come before the channel pass, so that what they start is checked in the same update.
    for (; state.Cursor < entries.size(); ++state.Cursor)
        Follow(entries[state.Cursor]);
    for (std::size_t i = 0; i < state.Channels.size(); ++i) {
        if (!state.Channels[i].Used)
            continue;
        const int index = static_cast<int>(i);
        // The mixer counts a paused channel as playing, so only finished ones are released here.
        // One whose source is gone is halted instead.
        if (!Mix_Playing(index))
            state.Channels[i] = Channel();
        else if (!Apply(index))
            Halt(index);
    }
    // Runs last, when the channels released above no longer hold on to their sounds.
    FreeUnusedSounds();
}

// The mixer is asked too, because a finished channel stays in the table until the next update. The
// source's own clip comes first, then its one-shots from oldest to newest.
std::vector<int> SdlAudio::ChannelsOf(const AudioSource& source) {
    const MixerState& state = State();
    std::vector<int> found;
    for (std::size_t i = 0; i < state.Channels.size(); ++i)
        if (state.Channels[i].Used && state.Channels[i].SourceId == source.GetInstanceID() &&
            Mix_Playing(static_cast<int>(i)))
            found.push_back(static_cast<int>(i));
    std::sort(found.begin(), found.end(), [&state](int a, int b) {
        const Channel& x = state.Channels[static_cast<std::size_t>(a)];
        const Channel& y = state.Channels[static_cast<std::size_t>(b)];
        return x.Main != y.Main ? x.Main : x.Started < y.Started;
    });
    return found;
}

// Clips that could not be decoded are in the cache too but are not counted.
int SdlAudio::CachedSoundCount() {
    int count = 0;
    for (const auto& [clip, sound] : State().Sounds)
        count += sound.Chunk ? 1 : 0;
    return count;
}

} // namespace engine::video
