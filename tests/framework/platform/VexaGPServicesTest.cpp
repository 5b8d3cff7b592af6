#include "PlatformTestSupport.h"

#include "engine/base/Exception.h"
#include "engine/codec/Base64.h"
#include "engine/json/Json.h"
#include "engine/render/Texture.h"
#include "framework/platform/VexaGPLeaderboardService.h"
#include "framework/platform/VexaGPSaveGameService.h"

#include "tests/support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform_test;
using ::testing::ElementsAre;

namespace {

class TestPlatform : public PlatformComponentBase {};

// Each request's reply as the callback saw it, in one line: "<status> <callBackName> <detail>".
using Sink = std::function<void(const std::string& line)>;

std::string Line(std::int32_t status, const std::string& name, const std::string& detail) {
    return std::to_string(status) + " " + name + " " + detail;
}

struct ReplyCase {
    std::string name;
    const char* action;
    std::function<void(Sink)> send;
    // The reply's members after "callBackName" and "status".
    const char* members;
    const char* detail;
};

std::vector<ReplyCase> ReplyCases() {
    const auto leaderboard = [] { return VexaGPLeaderboardService::Instance(); };
    const auto saves = [] { return VexaGPSaveGameService::Instance(); };
    return {
        {"top scores", "LoadTopScores",
         [=](Sink sink) {
             leaderboard()->LoadTopScores(2, VexaGPConstant::LeaderboardVariant::TimeSpan_TIME_SPAN_DAILY,
                                          VexaGPConstant::LeaderboardVariant::CollectionType_COLLECTION_PUBLIC, 10,
                                          true, [sink](const VexaLeaderboardScores& r) {
                                              sink(Line(r.status, r.callBackName,
                                                        r.leaderboardDisplayName + " " +
                                                            std::to_string(r.scores.size()) + " " +
                                                            (r.scores.empty() ? "" : r.scores[0].displayRank)));
                                          });
         },
         R"("leaderboardDisplayName":"Weekly","scores":[{"displayRank":"3rd","rank":3},{"rank":4}])", "Weekly 2 3rd"},
        {"player centred scores", "LoadPlayerCenteredScores",
         [=](Sink sink) {
             leaderboard()->LoadPlayerCenteredScores(1, "t", "c", 5, false, [sink](const VexaLeaderboardScores& r) {
                 sink(Line(r.status, r.callBackName, std::to_string(r.scores.size())));
             });
         },
         R"("scores":[])", "0"},
        {"current player score", "LoadCurrentPlayerScore",
         [=](Sink sink) {
             leaderboard()->LoadCurrentPlayerScore(1, "t", "c", [sink](const VexaLeaderboardScore& r) {
                 sink(Line(r.status, r.callBackName, std::to_string(r.rawScore)));
             });
         },
         R"("rawScore":9000000000)", "9000000000"},
        {"submitted score", "SubmitScore",
         [=](Sink sink) {
             leaderboard()->SubmitScoreByCallBack(1, 42, [sink](const VexaScoreSubmissionDataResult& r) {
                 sink(Line(r.status, r.callBackName,
                           r.scoreResultWeekly.formattedScore + (r.scoreResultWeekly.newBest ? " best" : "")));
             });
         },
         R"("scoreResultWeekly":{"formattedScore":"42","newBest":true})", "42 best"},
        {"player icon", "GetLeaderboardPlayIcon",
         [=](Sink sink) {
             leaderboard()->GetLeaderboardPlayIcon(
                 "p1", [sink](const VexaPlayerIconData& r) { sink(Line(r.status, r.callBackName, r.playerId)); });
         },
         R"("playerId":"p1")", "p1"},
        {"written snapshot", "WriteSnapshot",
         [=](Sink sink) {
             saves()->WriteSnapshot(
                 "{}", [sink](const VexaSnapshotResult& r) { sink(Line(r.status, r.callBackName, r.snapshotData)); });
         },
         R"("snapshotData":"abc")", "abc"},
        {"resolved snapshot", "ResolvedSnapshot",
         [=](Sink sink) {
             saves()->ResolvedSnapshot(
                 true, [sink](const VexaSnapshotResult& r) { sink(Line(r.status, r.callBackName, r.snapshotData)); });
         },
         R"("snapshotData":"")", ""},
    };
}

class GPServiceTest : public PlatformTest<TestPlatform> {
protected:
    // The callback name sent with the last custom action.
    std::string LastCallBackName() {
        return engine::json::Parse(LastBaseText("customMethod", 1))["callBackName"].get<std::string>();
    }
    void Reply(const std::string& text) { Native("PlatformCallBack", text); }
    std::string Answer(const std::string& name, int status, const std::string& members) {
        return R"({"callBackName":")" + name + R"(","status":)" + std::to_string(status) +
               (members.empty() ? "" : "," + members) + "}";
    }
};

class GPReplyTest : public GPServiceTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(GPReplyTest, AReplyReachesTheCallbackAsItsRecord) {
    const auto& c = GetParam();
    std::vector<std::string> lines;
    c.send([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(LastBaseText("customMethod"), c.action);
    const std::string name = LastCallBackName();
    Reply(Answer(name, 1, c.members));
    EXPECT_THAT(lines, ElementsAre(Line(1, name, c.detail)));
}

// A status other than success is passed on as it came, with a warning.
TEST_P(GPReplyTest, AFailedStatusIsPassedOnAndLogged) {
    const auto& c = GetParam();
    std::vector<std::string> lines;
    c.send([&lines](const std::string& line) { lines.push_back(line); });
    const std::string name = LastCallBackName();
    Reply(Answer(name, 7, c.members));
    EXPECT_THAT(lines, ElementsAre(Line(7, name, c.detail)));
    EXPECT_TRUE(Logged("the reply has status CALL_ERROR"));
}

// A reply that does not map used to leave the caller without any answer.
TEST_P(GPReplyTest, AReplyThatDoesNotMapAnswersWithAFailure) {
    const auto& c = GetParam();
    std::vector<std::string> lines;
    c.send([&lines](const std::string& line) { lines.push_back(line); });
    const std::string name = LastCallBackName();
    Reply(R"({"callBackName":")" + name + R"(","status":"done"})");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 3), "2  ");
    EXPECT_TRUE(Logged("the reply can not be read"));
}

INSTANTIATE_TEST_SUITE_P(VexaGPServices, GPReplyTest, ::testing::ValuesIn(ReplyCases()), engine::testing::NameField{});

TEST_F(GPServiceTest, OnlyASuccessfulIconIsCached) {
    struct IconCase {
        const char* player;
        int status;
        const char* icon;
        bool cached;
    };
    for (const IconCase& c : {IconCase{"with icon", 1, "aWNvbg==", true}, IconCase{"empty icon", 1, "", false},
                              IconCase{"failed", 2, "aWNvbg==", false}}) {
        int answered = 0;
        VexaGPLeaderboardService::Instance()->GetLeaderboardPlayIcon(
            c.player, [&answered](const VexaPlayerIconData&) { ++answered; });
        Reply(Answer(LastCallBackName(), c.status,
                     std::string(R"("playerId":")") + c.player + R"(","playerIcon":")" + c.icon + "\""));
        EXPECT_EQ(answered, 1) << c.player;
        const auto cached = VexaGPLeaderboardService::Instance()->GetVexaPlayerIconData(c.player);
        EXPECT_EQ(cached != nullptr, c.cached) << c.player;
        if (cached) {
            EXPECT_EQ(cached->playerIcon, c.icon);
        }
    }
}

TEST_F(GPServiceTest, WithoutAPlatformARequestFailsAtOnce) {
    VexaGameEntryBase::SetPlatform(nullptr);
    std::vector<int> statuses;
    VexaGPLeaderboardService::Instance()->LoadTopScores(
        1, "t", "c", 1, false, [&statuses](const VexaLeaderboardScores& r) { statuses.push_back(r.status); });
    VexaGPSaveGameService::Instance()->WriteSnapshot(
        "", [&statuses](const VexaSnapshotResult& r) { statuses.push_back(r.status); });
    VexaGPSaveGameService::Instance()->LoadSnapshot("s");
    EXPECT_THAT(statuses, ElementsAre(2, 2));
    EXPECT_TRUE(Logged("LoadTopScores: no platform component is bound."));
    EXPECT_EQ(base->CallCount("customMethod"), 0u);
}

TEST_F(GPServiceTest, LoadingByPlayerSendsAnEmptySaveName) {
    VexaGPSaveGameService::Instance()->LoadSnapshotByPlayerId();
    EXPECT_EQ(LastBaseText("customMethod"), "LoadSnapshot");
    EXPECT_EQ(engine::json::Parse(LastBaseText("customMethod", 1)), engine::json::Parse(R"({"saveName":""})"));
    VexaGPSaveGameService::Instance()->ShowSavedGamesUI();
    EXPECT_EQ(LastBaseText("customMethod"), "ShowSavedGamesUI");
}

TEST_F(GPServiceTest, DeliveredSnapshotsKeepTheLastGoodOne) {
    auto service = VexaGPSaveGameService::Instance();
    // Unset callback: the snapshot is still kept.
    Native("OnGetSnapshot", R"({"status":1,"saveName":"first","snapshotData":"A"})");
    ASSERT_TRUE(service->mSnapshotData);
    EXPECT_EQ(service->mSnapshotData->saveName, "first");

    std::vector<std::string> seen;
    service->OnGetSnapshotCallBack = [&seen](const VexaSnapshotData& data) { seen.push_back(data.saveName); };
    Native("OnGetSnapshot", R"({"status":2,"saveName":"failed"})");
    Native("OnGetSnapshot", R"({"status":1,"saveName":)");
    EXPECT_THAT(seen, ElementsAre("failed"));
    EXPECT_EQ(service->mSnapshotData->saveName, "first");
    EXPECT_EQ(service->mSnapshotData->snapshotData, "A");
    EXPECT_TRUE(Logged("OnGetSnapshot: the snapshot can not be read"));

    Native("OnGetSnapshot", R"({"status":1,"saveName":"second","isConflict":true,"snapshotSaveTime":12})");
    EXPECT_EQ(service->mSnapshotData->saveName, "second");
    EXPECT_TRUE(service->mSnapshotData->isConflict);
    EXPECT_EQ(service->mSnapshotData->snapshotSaveTime, 12);
}

TEST_F(GPServiceTest, DeliveredSnapshotListsReplaceTheLastList) {
    auto service = VexaGPSaveGameService::Instance();
    int calls = 0;
    service->OnGetMultipleSnapshotsCallBack = [&calls](const VexaSnapshotDataList&) { ++calls; };
    Native("OnGetMultipleSnapshots", R"({"snapshotDatas":[{"saveName":"a"},{"saveName":"b"}]})");
    ASSERT_TRUE(service->mSnapshotDataList);
    ASSERT_EQ(service->mSnapshotDataList->snapshotDatas.size(), 2u);
    Native("OnGetMultipleSnapshots", R"({"snapshotDatas":{}})");
    EXPECT_EQ(service->mSnapshotDataList->snapshotDatas.size(), 2u);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Logged("OnGetMultipleSnapshots: the snapshots can not be read"));
}

TEST(VexaGPLeaderboardService, Base64PicturesBecomeTexturesOfTheirOwnSize) {
    engine::Texture2D picture(3, 2);
    const std::string text = engine::codec::Base64::Encode(picture.EncodeToPNG());
    const auto texture = VexaGPLeaderboardService::Base64StringToTexture(8, 8, text);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_THROW(VexaGPLeaderboardService::Base64StringToTexture(8, 8, "not base64!"), engine::FormatException);
}

} // namespace
