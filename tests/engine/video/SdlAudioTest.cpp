/*
 * Plays AudioSources in a stepped World and compares what SdlAudio reports with what SDL_mixer
 * says about the same channels. The fixture picks SDL's dummy driver, resets the scene and opens
 * the audio. A test then changes a source, the listener or the application pause, calls
 * world.Step() so that the mixer takes the change over, and reads the channels after that.
 * Decoding is checked through the count of cached sounds and the logged lines. The last test does
 * without the fixture, because it needs Open to fail.
 */
#include "engine/video/SdlAudio.h"
#include "tests/support/LittleEndianBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;
using engine::video::SdlAudio;

namespace {

using engine::testing::Bytes;
using engine::testing::Put;
using engine::testing::Put16;
using engine::testing::Put32;

// A 16-bit mono WAV file of a 440 Hz tone.
Bytes ToneWav(int milliseconds) {
    const std::uint32_t rate = 22050;
    // ToneWav(500) gives 22050 * 500 / 1000 = 11025 frames. The product is taken in 32 bits before
    // the division, so it holds for lengths up to about 194 seconds.
    const std::uint32_t frames = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    Bytes bytes;
    Put(bytes, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: the 44 bytes of header count as 36, plus two
    // bytes per frame. For 11025 frames that is 22086.
    Put32(bytes, 36 + frames * 2);
    Put(bytes, "WAVE");
    Put(bytes, "fmt ");
    Put32(bytes, 16);
    // Format 1 is plain PCM; the next 1 is the channel count.
    Put16(bytes, 1);
    Put16(bytes, 1);
    Put32(bytes, rate);
    Put32(bytes, rate * 2);
    Put16(bytes, 2);
    Put16(bytes, 16);
    Put(bytes, "data");
    Put32(bytes, frames * 2);
    // The phase step is 2 * pi * 440 / 22050, about 0.1254. Each sample goes through int16_t
    // first, since converting a negative double straight to an unsigned type is undefined.
    for (std::uint32_t i = 0; i < frames; ++i)
        Put16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1254))));
    return bytes;
}

// A file that cannot be opened gives empty bytes and no error, so the tests that call this assert
// on the size before they use the result.
Bytes ReadFile(const std::string& relative) {
    std::ifstream file(engine::testing::World::SourceDir() / relative, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class SdlAudioTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the world already exists when the scene is
    // reset and the audio opened. SDL reads the driver name when its audio starts, which is why
    // the variable is set before Open.
    SdlAudioTest() {
        // A device without sound hardware, so that every machine has one.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Scene::Reset();
        opened = SdlAudio::Open();
    }
    // This body runs before the members are destroyed, so the audio closes while the scene, the
    // world and the tone still exist.
    ~SdlAudioTest() override {
        SdlAudio::Close();
        Scene::Reset();
    }

    // Play on awake is switched off before any step can run, so the source is silent until the
    // test itself calls Play. Sources may share one clip.
    static Ref<AudioSource> MakeSource(const std::string& name, std::shared_ptr<AudioClip> clip) {
        Ref<AudioSource> source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(std::move(clip));
        return source;
    }

    // The one channel the source plays on; -1 when it plays on none or on several.
    static int ChannelOf(const Ref<AudioSource>& source) {
        const std::vector<int> channels = SdlAudio::ChannelsOf(*source);
        // Callers check for -1 before they hand the number to SDL_mixer, where -1 means all
        // channels and would give an answer about the wrong thing.
        return channels.size() == 1 ? channels.front() : -1;
    }

    engine::testing::World world;
    // Keeps the result of Open for a test to assert on, as ASSERT_TRUE cannot be used in a
    // constructor.
    bool opened = false;
    // Half a second is long enough for the sound to be still going when the checks after a few
    // quick steps are made.
    std::shared_ptr<AudioClip> tone = AudioClip::Load(ToneWav(500), "Tone");
};

TEST_F(SdlAudioTest, APlayedClipGetsAChannelUntilItIsStopped) {
    ASSERT_TRUE(opened);
    Ref<AudioSource> source = MakeSource("Music", tone);
    source->Play();
    world.Step();

    // The number is kept from before the stop: afterwards the source has no channel to report, but
    // the mixer must still be asked about this one.
    const int channel = ChannelOf(source);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));

    source->Stop();
    world.Step();
    EXPECT_TRUE(SdlAudio::ChannelsOf(*source).empty());
    EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(SdlAudioTest, PlayingAgainRestartsOnOneChannelAndOneShotsPlayBesideIt) {
    Ref<AudioSource> source = MakeSource("Effects", tone);
    source->Play();
    world.Step();
    // Three starts end in two channels: this Play takes the place of the first one, and the
    // one-shot adds its own.
    source->Play();
    source->PlayOneShot(tone, 0.5f);
    world.Step();

    EXPECT_EQ(SdlAudio::ChannelsOf(*source).size(), 2u);
    // One sound, decoded once, for the clip on both channels.
    EXPECT_EQ(SdlAudio::CachedSoundCount(), 1);
}

TEST_F(SdlAudioTest, MoreOverlappingSoundsThanChannelsAddChannels) {
    std::vector<Ref<AudioSource>> sources;
    std::vector<int> channels;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(MakeSource("Source" + std::to_string(i), tone));
        sources.back()->Play();
    }
    world.Step();

    for (const Ref<AudioSource>& source : sources)
        channels.push_back(ChannelOf(source));
    std::sort(channels.begin(), channels.end());
    // After sorting, the smallest number is in front, so this one check finds a -1 from any of the
    // 40 sources. Equal channels would now be neighbours, which is what the next check looks for.
    EXPECT_GE(channels.front(), 0);
    EXPECT_EQ(std::adjacent_find(channels.begin(), channels.end()), channels.end()) << "a channel is shared";
    // With -1 the call changes nothing and returns the current number of channels.
    EXPECT_EQ(Mix_AllocateChannels(-1), 64);
}

TEST_F(SdlAudioTest, ADestroyedOrDisabledSourceFallsSilent) {
    Ref<AudioSource> destroyed = MakeSource("Destroyed", tone);
    Ref<AudioSource> disabled = MakeSource("Disabled", tone);
    destroyed->Play();
    disabled->Play();
    world.Step();
    // Read while the source still exists; once its object is gone, the mixer is the one left to
    // ask.
    const int channel = ChannelOf(destroyed);
    ASSERT_GE(channel, 0);

    Object::Destroy(destroyed->gameObject());
    disabled->SetEnabled(false);
    // The object goes at the end of the frame; the mixer sees it in the next.
    world.Step();
    world.Step();

    EXPECT_FALSE(Mix_Playing(channel));
    EXPECT_TRUE(SdlAudio::ChannelsOf(*disabled).empty());
}

TEST_F(SdlAudioTest, ALoopedClipGoesOnAfterTheSameClipPlayedOnceHasEnded) {
    // A 20 ms clip has 441 frames, so the single play is over soon and the loop has to wrap within
    // the test.
    std::shared_ptr<AudioClip> blip = AudioClip::Load(ToneWav(20), "Blip");
    Ref<AudioSource> looped = MakeSource("Looped", blip);
    Ref<AudioSource> once = MakeSource("Once", blip);
    looped->SetLoop(true);
    looped->Play();
    once->Play();
    world.Step();
    const int loopChannel = ChannelOf(looped);
    const int onceChannel = ChannelOf(once);
    ASSERT_GE(loopChannel, 0);
    ASSERT_GE(onceChannel, 0);

    // Both are mixed together: once the single play has ended, the loop has passed its end too.
    for (int i = 0; i < 2000 && Mix_Playing(onceChannel); ++i)
        SDL_Delay(2);
    // The wait gives up after 2000 rounds of at least 2 ms, about four seconds, so a channel that
    // never ends fails here and does not hang the test. No step is needed meanwhile, because SDL
    // mixes on its own thread.
    ASSERT_FALSE(Mix_Playing(onceChannel));
    EXPECT_TRUE(Mix_Playing(loopChannel));
}

struct FormatCase {
    // Serves as the clip's name and as the end of the test's name, so it must be unique and made
    // of letters and digits.
    const char* Name;
    const char* File;
};

class SdlAudioFormats : public SdlAudioTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SdlAudioFormats, AShippedKindOfFileIsDecodedAndPlays) {
    const Bytes bytes = ReadFile(GetParam().File);
    ASSERT_FALSE(bytes.empty()) << GetParam().File;
    Ref<AudioSource> source = MakeSource("Source", AudioClip::Load(bytes, GetParam().Name));
    source->Play();
    world.Step();

    EXPECT_GE(ChannelOf(source), 0);
    // A decoded file leaves one cached sound and no error. A file that loads but does not decode
    // would leave no sound and one error line.
    EXPECT_EQ(SdlAudio::CachedSoundCount(), 1);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(SdlAudio, SdlAudioFormats,
                         ::testing::Values(FormatCase{"Mp3", "content/VexaResources/Sounds/Custom_Button.mp3"},
                                           FormatCase{"Ogg", "tests/engine/video/fixtures/Tone.ogg"}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.Name); });

struct VolumeCase {
    const char* Name;
    float SourceVolume;
    float ListenerVolume;
    bool Mute;
    // For a one-shot; 0 plays the clip itself.
    float OneShotScale;
    // On SDL_mixer's scale from 0 to 128: source volume times listener volume times one-shot scale
    // times 128. OneShotScaled gives 0.5 * 1.0 * 0.5 * 128 = 32; mute makes it 0 whatever the
    // rest.
    int Expected;
};

class SdlAudioVolumes : public SdlAudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SdlAudioVolumes, TheChannelVolumeFollowsSourceListenerAndMute) {
    const VolumeCase& c = GetParam();
    Ref<AudioSource> source = MakeSource("Source", tone);
    // Set before the start, whereas listener volume and mute follow later. Cases that change those
    // two pass only if a step also updates channels that are already playing.
    source->SetVolume(c.SourceVolume);
    if (c.OneShotScale > 0.0f)
        source->PlayOneShot(tone, c.OneShotScale);
    else
        source->Play();
    world.Step();
    const int channel = ChannelOf(source);
    ASSERT_GE(channel, 0);

    // Changed while it plays, as the sound settings do.
    AudioListener::SetVolume(c.ListenerVolume);
    source->SetMute(c.Mute);
    world.Step();

    // A volume of -1 reads the channel's volume without setting it.
    EXPECT_EQ(Mix_Volume(channel, -1), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(SdlAudio, SdlAudioVolumes,
                         ::testing::Values(VolumeCase{"Full", 1.0f, 1.0f, false, 0.0f, MIX_MAX_VOLUME},
                                           VolumeCase{"SourceHalf", 0.5f, 1.0f, false, 0.0f, 64},
                                           VolumeCase{"SourceAndListenerHalf", 0.5f, 0.5f, false, 0.0f, 32},
                                           VolumeCase{"Muted", 1.0f, 1.0f, true, 0.0f, 0},
                                           VolumeCase{"ListenerSilent", 1.0f, 0.0f, false, 0.0f, 0},
                                           VolumeCase{"OneShotScaled", 0.5f, 1.0f, false, 0.5f, 32},
                                           VolumeCase{"OneShotMuted", 1.0f, 1.0f, true, 1.0f, 0}),
                         [](const ::testing::TestParamInfo<VolumeCase>& info) { return std::string(info.param.Name); });

struct PauseCase {
    const char* Name;
    bool SourcePaused;
    bool ListenerPaused;
    bool IgnoresListener;
    bool ApplicationPaused;
    // Whether the channel must be held. A paused source or application is enough by itself; a
    // paused listener counts unless the source ignores it. Ignoring the listener does not help
    // against the application's pause, as the last case shows.
    bool Expected;
};

class SdlAudioPauses : public SdlAudioTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SdlAudioPauses, AChannelHoldsWhileItsSourceTheListenerOrTheApplicationIsPaused) {
    const PauseCase& c = GetParam();
    Ref<AudioSource> source = MakeSource("Source", tone);
    // The loop keeps the clip from running out, so a change of state can come from the pauses
    // alone.
    source->SetLoop(true);
    source->SetIgnoreListenerPause(c.IgnoresListener);
    source->Play();
    world.Step();
    const int channel = ChannelOf(source);
    ASSERT_GE(channel, 0);

    if (c.SourcePaused)
        source->Pause();
    AudioListener::SetPause(c.ListenerPaused);
    SdlAudio::SetApplicationPaused(c.ApplicationPaused);
    world.Step();
    EXPECT_EQ(Mix_Paused(channel) != 0, c.Expected);
    // SDL_mixer counts a paused channel as playing, so this tells a held channel from a stopped
    // one.
    EXPECT_TRUE(Mix_Playing(channel));

    // Everything lifted: it plays on from where it was.
    source->UnPause();
    AudioListener::SetPause(false);
    SdlAudio::SetApplicationPaused(false);
    world.Step();
    EXPECT_FALSE(Mix_Paused(channel));
    // The same channel as before the pause: the sound was resumed and not started anew on another
    // one.
    EXPECT_EQ(ChannelOf(source), channel);
}

INSTANTIATE_TEST_SUITE_P(SdlAudio, SdlAudioPauses,
                         ::testing::Values(PauseCase{"NothingPaused", false, false, false, false, false},
                                           PauseCase{"Source", true, false, false, false, true},
                                           PauseCase{"Listener", false, true, false, false, true},
                                           PauseCase{"ListenerIgnored", false, true, true, false, false},
                                           PauseCase{"Application", false, false, false, true, true},
                                           PauseCase{"ApplicationOverIgnoredListener", false, true, true, true, true}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.Name); });

TEST_F(SdlAudioTest, AClipPlayedWhileTheApplicationIsPausedStartsHeld) {
    // The pause comes before the channel exists, so it has to reach sounds that start later and
    // not just those already running.
    SdlAudio::SetApplicationPaused(true);
    Ref<AudioSource> source = MakeSource("Source", tone);
    source->Play();
    world.Step();

    const int channel = ChannelOf(source);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Paused(channel));
}

TEST_F(SdlAudioTest, ASoundThatDoesNotDecodeIsLoggedOnceWithItsPathAndPlaysNothing) {
    // The identification header is intact, so the clip loads; the rest of the stream is broken.
    Bytes bytes = ReadFile("tests/engine/video/fixtures/Tone.ogg");
    // Makes sure that at least 121 bytes follow the 80 that are left intact.
    ASSERT_GT(bytes.size(), 200u);
    // Each byte becomes the low eight bits of i * 7, a fixed pattern that breaks the stream in the
    // same way on each run: at i = 80, 560 becomes 48.
    for (std::size_t i = 80; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<Ref<AudioSource>> sources;
    for (const char* name : {"First", "Second"}) {
        // Two loads of the same file: two clips with one path.
        std::shared_ptr<AudioClip> broken = AudioClip::Load(bytes, "Broken");
        broken->SetSource("Assets/Sounds/Broken.ogg");
        sources.push_back(MakeSource(name, broken));
        sources.back()->Play();
        world.Step();
        sources.back()->Play();
        world.Step();
    }

    // Two clips played twice make four attempts but one line, so neither a new attempt nor a
    // second clip with the same path may log again.
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Error, "Assets/Sounds/Broken.ogg"), 1u);
    for (const Ref<AudioSource>& source : sources)
        EXPECT_TRUE(SdlAudio::ChannelsOf(*source).empty());
    EXPECT_EQ(SdlAudio::CachedSoundCount(), 0);
}

TEST_F(SdlAudioTest, AClipWithoutAFileIsLoggedOnceByName) {
    // The clip comes from Create and has no path set, so the log line is looked up by the quoted
    // name.
    Ref<AudioSource> source = MakeSource("Source", AudioClip::Create("Made", 100, 1, 8000));
    source->Play();
    world.Step();
    source->Play();
    world.Step();

    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Error, "'Made'"), 1u);
    EXPECT_TRUE(SdlAudio::ChannelsOf(*source).empty());
}

TEST_F(SdlAudioTest, AFreedClipsSoundIsDroppedOnceNothingPlaysIt) {
    // The source gets a clip of its own here. The fixture's tone is also held by a member, so it
    // would not be freed when the source lets go of it.
    Ref<AudioSource> source = MakeSource("Source", AudioClip::Load(ToneWav(500), "Short"));
    source->Play();
    world.Step();
    ASSERT_EQ(SdlAudio::CachedSoundCount(), 1);

    // The clip is gone but its channel plays on.
    source->SetClip(nullptr);
    world.Step();
    // The sound has to outlive its clip for as long as a channel plays it, since SDL_mixer halts a
    // channel whose chunk is freed.
    EXPECT_EQ(SdlAudio::CachedSoundCount(), 1);
    Object::Destroy(source->gameObject());
    world.Step();
    // The object goes at the end of the first step, so its channel and then the sound can be let
    // go in the second.
    world.Step();
    EXPECT_EQ(SdlAudio::CachedSoundCount(), 0);
}

TEST(SdlAudioWithoutDevice, TheGameRunsSilentWithOneLoggedLine) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Made before Open, so that its log holds the line that the failed opening writes.
    engine::testing::World world;
    Scene::Reset();

    EXPECT_FALSE(SdlAudio::Open());
    EXPECT_FALSE(SdlAudio::IsOpen());
    Ref<AudioSource> source = GameObject::Create("Music")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(AudioClip::Load(ToneWav(100), "Tone"));
    source->Play();
    world.RunFor(0.5f);

    // Counts lines of every level. The warning is the single one, so half a second of frames with
    // a playing source must add nothing.
    EXPECT_EQ(world.Logs().Count(), 1u);
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Warning, "runs silent"), 1u);
    EXPECT_TRUE(SdlAudio::ChannelsOf(*source).empty());
    Scene::Reset();
    ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace
