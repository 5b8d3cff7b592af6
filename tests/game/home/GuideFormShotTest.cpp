/*
 * Walks one booted game per language from the guide to the profile popup, with a picture at each
 * stop and a few checks that the walk is where it should be. The steps form a chain: the language
 * is set before the start, and each popup is left before the next one opens. Tap moves the walk
 * on, RunFor picks the moment of an animation that Shot catches, and OpenPopup brings up the later
 * forms.
 */
#include "game/home/AvatarForm.h"
#include "game/home/GuideForm.h"
#include "game/home/LanguageForm.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/ui/Text.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using level_screen_test::LevelScreenTest;

struct LanguageCase {
    // Serves as the setting's value, the picture's suffix and the test's name, so it must keep to
    // the letters, digits and underscores that GoogleTest accepts.
    const char* language;
    const char* guideTitle;
};

class GuideFormShot : public LevelScreenTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    // Waits up to three seconds for the form to exist, then half a second for it to settle. A
    // timeout is recorded but does not stop the test, so callers assert the returned Ref.
    template <class T> engine::Ref<T> OpenPopup(UIFormId id, std::any userData = {}) {
        UIExtension::OpenUIForm(GameEntry::UI(), id, std::move(userData));
        EXPECT_TRUE(RunUntil([id] { return UIExtension::HasUIForm(GameEntry::UI(), id); }, 3.0f));
        RunFor(0.5f);
        return UIExtension::GetUIForm(GameEntry::UI(), id).As<T>();
    }
    void Shot(const std::string& name) { SaveShot((name + "-" + GetParam().language + ".png").c_str()); }
    // Invokes the click event directly, without hit testing, so it does not prove that a finger
    // could reach the button. The path must lead to a Button, as nothing here checks for null.
    static void Tap(const engine::Ref<engine::Component>& form, const char* path) {
        form->transform()->Find(path)->GetComponent<engine::Button>()->onClick().Invoke();
    }
};

// The first launch of the booted game in a language: the guide's three pages over the first level, then the
// language confirmation and the profile popup, drawn off-screen. VEXA_SHOT_DIR=<folder> keeps the pictures.
TEST_P(GuideFormShot, TheGuideAndTheProfilePopupsInTheLanguage) {
    const auto& c = GetParam();
    engine::appfw::Framework::Get<engine::appfw::SettingComponent>()->SetString("Setting.Language", c.language);
    ASSERT_TRUE(StartToLevel(true));
    Draw = true;
    ASSERT_TRUE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GuideForm));
    RunFor(1.2f);
    const auto guide = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::GuideForm).As<GuideForm>();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->transform()->Find("Guide_1/Title")->GetComponent<engine::Text>()->text(), c.guideTitle);
    Shot("guide1");
    Tap(guide, "Guide_1/NextBtn");
    // A fifth of a second in, the two pages are still changing over, which is what "guide12"
    // shows. The further 0.4 seconds let the second page settle.
    RunFor(0.2f);
    Shot("guide12");
    RunFor(0.4f);
    Shot("guide2");
    Tap(guide, "Guide_2/NextBtn");
    RunFor(0.2f);
    Shot("guide4");
    Tap(guide, "Guide_4/NextBtn");
    RunFor(0.2f);
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GuideForm));

    // German is passed in every run, the German one included, so the pictures differ only by the
    // game's own language.
    const auto language = OpenPopup<LanguageForm>(UIFormId::LanguageForm, engine::appfw::Language::German);
    ASSERT_TRUE(language);
    Shot("language");
    Tap(language, LanguageForm::CancelBtnPath);
    RunFor(0.5f);

    const auto profile = OpenPopup<AvatarForm>(UIFormId::AvatarForm);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->avatarIconInfos.size(), 6u);
    Shot("avatar");
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideFormShot,
                         ::testing::Values(LanguageCase{"English", "Find the groups"},
                                           LanguageCase{"German", "Finde die Gruppen"},
                                           LanguageCase{"Japanese", "グループを見つけよう"},
                                           LanguageCase{"Thai", "หากลุ่มคำให้เจอ"}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
