/*
 * Checks how AssetReader turns an asset name into a path and delivers the bytes, or a failure, to
 * a callback. A request normally waits as pending until the next world.Step, and the fixture's
 * Read stores the answer in an optional, so an empty one means not yet answered. Other tests use
 * the direct Read and ResolvePath to establish the search order: downloaded updates, then the
 * content root, then the generated root. Names that would leave these folders are refused with an
 * empty path.
 */
#include "engine/appfw/AssetReader.h"
#include "engine/appfw/AtomicFile.h"
#include "engine/testing/World.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::appfw::AssetReader;
using engine::appfw::AssetReadResult;

constexpr const char* kDictionary = "Assets/GameMain/AppfwTest/Localization/English/Dictionaries/Default.json";

class AssetReaderTest : public ::testing::Test {
protected:
    // Points the content root at the test content in the source tree, while files written by the
    // tests go under the world's data path.
    AssetReaderTest() : world({.ContentRoot = engine::testing::World::SourceDir() / "tests/content"}) {}

    void Read(const std::string& name) {
        // The result arrives by reference, so it is copied into the fixture to be examined after
        // the callback has returned.
        AssetReader::ReadAsync(name, [this](const AssetReadResult& r) { result = r; });
    }

    engine::testing::World world;
    std::optional<AssetReadResult> result;
};

TEST_F(AssetReaderTest, AnswersWithTheBytesOnTheNextFrame) {
    Read(kDictionary);
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(AssetReader::PendingCount(), 1u);
    world.Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Success);
    EXPECT_EQ(result->AssetName, kDictionary);
    EXPECT_NE(result->Bytes.find("\"Language\": \"English\""), std::string::npos);
    EXPECT_EQ(AssetReader::PendingCount(), 0u);
}

TEST_F(AssetReaderTest, AMissingAssetFailsWithAMessage) {
    Read("Assets/GameMain/AppfwTest/Nothing.json");
    world.Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->Success);
    EXPECT_NE(result->ErrorMessage.find("does not exist"), std::string::npos);
}

TEST_F(AssetReaderTest, TheFailSwitchFailsAnExistingAsset) {
    // The file exists, so this failure and its text can come only from the switch. Clearing the
    // switch makes the same name readable again.
    AssetReader::FailPath(kDictionary, "disk on fire");
    Read(kDictionary);
    world.Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->ErrorMessage, "disk on fire");
    AssetReader::ClearFailPaths();
    EXPECT_TRUE(AssetReader::Read(kDictionary).Success);
}

TEST_F(AssetReaderTest, TheImmediateSwitchAnswersInsideTheCall) {
    AssetReader::SetCompleteImmediately(true);
    Read(kDictionary);
    // There is no world.Step before this check: the callback has already run inside ReadAsync.
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Success);
}

TEST_F(AssetReaderTest, ResetDropsPendingRequestsUnanswered) {
    Read(kDictionary);
    AssetReader::Reset();
    // This step would have delivered the answer had the request still been pending.
    world.Step();
    EXPECT_FALSE(result.has_value());
}

TEST_F(AssetReaderTest, AnAssetOnlyInTheGeneratedRootIsReadFromThere) {
    const auto generated = world.DataPath() / "generated";
    ASSERT_TRUE(engine::appfw::WriteFileAtomically(generated / "AppfwTest/DataTables/Bytes/T.bytes", "made"));
    const std::string name = "Assets/GameMain/AppfwTest/DataTables/Bytes/T.bytes";
    // The file is already on disk but the generated root is not yet set, so the name is not found.
    // This shows that the later success comes from setting the root.
    EXPECT_FALSE(AssetReader::Read(name).Success);

    AssetReader::SetGeneratedContentRoot(generated);
    // The leading "Assets/GameMain/" is dropped, and the rest is joined to the root.
    EXPECT_EQ(AssetReader::ResolvePath(name), generated / "AppfwTest/DataTables/Bytes/T.bytes");
    const auto read = AssetReader::Read(name);
    EXPECT_TRUE(read.Success);
    EXPECT_EQ(read.Bytes, "made");

    // Reset also forgets the generated root, so the same name fails once more.
    AssetReader::Reset();
    EXPECT_TRUE(AssetReader::GeneratedContentRoot().empty());
    EXPECT_FALSE(AssetReader::Read(name).Success);
}

TEST_F(AssetReaderTest, TheContentRootWinsOverTheGeneratedRoot) {
    const auto generated = world.DataPath() / "generated";
    // Puts a file with the same relative path in the generated root, so that both roots could
    // answer and the order decides.
    ASSERT_TRUE(engine::appfw::WriteFileAtomically(
        generated / "AppfwTest/Localization/English/Dictionaries/Default.json", "stale copy"));
    AssetReader::SetGeneratedContentRoot(generated);
    EXPECT_EQ(AssetReader::ResolvePath(kDictionary),
              world.ContentRoot() / "AppfwTest/Localization/English/Dictionaries/Default.json");
    EXPECT_NE(AssetReader::Read(kDictionary).Bytes, "stale copy");
}

TEST_F(AssetReaderTest, ADownloadedUpdateIsReadBeforeThePackagedContent) {
    const auto updated = AssetReader::UpdatedResourcesRoot();
    ASSERT_EQ(updated, world.DataPath() / "Resources");
    // Shadows a packaged file with different bytes. The second file has no packaged counterpart,
    // which shows that an update can also add assets.
    ASSERT_TRUE(engine::appfw::WriteFileAtomically(updated / "AppfwTest/Localization/English/Dictionaries/Default.json",
                                                   "updated copy"));
    ASSERT_TRUE(engine::appfw::WriteFileAtomically(updated / "Fresh/only-updated.txt", "new"));

    EXPECT_EQ(AssetReader::Read(kDictionary).Bytes, "updated copy");
    EXPECT_EQ(AssetReader::Read("Assets/GameMain/Fresh/only-updated.txt").Bytes, "new");
}

TEST_F(AssetReaderTest, ANameLeavingTheUpdateFolderStaysRefused) {
    // The file really exists one level above the Resources folder, so "../secret.txt" would reach
    // it if names were joined unchecked. The failure must therefore come from the refusal, not
    // from a missing file.
    ASSERT_TRUE(engine::appfw::WriteFileAtomically(world.DataPath() / "secret.txt", "private"));
    for (const char* name : {"Assets/GameMain/../secret.txt", "../secret.txt", "/proc/self/environ"}) {
        EXPECT_TRUE(AssetReader::ResolvePath(name).empty()) << name;
        EXPECT_FALSE(AssetReader::Read(name).Success) << name;
    }
}

struct PathCase {
    const char* assetName;
    const char* relative; // under the content root; "" when refused
};

class AssetReaderPaths : public AssetReaderTest, public ::testing::WithParamInterface<PathCase> {};

// Resolving is tested without reading, so the cases need no files on disk.
TEST_P(AssetReaderPaths, MapUnderTheContentRoot) {
    const auto path = AssetReader::ResolvePath(GetParam().assetName);
    if (std::string(GetParam().relative).empty()) {
        EXPECT_TRUE(path.empty());
    } else {
        EXPECT_EQ(path, world.ContentRoot() / GetParam().relative);
    }
}

// The two known prefixes, "Assets/GameMain/" and "Assets/VexaFramework/", are dropped; other
// relative names are kept whole, even under "Assets/". Refused are empty names, a prefix with
// nothing after it, absolute paths, ".." parts and backslashes. The index goes into the suffix
// because GoogleTest needs unique names.
INSTANTIATE_TEST_SUITE_P(
    Names, AssetReaderPaths,
    ::testing::Values(PathCase{"Assets/GameMain/Vexa/Localization/English/Dictionaries/Default.json",
                               "Vexa/Localization/English/Dictionaries/Default.json"},
                      PathCase{"Assets/VexaFramework/VexaResources/EditADUI/VideoNode.template",
                               "VexaResources/EditADUI/VideoNode.template"},
                      PathCase{"Config/FirstScene.json", "Config/FirstScene.json"},
                      PathCase{"Assets/Other/x.txt", "Assets/Other/x.txt"}, PathCase{"", ""},
                      PathCase{"Assets/GameMain/", ""}, PathCase{"/etc/passwd", ""},
                      PathCase{"Assets/GameMain/../../secret", ""}, PathCase{"a\\b", ""}),
    [](const auto& info) { return engine::testing::CaseName(info.param.assetName, info.index); });

} // namespace
