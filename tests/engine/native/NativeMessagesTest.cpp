#include "engine/native/NativeMessages.h"

#include "engine/base/LogCapture.h"
#include "engine/base/Time.h"
#include "engine/runtime/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace engine::native;

namespace {

class NativeMessagesTest : public ::testing::Test {
protected:
    NativeMessagesTest() { ResetAll(); }
    ~NativeMessagesTest() override { ResetAll(); }

    static void ResetAll() {
        NativeMessages::Reset();
        engine::FrameLoop::Reset();
        engine::Time::Reset();
    }
    static void Step() { engine::FrameLoop::Step(0.1f); }

    // A receiver under `objectName` that writes "object.method(text)" for every message.
    void Record(const std::string& objectName) {
        NativeMessages::RegisterReceiver(objectName,
                                         [this, objectName](const std::string& method, const std::string& text) {
                                             received.push_back(objectName + "." + method + "(" + text + ")");
                                         });
    }

    engine::LogCapture log;
    std::vector<std::string> received;
};

} // namespace

TEST_F(NativeMessagesTest, MessagesWaitForTheNextStepAndArriveInSendOrder) {
    Record("Platform");
    Record("Other");
    NativeMessages::Send("Platform", "AdStatusListen", "{\"mStatus\":8}");
    NativeMessages::Send("Other", "Ping", "");
    NativeMessages::Send("Platform", "OnVideoAdReward", "{\"mStatus\":0}");
    EXPECT_TRUE(received.empty());
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"Platform.AdStatusListen({\"mStatus\":8})", "Other.Ping()",
                                                  "Platform.OnVideoAdReward({\"mStatus\":0})"}));
    Step();
    EXPECT_EQ(received.size(), 3u);
}

TEST_F(NativeMessagesTest, MessageSentDuringDeliveryWaitsForTheFollowingStep) {
    NativeMessages::RegisterReceiver("Platform", [this](const std::string& method, const std::string&) {
        received.push_back(method);
        if (method == "First")
            NativeMessages::Send("Platform", "Second", "");
    });
    NativeMessages::Send("Platform", "First", "");
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"First"}));
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(NativeMessagesTest, MessagesFromAnotherThreadArriveOnTheStepInOrder) {
    Record("Platform");
    std::thread sender([] {
        for (int i = 0; i < 50; ++i)
            NativeMessages::Send("Platform", "Count", std::to_string(i));
    });
    sender.join();
    EXPECT_TRUE(received.empty());
    Step();
    ASSERT_EQ(received.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(received[i], "Platform.Count(" + std::to_string(i) + ")");
}

TEST_F(NativeMessagesTest, ReceiverIsLookedUpWhenTheMessageIsDelivered) {
    NativeMessages::Send("Late", "Hello", "x");
    Record("Late");
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"Late.Hello(x)"}));
}

TEST_F(NativeMessagesTest, UnknownObjectIsLoggedWithoutTheTextAndDropped) {
    Record("Platform");
    NativeMessages::Send("Nobody", "PlatformCallBack", "secret-password");
    NativeMessages::Send("Platform", "After", "");
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"Platform.After()"}));
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Nobody\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"PlatformCallBack\""));
    EXPECT_FALSE(log.Contains("secret-password"));
}

TEST_F(NativeMessagesTest, ReceiverDispatchesByMethodNameAndWarnsOfUnknownMethods) {
    auto receiver = std::make_shared<NativeMessageReceiver>();
    receiver->AddMethod("LoginData", [this](const std::string& text) { received.push_back("LoginData:" + text); });
    receiver->AddMethod("EnterForeground", [this] { received.push_back("EnterForeground"); });
    NativeMessages::RegisterReceiver("Platform", receiver);

    NativeMessages::Send("Platform", "LoginData", "{}");
    NativeMessages::Send("Platform", "NoSuchMethod", "token");
    NativeMessages::Send("Platform", "EnterForeground", "ignored");
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"LoginData:{}", "EnterForeground"}));
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"NoSuchMethod\""));
    EXPECT_FALSE(log.Contains("token"));
}

TEST_F(NativeMessagesTest, DestroyedReceiverCountsAsUnknown) {
    auto receiver = std::make_shared<NativeMessageReceiver>();
    receiver->AddMethod("Ping", [this](const std::string&) { received.push_back("Ping"); });
    NativeMessages::RegisterReceiver("Platform", receiver);
    NativeMessages::Send("Platform", "Ping", "");
    receiver.reset();
    EXPECT_FALSE(NativeMessages::HasReceiver("Platform"));
    Step();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "no such object"), 1u);
}

TEST_F(NativeMessagesTest, ThrowingReceiverIsLoggedAndTheNextMessageStillArrives) {
    NativeMessages::RegisterReceiver("Platform", [this](const std::string& method, const std::string&) {
        if (method == "Bad")
            throw std::runtime_error("parse failed");
        received.push_back(method);
    });
    NativeMessages::Send("Platform", "Bad", "");
    NativeMessages::Send("Platform", "Good", "");
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"Good"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "parse failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Bad\""));
}

TEST_F(NativeMessagesTest, RegisteringAgainReplacesAndUnregisterDrops) {
    Record("Platform");
    NativeMessages::RegisterReceiver(
        "Platform", [this](const std::string& method, const std::string&) { received.push_back("second:" + method); });
    NativeMessages::Send("Platform", "A", "");
    Step();
    EXPECT_TRUE(NativeMessages::UnregisterReceiver("Platform"));
    EXPECT_FALSE(NativeMessages::UnregisterReceiver("Platform"));
    NativeMessages::Send("Platform", "B", "");
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"second:A"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(NativeMessagesTest, ResetDropsUndeliveredMessagesAndReceivers) {
    Record("Platform");
    NativeMessages::Send("Platform", "Stale", "");
    NativeMessages::Reset();
    EXPECT_FALSE(NativeMessages::HasReceiver("Platform"));
    Record("Platform");
    NativeMessages::Send("Platform", "Fresh", "");
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"Platform.Fresh()"}));
}
