#include "framework/platform/VexaCommandService.h"
#include "engine/appfw/WebRequestEventArgs.h"
#include "engine/json/Json.h"
#include "framework/core/BuildInfo.h"
#include "framework/core/VexaDictionary.h"
#include "framework/platform/VexaCommandHandler.h"
#include "framework/platform/VexaMail.h"
#include "framework/platform/VexaNetRecords.h"
#include "framework/platform/VexaNetService.h"
#include "framework/platform/VexaValue.h"
#include "tests/framework/platform/CommandTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using command_test::CommandWorld;
using command_test::Outcome;
using command_test::RecordingDelegate;
using command_test::Reply;
using engine::appfw::WebRequestResponse;

constexpr const char* kServer = "http://127.0.0.1:9/game/";

std::string ReplyJson(const std::string& command, int index, const std::string& data) {
    return R"({"responseMsg":{"mCommand":")" + command + R"(","mTimestamp":")" + std::to_string(index) +
           R"(","mData":)" + data + "}}";
}

class VexaCommandServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<VexaNetData> Send(const std::string& command, Outcome& outcome) {
        auto request = std::make_shared<VexaNetData>(command, std::any(), outcome.Record(), false, true, true);
        request->SetUrlStr(kServer);
        VexaCommandService::Instance()->AddExecuteCommand(request);
        return request;
    }
    // Frames until the outcome has been called (bounded).
    bool Await(const Outcome& outcome, float maxSeconds = 5.0f) {
        return net.world.RunUntil([&] { return outcome.Calls > 0; }, maxSeconds);
    }
    const engine::testing::FakeWebRequestTransport::Sent& Last() const { return net.Transport->Requests().back(); }

    CommandWorld net;
};

TEST_F(VexaCommandServiceTest, CommandRequestIsAFormPostOfTheEncodedEnvelope) {
    Outcome outcome;
    auto request = Send("properties", outcome);
    net.world.Step();
    ASSERT_EQ(net.Transport->Requests().size(), 1u);
    const auto& sent = Last().Request;
    EXPECT_EQ(sent.Url, std::string(kServer) + "properties.action");
    ASSERT_NE(sent.Headers.Find("lib-encoding"), nullptr);
    EXPECT_EQ(*sent.Headers.Find("lib-encoding"), "libTevoroZip");
    const auto envelope = engine::json::Parse(command_test::EnvelopeOf(sent));
    EXPECT_EQ(envelope["mCommand"], "properties");
    EXPECT_EQ(envelope["mTimestamp"], std::to_string(request->Index()));
    EXPECT_EQ(engine::json::Dump(envelope["mData"]), "{}");
}

TEST_F(VexaCommandServiceTest, WebRequestUserDataIsWrittenByteForByte) {
    std::vector<std::string> userData;
    const engine::appfw::EventHandler recorder(
        [&](std::any, engine::appfw::GameEventArgs& e) {
            const auto& args = static_cast<engine::appfw::WebRequestFailureEventArgs&>(e);
            userData.push_back(std::any_cast<std::string>(args.UserData()));
        },
        "user data recorder");
    VexaGameEntryBase::Event()->Subscribe(engine::appfw::WebRequestFailureEventArgs::EventId, recorder);
    Outcome plain;
    Outcome odd;
    Send("properties", plain);
    Send("a\"b\\c", odd);
    net.world.Step();
    net.Transport->AnswerAt(0, WebRequestResponse::TransportError("refused"));
    net.Transport->AnswerAt(1, WebRequestResponse::TransportError("refused"));
    ASSERT_TRUE(net.world.RunUntil([&] { return userData.size() == 2; }, 2.0f));
    EXPECT_EQ(userData[0], R"({"mCommand":"properties","mTimestamp":"1","lib-encoding":"libTevoroZip", )"
                           R"("ThirdPartyUrl":"False"})");
    const auto json = engine::json::TryParse(userData[1]);
    ASSERT_TRUE(json.has_value()) << userData[1];
    EXPECT_EQ((*json)["mCommand"], "a\"b\\c");
    ASSERT_TRUE(Await(odd));
    EXPECT_EQ(odd.Status, CallBackStatus::CALL_FALIED) << "its failure reply still finds it";
}

TEST_F(VexaCommandServiceTest, ReplyIsMatchedToItsRequest) {
    VexaCommandHandler::Instance();
    Outcome outcome;
    auto request = Send("properties", outcome);
    net.world.Step();
    net.Transport->AnswerAt(0, Reply(ReplyJson("properties", request->Index(), "{}")));
    ASSERT_TRUE(Await(outcome));
    EXPECT_EQ(outcome.Status, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(outcome.Text(), "{}");
    EXPECT_EQ(VexaCommandService::Instance()->mCommandList.Count(), 0u);
}

TEST_F(VexaCommandServiceTest, BareReplyWithoutResponseMsgIsAccepted) {
    VexaCommandHandler::Instance();
    Outcome outcome;
    auto request = Send("properties", outcome);
    net.world.Step();
    net.Transport->AnswerAt(0, Reply(R"({"mCommand":"properties","mTimestamp":")" + std::to_string(request->Index()) +
                                     R"(","mData":{"mValue":3}})"));
    ASSERT_TRUE(Await(outcome));
    EXPECT_EQ(outcome.Status, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(outcome.Text(), R"({"mValue":3})");
}

TEST_F(VexaCommandServiceTest, ServerErrorFailsWithTheServersCode) {
    auto recorder = std::make_shared<RecordingDelegate>();
    VexaCommandDelegate::Delegate = recorder;
    Outcome outcome;
    auto request = Send("properties", outcome);
    net.world.Step();
    net.Transport->AnswerAt(0, Reply(ReplyJson("properties", request->Index(), R"({"mError":12})")));
    ASSERT_TRUE(Await(outcome));
    EXPECT_EQ(outcome.Status, CallBackStatus::CALL_FALIED);
    ASSERT_EQ(outcome.Request(), request);
    EXPECT_EQ(request->ErrorCode(), 12);
    EXPECT_TRUE(recorder->Executed.empty());
    ASSERT_EQ(recorder->Errors.size(), 1u);
    EXPECT_EQ(recorder->Errors[0], request);
}

TEST_F(VexaCommandServiceTest, TransportFailuresFailWithMinus404OnTheNextTick) {
    struct Case {
        const char* name;
        const char* command;
        WebRequestResponse response;
    };
    const Case cases[] = {
        {"refused", "properties", WebRequestResponse::TransportError("connection refused")},
        {"http error", "properties", WebRequestResponse::Answer(500, std::string("oops"))},
        // Waits under its bare command, yet the failure carries its index.
        {"time command", "time", WebRequestResponse::TransportError("connection refused")},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        Outcome outcome;
        auto request = Send(item.command, outcome);
        net.world.Step();
        net.Transport->AnswerAt(net.Transport->Requests().size() - 1, item.response);
        ASSERT_TRUE(Await(outcome, 1.0f)) << "answered well before the time-out";
        EXPECT_EQ(outcome.Calls, 1);
        EXPECT_EQ(outcome.Status, CallBackStatus::CALL_FALIED);
        EXPECT_EQ(outcome.Request(), request);
        EXPECT_EQ(request->ErrorCode(), VexaCommandService::NotReachedErrorCode);
    }
}

TEST_F(VexaCommandServiceTest, TimeCommandReplyIsMatchedByItsIndex) {
    VexaCommandDelegate::Delegate = std::make_shared<VexaCommandDelegate>();
    Outcome outcome;
    auto request = Send("time", outcome);
    EXPECT_EQ(VexaCommandService::Instance()->GetKey(*request), "time");
    net.world.Step();
    net.Transport->AnswerAt(0, Reply(ReplyJson("time", request->Index() + 1, R"({"mValue":"1"})")));
    net.world.RunFor(0.5f);
    EXPECT_EQ(outcome.Calls, 0) << "a reply carrying another index is not this request's";

    VexaCommandService::Instance()->AddExecuteCommand(
        ReplyJson("time", request->Index(), R"({"mError":0,"mValue":"1700000000"})"));
    ASSERT_TRUE(Await(outcome));
    EXPECT_EQ(outcome.Status, CallBackStatus::CALL_SUCCESS);
    const auto* value = std::any_cast<VexaStringValue>(&outcome.Data);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Value(), "1700000000");
}

TEST_F(VexaCommandServiceTest, AFiniteButHugeTimeOutWaitsRatherThanOverflowing) {
    net.WebRequest->SetTimeout(std::numeric_limits<float>::max());
    Outcome outcome;
    Send("a", outcome);
    net.world.RunFor(3.0f);
    EXPECT_EQ(outcome.Calls, 0);
}

TEST_F(VexaCommandServiceTest, UnansweredRequestsTimeOutOnePerTick) {
    auto recorder = std::make_shared<RecordingDelegate>();
    VexaCommandDelegate::Delegate = recorder;
    net.WebRequest->SetTimeout(1.0f);
    Outcome first;
    Outcome second;
    auto firstRequest = Send("a", first);
    auto secondRequest = Send("b", second);
    net.world.RunFor(0.5f);
    EXPECT_EQ(first.Calls + second.Calls, 0);

    ASSERT_TRUE(Await(first, 2.0f));
    EXPECT_EQ(second.Calls, 0) << "at most one request times out per tick";
    EXPECT_EQ(first.Status, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(firstRequest->ErrorCode(), VexaCommandService::NotReachedErrorCode);
    net.world.Step();
    EXPECT_EQ(second.Calls, 1);
    EXPECT_EQ(secondRequest->ErrorCode(), VexaCommandService::NotReachedErrorCode);
    EXPECT_EQ(recorder->Errors.size(), 2u);

    net.world.RunFor(2.0f);
    EXPECT_EQ(first.Calls, 1);
    EXPECT_EQ(second.Calls, 1);
}

TEST_F(VexaCommandServiceTest, DuplicateIsRefusedAndAnsweredOnceWithAFailure) {
    VexaCommandHandler::Instance();
    Outcome waiting;
    Outcome duplicate;
    auto request = Send("time", waiting);
    auto refused = Send("time", duplicate);
    ASSERT_TRUE(Await(duplicate, 1.0f));
    EXPECT_EQ(duplicate.Status, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(duplicate.Request(), refused);
    EXPECT_EQ(refused->ErrorCode(), VexaCommandService::RefusedErrorCode);
    ASSERT_EQ(net.Transport->Requests().size(), 1u) << "only the first one is sent";

    net.Transport->AnswerAt(0, Reply(ReplyJson("time", request->Index(), R"({"mValue":"1"})")));
    ASSERT_TRUE(Await(waiting));
    EXPECT_EQ(waiting.Status, CallBackStatus::CALL_SUCCESS);
    net.world.RunFor(1.0f);
    EXPECT_EQ(duplicate.Calls, 1);
    EXPECT_EQ(waiting.Calls, 1);
}

TEST_F(VexaCommandServiceTest, OldRequestDisplacesTheWaitingOneWhichIsAnswered) {
    Outcome displaced;
    Outcome older;
    auto late = std::make_shared<VexaNetData>("time", std::any(), older.Record(), false, true, true);
    late->SetUrlStr(kServer);
    net.world.RunFor(6.0f);
    auto waiting = Send("time", displaced);
    VexaCommandService::Instance()->AddExecuteCommand(late);
    ASSERT_TRUE(Await(displaced, 1.0f));
    EXPECT_EQ(displaced.Status, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(waiting->ErrorCode(), VexaCommandService::RefusedErrorCode);
    EXPECT_EQ(older.Calls, 0);
    ASSERT_NE(VexaCommandService::Instance()->mCommandList.Find("time"), nullptr);
    EXPECT_EQ(*VexaCommandService::Instance()->mCommandList.Find("time"), late);
}

TEST_F(VexaCommandServiceTest, SameRequestAddedAgainWhileItWaitsIsNeitherSentNorAnswered) {
    Outcome outcome;
    auto request = Send("properties", outcome);
    VexaCommandService::Instance()->AddExecuteCommand(request);
    net.world.RunFor(0.5f);
    EXPECT_EQ(outcome.Calls, 0);
    EXPECT_EQ(net.Transport->Requests().size(), 1u);
}

TEST_F(VexaCommandServiceTest, HeldAndInactiveRequestsAreNotSent) {
    Outcome held;
    auto heldRequest = std::make_shared<VexaNetData>("a", std::any(), held.Record(), true, true, true);
    VexaCommandService::Instance()->AddExecuteCommand(heldRequest);
    Outcome inactive;
    auto inactiveRequest = std::make_shared<VexaNetData>("b", std::any(), inactive.Record(), false, true, true);
    inactiveRequest->SetRequestStatus(ERequestStatus::RS_NONE);
    VexaCommandService::Instance()->AddExecuteCommand(inactiveRequest);
    net.world.RunFor(0.5f);
    EXPECT_TRUE(net.Transport->Requests().empty());
    EXPECT_EQ(VexaCommandService::Instance()->mCommandList.Count(), 1u) << "the inactive one stays registered";
}

TEST_F(VexaCommandServiceTest, OutsideRequestIsAGetWhoseReplyIsAnEmptyValue) {
    VexaCommandHandler::Instance();
    Outcome outcome;
    auto request = std::make_shared<VexaNetData>("probe", std::any(), outcome.Record(), false, true, true);
    request->SetUrlStr("http://127.0.0.1:9/page?q=1");
    request->SetThirdPartyUrl(true);
    VexaCommandService::Instance()->AddExecuteCommand(request);
    net.world.Step();
    ASSERT_EQ(net.Transport->Requests().size(), 1u);
    const auto& sent = Last().Request;
    EXPECT_EQ(sent.Url, "http://127.0.0.1:9/page?q=1");
    EXPECT_FALSE(sent.PostData.has_value());
    ASSERT_NE(sent.Headers.Find("lib-encoding"), nullptr);
    net.Transport->AnswerAt(0, WebRequestResponse::Answer(200, std::string("<html>not json</html>")));
    ASSERT_TRUE(Await(outcome));
    EXPECT_EQ(outcome.Status, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(outcome.Text(), R"({"mValue":""})");
}

TEST_F(VexaCommandServiceTest, UnreadableRepliesAreDroppedAndTheRequestWaits) {
    using command_test::Encode;
    const struct {
        const char* name;
        std::function<std::string(int index)> body;
    } cases[] = {
        {"not the wire codec", [](int) { return std::string("%%%"); }},
        {"not json", [](int) { return Encode("{oops"); }},
        {"responseMsg not an object", [](int) { return Encode(R"({"responseMsg":[1]})"); }},
        {"mData not an object", [](int index) { return Encode(ReplyJson("c", index, "3")); }},
        {"mError not a number", [](int index) { return Encode(ReplyJson("c", index, R"({"mError":"x"})")); }},
        {"mError a real beyond int", [](int index) { return Encode(ReplyJson("c", index, R"({"mError":1e10})")); }},
        {"mError a real below int", [](int index) { return Encode(ReplyJson("c", index, R"({"mError":-3e9})")); }},
        {"mError an integer beyond int",
         [](int index) { return Encode(ReplyJson("c", index, R"({"mError":4294967296})")); }},
        {"empty body", [](int) { return std::string(); }},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        Outcome outcome;
        auto request = Send("c", outcome);
        net.world.Step();
        net.Transport->AnswerAt(net.Transport->Requests().size() - 1,
                                WebRequestResponse::Answer(200, item.body(request->Index())));
        net.world.RunFor(0.5f);
        EXPECT_EQ(outcome.Calls, 0);
        EXPECT_NE(VexaCommandService::Instance()->mCommandList.Find("c_" + std::to_string(request->Index())), nullptr);
    }
}

TEST_F(VexaCommandServiceTest, ReplyThatArrivesAfterItsRequestEndedMatchesNothing) {
    Outcome outcome;
    auto request = Send("properties", outcome);
    net.world.Step();
    net.Transport->AnswerAt(0, WebRequestResponse::TransportError("refused"));
    ASSERT_TRUE(Await(outcome));
    VexaCommandService::Instance()->AddExecuteCommand(ReplyJson("properties", request->Index(), "{}"));
    net.world.RunFor(0.5f);
    EXPECT_EQ(outcome.Calls, 1);
}

TEST_F(VexaCommandServiceTest, FrameworkDelegateReadsTheKnownReplyRecords) {
    VexaCommandDelegate framework;
    const auto read = [&](const std::string& command, const std::string& data) {
        auto request = std::make_shared<VexaNetData>(command, std::any(), nullptr, false, true, true);
        framework.ExecuteCommand(request, data);
        return request->ResponseData();
    };
    const auto conditions = read("findCondition", R"({"mType":2,"mValue":[{"mId":4,"mValue":9}]})");
    ASSERT_NE(std::any_cast<VexaArray<VexaCondition>>(&conditions), nullptr);
    const auto& list = std::any_cast<const VexaArray<VexaCondition>&>(conditions);
    EXPECT_EQ(list.Type(), 2);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].Id(), 4);
    EXPECT_EQ(list[0].Value(), 9);

    const auto words = read("findDictionaryApi", R"({"mValue":[{"mKey":"k","mValue":"v"}]})");
    ASSERT_NE(std::any_cast<VexaArray<VexaDictionary>>(&words), nullptr);
    EXPECT_EQ(std::any_cast<const VexaArray<VexaDictionary>&>(words)[0].Value(), "v");

    const auto notices = read("findNotice", R"({"mValue":[{"mId":"n1","mDate":1700000000000,"mIsReceive":1}]})");
    ASSERT_NE(std::any_cast<VexaArray<VexaNoticeData>>(&notices), nullptr);
    EXPECT_EQ(std::any_cast<const VexaArray<VexaNoticeData>&>(notices)[0].Date(), 1700000000000);

    const auto mails = read("findMail", R"({"mValue":[{"mId":"m1","mTitle":"hi"}]})");
    ASSERT_NE(std::any_cast<VexaArray<VexaMail>>(&mails), nullptr);
    EXPECT_EQ(std::any_cast<const VexaArray<VexaMail>&>(mails)[0].Title(), "hi");

    const auto count = read("checkMail", R"({"mValue":3})");
    ASSERT_NE(std::any_cast<VexaIntValue>(&count), nullptr);
    EXPECT_EQ(std::any_cast<VexaIntValue>(count).Value(), 3);

    EXPECT_FALSE(read("properties", R"({"mValue":3})").has_value());
}

TEST_F(VexaCommandServiceTest, GameHandlerKeepsTheDataTextAndReadsHotUpdateInformation) {
    const auto& handler = VexaCommandHandler::Instance();
    EXPECT_EQ(VexaCommandDelegate::Delegate, handler);
    auto plain = std::make_shared<VexaNetData>("properties", std::any(), nullptr, false, true, true);
    handler->ExecuteCommand(plain, R"({"a":1})");
    EXPECT_EQ(std::any_cast<std::string>(plain->ResponseData()), R"({"a":1})");

    auto hotter = std::make_shared<VexaNetData>("hotter", std::any(), nullptr, false, true, true);
    handler->ExecuteCommand(hotter, R"({"mGameVersion":"2.0.1","mInternalGameVersion":7})");
    ASSERT_NE(std::any_cast<BuildInfo>(&hotter->ResponseData()), nullptr);
    EXPECT_EQ(std::any_cast<BuildInfo>(hotter->ResponseData()).GameVersion(), "2.0.1");
}

TEST_F(VexaCommandServiceTest, TestPropertiesGoesToTheConfiguredServer) {
    VexaCommandHandler::Instance()->TestProperties();
    net.Config->IsDebugTestUrl = true;
    VexaCommandHandler::Instance()->TestProperties();
    net.world.Step();
    ASSERT_EQ(net.Transport->Requests().size(), 2u);
    EXPECT_EQ(net.Transport->Requests()[0].Request.Url, "http://127.0.0.1:9/game/properties.action");
    EXPECT_EQ(net.Transport->Requests()[1].Request.Url, "http://127.0.0.1:9/test/properties.action");
}

TEST_F(VexaCommandServiceTest, RawRequestSplitsPathAndBodyAtOneHash) {
    VexaNetService::Instance()->SetServerUrl(kServer);
    VexaNetService::Instance()->HttpUrl("advice#text=hi");
    VexaNetService::Instance()->HttpUrl("keepHeartBeat");
    VexaNetService::Instance()->HttpUrl("a#b#c");
    net.world.Step();
    ASSERT_EQ(net.Transport->Requests().size(), 3u);
    const auto& post = net.Transport->Requests()[0].Request;
    EXPECT_EQ(post.Url, std::string(kServer) + "advice.action");
    ASSERT_TRUE(post.PostData.has_value());
    EXPECT_EQ(std::string(post.PostData->begin(), post.PostData->end()), "text=hi");
    EXPECT_EQ(net.Transport->Requests()[1].Request.Url, std::string(kServer) + "keepHeartBeat.action");
    EXPECT_FALSE(net.Transport->Requests()[1].Request.PostData.has_value());
    EXPECT_EQ(net.Transport->Requests()[2].Request.Url, std::string(kServer) + "a#b#c.action");
}

TEST_F(VexaCommandServiceTest, CustomRequestIsAnsweredOnce) {
    int succeeded = 0;
    std::string body;
    auto custom = std::make_shared<VexaCustomWebRequest>(
        "http://127.0.0.1:9/picture.png",
        [&](const engine::appfw::WebRequestSuccessEventArgs& args) {
            ++succeeded;
            body.assign(args.GetWebResponseBytes().begin(), args.GetWebResponseBytes().end());
        },
        nullptr);
    VexaNetService::Instance()->CustomRequest(custom);
    net.world.Step();
    ASSERT_EQ(net.Transport->Requests().size(), 1u);
    const int serialId = Last().Request.SerialId;
    net.Transport->AnswerAt(0, WebRequestResponse::Answer(200, std::string("png")));
    ASSERT_TRUE(net.world.RunUntil([&] { return succeeded > 0; }, 2.0f));
    EXPECT_EQ(body, "png");

    VexaGameEntryBase::Event()->FireNow(std::any(), engine::appfw::WebRequestSuccessEventArgs::Create(
                                                        serialId, "http://127.0.0.1:9/picture.png", {}, std::any()));
    EXPECT_EQ(succeeded, 1);
}

TEST_F(VexaCommandServiceTest, NetLogLeavesTheDeviceIdOut) {
    auto config = command_test::DefaultConfig();
    command_test::SetCustomBool(config, "ShowNetLog", true);
    net.Config->ApplySceneConfig(config);
    ASSERT_TRUE(net.Config->IsShowNetLog());
    VexaCommandHandler::Instance();
    Outcome outcome;
    auto request = Send("properties", outcome);
    net.world.Step();
    net.Transport->AnswerAt(0, Reply(ReplyJson("properties", request->Index(), R"({"echo":"device-0001"})")));
    ASSERT_TRUE(Await(outcome));

    EXPECT_GT(net.world.Logs().CountContaining("Raw data = "), 0u);
    EXPECT_GT(net.world.Logs().CountContaining("responseJson"), 0u);
    EXPECT_EQ(net.world.Logs().CountContaining("device-0001"), 0u);
    for (const auto& message : net.world.Logs().Messages()) {
        const auto at = message.Text.find("data base64 = requestMsg=");
        if (at == std::string::npos)
            continue;
        const std::string shown = message.Text.substr(at + 25);
        const std::string encoded = shown.substr(0, shown.find_first_of(" \n"));
        EXPECT_EQ(command_test::Decode(encoded).find("device-0001"), std::string::npos);
    }
    EXPECT_NE(command_test::EnvelopeOf(Last().Request).find("device-0001"), std::string::npos)
        << "the request itself still carries it";
}

} // namespace
