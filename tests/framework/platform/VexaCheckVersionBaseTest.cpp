#include "framework/platform/VexaCheckVersionBase.h"

#include "engine/base/Application.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "tests/framework/core/TestGameEntry.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

class CheckVersion : public VexaCheckVersionBase {};

class VexaCheckVersionBaseTest : public FrameworkWorldTest {
protected:
    VexaCheckVersionBaseTest() { StartEntry(); }

    bool Warned(const std::string& part) const { return Logged(engine::LogLevel::Warning, part); }
    bool Logged(engine::LogLevel level, const std::string& part) const {
        for (const auto& message : const_cast<engine::testing::World&>(world).Logs().Messages())
            if (message.Level == level && message.Text.find(part) != std::string::npos)
                return true;
        return false;
    }

    CheckVersion procedure;
};

TEST_F(VexaCheckVersionBaseTest, TheConfigVersionNameNeedsThreePiecesAndIsCachedOnceMade) {
    const struct {
        const char* version;
        const char* expected;
    } cases[] = {{"1.2", ""}, {"1.2.3.4", ""}, {"", ""}, {"1.2.3", "1_2_3"}, {"9.9.9", "1_2_3"}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.version);
        Config->VersionName = item.version;
        EXPECT_EQ(procedure.GetConfigVersionName(), item.expected);
    }
}

TEST_F(VexaCheckVersionBaseTest, TheResourceVersionNameJoinsTheCachedNameAndTheResourceVersion) {
    procedure.m_VexaVersionInfo.SetInternalResourceVersion(7);
    EXPECT_EQ(procedure.GetResourceVersionName(), "_7") << "nothing cached yet";
    Config->VersionName = "2.0.1";
    procedure.GetConfigVersionName();
    EXPECT_EQ(procedure.GetResourceVersionName(), "2_0_1_7");
    EXPECT_TRUE(procedure.UseNativeDialog());
}

TEST_F(VexaCheckVersionBaseTest, ThePlatformFolderIsAndroidExceptOnApplePlatforms) {
    const struct {
        engine::PlatformId platform;
        const char* folder;
    } cases[] = {{engine::PlatformId::MacOS, "MacOS"},
                 {engine::PlatformId::IPhone, "IOS"},
                 {engine::PlatformId::Android, "Android"},
                 {engine::PlatformId::Linux, "Android"},
                 {engine::PlatformId::Windows, "Android"}};
    for (const auto& item : cases) {
        engine::Application::SetPlatform(item.platform);
        EXPECT_EQ(VexaCheckVersionBase::GetPlatformPath(), item.folder) << engine::ToString(item.platform);
    }
}

struct GaidCase {
    std::string name;
    std::string json;
    // The "n" member of the entry found; empty for none.
    std::string found;
};

class VexaCheckVersionBaseGaid : public ::testing::TestWithParam<GaidCase> {};

TEST_P(VexaCheckVersionBaseGaid, FindsTheLastMatchingObject) {
    const auto found = VexaCheckVersionBase::ContainsGaid(Json::parse(GetParam().json), "g1");
    if (GetParam().found.empty()) {
        EXPECT_FALSE(found.has_value()) << found->dump();
    } else {
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ((*found)["n"], GetParam().found);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, VexaCheckVersionBaseGaid,
    ::testing::Values(GaidCase{"two matches", R"([{"gaid":"g1","n":"first"},{"gaid":"g1","n":"second"}])", "second"},
                      GaidCase{"one of several", R"([{"gaid":"g0","n":"x"},{"gaid":"g1","n":"y"},3])", "y"},
                      GaidCase{"no match", R"([{"gaid":"g2","n":"x"}])", ""},
                      GaidCase{"gaid not text", R"([{"gaid":1,"n":"x"}])", ""},
                      GaidCase{"not an array", R"({"gaid":"g1","n":"x"})", ""}, GaidCase{"null", "null", ""}),
    engine::testing::NameField());

TEST_F(VexaCheckVersionBaseTest, ParseConfigAddsBooleansIntegersAndTextsAndWarnsAboutTheRest) {
    procedure.ParseConfig(Json::parse(R"({"a":true,"b":3,"c":"x","d":1.5,"e":{"k":1},"f":[1],"g":null})"));

    auto& groups = Config->RemoteConfigDic();
    ASSERT_EQ(groups.Count(), 3u);
    EXPECT_EQ(groups["a"].Type(), VexaGroup::DataType::Bool);
    EXPECT_TRUE(groups["a"].Bool());
    EXPECT_EQ(groups["b"].Type(), VexaGroup::DataType::Int);
    EXPECT_EQ(groups["b"].Int(), 3);
    EXPECT_EQ(groups["c"].Type(), VexaGroup::DataType::String);
    EXPECT_EQ(groups["c"].StrValue(), "x");
    EXPECT_EQ(groups["c"].Name(), "c");
    EXPECT_TRUE(Warned("Config key 'd' has a non-boolean value and will be ignored (float)."));
    EXPECT_TRUE(Warned("Config key 'e' has a non-boolean value and will be ignored (object)."));
    EXPECT_TRUE(Warned("Config key 'f' has a non-boolean value and will be ignored (array)."));
    EXPECT_TRUE(Warned("Config key 'g' has a non-boolean value and will be ignored (null)."));
    EXPECT_FALSE(Logged(engine::LogLevel::Error, "not an object")) << "an object member does not end the parse";
}

TEST_F(VexaCheckVersionBaseTest, ASecondParseWithTheSameKeysTakesTheNewValues) {
    procedure.ParseConfig(Json::parse(R"({"a":true,"b":3})"));
    EXPECT_NO_THROW(procedure.ParseConfig(Json::parse(R"({"a":false,"b":"now text"})")));

    auto& groups = Config->RemoteConfigDic();
    ASSERT_EQ(groups.Count(), 2u);
    EXPECT_FALSE(groups["a"].Bool());
    EXPECT_EQ(groups["b"].Type(), VexaGroup::DataType::String);
    EXPECT_EQ(groups["b"].StrValue(), "now text");
}

TEST_F(VexaCheckVersionBaseTest, ParseConfigOfANonObjectLogsAnErrorAndAddsNothing) {
    for (const char* text : {"null", "[1,2]", "\"text\"", "4"}) {
        SCOPED_TRACE(text);
        procedure.ParseConfig(Json::parse(text));
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "The 'config' value is not an object."));
        EXPECT_EQ(Config->RemoteConfigDic().Count(), 0u);
    }
}

TEST_F(VexaCheckVersionBaseTest, AnIntegerBeyond32BitsIsSkipped) {
    procedure.ParseConfig(Json::parse(R"({"big":5000000000,"small":-2147483648})"));
    EXPECT_EQ(Config->RemoteConfigDic().Count(), 1u);
    EXPECT_EQ(Config->RemoteConfigDic()["small"].Int(), -2147483648);
    EXPECT_TRUE(Warned("Config key 'big'"));
}

} // namespace
