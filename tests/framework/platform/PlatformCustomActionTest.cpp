/*
 * Drives the custom actions, the simulated background and the network check of a started platform
 * component. A request goes out through the component and is read back from the recording base
 * class, while a message for the component goes in through Native, which delivers it and steps the
 * world one frame before the test looks at the result. Requests that expect an answer carry a
 * generated callback name, and the answer must repeat that name to reach its callback. The network
 * tests script the probe in TestPlatform and move the world's time forward to trigger retries.
 */
#include "PlatformTestSupport.h"

#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/appfw/SoundGroup.h"
#include "engine/base/Clock.h"
#include "engine/base/Exception.h"
#include "engine/base/TimeSpan.h"
#include "engine/json/Json.h"
#include "engine/runtime/Timers.h"
#include "framework/platform/VexaActionName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform_test;
using engine::native::JavaValue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Replaces the connectivity probe with a scripted one.
class TestPlatform : public PlatformComponentBase {
public:
    // Used up from the front, one per started probe. With nothing left a probe starts but gives no
    // answer.
    std::vector<bool> ProbeAnswers;
    int ProbeStarts = 0;
    int ProbeStops = 0;

protected:
    // Answers inside the call, so the outcome is visible as soon as the method that started the
    // probe returns. With {false, true, true} the first start answers false and leaves {true,
    // true}.
    void StartDoCheckNet(std::function<void(bool)> answer) override {
        ++ProbeStarts;
        if (!ProbeAnswers.empty()) {
            const bool reachable = ProbeAnswers.front();
            // Taken out before the answer runs, so a callback that starts another probe at once
            // gets the next entry and not this one again.
            ProbeAnswers.erase(ProbeAnswers.begin());
            answer(reachable);
        }
    }
    void StopCheckNet() override { ++ProbeStops; }
};

class CustomActions : public PlatformTest<TestPlatform> {
protected:
    // Matches the ticks in a callback name only while the clock has not moved since the request,
    // so call it before the next Native or RunFor.
    std::string Ticks() const { return std::to_string(engine::Clock::Now().Ticks()); }

    // The JSON parameter of the last custom action sent.
    engine::json::Json LastParam() { return engine::json::Parse(LastBaseText("customMethod", 1)); }
};

class NetworkState : public PlatformTest<TestPlatform> {
protected:
    // The choice has to be made at construction, because the base fixture writes it into the scene
    // configuration and starts the component before a test body runs.
    explicit NetworkState(bool openCheckNet = false) : PlatformTest(PlatformOptions{.OpenCheckNet = openCheckNet}) {}
};

class NetworkStateWithProbe : public NetworkState {
protected:
    // GoogleTest builds fixtures with their default constructor, so the tests with a probe need a
    // class of their own to pass true.
    NetworkStateWithProbe() : NetworkState(true) {}
};

// Send takes the callback as an argument so that the loop can give each case its own list of
// answers.
struct CallBackCase {
    const char* Action;
    std::function<void(PlatformComponentBase&, PlatformComponentBase::VexaStringCallBack)> Send;
    // The parameter JSON without "callBackName".
    const char* Params;
};

} // namespace

// The name is not known beforehand, so the test reads it out of the sent parameter and builds the
// answer from it.
TEST_F(CustomActions, AnswersFindTheirCallbackByTheNameSentWithTheRequest) {
    using P = PlatformComponentBase;
    using CB = P::VexaStringCallBack;
    // Numbers and booleans travel as JSON text, with the kind in the key's suffix: 10 becomes
    // "maxResults_int":"10" and true becomes "forceReload_boolean":"True". The score 9000000000
    // does not fit 32 bits, so a narrowed score would fail its case.
    const std::vector<CallBackCase> cases = {
        {"LoadTopScores", [](P& p, CB cb) { p.LoadTopScores(2, "daily", "public", 10, true, cb); },
         R"({"type_int":"2","timeSpan":"daily","collection":"public","maxResults_int":"10","forceReload_boolean":"True"})"},
        {"SubmitScore", [](P& p, CB cb) { p.SubmitScoreByCallBack(1, 9000000000, cb); },
         R"({"type_int":"1","score_long":"9000000000"})"},
        {"LoadCurrentPlayerScore", [](P& p, CB cb) { p.LoadCurrentPlayerScore(3, "weekly", "friends", cb); },
         R"({"type_int":"3","timeSpan":"weekly","collection":"friends"})"},
        {"LoadPlayerCenteredScores", [](P& p, CB cb) { p.LoadPlayerCenteredScores(0, "all", "public", 5, false, cb); },
         R"({"type_int":"0","timeSpan":"all","collection":"public","maxResults_int":"5","forceReload_boolean":"False"})"},
        {"GetLeaderboardPlayIcon", [](P& p, CB cb) { p.GetLeaderboardPlayIcon("player-1", cb); },
         R"({"playerId":"player-1"})"},
        {"WriteSnapshot", [](P& p, CB cb) { p.WriteSnapshot("{\"coins\":5}", cb); }, R"({"saveData":"{\"coins\":5}"})"},
        {"ResolvedSnapshot", [](P& p, CB cb) { p.ResolvedSnapshot(true, cb); }, R"({"isSaveConflict_boolean":"True"})"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> answers;
        c.Send(*platform, [&answers](const std::string& data) { answers.push_back(data); });

        EXPECT_EQ(LastBaseText("customMethod"), c.Action) << c.Action;
        auto sent = LastParam();
        const std::string name = sent["callBackName"].get<std::string>();
        EXPECT_EQ(sent.back(), name) << c.Action << ": the name goes in last";
        // Changes with the clock, so it is removed before the rest is compared with the fixed
        // text. The check that it stands last has to come before this.
        sent.erase("callBackName");
        EXPECT_EQ(sent, engine::json::Parse(c.Params)) << c.Action;
        // A search backwards from position 0 can match only at the start, so the result is 0 for
        // "WriteSnapshot_..." and npos for a name with another beginning.
        EXPECT_EQ(name.rfind(std::string(c.Action) + "_", 0), 0u) << name;

        const std::string answer = R"({"callBackName":")" + name + R"(","status":1})";
        Native("PlatformCallBack", answer);
        // The first answer uses the callback up, so the same text sent again must not add a second
        // entry.
        Native("PlatformCallBack", answer);
        EXPECT_THAT(answers, ElementsAre(answer)) << c.Action << ": answered once, with the whole text";
    }
}

// No frame runs between the request and the comparison, so both sides read the same clock. At 500
// ticks the expected name is ResolvedSnapshot_500.
TEST_F(CustomActions, TheCallbackNameIsTheActionAndTheLocalTicks) {
    platform->ResolvedSnapshot(false, [](const std::string&) {});
    EXPECT_EQ(LastParam()["callBackName"], "ResolvedSnapshot_" + Ticks());
}

// Action and ticks alone would give both requests the same name, and the second callback would
// then replace the first. The answers come back in reverse order to show that the name picks the
// callback, not the order of the requests.
TEST_F(CustomActions, TwoRequestsInOneTickGetDistinctNamesAndBothAnswers) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    platform->LoadTopScores(1, "a", "b", 1, false, [&first](const std::string& d) { first.push_back(d); });
    const std::string firstName = LastParam()["callBackName"];
    platform->LoadTopScores(1, "a", "b", 1, false, [&second](const std::string& d) { second.push_back(d); });
    const std::string secondName = LastParam()["callBackName"];
    ASSERT_NE(firstName, secondName);

    Native("PlatformCallBack", R"({"callBackName":")" + secondName + R"("})");
    Native("PlatformCallBack", R"({"callBackName":")" + firstName + R"("})");
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
}

// Covers both kinds of replacement. A real callback takes over the name and the one before it is
// answered with status 2, whereas an empty one changes nothing.
TEST_F(CustomActions, AWaitingCallbackReplacedUnderItsNameIsAnsweredWithAFailure) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    platform->AddCustomCallBack("Load_1", [&first](const std::string& d) { first.push_back(d); });
    platform->AddCustomCallBack("Load_1", [&second](const std::string& d) { second.push_back(d); });
    // If this took the name, the second callback would get a failure here and miss the success
    // sent below.
    platform->AddCustomCallBack("Load_1", {});

    ASSERT_EQ(first.size(), 1u);
    // Compared after parsing, so the spacing of the generated failure text does not matter.
    EXPECT_EQ(engine::json::Parse(first[0]), engine::json::Parse(R"({"callBackName":"Load_1","status":2})"));
    Native("PlatformCallBack", R"({"callBackName":"Load_1","status":1})");
    EXPECT_THAT(second, ElementsAre(R"({"callBackName":"Load_1","status":1})"));
}

// The texts include one that does not parse, an array, and an object without the name. None of
// them may use up the waiting callback, since a proper answer can still follow.
TEST_F(CustomActions, AnAnswerThatIsNotAnObjectWithACallbackNameRunsNothing) {
    std::vector<std::string> answers;
    platform->AddCustomCallBack("Save_1", [&answers](const std::string& d) { answers.push_back(d); });
    for (const char* text : {"", "not json", "[1,2]", R"({"status":1})"}) {
        // Without this, the line logged for an earlier text would satisfy the check for the next
        // one.
        world.Logs().Clear();
        Native("PlatformCallBack", text);
        EXPECT_TRUE(Logged("DoCustomCallBack")) << text;
    }
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(platform->mCustomCallBacks.ContainsKey("Save_1"));
}

TEST_F(CustomActions, PlainActionsSendTheirNameAndParameter) {
    using P = PlatformComponentBase;
    // The spelling of a boolean depends on the action: AdBlocking sends "true" where
    // ShowSplashStatus sends "False". SubmitScore without a callback sends the same fields as the
    // variant with one, but no callBackName.
    const std::vector<std::tuple<const char*, std::function<void(P&)>, std::string>> cases = {
        {"GotoReview", [](P& p) { p.GotoReview(5); }, "5"},
        {"AdBlocking", [](P& p) { p.SetAdBlockingStatus(true); }, "true"},
        {"ShowSplashStatus", [](P& p) { p.ShowSplashStatus(false); }, "False"},
        {"LogPerfStart", [](P& p) { p.LogPerfStart("load"); }, "load"},
        {"PrivacyPolicy", [](P& p) { p.PrivacyPolicy(); }, "privacy"},
        {"PrivacyPolicy", [](P& p) { p.OpenSubscribeUrl(); }, "subscribe"},
        {"CMPPolicy", [](P& p) { p.CMPPolicyRequest(); }, "request"},
        {"CMPPolicy", [](P& p) { p.CMPPolicyReset(); }, "reset"},
        {"checkSubs", [](P& p) { p.CheckSubscribeState(); }, ""},
        {"SubmitScore", [](P& p) { p.SubmitScore(1, 99, "board"); }, R"({"type_int":"1","score_long":"99"})"},
        {"VexaLeaderboardScores", [](P& p) { p.LeaderboardsData(4); }, R"({"type_int":"4"})"},
        {"LoadSnapshot", [](P& p) { p.LoadSnapshot("slot"); }, R"({"saveName":"slot"})"},
        {"LoadSnapshot", [](P& p) { p.LoadSnapshotByPlayerId(); }, R"({"saveName":""})"},
        {"LocalNotification", [](P& p) { p.LocalNotification("Hi", "Come back", 1700000000000, ""); },
         R"({"type":"PushContent","title":"Hi","content":"Come back","time_long":"1700000000000"})"},
        {"LocalNotification", [](P& p) { p.LocalNotification("Hi", "Back", 5, std::string("Play")); },
         R"({"type":"PushContent","title":"Hi","content":"Back","time_long":"5","btnTitle":"Play"})"},
    };
    for (const auto& [action, send, param] : cases) {
        send(*platform);
        EXPECT_EQ(LastBaseText("customMethod"), action);
        // Compared as plain text, unlike the callback cases, so the order of the members and the
        // spacing count too.
        EXPECT_EQ(LastBaseText("customMethod", 1), param) << action;
    }
}

// Checks the printed call because it tells a Java null from a text, and because the list also
// shows that the action was sent just once.
TEST_F(CustomActions, TheSavedGamesPageIsAskedWithANullParameter) {
    platform->ShowSavedGamesUI();
    EXPECT_THAT(BaseCallTexts("customMethod"), ElementsAre("customMethod(String \"ShowSavedGamesUI\", String null)"));
}

// The order matters, as the log is not cleared in between: the line written by GotoReview would
// also match the first check. Debug logging is on in this fixture, so the missing line is due to
// the action and not to the setting.
TEST_F(CustomActions, LogNormalWritesNoDebugLineOtherActionsDo) {
    platform->LogNormal("trace text");
    EXPECT_FALSE(Logged("CustomMethod eventName"));
    platform->GotoReview(5);
    EXPECT_TRUE(Logged("CustomMethod eventName: GotoReview , param:  5"));
}

// Both requests get the same text back, so what decides about logging is the action, not the
// answer. The absence has to be checked before the second request, which does write the text to
// the log.
TEST_F(CustomActions, ACredentialAnsweredAtOnceIsNeverLogged) {
    base->Answer("customMethodByString", JavaValue("s3cret-pass"));
    EXPECT_EQ(platform->CustomMethodByString(VexaConstant::ActionName::FeedbackEmailPassword, ""), "s3cret-pass");
    EXPECT_FALSE(Logged("s3cret-pass"));

    EXPECT_EQ(platform->GetDeviceLevel(), "s3cret-pass");
    EXPECT_TRUE(Logged("CustomMethodByString retString: s3cret-pass"));
}

// Upper and lower case first letters are both accepted. Two answers are queued for three calls, so
// the last call gets neither word and must throw instead of passing for false.
TEST_F(CustomActions, JoinQQGroupReadsTheWordsTrueAndFalse) {
    base->Enqueue("customMethodByString", JavaValue("True")).Enqueue("customMethodByString", JavaValue("false"));
    EXPECT_TRUE(platform->JoinQQGroup("key"));
    EXPECT_FALSE(platform->JoinQQGroup("key"));
    EXPECT_THROW(platform->JoinQQGroup("key"), engine::FormatException);
}

// The group at the volume, made when the configuration did not make it.
void GroupAtVolume(const std::string& name, float volume) {
    const auto& sound = VexaGameEntryBase::Sound();
    if (!sound->HasSoundGroup(name))
        sound->AddSoundGroup(name, 1);
    sound->GetSoundGroup(name)->SetVolume(volume);
}

// The second pause arrives when both volumes are already 0. If it saved them again, the resume
// would restore 0 instead of 0.6 and 0.3.
TEST_F(CustomActions, ABackgroundSimulationRestoresTheVolumesOfBeforeEvenWhenSentTwice) {
    const auto& sound = VexaGameEntryBase::Sound();
    GroupAtVolume("Music", 0.6f);
    GroupAtVolume("Sound", 0.3f);
    const auto& gameBase = VexaGameEntryBase::Base();

    Native("SimulateBackgroundAction", "1");
    EXPECT_TRUE(gameBase->IsGamePaused());
    EXPECT_EQ(sound->GetSoundGroup("Music")->Volume(), 0.0f);
    EXPECT_EQ(sound->GetSoundGroup("Sound")->Volume(), 0.0f);
    Native("SimulateBackgroundAction", "1");
    Native("SimulateBackgroundAction", "0");

    EXPECT_FALSE(gameBase->IsGamePaused());
    // Exact comparison works here because the saved float is put back without any arithmetic.
    EXPECT_EQ(sound->GetSoundGroup("Music")->Volume(), 0.6f);
    EXPECT_EQ(sound->GetSoundGroup("Sound")->Volume(), 0.3f);
}

// Nothing was saved before this resume, so 0.8 has to stay instead of being overwritten by an
// empty or default value.
TEST_F(CustomActions, AResumeWithoutAPauseKeepsTheVolumes) {
    GroupAtVolume("Music", 0.8f);
    Native("SimulateBackgroundAction", "0");
    EXPECT_EQ(VexaGameEntryBase::Sound()->GetSoundGroup("Music")->Volume(), 0.8f);
}

// The test adds no group of its own. "Native message" is the log text that shows up when an
// exception escapes a native callback, so its absence means that the pause ran to its end.
TEST_F(CustomActions, ABackgroundSimulationWithoutSoundGroupsOnlyPauses) {
    Native("SimulateBackgroundAction", "1");
    EXPECT_TRUE(VexaGameEntryBase::Base()->IsGamePaused());
    EXPECT_FALSE(Logged("Native message"));
}

TEST_F(NetworkState, TheDeviceReachabilityIsStoredWithoutAProbe) {
    using engine::appfw::NetworkReachability;
    using engine::appfw::Reachability;
    const std::vector<std::pair<NetworkReachability, VexaEnumNetWorkState>> cases = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, VexaEnumNetWorkState::Wifi},
        {NetworkReachability::ReachableViaCarrierDataNetwork, VexaEnumNetWorkState::Mobile},
        {NetworkReachability::NotReachable, VexaEnumNetWorkState::No},
    };
    for (const auto& [reachability, state] : cases) {
        // The override holds for the whole process until it is replaced. The fixture resets it
        // before and after a test.
        Reachability::SetOverride(reachability);
        Native("RecoveryCheckNetWork");
        EXPECT_EQ(platform->VexaEnumNetWorkState, state);
        EXPECT_EQ(platform->GetNetWorkIsOpen(), state != VexaEnumNetWorkState::No);
    }
    // The counters are not cleared after the fixture's setup, so these totals cover the
    // component's start as well as the three rounds.
    EXPECT_EQ(platform->ProbeStarts, 0);
    EXPECT_EQ(platform->ProbeStops, 1);
}

// The first failure counts as 1 and nine retries bring it to 10, the last of them about 540
// seconds in. After the 59 seconds below, the ninth round of the loop ends at 599, so the last
// three rounds show that no further try follows.
TEST_F(NetworkStateWithProbe, FailedProbesRetryEveryMinuteAtMostTenTimes) {
    // More failures than the ten tries allowed, so it is the limit that ends the retries and not a
    // script that ran out.
    platform->ProbeAnswers.assign(20, false);
    platform->UpdateNetWork();
    EXPECT_EQ(platform->VexaEnumNetWorkState, VexaEnumNetWorkState::AloneAPPNotNet);
    EXPECT_EQ(platform->mAloneNotNetCheckCount, 1);

    world.RunFor(59.0f, 0.5f);
    EXPECT_EQ(platform->mAloneNotNetCheckCount, 1);
    for (int minute = 0; minute < 12; ++minute)
        world.RunFor(60.0f, 0.5f);
    EXPECT_EQ(platform->mAloneNotNetCheckCount, 10);
    EXPECT_EQ(platform->VexaEnumNetWorkState, VexaEnumNetWorkState::AloneAPPNotNet);
    // The retry timer must be gone once the limit is reached, not just idle.
    EXPECT_EQ(engine::Timers::Count(), 0u);
}

TEST_F(NetworkStateWithProbe, AReachedProbeStoresTheDeviceState) {
    // The first answer is used at once by UpdateNetWork and the second by the retry after a
    // minute. The 60.5 seconds below reach just past that wait.
    platform->ProbeAnswers = {false, true, true};
    platform->UpdateNetWork();
    ASSERT_EQ(platform->VexaEnumNetWorkState, VexaEnumNetWorkState::AloneAPPNotNet);
    world.RunFor(60.5f, 0.5f);
    // A reached probe says only that the net answers, so the stored state comes from the device.
    // No override is set here, so Wifi is what Reachability reports after its reset.
    EXPECT_EQ(platform->VexaEnumNetWorkState, VexaEnumNetWorkState::Wifi);
}
