/*
 * Follows log messages from the engine's log to their two destinations, the platform's crash
 * reporter and an optional file on the device. StartEntry brings up the game entry with a
 * configuration, which installs the log hook and, if the switch is on, opens the file. The tests
 * then write messages and look at what a fake platform recorded or what the file contains. They
 * also cover the awkward states: no platform, a hook installed twice, a reporter that logs, and a
 * log folder that cannot be made.
 */
#include "framework/core/VexaLogHelper.h"

#include "TestGameEntry.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "framework/core/VexaDebug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// The switch is a custom cell found by its name, so the key in the dictionary and the cell's own
// name are the same string.
engine::appfw::SceneConfig ConfigWithLocalWriter(bool on) {
    engine::appfw::SceneConfig config;
    engine::appfw::SceneConfigCell cell;
    cell.Name = "LogLocalWriter";
    cell.Type = engine::appfw::SceneConfigValueType::Bool;
    cell.BoolValue = on;
    config.mCustomDic.Add(cell.Name, cell);
    return config;
}

// Gives an empty string if the file cannot be opened, so a missing file fails the text comparison.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using VexaLogHelperTest = FrameworkWorldTest;

struct ForwardCase {
    const char* name;
    std::function<void()> write;
    bool forwarded;
    const char* reportName;
    const char* reportReason;
    const char* reportStack;
};

// Errors and exceptions are forwarded; asserts, warnings and info messages are not. The message is
// split at its first colon: "Net: timeout: 5s" becomes the name "Net" and the reason "timeout:
// 5s". Without a colon the name is "Exception" and the whole text is the reason. VexaDebug::Error
// puts ">> " in front, which ends up in the name.
TEST_F(VexaLogHelperTest, ErrorsAndExceptionsReachTheCrashReporter) {
    StartEntry();
    const ForwardCase cases[] = {
        {"exception with a type name",
         [] { engine::Log::Write(LogLevel::Exception, "InvalidOperationException: Bad state", "at A.B()"); }, true,
         "InvalidOperationException", "Bad state", "at A.B()"},
        {"error without a colon", [] { engine::Log::Write(LogLevel::Error, "Something failed"); }, true, "Exception",
         "Something failed", ""},
        {"two colons split at the first", [] { engine::Log::Write(LogLevel::Error, "Net: timeout: 5s"); }, true, "Net",
         "timeout: 5s", ""},
        {"facade error", [] { VexaDebug::Error("Load: failed"); }, true, ">> Load", "failed", ""},
        {"warning", [] { engine::Log::Write(LogLevel::Warning, "W: x"); }, false, "", "", ""},
        {"assert", [] { engine::Log::Write(LogLevel::Assert, "A: x"); }, false, "", "", ""},
        {"info", [] { engine::Log::Write(LogLevel::Info, "I: x"); }, false, "", "", ""},
        {"LogError writes at info level", [] { VexaDebug::LogError("E: x"); }, false, "", "", ""},
    };
    for (const ForwardCase& c : cases) {
        Platform->Reports.clear();
        c.write();
        // Stops the test on a wrong count, since the checks below index the first report.
        ASSERT_EQ(Platform->Reports.size(), c.forwarded ? 1u : 0u) << c.name;
        if (!c.forwarded)
            continue;
        EXPECT_EQ(Platform->Reports[0].Name, c.reportName) << c.name;
        EXPECT_EQ(Platform->Reports[0].Reason, c.reportReason) << c.name;
        EXPECT_EQ(Platform->Reports[0].Stack, c.reportStack) << c.name;
    }
}

TEST_F(VexaLogHelperTest, WhatTheReporterLogsWhileForwardingIsNotForwardedAgain) {
    StartEntry();
    // Logs an error from inside the reporter, which would call the reporter again without end if
    // forwarding did not ignore messages written during a report.
    Platform->OnRecord = [] { VexaDebug::Error("RecordCustomException: native report sent"); };

    engine::Log::Write(LogLevel::Error, "Save: disk full");

    ASSERT_EQ(Platform->Reports.size(), 1u);
    EXPECT_EQ(Platform->Reports[0].Name, "Save");
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "native report sent"));

    // The block on nested messages must be lifted once the first report is done, so an independent
    // error is forwarded again, making two.
    engine::Log::Write(LogLevel::Error, "Load: bad file");
    EXPECT_EQ(Platform->Reports.size(), 2u);
}

// Two separate gaps: first a platform without the hook, then the hook without a platform. Neither
// may report or throw.
TEST_F(VexaLogHelperTest, NothingIsForwardedBeforeTheHookIsInstalledOrWithoutAPlatform) {
    auto platform = std::make_shared<FakePlatform>();
    VexaGameEntryBase::SetPlatformServices(platform);
    engine::Log::Write(LogLevel::Error, "early: error");
    EXPECT_TRUE(platform->Reports.empty());

    VexaGameEntryBase::SetPlatformServices(nullptr);
    VexaLogHelper::LogMessageReceived();
    EXPECT_NO_THROW(engine::Log::Write(LogLevel::Error, "no platform: error"));
}

TEST_F(VexaLogHelperTest, InstallingTwiceForwardsOnce) {
    StartEntry();
    // StartEntry has already installed the hook; a second registration would send each error
    // twice.
    VexaLogHelper::LogMessageReceived();
    engine::Log::Write(LogLevel::Error, "once: only");
    EXPECT_EQ(Platform->Reports.size(), 1u);
}

TEST_F(VexaLogHelperTest, TheDeviceLogFileSitsInTheAppsDataFolderAndGetsEveryMessage) {
    StartEntry(ConfigWithLocalWriter(true));
    ASSERT_NE(VexaLogHelper::mLocalWriter, nullptr);

    engine::Log::Write(LogLevel::Info, "first", "");
    engine::Log::Write(LogLevel::Error, "second", "at X.Y()");

    const auto file = world.DataPath() / "Logs" / "VexaWordGame_Log_2024-01-15-08-00-00.txt";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Each entry is the message, a line break, the stack and another line break, so an empty stack
    // leaves a blank line after "first". The file is read without closing the writer, so a message
    // has to be on disk once the write returns.
    EXPECT_EQ(ReadFile(file), "first\n\nsecond\nat X.Y()\n");
}

TEST_F(VexaLogHelperTest, TheLogFolderIsConfigurable) {
    // Has to come before StartEntry, which creates the file in the folder set at that time.
    VexaLogHelper::SetLogFolder("Diagnostics/Device");
    StartEntry(ConfigWithLocalWriter(true));
    engine::Log::Write(LogLevel::Warning, "kept");
    const auto folder = world.DataPath() / "Diagnostics" / "Device";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    // Takes the first entry in the folder, so the test need not know the file's name.
    const auto entry = *std::filesystem::directory_iterator(folder);
    EXPECT_EQ(ReadFile(entry.path()), "kept\n\n");
}

// Not even the folder may appear when the switch is off.
TEST_F(VexaLogHelperTest, WithoutTheSwitchNoFileIsWritten) {
    StartEntry(ConfigWithLocalWriter(false));
    engine::Log::Write(LogLevel::Info, "not kept");
    EXPECT_EQ(VexaLogHelper::mLocalWriter, nullptr);
    EXPECT_FALSE(std::filesystem::exists(world.DataPath() / "Logs"));
}

// The plain file named "Logs" keeps a folder of that name from being created. Startup must go on
// with a warning and no writer, and errors must still reach the crash reporter.
TEST_F(VexaLogHelperTest, AFileThatCannotBeCreatedLeavesLoggingWorking) {
    // A plain file where the log folder should be.
    std::ofstream(world.DataPath() / "Logs") << "in the way";
    StartEntry(ConfigWithLocalWriter(true));

    EXPECT_EQ(VexaLogHelper::mLocalWriter, nullptr);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Can not create the device log file"));
    engine::Log::Write(LogLevel::Error, "Still: reported");
    ASSERT_EQ(Platform->Reports.size(), 1u);
    EXPECT_EQ(Platform->Reports[0].Reason, "reported");
}

} // namespace
