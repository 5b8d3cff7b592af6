/*
 * Runs the file helpers against real folders in a temporary world. The shared storage root is
 * redirected below the world's data folder, and a separate content folder stands for the packaged
 * assets. The tests write files directly, call a helper, and then inspect the disk, the answer or
 * the log. Creating, replacing, deleting, listing and the platform folder name are covered, along
 * with the failures that must surface as exceptions.
 */
#include "framework/core/VexaFileUtils.h"

#include "engine/base/Application.h"
#include "engine/base/Exception.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Creates the missing parent folders first, so a test can name a deep file in one call. The
// unnamed stream is closed at the end of its statement, so the text is written out before the
// helper under test runs.
void Write(const fs::path& file, const std::string& text = "x") {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

class VexaFileUtilsTest : public ::testing::Test {
protected:
    // The shared root is static state that outlives the fixture, so the destructor sets a fixed
    // path again. Data() can be used in this body because world is already constructed by then.
    VexaFileUtilsTest() : world(Options()) { VexaFileUtils::SetSharedStorageRoot((Data() / "shared").string()); }
    ~VexaFileUtilsTest() override { VexaFileUtils::SetSharedStorageRoot("/storage/emulated/0"); }

    // Static because it supplies the argument for constructing world, before the fixture has any
    // usable member.
    static engine::testing::WorldOptions Options() {
        engine::testing::WorldOptions options;
        // The process id keeps test processes that run at the same time out of each other's
        // content folder.
        options.ContentRoot = fs::temp_directory_path() / ("vexa-fileutils-content-" + std::to_string(::getpid()));
        return options;
    }
    fs::path Data() const { return world.DataPath(); }
    fs::path Content() const { return world.ContentRoot(); }

    void TearDown() override { fs::remove_all(Content()); }

    engine::testing::World world;
};

TEST_F(VexaFileUtilsTest, ReadWritePathIsCreatedOnFirstUse) {
    const fs::path folder = Data() / "CacheImage";
    ASSERT_FALSE(fs::exists(folder));
    const std::string path = VexaFileUtils::GetReadWritePath("CacheImage");
    EXPECT_EQ(path, (Data() / "CacheImage").string() + "/");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(VexaFileUtils::GetReadWritePath("CacheImage"), path);
    // Only builds the path; unlike the folder variant above it creates nothing on disk.
    EXPECT_EQ(VexaFileUtils::GetFileInReadWritePath("a.png"), (Data() / "a.png").string());
    EXPECT_FALSE(fs::exists(Data() / "a.png"));
}

TEST_F(VexaFileUtilsTest, CustomPathLivesUnderTheSharedStorage) {
    const std::string path = VexaFileUtils::GetCustomPath("Downloads/v2");
    EXPECT_EQ(path, (Data() / "shared" / "Downloads" / "v2").string() + "/");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(VexaFileUtilsTest, CreateFileReplacesTheFile) {
    const std::string file = (Data() / "note.txt").string();
    EXPECT_FALSE(VexaFileUtils::IsExists(file));
    VexaFileUtils::CreateFile(file, "first version");
    VexaFileUtils::CreateFile(file, "second");
    EXPECT_TRUE(VexaFileUtils::IsExists(file));
    EXPECT_EQ(Read(file), "second");
    // An existing folder does not count, as the check is about files.
    EXPECT_FALSE(VexaFileUtils::IsExists(Data().string()));
    // The parent folder is missing and CreateFile does not create it, so opening the file fails.
    EXPECT_THROW(VexaFileUtils::CreateFile((Data() / "missing" / "x.txt").string(), "x"), engine::IOException);
}

TEST_F(VexaFileUtilsTest, AFolderThatCannotBeCreatedIsReported) {
    // A plain file where a parent folder is needed makes the creation fail reliably, whatever
    // rights the process has.
    Write(Data() / "blocker");
    try {
        VexaFileUtils::IsNotExistsToCreateDirectory((Data() / "blocker" / "sub").string());
        FAIL() << "no error";
    } catch (const engine::IOException& error) {
        // rfind with position 0 can only match at the start, which makes this a prefix check; the
        // rest of the message may vary.
        EXPECT_EQ(error.Message().rfind("Failed to create target directory:", 0), 0u) << error.Message();
    }
    VexaFileUtils::IsNotExistsToCreateDirectory((Data() / "a" / "b").string());
    EXPECT_TRUE(fs::is_directory(Data() / "a" / "b"));
}

TEST_F(VexaFileUtilsTest, DeleteDirectoryRemovesEverythingBelow) {
    Write(Data() / "Cache" / "deep" / "file.bin");
    // True means the name is relative to the data folder, while false below takes a full path.
    VexaFileUtils::DeleteDirectory("Cache", true);
    EXPECT_FALSE(fs::exists(Data() / "Cache"));

    Write(Data() / "Other" / "file.bin");
    VexaFileUtils::DeleteDirectory((Data() / "Other").string(), false);
    EXPECT_FALSE(fs::exists(Data() / "Other"));
    // Deleting a folder that does not exist is no error.
    VexaFileUtils::DeleteDirectory("NotThere", true);
}

TEST_F(VexaFileUtilsTest, RemoveEmptyDirectoryKeepsGitkeepFolders) {
    const fs::path root = Data() / "Build";
    Write(root / "a.txt");
    Write(root / "empty" / "b.txt");
    Write(root / "kept" / ".gitkeep");
    Write(root / "kept" / "c.txt");
    // Files are deleted too, not just empty folders: "a.txt" and "c.txt" go, and "empty" goes
    // together with its "b.txt". Only ".gitkeep" survives, and it holds its folder and therefore
    // the root in place.
    VexaFileUtils::RemoveEmptyDirectory(root.string());
    EXPECT_TRUE(fs::exists(root / "kept" / ".gitkeep"));
    EXPECT_FALSE(fs::exists(root / "kept" / "c.txt"));
    EXPECT_FALSE(fs::exists(root / "empty"));
    EXPECT_FALSE(fs::exists(root / "a.txt"));

    // Without the marker nothing holds the tree any more, so the next call removes the root folder
    // as well.
    fs::remove(root / "kept" / ".gitkeep");
    Write(root / "x" / "y.txt");
    VexaFileUtils::RemoveEmptyDirectory(root.string());
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(VexaFileUtilsTest, GetFilesListsAssetNamesWithoutMetaFiles) {
    Write(Content() / "Sounds" / "b.ogg");
    Write(Content() / "Sounds" / "b.ogg.meta");
    Write(Content() / "Sounds" / "Music" / "a.ogg");
    // Subfolders are searched too, but the answer has bare file names: "a.ogg" comes without its
    // "Music" folder. The ".meta" companion is left out of the list and of the logged count, which
    // is 2.
    EXPECT_EQ(VexaFileUtils::GetFiles("Sounds"), (std::vector<std::string>{"a.ogg", "b.ogg"}));
    const std::vector<std::string> infos = world.Logs().Texts(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "2"), infos.end());
    EXPECT_TRUE(VexaFileUtils::GetFiles("Missing").empty());
}

struct PlatformCase {
    engine::PlatformId platform;
    const char* expected;
};

TEST_F(VexaFileUtilsTest, PlatformPathNamesTheBuildTarget) {
    // Several platforms share a folder name: MacOS answers "IOS" and Linux answers "Windows64".
    const std::vector<PlatformCase> cases = {
        {engine::PlatformId::Android, "Android"}, {engine::PlatformId::IPhone, "IOS"},
        {engine::PlatformId::MacOS, "IOS"},       {engine::PlatformId::Windows, "Windows64"},
        {engine::PlatformId::Linux, "Windows64"},
    };
    for (const PlatformCase& c : cases) {
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(VexaFileUtils::GetPlatformPath(), c.expected);
    }
}

} // namespace
