/*
 * Checks playback of AudioSource without listening to sound: each test steps a World by hand and
 * reads the position of the source and the entries in AudioLog. The fixture supplies a source
 * named "Music" with a clip of one second that doesn't start by itself. Scene and log are global,
 * so they are reset before and after each test. Positions are sums of float steps, which is why
 * they are compared with a small tolerance.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // The World member already exists when this body runs, so the resets and the new object
        // come after its set-up.
        Scene::Reset();
        AudioLog::Reset();
        source = GameObject::Create("Music")->AddComponent<AudioSource>();
        // Without this, enabling the source could start it and put entries into the log that a
        // test didn't cause.
        source->SetPlayOnAwake(false);
        // 44100 samples at 44100 Hz last exactly 1 second, so ten calls of Step(0.1f) reach the
        // end.
        source->SetClip(AudioClip::Create("BGM1", 44100, 2, 44100));
    }
    ~AudioSourceTest() override {
        // Runs before the members are destroyed, so the scene is emptied while the World still
        // exists.
        Scene::Reset();
        AudioLog::Reset();
    }

    // Frames of 0.1 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(0.1f);
    }

    // Reduces the log to the kinds of event in order, so a test can compare the whole sequence and
    // notice extra entries too.
    static std::vector<AudioEvent> Events() {
        std::vector<AudioEvent> events;
        for (const AudioLogEntry& entry : AudioLog::Entries())
            events.push_back(entry.Event);
        return events;
    }

    engine::testing::World world;
    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PlayingIsRecordedWithClipVolumeLoopAndSource) {
    source->SetVolume(0.6f);
    source->SetLoop(true);
    source->Play();

    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    const AudioLogEntry& entry = AudioLog::Entries().front();
    EXPECT_EQ(entry.Event, AudioEvent::Play);
    EXPECT_EQ(entry.ClipName, "BGM1");
    EXPECT_FLOAT_EQ(entry.Volume, 0.6f);
    EXPECT_TRUE(entry.Loop);
    EXPECT_EQ(entry.SourceId, source->GetInstanceID());
    EXPECT_EQ(entry.SourceName, "Music");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, AClipThatIsNotLoopedStopsAtItsEnd) {
    source->Play();
    Frames(5);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(source->isPlaying());

    // The tenth step reaches the end of the clip. The source then rewinds to 0, logs End and
    // leaves the active list without a call to Stop.
    Frames(5);

    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Events(), (std::vector<AudioEvent>{AudioEvent::Play, AudioEvent::End}));
    EXPECT_TRUE(AudioSource::ActiveSources().empty());
}

TEST_F(AudioSourceTest, ALoopedClipWrapsAround) {
    source->SetLoop(true);
    source->Play();
    Frames(13);

    EXPECT_TRUE(source->isPlaying());
    // 1.3 seconds into a clip of 1 second wraps to 0.3. The wrap itself logs nothing, so Play
    // stays the only event.
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    EXPECT_EQ(Events(), std::vector<AudioEvent>{AudioEvent::Play});
}

TEST_F(AudioSourceTest, PlaybackFollowsUnscaledTimeAndPitch) {
    Time::SetTimeScale(0.0f);
    source->SetPitch(2.0f);
    source->Play();
    Frames(3);
    // Three steps of 0.1 s at pitch 2 move the position by 0.6, although a time scale of 0 stops
    // scaled time.
    EXPECT_NEAR(source->time(), 0.6f, 1e-4f);
}

TEST_F(AudioSourceTest, PausingHoldsThePositionAndStopRewinds) {
    source->Play();
    Frames(2);
    source->Pause();
    // These three frames must not count: the position stays at 0.2, and the single frame after
    // UnPause brings it to 0.3.
    Frames(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);

    source->UnPause();
    Frames(1);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    source->Stop();

    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Events(),
              (std::vector<AudioEvent>{AudioEvent::Play, AudioEvent::Pause, AudioEvent::UnPause, AudioEvent::Stop}));
}

TEST_F(AudioSourceTest, APausedListenerHoldsEverySourceButThoseThatIgnoreIt) {
    Ref<AudioSource> ui = GameObject::Create("UISound")->AddComponent<AudioSource>();
    ui->SetClip(AudioClip::Create("Click", 44100, 1, 44100));
    ui->SetIgnoreListenerPause(true);
    ui->Play();
    source->Play();
    // Set after both sources have started, so the listener has to hold a source that is already
    // playing, not just prevent a start.
    AudioListener::SetPause(true);

    Frames(2);

    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_NEAR(ui->time(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, AOneShotPlaysOverTheClipAndEndsOnItsOwn) {
    source->SetVolume(0.5f);
    // The shot lasts 8820 / 44100 = 0.2 seconds, so the three frames below go past its end.
    source->PlayOneShot(AudioClip::Create("GoldFly", 8820, 1, 44100), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // The position belongs to the main clip, which was never started. The source still counts as
    // playing while a shot is running.
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    Frames(3);

    EXPECT_FALSE(source->isPlaying());
    const std::vector<AudioLogEntry> shots = AudioLog::Entries(AudioEvent::PlayOneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].ClipName, "GoldFly");
    // The logged volume is the source volume times the volume of the shot: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(shots[0].Volume, 0.25f);
    EXPECT_EQ(AudioLog::Entries(AudioEvent::End).size(), 1u);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnADisabledSource) {
    source->SetEnabled(false);
    source->Play();
    // Enabled again so that the missing clip is the only reason for the second refusal. Each
    // refused call logs one warning and no audio event.
    source->SetEnabled(true);
    source->SetClip(nullptr);
    source->Play();

    EXPECT_TRUE(AudioLog::Entries().empty());
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 2u);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysAgainWhenPlayOnAwakeIsSet) {
    // Setting the flag on a source that is already awake starts nothing; the first Play in the log
    // comes from the explicit call.
    source->SetPlayOnAwake(true);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);

    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Events(), (std::vector<AudioEvent>{AudioEvent::Play, AudioEvent::Stop, AudioEvent::Play}));
}

struct ClampCase {
    const char* Name;
    float Volume;
    float ExpectedVolume;
    int Priority;
    int ExpectedPriority;
};

// Adds parameters to the existing fixture through WithParamInterface, because TestWithParam would
// bring in a second Test base class.
class AudioClampTable : public AudioSourceTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(AudioClampTable, VolumeAndPriorityStayInRange) {
    source->SetVolume(GetParam().Volume);
    source->SetPriority(GetParam().Priority);
    EXPECT_FLOAT_EQ(source->volume(), GetParam().ExpectedVolume);
    EXPECT_EQ(source->priority(), GetParam().ExpectedPriority);
}

// Volume is held between 0 and 1 and priority between 0 and 256, both ends included.
INSTANTIATE_TEST_SUITE_P(AudioSource, AudioClampTable,
                         ::testing::Values(ClampCase{"Inside", 0.3f, 0.3f, 192, 192},
                                           ClampCase{"Below", -1.0f, 0.0f, -5, 0},
                                           ClampCase{"Above", 1.5f, 1.0f, 300, 256}),
                         [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.Name); });

TEST_F(AudioSourceTest, ACopyTakesTheSettingsAndStartsSilent) {
    Ref<GameObject> prefab = GameObject::CreateTemplate("Voice");
    Ref<AudioSource> original = prefab->AddComponent<AudioSource>();
    original->SetClip(source->clip());
    // The copy takes over this setting as well; with play on awake left on, the instance could
    // start and the last check would fail.
    original->SetPlayOnAwake(false);
    original->SetVolume(0.4f);
    original->SetLoop(true);
    original->SetOutputAudioMixerGroup(std::make_shared<AudioMixerGroup>("Sound"));

    Ref<AudioSource> copy = Object::Instantiate(prefab)->GetComponent<AudioSource>();

    EXPECT_EQ(copy->clip(), source->clip());
    EXPECT_FLOAT_EQ(copy->volume(), 0.4f);
    EXPECT_TRUE(copy->loop());
    EXPECT_EQ(copy->outputAudioMixerGroup()->name(), "Sound");
    EXPECT_FALSE(copy->isPlaying());
}

} // namespace
