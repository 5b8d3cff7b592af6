#include "framework/core/VexaDebug.h"

#include "TestGameEntry.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

engine::appfw::SceneConfig ConfigWithShowAllLog(bool showAllLog) {
    engine::appfw::SceneConfig config;
    engine::appfw::SceneConfigCell cell;
    cell.Name = "ShowAllLog";
    cell.Type = engine::appfw::SceneConfigValueType::Bool;
    cell.BoolValue = showAllLog;
    config.mCustomDic.Add(cell.Name, cell);
    return config;
}

class VexaDebugTest : public FrameworkWorldTest {
protected:
    // Binds the two slots that debug logging depends on.
    void BindDebugSlots(bool showAllLog, bool platformDebug) {
        Config = std::make_shared<VexaConfigComponent>();
        Config->ApplySceneConfig(ConfigWithShowAllLog(showAllLog));
        Platform = std::make_shared<FakePlatform>();
        Platform->Debug = platformDebug;
        VexaGameEntryBase::SetVexaConfig(Config);
        VexaGameEntryBase::SetPlatformServices(Platform);
    }

    engine::LogCapture logs;
};

TEST_F(VexaDebugTest, MessagesCarryTheMarkerAndTheStackOnTheFollowingLines) {
    VexaDebug::Log0("hello");
    VexaDebug::Error("broken", "at A.B()");
    ASSERT_EQ(logs.Count(), 2u);
    EXPECT_EQ(logs.Messages()[0].Text, ">> hello \n \n");
    EXPECT_EQ(logs.Messages()[0].Level, LogLevel::Info);
    EXPECT_EQ(logs.Messages()[1].Text, ">> broken \n \nat A.B()");
    EXPECT_EQ(logs.Messages()[1].Level, LogLevel::Error);
}

struct WriterCase {
    const char* name;
    std::function<void()> write;
    bool gated;
    LogLevel level;
    const char* text;
};

std::vector<WriterCase> WriterCases() {
    return {
        {"Log0", [] { VexaDebug::Log0("m", "FF0000"); }, false, LogLevel::Info, ">> m \n \n"},
        {"Info0", [] { VexaDebug::Info0("m"); }, false, LogLevel::Info, ">> m \n \n"},
        {"LogWarning0", [] { VexaDebug::LogWarning0("m"); }, false, LogLevel::Warning, ">> m \n \n"},
        {"Error", [] { VexaDebug::Error("m"); }, false, LogLevel::Error, ">> m \n \n"},
        {"LogError", [] { VexaDebug::LogError("m"); }, false, LogLevel::Info, ">> m \n \n"},
        {"LogE0", [] { VexaDebug::LogE0("m"); }, false, LogLevel::Error, ">> m \n \n"},
        {"LogD0", [] { VexaDebug::LogD0("{0}+{1}", 1, 2); }, false, LogLevel::Info, ">> 1+2 \n \n"},
        {"LogDR0", [] { VexaDebug::LogDR0("{0}", "x"); }, false, LogLevel::Info, ">> x \n \n"},
        {"LogW0", [] { VexaDebug::LogW0("{0}", "x"); }, false, LogLevel::Warning, ">> x \n \n"},
        {"Log with context", [] { VexaDebug::Log("plain", std::make_shared<int>(1)); }, false, LogLevel::Info, "plain"},
        {"Log", [] { VexaDebug::Log("m"); }, true, LogLevel::Info, ">> m \n \n"},
        {"Log with colour", [] { VexaDebug::Log("m", "FFCC00", "s"); }, true, LogLevel::Info, ">> m \n \ns"},
        {"Log tag", [] { VexaDebug::Log("tag", "m"); }, true, LogLevel::Info, ">> tag=m \n \n"},
        {"Info", [] { VexaDebug::Info("m"); }, true, LogLevel::Info, ">> m \n \n"},
        {"Info tag", [] { VexaDebug::Info("tag", "m"); }, true, LogLevel::Info, ">> tag=m \n \n"},
        {"Log2", [] { VexaDebug::Log2("m"); }, true, LogLevel::Info, ">> m \n \n"},
        {"LogGreen", [] { VexaDebug::LogGreen("m"); }, true, LogLevel::Info, ">> m \n \n"},
        {"LogWarning", [] { VexaDebug::LogWarning("m"); }, true, LogLevel::Warning, ">> m \n \n"},
        {"LogE message", [] { VexaDebug::LogE("m", "s"); }, true, LogLevel::Error, ">> m \n \ns"},
        {"LogE format", [] { VexaDebug::LogE("v={0}", 5); }, true, LogLevel::Error, ">> v=5 \n \n"},
        {"LogI", [] { VexaDebug::LogI("{0}", 7); }, true, LogLevel::Info, ">> 7 \n \n"},
        {"LogD", [] { VexaDebug::LogD("{0}", 7); }, true, LogLevel::Info, ">> 7 \n \n"},
        {"LogDR", [] { VexaDebug::LogDR("{0}", 7); }, true, LogLevel::Info, ">> 7 \n \n"},
        {"LogDG", [] { VexaDebug::LogDG("{0}", 7); }, true, LogLevel::Info, ">> 7 \n \n"},
        {"LogEST", [] { VexaDebug::LogEST("stack", "{0}-{1}", "a", "b"); }, true, LogLevel::Error, ">> a-b \n \nstack"},
        {"LogW", [] { VexaDebug::LogW("{0}", 7); }, true, LogLevel::Warning, ">> 7 \n \n"},
    };
}

TEST_F(VexaDebugTest, WritersUseTheirLevelAndLayoutWhileDebugLoggingIsOn) {
    BindDebugSlots(true, false);
    for (const WriterCase& c : WriterCases()) {
        logs.Clear();
        c.write();
        ASSERT_EQ(logs.Count(), 1u) << c.name;
        EXPECT_EQ(logs.Messages()[0].Level, c.level) << c.name;
        EXPECT_EQ(logs.Messages()[0].Text, c.text) << c.name;
    }
}

TEST_F(VexaDebugTest, GatedWritersAreSilentWhileDebugLoggingIsOff) {
    BindDebugSlots(false, false);
    for (const WriterCase& c : WriterCases()) {
        logs.Clear();
        c.write();
        EXPECT_EQ(logs.Count(), c.gated ? 0u : 1u) << c.name;
    }
}

TEST_F(VexaDebugTest, GatedWritersDoNotFormatWhileOff) {
    BindDebugSlots(false, false);
    EXPECT_NO_THROW(VexaDebug::LogD("{5}", 1));
    EXPECT_EQ(logs.Count(), 0u);
}

struct DebugSwitchCase {
    const char* name;
    bool bindConfig;
    bool bindPlatform;
    bool showAllLog;
    bool platformDebug;
    bool expected;
};

TEST_F(VexaDebugTest, DebugLoggingFollowsTheSwitchThenThePlatformOnceBothSlotsAreBound) {
    const DebugSwitchCase cases[] = {
        {"nothing bound", false, false, true, true, false},   {"no platform", true, false, true, true, false},
        {"no configuration", false, true, true, true, false}, {"switch on", true, true, true, false, true},
        {"platform debug", true, true, false, true, true},    {"both off", true, true, false, false, false},
    };
    for (const DebugSwitchCase& c : cases) {
        ResetRegistry();
        BindDebugSlots(c.showAllLog, c.platformDebug);
        if (!c.bindConfig)
            VexaGameEntryBase::SetVexaConfig(nullptr);
        if (!c.bindPlatform)
            VexaGameEntryBase::SetPlatformServices(nullptr);
        EXPECT_EQ(VexaDebug::IsDeBug(), c.expected) << c.name;
    }
}

TEST_F(VexaDebugTest, GetMessageFormatsTheArgumentsInFrontOfTheFirstNull) {
    const char* none = nullptr;
    EXPECT_EQ(VexaDebug::GetMessage("{0}-{1}", nullptr, "b"), "{0}-{1}");
    EXPECT_EQ(VexaDebug::GetMessage("{0}-{1}", none, "b"), "{0}-{1}");
    EXPECT_EQ(VexaDebug::GetMessage("{0}-{1}", "a", "b"), "a-b");
    EXPECT_EQ(VexaDebug::GetMessage("{0}", "a", std::optional<int>(), "c"), "a");
    EXPECT_EQ(VexaDebug::GetMessage("{0}{1}{2}{3}", 1, 2, 3, 4), "1234");
    EXPECT_EQ(VexaDebug::GetMessage("no arguments {0}"), "no arguments {0}");
    EXPECT_THROW(VexaDebug::GetMessage("{0}-{1}", "a", nullptr), engine::FormatException);
}

TEST_F(VexaDebugTest, GetMessageWritesNumbersInTheCurrentCulture) {
    engine::CultureScope german(engine::Culture::FromName("de-DE"));
    EXPECT_EQ(VexaDebug::GetMessage("{0:F2} {1}", 1.5, 2.25f), "1,50 2,25");
}

TEST(VexaDebugText, FileLineHelpersFindTheLastRunOfDigits) {
    struct Case {
        const char* text;
        int start;
    };
    const Case cases[] = {
        {"abc123", 3},
        {"Foo.cs:12)", 7},
        {"a1b22)", 3},
        {"no digits", -1},
        {"", -1},
        {"\xC3\xA9"
         "42",
         1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VexaDebug::ParseFileLineStartIndex(c.text), c.start) << c.text;

    EXPECT_EQ(VexaDebug::LogFileNameToFileLine("Foo.cs:12)"), 12);
    EXPECT_EQ(VexaDebug::LogFileNameToFileLine("a1b22)"), 22);
    EXPECT_THROW(VexaDebug::LogFileNameToFileLine("none"), engine::FormatException);
    EXPECT_TRUE(VexaDebug::IsNumber('0'));
    EXPECT_TRUE(VexaDebug::IsNumber('9'));
    EXPECT_FALSE(VexaDebug::IsNumber('a'));
}

TEST(VexaDebugText, GetRealFileNameTurnsTheSourcePositionIntoALink) {
    EXPECT_EQ(VexaDebug::GetRealFileName("Boom (at Assets/Scripts/Home.cs:42)"),
              "Boom (at <a href=\"Assets/Scripts/Home.cs\" line=\"42\">Assets/Scripts/Home.cs:42</a>)");
    EXPECT_EQ(VexaDebug::GetRealFileName("no position here"), "no position here");
    EXPECT_EQ(VexaDebug::GetRealFileName("(at nowhere)"), "(at nowhere)");
}

TEST(VexaDebugText, OutLogMessagePutsTheStackOnANewLine) {
    std::string text;
    VexaDebug::OutLogMessage(std::string("stack"), text);
    EXPECT_EQ(text, "\nstack");
    VexaDebug::OutLogMessage(std::nullopt, text);
    EXPECT_EQ(text, "\n");
}

} // namespace
