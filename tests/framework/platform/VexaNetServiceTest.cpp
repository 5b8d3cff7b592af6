/*
 * Sends one command through VexaCommandService to a real HTTP server on the loopback interface and
 * follows the answer back to the callback. Answer plays the game server: it decodes the form body,
 * stores what it saw in Received and replies with an encoded message. The test steps the world
 * until the callback has run, then checks the outcome and what the server received.
 */
#include "engine/json/Json.h"
#include "framework/platform/VexaCommandHandler.h"
#include "framework/platform/VexaCommandService.h"
#include "tests/framework/platform/CommandTestSupport.h"
#include "tests/support/FormEncoding.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

namespace {

using command_test::CommandWorld;
using command_test::Outcome;
using engine::testing::LoopbackHttpServer;

// What the server saw of the request.
struct Received {
    // Held while Answer stores both fields and again while the test reads them, so the two belong
    // to the same request.
    std::mutex Lock;
    LoopbackHttpServer::Request Request;
    std::string Envelope;
};

// The game server's side: decodes "requestMsg" and echoes command and index with a value.
LoopbackHttpServer::Response Answer(const LoopbackHttpServer::Request& request, Received& received) {
    const std::string prefix = "requestMsg=";
    // Searching with rfind from position 0 can match only at the start, so this asks whether the
    // body begins with the prefix.
    if (request.Method != "POST" || request.Path != "/game/properties.action" || request.Body.rfind(prefix, 0) != 0)
        return {404, "unknown"};
    // The layers come off in reverse order: first the form prefix, then the URL encoding, then the
    // command encoding.
    const std::string envelope = command_test::Decode(engine::testing::UrlDecode(request.Body.substr(prefix.size())));
    {
        std::lock_guard<std::mutex> lock(received.Lock);
        received.Request = request;
        received.Envelope = envelope;
    }
    const auto json = engine::json::Parse(envelope);
    // The values are pasted in without escaping, which works for plain ones such as "properties"
    // and "1".
    const std::string reply = R"({"responseMsg":{"mCommand":")" + json["mCommand"].get<std::string>() +
                              R"(","mTimestamp":")" + json["mTimestamp"].get<std::string>() +
                              R"(","mData":{"mValue":"ok"}}})";
    return {200, command_test::Encode(reply)};
}

TEST(VexaNetService, CommandTravelsToAnHttpServerAndBack) {
    CommandWorld net(false);
    // Declared before the server, so it is destroyed after it and the handler's reference stays
    // valid.
    Received received;
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) { return Answer(request, received); });

    // The result is not used; the call is there for its effect, before the command is queued.
    VexaCommandHandler::Instance();
    Outcome outcome;
    auto request = std::make_shared<VexaNetData>("properties", std::any(), outcome.Record(), false, true, true);
    // Only the base is given. The command name and ".action" are appended, which makes the path
    // /game/properties.action that Answer expects.
    request->SetUrlStr(server.Url("/game/"));
    VexaCommandService::Instance()->AddExecuteCommand(request);

    ASSERT_TRUE(engine::testing::StepUntil(net.world, [&] { return outcome.Calls > 0; }));
    EXPECT_EQ(outcome.Status, CallBackStatus::CALL_SUCCESS) << "error code " << request->ErrorCode();
    // The callback gets the inner mData object, without the responseMsg wrapper.
    EXPECT_EQ(outcome.Text(), R"({"mValue":"ok"})");

    std::lock_guard<std::mutex> lock(received.Lock);
    EXPECT_EQ(received.Request.Header("lib-encoding"), "libTevoroZip");
    EXPECT_EQ(received.Request.Header("content-type"), "application/x-www-form-urlencoded");
    const auto envelope = engine::json::Parse(received.Envelope);
    EXPECT_EQ(envelope["mCommand"], "properties");
    EXPECT_EQ(envelope["mTimestamp"], std::to_string(request->Index()));
    EXPECT_EQ(envelope["mDeviceId"], "device-0001");
    EXPECT_EQ(envelope["mGameId"], 1);
}

} // namespace
