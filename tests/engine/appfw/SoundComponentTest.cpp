/*
 * Tests the sound component from a play request to the moment the clip is given back. PlaySound
 * returns a serial id at once and asks a loader for the clip; when the loader answers, an agent of
 * the named group plays it on an AudioSource, and a success or failure event is delivered on a
 * later step. Most tests use a fake loader that answers on demand, so the loading phase can be
 * held open, and they read what was heard from the global audio log. The last fixture loads a real
 * file through the resource component instead.
 */
#include "engine/appfw/SoundComponent.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/testing/WorldTest.h"
#include "tests/engine/appfw/SoundTestSupport.h"
#include "tests/support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace engine::appfw;
using engine::AudioEvent;
using engine::AudioLog;
using engine::testing::FakeSoundAssetLoader;
using engine::testing::SoundEvents;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Turns the log into short texts in order, such as "Play Click", so a whole course of events can
// be compared in one expectation.
std::vector<std::string> Events() {
    std::vector<std::string> texts;
    for (const engine::AudioLogEntry& entry : AudioLog::Entries())
        texts.push_back(std::string(engine::ToString(entry.Event)) + " " + entry.ClipName);
    return texts;
}

// Starts with no groups and a fake loader. The scene and the audio log are global, so they are
// reset both before and after a test; otherwise objects or log entries would leak into the next
// one.
class SoundComponentTest : public engine::testing::WorldTest {
protected:
    SoundComponentTest() {
        engine::Scene::Reset();
        AudioLog::Reset();
        sound = Framework::Get<SoundComponent>();
        // The groups each test makes, not those of the shipped configuration.
        sound->SetSettings({});
        loader = std::make_shared<FakeSoundAssetLoader>();
        sound->SetSoundAssetLoader(loader);
    }
    ~SoundComponentTest() override {
        engine::Scene::Reset();
        AudioLog::Reset();
    }

    // Plays a sound and delivers its clip; the agent then plays it.
    int PlayLoaded(const std::string& name, const std::string& group, const PlaySoundParams& params = {}) {
        // Succeed answers one waiting request, the oldest first. This helper therefore suits tests
        // where no earlier request is still waiting, or that one would get the clip instead. The
        // clip is named after the file without its extension, so "Click" is what the log shows.
        const int serialId = sound->PlaySound(name + ".wav", group, 0, params);
        loader->Succeed();
        return serialId;
    }

    // Finds the source through the agent that now holds the serial id. Once a sound has ended,
    // been stopped or been replaced, no agent matches and the exception fails the test with the id
    // in its message.
    engine::AudioSource& SourceOf(int serialId) {
        for (const auto& group : sound->GetAllSoundGroups())
            if (const auto agent = group->FindSoundAgent(serialId))
                return *agent->AudioSource();
        throw std::runtime_error("no agent plays serial id " + std::to_string(serialId));
    }

    std::shared_ptr<SoundComponent> sound;
    std::shared_ptr<FakeSoundAssetLoader> loader;
};

// ---------------------------------------------------------------------------------------------------------------
// Groups

struct AddGroupCase {
    // Also the source of the test's name, through CaseName, which is given the index as well
    // because one of the names is empty.
    const char* Name;
    int AgentCount;
    bool Added;
};

class SoundComponentAddGroup : public SoundComponentTest, public ::testing::WithParamInterface<AddGroupCase> {};

TEST_P(SoundComponentAddGroup, RefusesEmptyDuplicateAndNegative) {
    // Exists beforehand so that the "Music" row is a duplicate, and so that the count below shows
    // it was left alone.
    ASSERT_TRUE(sound->AddSoundGroup("Music", 1));
    const AddGroupCase& c = GetParam();

    EXPECT_EQ(sound->AddSoundGroup(c.Name, c.AgentCount), c.Added);

    // Two groups when the new one was added, otherwise just "Music". A refusal is reported by the
    // return value and by exactly one error.
    EXPECT_EQ(sound->SoundGroupCount(), c.Added ? 2 : 1);
    if (c.Added) {
        const auto group = sound->GetSoundGroup(c.Name);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->SoundAgentCount(), c.AgentCount);
    } else {
        EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 1u);
    }
}

// Zero agents is accepted while -1 is not: a group may exist without being able to play, which
// SoundOfAGroupWithoutAgentsFails relies on.
INSTANTIATE_TEST_SUITE_P(Cases, SoundComponentAddGroup,
                         ::testing::Values(AddGroupCase{"Sound", 3, true}, AddGroupCase{"NoAgents", 0, true},
                                           AddGroupCase{"", 1, false}, AddGroupCase{"Music", 2, false},
                                           AddGroupCase{"Negative", -1, false}),
                         [](const auto& info) { return engine::testing::CaseName(info.param.Name, info.index); });

TEST_F(SoundComponentTest, GroupsAndAgentsAreSceneObjectsUnderTheInstanceRoot) {
    ASSERT_TRUE(sound->AddSoundGroup("Music", 1));
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 2));

    // The paths are built from the group's name and an agent index that starts at 0 in each group,
    // so two agents give 0 and 1.
    for (const char* path : {"Sound Instances/Sound Group - Music/Sound Agent - Music - 0",
                             "Sound Instances/Sound Group - Sound/Sound Agent - Sound - 0",
                             "Sound Instances/Sound Group - Sound/Sound Agent - Sound - 1"}) {
        const auto object = engine::GameObject::Find(path);
        ASSERT_TRUE(object) << path;
        const auto source = object->GetComponent<engine::AudioSource>();
        ASSERT_TRUE(source) << path;
        // A source that played on awake would sound by itself when its object is made; an agent
        // has to start it once it has a clip.
        EXPECT_FALSE(source->playOnAwake());
    }
    std::vector<std::string> names;
    // Groups are listed in the order they were added.
    for (const auto& group : sound->GetAllSoundGroups())
        names.push_back(group->Name());
    EXPECT_THAT(names, ElementsAre("Music", "Sound"));
}

TEST_F(SoundComponentTest, GroupsMoveUnderTheInstanceRootTheGameSets) {
    ASSERT_TRUE(sound->AddSoundGroup("Music", 1));
    const auto builtin = engine::GameObject::Create("Builtin");
    const auto soundRoot = engine::GameObject::Create("Sound", builtin->transform());

    // Set between the two groups on purpose: "Music" already exists and has to be moved, while
    // "Sound" is created later and must go directly under the new root. The default root is gone
    // afterwards.
    sound->SetInstanceRoot(soundRoot->transform());
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));
    world.Step();

    EXPECT_TRUE(engine::GameObject::Find("Builtin/Sound/Sound Group - Music/Sound Agent - Music - 0"));
    EXPECT_TRUE(engine::GameObject::Find("Builtin/Sound/Sound Group - Sound/Sound Agent - Sound - 0"));
    EXPECT_FALSE(engine::GameObject::Find("Sound Instances"));
}

// ---------------------------------------------------------------------------------------------------------------
// Groups from the first scene's configuration

struct SoundSettingsCase {
    const char* Name;
    const char* Text;
    // "name:agents:avoid:mute:volume×10" of every group read.
    std::vector<std::string> Groups;
    // How many errors the whole text must log, so an entry that is dropped silently fails the test
    // as well.
    std::size_t Errors;
};

std::string Describe(const std::string& name, int agents, bool avoid, bool mute, float volume) {
    return name + ":" + std::to_string(agents) + ":" + (avoid ? "avoid" : "-") + ":" + (mute ? "mute" : "-") + ":" +
           std::to_string(static_cast<int>(volume * 10.0f + 0.5f));
}

// Describes groups as read from the configuration, in the same notation as the version for a live
// component.
std::vector<std::string> Describe(const SoundComponentSettings& settings) {
    std::vector<std::string> groups;
    for (const SoundGroupSetting& group : settings.SoundGroups)
        groups.push_back(Describe(group.Name, group.SoundAgentCount, group.AvoidBeingReplacedBySamePriority, group.Mute,
                                  group.Volume));
    return groups;
}

// In the mixed case the first "Sound" and "Silent" survive, and the other twelve entries are
// dropped with one error each. The boundaries show there: zero agents and zero volume are allowed,
// while 1.5 and -0.1 lie outside the volume range. A missing section is normal and logs nothing,
// but a section or group list of the wrong JSON kind counts as one error for the whole.
const SoundSettingsCase kSoundSettings[] = {
    {"AllKeys",
     R"({"SoundComponent": {"SoundGroups": [{"Name": "Music", "SoundAgentCount": 2,
         "AvoidBeingReplacedBySamePriority": true, "Mute": true, "Volume": 0.5}]}})",
     {"Music:2:avoid:mute:5"},
     0},
    {"AbsentKeysTakeTheDefaults", R"({"SoundComponent": {"SoundGroups": [{"Name": "Sound"}]}})", {"Sound:1:-:-:10"}, 0},
    {"NoSectionMakesNoGroup", R"({"EntityComponent": {}})", {}, 0},
    {"BadEntriesAreLeftOutAndTheRestKept",
     R"({"SoundComponent": {"SoundGroups": [
         {"Name": "Sound"}, {"Name": "Sound", "SoundAgentCount": 2}, {"SoundAgentCount": 2}, {"Name": ""}, 7,
         {"Name": "Minus", "SoundAgentCount": -1}, {"Name": "Many", "SoundAgentCount": 100000},
         {"Name": "Half", "SoundAgentCount": 1.5}, {"Name": "Flag", "Mute": "yes"},
         {"Name": "Avoid", "AvoidBeingReplacedBySamePriority": 1}, {"Name": "Loud", "Volume": 1.5},
         {"Name": "Quiet", "Volume": -0.1}, {"Name": "Text", "Volume": "full"},
         {"Name": "Silent", "SoundAgentCount": 0, "Volume": 0}]}})",
     {"Sound:1:-:-:10", "Silent:0:-:-:0"},
     12},
    {"ASectionThatIsNoObject", R"({"SoundComponent": []})", {}, 1},
    {"GroupsThatAreNoArray", R"({"SoundComponent": {"SoundGroups": {"Name": "Sound"}}})", {}, 1},
    {"NotJson", "{", {}, 1},
};

class SoundComponentSettingsRead : public ::testing::TestWithParam<SoundSettingsCase> {};

TEST_P(SoundComponentSettingsRead, ReadsTheGroupsAndLeavesOutBadOnes) {
    const SoundSettingsCase& c = GetParam();
    // Reading settings needs no component, but the world must exist beforehand because it captures
    // the log.
    engine::testing::World world;
    EXPECT_EQ(Describe(SoundComponentSettings::Read(c.Text, "test")), c.Groups);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), c.Errors);
}

INSTANTIATE_TEST_SUITE_P(Settings, SoundComponentSettingsRead, ::testing::ValuesIn(kSoundSettings),
                         [](const auto& info) { return std::string(info.param.Name); });

// Describes the groups that really exist in a component, so they can be compared with what a
// configuration asked for.
std::vector<std::string> Describe(const SoundComponent& sound) {
    std::vector<std::string> groups;
    for (const auto& group : sound.GetAllSoundGroups())
        groups.push_back(Describe(group->Name(), group->SoundAgentCount(), group->AvoidBeingReplacedBySamePriority(),
                                  group->Mute(), group->Volume()));
    return groups;
}

// Leaves the configured settings in place, unlike SoundComponentTest, so that the first step makes
// groups from them. Tests here decide what happens before that step.
class SoundComponentStart : public ::testing::Test {
protected:
    SoundComponentStart() {
        engine::Scene::Reset();
        AudioLog::Reset();
        sound->SetSoundAssetLoader(loader);
    }
    ~SoundComponentStart() override {
        engine::Scene::Reset();
        AudioLog::Reset();
    }

    // Must come first: members are initialized in this order, and the next one asks the framework
    // for a component that the world has created.
    engine::testing::World world{engine::testing::WorldOptions{.CreateComponents = true}};
    std::shared_ptr<SoundComponent> sound = Framework::Get<SoundComponent>();
    std::shared_ptr<FakeSoundAssetLoader> loader = std::make_shared<FakeSoundAssetLoader>();
};

TEST_F(SoundComponentStart, TheShippedConfigurationMakesTheGroupsTheGameNamesAndTheirSoundsReachAnAgent) {
    SoundEvents events;
    // Requested before the first step, when the configured groups do not exist yet. The request is
    // not kept until they do; it fails with SoundGroupNotExist.
    const int early = sound->PlaySound("Assets/GameMain/Sounds/Early.wav", "Sound");
    world.Step();

    // One agent for music, eight for sounds and four for the interface, all unmuted and at full
    // volume. Eight agents end at index 7, which the next check looks up.
    EXPECT_THAT(Describe(*sound), ElementsAre("Music:1:-:-:10", "Sound:8:-:-:10", "UISound:4:-:-:10"));
    EXPECT_TRUE(engine::GameObject::Find("Sound Instances/Sound Group - Sound/Sound Agent - Sound - 7"));
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
    // Before the start there was no group to play in.
    ASSERT_TRUE(events.For(early));
    EXPECT_EQ(events.For(early)->ErrorCode, PlaySoundErrorCode::SoundGroupNotExist);

    for (const char* group : {"Music", "Sound", "UISound"}) {
        // The file is named after the group, so the clip name in the log also proves that the
        // right request was answered.
        const int serialId = sound->PlaySound(std::string("Assets/GameMain/Sounds/") + group + ".wav", group);
        loader->Succeed();
        const auto agent = sound->GetSoundGroup(group)->FindSoundAgent(serialId);
        ASSERT_TRUE(agent) << group;
        EXPECT_TRUE(agent->AudioSource()->isPlaying()) << group;
        EXPECT_EQ(AudioLog::Entries().back().Event, AudioEvent::Play) << group;
        EXPECT_EQ(AudioLog::Entries().back().ClipName, group);
    }
}

TEST_F(SoundComponentStart, GivenSettingsReplaceTheConfigurationAndKeepGroupsAlreadyMade) {
    // Made by hand before the start, with fewer agents than the settings below ask for.
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 2));
    SoundComponentSettings settings;
    settings.SoundGroups = {{"Sound", 6, false, false, 1.0f}, {"Voice", 3, true, true, 0.4f}};
    sound->SetSettings(settings);
    world.Step();

    // "Sound" keeps its two agents rather than the six configured, and the clash is not an error,
    // unlike a second AddSoundGroup with the same name. "Voice" is new and takes its values from
    // the settings.
    EXPECT_THAT(Describe(*sound), ElementsAre("Sound:2:-:-:10", "Voice:3:avoid:mute:4"));
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

// ---------------------------------------------------------------------------------------------------------------
// Playing

TEST_F(SoundComponentTest, SoundLoadsThenPlaysAndAnnouncesItsAgent) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 2));
    PlaySoundParams params;
    params.Loop = true;
    params.Pitch = 1.5f;
    params.VolumeInSoundGroup = 0.5f;

    // The tag is passed as a std::string because std::any remembers the exact type; a bare literal
    // would be stored as a character pointer and the any_cast below would throw.
    const int first = sound->PlaySound("Assets/GameMain/Sounds/Click.wav", "Sound", 30, params, std::string("tag"));
    const int second = sound->PlaySound("Assets/GameMain/Sounds/Pop.wav", "Sound");

    // Serial ids count up from 1, and they are given out before the clip is loaded.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(sound->IsLoadingSound(first));
    EXPECT_THAT(sound->GetAllLoadingSoundSerialIds(), ElementsAre(1, 2));
    ASSERT_EQ(loader->Requests.size(), 2u);
    EXPECT_EQ(loader->Requests[0].Name, "Assets/GameMain/Sounds/Click.wav");
    EXPECT_EQ(loader->Requests[0].Priority, 30);
    // Nothing may sound while the clips are still loading.
    EXPECT_TRUE(AudioLog::Entries().empty());

    // Answers the first request alone, so "Pop" goes on loading and the log holds a single entry.
    loader->Succeed();

    EXPECT_FALSE(sound->IsLoadingSound(first));
    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    const engine::AudioLogEntry& played = AudioLog::Entries()[0];
    EXPECT_EQ(played.Event, AudioEvent::Play);
    EXPECT_EQ(played.ClipName, "Click");
    // The group was added at its default full volume, so the sound's own 0.5 arrives unchanged.
    EXPECT_FLOAT_EQ(played.Volume, 0.5f);
    EXPECT_FLOAT_EQ(played.Pitch, 1.5f);
    EXPECT_TRUE(played.Loop);

    // Created after the clip has started and still receives the event, because events wait for the
    // next step instead of firing inside the loader's answer.
    SoundEvents events;
    world.Step();
    ASSERT_EQ(events.All().size(), 1u);
    const SoundEvents::Outcome& outcome = events.All()[0];
    EXPECT_TRUE(outcome.Success);
    EXPECT_EQ(outcome.SerialId, first);
    EXPECT_EQ(outcome.SoundAssetName, "Assets/GameMain/Sounds/Click.wav");
    EXPECT_EQ(std::any_cast<std::string>(outcome.UserData), "tag");
    EXPECT_TRUE(outcome.SenderIsSoundComponent);
    ASSERT_TRUE(outcome.Agent);
    // The agent in the event is still playing this serial id, so a handler can use it to adjust
    // the sound.
    EXPECT_EQ(outcome.Agent->SerialId(), first);
    EXPECT_TRUE(outcome.Agent->IsPlaying());
}

TEST_F(SoundComponentTest, StartPositionOfTheParametersIsWhereTheClipStarts) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));
    PlaySoundParams params;
    // An offset into the clip, in seconds. It is checked before any step, so the source has not
    // moved on from it.
    params.Time = 2.5f;

    const int serialId = PlayLoaded("Long", "Sound", params);

    EXPECT_FLOAT_EQ(SourceOf(serialId).time(), 2.5f);
}

// The first four fields are what is set on the group and on the sound; the last two are what the
// source must end up with.
struct VolumeCase {
    float GroupVolume;
    bool GroupMute;
    float VolumeInGroup;
    bool MuteInGroup;
    float Volume;
    bool Mute;
};

class SoundComponentVolume : public SoundComponentTest, public ::testing::WithParamInterface<VolumeCase> {};

// The source's volume is the product of both volumes, 0.5 * 0.8 = 0.4, and it is muted when either
// side is. Muting leaves the volume alone: the muted sound at 0.3 still reports 0.3.
TEST_P(SoundComponentVolume, SourceTakesGroupTimesSoundVolumeAndEitherMute) {
    const VolumeCase& c = GetParam();
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1, false, c.GroupMute, c.GroupVolume));
    PlaySoundParams params;
    params.VolumeInSoundGroup = c.VolumeInGroup;
    params.MuteInSoundGroup = c.MuteInGroup;

    const int serialId = PlayLoaded("Click", "Sound", params);

    EXPECT_FLOAT_EQ(SourceOf(serialId).volume(), c.Volume);
    EXPECT_EQ(SourceOf(serialId).mute(), c.Mute);
}

// In the last row the group asks for 2.0 and the source gets 0.5. The group's volume is thus
// limited to 1 before the product is formed; limiting the product of 2.0 * 0.5 would have given 1.
INSTANTIATE_TEST_SUITE_P(Cases, SoundComponentVolume,
                         ::testing::Values(VolumeCase{1.0f, false, 1.0f, false, 1.0f, false},
                                           VolumeCase{0.5f, false, 0.8f, false, 0.4f, false},
                                           VolumeCase{0.0f, false, 1.0f, false, 0.0f, false},
                                           VolumeCase{1.0f, true, 1.0f, false, 1.0f, true},
                                           VolumeCase{1.0f, false, 0.3f, true, 0.3f, true},
                                           VolumeCase{2.0f, false, 0.5f, false, 0.5f, false}),
                         [](const auto& info) {
                             const VolumeCase& c = info.param;
                             // Test names may not contain a decimal point, so volumes are written
                             // as rounded percentages. The second row becomes "Group50_InGroup80".
                             const auto percent = [](float v) {
                                 return std::to_string(static_cast<int>(v * 100.0f + 0.5f));
                             };
                             return "Group" + percent(c.GroupVolume) + (c.GroupMute ? "Muted" : "") + "_InGroup" +
                                    percent(c.VolumeInGroup) + (c.MuteInGroup ? "Muted" : "");
                         });

TEST_F(SoundComponentTest, GroupMuteAndVolumeReachSoundsThatAlreadyPlay) {
    ASSERT_TRUE(sound->AddSoundGroup("Music", 2));
    PlaySoundParams params;
    params.VolumeInSoundGroup = 0.8f;
    const int first = PlayLoaded("Theme", "Music", params);
    const int second = PlayLoaded("Other", "Music");
    const auto group = sound->GetSoundGroup("Music");

    // Changed after both sounds have started, so the group has to push the new values to its
    // agents. The first sound goes from 0.8 to 0.8 * 0.5 = 0.4 and the second from 1 to 0.5, which
    // shows that each keeps its own volume as a factor.
    group->SetVolume(0.5f);
    group->SetMute(true);

    EXPECT_FLOAT_EQ(SourceOf(first).volume(), 0.4f);
    EXPECT_FLOAT_EQ(SourceOf(second).volume(), 0.5f);
    EXPECT_TRUE(SourceOf(first).mute());
    EXPECT_TRUE(SourceOf(second).mute());

    // Unmuting works because neither sound is muted in its own right.
    group->SetMute(false);
    EXPECT_FALSE(SourceOf(first).mute());
}

TEST_F(SoundComponentTest, GroupOutputIsTheAgentsOutput) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));
    const int serialId = PlayLoaded("Click", "Sound");
    auto mixer = std::make_shared<engine::AudioMixerGroup>("Effects");

    // Set while the sound plays, so the existing source has to take the new output, not just later
    // ones.
    sound->GetSoundGroup("Sound")->SetAudioMixerGroup(mixer);

    EXPECT_EQ(SourceOf(serialId).outputAudioMixerGroup(), mixer);
}

// ---------------------------------------------------------------------------------------------------------------
// Stop, pause and resume by serial id

enum class Op { Answer, Stop, Pause, Resume, StopAllLoading, StopAllLoaded };

// One step of a scripted case. SerialId has no meaning for Answer and the two StopAll operations,
// which leave it at 0.
struct Action {
    Op What;
    int SerialId = 0;
    bool Answer = true; // the component's answer, for Stop, Pause and Resume
};

struct ControlCase {
    const char* Name;
    int Sounds; // played before the actions, none answered yet
    std::vector<Action> Actions;
    // The audio events expected in order, in the notation of Events.
    std::vector<std::string> Log;
    // The clips given back to the loader, in order. A clip that is still playing or paused at the
    // end must not be listed.
    std::vector<std::string> Unloaded;
};

class SoundComponentControl : public SoundComponentTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(SoundComponentControl, ActsOnTheSoundOfTheSerialId) {
    const ControlCase& c = GetParam();
    // Three agents are more than the sounds of any case, so no sound is refused or replaced and
    // the outcome depends on the actions alone.
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 3));
    for (int i = 0; i < c.Sounds; ++i)
        sound->PlaySound("S" + std::to_string(i + 1) + ".wav", "Sound");

    for (const Action& action : c.Actions) {
        switch (action.What) {
        case Op::Answer:
            // Delivers the oldest waiting clip, including one whose sound was stopped in the
            // meantime.
            loader->Succeed();
            break;
        case Op::Stop:
            EXPECT_EQ(sound->StopSound(action.SerialId), action.Answer) << "stop " << action.SerialId;
            break;
        case Op::Pause:
            EXPECT_EQ(sound->PauseSound(action.SerialId), action.Answer) << "pause " << action.SerialId;
            break;
        case Op::Resume:
            EXPECT_EQ(sound->ResumeSound(action.SerialId), action.Answer) << "resume " << action.SerialId;
            break;
        case Op::StopAllLoading:
            sound->StopAllLoadingSounds();
            break;
        case Op::StopAllLoaded:
            sound->StopAllLoadedSounds();
            break;
        }
    }

    EXPECT_EQ(Events(), c.Log);
    EXPECT_EQ(loader->Unloaded, c.Unloaded);
}

// In StopWhileLoadingDropsTheClip the pause answers false because nothing plays yet, and the stop
// answers true although no agent is involved. The clip still arrives with the next Answer; it is
// given back unplayed, so the log stays empty while S1 is unloaded. The two StopAll cases show
// that loading and loaded sounds are separate sets: stopping one leaves the other to go on.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundComponentControl,
    ::testing::Values(
        ControlCase{
            "StopPlaying", 1, {{Op::Answer}, {Op::Stop, 1}, {Op::Stop, 1, false}}, {"Play S1", "Stop S1"}, {"S1"}},
        ControlCase{"PauseThenResume",
                    1,
                    {{Op::Answer}, {Op::Pause, 1}, {Op::Resume, 1}, {Op::Stop, 1}},
                    {"Play S1", "Pause S1", "UnPause S1", "Stop S1"},
                    {"S1"}},
        ControlCase{"UnknownSerialIds",
                    1,
                    {{Op::Answer}, {Op::Stop, 9, false}, {Op::Pause, 9, false}, {Op::Resume, 9, false}},
                    {"Play S1"},
                    {}},
        ControlCase{"OnlyTheGivenSound",
                    2,
                    {{Op::Answer}, {Op::Answer}, {Op::Stop, 2}, {Op::Pause, 1}},
                    {"Play S1", "Play S2", "Stop S2", "Pause S1"},
                    {"S2"}},
        ControlCase{"StopWhileLoadingDropsTheClip",
                    1,
                    {{Op::Pause, 1, false}, {Op::Stop, 1}, {Op::Answer}, {Op::Stop, 1, false}},
                    {},
                    {"S1"}},
        ControlCase{"StopAllLoadingLeavesPlayingSounds",
                    2,
                    {{Op::Answer}, {Op::StopAllLoading}, {Op::Answer}},
                    {"Play S1"},
                    {"S2"}},
        ControlCase{"StopAllLoadedLeavesLoadingSounds",
                    2,
                    {{Op::Answer}, {Op::StopAllLoaded}, {Op::Answer}},
                    {"Play S1", "Stop S1", "Play S2"},
                    {"S1"}}),
    [](const ::testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.Name); });

TEST_F(SoundComponentTest, StopWhileLoadingFiresNoEvent) {
    SoundEvents events;
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));
    const int serialId = sound->PlaySound("Click.wav", "Sound");
    // A cancelled load is neither a success nor a failure, so the late clip below must not bring
    // about an event of either kind.
    ASSERT_TRUE(sound->StopSound(serialId));

    loader->Succeed();
    world.Step();

    EXPECT_TRUE(events.All().empty());
    EXPECT_FALSE(sound->IsLoadingSound(serialId));
}

TEST_F(SoundComponentTest, SoundThatEndsFreesItsAgent) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));
    // Sets the length of the clip the fake loader hands out under this name, in seconds. It has to
    // be set before the sound is loaded.
    loader->Lengths["Short"] = 0.5f;
    const int serialId = PlayLoaded("Short", "Sound");
    // Looked up while the sound plays, since a finished sound can no longer be found by its serial
    // id. The pointer is kept to check the same agent afterwards.
    const auto agent = sound->GetSoundGroup("Sound")->FindSoundAgent(serialId);
    ASSERT_TRUE(agent);

    // A little longer than the 0.5 second clip, so the end is passed whatever the size of a step.
    // The log then says "End" rather than "Stop", and the clip is given back without any call.
    world.RunFor(0.6f);

    EXPECT_THAT(Events(), ElementsAre("Play Short", "End Short"));
    EXPECT_TRUE(agent->IsFree());
    EXPECT_FALSE(sound->StopSound(serialId));
    EXPECT_THAT(loader->Unloaded, ElementsAre("Short"));
}

TEST_F(SoundComponentTest, LoopedSoundKeepsItsAgent) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));
    loader->Lengths["Loop"] = 0.5f;
    PlaySoundParams params;
    params.Loop = true;
    const int serialId = PlayLoaded("Loop", "Sound", params);

    // Four times the clip's length: a looped sound must not be taken for a finished one when it
    // starts over.
    world.RunFor(2.0f);

    EXPECT_TRUE(SourceOf(serialId).isPlaying());
    EXPECT_TRUE(loader->Unloaded.empty());
}

TEST_F(SoundComponentTest, PausedSoundKeepsItsAgent) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));
    loader->Lengths["Short"] = 0.5f;
    const int serialId = PlayLoaded("Short", "Sound");
    ASSERT_TRUE(sound->PauseSound(serialId));

    // Twice the clip's length. A paused source is not playing, and the component must not mistake
    // that for the end of the sound and free the agent.
    world.RunFor(1.0f);

    EXPECT_TRUE(sound->ResumeSound(serialId));
    EXPECT_TRUE(SourceOf(serialId).isPlaying());
    EXPECT_TRUE(loader->Unloaded.empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Fades

TEST_F(SoundComponentTest, FadeInRisesFromSilenceOverItsSeconds) {
    // The group's volume of 0.5 is the target of the fade, so the fade works on the sound's share
    // and is multiplied by the group's: halfway through, 0.5 * 0.5 = 0.25.
    ASSERT_TRUE(sound->AddSoundGroup("Music", 1, false, false, 0.5f));
    PlaySoundParams params;
    params.FadeInSeconds = 1.0f;
    params.Loop = true;

    const int serialId = PlayLoaded("Theme", "Music", params);

    // The volume is already 0 when the source starts; setting it on the first update would let a
    // moment of full volume through.
    EXPECT_FLOAT_EQ(AudioLog::Entries().at(0).Volume, 0.0f);
    world.RunFor(0.5f);
    // The tolerance allows for time advancing in whole steps, which need not land exactly on half
    // a second.
    EXPECT_NEAR(SourceOf(serialId).volume(), 0.25f, 0.01f);
    // Brings the total to 1.1 seconds, past the end of the fade, so the exact final value can be
    // expected.
    world.RunFor(0.6f);
    EXPECT_FLOAT_EQ(SourceOf(serialId).volume(), 0.5f);
}

TEST_F(SoundComponentTest, StopWithFadeOutStopsAtTheEndOfTheFade) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));
    const int serialId = PlayLoaded("Theme", "Sound");

    // Answers true at once although the sound goes on: the real stop comes when the fade has
    // ended, as the missing "Stop" entry at half time shows.
    ASSERT_TRUE(sound->StopSound(serialId, 1.0f));
    world.RunFor(0.5f);

    EXPECT_NEAR(SourceOf(serialId).volume(), 0.5f, 0.01f);
    EXPECT_THAT(Events(), ElementsAre("Play Theme"));

    world.RunFor(0.6f);
    EXPECT_THAT(Events(), ElementsAre("Play Theme", "Stop Theme"));
    // The agent was freed at the end of the fade, so the id is no longer known.
    EXPECT_FALSE(sound->StopSound(serialId));
}

TEST_F(SoundComponentTest, PauseWithFadeOutHoldsTheSoundSilentUntilResumed) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));
    const int serialId = PlayLoaded("Theme", "Sound");

    // The source is paused after the fade of 0.5 seconds, not when the call is made.
    ASSERT_TRUE(sound->PauseSound(serialId, 0.5f));
    world.RunFor(0.6f);
    EXPECT_THAT(Events(), ElementsAre("Play Theme", "Pause Theme"));

    ASSERT_TRUE(sound->ResumeSound(serialId, 1.0f));
    // The fade out left the volume at 0, and resuming starts from there. The volume then climbs
    // back to 1, so the original level was not lost to the fade.
    EXPECT_FLOAT_EQ(SourceOf(serialId).volume(), 0.0f);
    world.RunFor(1.1f);
    EXPECT_FLOAT_EQ(SourceOf(serialId).volume(), 1.0f);
}

// ---------------------------------------------------------------------------------------------------------------
// Failures

TEST_F(SoundComponentTest, SoundOfNoGroupFails) {
    SoundEvents events;
    // The failure is known immediately, yet a serial id is returned and the error arrives as an
    // event on the next step. Callers thus handle it in the same place as a failed load.
    const int serialId = sound->PlaySound("Click.wav", "Missing", 0, {}, 7);
    world.Step();

    ASSERT_EQ(events.All().size(), 1u);
    const SoundEvents::Outcome& outcome = events.All()[0];
    EXPECT_FALSE(outcome.Success);
    EXPECT_EQ(outcome.SerialId, serialId);
    EXPECT_EQ(outcome.ErrorCode, PlaySoundErrorCode::SoundGroupNotExist);
    EXPECT_EQ(outcome.SoundGroupName, "Missing");
    EXPECT_EQ(std::any_cast<int>(outcome.UserData), 7);
    // The group is checked before loading, so no clip is requested that could not be played.
    EXPECT_TRUE(loader->Requests.empty());
    EXPECT_FALSE(sound->IsLoadingSound(serialId));
}

TEST_F(SoundComponentTest, SoundOfAGroupWithoutAgentsFails) {
    SoundEvents events;
    ASSERT_TRUE(sound->AddSoundGroup("Empty", 0));
    sound->PlaySound("Click.wav", "Empty");
    world.Step();

    ASSERT_EQ(events.All().size(), 1u);
    // Distinct from a missing group, and also found before anything is loaded.
    EXPECT_EQ(events.All()[0].ErrorCode, PlaySoundErrorCode::SoundGroupHasNoAgent);
    EXPECT_TRUE(loader->Requests.empty());
}

TEST_F(SoundComponentTest, ClipThatFailsToLoadFails) {
    SoundEvents events;
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));
    const int serialId = sound->PlaySound("Missing.wav", "Sound");

    // The loader's text is passed on inside the event's message and the asset is named in a
    // warning, so a failed sound can be traced even when no one listens for the event.
    loader->Fail("NotExist: no such file");
    world.Step();

    ASSERT_EQ(events.All().size(), 1u);
    const SoundEvents::Outcome& outcome = events.All()[0];
    EXPECT_EQ(outcome.SerialId, serialId);
    EXPECT_EQ(outcome.ErrorCode, PlaySoundErrorCode::LoadAssetFailure);
    EXPECT_THAT(outcome.ErrorMessage, HasSubstr("no such file"));
    EXPECT_THAT(outcome.SoundAssetName, "Missing.wav");
    // A failed request has to leave the loading list, or the sound would count as loading for
    // good.
    EXPECT_FALSE(sound->IsLoadingSound(serialId));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "Missing.wav"));
    EXPECT_TRUE(AudioLog::Entries().empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Busy agents

struct ReplaceCase {
    int PlayingPriority;
    int NewPriority;
    bool AvoidSamePriority;
    // Whether the new sound takes over the agent; if not, it is the one that is dropped.
    bool Replaced;
};

class SoundComponentReplace : public SoundComponentTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(SoundComponentReplace, BusyAgentGoesToAMoreImportantSound) {
    const ReplaceCase& c = GetParam();
    SoundEvents events;
    // A single agent, so the second sound has no free one and must compete for it.
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1, c.AvoidSamePriority));
    PlaySoundParams first;
    first.Priority = c.PlayingPriority;
    PlaySoundParams second;
    second.Priority = c.NewPriority;
    const int old = PlayLoaded("Old", "Sound", first);

    // The decision falls when the clip arrives, not when the sound is requested. That is why a
    // refused sound has loaded its clip and has to give it back, as the branch below checks.
    const int fresh = PlayLoaded("New", "Sound", second);
    world.Step();

    // On a replacement the old sound is stopped before the new one starts, and its clip is given
    // back. On a refusal the old sound plays on and the log shows no trace of the new one.
    if (c.Replaced) {
        EXPECT_THAT(Events(), ElementsAre("Play Old", "Stop Old", "Play New"));
        EXPECT_FALSE(sound->StopSound(old));
        EXPECT_THAT(loader->Unloaded, ElementsAre("Old"));
        ASSERT_TRUE(events.For(fresh));
        EXPECT_TRUE(events.For(fresh)->Success);
    } else {
        EXPECT_THAT(Events(), ElementsAre("Play Old"));
        EXPECT_THAT(loader->Unloaded, ElementsAre("New"));
        ASSERT_TRUE(events.For(fresh));
        EXPECT_EQ(events.For(fresh)->ErrorCode, PlaySoundErrorCode::IgnoredDueToLowPriority);
        EXPECT_TRUE(SourceOf(old).isPlaying());
    }
}

// A higher number wins. Equal priorities replace as well, unless the group avoids it: {0, 0,
// false} takes the agent and {0, 0, true} does not. That setting has no effect on a truly higher
// priority, as {0, 1, true} shows.
INSTANTIATE_TEST_SUITE_P(Cases, SoundComponentReplace,
                         ::testing::Values(ReplaceCase{0, 1, false, true}, ReplaceCase{0, 1, true, true},
                                           ReplaceCase{1, 0, false, false}, ReplaceCase{0, 0, false, true},
                                           ReplaceCase{0, 0, true, false}, ReplaceCase{64, 0, false, false}),
                         [](const auto& info) {
                             const ReplaceCase& c = info.param;
                             return "Playing" + std::to_string(c.PlayingPriority) + "_New" +
                                    std::to_string(c.NewPriority) + (c.AvoidSamePriority ? "_AvoidSame" : "");
                         });

TEST_F(SoundComponentTest, LowestPriorityThenOldestSoundIsReplacedFirst) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 3));
    PlaySoundParams low;
    PlaySoundParams high;
    high.Priority = 5;
    // The oldest sound but with high priority, so age alone would pick it; it has to survive both
    // replacements.
    PlayLoaded("A", "Sound", high);
    const int b = PlayLoaded("B", "Sound", low);
    const int c = PlayLoaded("C", "Sound", low);

    // D finds B and C at the lowest priority and takes the agent of B, the older one. E then finds
    // C alone at that priority and takes its agent.
    const int d = PlayLoaded("D", "Sound", high);
    const int e = PlayLoaded("E", "Sound", high);

    EXPECT_THAT(loader->Unloaded, ElementsAre("B", "C"));
    EXPECT_FALSE(sound->StopSound(b));
    EXPECT_FALSE(sound->StopSound(c));
    EXPECT_TRUE(sound->StopSound(d));
    EXPECT_TRUE(sound->StopSound(e));
}

// Two sounds of equal priority with two agents: the second must go to the idle agent, and no clip
// may come back.
TEST_F(SoundComponentTest, FreeAgentIsTakenBeforeAnyIsReplaced) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 2));
    const int a = PlayLoaded("A", "Sound");
    const int b = PlayLoaded("B", "Sound");

    EXPECT_TRUE(SourceOf(a).isPlaying());
    EXPECT_TRUE(SourceOf(b).isPlaying());
    EXPECT_TRUE(loader->Unloaded.empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Shutdown

TEST_F(SoundComponentTest, ShutdownGivesBackEveryClipAndRemovesItsObjects) {
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 2));
    PlayLoaded("A", "Sound");
    PlayLoaded("B", "Sound");
    // Left loading on purpose, so that shutdown meets both playing sounds and a request that is
    // still open.
    sound->PlaySound("C.wav", "Sound");

    sound->Shutdown();
    // The answer arrives after the shutdown. The clip must still be accepted and given back,
    // otherwise C would stay in use; it is last in the list because it arrives last.
    loader->Succeed();
    world.Step();

    EXPECT_THAT(loader->Unloaded, ElementsAre("A", "B", "C"));
    EXPECT_EQ(sound->SoundGroupCount(), 0);
    EXPECT_FALSE(engine::GameObject::Find("Sound Instances"));
}

// ---------------------------------------------------------------------------------------------------------------
// Through the resource component

class SoundComponentResourceTest : public ::testing::Test {
protected:
    // Options fills in root while world is being constructed, which works because root is
    // declared, and so constructed, before world. Swapping the two members would assign to a path
    // that does not exist yet.
    SoundComponentResourceTest() : world(Options(root)) {
        engine::Scene::Reset();
        AudioLog::Reset();
        sound = Framework::Get<SoundComponent>();
    }
    ~SoundComponentResourceTest() override {
        engine::Scene::Reset();
        AudioLog::Reset();
        std::error_code ec;
        // The form with an error code does not throw, which matters in a destructor: a folder that
        // can not be removed must not end the test run.
        std::filesystem::remove_all(root, ec);
    }

    // A content tree with one clip: a WAV header that declares one second of 8 kHz mono 8-bit samples, which is all
    // a clip needs.
    static engine::testing::WorldOptions Options(std::filesystem::path& root) {
        // mkdtemp replaces the X characters in place with a unique ending and creates the folder,
        // so it needs a writable string, and the real name is known only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa-sound-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Can not create a temporary content folder.");
        root = pattern;
        std::filesystem::create_directories(root / "Sounds");
        const std::uint8_t header[] = {'R', 'I', 'F', 'F', 0x64, 0x1F, 0,   0,   'W', 'A',  'V',  'E',  'f', 'm',  't',
                                       ' ', 16,  0,   0,   0,    1,    0,   1,   0,   0x40, 0x1F, 0,    0,   0x40, 0x1F,
                                       0,   0,   1,   0,   8,    0,    'd', 'a', 't', 'a',  0x40, 0x1F, 0,   0};
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the world starts with this content root.
        std::ofstream(root / "Sounds" / "Click.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(header), sizeof(header));
        return engine::testing::WorldOptions{.ContentRoot = root, .CreateComponents = true};
    }

    // Must stay above world; see the constructor.
    std::filesystem::path root;
    engine::testing::World world;
    std::shared_ptr<SoundComponent> sound;
};

TEST_F(SoundComponentResourceTest, ClipOfTheContentTreePlays) {
    SoundEvents events;
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));

    const int serialId = sound->PlaySound("Assets/GameMain/Sounds/Click.wav", "Sound");

    // A real load takes an unknown number of steps, so the test waits for the event rather than
    // stepping once as with the fake loader.
    ASSERT_TRUE(world.RunUntil([&] { return events.For(serialId) != nullptr; }));
    EXPECT_TRUE(events.For(serialId)->Success);
    ASSERT_FALSE(AudioLog::Entries().empty());
    EXPECT_EQ(AudioLog::Entries()[0].Event, AudioEvent::Play);
    const auto resource = Framework::Get<ResourceComponent>();
    // Asks for the pool's entry under the same asset name, and keeps it so that the use count can
    // be read again after the sound has stopped.
    const auto clip = resource->GetAssetObject("Assets/GameMain/Sounds/Click.wav");
    ASSERT_TRUE(clip);
    // One use belongs to the playing sound. Stopping it brings the count to 0 without a step in
    // between, so the clip is given back within StopSound.
    EXPECT_EQ(clip->SpawnCount(), 1);

    ASSERT_TRUE(sound->StopSound(serialId));
    EXPECT_EQ(clip->SpawnCount(), 0);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SoundComponentResourceTest, MissingClipFiresTheFailureEvent) {
    SoundEvents events;
    ASSERT_TRUE(sound->AddSoundGroup("Sound", 1));

    const int serialId = sound->PlaySound("Assets/GameMain/Sounds/Missing.wav", "Sound");

    ASSERT_TRUE(world.RunUntil([&] { return events.For(serialId) != nullptr; }));
    // The resource component's own failure ends in the same error code as the fake loader's, so
    // listeners need not know where clips come from.
    EXPECT_EQ(events.For(serialId)->ErrorCode, PlaySoundErrorCode::LoadAssetFailure);
    EXPECT_TRUE(AudioLog::Entries().empty());
    EXPECT_FALSE(sound->IsLoadingSound(serialId));
}

} // namespace
