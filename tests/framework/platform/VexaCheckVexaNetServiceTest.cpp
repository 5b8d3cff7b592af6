#include "framework/platform/VexaCheckVexaNetService.h"
#include "framework/platform/VexaCommandService.h"
#include "tests/framework/platform/CommandTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using command_test::CommandWorld;
using engine::appfw::WebRequestResponse;
using engine::appfw::WebRequestSend;
using engine::testing::LoopbackHttpServer;
using engine::testing::StepUntil;

constexpr const char* kFirst = "http://127.0.0.1:9/first";
constexpr const char* kSecond = "http://127.0.0.1:9/second";

class VexaCheckVexaNetServiceTest : public ::testing::Test {
protected:
    VexaCheckVexaNetServiceTest() { Check().CheckUrls = {kFirst, kSecond}; }

    static VexaCheckVexaNetService& Check() { return *VexaCheckVexaNetService::Instance(); }

    // Pages answer at once: the first `failFirst` requests fail, the rest load.
    void ScriptFailures(int failFirst) {
        net.Transport->Script([this, failFirst](const WebRequestSend&) -> std::optional<WebRequestResponse> {
            if (static_cast<int>(net.Transport->Requests().size()) <= failFirst)
                return WebRequestResponse::TransportError("connection refused");
            return WebRequestResponse::Answer(200, std::string("<html></html>"));
        });
    }
    std::function<void(bool)> Record() {
        return [this](bool reachable) { Answers.push_back(reachable); };
    }
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const auto& sent : net.Transport->Requests())
            urls.push_back(sent.Request.Url);
        return urls;
    }
    bool AwaitAnswer(float maxSeconds = 5.0f) {
        return net.world.RunUntil([&] { return !Answers.empty(); }, maxSeconds);
    }

    CommandWorld net;
    std::vector<bool> Answers;
};

TEST_F(VexaCheckVexaNetServiceTest, AnswersByHowManyProbesFail) {
    const struct {
        int failures;
        bool reachable;
        std::vector<std::string> urls;
    } cases[] = {
        {0, true, {kFirst}},
        {3, true, {kFirst, kFirst, kFirst, kSecond}},
        {6, false, {kFirst, kFirst, kFirst, kSecond, kSecond, kSecond}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.failures);
        net.Transport->ClearRequests();
        Answers.clear();
        ScriptFailures(item.failures);
        Check().StartDoCheckNet(Record());
        ASSERT_TRUE(AwaitAnswer());
        net.world.RunFor(0.5f);
        EXPECT_EQ(Answers, std::vector<bool>{item.reachable});
        EXPECT_EQ(Urls(), item.urls);
        EXPECT_FALSE(Check().mDoChecking);
        EXPECT_EQ(Check().mUrlIndex, 0) << "the next check starts at the first address";
    }
}

TEST_F(VexaCheckVexaNetServiceTest, StartWhileRunningKeepsTheFirstCaller) {
    bool secondCalled = false;
    Check().StartDoCheckNet(Record());
    Check().StartDoCheckNet([&](bool) { secondCalled = true; });
    net.world.Step();
    ASSERT_EQ(net.Transport->Requests().size(), 1u);
    net.Transport->AnswerAt(0, WebRequestResponse::Answer(200, std::string("ok")));
    ASSERT_TRUE(AwaitAnswer());
    net.world.RunFor(0.5f);
    EXPECT_EQ(Answers, std::vector<bool>{true});
    EXPECT_FALSE(secondCalled);
}

TEST_F(VexaCheckVexaNetServiceTest, OldProbeDoesNotDriveANewCheck) {
    bool stoppedCalled = false;
    Check().StartDoCheckNet([&](bool) { stoppedCalled = true; });
    net.world.Step();
    Check().StopCheckNet();
    Check().StartDoCheckNet(Record());
    net.world.Step();
    ASSERT_EQ(net.Transport->Requests().size(), 2u);

    net.Transport->AnswerAt(0, WebRequestResponse::Answer(200, std::string("ok")));
    net.world.RunFor(0.5f);
    EXPECT_TRUE(Answers.empty()) << "the stopped check's page answered, not this check's";
    EXPECT_TRUE(Check().mDoChecking);

    net.Transport->AnswerAt(1, WebRequestResponse::TransportError("connection refused"));
    net.world.RunFor(0.5f);
    ASSERT_EQ(net.Transport->Requests().size(), 3u) << "the new check retries its own probe";
    net.Transport->AnswerAt(2, WebRequestResponse::Answer(200, std::string("ok")));
    ASSERT_TRUE(AwaitAnswer());
    EXPECT_EQ(Answers, std::vector<bool>{true});
    EXPECT_FALSE(stoppedCalled);
}

TEST_F(VexaCheckVexaNetServiceTest, AStoppedRunFailingEverywhereEndsQuietlyBackAtTheFirstAddress) {
    ScriptFailures(6);
    Check().StartDoCheckNet(Record());
    Check().StopCheckNet();
    EXPECT_FALSE(Check().mDoChecking);

    ASSERT_TRUE(net.world.RunUntil([&] { return net.Transport->Requests().size() == 4u; }));
    EXPECT_EQ(Check().mUrlIndex, 1) << "the stopped run switched to the second address";
    net.world.RunFor(1.0f);
    EXPECT_EQ(Urls(), (std::vector<std::string>{kFirst, kFirst, kFirst, kSecond, kSecond, kSecond}));
    EXPECT_TRUE(Answers.empty());
    EXPECT_EQ(Check().mUrlIndex, 0);
}

TEST_F(VexaCheckVexaNetServiceTest, NoAddressAnswersUnreachable) {
    Check().CheckUrls.clear();
    Check().StartDoCheckNet(Record());
    EXPECT_EQ(Answers, std::vector<bool>{false});
    EXPECT_FALSE(Check().mDoChecking);
}

TEST(VexaCheckVexaNetService, ReachesALoopbackPageAfterARefusingAddress) {
    CommandWorld net(false);
    LoopbackHttpServer page([](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Response{200, "<html>home</html>"};
    });
    VexaCheckVexaNetService::Instance()->CheckUrls = {
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/", page.Url("/")};

    std::vector<bool> answers;
    VexaCheckVexaNetService::Instance()->StartDoCheckNet([&](bool reachable) { answers.push_back(reachable); });
    ASSERT_TRUE(StepUntil(net.world, [&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(page.AnsweredCount(), 1);
}

TEST(VexaCheckVexaNetService, AStoppedRunKeepsProbingTheLoopbackPageButAnswersNobody) {
    CommandWorld net(false);
    std::atomic<bool> release{false};
    LoopbackHttpServer page([&release](const LoopbackHttpServer::Request&) {
        // Held until the test has looked at the run, at most five seconds.
        for (int waited = 0; !release && waited < 5000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return LoopbackHttpServer::Response{200, "<html>home</html>"};
    });
    VexaCheckVexaNetService& check = *VexaCheckVexaNetService::Instance();
    check.CheckUrls = {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/", page.Url("/")};

    std::vector<bool> answers;
    check.StartDoCheckNet([&](bool reachable) { answers.push_back(reachable); });
    check.StopCheckNet();

    ASSERT_TRUE(StepUntil(net.world, [&] { return page.ReceivedCount() == 1; }));
    EXPECT_EQ(check.mUrlIndex, 1) << "after three refused tries the stopped run moved on to the page";
    release = true;
    ASSERT_TRUE(StepUntil(net.world, [&] { return check.mUrlIndex == 0; })) << "the run's end resets the index";
    net.world.RunFor(0.5f);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(check.mDoChecking);
    EXPECT_EQ(page.AnsweredCount(), 1);

    check.StartDoCheckNet([&](bool reachable) { answers.push_back(reachable); });
    ASSERT_TRUE(StepUntil(net.world, [&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true}) << "a check started after the run is answered";
}

} // namespace
