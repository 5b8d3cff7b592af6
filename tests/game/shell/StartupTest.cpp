/*
 * Boots the shipped game inside a test world and checks what a player meets from launch to the
 * first screen, along with failure, pause and quit handling. The fixture builds the first scene in
 * its constructor but leaves the game unstarted, so a test can write settings to the store before
 * it calls Start. Stepping the world's frames then carries the procedures from launch through
 * preload to main, and tests wait on a procedure name or on main being entered. Assertions read
 * the game's shared singletons, the loading layer, the open forms and the captured logs.
 * Parameterised suites repeat a scenario over returning players, languages and loading steps, and
 * the last fixture enters the scene change procedure by hand.
 */
#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/DataNodeComponent.h"
#include "engine/appfw/DataRowBase.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/ProcedureComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/appfw/SoundGroup.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Application.h"
#include "engine/json/Json.h"
#include "engine/native/NativeMessages.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDictionaryData.h"
#include "framework/core/VexaSettingHelpers.h"
#include "framework/core/VexaTimeUtils.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/content/LanguageManager.h"
#include "game/home/GuideForm.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/state/CommonManager.h"
#include "game/shell/FakeProgress.h"
#include "game/shell/GameEntry.h"
#include "game/shell/LoadingForm.h"
#include "game/shell/ProcedureChangeScene.h"
#include "game/shell/ProcedureLaunch.h"
#include "game/shell/ProcedureMain.h"
#include "game/shell/ProcedurePreload.h"
#include "game/shell/UpdateResourceEventArgs.h"
#include "game/shell/VexaLoadingLayer.h"
#include "game/shop/ShopItemManager.h"
#include "game/state/CommonManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tables/VexaGameTables.h"
#include "game/tables/VexaZemDataTableNameList.h"
#include "game/tasks/SevenDaysTaskManager.h"
#include "tests/framework/ui/FormTestSupport.h"
#include "tests/game/shell/GameShellTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::appfw::Language;

// A device whose system language is the given one.
class DeviceLocalizationHelper : public engine::appfw::DefaultLocalizationHelper {
public:
    explicit DeviceLocalizationHelper(Language device) : m_Device(device) {}
    // Replaces the locale-based answer, so a language case doesn't depend on the LC_ALL value that
    // the fixture sets.
    Language SystemLanguage() const override { return m_Device; }

private:
    Language m_Device;
};

// A row class that refuses every row, so its table fails to load.
class RefusingRow : public engine::appfw::DataRowBase {
public:
    int Id() const override { return 0; }
    // Both overloads refuse, so the table fails whether its rows arrive as text or as bytes.
    bool ParseDataRow(std::string_view, const std::any&) override { return false; }
    bool ParseDataRow(std::span<const std::uint8_t>, const std::any&) override { return false; }
};

// The name under which the row type is registered. The retry test registers RefusingRow under it
// and later puts the real type back, so both calls must use the same string.
constexpr const char* AvatarIconInfoClass = "VexaDemo.VexaAvatarIconInfo, VexaGame";

// The first scene as the program makes it, with the shipped content; Start binds the game and its procedures, and
// the frames of the world run them.
// The device language comes from the locale variables: the tests' device speaks English, whatever the machine's
// locale is.
class EnglishDevice {
public:
    // Remembers the present LC_ALL before overwriting it. The value is copied into a string
    // because the pointer from getenv may not stay valid once the environment is changed.
    EnglishDevice() {
        if (const char* value = std::getenv("LC_ALL"))
            m_Saved = value;
        // The last argument asks setenv to overwrite, so a value already set on the machine
        // doesn't win.
        setenv("LC_ALL", "en_US.UTF-8", 1);
    }
    // Puts the process environment back for whatever test runs next: a variable that was absent is
    // removed again, not left as an empty string.
    ~EnglishDevice() {
        if (m_Saved)
            setenv("LC_ALL", m_Saved->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    // Empty when LC_ALL was not set at all, which differs from being set to an empty text.
    std::optional<std::string> m_Saved;
};

// Base of the startup tests. Construction stops just short of Start, which leaves a window for
// preparing stored settings; the destructor resets the started game while the members below still
// exist.
class StartupTest : public FrameworkWorldTest {
protected:
    StartupTest() {
        // Clears the scene left by an earlier test before the first scene is created, since the
        // scene state is shared by the whole process.
        engine::Scene::Reset();
        GameEntry::CreateFirstScene(engine::appfw::SceneConfigLoader::LoadFirstScene());
    }
    ~StartupTest() override { ResetStartedGame(); }

    void Start() { entry.Start(); }
    // A player past the seven-day event's level who has seen its opening popup.
    static void OpenSevenDayTasks() {
        // Must be called before Start, like the other stored player data here, so that the game
        // finds these values when it loads.
        Settings()->SetString("PlayerData", R"({"Level":5})");
        Settings()->SetString(SevenDaysTaskManager::SaveKey, R"({"HaveForcePopup":true})");
    }
    // Reads progress from the running task manager and not from the store, so it is meaningful
    // after the game has started.
    static int LoginDays() {
        return SevenDaysTaskManager::Instance()->GetTaskProgress(static_cast<int>(TaskType::LoginDays));
    }
    // The settings store before Start binds its slot.
    static std::shared_ptr<engine::appfw::SettingComponent> Settings() {
        // Goes to the framework directly because GameEntry::Setting() is not usable until Start
        // has bound it.
        return engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
    }
    static std::shared_ptr<ProcedurePreload> Preload() {
        return GameEntry::Procedure()->GetProcedure<ProcedurePreload>();
    }
    static std::shared_ptr<ProcedureMain> Main() { return GameEntry::Procedure()->GetProcedure<ProcedureMain>(); }
    // Being entered is later than being the current procedure: main first waits for the loading
    // form's script. Returns false if ten seconds of world time pass without it.
    bool RunToFirstScreen() {
        return world.RunUntil([] { return Main()->IsEntered(); }, 10.0f);
    }
    bool LogsMention(const std::string& text) { return world.Logs().Contains(text); }

    // Looks at activeInHierarchy, so a button under a hidden parent counts as not shown even if
    // its own object is active. A null button is not shown either.
    static bool IsShown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    // Gives an empty text when the button or its label is missing, so a comparison with an
    // expected label fails without a null access.
    static std::string LabelOf(const engine::Ref<engine::Button>& button) {
        const auto label = button ? button->GetComponentInChildren<engine::Text>(true) : engine::Ref<engine::Text>();
        return label ? label->text() : std::string();
    }

    // Members are constructed before the constructor's body runs, so the locale is already English
    // when the first scene is created. It is declared before entry and therefore destroyed after
    // it.
    EnglishDevice device;
    GameEntry entry;
};

TEST_F(StartupTest, TheShippedContentBootsToTheMainProcedureWithNothingFailed) {
    Start();
    // Gives the run a recognisable identifier. The last check of this test searches the logs for
    // it, so it has to be set before the frames run.
    GameEntry::VexaConfig()->SetDeviceUniqueIdentifier("device-7c3e91");
    ASSERT_TRUE(RunToFirstScreen());

    EXPECT_EQ(GameEntry::Procedure()->CurrentProcedureName(), "ProcedureMain");
    EXPECT_TRUE(Preload()->FailedLoads().empty());
    // Counts the tables of a full load. Adding or removing a shipped table changes this number
    // here, in the retry test and in the preload key count.
    EXPECT_EQ(GameEntry::DataTable()->Count(), 63);
    EXPECT_TRUE(GameEntry::Localization()->HasRawString("OK"));
    EXPECT_FALSE(GameEntry::LoadingLayer()->IsShowingError());
    EXPECT_FALSE(LogsMention("device-7c3e91"));
}

TEST_F(StartupTest, EveryApplyOfRemoteConfigurationHandsTheLanguageServiceTheEnglishLevelSet) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    const auto& language = LanguageManager::Instance();
    const auto& remote = RemoteConfigManager::Instance();
    ASSERT_EQ(remote->GetLevelType(), "A");
    EXPECT_EQ(language->EnglishLevelSet(), VexaDifficultLevelSet::EnA);

    // Parsing alone changes the remote manager's own value. The language service keeps EnA until
    // UpdateManagerData applies the configuration.
    remote->ParseLevelTypeConfigData("C");
    EXPECT_EQ(language->EnglishLevelSet(), VexaDifficultLevelSet::EnA) << "handed at the apply, not at the parse";
    remote->UpdateManagerData();
    EXPECT_EQ(language->EnglishLevelSet(), VexaDifficultLevelSet::EnC);
    // The highest level follows the chosen set: it must equal the row count of the EnC table, not
    // that of the set used before.
    EXPECT_EQ(language->GetMaxLevel(), GameEntry::DataTable()->GetDataTable<VexaLevelInfoEnC>()->Count());

    // Takes the other path to an apply, through the raw remote items. \"Z\" names no known level
    // set, so the service is left with no English set and not with the previous EnC.
    remote->RemoteDatas.Set(static_cast<int>(RemoteParamType::LevelType), "Z");
    remote->SyncRemoteItemData();
    EXPECT_EQ(language->EnglishLevelSet(), std::nullopt);
}

TEST_F(StartupTest, PreloadRequestsEveryTableAtlasFormAndTheDictionaryInOneFrame) {
    Start();
    // Stops as soon as the preload is current and steps no further, so the keys checked below were
    // all requested in the frame that entered it.
    ASSERT_TRUE(world.RunUntil([] { return GameEntry::Procedure()->CurrentProcedureName() == "ProcedurePreload"; }));
    const auto& keys = Preload()->LoadedFlag();
    // Four atlases, six forms and one dictionary make the 11 keys listed below. That leaves 63 for
    // the tables, the count that a complete boot ends with.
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
    // Collects each procedure once, when it differs from the last one recorded, so frames spent
    // waiting in a procedure don't add entries.
    std::vector<std::string> order;
    // Answers reach the preload in any phase of a frame; its next update must find them all and go on.
    bool doneBeforeThisFrame = false;
    // Becomes true only when main is current in the very frame after the one that ended with all
    // loads answered. One frame of delay leaves it false.
    bool mainAfterLoads = false;
    // The 600 frame limit ends the loop if the preload never finishes, and the expectation below
    // then fails instead of the test hanging.
    for (int frame = 0; frame < 600 && !mainAfterLoads; ++frame) {
        world.Step();
        const std::string current = GameEntry::Procedure()->CurrentProcedureName();
        // Recorded before the exits below, so that main is in the list when the loop breaks on it.
        if (order.empty() || order.back() != current)
            order.push_back(current);
        // The flag still describes the end of the previous frame here. This frame is the one in
        // which main has to appear, so the loop ends with either result.
        if (doneBeforeThisFrame) {
            mainAfterLoads = current == "ProcedureMain";
            break;
        }
        const auto& keys = Preload()->LoadedFlag();
        // Checked after the step, for use by the next round. The test for empty keys matters
        // because all_of is true for an empty range, which would count a preload that has
        // requested nothing as finished.
        doneBeforeThisFrame = current == "ProcedurePreload" && !keys.empty() &&
                              std::all_of(keys.begin(), keys.end(), [](const auto& key) { return key.second; });
        // Reached when main appears although the loads were not seen complete a frame earlier;
        // mainAfterLoads stays false and the test fails.
        if (current == "ProcedureMain")
            break;
    }
    EXPECT_TRUE(mainAfterLoads);
    EXPECT_EQ(order, (std::vector<std::string>{"ProcedureLaunch", "ProcedureSplash", "ProcedureCheckVersion",
                                               "ProcedurePreload", "ProcedureMain"}));
    EXPECT_TRUE(RemoteConfigManager::Instance()->HaveLoadLocalRemoteConfig);
    EXPECT_FALSE(ShopItemManager::Instance()->ShopItemInfos().empty());
    // Catches a manager being initialised twice during the procedures as well as not at all.
    EXPECT_EQ(PetManager::Instance()->InitCount, 1);
}

TEST_F(StartupTest, TheFirstScreenWaitsForTheLoadingFormsScript) {
    Start();
    ASSERT_TRUE(world.RunUntil([] { return GameEntry::Procedure()->CurrentProcedureName() == "ProcedureMain"; }));
    // While main waits, the loading form is its sole request; the home or level forms must not be
    // asked for yet.
    EXPECT_EQ(Main()->RequestedForms(), std::vector<int>{static_cast<int>(UIFormId::LoadingForm)});
    // The two waits bracket the end of the loading form's script at 2.5 s: after 2.3 s main must
    // still wait, and after 2.7 s it must have been entered.
    world.RunFor(2.3f);
    EXPECT_FALSE(Main()->IsEntered());
    world.RunFor(0.4f);
    EXPECT_TRUE(Main()->IsEntered());
}

TEST_F(StartupTest, TheFirstScreenIsReadyOnceTheLoadingIsGoneAndTheLevelIsDealt) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    // Entered and ready are two separate states. Main is entered when the script ends, while
    // readiness also needs the closing and dealing animations to finish.
    EXPECT_FALSE(Main()->IsFirstScreenReady()) << "the loading form is still closing and the tiles are coming in";
    const auto ready = [] { return Main()->IsFirstScreenReady(); };
    ASSERT_TRUE(world.RunUntil(ready, 10.0f));

    EXPECT_FALSE(GameEntry::LoadingLayer()->View()->activeInHierarchy());
    EXPECT_FALSE(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::LoadingForm));
    const auto level = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
    ASSERT_TRUE(level);
    EXPECT_TRUE(TouchManager::CanBeInteracted()) << "the board takes input";

    // Dealing the level again is an opening of the level screen again.
    GamePlayManager::ResetLevel();
    EXPECT_FALSE(Main()->IsFirstScreenReady());
    EXPECT_TRUE(world.RunUntil(ready, 10.0f));
}

// With no \"Guide\" value stored this is a first play. The seven-day event is opened all the same,
// so the zero login days come from the first play and not from a locked event.
TEST_F(StartupTest, FirstPlayOpensTheLevelWithItsGuideAndCountsNoLogin) {
    OpenSevenDayTasks();
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_EQ(Main()->RequestedForms(),
              (std::vector<int>{static_cast<int>(UIFormId::LoadingForm), static_cast<int>(UIFormId::ReceiveAwardForm),
                                static_cast<int>(UIFormId::GamePlayForm), static_cast<int>(UIFormId::GuideForm)}));
    EXPECT_EQ(LoginDays(), 0);
}

TEST_F(StartupTest, AFirstLaunchGoesFromTheLoadingToTheGuideOverTheLevelAndMarksItSeen) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    const auto& ui = GameEntry::UI();
    ASSERT_TRUE(world.RunUntil([&] { return UIExtension::HasUIForm(ui, UIFormId::GuideForm); }, 2.0f));
    // One more frame lets the closing of the loading form take effect before the open forms are
    // checked.
    world.Step();
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::LoadingForm)) << "the guide closes the loading screen";
    EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::GamePlayForm));
    EXPECT_FALSE(Main()->IsFirstScreenReady()) << "the guide's mask is still lifting";
    // A separate helper that reads the file from disk. Asking the running store would also succeed
    // if the value had been set in memory but never saved.
    DefaultSettingHelper file;
    file.Load();
    EXPECT_TRUE(file.GetBool("Guide", false)) << "stored at once: a restart starts at home";

    // The pages can't be clicked while the mask is lifting, so the test waits for readiness before
    // it looks for buttons.
    ASSERT_TRUE(world.RunUntil([] { return Main()->IsFirstScreenReady(); }, 10.0f));
    const auto guide = UIExtension::GetUIForm(ui, UIFormId::GuideForm).As<GuideForm>();
    ASSERT_TRUE(guide);
    EXPECT_FALSE(guide->mask->gameObject()->activeSelf());
    // The pages a player clicks through, in order. Each button must be active before its click,
    // which shows that the click before it turned the page.
    for (const char* page : {"Guide_1/NextBtn", "Guide_2/NextBtn", "Guide_4/NextBtn"}) {
        const auto next = guide->transform()->Find(page)->GetComponent<engine::Button>();
        ASSERT_TRUE(next->gameObject()->activeInHierarchy()) << page;
        ClickOn(next);
        // Gives the page change time to play before the next page is looked up, and after the last
        // page lets the guide close.
        world.RunFor(0.6f);
    }
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::GuideForm));
    EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::GamePlayForm));
    EXPECT_TRUE(TouchManager::CanBeInteracted()) << "the first level is there to play";
}

// One returning player: the level from which pets are active, whether the first pet draw is still
// pending, and the home form expected for that combination.
struct ReturningCase {
    const char* Name;
    int PetsActiveLevel;
    bool FirstUnlock;
    UIFormId Home;
};

class ReturningPlayer : public StartupTest, public ::testing::WithParamInterface<ReturningCase> {};

// Stores the whole player state before Start. For the case PetsUnlocked the store holds
// activeLevel 1 and IsFirstUnlock false beside player level 5, and main must request PetHomeForm
// as its third form.
TEST_P(ReturningPlayer, OpensTheHomeForTheirPetsAndCountsTheLogin) {
    // Marks the guide as seen, which is what separates this player from a first play: a home is
    // opened instead of the level with its guide.
    Settings()->SetBool("Guide", true);
    OpenSevenDayTasks();
    Settings()->SetString(RemoteConfigManager::petKey,
                          R"({"activeLevel":)" + std::to_string(GetParam().PetsActiveLevel) + "}");
    Settings()->SetString(PetManager::PetSaveDataKey,
                          std::string(R"({"IsFirstUnlock":)") + (GetParam().FirstUnlock ? "true" : "false") + "}");
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_EQ(Main()->RequestedForms(),
              (std::vector<int>{static_cast<int>(UIFormId::LoadingForm), static_cast<int>(UIFormId::ReceiveAwardForm),
                                static_cast<int>(GetParam().Home)}));
    EXPECT_EQ(LoginDays(), 1);
}

// The pet home needs both conditions. Pets at level 1 with the first draw pending still lead to
// the ordinary home, as locked pets do.
INSTANTIATE_TEST_SUITE_P(Startup, ReturningPlayer,
                         ::testing::Values(ReturningCase{"PetsLocked", -1, false, UIFormId::HomeForm},
                                           ReturningCase{"PetsUnlockedFirstDrawPending", 1, true, UIFormId::HomeForm},
                                           ReturningCase{"PetsUnlocked", 1, false, UIFormId::PetHomeForm}),
                         [](const ::testing::TestParamInfo<ReturningCase>& info) { return info.param.Name; });

TEST_F(StartupTest, AFailingTableIsNamedAndRetryLoadsIt) {
    Start();
    // Keeps hold of the catalogue's real entry, whose factory is needed to undo the replacement
    // later in the test.
    const auto real = std::find_if(VexaTableCatalogue::Entries().begin(), VexaTableCatalogue::Entries().end(),
                                   [](const auto& entry) { return entry.Name == "AvatarIconInfo"; });
    ASSERT_NE(real, VexaTableCatalogue::Entries().end());
    // Swapped in after Start but before a frame has run, so the preload meets the refusing type
    // when it creates this table.
    DataTableExtension::RegisterDataRowType<RefusingRow>(AvatarIconInfoClass);

    ASSERT_TRUE(world.RunUntil([] { return Preload()->IsWaitingForRetry(); }));
    const auto& layer = GameEntry::LoadingLayer();
    EXPECT_TRUE(layer->IsShowingError());
    EXPECT_NE(layer->ErrorText().find("AvatarIconInfo"), std::string::npos) << layer->ErrorText();
    EXPECT_EQ(layer->RetryLabel(), "Retry");
    EXPECT_EQ(layer->QuitLabel(), "Quit");
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "AvatarIconInfo"));
    // Time alone must not move the preload on: after three seconds it is still current, and the
    // remote configuration, which a finished preload loads, has not been touched.
    world.RunFor(3.0f);
    EXPECT_EQ(GameEntry::Procedure()->CurrentProcedureName(), "ProcedurePreload");
    EXPECT_FALSE(RemoteConfigManager::Instance()->HaveLoadLocalRemoteConfig);

    // The real type has to be back before Retry is clicked, because the click starts the load
    // again and would otherwise meet the refusing rows.
    DataTableExtension::RegisterDataRowType(AvatarIconInfoClass, real->CreateDataTable);
    ASSERT_TRUE(IsShown(layer->RetryButton()));
    EXPECT_EQ(LabelOf(layer->RetryButton()), "Retry");
    EXPECT_EQ(LabelOf(layer->QuitButton()), "Quit");
    ClickOn(layer->RetryButton());
    // Checked without a frame in between, so the click itself must clear the error and hide the
    // button.
    EXPECT_FALSE(layer->IsShowingError());
    EXPECT_FALSE(IsShown(layer->RetryButton()));
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_TRUE(Preload()->FailedLoads().empty());
    EXPECT_EQ(GameEntry::DataTable()->Count(), 63);
}

TEST_F(StartupTest, AMissingDictionaryIsNamedAndTheQuitButtonQuits) {
    // The shipped content without its Thai dictionary.
    const std::filesystem::path content = world.DataPath() / "content-without-thai";
    // Works on a copy under the test's own data folder, so that removing a dictionary leaves the
    // shipped content untouched.
    std::filesystem::copy(engine::Application::ContentRoot(), content, std::filesystem::copy_options::recursive);
    // remove returns false when the file was not there, so a changed path stops the test here and
    // doesn't let it run with the dictionary still in place.
    ASSERT_TRUE(std::filesystem::remove(content / "VexaResources/Localization/Thai/Dictionaries/Default.json"));
    engine::Application::SetContentRoot(content.string());
    // The player's language has to be the one whose dictionary is gone; with another one the
    // preload would not ask for the missing file.
    Settings()->SetString("Setting.Language", "Thai");
    Start();
    ASSERT_TRUE(world.RunUntil([] { return Preload()->IsWaitingForRetry(); }));
    const auto& layer = GameEntry::LoadingLayer();
    EXPECT_NE(layer->ErrorText().find("Localization/Thai/Dictionaries/Default.json"), std::string::npos)
        << layer->ErrorText();
    ClickOn(layer->QuitButton());
    // The button shuts the framework down with the type Quit. The application's own quit message
    // is a separate step, sent by the test below.
    EXPECT_TRUE(engine::appfw::Framework::IsShutdown());
    EXPECT_EQ(engine::appfw::Framework::LastShutdownType(), engine::appfw::ShutdownType::Quit);
    // The app's quit that follows still stores the time.
    engine::Scene::SendApplicationQuit();
    EXPECT_EQ(VexaDictionaryData::Instance()->GetValue("OffLineData", ""), VexaTimeUtils::CurrentTime(true));
}

// A true flag means answered, not loaded. Forms and atlases that fail are logged as errors and let
// the preload finish, unlike a table or dictionary, which holds it until a retry.
TEST_F(StartupTest, AFormOrAtlasThatFailsIsLoggedAndCountsAsDone) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_TRUE(Preload()->LoadedFlag().at("HomeForm"));
    EXPECT_TRUE(Preload()->LoadedFlag().at("Atlas.Result"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load UI form"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load atlas"));
}

// One choice of language: what the device speaks, what the store holds, what must result, and
// whether a warning about the stored value is expected.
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
    // Replaced after Start, which provides the localization component, and before the language is
    // chosen below.
    localization->SetLocalizationHelper(std::make_shared<DeviceLocalizationHelper>(c.Device));
    // Cases with an empty Stored write nothing, so they cover a setting that is absent and not one
    // that holds an empty text.
    if (*c.Stored)
        GameEntry::Setting()->SetString("Setting.Language", c.Stored);

    // Called directly, without stepping the procedures, so the results below belong to this one
    // call.
    ProcedureLaunch::InitLanguageSettings();

    EXPECT_EQ(localization->Language(), c.Expected);
    // The store ends up with the name of the chosen language whatever it held before: \"26\" is
    // replaced by the name of Italian, and \"Klingon\" on a French device by that of French.
    EXPECT_EQ(GameEntry::Setting()->GetString("Setting.Language"), engine::appfw::ToString(c.Expected));
    EXPECT_EQ(world.Logs().Contains(engine::LogLevel::Warning, "Language: the stored language"), c.LogsFallback);
}

// The order of choice is the stored language, then the device's, then English, and each must have
// content. A stored Russian on a Spanish device gives Spanish; on a Russian device neither has
// content, so English is taken. A bad stored value logs the warning, while an unsupported device
// language with nothing stored does not.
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

struct StepCase {
    const char* Name;
    UpdateResourceEventType Step;
    const char* Tip;
    bool ShowsBar;
};

class StartupStep : public StartupTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StartupStep, ReachesTheLoadingLayerAsAnEvent) {
    Start();
    const auto& layer = GameEntry::LoadingLayer();
    // FireNow handles the event within the call, so the layer can be checked without stepping a
    // frame.
    GameEntry::Event()->FireNow(nullptr, UpdateResourceEventArgs::Create(GetParam().Step));

    EXPECT_EQ(layer->IsTipShown(), *GetParam().Tip != '\0');
    EXPECT_EQ(layer->TipText(), GetParam().Tip);
    EXPECT_EQ(layer->IsLoadNodeShown(), GetParam().ShowsBar);
    // Checks the scene's own objects as well as the layer's getters, so a layer that keeps the
    // right state but doesn't show it fails.
    const auto tip = layer->View()->transform()->Find("LoadSlider/ProgressTxt");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetComponent<engine::Text>()->text(), GetParam().Tip);
    EXPECT_EQ(layer->View()->transform()->Find("LoadSlider")->gameObject()->activeSelf(), GetParam().ShowsBar);
}

// LoadResource is the one step that shows the bar. The earlier steps have a tip without a bar, and
// CloseLoading has neither.
INSTANTIATE_TEST_SUITE_P(
    Startup, StartupStep,
    ::testing::Values(
        StepCase{"UpdateBuildInfo", UpdateResourceEventType::UpdateBuildInfo, "获取更新配置", false},
        StepCase{"UpdateResourceFile", UpdateResourceEventType::UpdateResourceFile, "获取资源列表", false},
        StepCase{"CheckResourceFile", UpdateResourceEventType::CheckResourceFile, "检查资源列表", false},
        StepCase{"UpdateResource", UpdateResourceEventType::UpdateResource, "更新资源", false},
        StepCase{"LoadResource", UpdateResourceEventType::LoadResource, VexaLoadingLayer::LoadResourceText, true},
        StepCase{"CloseLoading", UpdateResourceEventType::CloseLoading, "", false}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.Name; });

TEST_F(StartupTest, ThePreloadAnnouncesItsStepAndTheLayersBarFills) {
    Start();
    const auto& layer = GameEntry::LoadingLayer();
    ASSERT_TRUE(world.RunUntil([] { return GameEntry::Procedure()->CurrentProcedureName() == "ProcedurePreload"; }));
    ASSERT_TRUE(world.RunUntil([&layer] { return layer->IsLoadNodeShown(); }, 0.5f));
    EXPECT_EQ(layer->TipText(), VexaLoadingLayer::LoadResourceText);
    world.RunFor(1.0f);
    const auto fill = layer->View()->transform()->Find("LoadSlider/Fill Area/Fill")->GetComponent<engine::Image>();
    EXPECT_GT(layer->Fill(), 0.4f);
    // The picture's fill must equal the layer's value, which ties the drawn bar to the progress
    // that the layer reports.
    EXPECT_FLOAT_EQ(fill->fillAmount(), layer->Fill());
    EXPECT_EQ(GameEntry::Setting()->GetInt("CodeVersion", 0), GameEntry::VexaConfig()->CodeVersion);
}

// The text of a key in a language's shipped dictionary.
std::string ShippedText(const std::string& language, const std::string& key) {
    // Reads the dictionary file directly, bypassing the localization component, so the expected
    // text is independent of the code under test.
    std::string text;
    const std::filesystem::path file = std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/Localization" /
                                       language / "Dictionaries/Default.json";
    // A file that can't be read and a key that isn't found both give an empty text; callers check
    // for that before they compare.
    if (!engine::appfw::ReadWholeFile(file, text, nullptr))
        return {};
    // The file holds several blocks of keys. They are searched in file order and the first block
    // with the key supplies the text.
    for (const auto& block : engine::json::Parse(text)) {
        if (block.contains(key))
            return block.at(key).get<std::string>();
    }
    return {};
}

class LoadingTips : public StartupTest, public ::testing::WithParamInterface<const char*> {};

// The preload's tip on the start-up layer and the tip of the loading form after it, in the player's language.
TEST_P(LoadingTips, TheLoadingScreensShowTheirTipInThePlayersLanguage) {
    const std::string expected = ShippedText(GetParam(), VexaLoadingLayer::LoadResourceKey);
    // Without this check a missing translation would be compared as an empty text and could match
    // a tip that is not shown.
    ASSERT_FALSE(expected.empty());
    Settings()->SetString("Setting.Language", GetParam());
    Start();
    const auto& layer = GameEntry::LoadingLayer();
    ASSERT_TRUE(world.RunUntil([&layer] { return layer->IsLoadNodeShown(); }));
    EXPECT_EQ(layer->TipText(), expected);

    const auto loadingForm = [] {
        return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::LoadingForm).As<LoadingForm>();
    };
    // The form can be open before its tips member is set, so both are awaited before the text is
    // read.
    ASSERT_TRUE(world.RunUntil([&] { return loadingForm() && loadingForm()->tips; }));
    // A step of no duration lets the form's updates run without moving its script forward.
    world.Step(0.0f);
    EXPECT_EQ(loadingForm()->tips->text(), expected);
    const auto title = loadingForm()->transform()->Find("Title");
    ASSERT_TRUE(title);
    // The title is the same in all tested languages, unlike the tip above it.
    EXPECT_EQ(title->GetComponent<engine::Text>()->text(), "Vexa");
}

INSTANTIATE_TEST_SUITE_P(Startup, LoadingTips, ::testing::Values("English", "German", "Thai", "ChineseTraditional"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(StartupTest, AFakeProgressPlaysTheScriptedStepsOnItsSliderThenLetsMainGoOn) {
    Start();
    // Builds a second progress bar by hand, with a slider of its own, so its script can be
    // followed apart from the loading form's.
    const auto object = engine::GameObject::Create("Progress");
    object->AddComponent<engine::RectTransform>();
    const auto slider = object->AddComponent<engine::Slider>();
    object->AddComponent<FakeProgress>()->slider = slider;
    // Lets the new component start without using up script time, so the waits below are measured
    // from zero.
    world.Step(0.0f);

    // The waits add up to 0.5 s, 1.7 s and 2.05 s, where the slider must stand near 0.3, near 0.85
    // and at exactly 1. Main may be released only at the last of these.
    world.RunFor(0.5f);
    EXPECT_NEAR(slider->value(), 0.3f, 0.02f);
    world.RunFor(1.2f);
    EXPECT_NEAR(slider->value(), 0.85f, 0.02f);
    EXPECT_FALSE(Main()->IsFakeLoadFinished());
    world.RunFor(0.35f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // The loading form's own script, 2.5 s after Main began, can not have ended yet.
    EXPECT_TRUE(Main()->IsFakeLoadFinished());
}

TEST_F(StartupTest, StartSetsTheRunsSwitchesAndTheDataNode) {
    Start();
    EXPECT_EQ(GameEntry::Base()->FrameRate(), 60);
    EXPECT_FALSE(GameEntry::Base()->EnableMultiTouch());
    // The second argument is the default for a missing node, so a true result proves that Start
    // has set the value.
    EXPECT_TRUE(GameEntry::DataNode()->GetData<bool>("play.needOffLine", false));
    EXPECT_FALSE(CommonManager::Instance()->IsGMActive);
    // The remote configuration's debug mode reads the run's flag.
    const auto& isGMActive = RemoteConfigManager::Instance()->IsGMActive;
    // The member is a callable that may be unset, so it is checked before it is called.
    ASSERT_TRUE(isGMActive);
    EXPECT_FALSE(isGMActive());
    // Changed after the callable was fetched: the next check passes only if the flag is read at
    // each call and not copied once at Start.
    CommonManager::Instance()->IsGMActive = true;
    EXPECT_TRUE(isGMActive());
}

TEST_F(StartupTest, TheOnlineCounterTicksEverySecondAndWrapsAfterSixty) {
    Start();
    // Start itself counts the first tick, which is why the loop begins with an expected value of
    // 2.
    EXPECT_EQ(entry.currentOLTime, 1.0f);
    for (int tick = 2; tick <= 60; ++tick) {
        world.Step(1.0f);
        ASSERT_EQ(entry.currentOLTime, static_cast<float>(tick));
    }
    // The value after 60 is 0 and not 1, so a full round takes 61 ticks.
    world.Step(1.0f);
    EXPECT_EQ(entry.currentOLTime, 0.0f);
    world.Step(1.0f);
    EXPECT_EQ(entry.currentOLTime, 1.0f);
}

TEST_F(StartupTest, PausingTheAppPausesAllAudioUntilItResumes) {
    Start();
    engine::Scene::SendApplicationPause(true);
    EXPECT_TRUE(engine::AudioListener::pause());
    engine::Scene::SendApplicationPause(false);
    EXPECT_FALSE(engine::AudioListener::pause());
}

// "name:muted:volume×100" of every sound group.
std::vector<std::string> SoundGroups() {
    std::vector<std::string> groups;
    // Keeps the order in which the component lists the groups, so the expected vectors below check
    // that order too.
    for (const auto& group : GameEntry::Sound()->GetAllSoundGroups())
        groups.push_back(group->Name() + ":" + (group->Mute() ? "muted" : "-") + ":" +
                         std::to_string(static_cast<int>(group->Volume() * 100.0f + 0.5f)));
    return groups;
}

TEST_F(StartupTest, TheLaunchFindsTheConfiguredSoundGroupsAndGivesThemTheStoredMuteAndVolume) {
    // Written before Start, as the launch procedure reads them. Effects get only a volume and
    // music only a mute, so the result also shows that each value falls back on its own when it
    // isn't stored.
    Settings()->SetBool("Setting.MusicMuted", true);
    Settings()->SetFloat("Setting.SoundVolume", 0.4f);
    Settings()->SetBool("Setting.UISoundMuted", true);
    Settings()->SetFloat("Setting.UISoundVolume", 0.25f);
    Start();
    // Splash follows launch, so once it is current the launch procedure has done its work on the
    // sound groups.
    ASSERT_TRUE(world.RunUntil([] { return GameEntry::Procedure()->CurrentProcedureName() == "ProcedureSplash"; }));

    // Volumes never stored: 0.7 for music and effects.
    EXPECT_EQ(SoundGroups(), (std::vector<std::string>{"Music:muted:70", "Sound:-:40", "UISound:muted:25"}));
    EXPECT_FALSE(world.Logs().Contains(engine::LogLevel::Warning, "Sound group"));
}

TEST_F(StartupTest, GamePauseStopsTheGameAndSilencesTheGroupsUntilGameResume) {
    Start();
    ASSERT_TRUE(world.RunUntil([] { return GameEntry::Procedure()->CurrentProcedureName() == "ProcedureSplash"; }));

    GameEntry::GamePause();
    EXPECT_TRUE(GameEntry::Base()->IsGamePaused());
    // The pause works through the volume: the groups stand at 0 while their mute flags stay off.
    EXPECT_EQ(SoundGroups(), (std::vector<std::string>{"Music:-:0", "Sound:-:0", "UISound:-:0"}));

    GameEntry::GameResume();
    EXPECT_FALSE(GameEntry::Base()->IsGamePaused());
    EXPECT_EQ(SoundGroups(), (std::vector<std::string>{"Music:-:100", "Sound:-:100", "UISound:-:100"}));
}

TEST_F(StartupTest, QuittingStoresTheTimeAsOffLineDataInTheSavedSettings) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    // Read just before the quit with no frame between them, so that the stored time can be
    // compared as equal text.
    const std::string now = VexaTimeUtils::CurrentTime(true);

    engine::Scene::SendApplicationQuit();

    EXPECT_EQ(VexaDictionaryData::Instance()->GetValue("OffLineData", ""), now);
    // What a later run reads from the settings file.
    engine::appfw::SettingComponent reread;
    // Uses the helper type that the first scene is configured with, so the file is read in the
    // same format in which the game wrote it.
    reread.SetSettingHelper(CreateSettingHelper(engine::appfw::SceneConfigLoader::LoadFirstScene().SettingHelper));
    reread.Load();
    // The time is one entry inside the larger text stored under this key, hence a search and not a
    // comparison.
    EXPECT_NE(reread.GetString(VexaDictionaryData::SaveDataKey, "").find(now), std::string::npos);
}

TEST_F(StartupTest, QuittingBeforeTheSettingsStoreIsBoundStoresNothingAndSaysSo) {
    // Start is left out on purpose: the quit then finds no bound settings store and must report
    // that without failing.
    engine::Scene::SendApplicationQuit();
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "VexaDictionaryData.Instance is null"));
}

// The started game at its first screen with two scenes in the scene table: 1, the menu, and 2.
class ChangeSceneTest : public StartupTest {
protected:
    void SetUp() override {
        Start();
        ASSERT_TRUE(RunToFirstScreen());
        // Fields are separated by tabs after a leading one: id, scene name and background music
        // id. Row 2 is therefore the scene Garden with music 5.
        ASSERT_TRUE(GameEntry::DataTable()->GetDataTable<VexaSceneInfo>()->ParseData("\t1\tMenu\t3\n\t2\tGarden\t5\n"));
    }
    // The loader is shared by the whole process and the tests' lambdas hold references to their
    // local variables, so it must be cleared before the next test.
    ~ChangeSceneTest() override { ProcedureChangeScene::SetSceneLoader(nullptr); }

    // Enters the procedure by hand. The scene id has to be in the state machine's data before the
    // state changes, because the procedure looks it up on entry.
    static std::shared_ptr<ProcedureChangeScene> Enter(int sceneId) {
        const auto& fsm = GameEntry::Procedure()->ProcedureFsm();
        fsm->SetData(ProcedureChangeScene::NextSceneIdData, sceneId);
        fsm->ChangeState("ProcedureChangeScene");
        return GameEntry::Procedure()->GetProcedure<ProcedureChangeScene>();
    }
};

TEST_F(ChangeSceneTest, ARowLoadsItsSceneAndTheProcedureHearsTheAnswers) {
    std::vector<std::string> loads;
    // This loader answers at once, from inside the call: progress, then a dependency, then
    // success. The procedure is therefore already complete when Enter returns.
    ProcedureChangeScene::SetSceneLoader([&loads](const std::string& asset, ProcedureChangeScene& procedure) {
        loads.push_back(asset);
        procedure.OnLoadSceneUpdate(asset, 0.5f);
        procedure.OnLoadSceneDependencyAsset(asset, "Sky.png", 1, 2);
        procedure.OnLoadSceneSuccess(asset);
    });
    // A speed other than normal, so that the later check proves the procedure resets it on entry.
    GameEntry::Base()->SetGameSpeed(2.0f);

    const auto procedure = Enter(ProcedureChangeScene::MenuSceneId);

    ASSERT_EQ(loads, std::vector<std::string>{VexaAssetUtility::GetSceneAsset("Menu")});
    EXPECT_TRUE(procedure->IsChangeSceneComplete());
    EXPECT_TRUE(procedure->IsGotoMenu());
    EXPECT_EQ(procedure->BackgroundMusicId(), 3);
    EXPECT_TRUE(GameEntry::Base()->IsNormalGameSpeed());
    // Compares the start of the message only, up to two decimals of the 0.5 progress shown as a
    // percentage.
    EXPECT_TRUE(LogsMention("Load scene '" + loads[0] + "' update, progress '50.00"));
    EXPECT_TRUE(LogsMention("Load scene '" + loads[0] + "' dependency asset 'Sky.png', count '1/2'."));
    EXPECT_TRUE(LogsMention("Load scene '" + loads[0] + "' OK."));
    // A completed load doesn't lead on to another procedure by itself; a second later the scene
    // change is still current.
    world.RunFor(1.0f);
    EXPECT_EQ(GameEntry::Procedure()->CurrentProcedureName(), "ProcedureChangeScene");
}

TEST_F(ChangeSceneTest, WithoutASceneLoaderTheLoadFailsAndSaysSo) {
    // No loader is set here. The row is still read, so the music id is known and the menu flag is
    // off, but the load ends as a failure and never completes.
    const auto procedure = Enter(2);
    EXPECT_FALSE(procedure->IsChangeSceneComplete());
    EXPECT_FALSE(procedure->IsGotoMenu());
    EXPECT_EQ(procedure->BackgroundMusicId(), 5);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error,
                                      "Load scene '" + VexaAssetUtility::GetSceneAsset("Garden") + "' failure"));
}

TEST_F(ChangeSceneTest, AnIdWithoutARowLoadsNothingAndIsLogged) {
    bool loaded = false;
    ProcedureChangeScene::SetSceneLoader([&loaded](const std::string&, ProcedureChangeScene&) { loaded = true; });
    // Id 7 is in neither of the two rows, so the loader must not be called and a warning takes the
    // place of a load error.
    const auto procedure = Enter(7);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(procedure->IsChangeSceneComplete());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "Can not load scene '7' from data table."));
}

} // namespace
