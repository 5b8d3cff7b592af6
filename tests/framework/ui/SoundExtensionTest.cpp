/*
 * Runs the sound functions against the game's own setup and checks what reaches the agents, the
 * audio log, the warnings and the stored settings. Sounds are mostly chosen by table id: the row
 * gives clip and volume and decides whether the play counts as music, and a mute setting can
 * refuse it before anything loads. Clips arrive later than the call, so a test settles before it
 * looks at the agent of the returned serial id. The current music is remembered in static members.
 * The last tests play through an audio source the caller owns, where loaded clips are kept by
 * name.
 */
#include "framework/ui/SoundExtension.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaGameEntryBase.h"
#include "tests/framework/core/SettingsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::AudioEvent;
using engine::AudioLog;
using engine::appfw::SoundComponent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kBGM1 = static_cast<int>(SoundType::BGM1);

// The game's sound setup: the groups, the sound table loaded from the content tree, the settings store in its file.
class SoundExtensionTest : public SettingsWorldTest {
protected:
    SoundExtensionTest() {
        // Scene and audio log are shared by the whole process, so what an earlier test left is
        // dropped before the entry starts.
        engine::Scene::Reset();
        AudioLog::Reset();
        StartEntry(engine::appfw::SceneConfigLoader::LoadFirstScene());
        sound = VexaGameEntryBase::Sound();
        sound->AddSoundGroup(SoundExtension::MusicGroupName, 1);
        sound->AddSoundGroup(SoundExtension::SoundGroupName, 4);
        sound->AddSoundGroup(SoundExtension::UISoundGroupName, 2);

        // The row type has to be registered before the load, since the call below names the table
        // only as text.
        DataTableExtension::RegisterDataRowType<VexaSoundInfo>("VexaDemo.VexaSoundInfo, VexaGame");
        DataTableExtension::LoadDataTable(*VexaGameEntryBase::DataTable(), "SoundInfo",
                                          VexaAssetUtility::GetDataTableAsset("SoundInfo", VexaLoadType::Text), {});
        // The table arrives over later frames, and the lookup gives null until then.
        world.RunUntil([this] { return Table() && Table()->Count() > 0; }, 1.0f);
        // Drops the messages from startup, so that a test counts only warnings of its own.
        Logs().Clear();
    }
    ~SoundExtensionTest() override {
        // These are static and would carry over into the next test.
        DataTableExtension::DataRowClassPrefixName.clear();
        DataTableExtension::ClearDataRowTypes();
        engine::Scene::Reset();
        AudioLog::Reset();
    }

    std::shared_ptr<engine::appfw::DataTable<VexaSoundInfo>> Table() const {
        return VexaGameEntryBase::DataTable()->GetDataTable<VexaSoundInfo>();
    }

    // Rows of the test's own, added before the first lookup copies the table.
    void AddRows(const std::string& text) { ASSERT_TRUE(Table()->ParseData(std::string_view(text))); }

    // Until every clip asked for has arrived and been announced.
    void Settle() {
        // Gives up after two seconds of world time. The assertion ends only this helper, so the
        // calling test goes on after a failure.
        ASSERT_TRUE(world.RunUntil([this] { return sound->GetAllLoadingSoundSerialIds().empty(); }, 2.0f));
        world.Step();
    }

    std::shared_ptr<engine::appfw::SoundAgent> MusicAgent() const {
        return sound->GetSoundGroup(SoundExtension::MusicGroupName)->GetAllSoundAgents().at(0);
    }

    // The agent of a serial id in any group.
    std::shared_ptr<engine::appfw::SoundAgent> AgentOf(int serialId) const {
        // Asks every group, because a serial id does not say where the sound ended up. Null means
        // that no agent holds it.
        for (const auto& group : sound->GetAllSoundGroups())
            if (auto agent = group->FindSoundAgent(serialId))
                return agent;
        return nullptr;
    }

    static int Count(AudioEvent event, const std::string& clip) {
        int count = 0;
        for (const auto& entry : AudioLog::Entries(event))
            count += entry.ClipName == clip ? 1 : 0;
        return count;
    }

    std::shared_ptr<SoundComponent> sound;
};

// ---------------------------------------------------------------------------------------------------------------
// The music state

enum class Op { PlayMusic, PlaySound, RestPlay, StopMusic, PauseMusic, ResumeSound, MuteMusic, UnmuteMusic, Settle };

struct MusicStep {
    Op What;
    // Read by PlayMusic and PlaySound alone; the other steps ignore it.
    int Id = kBGM1;
    // For the plays: whether a serial id is answered.
    std::optional<bool> Answers = std::nullopt;
};

enum class Agent { Free, Playing, Paused };

struct MusicCase {
    const char* Name;
    std::vector<MusicStep> Steps;
    // Whether a track is held, which stays true while it is paused.
    bool IsPlayingMusic;
    // The last music id accepted, or zero. An id refused by mute is not recorded, but one without
    // a row is, as the case with 99 shows.
    int MusicInfoId;
    Agent MusicAgentState;
    int Plays; // Play entries of the music clip
    float GroupVolume;
};

class SoundExtensionMusic : public SoundExtensionTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(SoundExtensionMusic, FollowsTheStateTable) {
    const MusicCase& c = GetParam();
    for (const MusicStep& step : c.Steps) {
        // Stays empty for steps that return nothing, so Answers has a meaning only for the three
        // plays.
        std::optional<int> answer;
        switch (step.What) {
        case Op::PlayMusic:
            answer = SoundExtension::PlayMusic(*sound, step.Id);
            break;
        case Op::PlaySound:
            answer = SoundExtension::PlaySound(*sound, step.Id);
            break;
        case Op::RestPlay:
            answer = SoundExtension::RestPlayMusic(*sound);
            break;
        case Op::StopMusic:
            SoundExtension::StopMusic(*sound);
            break;
        case Op::PauseMusic:
            SoundExtension::PauseMusic(*sound);
            break;
        case Op::ResumeSound:
            SoundExtension::ResumeSound(*sound);
            break;
        case Op::MuteMusic:
            SoundExtension::Mute(*sound, "Music", true);
            break;
        case Op::UnmuteMusic:
            SoundExtension::Mute(*sound, "Music", false);
            break;
        case Op::Settle:
            Settle();
            break;
        }
        if (step.Answers) {
            EXPECT_EQ(answer.has_value(), *step.Answers);
        }
    }

    EXPECT_EQ(SoundExtension::IsPlayingMusic(*sound), c.IsPlayingMusic);
    EXPECT_EQ(SoundExtension::sMusicInfoId, c.MusicInfoId);
    const auto agent = MusicAgent();
    // Asks for free first, so an agent without a sound is reported as free whatever its pause flag
    // says.
    const Agent state = agent->IsFree() ? Agent::Free : agent->IsPaused() ? Agent::Paused : Agent::Playing;
    EXPECT_EQ(state, c.MusicAgentState);
    // The agent must hold the very play that the extension remembers; a free agent holds none to
    // compare.
    if (c.IsPlayingMusic && state != Agent::Free) {
        EXPECT_EQ(agent->SerialId(), *SoundExtension::sMusicSerialId);
    }
    // Counts starts of the clip, which tells a restarted track, 2 starts, from one that merely
    // went on, 1.
    EXPECT_EQ(Count(AudioEvent::Play, "BGM1"), c.Plays);
    for (const auto& group : sound->GetAllSoundGroups()) {
        EXPECT_FLOAT_EQ(group->Volume(), c.GroupVolume) << group->Name();
    }
}

// The number of plays shows the rules best. Stopping during the load gives 0, because the play is
// cancelled before its clip arrives. Muting and unmuting a running track leaves 1, since mute only
// silences it. Playing the same track again, resuming after a pause and RestPlay each give 2, as
// each starts the clip anew. With id 99 the old track is stopped although the new one cannot
// start, so the id becomes 99, nothing is held and the count stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundExtensionMusic,
    ::testing::Values(
        MusicCase{"PlayMusicHoldsTheTrack",
                  {{Op::PlayMusic, kBGM1, true}, {Op::Settle}},
                  true,
                  kBGM1,
                  Agent::Playing,
                  1,
                  1.0f},
        MusicCase{"MusicRowOfPlaySoundPlaysAsMusic",
                  {{Op::PlaySound, kBGM1, true}, {Op::Settle}},
                  true,
                  kBGM1,
                  Agent::Playing,
                  1,
                  1.0f},
        MusicCase{
            "StopMusicForgetsIt", {{Op::PlayMusic}, {Op::Settle}, {Op::StopMusic}}, false, 0, Agent::Free, 1, 1.0f},
        MusicCase{"StopWhileLoadingPlaysNothing",
                  {{Op::PlayMusic}, {Op::StopMusic}, {Op::Settle}},
                  false,
                  0,
                  Agent::Free,
                  0,
                  1.0f},
        MusicCase{"MutedMusicDoesNotStart",
                  {{Op::MuteMusic}, {Op::PlayMusic, kBGM1, false}, {Op::Settle}},
                  false,
                  0,
                  Agent::Free,
                  0,
                  1.0f},
        MusicCase{"MutedMusicKeepsTheCurrentTrack",
                  {{Op::PlayMusic}, {Op::Settle}, {Op::MuteMusic}, {Op::PlayMusic, kBGM1, false}, {Op::Settle}},
                  true,
                  kBGM1,
                  Agent::Playing,
                  1,
                  1.0f},
        MusicCase{"UnmuteDoesNotRestart",
                  {{Op::PlayMusic}, {Op::Settle}, {Op::MuteMusic}, {Op::UnmuteMusic}},
                  true,
                  kBGM1,
                  Agent::Playing,
                  1,
                  1.0f},
        MusicCase{"MusicWithoutRowStopsTheOld",
                  {{Op::PlayMusic}, {Op::Settle}, {Op::PlayMusic, 99, false}, {Op::Settle}},
                  false,
                  99,
                  Agent::Free,
                  1,
                  1.0f},
        MusicCase{"SwitchingMusicReplacesIt",
                  {{Op::PlayMusic}, {Op::Settle}, {Op::PlayMusic, kBGM1, true}, {Op::Settle}},
                  true,
                  kBGM1,
                  Agent::Playing,
                  2,
                  1.0f},
        MusicCase{"PauseSilencesEveryGroup",
                  {{Op::PlayMusic}, {Op::Settle}, {Op::PauseMusic}},
                  true,
                  kBGM1,
                  Agent::Paused,
                  1,
                  0.0f},
        MusicCase{"ResumeRestartsFromTheStart",
                  {{Op::PlayMusic}, {Op::Settle}, {Op::PauseMusic}, {Op::ResumeSound}, {Op::Settle}},
                  true,
                  kBGM1,
                  Agent::Playing,
                  2,
                  1.0f},
        MusicCase{"ResumeWithoutMusicOnlyRestoresVolumes",
                  {{Op::PauseMusic}, {Op::ResumeSound}},
                  false,
                  0,
                  Agent::Free,
                  0,
                  1.0f},
        MusicCase{"RestPlayRestartsTheLastTrack",
                  {{Op::PlayMusic}, {Op::Settle}, {Op::RestPlay, 0, true}, {Op::Settle}},
                  true,
                  kBGM1,
                  Agent::Playing,
                  2,
                  1.0f}),
    [](const ::testing::TestParamInfo<MusicCase>& info) { return std::string(info.param.Name); });

TEST_F(SoundExtensionTest, MusicLoopsAtPriority64AndRisesOverOneSecond) {
    const auto serialId = SoundExtension::PlayMusic(*sound, kBGM1);
    Settle();

    const auto agent = AgentOf(*serialId);
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->SoundAssetName(), "Assets/GameMain/VexaResources/Sounds/BGM1.mp3");
    EXPECT_EQ(agent->Priority(), 64);
    EXPECT_TRUE(agent->Loop());
    EXPECT_FLOAT_EQ(agent->SpatialBlend(), 0.0f);
    // The row's volume is set as the target at once, while the agent's own volume rises towards
    // it, so the log has the first play at 0.
    EXPECT_FLOAT_EQ(agent->VolumeInSoundGroup(), 0.8f);
    EXPECT_FLOAT_EQ(AudioLog::Entries(AudioEvent::Play).at(0).Volume, 0.0f);
    // Runs just past the one-second rise, after which the volume has reached the row's 0.8.
    world.RunFor(1.1f);
    EXPECT_FLOAT_EQ(agent->Volume(), 0.8f);
}

TEST_F(SoundExtensionTest, ResumedMusicStartsAgainFromSilence) {
    SoundExtension::PlayMusic(*sound, kBGM1);
    Settle();
    // Long enough that a track merely continued would stand past 1 s and fail the check for less
    // than 0.5 s.
    world.RunFor(1.5f);
    SoundExtension::PauseMusic(*sound);
    const float pausedAt = MusicAgent()->Time();

    SoundExtension::ResumeSound(*sound);
    Settle();

    const auto plays = AudioLog::Entries(AudioEvent::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[1].Volume, 0.0f);
    EXPECT_GT(pausedAt, 1.0f);
    EXPECT_LT(MusicAgent()->Time(), 0.5f);
}

TEST_F(SoundExtensionTest, MusicWithoutRowIsWarned) {
    SoundExtension::PlayMusic(*sound, 99);

    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "Can not load music '99' from data table."));
}

TEST_F(SoundExtensionTest, MuteWhileMusicPlaysMutesItsSource) {
    SoundExtension::PlayMusic(*sound, kBGM1);
    Settle();

    SoundExtension::Mute(*sound, "Music", true);

    // Mute works on the running source without stopping it, which is why unmuting needs no new
    // play.
    EXPECT_TRUE(MusicAgent()->AudioSource()->mute());
    EXPECT_TRUE(MusicAgent()->AudioSource()->isPlaying());
}

// ---------------------------------------------------------------------------------------------------------------
// Sounds by id

struct SoundCase {
    const char* Name;
    int Id;
    const char* MutedSetting; // stored as true before the play, or null
    bool Answers;
    const char* Group; // where it plays, when it answers
    const char* Clip;
    bool Loop;
    int Priority;
};

class SoundExtensionSound : public SoundExtensionTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundExtensionSound, PlaysTheRowOfTheId) {
    const SoundCase& c = GetParam();
    // Adds two rows with tab-separated columns behind an empty first one. Both name PopupOpen: 40
    // has type 2 and loops, 41 has type 3, which PlaySound does not play.
    AddRows("\t40\tPopupOpen\t0.5\t2\t0\tTrue\n\t41\tPopupOpen\t1\t3\t0\tFalse\n");
    // Written straight into the store after startup, so this works only if the mute state is read
    // at the time of the play.
    if (c.MutedSetting)
        settings->SetBool(c.MutedSetting, true);

    const std::optional<int> serialId = SoundExtension::PlaySound(*sound, c.Id);
    Settle();

    ASSERT_EQ(serialId.has_value(), c.Answers);
    // PlaySound passes over an unknown id or type without a warning, while PlaySoundById warns.
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 0u);
    if (!c.Answers) {
        // The log holds no entry of any kind, so a refused play did not start and stop again.
        EXPECT_TRUE(AudioLog::Entries().empty());
        return;
    }
    const auto agent = AgentOf(*serialId);
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->GetSoundGroup()->Name(), c.Group);
    EXPECT_EQ(agent->SoundAsset()->name(), c.Clip);
    EXPECT_EQ(agent->Loop(), c.Loop);
    EXPECT_EQ(agent->Priority(), c.Priority);
}

// A music row goes to the music group, loops and has priority 64 even when asked for as a plain
// sound. For a sound row looping comes from the last column, as 40 shows. A mute setting counts
// for its own group only: GoldFly is refused with the sound setting and still plays with the music
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundExtensionSound,
    ::testing::Values(
        SoundCase{"SoundRow", static_cast<int>(SoundType::PopupOpen), nullptr, true, "Sound", "PopupOpen", false, 0},
        SoundCase{"LoopedSoundRow", 40, nullptr, true, "Sound", "PopupOpen", true, 0},
        SoundCase{"MusicRow", kBGM1, nullptr, true, "Music", "BGM1", true, 64},
        SoundCase{"IdWithoutRow", 2, nullptr, false, "", "", false, 0},
        SoundCase{"RowOfAnotherType", 41, nullptr, false, "", "", false, 0},
        SoundCase{"SoundMuted", static_cast<int>(SoundType::GoldFly), "Setting.SoundMuted", false, "", "", false, 0},
        SoundCase{"MusicMuted", kBGM1, "Setting.MusicMuted", false, "", "", false, 0},
        SoundCase{"OtherGroupMuted", static_cast<int>(SoundType::GoldFly), "Setting.MusicMuted", true, "Sound",
                  "GoldFly", false, 0}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.Name); });

TEST_F(SoundExtensionTest, SoundOfTheRowPlaysAtItsVolumeWithLoadPriority30) {
    // The loop argument, true, wins over the row's False, and the 9 in the row does not show up as
    // the agent's priority, which stays 0.
    AddRows("\t40\tTipWord\t0.4\t2\t9\tFalse\n");
    const auto serialId = SoundExtension::PlaySoundById(*sound, 40, true, "Sound", std::string("data"));
    Settle();

    const auto agent = AgentOf(*serialId);
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->SoundAssetName(), "Assets/GameMain/VexaResources/Sounds/TipWord.mp3");
    EXPECT_FLOAT_EQ(agent->Volume(), 0.4f);
    EXPECT_TRUE(agent->Loop());
    EXPECT_EQ(agent->Priority(), 0);
    EXPECT_FLOAT_EQ(agent->Pitch(), 1.0f);
}

TEST_F(SoundExtensionTest, SoundIdWithoutRowIsWarnedUnlessItsGroupIsMuted) {
    EXPECT_FALSE(SoundExtension::PlaySoundById(*sound, 77, false, "Sound"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "Can not load UI sound '77' from data table."));

    Logs().Clear();
    // Mute is checked ahead of the row, so the same missing id now gives no sound and no warning.
    settings->SetBool("Setting.SoundMuted", true);
    EXPECT_FALSE(SoundExtension::PlaySoundById(*sound, 77, false, "Sound"));
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SoundExtensionTest, UnreadableMuteSettingCountsAsNotMuted) {
    // The text cannot be read as a boolean. The play then goes ahead, and the stored text is left
    // as it was instead of being replaced by a default.
    settings->SetString("Setting.SoundMuted", "maybe");

    const auto serialId = SoundExtension::PlaySound(*sound, SoundType::GoldFly);
    Settle();

    ASSERT_TRUE(serialId);
    EXPECT_TRUE(AgentOf(*serialId));
    EXPECT_EQ(settings->GetString("Setting.SoundMuted"), "maybe");
}

TEST_F(SoundExtensionTest, UISoundPlaysInItsOwnGroupAndMuteSetting) {
    const auto serialId = SoundExtension::PlayUISound(*sound, static_cast<int>(SoundType::Custom_Button), false);
    Settle();
    ASSERT_TRUE(serialId);
    EXPECT_EQ(AgentOf(*serialId)->GetSoundGroup()->Name(), "UISound");

    // The UI group has a mute setting of its own, separate from the one for Sound.
    settings->SetBool("Setting.UISoundMuted", true);
    EXPECT_FALSE(SoundExtension::PlayUISound(*sound, static_cast<int>(SoundType::Custom_Button), false));
}

TEST_F(SoundExtensionTest, SpecialSoundPlaysByFileNameEvenWhenMuted) {
    settings->SetBool("Setting.SoundMuted", true);

    // The mute setting stored above has no say here. File name, pitch, volume and loop come from
    // the caller, and the answer is a plain int, not an optional.
    const int serialId = SoundExtension::PlaySpecialSound(*sound, "Star2", 1.25f, 0.6f, true);
    Settle();

    const auto agent = AgentOf(serialId);
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->GetSoundGroup()->Name(), "Sound");
    EXPECT_EQ(agent->SoundAsset()->name(), "Star2");
    EXPECT_FLOAT_EQ(agent->Pitch(), 1.25f);
    EXPECT_FLOAT_EQ(agent->Volume(), 0.6f);
    EXPECT_TRUE(agent->Loop());
}

TEST_F(SoundExtensionTest, StopSoundOfNoneAnswersFalse) {
    const auto serialId = SoundExtension::PlaySound(*sound, SoundType::GoldFly);
    Settle();

    EXPECT_FALSE(SoundExtension::StopSound(*sound, std::nullopt));
    EXPECT_TRUE(SoundExtension::StopSound(*sound, serialId));
    // The sound is already gone, so a second stop finds nothing to end.
    EXPECT_FALSE(SoundExtension::StopSound(*sound, serialId));
}

// ---------------------------------------------------------------------------------------------------------------
// Group settings

TEST_F(SoundExtensionTest, MuteIsStoredAndSurvivesARestart) {
    SoundExtension::Mute(*sound, "Music", true);
    // Set and taken back, so the store must hold an explicit false and not just lack the key.
    SoundExtension::Mute(*sound, "Sound", true);
    SoundExtension::Mute(*sound, "Sound", false);

    EXPECT_TRUE(SoundExtension::IsMuted(*sound, "Music"));
    EXPECT_FALSE(SoundExtension::IsMuted(*sound, "Sound"));
    // A second helper loads the file anew, so a value held only in memory would not be found.
    DefaultSettingHelper reloaded;
    ASSERT_TRUE(reloaded.Load());
    // Each default is the opposite of the expected value, so a key missing from the file would
    // fail the check.
    EXPECT_TRUE(reloaded.GetBool("Setting.MusicMuted", false));
    EXPECT_FALSE(reloaded.GetBool("Setting.SoundMuted", true));
}

TEST_F(SoundExtensionTest, VolumeIsStoredAndSurvivesARestart) {
    SoundExtension::SetVolume(*sound, "Sound", 0.3f);

    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Sound"), 0.3f);
    EXPECT_FLOAT_EQ(sound->GetSoundGroup("Sound")->Volume(), 0.3f);
    DefaultSettingHelper reloaded;
    ASSERT_TRUE(reloaded.Load());
    EXPECT_FLOAT_EQ(reloaded.GetFloat("Setting.SoundVolume", 1.0f), 0.3f);
}

struct BadGroupCase {
    const char* Name;
    const char* Group;
    const char* Warning;
};

class SoundExtensionBadGroup : public SoundExtensionTest, public ::testing::WithParamInterface<BadGroupCase> {};

TEST_P(SoundExtensionBadGroup, IsWarnedAndChangesNothing) {
    const BadGroupCase& c = GetParam();
    // Compared at the end to show that no key was stored for a bad group name.
    const int settingsBefore = settings->Count();

    SoundExtension::Mute(*sound, c.Group, true);
    SoundExtension::SetVolume(*sound, c.Group, 0.5f);
    // A group that does not exist reads as muted with volume 0, the silent answer.
    EXPECT_TRUE(SoundExtension::IsMuted(*sound, c.Group));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, c.Group), 0.0f);

    // One warning for each of the four calls above, the two queries included.
    EXPECT_EQ(Logs().CountContaining(engine::LogLevel::Warning, c.Warning), 4u);
    EXPECT_EQ(settings->Count(), settingsBefore);
    for (const auto& group : sound->GetAllSoundGroups()) {
        EXPECT_FALSE(group->Mute());
        EXPECT_FLOAT_EQ(group->Volume(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundExtensionBadGroup,
                         ::testing::Values(BadGroupCase{"Empty", "", "Sound group is invalid."},
                                           BadGroupCase{"Unknown", "Voices", "Sound group 'Voices' is invalid."}),
                         [](const ::testing::TestParamInfo<BadGroupCase>& info) {
                             // GoogleTest makes this the end of the test's name, so the case names
                             // must be unique and hold only letters, digits and underscores.
                             return std::string(info.param.Name);
                         });

// ---------------------------------------------------------------------------------------------------------------
// The caller's own audio source

class SoundExtensionOwnSource : public SoundExtensionTest {
protected:
    SoundExtensionOwnSource() {
        source = engine::GameObject::Create("Button")->AddComponent<engine::AudioSource>();
        // With play on awake off, a playing source can only be the work of the tested call.
        source->SetPlayOnAwake(false);
        mixer = std::make_shared<engine::AudioMixerGroup>("Effects");
        sound->GetSoundGroup("Sound")->SetAudioMixerGroup(mixer);
    }

    engine::Ref<engine::AudioSource> source;
    std::shared_ptr<engine::AudioMixerGroup> mixer;
};

TEST_F(SoundExtensionOwnSource, ClipIsLoadedOnceAndSetWithTheRowsVolume) {
    AddRows("\t40\tTipType\t0.7\t2\t0\tFalse\n");

    // The first flag starts the clip once it is set, the second makes it loop.
    SoundExtension::PlaySoundById(*sound, 40, source, true, true);
    // Routing is done within the call, before the clip has arrived.
    EXPECT_EQ(source->outputAudioMixerGroup(), mixer);
    ASSERT_TRUE(world.RunUntil([this] { return source->isPlaying(); }, 1.0f));

    EXPECT_EQ(source->clip()->name(), "TipType");
    EXPECT_EQ(source->priority(), 128);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
    ASSERT_EQ(SoundExtension::ClipDictionary.count("TipType"), 1u);

    source->Stop();
    // With the clip kept from the first call, the source plays before another frame has run and no
    // load is pending. Loop is taken from this call, so the earlier true is replaced.
    SoundExtension::PlaySoundById(*sound, 40, source, true, false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->loop());
    EXPECT_EQ(VexaGameEntryBase::Resource()->LoadingAssetCount(), 0u);
}

TEST_F(SoundExtensionOwnSource, ClipIsSetWithoutPlayingWhenAsked) {
    // With the first flag false the clip is still loaded and set, so waiting for it makes sure the
    // load is over before the source is found silent.
    SoundExtension::PlaySoundById(*sound, static_cast<int>(SoundType::MergeWord), source, false, false);
    ASSERT_TRUE(world.RunUntil([this] { return source->clip() != nullptr; }, 1.0f));

    EXPECT_EQ(source->clip()->name(), "MergeWord");
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundExtensionOwnSource, IdWithoutRowIsWarnedAndTheSourceStillRouted) {
    // The source gets its mixer although the row lookup fails, so routing does not depend on the
    // row.
    SoundExtension::PlaySoundById(*sound, 77, source, true, false);

    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "Can not load UI sound '77' from data table."));
    EXPECT_EQ(source->outputAudioMixerGroup(), mixer);
    EXPECT_FALSE(source->clip());
}

TEST_F(SoundExtensionOwnSource, MissingFileIsLoggedAsAnError) {
    AddRows("\t42\tNoSuchFile\t1\t2\t0\tFalse\n");

    SoundExtension::PlaySoundById(*sound, 42, source, true, false);
    // Leaves time for the load to fail, as the error is logged only when the answer comes back.
    world.RunFor(0.2f);

    // The doubled space is part of the logged text and has to match exactly.
    const engine::LogMessage* error = Logs().Find(
        engine::LogLevel::Error, "Can not load  'NoSuchFile' from "
                                 "'Assets/GameMain/VexaResources/Sounds/NoSuchFile.mp3' with error message");
    EXPECT_TRUE(error);
    EXPECT_FALSE(source->clip());
    // A failed load leaves no entry behind, so an empty clip is not served to a later play.
    EXPECT_EQ(SoundExtension::ClipDictionary.count("NoSuchFile"), 0u);
}

TEST_F(SoundExtensionOwnSource, SourceDestroyedBeforeTheClipArrivesIsLoggedAsAnError) {
    SoundExtension::PlaySoundById(*sound, static_cast<int>(SoundType::DownWord), source, true, false,
                                  std::string("data"));
    // Takes the source away together with its object while the load is still pending, so the clip
    // arrives for a source that no longer exists.
    engine::Object::DestroyImmediate(engine::Ref<engine::Object>(source->gameObject()));
    world.RunFor(0.2f);

    const engine::LogMessage* error = Logs().Find(engine::LogLevel::Error, "PlaySoundByIdError = ");
    ASSERT_TRUE(error);
    EXPECT_THAT(error->Text, HasSubstr("data:data\ndata as AudioClip:\nasset:DownWord\n"));
    // The clip is kept even though its source is gone, so a later play can still use it.
    EXPECT_EQ(SoundExtension::ClipDictionary.count("DownWord"), 1u);
}

} // namespace
