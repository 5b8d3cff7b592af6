#include "game/home/ResultForm.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/garden/DiggingManager.h"
#include "game/state/SaveManager.h"
#include "tests/game/home/ResultTestSupport.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using level_screen_test::LevelScreenTest;

using result_test::LanguageCase;

class ResultFormShot : public LevelScreenTest, public ::testing::WithParamInterface<LanguageCase> {};

// The result screen of the booted game after level 2, drawn off-screen twice: while the chain runs, with the skip
// text, and at its end with the buttons. VEXA_SHOT_DIR=<folder> keeps the pictures of each language.
TEST_P(ResultFormShot, ShowsTheResultInTheLanguage) {
    const auto& c = GetParam();
    engine::appfw::Framework::Get<engine::appfw::SettingComponent>()->SetString("Setting.Language", c.language);
    ASSERT_TRUE(StartToLevel());
    // Past the daily track's first activation and digging's unlock popup, so that the skip shows while the chain
    // runs.
    SaveManager::Instance()->SetIsFirstActiveDailyTask(false);
    DiggingManager::Instance()->MarkHaveForcePopOfUnlock();
    SaveManager::Instance()->SetLevel(3);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::ResultForm);
    const auto form = [] { return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::ResultForm).As<ResultForm>(); };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(form()); }, 3.0f));
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
    RunFor(1.2f);
    Draw = true;
    Step();
    EXPECT_TRUE(form()->SkipShown());
    SaveShot((std::string("result-") + c.language + "-star.png").c_str());
    Draw = false;
    ASSERT_TRUE(RunUntil([&] { return form()->nextBtnRoot->activeSelf(); }, 20.0f));
    RunFor(1.5f);
    Draw = true;
    Step();
    const auto text = [&](const char* path) {
        return form()->transform()->Find(path)->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text("MiddleNode/Title"), c.title);
    EXPECT_EQ(text("TapToSkipBtn/Text"), c.skip);
    EXPECT_EQ(text("SliderNode/Slider/SliderText"), "2/5");
    SaveShot((std::string("result-") + c.language + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultFormShot, result_test::Languages(), result_test::LanguageName);

} // namespace
