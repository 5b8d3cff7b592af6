/*
 * Calls the VexaAnalyticsBase facade and compares the messages that reach the platform bridge with
 * exact expected ones, JSON key order included. Most tests are tables of FacadeCase rows passed to
 * Expect, which clears the shared record of calls, makes a new facade, runs the row and compares
 * the full list. Tests about state that lasts from one call to the next hold a single facade
 * themselves. Where bags are involved, the test ends by asking the ReferencePool whether any
 * VexaAnalyticsData is still in use.
 */
#include "framework/platform/VexaAnalyticsBase.h"

#include "engine/appfw/ReferencePool.h"
#include "tests/framework/platform/AnalyticsRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Expected is the complete, ordered list of messages for the row, so an empty list asserts that
// nothing is sent. Call only labels a failure.
struct FacadeCase {
    const char* Call;
    std::function<void(VexaAnalyticsBase&)> Run;
    std::vector<BridgeCall> Expected;
};

class VexaAnalyticsBaseTest : public AnalyticsWorldTest {
protected:
    // A new facade for each row keeps properties left pending by one row out of the next. The
    // record is cleared before Create, so a message sent during creation would also count against
    // the row.
    void Expect(const FacadeCase& row) {
        // All rows fail at the same EXPECT_EQ, so the trace is what tells which row it was.
        SCOPED_TRACE(row.Call);
        Calls().clear();
        auto analytics = VexaAnalyticsBase::Create();
        row.Run(*analytics);
        EXPECT_EQ(Calls(), row.Expected);
    }

    // Every bag taken for a call went back to the pool.
    static std::size_t BagsInUse() {
        // The figure covers the whole pool for this type, not one facade, so a single check after
        // a loop catches a bag lost by an earlier row.
        return engine::appfw::ReferencePool::GetInfo<VexaAnalyticsData>().UsingReferenceCount;
    }
};

// Values in these maps are text: success travels as "True" and 30 seconds as "30". What does not
// apply is left out instead of being sent as false or zero, so a level failed with time 0 carries
// only level_name, while one failed in 1 second carries the name and "1".
TEST_F(VexaAnalyticsBaseTest, PlainEventsSendTheirNamesAndTextMaps) {
    const std::vector<FacadeCase> rows = {
        {"SendEvent(7)", [](auto& a) { a.SendEvent(7); }, {{"OnEventCount", "Event7", ""}}},
        {"SendEvent(7, key, value)",
         [](auto& a) { a.SendEvent(7, "k", "v"); },
         {{"OnEventCount", "Event7", R"({"k":"v"})"}}},
        {"SendEvent(name, key, value)",
         [](auto& a) { a.SendEvent("shop_open", "from", "home"); },
         {{"OnEventCount", "shop_open", R"({"from":"home"})"}}},
        {"SendEvent(name, absent map)", [](auto& a) { a.SendEvent("bare", nullptr); }, {{"OnEventCount", "bare", ""}}},
        {"OnEvent(name, empty map)",
         [](auto& a) {
             // A map without entries must give the same empty payload as an absent map, not "{}".
             VexaAnalyticsBase::ParamDic map;
             a.OnEvent("bare", &map);
         },
         {{"OnEventCount", "bare", ""}}},
        {"LevelStart",
         [](auto& a) { a.LevelStart("12"); },
         {{"OnEventCount", "level_start", R"({"level_name":"12"})"}}},
        {"LevelEnd(name)",
         [](auto& a) { a.LevelEnd("12"); },
         {{"OnEventCount", "level_end", R"({"level_name":"12","success_bool":"True"})"}}},
        {"LevelEnd failed without time",
         [](auto& a) { a.LevelEnd("12", 0, false); },
         {{"OnEventCount", "level_end", R"({"level_name":"12"})"}}},
        {"LevelEnd won in 30 s",
         [](auto& a) { a.LevelEnd("12", 30, true); },
         {{"OnEventCount", "level_end", R"({"level_name":"12","success_bool":"True","ruk_time_long":"30"})"}}},
        {"LevelEnd failed in 1 s",
         [](auto& a) { a.LevelEnd("3", 1, false); },
         {{"OnEventCount", "level_end", R"({"level_name":"3","ruk_time_long":"1"})"}}},
        {"DimensionName",
         [](auto& a) { a.DimensionName("dim", "Ann"); },
         {{"OnEventCount", "dim", R"({"ruk_name":"Ann"})"}}},
        {"DimensionTime",
         [](auto& a) { a.DimensionTime("dim", "45"); },
         {{"OnEventCount", "dim", R"({"ruk_time":"45"})"}}},
        {"OnPageStart",
         [](auto& a) { a.OnPageStart("Shop"); },
         {{"OnEventCount", "Shop_Start", R"({"game_event":"1"})"}}},
        {"OnPageEnd", [](auto& a) { a.OnPageEnd("Shop"); }, {{"OnEventCount", "Shop_End", R"({"game_event":"1"})"}}},
        {"UserFunnel", [](auto& a) { a.UserFunnel("Guide"); }, {{"OnEventCount", "Guide", R"({"game_event":"1"})"}}},
        {"OnEventUserProperty",
         [](auto& a) { a.OnEventUserProperty("prop", "raw text"); },
         {{"OnEventUserProperty", "prop", "raw text"}}},
    };
    for (const auto& row : rows)
        Expect(row);
}

TEST_F(VexaAnalyticsBaseTest, PooledMapsGoBackEmptyAfterEachEvent) {
    // Both events must go through one facade, because reuse is the point: LevelEnd fills three
    // keys, and any left in the map would show up in the LevelStart message that follows.
    auto analytics = VexaAnalyticsBase::Create();
    analytics->LevelEnd("12", 30, true);
    analytics->LevelStart("13");

    // This has to be an ASSERT, since the next line indexes the second call and would read past
    // the end if it were absent.
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[1].Json, R"({"level_name":"13"})");
    // One map in the list after two events means that they did not leave one each, and its zero
    // count shows that it is emptied when it goes back, not when it is next taken.
    ASSERT_EQ(Platform->mParamList.size(), 1u);
    EXPECT_EQ(Platform->mParamList[0].Count(), 0u);
}

// These payloads are not JSON: the arguments are joined with "|" and floats are written with six
// decimals, so 1.5f becomes 1.500000. For resources the second field depends on the sign of the
// amount: 5 gives "1", while 0 and -3 both give "2". The amount itself keeps its sign in the
// payload.
TEST_F(VexaAnalyticsBaseTest, ProcessAndResourceActionsGoStraightToTheBridge) {
    const std::vector<FacadeCase> rows = {
        {"OnProcessStartAction",
         [](auto& a) { a.OnProcessStartAction("a", "b", "c", 1.5f); },
         {{"OnProcessAction", "start", "a|b|c|1.500000"}}},
        {"OnProcessCompleteAction",
         [](auto& a) { a.OnProcessCompleteAction("a", "b", "c", 2.0f); },
         {{"OnProcessAction", "complete", "a|b|c|2.000000"}}},
        {"OnProcessFailAction",
         [](auto& a) { a.OnProcessFailAction("a", "b", "c", 0.0f); },
         {{"OnProcessAction", "fail", "a|b|c|0.000000"}}},
        {"OnResourceAction gain",
         [](auto& a) { a.OnResourceAction("gold", 5.0f, "shop", "1001"); },
         {{"OnResourceAction", "1", "gold|5.000000|shop|1001"}}},
        {"OnResourceAction zero counts as spending",
         [](auto& a) { a.OnResourceAction("gold", 0.0f, "shop", "1001"); },
         {{"OnResourceAction", "2", "gold|0.000000|shop|1001"}}},
        {"OnResourceAction spending",
         [](auto& a) { a.OnResourceAction("gold", -3.0f, "hint", "2001"); },
         {{"OnResourceAction", "2", "gold|-3.000000|hint|2001"}}},
    };
    for (const auto& row : rows)
        Expect(row);
}

// The target is written as a number under TrackType, after all other keys. An absent bag gives an
// empty payload, so the target passed with it does not appear in the message. The value kinds must
// survive: 3 stays an integer, 2.0 keeps its fraction and false is unquoted. The literal "v" needs
// an overload for C strings, because C++ prefers converting a pointer to bool over building a
// std::string.
TEST_F(VexaAnalyticsBaseTest, TrackedEventsEndWithTheirTarget) {
    const std::vector<FacadeCase> rows = {
        {"Track(id, type)",
         [](auto& a) { a.Track("open", TrackType::SS); },
         {{"OnTrack", "open", R"({"TrackType":2})"}}},
        {"Track(id, absent bag, type)",
         [](auto& a) { a.Track("open", nullptr, TrackType::FB_SS_DT); },
         {{"OnTrack", "open", ""}}},
        {"Track text",
         [](auto& a) { a.Track("e", "k", "v", TrackType::FB); },
         {{"OnTrack", "e", R"({"k":"v","TrackType":1})"}}},
        {"Track text object",
         [](auto& a) { a.Track("e", "k", std::string("v"), TrackType::AF); },
         {{"OnTrack", "e", R"({"k":"v","TrackType":4})"}}},
        {"Track int",
         [](auto& a) { a.Track("e", "k", 3, TrackType::TD); },
         {{"OnTrack", "e", R"({"k":3,"TrackType":5})"}}},
        {"Track bool",
         [](auto& a) { a.Track("e", "k", false, TrackType::BP); },
         {{"OnTrack", "e", R"({"k":false,"TrackType":6})"}}},
        {"Track double",
         [](auto& a) { a.Track("e", "k", 2.0, TrackType::SS_DT); },
         {{"OnTrack", "e", R"({"k":2.0,"TrackType":8})"}}},
        {"Track caller's bag",
         [](auto& a) {
             // The row does not call Release on its bag, yet the check after the loop expects no
             // bag in use.
             auto bag = VexaAnalyticsData::Create();
             bag->SetValue("level_count", 4);
             bag->SetValue("after", "x");
             a.Track("mine", bag, TrackType::DT);
         },
         {{"OnTrack", "mine", R"({"level_count":4,"after":"x","TrackType":3})"}}},
        {"TrackLevelStart",
         [](auto& a) { a.TrackLevelStart("12"); },
         {{"OnTrack", "level_start", R"({"level_name":"12","TrackType":7})"}}},
        {"TrackLevelEnd(name)",
         [](auto& a) { a.TrackLevelEnd("12"); },
         {{"OnTrack", "level_end", R"({"level_name":"12","success":true,"TrackType":7})"}}},
        {"TrackLevelEnd with time",
         [](auto& a) { a.TrackLevelEnd("12", 30, false); },
         {{"OnTrack", "level_end", R"({"level_name":"12","success":false,"ruk_time":30.0,"TrackType":7})"}}},
    };
    for (const auto& row : rows)
        Expect(row);
    EXPECT_EQ(BagsInUse(), 0u);
}

// The action and then the target are added behind the keys the caller has set. TrackTimerEnd with
// a null bag still sends its action, whereas the general TrackTimer with a null bag sends an empty
// payload.
TEST_F(VexaAnalyticsBaseTest, TrackTimersAreForTheDataTarget) {
    const std::vector<FacadeCase> rows = {
        {"TrackTimerStart",
         [](auto& a) { a.TrackTimerStart("play"); },
         {{"OnTrackTimer", "play", R"({"TrackTimerAction":"trackTimerStart","TrackType":3})"}}},
        {"TrackTimerPause",
         [](auto& a) { a.TrackTimerPause("play"); },
         {{"OnTrackTimer", "play", R"({"TrackTimerAction":"trackTimerPause","TrackType":3})"}}},
        {"TrackTimerResume",
         [](auto& a) { a.TrackTimerResume("play"); },
         {{"OnTrackTimer", "play", R"({"TrackTimerAction":"trackTimerResume","TrackType":3})"}}},
        {"TrackTimerEnd without a bag",
         [](auto& a) { a.TrackTimerEnd("play", nullptr); },
         {{"OnTrackTimer", "play", R"({"TrackTimerAction":"trackTimerEnd","TrackType":3})"}}},
        {"TrackTimerEnd after the caller's keys",
         [](auto& a) {
             auto bag = VexaAnalyticsData::Create();
             bag->SetValue("level_count", 5);
             a.TrackTimerEnd("play", bag);
         },
         {{"OnTrackTimer", "play", R"({"level_count":5,"TrackTimerAction":"trackTimerEnd","TrackType":3})"}}},
        {"TrackTimer absent bag",
         [](auto& a) { a.TrackTimer("play", nullptr, TrackType::DT); },
         {{"OnTrackTimer", "play", ""}}},
    };
    for (const auto& row : rows)
        Expect(row);
    EXPECT_EQ(BagsInUse(), 0u);
}

// The last argument decides when a property leaves: false keeps it in the batch of its kind, true
// sends that batch with the new value included. The overload without arguments sends what is
// pending. Values keep their types here, unlike in the text map calls tested further down.
TEST_F(VexaAnalyticsBaseTest, TypedUserPropertiesAccumulateUntilAnUpdate) {
    const std::vector<FacadeCase> rows = {
        {"UserSetData int then text",
         [](auto& a) {
             // The first call sends nothing; the second, with true, sends both keys in one
             // message, in the order they were set.
             a.UserSetData("a", 1, false);
             a.UserSetData("b", "x", true);
         },
         {{"OnUserProperty", "userSet", R"({"a":1,"b":"x"})"}}},
        {"UserSetData bool then flush",
         [](auto& a) {
             a.UserSetData("vip", true, false);
             a.UserSetData();
         },
         {{"OnUserProperty", "userSet", R"({"vip":true})"}}},
        {"UserSetOnceData",
         [](auto& a) {
             a.UserSetOnceData("first", "2024", false);
             a.UserSetOnceData("n", 2, false);
             a.UserSetOnceData("b", false, true);
         },
         {{"OnUserProperty", "userSetOnce", R"({"first":"2024","n":2,"b":false})"}}},
        {"UserSetOnceData flush",
         [](auto& a) {
             a.UserSetOnceData("first", std::string("2024"), false);
             a.UserSetOnceData();
         },
         {{"OnUserProperty", "userSetOnce", R"({"first":"2024"})"}}},
        {"UserAdd", [](auto& a) { a.UserAdd("coins", 5, true); }, {{"OnUserProperty", "userAdd", R"({"coins":5})"}}},
        {"UserAdd flush",
         [](auto& a) {
             a.UserAdd("coins", 5, false);
             // Setting a pending key again replaces its value and does not add to it, so 5
             // followed by 7 sends 7, not 12.
             a.UserAdd("coins", 7, false);
             a.UserAdd();
         },
         {{"OnUserProperty", "userAdd", R"({"coins":7})"}}},
        {"DynamicCommonProperties",
         [](auto& a) {
             a.DynamicCommonProperties("tag", "x", false);
             a.DynamicCommonProperties("on", true, false);
             a.DynamicCommonProperties("level_id", 12.0, true);
         },
         {{"OnUserProperty", "userPublic", R"({"tag":"x","on":true,"level_id":12.0})"}}},
        {"DynamicCommonProperties flush",
         [](auto& a) {
             a.DynamicCommonProperties("level_id", 3.0, false);
             a.DynamicCommonProperties();
         },
         {{"OnUserProperty", "userPublic", R"({"level_id":3.0})"}}},
        {"flushes with nothing pending",
         [](auto& a) {
             // With nothing pending, a flush must stay silent; an empty object would be a wrong
             // extra message.
             a.UserSetData();
             a.UserSetOnceData();
             a.UserAdd();
             a.DynamicCommonProperties();
         },
         {}},
        {"each kind keeps its own batch",
         [](auto& a) {
             a.UserSetData("a", 1, false);
             // This update sends only the add batch. "a" stays pending until the next UserSetData
             // with true, which is why userAdd comes first in the expected list and userSet
             // follows with both "a" and "c".
             a.UserAdd("b", 2, true);
             a.UserSetData("c", 3, true);
         },
         {{"OnUserProperty", "userAdd", R"({"b":2})"}, {"OnUserProperty", "userSet", R"({"a":1,"c":3})"}}},
        {"a batch is sent once",
         [](auto& a) {
             a.UserSetData("a", 1, true);
             // The batch went out with the call above, so this flush finds nothing, and the
             // message for "b" must not repeat "a".
             a.UserSetData();
             a.UserSetData("b", 2, true);
         },
         {{"OnUserProperty", "userSet", R"({"a":1})"}, {"OnUserProperty", "userSet", R"({"b":2})"}}},
    };
    for (const auto& row : rows)
        Expect(row);
    // Each batch opened in the rows is also sent or flushed there, so no bag may remain pending at
    // this point.
    EXPECT_EQ(BagsInUse(), 0u);
}

// The same batching as for the typed properties, but numbers are turned into text: -5 arrives as
// "-5" in quotes. The last row shows that a value set with false is not sent by the call itself.
TEST_F(VexaAnalyticsBaseTest, TextMapUserPropertiesSendEveryValueAsText) {
    const std::vector<FacadeCase> rows = {
        {"UserSet",
         [](auto& a) {
             a.UserSet("a", "1", false);
             a.UserSet("b", "x", true);
         },
         {{"OnUserProperty", "userSet", R"({"a":"1","b":"x"})"}}},
        {"UserSetOnce",
         [](auto& a) { a.UserSetOnce("a", "1", true); },
         {{"OnUserProperty", "userSetOnce", R"({"a":"1"})"}}},
        {"UserAddDic",
         [](auto& a) {
             a.UserAddDic("coins", -5, false);
             a.UserAddDic("gems", 2, true);
         },
         {{"OnUserProperty", "userAdd", R"({"coins":"-5","gems":"2"})"}}},
        {"UserPublic",
         [](auto& a) { a.UserPublic("ab", "B", true); },
         {{"OnUserProperty", "userPublic", R"({"ab":"B"})"}}},
        {"nothing sent without an update", [](auto& a) { a.UserSet("a", "1", false); }, {}},
    };
    for (const auto& row : rows)
        Expect(row);
}

TEST_F(VexaAnalyticsBaseTest, TextMapBatchStartsAgainAfterAnUpdate) {
    auto analytics = VexaAnalyticsBase::Create();
    analytics->UserSet("a", "1", true);
    // Sending must drop the map itself: one that was merely emptied would still make has_value
    // true.
    EXPECT_FALSE(analytics->userSetDic.has_value());
    analytics->UserSet("b", "2", true);

    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[1].Json, R"({"b":"2"})");
}

TEST_F(VexaAnalyticsBaseTest, FunnelReportsAllStepsSoFarForTenSteps) {
    auto analytics = VexaAnalyticsBase::Create();
    // Runs one step past the limit of ten. Each message repeats the whole path, joined with "|",
    // so the second is "s1|s2" and the tenth lists s1 to s10. The eleventh call sends nothing,
    // although the index still reaches 11.
    for (int step = 1; step <= 11; ++step)
        analytics->NewPlayerStep("s" + std::to_string(step));

    ASSERT_EQ(Calls().size(), 10u);
    EXPECT_EQ(Calls()[0], (BridgeCall{"OnEventCount", "step", R"({"step":"s1"})"}));
    EXPECT_EQ(Calls()[1], (BridgeCall{"OnEventCount", "step", R"({"step":"s1|s2"})"}));
    EXPECT_EQ(Calls()[9].Json, R"({"step":"s1|s2|s3|s4|s5|s6|s7|s8|s9|s10"})");
    EXPECT_EQ(analytics->m_NewPlayerStepIndex, 11);
}

TEST_F(VexaAnalyticsBaseTest, WithoutAPlatformComponentCallsAreDroppedWithAnError) {
    // With no component bound, the four calls below try the different ways out: a plain event, a
    // tracked event, a typed property and a text map property. None may reach the recorder.
    PlatformComponentBase::Bind(nullptr);
    auto analytics = VexaAnalyticsBase::Create();
    analytics->LevelStart("1");
    analytics->TrackLevelStart("1");
    analytics->UserSetData("a", 1, true);
    analytics->UserSet("a", "1", true);

    EXPECT_TRUE(Calls().empty());
    // A dropped call must return its bag just as a sent one does, or the pool would keep counting
    // it as in use.
    EXPECT_EQ(BagsInUse(), 0u);
    EXPECT_TRUE(world.Logs().Contains("VexaAnalyticsBase.Track: no platform component is bound"));
}

} // namespace
