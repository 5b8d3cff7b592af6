#include "engine/appfw/DataRowBase.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/ProcedureComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/Application.h"
#include "engine/native/NativeMessages.h"
#include "engine/scene/Scene.h"
#include "framework/core/DataTableExtension.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "framework/ui/UIFormId.h"
#include "game/content/VexaZemDataTableNameList.h"
#include "game/pets/PetManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/ProcedureLaunch.h"
#include "game/shell/ProcedureMain.h"
#include "game/shell/ProcedurePreload.h"
#include "game/shell/RemoteConfigManager.h"
#include "game/shell/VexaLoadingLayer.h"
#include "game/shop/ShopItemManager.h"
#include "game/tasks/SevenDaysTaskManager.h"
#include "tests/framework/ui/FormTestSupport.h"
#include "tests/game/shell/GameShellTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::appfw::Language;

// A device whose system language is the given one.
class DeviceLocalizationHelper : public engine::appfw::DefaultLocalizationHelper {
public:
    explicit DeviceLocalizationHelper(Language device) : m_Device(device) {}
    Language SystemLanguage() const override { return m_Device; }

private:
    Language m_Device;
};

// A row class that refuses every row, so its table fails to load.
class RefusingRow : public engine::appfw::DataRowBase {
public:
    int Id() const override { return 0; }
    bool ParseDataRow(std::string_view, const std::any&) override { return false; }
    bool ParseDataRow(std::span<const std::uint8_t>, const std::any&) override { return false; }
};

constexpr const char* AvatarIconInfoClass = "VexaDemo.VexaAvatarIconInfo, VexaGame";

// The first scene as the program makes it, with the shipped content; Start binds the game and its procedures, and
// the frames of the world run them.
class StartupTest : public FrameworkWorldTest {
protected:
    StartupTest() {
        engine::Scene::Reset();
        GameEntry::CreateFirstScene(engine::appfw::SceneConfigLoader::LoadFirstScene());
    }
    ~StartupTest() override { ResetStartedGame(); }

    void Start() { entry.Start(); }
    // The settings store before Start binds its slot.
    static std::shared_ptr<engine::appfw::SettingComponent> Settings() {
        return engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
    }
    static std::shared_ptr<ProcedurePreload> Preload() {
        return GameEntry::Procedure()->GetProcedure<ProcedurePreload>();
    }
    static std::shared_ptr<ProcedureMain> Main() { return GameEntry::Procedure()->GetProcedure<ProcedureMain>(); }
    bool RunToFirstScreen() {
        return world.RunUntil([] { return Main()->IsEntered(); }, 10.0f);
    }
    bool LogsMention(const std::string& text) { return world.Logs().Contains(text); }

    GameEntry entry;
};

TEST_F(StartupTest, TheShippedContentBootsToTheMainProcedureWithNothingFailed) {
    Start();
    GameEntry::VexaConfig()->SetDeviceUniqueIdentifier("device-7c3e91");
    ASSERT_TRUE(RunToFirstScreen());

    EXPECT_EQ(GameEntry::Procedure()->CurrentProcedureName(), "ProcedureMain");
    EXPECT_TRUE(Preload()->FailedLoads().empty());
    EXPECT_EQ(GameEntry::DataTable()->Count(), 63);
    EXPECT_TRUE(GameEntry::Localization()->HasRawString("OK"));
    EXPECT_FALSE(GameEntry::LoadingLayer()->IsShowingError());
    EXPECT_FALSE(LogsMention("device-7c3e91"));
}

TEST_F(StartupTest, PreloadRequestsEveryTableAtlasFormAndTheDictionaryInOneFrame) {
    Start();
    ASSERT_TRUE(world.RunUntil([] { return GameEntry::Procedure()->CurrentProcedureName() == "ProcedurePreload"; }));
    const auto& keys = Preload()->LoadedFlag();
    EXPECT_EQ(keys.size(), 74u);
    for (const std::string_view table : VexaZemDataTableNameList::DataTableNames) {
        const std::string asset = "Assets/GameMain/VexaResources/DataTables/Bytes/" + std::string(table) + ".bytes";
        EXPECT_EQ(keys.count(asset), 1u) << asset;
    }
    for (const char* key : {"Atlas.Common", "Atlas.Home", "Atlas.GamePlay", "Atlas.Result", "ReceiveAwardForm",
                            "HomeForm", "GamePlayForm", "ResultForm", "PetResultForm", "PetHomeForm",
                            "Assets/GameMain/VexaResources/Localization/English/Dictionaries/Default.json"})
        EXPECT_EQ(keys.count(key), 1u) << key;
}

TEST_F(StartupTest, ProceduresRunInOrderAndMainIsEnteredInTheUpdateThatCompletesTheLoads) {
    Start();
    std::vector<std::string> order;
    // Answers reach the preload in any phase of a frame; its next update must find them all and go on.
    bool doneBeforeThisFrame = false;
    bool mainAfterLoads = false;
    for (int frame = 0; frame < 600 && !mainAfterLoads; ++frame) {
        world.Step();
        const std::string current = GameEntry::Procedure()->CurrentProcedureName();
        if (order.empty() || order.back() != current)
            order.push_back(current);
        if (doneBeforeThisFrame) {
            mainAfterLoads = current == "ProcedureMain";
            break;
        }
        const auto& keys = Preload()->LoadedFlag();
        doneBeforeThisFrame = current == "ProcedurePreload" && !keys.empty() &&
                              std::all_of(keys.begin(), keys.end(), [](const auto& key) { return key.second; });
        if (current == "ProcedureMain")
            break;
    }
    EXPECT_TRUE(mainAfterLoads);
    EXPECT_EQ(order, (std::vector<std::string>{"ProcedureLaunch", "ProcedureSplash", "ProcedureCheckVersion",
                                               "ProcedurePreload", "ProcedureMain"}));
    EXPECT_TRUE(RemoteConfigManager::Instance()->HaveLoadLocalRemoteConfig);
    EXPECT_EQ(ShopItemManager::Instance()->InitCount, 1);
    EXPECT_EQ(PetManager::Instance()->InitCount, 1);
}

TEST_F(StartupTest, TheFirstScreenWaitsForTheLoadingFormsScript) {
    Start();
    ASSERT_TRUE(world.RunUntil([] { return GameEntry::Procedure()->CurrentProcedureName() == "ProcedureMain"; }));
    EXPECT_EQ(Main()->RequestedForms(), std::vector<int>{static_cast<int>(UIFormId::LoadingForm)});
    world.RunFor(2.3f);
    EXPECT_FALSE(Main()->IsEntered());
    world.RunFor(0.4f);
    EXPECT_TRUE(Main()->IsEntered());
}

TEST_F(StartupTest, FirstPlayOpensTheLevelWithItsGuideAndCountsNoLogin) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_EQ(Main()->RequestedForms(),
              (std::vector<int>{static_cast<int>(UIFormId::LoadingForm), static_cast<int>(UIFormId::ReceiveAwardForm),
                                static_cast<int>(UIFormId::GamePlayForm), static_cast<int>(UIFormId::GuideForm)}));
    EXPECT_EQ(SevenDaysTaskManager::Instance()->LoginDays, 0);
}

struct ReturningCase {
    const char* Name;
    int PetsActiveLevel;
    bool FirstUnlock;
    UIFormId Home;
};

class ReturningPlayer : public StartupTest, public ::testing::WithParamInterface<ReturningCase> {};

TEST_P(ReturningPlayer, OpensTheHomeForTheirPetsAndCountsTheLogin) {
    Settings()->SetBool("Guide", true);
    PetManager::Instance()->activeLevel = GetParam().PetsActiveLevel;
    PetManager::Instance()->IsFirstUnlock = GetParam().FirstUnlock;
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_EQ(Main()->RequestedForms(),
              (std::vector<int>{static_cast<int>(UIFormId::LoadingForm), static_cast<int>(UIFormId::ReceiveAwardForm),
                                static_cast<int>(GetParam().Home)}));
    EXPECT_EQ(SevenDaysTaskManager::Instance()->LoginDays, 1);
}

INSTANTIATE_TEST_SUITE_P(Startup, ReturningPlayer,
                         ::testing::Values(ReturningCase{"PetsLocked", -1, false, UIFormId::HomeForm},
                                           ReturningCase{"PetsUnlockedFirstDrawPending", 1, true, UIFormId::HomeForm},
                                           ReturningCase{"PetsUnlocked", 1, false, UIFormId::PetHomeForm}),
                         [](const ::testing::TestParamInfo<ReturningCase>& info) { return info.param.Name; });

TEST_F(StartupTest, AFailingTableIsNamedAndRetryLoadsIt) {
    Start();
    const auto real = std::find_if(VexaTableCatalogue::Entries().begin(), VexaTableCatalogue::Entries().end(),
                                   [](const auto& entry) { return entry.Name == "AvatarIconInfo"; });
    ASSERT_NE(real, VexaTableCatalogue::Entries().end());
    DataTableExtension::RegisterDataRowType<RefusingRow>(AvatarIconInfoClass);

    ASSERT_TRUE(world.RunUntil([] { return Preload()->IsWaitingForRetry(); }));
    const auto& layer = GameEntry::LoadingLayer();
    EXPECT_TRUE(layer->IsShowingError());
    EXPECT_NE(layer->ErrorText().find("AvatarIconInfo"), std::string::npos) << layer->ErrorText();
    EXPECT_EQ(layer->RetryLabel(), "Retry");
    EXPECT_EQ(layer->QuitLabel(), "Quit");
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "AvatarIconInfo"));
    world.RunFor(3.0f);
    EXPECT_EQ(GameEntry::Procedure()->CurrentProcedureName(), "ProcedurePreload");
    EXPECT_FALSE(RemoteConfigManager::Instance()->HaveLoadLocalRemoteConfig);

    DataTableExtension::RegisterDataRowType(AvatarIconInfoClass, real->CreateDataTable);
    layer->Retry();
    EXPECT_FALSE(layer->IsShowingError());
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_TRUE(Preload()->FailedLoads().empty());
    EXPECT_EQ(GameEntry::DataTable()->Count(), 63);
}

TEST_F(StartupTest, AMissingDictionaryIsNamedAndQuitIsOffered) {
    // The shipped content without its Thai dictionary.
    const std::filesystem::path content = world.DataPath() / "content-without-thai";
    std::filesystem::copy(engine::Application::ContentRoot(), content, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(std::filesystem::remove(content / "VexaResources/Localization/Thai/Dictionaries/Default.json"));
    engine::Application::SetContentRoot(content.string());
    Settings()->SetString("Setting.Language", "Thai");
    Start();
    ASSERT_TRUE(world.RunUntil([] { return Preload()->IsWaitingForRetry(); }));
    const auto& layer = GameEntry::LoadingLayer();
    EXPECT_NE(layer->ErrorText().find("Localization/Thai/Dictionaries/Default.json"), std::string::npos)
        << layer->ErrorText();
    bool quit = false;
    layer->OnQuit = [&quit] { quit = true; };
    layer->Quit();
    EXPECT_TRUE(quit);
    EXPECT_TRUE(layer->QuitRequested());
}

TEST_F(StartupTest, AFormOrAtlasThatFailsIsLoggedAndCountsAsDone) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_TRUE(Preload()->LoadedFlag().at("HomeForm"));
    EXPECT_TRUE(Preload()->LoadedFlag().at("Atlas.Result"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load UI form"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load atlas"));
}

struct LanguageCase {
    const char* Name;
    Language Device;
    const char* Stored;
    Language Expected;
    bool LogsFallback;
};

class StartupLanguageChoice : public StartupTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StartupLanguageChoice, TakesAContentLanguageAndStoresIt) {
    const LanguageCase& c = GetParam();
    Start();
    const auto& localization = GameEntry::Localization();
    localization->SetLocalizationHelper(std::make_shared<DeviceLocalizationHelper>(c.Device));
    if (*c.Stored)
        GameEntry::Setting()->SetString("Setting.Language", c.Stored);

    ProcedureLaunch::InitLanguageSettings();

    EXPECT_EQ(localization->Language(), c.Expected);
    EXPECT_EQ(GameEntry::Setting()->GetString("Setting.Language"), engine::appfw::ToString(c.Expected));
    EXPECT_EQ(world.Logs().Contains(engine::LogLevel::Warning, "Language: the stored language"), c.LogsFallback);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, StartupLanguageChoice,
    ::testing::Values(
        LanguageCase{"NothingStoredGermanDevice", Language::German, "", Language::German, false},
        LanguageCase{"NothingStoredThaiDevice", Language::Thai, "", Language::Thai, false},
        LanguageCase{"NothingStoredPortugalDevice", Language::PortuguesePortugal, "", Language::English, false},
        LanguageCase{"StoredKoreanEnglishDevice", Language::English, "Korean", Language::Korean, false},
        LanguageCase{"StoredByNumber", Language::English, "26", Language::Italian, false},
        LanguageCase{"StoredUnknownFrenchDevice", Language::French, "Klingon", Language::French, true},
        LanguageCase{"StoredWrongCase", Language::English, "german", Language::English, true},
        LanguageCase{"StoredWithoutContentSpanishDevice", Language::Spanish, "Russian", Language::Spanish, true},
        LanguageCase{"StoredWithoutContentRussianDevice", Language::Russian, "Russian", Language::English, true}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.Name; });

} // namespace
