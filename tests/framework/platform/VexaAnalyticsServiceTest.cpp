/*
 * Drives VexaAnalyticsService against a recorded bridge, with a game that reports fixed numbers.
 * The providers and the facade have to be set before the service instance is first requested,
 * because its start-up message already contains the player level. Table tests go through Expect,
 * which compares the messages of each row and then checks the bag pool. The stopwatch tests
 * advance the world clock and read the duration instead, and a last test covers the conversion
 * between ActivityName values and text.
 */
#include "framework/platform/VexaAnalyticsService.h"

#include "engine/appfw/ReferencePool.h"
#include "engine/base/Time.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaGameProvider.h"
#include "tests/framework/platform/AnalyticsRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// Rows of a table run on the same service within a test, so what one row changes is still there
// for the next, and their order matters.
struct ServiceCase {
    const char* Call;
    std::function<void(VexaAnalyticsService&)> Run;
    std::vector<BridgeCall> Expected;
};

// A game at player level 12 with 1500 gold, 3 of 10 merges, 5 pet coins and 2 pets; the facade is bound and the
// service's start-up message is consumed.
class VexaAnalyticsServiceTest : public AnalyticsWorldTest {
protected:
    VexaAnalyticsServiceTest() {
        auto& game = VexaGameProvider::Registered();
        // Captures the fixture so that a test can change Level after registration. This is also
        // why the destructor resets the provider: the function must not outlive the fixture it
        // points to.
        game.Level = [this] { return Level; };
        game.Gold = [] { return std::int64_t{1500}; };
        game.CurMergeNum = [] { return 3; };
        game.MergeCount = [] { return 10; };
        game.PetCoin = [] { return 5; };
        game.PetCount = [] { return 2; };
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
    }
    ~VexaAnalyticsServiceTest() override { VexaGameProvider::Reset(); }

    int Level = 12;

    VexaAnalyticsService& Service() {
        VexaAnalyticsService& service = *VexaAnalyticsService::Instance();
        // Only the first use clears the record, to remove the start-up message. Clearing on later
        // uses would erase the messages a test is about to check.
        if (!mStarted) {
            mStarted = true;
            Calls().clear();
        }
        return service;
    }

    void Expect(const std::vector<ServiceCase>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.Call);
            VexaAnalyticsService& service = Service();
            Calls().clear();
            row.Run(service);
            EXPECT_EQ(Calls(), row.Expected);
        }
        // Placed in the helper so that each table test also proves that its bags went back to the
        // pool.
        EXPECT_EQ(engine::appfw::ReferencePool::GetInfo<VexaAnalyticsData>().UsingReferenceCount, 0u);
    }

private:
    bool mStarted = false;
};

BridgeCall Tracked(const char* event, const std::string& json) {
    return {"OnTrack", event, json};
}

TEST_F(VexaAnalyticsServiceTest, StartUpSendsTheLevelAsCommonProperty) {
    // Asks for the instance directly, since Service() would clear the very message being checked.
    // The level 12 is sent as a double, hence 12.0.
    VexaAnalyticsService::Instance();

    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0], (BridgeCall{"OnUserProperty", "userPublic", R"({"level_id":12.0})"}));
}

// Begin and complete each send two messages: the service's own event with the level as a number,
// then the facade's level event with the level as the text "12". Before the stopwatch has started,
// duration is -1. The reset event reports merges as "3/10", current over total.
TEST_F(VexaAnalyticsServiceTest, LevelEventsFollowedByTheFacadeLevelTracks) {
    Expect({
        {"TrackLevelBegin",
         [](auto& s) { s.TrackLevelBegin(); },
         {Tracked("level_begin", R"({"level_count":12,"TrackType":7})"),
          Tracked("level_start", R"({"level_name":"12","TrackType":7})")}},
        {"TrackLevelComplete before any start",
         [](auto& s) { s.TrackLevelComplete(); },
         {Tracked("level_complete", R"({"level_count":12,"duration":-1,"TrackType":7})"),
          Tracked("level_end", R"({"level_name":"12","success":true,"TrackType":7})")}},
        {"TrackLevelReset",
         [](auto& s) {
             // Writes the field directly, so the row needs no running clock. It comes after the
             // completion row, which relies on the untouched -1.
             s.duration = 42;
             s.TrackLevelReset();
         },
         {Tracked("level_reset", R"({"level_count":12,"duration":42,"activity_mode1":"3/10","TrackType":7})")}},
    });
}

// The level offset is added to the player level, so -1 gives 12 - 1 = 11. An item without a sub-id
// still sends item_type1, as -1. Key order differs between events and is part of the check:
// item_cost begins with item_id, the others with level_count.
TEST_F(VexaAnalyticsServiceTest, AdAndItemEventsCarryTheirKeysInOrder) {
    Expect({
        {"TrackIntsSuccess",
         [](auto& s) { s.TrackIntsSuccess("gameInts", -1); },
         {Tracked("ints_success", R"({"level_count":11,"ruk_value":"gameInts","TrackType":7})")}},
        {"TrackVideoSuccess",
         [](auto& s) { s.TrackVideoSuccess("MultipleCoin3", 0); },
         {Tracked("video_success", R"({"level_count":12,"ruk_value":"MultipleCoin3","TrackType":7})")}},
        {"TrackItemGet without a sub-id",
         [](auto& s) { s.TrackItemGet(1001, 50, ActivityName::level_reward, -1); },
         {Tracked("item_get", R"({"level_count":11,"item_type2":50,"item_type1":-1,"item_id":1001,)"
                              R"("activity_name":"level_reward","TrackType":7})")}},
        {"TrackItemGet with a sub-id",
         [](auto& s) { s.TrackItemGet(3000, 1, 7, ActivityName::decoration); },
         {Tracked("item_get", R"({"level_count":12,"item_type2":1,"item_type1":7,"item_id":3000,)"
                              R"("activity_name":"decoration","TrackType":7})")}},
        {"TrackItemUse",
         [](auto& s) { s.TrackItemUse(-1, 4001); },
         {Tracked("item_use", R"({"level_count":12,"item_type1":-1,"item_id":4001,"TrackType":7})")}},
        {"TrackItemCost",
         [](auto& s) { s.TrackItemCost(2014, 1, ActivityName::coveTreasure); },
         {Tracked("item_cost",
                  R"({"item_id":2014,"level_count":12,"item_type2":1,"activity_name":"coveTreasure","TrackType":7})")}},
    });
}

// Without a third mode the key activity_mode3 is still sent, with empty text. An activity goes out
// by its member name, so 27 becomes "shopGift", and a value with no member goes out as its number,
// here "7".
TEST_F(VexaAnalyticsServiceTest, ActivityEventsSendTheActivityByName) {
    Expect({
        {"TrackActivityStart",
         [](auto& s) { s.TrackActivityStart(ActivityName::sevenTask, "4", 12, "2", 0); },
         {Tracked("activity_start",
                  R"({"activity_name":"sevenTask","activity_mode1":"4","activity_mode2":12,"activity_mode3":"2",)"
                  R"("level_count":12,"TrackType":7})")}},
        {"TrackActivitySuccess with mode3",
         [](auto& s) { s.TrackActivitySuccess(ActivityName::petGacha, "3", 1, "egg", -1); },
         {Tracked("activity_success",
                  R"({"activity_name":"petGacha","activity_mode1":"3","activity_mode2":1,"activity_mode3":"egg",)"
                  R"("level_count":11,"TrackType":7})")}},
        {"TrackActivitySuccess without mode3",
         [](auto& s) { s.TrackActivitySuccess(static_cast<ActivityName>(27), "1", -1, 0); },
         {Tracked("activity_success",
                  R"({"activity_name":"shopGift","activity_mode1":"1","activity_mode2":-1,"activity_mode3":"",)"
                  R"("level_count":12,"TrackType":7})")}},
        {"TrackActivityUnlock",
         [](auto& s) { s.TrackActivityUnlock(ActivityName::dailyGift, -1); },
         {Tracked("activity_unlock", R"({"activity_name":"dailyGift","level_count":11,"TrackType":7})")}},
        {"an activity value without a member",
         [](auto& s) { s.TrackActivityUnlock(static_cast<ActivityName>(7)); },
         {Tracked("activity_unlock", R"({"activity_name":"7","level_count":12,"TrackType":7})")}},
    });
}

TEST_F(VexaAnalyticsServiceTest, UserPropertiesAreOneKeySetMessages) {
    // The flower values are read from this stored text, 4 and 9, so it has to be in the settings
    // before the rows run. The unrelated list under "Other" must not disturb the reading.
    engine::appfw::Framework::Get<engine::appfw::SettingComponent>()->SetString(
        "gardenDataKey", R"({"FlowerNumb":4,"FlowerTimes":9,"Other":[1]})");
    Expect({
        {"SetHaveCoin", [](auto& s) { s.SetHaveCoin(); }, {{"OnUserProperty", "userSet", R"({"haveCoin":1500.0})"}}},
        {"SetFlowerNumb", [](auto& s) { s.SetFlowerNumb(); }, {{"OnUserProperty", "userSet", R"({"flowerNumb":4})"}}},
        {"SetFlowerTimes",
         [](auto& s) { s.SetFlowerTimes(); },
         {{"OnUserProperty", "userSet", R"({"flowerTimes":9})"}}},
        {"SetHavePetGem", [](auto& s) { s.SetHavePetGem(); }, {{"OnUserProperty", "userSet", R"({"havePetGem":5})"}}},
        {"SetHavePet", [](auto& s) { s.SetHavePet(); }, {{"OnUserProperty", "userSet", R"({"havePet":2})"}}},
        {"SetMaxSprintStreak",
         [](auto& s) { s.SetMaxSprintStreak(6); },
         {{"OnUserProperty", "userSet", R"({"maxSprintStreak":6})"}}},
        {"SetABProperty",
         [](auto& s) { s.SetABProperty("B"); },
         {{"OnUserProperty", "userSet", R"({"user_abtype":"B"})"}}},
    });
}

TEST_F(VexaAnalyticsServiceTest, LevelCountFollowsThePlayerLevelAtTheCall) {
    VexaAnalyticsService& service = Service();
    // Changed after the service exists: an event must report 30, which fails if the level was
    // remembered from start-up.
    Level = 30;
    service.TrackActivityUnlock(ActivityName::endless);

    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].Json, R"({"activity_name":"endless","level_count":30,"TrackType":7})");
}

TEST_F(VexaAnalyticsServiceTest, WithoutTheFacadeEventsAreDroppedWithAnError) {
    // Removes the facade before the service is first used. The bag prepared for the event must
    // still return to the pool when it cannot be sent.
    VexaAnalyticsService::SetAnalytics(nullptr);
    Service().TrackLevelBegin();

    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(world.Logs().Contains("no analytics facade is set for level_begin"));
    EXPECT_EQ(engine::appfw::ReferencePool::GetInfo<VexaAnalyticsData>().UsingReferenceCount, 0u);
}

// The stopwatch counts whole seconds of scaled game time.
class VexaAnalyticsServiceStopwatchTest : public VexaAnalyticsServiceTest {
protected:
    // "duration" of the level_complete message a completion now sends.
    std::string CompletionDuration() {
        // Completing sends level_complete first and level_end second, so after clearing, entry 0
        // is the one with the duration.
        Calls().clear();
        Service().EndCountdown();
        Service().TrackLevelComplete();
        const std::string& json = Calls().at(0).Json;
        // Moves past the 11 characters of the quoted key and its colon; the value then runs to the
        // next comma, so a duration of 75 is returned as "75".
        const auto start = json.find("\"duration\":") + 11;
        return json.substr(start, json.find(',', start) - start);
    }
};

TEST_F(VexaAnalyticsServiceStopwatchTest, CountsWholeSecondsFromZero) {
    Service().StartCountdown();
    EXPECT_EQ(Service().Duration(), 0);
    world.RunFor(0.9f);
    EXPECT_EQ(Service().Duration(), 0);
    // Brings the total to 75.4 seconds, which must be cut to 75.
    world.RunFor(75.4f - 0.9f);

    EXPECT_EQ(CompletionDuration(), "75");
}

TEST_F(VexaAnalyticsServiceStopwatchTest, ARestartCountsAgainFromZeroOnce) {
    Service().StartCountdown();
    world.RunFor(12.5f);
    Service().StartCountdown();
    // The 12.5 seconds before the restart must be forgotten. If the first count kept running
    // beside the second, the result would exceed 20.
    world.RunFor(20.2f);

    EXPECT_EQ(CompletionDuration(), "20");
}

TEST_F(VexaAnalyticsServiceStopwatchTest, AnEndKeepsTheCountAndStopsIt) {
    Service().StartCountdown();
    world.RunFor(3.5f);
    Service().EndCountdown();
    // These ten seconds come after the end and must not be added: 3.5 seconds stay 3.
    world.RunFor(10.0f);

    EXPECT_EQ(Service().Duration(), 3);
    EXPECT_TRUE(Service().isStopCountdown);
}

TEST_F(VexaAnalyticsServiceStopwatchTest, AStartRightAfterAnEndCountsOnlyTheNewLevel) {
    Service().StartCountdown();
    world.RunFor(2.5f);
    Service().EndCountdown();
    // No time passes between the end and this start, so the stop must not carry over to the new
    // count, nor may the earlier 2.5 seconds: 4.2 gives 4.
    Service().StartCountdown();
    world.RunFor(4.2f);

    EXPECT_EQ(Service().Duration(), 4);
}

TEST_F(VexaAnalyticsServiceStopwatchTest, APausedGameDoesNotCount) {
    Service().StartCountdown();
    world.RunFor(2.5f);
    engine::Time::SetTimeScale(0.0f);
    world.RunFor(30.0f);
    // Time must flow again for the last second to count: 2.5 + 0 + 1 = 3.5 gives 3, while counting
    // the pause would give 33.
    engine::Time::SetTimeScale(1.0f);
    world.RunFor(1.0f);

    EXPECT_EQ(Service().Duration(), 3);
}

} // namespace

TEST(ActivityName, MembersAreSentByNameAndOthersByNumber) {
    const std::vector<std::pair<int, const char*>> rows = {
        {0, "other"},     {1, "guide"},         {2, "level_reward"}, {6, "superHint"},
        {7, "7"},         {8, "collection"},    {15, "changeInfo"},  {25, "levelProgress"},
        {27, "shopGift"}, {30, "coveTreasure"}, {31, "31"},          {-1, "-1"},
    };
    for (const auto& [value, text] : rows) {
        EXPECT_EQ(ToString(static_cast<ActivityName>(value)), text) << value;
        // Numeric texts such as "31" do not name a member, so the way back is compared only where
        // parsing yields a value.
        if (auto parsed = TryParseActivityName(text)) {
            EXPECT_EQ(static_cast<int>(*parsed), value);
        }
    }
    // Parsing accepts neither the number form that ToString falls back to nor a name in different
    // letter case.
    EXPECT_FALSE(TryParseActivityName("7").has_value());
    EXPECT_FALSE(TryParseActivityName("ShopGift").has_value());
}
