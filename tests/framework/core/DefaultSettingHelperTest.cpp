#include "framework/core/DefaultSettingHelper.h"

#include "SettingsTestSupport.h"
#include "engine/appfw/DefaultSettingSerializer.h"
#include "engine/base/Application.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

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

struct UnreadableCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultSettingHelperUnreadableTest : public DefaultSettingHelperTest,
                                           public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(DefaultSettingHelperUnreadableTest, UnreadableFileIsLoggedAndNeverWrittenOver) {
    WriteFileText(File(), GetParam().bytes);
    engine::LogCapture logs;

    DefaultSettingHelper helper;
    EXPECT_FALSE(helper.Load());
    EXPECT_FALSE(helper.IsLoaded());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Load settings failure with exception '"));

    helper.SetInt("Gold", 1);
    EXPECT_FALSE(helper.Save());
    EXPECT_EQ(ReadFileText(File()), GetParam().bytes);
}

std::string Header(char version) {
    return std::string("VXSET") + version;
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultSettingHelperUnreadableTest,
                         ::testing::Values(UnreadableCase{"Empty", ""}, UnreadableCase{"NotSettings", "hello world"},
                                           UnreadableCase{"UnknownVersion", Header('\x07') + std::string(4, '\0')},
                                           UnreadableCase{"TruncatedBody", Header('\0') + std::string("\x03\0\0\0", 4) +
                                                                               std::string("\x04\0\0\0Go", 6)}),
                         [](const auto& info) { return std::string(info.param.name); });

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
