#include "framework/core/DefaultSettingHelper.h"

#include "SettingsTestSupport.h"
#include "engine/appfw/DefaultSettingSerializer.h"
#include "engine/base/Application.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

class DefaultSettingHelperTest : public ::testing::Test {
protected:
    fs::path File() const { return DefaultSettingHelper::FilePath(); }

    // A file holding "Gold" = "100" and "Name" = "Ann", saved by another run.
    void SaveOldFile() {
        DefaultSettingHelper previous;
        ASSERT_TRUE(previous.Load());
        previous.SetInt("Gold", 100);
        previous.SetString("Name", "Ann");
        ASSERT_TRUE(previous.Save());
        oldBytes = ReadFileText(File());
    }

    void ExpectOldFileWholeAndReadable() {
        EXPECT_EQ(ReadFileText(File()), oldBytes);
        DefaultSettingHelper reader;
        ASSERT_TRUE(reader.Load());
        EXPECT_EQ(reader.GetInt("Gold"), 100);
        EXPECT_EQ(reader.GetString("Name"), "Ann");
        EXPECT_EQ(reader.Count(), 2);
    }

    engine::testing::World world;
    std::string oldBytes;
};

TEST_F(DefaultSettingHelperTest, FileLivesInThePersistentDataFolderWithForwardSlashes) {
    const std::string path = DefaultSettingHelper::FilePath();
    EXPECT_EQ(path, engine::Application::PersistentDataPath() + "/" + DefaultSettingHelper::SettingFileName);
    EXPECT_EQ(path.find('\\'), std::string::npos);
}

TEST_F(DefaultSettingHelperTest, SavedSettingsLoadBackInAnotherRun) {
    DefaultSettingHelper first;
    ASSERT_TRUE(first.Load()); // no file yet
    first.SetBool("Music", true);
    first.SetInt("Gold", -7);
    first.SetFloat("Volume", 0.75f);
    first.SetString("Record", R"({"mList":[]})");
    ASSERT_TRUE(first.Save());

    DefaultSettingHelper second;
    ASSERT_TRUE(second.Load());
    EXPECT_TRUE(second.GetBool("Music"));
    EXPECT_EQ(second.GetInt("Gold"), -7);
    EXPECT_FLOAT_EQ(second.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(second.GetString("Record"), R"({"mList":[]})");
    EXPECT_EQ(second.GetAllSettingNames(), (std::vector<std::string>{"Music", "Gold", "Volume", "Record"}));
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(DefaultSettingHelperTest, SaveBeforeLoadAnswersFalseAndLeavesTheFileUntouched) {
    SaveOldFile();
    DefaultSettingHelper early;
    early.SetInt("Gold", 0);
    EXPECT_FALSE(early.Save());
    ExpectOldFileWholeAndReadable();
}

struct FailedSaveCase {
    const char* name;
    // Breaks the next save of the file; answers a function that mends the damage afterwards.
    std::function<std::function<void()>(const fs::path& file)> breakSave;
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultSettingHelperFailedSaveTest : public DefaultSettingHelperTest,
                                           public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(DefaultSettingHelperFailedSaveTest, FailedSaveLeavesTheOldFileWholeAndKeepsTheMap) {
    SaveOldFile();
    DefaultSettingHelper helper;
    ASSERT_TRUE(helper.Load());
    helper.SetInt("Gold", 250);
    helper.SetString("Big", std::string(256 * 1024, 'x'));

    {
        engine::LogCapture logs;
        const auto mend = GetParam().breakSave(File());
        EXPECT_FALSE(helper.Save());
        mend();
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Save settings failure with exception '"));
    }

    ExpectOldFileWholeAndReadable();
    EXPECT_EQ(helper.GetInt("Gold"), 250);
    EXPECT_EQ(helper.GetString("Big").size(), 256u * 1024u);

    // Once the cause is gone the same map saves.
    ASSERT_TRUE(helper.Save());
    DefaultSettingHelper reader;
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(reader.GetInt("Gold"), 250);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultSettingHelperFailedSaveTest,
    ::testing::Values(FailedSaveCase{"SiblingIsAFolder",
                                     [](const fs::path& file) -> std::function<void()> {
                                         const fs::path sibling = file.string() + ".tmp";
                                         fs::create_directories(sibling / "inner");
                                         return [sibling] { fs::remove_all(sibling); };
                                     }},
                      // The file size limit stops the write of the sibling half-way, as a full disk does.
                      FailedSaveCase{"DiskFullHalfWay",
                                     [](const fs::path&) -> std::function<void()> {
                                         rlimit previous{};
                                         getrlimit(RLIMIT_FSIZE, &previous);
                                         auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
                                         rlimit small = previous;
                                         small.rlim_cur = 64 * 1024;
                                         setrlimit(RLIMIT_FSIZE, &small);
                                         return [previous, previousHandler] {
                                             setrlimit(RLIMIT_FSIZE, &previous);
                                             std::signal(SIGXFSZ, previousHandler);
                                         };
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

using Settings = std::vector<std::pair<std::string, std::string>>;

struct UnreadableCase {
    const char* name;
    std::string bytes;
    // What the store still holds after the failed load.
    Settings kept;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

Settings AllSettings(const DefaultSettingHelper& helper) {
    Settings all;
    for (const auto& name : helper.GetAllSettingNames())
        all.emplace_back(name, helper.GetString(name));
    return all;
}

class DefaultSettingHelperUnreadableTest : public DefaultSettingHelperTest,
                                           public ::testing::WithParamInterface<UnreadableCase> {};

// A damaged file must cost neither the readable settings nor any later save: it is moved aside untouched and
// the store is written in its place, so the next run loads that.
TEST_P(DefaultSettingHelperUnreadableTest, UnreadableFileIsKeptAsideAndSavingGoesOn) {
    const UnreadableCase& c = GetParam();
    WriteFileText(File(), c.bytes);
    engine::LogCapture logs;

    DefaultSettingHelper helper;
    EXPECT_FALSE(helper.Load());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Load settings failure with exception '"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "can not be read"));
    EXPECT_EQ(AllSettings(helper), c.kept);
    EXPECT_EQ(ReadFileText(File()), c.bytes);

    helper.SetInt("Level", 9);
    ASSERT_TRUE(helper.Save());
    EXPECT_EQ(ReadFileText(File().string() + ".corrupt"), c.bytes);
    helper.SetInt("Level", 10);
    ASSERT_TRUE(helper.Save());
    EXPECT_FALSE(fs::exists(File().string() + ".corrupt1"));

    DefaultSettingHelper later;
    ASSERT_TRUE(later.Load());
    Settings expected = c.kept;
    expected.emplace_back("Level", "10");
    EXPECT_EQ(AllSettings(later), expected);
    later.SetInt("Level", 11);
    ASSERT_TRUE(later.Save());
    EXPECT_EQ(ReadFileText(File().string() + ".corrupt"), c.bytes);
}

std::string Header(char version) {
    return std::string("VXSET") + version;
}

std::string Word(std::uint32_t length) {
    const char bytes[4] = {static_cast<char>(length & 0xFF), static_cast<char>((length >> 8) & 0xFF),
                           static_cast<char>((length >> 16) & 0xFF), static_cast<char>((length >> 24) & 0xFF)};
    return std::string(bytes, 4);
}

std::string Text(const std::string& text) {
    return Word(static_cast<std::uint32_t>(text.size())) + text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultSettingHelperUnreadableTest,
    ::testing::Values(UnreadableCase{"Empty", "", {}}, UnreadableCase{"NotSettings", "hello world", {}},
                      UnreadableCase{"UnknownVersion", Header('\x07') + Word(1) + Text("Gold") + Text("1"), {}},
                      UnreadableCase{"TruncatedFirstName", Header('\0') + Word(3) + Word(4) + "Go", {}},
                      UnreadableCase{"TruncatedAfterTwo",
                                     Header('\0') + Word(3) + Text("Gold") + Text("100") + Text("Name") + Text("Ann") +
                                         Text("Record") + Word(900) + "{\"mLi",
                                     {{"Gold", "100"}, {"Name", "Ann"}}},
                      UnreadableCase{"LengthPastTheEnd",
                                     Header('\0') + Word(2) + Text("Gold") + Text("7") + Word(-1u),
                                     {{"Gold", "7"}}},
                      UnreadableCase{"RepeatedName",
                                     Header('\0') + Word(3) + Text("A") + Text("1") + Text("B") + Text("2") +
                                         Text("A") + Text("3"),
                                     {{"A", "1"}, {"B", "2"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefaultSettingHelperTest, AnEarlierKeptFileIsNotReplaced) {
    WriteFileText(File().string() + ".corrupt", "older");
    WriteFileText(File(), "newer");
    DefaultSettingHelper helper;
    EXPECT_FALSE(helper.Load());
    ASSERT_TRUE(helper.Save());
    EXPECT_EQ(ReadFileText(File().string() + ".corrupt"), "older");
    EXPECT_EQ(ReadFileText(File().string() + ".corrupt1"), "newer");
}

TEST_F(DefaultSettingHelperTest, SettingsComponentLoadsAndSavesThroughTheFileBackEnd) {
    SaveOldFile();
    engine::appfw::SettingComponent component;
    component.SetSettingHelper(std::make_shared<DefaultSettingHelper>());
    component.Start();
    EXPECT_EQ(component.GetInt("Gold"), 100);
    component.SetInt("Gold", 101);
    component.Shutdown();

    DefaultSettingHelper reader;
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(reader.GetInt("Gold"), 101);
}

} // namespace
