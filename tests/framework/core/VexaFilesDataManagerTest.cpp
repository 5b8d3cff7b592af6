/*
 * Checks a shared manager that appends lines to text files and reads them back as a list. Files
 * are addressed by folder and name, or by name alone, which places them in the persistent data
 * folder. A file that can not be opened loads as no value.
 */
#include "framework/core/VexaFilesDataManager.h"

#include "engine/base/Application.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class VexaFilesDataManagerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Initialised from world, so it has to stay declared after it; members are constructed in the
    // order of their declaration.
    std::string folder = world.DataPath().string();
};

TEST_F(VexaFilesDataManagerTest, CreateFileAppendsLines) {
    const auto& files = VexaFilesDataManager::Instance();
    files->CreateFile(folder, "log.txt", "first");
    // The second call adds to the file instead of replacing it, and each text ends up as a line of
    // its own.
    files->CreateFile(folder, "log.txt", "second");
    EXPECT_TRUE(std::filesystem::exists(folder + "//log.txt"));
    EXPECT_EQ(files->LoadFile(folder, "log.txt"), (std::vector<std::string>{"first", "second"}));
}

TEST_F(VexaFilesDataManagerTest, TheShortFormWritesUnderThePersistentDataFolder) {
    const auto& files = VexaFilesDataManager::Instance();
    files->CreateFile("short.txt", "line");
    EXPECT_EQ(files->LoadFile(engine::Application::PersistentDataPath(), "short.txt"),
              (std::vector<std::string>{"line"}));
}

TEST_F(VexaFilesDataManagerTest, AFileThatCannotBeOpenedLoadsAsNull) {
    // No value at all, which a caller can tell apart from the empty list.
    EXPECT_EQ(VexaFilesDataManager::Instance()->LoadFile(folder, "absent.txt"), std::nullopt);
}

TEST_F(VexaFilesDataManagerTest, DeleteFileRemovesIt) {
    const auto& files = VexaFilesDataManager::Instance();
    files->CreateFile(folder, "gone.txt", "x");
    files->DeleteFile(folder, "gone.txt");
    EXPECT_EQ(files->LoadFile(folder, "gone.txt"), std::nullopt);
}

TEST_F(VexaFilesDataManagerTest, PathsPointIntoThePackage) {
    engine::Application::SetDataPath("/app");
    // The third slash after "file:" belongs to the data path "/app" and not to the prefix.
    EXPECT_EQ(VexaFilesDataManager::PathURL(), "jar:file:///app!/assets/");
}

} // namespace
