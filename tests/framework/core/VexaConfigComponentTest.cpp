#include "framework/core/VexaConfigComponent.h"

#include "TestGameEntry.h"
#include "engine/appfw/LoadDictionaryEventArgs.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Exception.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaNotification.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::appfw::SceneConfig;
using engine::appfw::SceneConfigCell;
using engine::appfw::SceneConfigValueType;

SceneConfigCell Cell(const std::string& name, SceneConfigValueType type) {
    SceneConfigCell cell;
    cell.Name = name;
    cell.Type = type;
    return cell;
}

SceneConfigCell BoolCell(const std::string& name, bool value) {
    SceneConfigCell cell = Cell(name, SceneConfigValueType::Bool);
    cell.BoolValue = value;
    return cell;
}

SceneConfigCell StrCell(const std::string& name, const std::string& value) {
    SceneConfigCell cell = Cell(name, SceneConfigValueType::String);
    cell.StrValue = value;
    return cell;
}

using VexaConfigComponentTest = FrameworkWorldTest;

TEST_F(VexaConfigComponentTest, TheFirstScenesValuesAreReadByKey) {
    Config = VexaConfigComponent::CreateFromFirstScene();
    EXPECT_EQ(Config->Resources(), "VexaResources");
    EXPECT_EQ(Config->CustomStr(VexaConstant::Config::CustomJniClassName), "com.vexa.wordgame.GameBridge");
    EXPECT_FALSE(Config->IsGM());
    EXPECT_FALSE(Config->AdConfigBool(VexaConstant::Config::CanShowVideoView));
    EXPECT_EQ(Config->netConfigs.At("CommonUrl"), "http://127.0.0.1:8080/");
    EXPECT_EQ(Config->ChannelName, "default");
    EXPECT_EQ(Config->LoadType, VexaLoadType::OnlyTextInEditor);
    EXPECT_EQ(Config->VersionName, "1.0.0");
    EXPECT_EQ(Config->OpenIdUniqueIdentifier(), "123456");
    EXPECT_EQ(engine::appfw::Framework::Get<VexaConfigComponent>(), Config);
}

TEST_F(VexaConfigComponentTest, AbsentKeysReadAsFalseEmptyOrNullOnlyForBoolTextAndObject) {
    VexaConfigComponent config;
    EXPECT_FALSE(config.CustomBool("none"));
    EXPECT_EQ(config.CustomStr("none"), "");
    EXPECT_EQ(config.CustomObject("none"), nullptr);
    EXPECT_FALSE(config.AdConfigBool("none"));
    EXPECT_EQ(config.AdConfigStr("none"), "");
    EXPECT_EQ(config.AdConfigObject("none"), nullptr);
    EXPECT_THROW(config.CustomInt("none"), engine::KeyNotFoundException);
    EXPECT_THROW(config.CustomFloat("none"), engine::KeyNotFoundException);
    EXPECT_THROW(config.CustomVec3("none"), engine::KeyNotFoundException);
    EXPECT_THROW(config.CustomSprite("none"), engine::KeyNotFoundException);
    EXPECT_THROW(config.CustomFont("none"), engine::KeyNotFoundException);
    EXPECT_THROW(config.AdConfigInt("none"), engine::KeyNotFoundException);
    EXPECT_THROW(config.AdConfigFloat("none"), engine::KeyNotFoundException);
    EXPECT_THROW(config.AdConfigVec3("none"), engine::KeyNotFoundException);
    EXPECT_THROW(config.AdConfigSprite("none"), engine::KeyNotFoundException);
    EXPECT_THROW(config.AdConfigFont("none"), engine::KeyNotFoundException);
}

TEST_F(VexaConfigComponentTest, TypedCellsKeepTheirValues) {
    SceneConfig scene;
    SceneConfigCell count = Cell("Count", SceneConfigValueType::Int);
    count.IntValue = 42;
    SceneConfigCell scale = Cell("Scale", SceneConfigValueType::Float);
    scale.FloatValue = 0.75f;
    SceneConfigCell offset = Cell("Offset", SceneConfigValueType::Vector3);
    offset.Vec3Value = {1.0f, 2.0f, 3.0f};
    scene.mCustomDic.Add("Count", count);
    scene.mCustomDic.Add("Scale", scale);
    scene.mAdConfigDic.Add("Offset", offset);
    scene.mAdConfigDic.Add("Label", StrCell("Label", "top"));

    VexaConfigComponent config;
    config.ApplySceneConfig(scene);
    EXPECT_EQ(config.CustomInt("Count"), 42);
    EXPECT_EQ(config.CustomFloat("Scale"), 0.75f);
    EXPECT_EQ(config.AdConfigVec3("Offset"), (VexaGroup::Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(config.AdConfigStr("Label"), "top");
    EXPECT_EQ(config.CustomDic().At("Count").Type(), VexaGroup::DataType::Int);
}

TEST_F(VexaConfigComponentTest, AnEmptyAssetRootIsNotKeptAndIsAskedAgain) {
    VexaConfigComponent config;
    EXPECT_EQ(config.Resources(), "");
    config.CustomDic().Add("CustomVexaResources",
                           VexaGroup(VexaGroup::DataType::String, "CustomVexaResources", std::string("Late"), ""));
    EXPECT_EQ(config.Resources(), "Late");
    config.CustomDic().At("CustomVexaResources").mStrValue = "Changed";
    EXPECT_EQ(config.Resources(), "Late");
}

TEST_F(VexaConfigComponentTest, GetLoadTypeAnswersTheEditorOnlyTypeAsBytes) {
    const std::pair<VexaLoadType, VexaLoadType> cases[] = {
        {VexaLoadType::Text, VexaLoadType::Text},
        {VexaLoadType::Bytes, VexaLoadType::Bytes},
        {VexaLoadType::OnlyTextInEditor, VexaLoadType::Bytes},
        {VexaLoadType::Json, VexaLoadType::Json},
    };
    VexaConfigComponent config;
    for (const auto& [stored, answered] : cases) {
        config.LoadType = stored;
        EXPECT_EQ(config.GetLoadType(), answered) << ToString(stored);
    }
}

TEST_F(VexaConfigComponentTest, ShowNetLogNeedsBothSlotsThenThePlatformOrTheSwitch) {
    struct Case {
        const char* name;
        bool bindConfig;
        bool bindPlatform;
        bool platformDebug;
        bool showNetLog;
        bool expected;
    };
    const Case cases[] = {
        {"nothing bound, switch on", false, false, false, true, false},
        {"no platform", true, false, true, true, false},
        {"no configuration slot", false, true, true, true, false},
        {"platform debug", true, true, true, false, true},
        {"switch on", true, true, false, true, true},
        {"both off", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SceneConfig scene;
        scene.mCustomDic.Add("ShowNetLog", BoolCell("ShowNetLog", c.showNetLog));
        auto config = std::make_shared<VexaConfigComponent>();
        config->ApplySceneConfig(scene);
        auto platform = std::make_shared<FakePlatform>();
        platform->Debug = c.platformDebug;
        VexaGameEntryBase::SetVexaConfig(c.bindConfig ? config : nullptr);
        VexaGameEntryBase::SetPlatformServices(c.bindPlatform ? platform : nullptr);
        EXPECT_EQ(config->IsShowNetLog(), c.expected) << c.name;
    }
}

TEST_F(VexaConfigComponentTest, DebugSwitchesReadTheirKeys) {
    SceneConfig scene;
    scene.mCustomDic.Add("IsGM", BoolCell("IsGM", true));
    scene.mCustomDic.Add("isDebug", BoolCell("isDebug", true));
    scene.mCustomDic.Add("LogLocalWriter", BoolCell("LogLocalWriter", true));
    VexaConfigComponent config;
    config.ApplySceneConfig(scene);
    EXPECT_TRUE(config.IsGM());
    EXPECT_TRUE(config.IsDebug());
    EXPECT_TRUE(config.IsLogLocalWriter());
}

TEST_F(VexaConfigComponentTest, TheDeviceIdentifierComesFromThePlatform) {
    VexaConfigComponent config;
    EXPECT_EQ(config.DeviceUniqueIdentifier(), "");

    auto platform = std::make_shared<FakePlatform>();
    platform->Identifier = "native-id";
    VexaGameEntryBase::SetPlatformServices(platform);
    EXPECT_EQ(config.DeviceUniqueIdentifier(), "native-id");

    // While the debug id is empty, setting stores the platform's id rather than the given one.
    config.SetDeviceUniqueIdentifier("given");
    EXPECT_EQ(config.DebugDeviceUniqueID, "native-id");
    config.SetDeviceUniqueIdentifier("given");
    EXPECT_EQ(config.DebugDeviceUniqueID, "given");

    config.SetOpenIdUniqueIdentifier("open-9");
    EXPECT_EQ(config.DebugOpenId, "open-9");
}

TEST_F(VexaConfigComponentTest, RemoteConfigCellsAndTestDevicesAreAddedOnce) {
    VexaConfigComponent config;
    config.AddRemoteConfigDic("Ads", VexaGroup(VexaGroup::DataType::Bool, "Ads", true, ""));
    EXPECT_TRUE(config.RemoteConfigDic().At("Ads").Bool());
    EXPECT_THROW(config.AddRemoteConfigDic("Ads", VexaGroup()), engine::ArgumentException);

    config.AdTestDeviceIdsc("phone", "abc");
    EXPECT_EQ(config.TestDeviceIds().At("phone"), "abc");
}

// A content tree with one English dictionary, made before the world points the content root at it.
std::filesystem::path MakeContent() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-content-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    const std::filesystem::path root = pattern;
    const auto folder = root / "VexaResources" / "Localization" / "English" / "Dictionaries";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Default.json") << R"([{"Language":"English","Play":"Play","Quit":"Quit"}])";
    return root;
}

engine::testing::WorldOptions WithContent(const std::filesystem::path& root) {
    engine::testing::WorldOptions options;
    options.ContentRoot = root;
    return options;
}

struct Listener {
    void OnNotification(std::any, engine::appfw::GameEventArgs& e) {
        Seen.push_back(dynamic_cast<VexaEventArgs&>(e).EventType().value_or(""));
    }
    std::vector<std::string> Seen;
};

class VexaConfigDictionaryTest : public FrameworkWorldTest {
protected:
    VexaConfigDictionaryTest() : FrameworkWorldTest(WithContent(content = MakeContent())) {}
    ~VexaConfigDictionaryTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(content, ignored);
    }

    void SetUp() override {
        SceneConfig scene;
        scene.mCustomDic.Add("CustomVexaResources", StrCell("CustomVexaResources", "VexaResources"));
        StartEntry(scene);
        VexaNotification::AddNotification(VexaConstant::Notification::EID_UI_BASE,
                                          engine::appfw::EventHandler(forms, &Listener::OnNotification));
        localization = VexaGameEntryBase::Localization();
        localization->AddRawString("Stale", "old text");
    }

    std::size_t Subscriptions() const {
        const auto& event = VexaGameEntryBase::Event();
        return event->Count(engine::appfw::LoadDictionarySuccessEventArgs::EventId) +
               event->Count(engine::appfw::LoadDictionaryFailureEventArgs::EventId);
    }

    // Made before the world, which points its content root at it.
    static inline std::filesystem::path content;
    std::shared_ptr<Listener> forms = std::make_shared<Listener>();
    std::shared_ptr<engine::appfw::LocalizationComponent> localization;
};

TEST_F(VexaConfigDictionaryTest, ALoadedDictionaryReplacesTheTextsAndTellsTheForms) {
    Config->LoadDictionary("Default");
    EXPECT_FALSE(localization->HasRawString("Stale"));
    EXPECT_EQ(Subscriptions(), 2u);

    ASSERT_TRUE(world.RunUntil([&] { return !forms->Seen.empty(); }));
    EXPECT_EQ(forms->Seen, (std::vector<std::string>{"Language"}));
    EXPECT_EQ(localization->GetString("Play"), "Play");
    EXPECT_EQ(Subscriptions(), 0u);
}

TEST_F(VexaConfigDictionaryTest, AFailedLoadIsLoggedAsAnErrorAndSendsNothing) {
    Config->LoadDictionary("Missing");
    world.RunUntil([&] { return Subscriptions() == 0; });

    const std::string path = "Assets/GameMain/VexaResources/Localization/English/Dictionaries/Missing.json";
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load dictionary '" + path + "' from '" + path +
                                                                   "' with error message '"));
    EXPECT_EQ(Platform->Reports.size(), 1u);
    world.Step();
    EXPECT_TRUE(forms->Seen.empty());
    EXPECT_FALSE(localization->HasRawString("Stale"));
}

TEST_F(VexaConfigDictionaryTest, AnAnswerForAnotherRequesterIsIgnored) {
    Config->LoadDictionary("Default");
    VexaGameEntryBase::Event()->FireNow(
        nullptr, engine::appfw::LoadDictionarySuccessEventArgs::Create("Other.json", 0.0f, std::any(7)));
    EXPECT_EQ(Subscriptions(), 2u);
    EXPECT_EQ(VexaGameEntryBase::Event()->EventCount(), 0u);
}

TEST_F(VexaConfigDictionaryTest, LoadingTwiceBeforeTheAnswerKeepsOneSubscriptionEach) {
    Config->LoadDictionary("Default");
    Config->LoadDictionary("Default");
    EXPECT_EQ(Subscriptions(), 2u);
    ASSERT_TRUE(world.RunUntil([&] { return Subscriptions() == 0; }));
    world.Step();
    EXPECT_EQ(forms->Seen, (std::vector<std::string>{"Language"}));
}

TEST_F(VexaConfigDictionaryTest, UnsubscribeRemovesBothHandlersAndIsSafeToRepeat) {
    Config->LoadDictionary("Default");
    Config->Unsubscribe();
    EXPECT_EQ(Subscriptions(), 0u);
    EXPECT_NO_THROW(Config->Unsubscribe());
}

} // namespace
