/*
 * Checks joining path parts with slashes and translating between project asset paths and paths
 * below the application's data folder. Joining is pure text work, while the translation depends on
 * the data path, which the fixture sets and resets around each test.
 */
#include "framework/core/VexaEnginePathExtension.h"

#include "engine/base/Application.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CombineCase {
    std::vector<std::string> parts;
    const char* expected;
};

TEST(VexaEnginePathExtension, CombineJoinsWithOneSlash) {
    // At each joint at most one slash is taken from either side before one is put in: "a//" and
    // "b" keep "a//b". The outer ends stay as they are, a backslash does not count as a separator,
    // and an empty first part still gets its slash, giving "/x".
    const std::vector<CombineCase> cases = {
        {{"a/", "/b", "c"}, "a/b/c"},
        {{"/root", "x"}, "/root/x"},
        {{"", "x"}, "/x"},
        {{"a", "b/"}, "a/b/"},
        {{"a/", "b"}, "a/b"},
        {{"a", "/b"}, "a/b"},
        {{"a//", "b"}, "a//b"},
        {{"a", "//b"}, "a//b"},
        {{"a\\", "b"}, "a\\/b"},
        {{"only"}, "only"},
        {{}, ""},
    };
    for (const CombineCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(VexaEnginePathExtension::Combine(c.parts), c.expected);
    }
    EXPECT_EQ(VexaEnginePathExtension::Combine("persistent", std::string("Logs/"), "a.log"), "persistent/Logs/a.log");
}

class VexaEnginePathExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetDataPath("/app/data"); }
    void TearDown() override { engine::Application::Reset(); }
};

TEST_F(VexaEnginePathExtensionTest, AssetPathsMapUnderTheDataPath) {
    EXPECT_EQ(VexaEnginePathExtension::Assets2SystemPath("Assets/GameMain/UI/Form.json"),
              "/app/data/GameMain/UI/Form.json");
    EXPECT_EQ(VexaEnginePathExtension::System2AssetsPath("/app/data/GameMain/UI/Form.json"),
              "Assets/GameMain/UI/Form.json");
    EXPECT_EQ(VexaEnginePathExtension::Assets2SystemPath("Assets"), "/app/data/");
    // Shorter than the "Assets" prefix, so there is nothing to translate and the call throws.
    EXPECT_THROW(VexaEnginePathExtension::Assets2SystemPath("Ass"), engine::ArgumentOutOfRangeException);
}

} // namespace
