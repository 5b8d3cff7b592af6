/*
 * Checks how the text of a first scene configuration becomes a SceneConfig, and what is left when
 * parts of that text are bad. The tests feed JSON to SceneConfigLoader as a shipped file, as
 * inline text or as a path, then compare the fields and count the errors captured by the world's
 * log. Together they pin a rule of tolerance: loading yields a config even from bad input, a
 * problem is logged as an error, and what could not be read keeps its default. The log belongs to
 * the fixture, so a test that loads several times must clear it in between.
 */
#include "engine/appfw/SceneConfig.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::appfw;

class SceneConfigTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(SceneConfigTest, TheShippedFirstSceneFileLoadsWithoutErrors) {
    const SceneConfig config = SceneConfigLoader::LoadFirstScene();
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);

    // Find gives a pointer that is null for an absent name, so the ASSERT has to come before the
    // cell is dereferenced.
    const SceneConfigCell* root = config.mCustomDic.Find("CustomVexaResources");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Type, SceneConfigValueType::String);
    EXPECT_EQ(root->StrValue, "VexaResources");
    for (const char* flag : {"ShowAllLog", "IsGM", "LogLocalWriter"}) {
        const SceneConfigCell* cell = config.mCustomDic.Find(flag);
        ASSERT_NE(cell, nullptr) << flag;
        EXPECT_EQ(cell->Type, SceneConfigValueType::Bool) << flag;
        EXPECT_FALSE(cell->BoolValue) << flag;
    }
    // These two need only be present; their values are left open, so the shipped file may change
    // them without touching this test.
    ASSERT_NE(config.mCustomDic.Find("CustomJniClassName"), nullptr);
    ASSERT_NE(config.mCustomDic.Find("CustomJniBaseClassName"), nullptr);
    EXPECT_TRUE(config.netConfigs.ContainsKey("CommonUrl"));
    EXPECT_TRUE(config.netConfigs.ContainsKey("CommoTestUrl"));
    EXPECT_EQ(config.VersionName, "1.0.0");
    EXPECT_EQ(config.CodeVersion, 1);
    EXPECT_EQ(config.GameId, 1);
    EXPECT_EQ(config.ChannelName, "default");
}

TEST_F(SceneConfigTest, ReadsEveryKindOfCellAndTable) {
    // The values differ from the defaults checked in AbsentKeysKeepTheirDefaults, so a key that
    // was skipped would show up here. For example GameId is 77 where the default is 1.
    const SceneConfig config = SceneConfigLoader::LoadFromText(R"({
        "mCustomDic": [
            {"Name": "Root", "Type": "String", "Value": "Res", "Tooltip": "asset root"},
            {"Name": "Count", "Type": "Int", "Value": -4},
            {"Name": "On", "Type": "Bool", "Value": true},
            {"Name": "Speed", "Type": "Float", "Value": 1.25},
            {"Name": "Where", "Type": "Vector3", "Value": [1, 2.5, -3]},
            {"Name": "Unset", "Type": "Int"}
        ],
        "mAdConfigDic": [{"Name": "CanShowVideoView", "Type": "Bool", "Value": true}],
        "netConfigs": {"CommonUrl": "http://127.0.0.1:1/"},
        "mTestDeviceIds": {"pixel": "abc"},
        "LoadType": "Json", "DataVersion": 4, "CodeVersion": 9, "VersionName": "2.3.4", "GameId": 77,
        "ChannelName": "store", "IsDebugTestUrl": true, "DebugOpenId": "42", "Isallowed": true,
        "SettingHelper": "DevicePrefsSettingHelper"
    })");
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
    // The dictionary lists its names in file order, and "Unset" is among them although it has no
    // "Value".
    EXPECT_EQ(config.mCustomDic.Keys(), (std::vector<std::string>{"Root", "Count", "On", "Speed", "Where", "Unset"}));
    EXPECT_EQ(config.mCustomDic.At("Root").StrValue, "Res");
    EXPECT_EQ(config.mCustomDic.At("Root").Tooltip, "asset root");
    EXPECT_EQ(config.mCustomDic.At("Count").IntValue, -4);
    EXPECT_TRUE(config.mCustomDic.At("On").BoolValue);
    EXPECT_FLOAT_EQ(config.mCustomDic.At("Speed").FloatValue, 1.25f);
    // Whole numbers are accepted as vector components next to fractions: the 1 in the text becomes
    // 1.0f.
    EXPECT_EQ(config.mCustomDic.At("Where").Vec3Value, (std::array<float, 3>{1.0f, 2.5f, -3.0f}));
    // A cell without a value is kept and holds the zero of its type; it is not treated as an
    // error.
    EXPECT_EQ(config.mCustomDic.At("Unset").IntValue, 0);
    EXPECT_TRUE(config.mAdConfigDic.At("CanShowVideoView").BoolValue);
    EXPECT_EQ(config.netConfigs.At("CommonUrl"), "http://127.0.0.1:1/");
    EXPECT_EQ(config.mTestDeviceIds.At("pixel"), "abc");
    // The text names the load type, but the field holds a number: "Json" is stored as 3, while an
    // absent key leaves 2.
    EXPECT_EQ(config.LoadType, 3);
    EXPECT_EQ(config.DataVersion, 4);
    EXPECT_EQ(config.CodeVersion, 9);
    EXPECT_EQ(config.VersionName, "2.3.4");
    EXPECT_EQ(config.GameId, 77);
    EXPECT_EQ(config.ChannelName, "store");
    EXPECT_TRUE(config.IsDebugTestUrl);
    EXPECT_EQ(config.DebugOpenId, "42");
    EXPECT_TRUE(config.Isallowed);
    EXPECT_EQ(config.SettingHelper, "DevicePrefsSettingHelper");
}

TEST_F(SceneConfigTest, AbsentKeysKeepTheirDefaults) {
    const SceneConfig config = SceneConfigLoader::LoadFromText("{}");
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(config.ChannelName, "default");
    EXPECT_EQ(config.LoadType, 2);
    EXPECT_EQ(config.DataVersion, 1);
    EXPECT_EQ(config.CodeVersion, 1);
    EXPECT_EQ(config.VersionName, "1.0.0");
    EXPECT_EQ(config.GameId, 1);
    EXPECT_FALSE(config.IsDebugTestUrl);
    EXPECT_EQ(config.DebugOpenId, "123456");
    EXPECT_EQ(config.DebugDeviceUniqueID, "");
    EXPECT_EQ(config.mCustomDic.Count(), 0u);
    EXPECT_EQ(config.netConfigs.Count(), 0u);
    EXPECT_EQ(config.SettingHelper, "DefaultSettingHelper");
}

TEST_F(SceneConfigTest, AMalformedOrMissingFileIsLoggedAndGivesTheDefaults) {
    // The texts fail in different ways: an object that is never closed, an array, nothing at all,
    // and a null. The first shows that nothing is taken from a broken document, since GameId stays
    // 1 although a 5 was already written before the end.
    for (const char* text : {"{\"GameId\": 5", "[1, 2]", "", "null"}) {
        // Without this the error from the previous text would satisfy the check below, and a text
        // that logged nothing would go unnoticed.
        world.Logs().Clear();
        const SceneConfig config = SceneConfigLoader::LoadFromText(text, "broken.json");
        EXPECT_EQ(config.GameId, 1) << text;
        EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "broken.json")) << text;
    }
    world.Logs().Clear();
    // A missing file ends like a malformed one, with a default config and exactly one error rather
    // than an exception.
    const SceneConfig missing = SceneConfigLoader::LoadFromFile(world.DataPath() / "absent.json");
    EXPECT_EQ(missing.VersionName, "1.0.0");
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 1u);
}

// One bad key or cell among good ones: logged, that key keeps its default (or the cell is left out), the rest
// is read.
struct BadEntryCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // One "key": value pair without a trailing comma, since the test places it last in an object
    // and adds the closing brace itself.
    const char* json;
    // A part of the expected error text, long enough to show that the right key or type was
    // blamed.
    const char* logged;
};

class SceneConfigBadEntry : public SceneConfigTest, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(SceneConfigBadEntry, IsLoggedAndTheRestIsRead) {
    // The bad entry comes after a good GameId and a good cell. TextAsNumber, for instance, gives
    // {"GameId": 8, "mCustomDic": [...], "VersionName": 2}, so the checks can tell that the loader
    // read the good parts and dropped just the bad one.
    const std::string text =
        std::string(R"({"GameId": 8, "mCustomDic": [{"Name": "Good", "Type": "Bool", "Value": true}], )") +
        GetParam().json + "}";
    const SceneConfig config = SceneConfigLoader::LoadFromText(text, "first.json");
    // Exactly one error: a bad entry must not set off further messages about the entries around
    // it.
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 1u);
    // On failure the first captured message is printed, with the count checked first because the
    // list may be empty.
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, GetParam().logged))
        << (world.Logs().Count() ? world.Logs().Messages()[0].Text : "");
    EXPECT_EQ(config.GameId, 8);
    EXPECT_TRUE(config.mCustomDic.At("Good").BoolValue);
    // These defaults serve all the cases at once. A case that spoils VersionName or CodeVersion
    // must leave its default, and a case that spoils a cell must leave mAdConfigDic without it.
    EXPECT_EQ(config.VersionName, "1.0.0");
    EXPECT_EQ(config.CodeVersion, 1);
    EXPECT_EQ(config.mAdConfigDic.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SceneConfigBadEntry,
    ::testing::Values(
        BadEntryCase{"TextAsNumber", R"("VersionName": 2)", "'VersionName' must be a text"},
        BadEntryCase{"IntOutOfRange", R"("CodeVersion": 3000000000)", "'CodeVersion' must be a 32-bit integer"},
        BadEntryCase{"IntAsReal", R"("CodeVersion": 1.5)", "'CodeVersion' must be a 32-bit integer"},
        BadEntryCase{"FlagAsText", R"("IsDebugTestUrl": "yes")", "'IsDebugTestUrl' must be a boolean"},
        BadEntryCase{"UnknownLoadType", R"("LoadType": "Xml")", "'LoadType' must be"},
        BadEntryCase{"GroupNotAnArray", R"("mAdConfigDic": {"A": 1})", "'mAdConfigDic' must be an array"},
        BadEntryCase{"CellWithoutName", R"("mAdConfigDic": [{"Type": "Bool"}])", "has no text 'Name'"},
        BadEntryCase{"CellOfUnknownType", R"("mAdConfigDic": [{"Name": "N", "Type": "Sprite"}])", "has no 'Type'"},
        BadEntryCase{"CellValueOfWrongKind", R"("mAdConfigDic": [{"Name": "N", "Type": "Int", "Value": "3"}])",
                     "does not fit its type Int"},
        BadEntryCase{"ShortVector", R"("mAdConfigDic": [{"Name": "N", "Type": "Vector3", "Value": [1, 2]}])",
                     "does not fit its type Vector3"},
        BadEntryCase{"TableEntryNotText", R"("netConfigs": {"CommonUrl": 5})",
                     "'netConfigs.CommonUrl' must be a text"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second cell is dropped with an error instead of overwriting the first, so A stays 1.
TEST_F(SceneConfigTest, ARepeatedCellNameKeepsTheFirstCell) {
    const SceneConfig config = SceneConfigLoader::LoadFromText(
        R"({"mCustomDic": [{"Name": "A", "Type": "Int", "Value": 1}, {"Name": "A", "Type": "Int", "Value": 2}]})");
    EXPECT_EQ(config.mCustomDic.Count(), 1u);
    EXPECT_EQ(config.mCustomDic.At("A").IntValue, 1);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "repeats the name 'A'"));
}

} // namespace
