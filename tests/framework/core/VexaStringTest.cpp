#include "framework/core/VexaString.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct FormatCase {
    const char* culture;
    std::string actual;
    const char* expected;
};

TEST(VexaString, FormatWritesNumbersInTheCurrentCulture) {
    const auto table = [] {
        return std::vector<std::pair<std::string, const char*>>{
            {VexaString::Format("{0:D2}", 5), "05"},
            {VexaString::Format("{0:D2}:{1:D2}", 7, 123), "07:123"},
            {VexaString::Format("{0:F2}", 1.5), "1.50"},
            {VexaString::Format("{0}", 1.5), "1.5"},
            {VexaString::Format("{0}", 1.5f), "1.5"},
            {VexaString::Format("{0:N0}", 1234567), "1,234,567"},
            {VexaString::Format("{0} {1} {2}", "a", std::string("b"), true), "a b True"},
            {VexaString::Format("{{{0}}}", 3), "{3}"},
            {VexaString::Format("{1}{0}", 1, 2), "21"},
        };
    };
    for (const auto& [actual, expected] : table())
        EXPECT_EQ(actual, expected);

    engine::CultureScope culture("de-DE");
    const std::vector<std::pair<std::string, const char*>> german = {
        {VexaString::Format("{0:F2}", 1.5), "1,50"},
        {VexaString::Format("{0}", 1.5), "1,5"},
        {VexaString::Format("{0:N0}", 1234567), "1.234.567"},
        {VexaString::Format("{0:D2}", 5), "05"},
    };
    for (const auto& [actual, expected] : german)
        EXPECT_EQ(actual, expected);
}

TEST(VexaString, FormatTakesUpToElevenArgumentsOrAnArray) {
    EXPECT_EQ(VexaString::Format("{0}{1}{2}{3}{4}{5}{6}{7}{8}{9}{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10),
              "012345678910");
    const std::vector<engine::FormatArg> args{1, "x", 2.5};
    EXPECT_EQ(VexaString::Format("{0}-{1}-{2}", args), "1-x-2.5");
    EXPECT_THROW(VexaString::Format("{1}", 1), engine::FormatException);
    EXPECT_THROW(VexaString::Format("{0", 1), engine::FormatException);
}

TEST(VexaString, JsonShortcutsGoThroughTheObjectMapper) {
    EXPECT_EQ(VexaString::ToJson(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(VexaString::ToObject<std::vector<int>>("[3,4]"), (std::vector<int>{3, 4}));
}

TEST(VexaString, ToArrayConvertsEveryPieceKeepingEmptyOnes) {
    EXPECT_THROW(VexaString::ToArray<int>("1,,2", ','), engine::FormatException);
    EXPECT_EQ(VexaString::ToArray<std::string>("1,,2", ','), (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(VexaString::ToArray<int>("3, 4", ','), (std::vector<int>{3, 4}));
    // Texts keep their white space.
    EXPECT_EQ(VexaString::ToArray<std::string>("a, b", ','), (std::vector<std::string>{"a", " b"}));
    EXPECT_EQ(VexaString::ToArray<int>("", ','), std::nullopt);
    EXPECT_EQ(VexaString::ToArray<int>(static_cast<const char*>(nullptr), ','), std::nullopt);
    EXPECT_EQ(VexaString::ToArray<bool>("True|false", '|'), (std::vector<bool>{true, false}));
}

TEST(VexaString, ToArrayReadsNumbersInTheCurrentCulture) {
    EXPECT_EQ(VexaString::ToArray<double>("1.5;2", ';'), (std::vector<double>{1.5, 2}));
    engine::CultureScope culture("de-DE");
    EXPECT_EQ(VexaString::ToArray<double>("1,5;2", ';'), (std::vector<double>{1.5, 2}));
    EXPECT_EQ(VexaString::ToArray<float>("0,25", ';'), (std::vector<float>{0.25f}));
}

TEST(VexaString, ToDictionaryMapsPiecesToTheirPosition) {
    const engine::OrderedMap<std::string, int32_t> positions = VexaString::ToDictionary<std::string>("a|b|c", '|');
    EXPECT_EQ(positions.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(positions.At("a"), 1);
    EXPECT_EQ(positions.At("c"), 3);
    EXPECT_THROW(VexaString::ToDictionary<std::string>("a|a", '|'), engine::ArgumentException);
    EXPECT_THROW(VexaString::ToDictionary<int>("1|01", '|'), engine::ArgumentException);
    EXPECT_EQ(VexaString::ToDictionary<std::string>("", '|').Count(), 0u);
    EXPECT_EQ(VexaString::ToDictionary<int>(static_cast<const char*>(nullptr), '|').Count(), 0u);
}

TEST(VexaString, ToKeyValArraySkipsBadPiecesAndLogsEach) {
    engine::LogCapture logs;
    const std::vector<std::pair<int, int>> pairs = VexaString::ToKeyValArray<int, int>("1|10&bad&2|20");
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}}));
    EXPECT_EQ(logs.CountContaining(engine::LogLevel::Error, "VexaString.TryGetKeyVal.keyValue.count is error"), 1u);
    EXPECT_THROW((VexaString::ToKeyValArray<int, int>("1|x")), engine::FormatException);
}

TEST(VexaString, TryGetKeyValAnswersTheZeroPairOnBadText) {
    engine::LogCapture logs;
    std::pair<std::string, int> keyValue{"unset", -1};
    EXPECT_TRUE(VexaString::TryGetKeyVal("gold|25", keyValue));
    EXPECT_EQ(keyValue, (std::pair<std::string, int>{"gold", 25}));
    EXPECT_FALSE(VexaString::TryGetKeyVal("a|b|c", keyValue));
    EXPECT_EQ(keyValue, (std::pair<std::string, int>{"0", 0}));
    EXPECT_FALSE(VexaString::TryGetKeyVal("", keyValue));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2u);
}

struct MessageCase {
    const char* message;
    const char* name;
    const char* reason;
};

TEST(VexaString, GetMessagePartsSplitsAtTheFirstColon) {
    const std::vector<MessageCase> cases = {
        {"NullReferenceException: Object missing", "NullReferenceException", "Object missing"},
        {"  Name :  reason  ", "Name", "reason"},
        {"no colon here", "Exception", "no colon here"},
        {"A: b: c", "A", "b: c"},
        {":", "", ""},
        {"", "Exception", ""},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.message);
        const auto [name, reason] = VexaString::GetMessageParts(c.message);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(reason, c.reason);
    }
}

VexaString::FrameRecord Frame(const char* className, const char* method, const char* file, const char* line) {
    VexaString::FrameRecord record;
    record.Add("class", className);
    record.Add("method", method);
    record.Add("file", file);
    record.Add("line", line);
    return record;
}

TEST(VexaString, ParseFrameStringReadsClassMethodFileAndLine) {
    const auto withFile = VexaString::ParseFrameString(VexaString::FrameRegexWithFileInfo,
                                                       "Game.Manager.Start () (at Assets/Scripts/Manager:25)");
    ASSERT_TRUE(withFile.has_value());
    EXPECT_EQ(*withFile, Frame("Game.Manager", "Start", "Manager", "25"));

    const auto backslash =
        VexaString::ParseFrameString(VexaString::FrameRegexWithFileInfo, R"(A.B.Run(int) (at C:\src\B.cs:7))");
    ASSERT_TRUE(backslash.has_value());
    EXPECT_EQ(*backslash, Frame("A.B", "Run", "B.cs", "7"));

    const auto withoutFile =
        VexaString::ParseFrameString(VexaString::FrameRegexWithoutFileInfo, "Game.Manager.Start ()");
    ASSERT_TRUE(withoutFile.has_value());
    EXPECT_EQ(*withoutFile, Frame("Game.Manager", "Start", "Game.Manager", "0"));

    EXPECT_FALSE(VexaString::ParseFrameString(VexaString::FrameRegexWithFileInfo, "Game.Manager.Start ()").has_value());
    EXPECT_FALSE(VexaString::ParseFrameString(VexaString::FrameRegexWithoutFileInfo, "no frame").has_value());
}

TEST(VexaString, AnUnknownFileNameFallsBackToTheClass) {
    const auto frame =
        VexaString::ParseFrameString(VexaString::FrameRegexWithFileInfo, "A.B.Run () (at /<filename unknown>:0)");
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(*frame, Frame("A.B", "Run", "A.B", "0"));
}

TEST(VexaString, ParseStackTraceStringChoosesTheExpressionFromAProbeLine) {
    const std::string withFiles = "Game.Boot.Main () (at Assets/Boot.cs:3)\n"
                                  "Game.Manager.Start () (at Assets/Scripts/Manager.cs:25)\n"
                                  "Game.Loop.Tick (float) (at Assets/Loop.cs:9)\n";
    EXPECT_EQ(VexaString::ParseStackTraceString(withFiles),
              (std::vector<VexaString::FrameRecord>{Frame("Game.Boot", "Main", "Boot.cs", "3"),
                                                    Frame("Game.Manager", "Start", "Manager.cs", "25"),
                                                    Frame("Game.Loop", "Tick", "Loop.cs", "9")}));

    // The second line is the probe of three or more: it has no file information, so no line's is read.
    const std::string mixed = "Game.Boot.Main () (at Assets/Boot.cs:3)\nGame.Manager.Start ()\nGame.Loop.Tick ()";
    EXPECT_EQ(VexaString::ParseStackTraceString(mixed),
              (std::vector<VexaString::FrameRecord>{Frame("Game.Boot", "Main", "Game.Boot", "0"),
                                                    Frame("Game.Manager", "Start", "Game.Manager", "0"),
                                                    Frame("Game.Loop", "Tick", "Game.Loop", "0")}));

    EXPECT_EQ(VexaString::ParseStackTraceString("A.B.Run ()").size(), 1u);
    EXPECT_TRUE(VexaString::ParseStackTraceString("nothing to see").empty());
    EXPECT_TRUE(VexaString::ParseStackTraceString("").empty());
    // With fewer than three lines the first is the probe; lines that are no frame are left out.
    EXPECT_EQ(VexaString::ParseStackTraceString("A.B.Run ()\nnothing"),
              (std::vector<VexaString::FrameRecord>{Frame("A.B", "Run", "A.B", "0")}));
    EXPECT_TRUE(VexaString::ParseStackTraceString("nothing\nA.B.Run ()").empty());
}

struct SpanCase {
    std::string actual;
    const char* expected;
};

TEST(VexaString, TimeSpanTexts) {
    const std::vector<SpanCase> cases = {
        {VexaString::GetHourAndMinAndSec(90061), "25:01:01"},
        {VexaString::GetHourAndMinAndSec(59), "00:00:59"},
        {VexaString::GetHourAndMinAndSec(0), "00:00:00"},
        {VexaString::GetHourAndMinAndSec(-5), "00:00:00"},
        {VexaString::GetHourAndMinAndSec(360000), "100:00:00"},
        {VexaString::GetMinAndSec(3700), "01:40"},
        {VexaString::GetMinAndSec(-1), "00:00"},
        {VexaString::GetDayAndHourAndMinAndSec(90061), "1D 01:01:01"},
        {VexaString::GetDayAndHourAndMinAndSec(59), "0D 00:00:59"},
        {VexaString::GetDayAndHourAndMinAndSec(1000000, "d"), "11d 13:46:40"},
        {VexaString::GetDay(172800, "天"), "2天 "},
        {VexaString::GetDay(-3, "D"), "0D "},
    };
    for (const SpanCase& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(VexaString, FormatYYYYMMDDIsInvariant) {
    engine::CultureScope culture("de-DE");
    EXPECT_EQ(VexaString::FormatYYYYMMDD(engine::DateTime(2024, 3, 7, 23, 59, 0)), "2024-03-07");
}

} // namespace
