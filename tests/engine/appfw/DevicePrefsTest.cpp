/*
 * Tests a store of string, int and float preferences that is kept in memory and written as one
 * JSON object to DevicePrefs.json in the world's data folder. Setters change memory alone, Save
 * writes the file, and Reset drops the memory so that the next read comes from disk; the
 * persistence tests run in that order. The other tests cover what must survive trouble: a failed
 * save, a file that is not a JSON object, a single value that no getter can answer, and floats
 * that are not finite.
 */
#include "engine/appfw/DevicePrefs.h"
#include "engine/appfw/AtomicFile.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>

namespace {

using engine::appfw::DevicePrefs;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::string bytes;
    // A failed read marks the test as failed but still returns, so a comparison that follows may
    // fail as well.
    EXPECT_TRUE(engine::appfw::ReadWholeFile(path, bytes));
    return bytes;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given. The stream is a temporary, so it is flushed
    // and closed at the end of this statement, before the store reads the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

class DevicePrefsTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Initialized from the world, so it has to be declared after it.
    fs::path file = world.DataPath() / "DevicePrefs.json";
};

TEST_F(DevicePrefsTest, ValuesPersistAcrossAReload) {
    DevicePrefs::SetString("Name", "Zoë");
    DevicePrefs::SetInt("Gold", -15);
    DevicePrefs::SetFloat("Volume", 0.3f);
    DevicePrefs::SetFloat("Whole", 2.0f);
    ASSERT_TRUE(DevicePrefs::Save());
    // Keys stand in the order they were first set. 0.3f is written as 0.3 and not with the digits
    // of its double value, and 2.0 keeps its fraction, which marks it as a float: GetFloat does
    // not answer for an int key.
    EXPECT_EQ(ReadFile(file), R"({"Name":"Zoë","Gold":-15,"Volume":0.3,"Whole":2.0})");

    DevicePrefs::Reset();
    EXPECT_EQ(DevicePrefs::GetString("Name"), "Zoë");
    EXPECT_EQ(DevicePrefs::GetInt("Gold"), -15);
    EXPECT_EQ(DevicePrefs::GetFloat("Volume"), 0.3f);
    EXPECT_EQ(DevicePrefs::GetFloat("Whole"), 2.0f);
}

TEST_F(DevicePrefsTest, TheLargestFloatsAreWrittenAndReadBack) {
    // The limit is the delicate case: text rounded slightly upwards would lie beyond the float
    // range and be read back as an unfit value.
    constexpr float largest = std::numeric_limits<float>::max();
    DevicePrefs::SetFloat("Top", largest);
    DevicePrefs::SetFloat("Bottom", -largest);
    EXPECT_EQ(DevicePrefs::GetFloat("Top"), largest);
    EXPECT_EQ(DevicePrefs::GetFloat("Bottom"), -largest);
    ASSERT_TRUE(DevicePrefs::Save());

    DevicePrefs::Reset();
    EXPECT_EQ(DevicePrefs::GetFloat("Top"), largest);
    EXPECT_EQ(DevicePrefs::GetFloat("Bottom"), -largest);
}

TEST_F(DevicePrefsTest, ChangesStayInMemoryUntilSave) {
    DevicePrefs::SetInt("Gold", 1);
    ASSERT_TRUE(DevicePrefs::Save());
    DevicePrefs::SetInt("Gold", 2);
    // Reset discards the unsaved 2, so the read below finds the 1 from the last save.
    DevicePrefs::Reset();
    EXPECT_EQ(DevicePrefs::GetInt("Gold"), 1);
}

TEST_F(DevicePrefsTest, AKeyReadAsAnotherKindAnswersTheDefault) {
    DevicePrefs::SetString("S", "12");
    DevicePrefs::SetInt("I", 12);
    DevicePrefs::SetFloat("F", 1.5f);
    // Kinds are not converted: the string "12" is not parsed as a number and the int 12 is not
    // widened to a float. The caller's default is answered, as for an absent key.
    EXPECT_EQ(DevicePrefs::GetInt("S", -1), -1);
    EXPECT_EQ(DevicePrefs::GetFloat("I", -1.0f), -1.0f);
    EXPECT_EQ(DevicePrefs::GetString("F", "none"), "none");
    EXPECT_EQ(DevicePrefs::GetInt("Absent", 4), 4);
}

TEST_F(DevicePrefsTest, DeleteKeyAndDeleteAll) {
    DevicePrefs::SetInt("A", 1);
    DevicePrefs::SetInt("B", 2);
    DevicePrefs::DeleteKey("A");
    EXPECT_FALSE(DevicePrefs::HasKey("A"));
    EXPECT_TRUE(DevicePrefs::HasKey("B"));
    DevicePrefs::DeleteAll();
    EXPECT_FALSE(DevicePrefs::HasKey("B"));
    ASSERT_TRUE(DevicePrefs::Save());
    // With every key deleted, Save still writes a file, holding an empty object.
    EXPECT_EQ(ReadFile(file), "{}");
}

TEST_F(DevicePrefsTest, SaveReplacesTheFileWithoutLeavingTheSibling) {
    DevicePrefs::SetInt("A", 1);
    ASSERT_TRUE(DevicePrefs::Save());
    DevicePrefs::SetInt("A", 2);
    ASSERT_TRUE(DevicePrefs::Save());
    EXPECT_EQ(ReadFile(file), R"({"A":2})");
    // Save goes through a sibling file ending in ".tmp", which must be gone once the save is done.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(DevicePrefsTest, AFailedSaveLeavesTheOldFileWholeAndKeepsMemory) {
    DevicePrefs::SetInt("A", 1);
    ASSERT_TRUE(DevicePrefs::Save());
    // A folder where the sibling file goes makes the write fail, whoever runs the test.
    const fs::path sibling = file.string() + ".tmp";
    fs::create_directory(sibling);
    DevicePrefs::SetInt("A", 2);
    EXPECT_FALSE(DevicePrefs::Save());
    // The folder has to go before the second Save, which needs that path for its sibling file.
    fs::remove(sibling);
    EXPECT_EQ(ReadFile(file), R"({"A":1})");
    // The failed save does not undo the change in memory, so the next Save can still write the 2.
    EXPECT_EQ(DevicePrefs::GetInt("A"), 2);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "not saved"));
    EXPECT_TRUE(DevicePrefs::Save());
    EXPECT_EQ(ReadFile(file), R"({"A":2})");
}

// The bytes are a whole file in the corrupt suite, but a single JSON value for key "A" in the
// unfit suite.
struct FileCase {
    const char* name;
    const char* bytes;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

// DevicePrefsTest already derives from testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DevicePrefsCorruptFile : public DevicePrefsTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DevicePrefsCorruptFile, IsLoggedReadAsEmptyAndKeptAsideAtTheNextSave) {
    const std::string corrupt = GetParam().bytes;
    // Written before the test's first DevicePrefs call, because that call loads the file.
    WriteFile(file, corrupt);
    EXPECT_FALSE(DevicePrefs::HasKey("A"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "unreadable"));
    // Untouched until an explicit save.
    DevicePrefs::SetInt("New", 1);
    EXPECT_EQ(ReadFile(file), corrupt);

    ASSERT_TRUE(DevicePrefs::Save());
    // The old bytes move to a ".corrupt" file at the save, and the new file starts from the keys
    // set since.
    EXPECT_EQ(ReadFile(file.string() + ".corrupt"), corrupt);
    EXPECT_EQ(ReadFile(file), R"({"New":1})");
}

// "[1,2]" is valid JSON, yet the top level must be an object, so it is treated like the broken
// files.
INSTANTIATE_TEST_SUITE_P(Files, DevicePrefsCorruptFile,
                         ::testing::Values(FileCase{"Truncated", "{\"A\":1"}, FileCase{"NotAnObject", "[1,2]"},
                                           FileCase{"Binary", "\x01\x02garbage"}),
                         [](const auto& info) { return std::string(info.param.name); });

class DevicePrefsUnfitValue : public DevicePrefsTest, public ::testing::WithParamInterface<FileCase> {};

// One value no getter can answer costs that key only, never the other preferences.
TEST_P(DevicePrefsUnfitValue, ReadsAsThatKeysDefaultAndKeepsTheRest) {
    // For the case Null this gives {"Gold":5,"A":null,"Name":"Ann","Vol":0.5}. Keys stand on both
    // sides of "A" to show that loading goes on past the bad value.
    const std::string bytes = std::string(R"({"Gold":5,"A":)") + GetParam().bytes + R"(,"Name":"Ann","Vol":0.5})";
    WriteFile(file, bytes);
    EXPECT_EQ(DevicePrefs::GetInt("Gold"), 5);
    EXPECT_EQ(DevicePrefs::GetString("Name"), "Ann");
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("Vol"), 0.5f);
    EXPECT_EQ(DevicePrefs::GetInt("A", 7), 7);
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("A", 1.5f), 1.5f);
    EXPECT_EQ(DevicePrefs::GetString("A", "d"), "d");
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Device preference 'A' holds"));
    // The file as a whole is still readable, so the error names the key alone.
    EXPECT_FALSE(world.Logs().Contains(engine::LogLevel::Error, "unreadable"));

    // Nothing is kept aside: the next save keeps every key as it was.
    DevicePrefs::SetInt("Gold", 6);
    ASSERT_TRUE(DevicePrefs::Save());
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));
    DevicePrefs::Reset();
    EXPECT_EQ(DevicePrefs::GetInt("Gold"), 6);
    EXPECT_EQ(DevicePrefs::GetString("Name"), "Ann");
    EXPECT_EQ(DevicePrefs::GetInt("A", 7), 7);
}

// 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits; -2147483649 is one
// below the smallest int and would wrap to the largest. 1e300 lies far beyond the float maximum of
// about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Values, DevicePrefsUnfitValue,
                         ::testing::Values(FileCase{"Null", "null"}, FileCase{"Boolean", "true"},
                                           FileCase{"List", "[1]"}, FileCase{"Object", R"({"x":1})"},
                                           FileCase{"IntegerBeyondInt", "4294967296"},
                                           FileCase{"IntegerBelowInt", "-2147483649"},
                                           FileCase{"RealBeyondFloat", "1e300"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevicePrefsTest, ANonFiniteFloatIsRefusedAndTheStoredValueStays) {
    DevicePrefs::SetFloat("Volume", 0.25f);
    // JSON has no notation for NaN or the infinities, so such a value could not be written to the
    // file.
    const float refused[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    for (float value : refused)
        DevicePrefs::SetFloat("Volume", value);
    DevicePrefs::SetFloat("Fresh", std::numeric_limits<float>::infinity());
    // Three refusals for "Volume" and one for "Fresh". A refused value neither overwrites a stored
    // one nor creates its key.
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, "is not a finite number"), 4u);
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("Volume"), 0.25f);
    EXPECT_FALSE(DevicePrefs::HasKey("Fresh"));

    DevicePrefs::SetInt("Gold", 3);
    ASSERT_TRUE(DevicePrefs::Save());
    EXPECT_EQ(ReadFile(file), R"({"Volume":0.25,"Gold":3})");
    DevicePrefs::Reset();
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(DevicePrefs::GetInt("Gold"), 3);
}

TEST_F(DevicePrefsTest, AnEarlierCorruptCopyIsNotReplaced) {
    WriteFile(file.string() + ".corrupt", "older");
    WriteFile(file, "newer{");
    // This read loads the broken file. Without it or another access, nothing would have marked the
    // file as corrupt before the save.
    EXPECT_FALSE(DevicePrefs::HasKey("A"));
    ASSERT_TRUE(DevicePrefs::Save());
    EXPECT_EQ(ReadFile(file.string() + ".corrupt"), "older");
    // The name ".corrupt" is taken, so the copy goes to the same name with a 1 behind it, and both
    // broken files survive.
    EXPECT_EQ(ReadFile(file.string() + ".corrupt1"), "newer{");
}

TEST_F(DevicePrefsTest, AnEmptyFolderStartsEmptyWithoutErrors) {
    EXPECT_FALSE(DevicePrefs::HasKey("A"));
    // A missing file is the normal first start and logs no error. Reading does not create the file
    // either.
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
