// The player is told when progress cannot be saved and when the saved progress could not be read.
#include "game/shell/SaveNotices.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/MemorySettingHelper.h"
#include "engine/appfw/SettingComponent.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/ui/MsgDialog.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

using engine::Ref;
using level_screen_test::LevelScreenTest;

// A store whose file cannot be written: every save fails and is counted.
class UnwritableSettings : public engine::appfw::MemorySettingHelper {
public:
    bool Save() override {
        ++Saves;
        return false;
    }
    int Saves = 0;
};

class SaveNoticesTest : public LevelScreenTest {
protected:
    static bool DialogOpen() { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MsgDialog); }
    static std::string DialogText() {
        const Ref<MsgDialog> dialog = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::MsgDialog).As<MsgDialog>();
        return dialog && dialog->MessageText() ? dialog->MessageText()->text() : std::string();
    }
    static std::string Dictionary(const char* key) { return GameEntry::Localization()->GetString(key); }
    // The framework's store, bound to the game when it starts.
    static std::shared_ptr<engine::appfw::SettingComponent> Settings() {
        return engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
    }
    static void CloseDialog() { UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::MsgDialog); }

    // Starts in the language and runs until the level screen takes input; with VEXA_SCREENSHOT_DIR set, the screen
    // with the notice is written there as <name>.png.
    bool StartIn(const std::string& language) {
        Settings()->SetString("Setting.Language", language);
        Draw = std::getenv("VEXA_SCREENSHOT_DIR") != nullptr;
        return StartToLevel();
    }
    void Picture(const std::string& name) {
        if (const char* folder = std::getenv("VEXA_SCREENSHOT_DIR")) {
            RunFor(0.5f);
            target.SavePng(std::string(folder) + "/" + name + ".png");
        }
    }
};

class SaveFailedNotice : public SaveNoticesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveFailedNotice, ADataFolderThatCannotBeWrittenIsToldOnceInThePlayersLanguageAndSavesGoOnTrying) {
    const auto helper = std::make_shared<UnwritableSettings>();
    Settings()->SetSettingHelper(helper);
    ASSERT_TRUE(StartIn(GetParam()));
    // The start-up's saves failed before the first screen: the notice waited for it.
    ASSERT_TRUE(RunUntil(DialogOpen, 2.0f));
    EXPECT_EQ(DialogText(), Dictionary(save_notices::SaveFailedKey));
    EXPECT_NE(DialogText(), save_notices::SaveFailedKey) << "no dictionary text";
    Picture(std::string("save-failed-") + GetParam());
    CloseDialog();
    RunFor(0.5f);
    const int saves = helper->Saves;

    EXPECT_FALSE(Settings()->Save());
    EXPECT_FALSE(Settings()->Save());
    RunFor(0.5f);
    EXPECT_EQ(helper->Saves, saves + 2);
    EXPECT_FALSE(DialogOpen()) << "told once";
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveFailedNotice, ::testing::Values("English", "German", "Thai"),
                         [](const auto& info) { return std::string(info.param); });

// The settings file is found damaged as the game's store loads it, before the game starts.
class KeptAsideNotice : public SaveNoticesTest {
protected:
    KeptAsideNotice() {
        std::ofstream(world.DataPath() / DefaultSettingHelper::SettingFileName, std::ios::binary)
            << "not a settings file";
        const auto& settings = Settings();
        settings->SetSettingHelper(std::make_shared<DefaultSettingHelper>());
        settings->Load();
        save_notices::Watch(*settings);
    }
};

TEST_F(KeptAsideNotice, ADamagedSettingsFileIsToldOnceAtTheFirstScreen) {
    ASSERT_TRUE(Settings()->LoadFailed());
    ASSERT_TRUE(StartIn("English"));

    ASSERT_TRUE(RunUntil(DialogOpen, 2.0f));
    EXPECT_EQ(DialogText(), Dictionary(save_notices::KeptAsideKey));
    EXPECT_NE(DialogText(), save_notices::KeptAsideKey) << "no dictionary text";
    Picture("kept-aside-English");
    CloseDialog();
    RunFor(0.5f);
    EXPECT_TRUE(Settings()->Save());
    RunFor(0.5f);
    EXPECT_FALSE(DialogOpen()) << "told once";
}

} // namespace
