/*
 * Checks that a log message reaches subscribed handlers and, when switched on, stderr. The handler
 * list and the console switch are shared by the whole process, so tests put back what they change.
 * LogCapture subscribes and silences the console for its lifetime, and ConsoleOf turns the console
 * on around one action and returns the output. Handlers that throw, log again or unsubscribe
 * themselves must not disturb the others.
 */
#include "engine/base/Log.h"
#include "engine/base/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Runs `write` with console output on and returns what reached stderr.
template <typename F> std::string ConsoleOf(F write) {
    // Saved first because the action may flip the switch itself, as one test does.
    const bool before = Log::ConsoleOutput();
    Log::SetConsoleOutput(true);
    // GoogleTest allows one stderr capture at a time, so calls to ConsoleOf cannot be nested.
    testing::internal::CaptureStderr();
    write();
    std::string output = testing::internal::GetCapturedStderr();
    Log::SetConsoleOutput(before);
    return output;
}

} // namespace

TEST(LogLevel, NamesRoundTrip) {
    const std::vector<std::pair<LogLevel, std::string>> cases = {
        {LogLevel::Info, "Info"},     {LogLevel::Warning, "Warning"},     {LogLevel::Error, "Error"},
        {LogLevel::Assert, "Assert"}, {LogLevel::Exception, "Exception"},
    };
    for (const auto& [level, name] : cases) {
        EXPECT_EQ(engine::ToString(level), name);
        LogLevel parsed = LogLevel::Info;
        EXPECT_TRUE(engine::TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, level) << name;
    }
    LogLevel untouched = LogLevel::Warning;
    // Names are case-sensitive, and a failed parse must leave the output variable as it was.
    EXPECT_FALSE(engine::TryParse("error", untouched));
    EXPECT_EQ(untouched, LogLevel::Warning);
}

TEST(Log, HandlersReceiveTextStackAndLevel) {
    LogCapture capture;
    Log::Write(LogLevel::Exception, "NullReferenceException: boom", "at Foo()\nat Bar()");
    Log::Warning("careful");

    ASSERT_EQ(capture.Count(), 2u);
    EXPECT_EQ(capture.Messages()[0].Text, "NullReferenceException: boom");
    EXPECT_EQ(capture.Messages()[0].Stack, "at Foo()\nat Bar()");
    EXPECT_EQ(capture.Messages()[0].Level, LogLevel::Exception);
    EXPECT_EQ(capture.Messages()[1].Level, LogLevel::Warning);
    // The shorter helpers pass no stack, and handlers then receive an empty string.
    EXPECT_EQ(capture.Messages()[1].Stack, "");
}

TEST(Log, ConsoleLineCarriesTheLevelAndCanBeTurnedOff) {
    const std::string shown = ConsoleOf([] { Log::Write(LogLevel::Error, "disk full", "at Save()"); });
    EXPECT_EQ(shown, "[Error] disk full\nat Save()\n");

    const std::string hidden = ConsoleOf([] {
        // ConsoleOf has just turned the console on, so the empty result comes from this switch
        // alone.
        Log::SetConsoleOutput(false);
        Log::Error("not shown");
    });
    EXPECT_EQ(hidden, "");
}

TEST(Log, ThrowingHandlerDoesNotStopOtherHandlers) {
    LogCapture capture;
    Log::MessageHandler thrower(
        [](const std::string&, const std::string&, LogLevel) { throw std::runtime_error("handler broke"); }, "thrower");
    Log::MessageReceived().Add(thrower);
    // Subscribed after the thrower, while capture came before it, so handlers on both sides are
    // checked. A plain DelegateList would stop at the exception and leave this one without the
    // message.
    LogCapture after;

    std::string console;
    // The capture has silenced the console, so ConsoleOf is needed to see the handler's own error
    // text, which is expected on stderr.
    EXPECT_NO_THROW(console = ConsoleOf([] { Log::Info("still delivered"); }));
    Log::MessageReceived().Remove(thrower);

    EXPECT_TRUE(capture.Contains("still delivered"));
    EXPECT_TRUE(after.Contains("still delivered"));
    EXPECT_NE(console.find("handler broke"), std::string::npos);
}

TEST(Log, HandlerThatAlwaysLogsDoesNotRecurseWithoutEnd) {
    LogCapture capture;
    int calls = 0;
    Log::MessageHandler echo(
        [&calls](const std::string& text, const std::string&, LogLevel) {
            ++calls;
            // Logging from inside a handler calls this handler again, one level deeper each time,
            // until the depth limit stops delivery.
            Log::Info("echo of " + text);
        },
        "echo");
    Log::MessageReceived().Add(echo);
    Log::Info("start");
    // The handler refers to the local calls, so it must leave the process-wide list before the
    // test returns.
    Log::MessageReceived().Remove(echo);

    EXPECT_EQ(calls, Log::MaxDispatchDepth);
    // Each nested message still contains the first text. With a limit of 3 the capture would hold
    // "start", "echo of start" and "echo of echo of start", and the next echo would not be
    // delivered.
    EXPECT_EQ(capture.CountContaining("start"), static_cast<std::size_t>(Log::MaxDispatchDepth));
}

TEST(Log, HandlerMayUnsubscribeItselfWhileCalled) {
    LogCapture capture;
    int calls = 0;
    Log::MessageHandler once(
        [&calls](const std::string&, const std::string&, LogLevel) {
            ++calls;
            Log::MessageReceived().Remove(
                Log::MessageHandler([](const std::string&, const std::string&, LogLevel) {}, "once"));
        },
        "once");
    Log::MessageReceived().Add(once);
    Log::Info("first");
    Log::Info("second");

    EXPECT_EQ(calls, 1);
    // The capture sees both messages, so the removal during the first call cost it nothing.
    EXPECT_EQ(capture.Count(), 2u);
}

TEST(LogCapture, CountsAndFindsByLevelAndText) {
    LogCapture capture;
    Log::Info("loaded level 3");
    Log::Warning("slow frame");
    Log::Error("level 4 missing");
    Log::Error("save failed");

    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Assert), 0u);
    EXPECT_EQ(capture.CountContaining("level"), 2u);
    EXPECT_EQ(capture.CountContaining(LogLevel::Error, "level"), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "slow"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "slow"));
    // Find gives a null pointer when nothing matches, so this must stop the test before the next
    // line dereferences it.
    ASSERT_NE(capture.Find(LogLevel::Error, "save"), nullptr);
    EXPECT_EQ(capture.Find(LogLevel::Error, "save")->Text, "save failed");
    EXPECT_EQ(capture.Find("absent"), nullptr);
    EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"level 4 missing", "save failed"}));

    capture.Clear();
    EXPECT_EQ(capture.Count(), 0u);
}

TEST(LogCapture, StopsRecordingAndRestoresTheConsoleWhenGone) {
    Log::SetConsoleOutput(true);
    // Compared with a baseline, not zero, since other handlers may already be subscribed.
    const std::size_t handlersBefore = Log::MessageReceived().Count();
    {
        LogCapture outer;
        {
            LogCapture inner;
            EXPECT_FALSE(Log::ConsoleOutput());
            Log::Info("both");
            EXPECT_EQ(inner.Count(), 1u);
        }
        // The inner capture puts back the state it found, which was already off because of the
        // outer one. Only the end of the outer scope turns the console on again.
        EXPECT_FALSE(Log::ConsoleOutput());
        Log::Info("outer only");
        // The outer capture kept recording while the inner one existed, so it holds both messages.
        EXPECT_EQ(outer.Count(), 2u);
    }
    EXPECT_TRUE(Log::ConsoleOutput());
    EXPECT_EQ(Log::MessageReceived().Count(), handlersBefore);
}

TEST(LogCapture, CanLeaveTheConsoleOn) {
    Log::SetConsoleOutput(true);
    const std::string console = ConsoleOf([] {
        // Passing false leaves the console switch alone while still recording; the default would
        // silence the line expected below.
        LogCapture capture(false);
        Log::Info("visible");
        EXPECT_EQ(capture.Count(), 1u);
    });
    EXPECT_EQ(console, "[Info] visible\n");
}
