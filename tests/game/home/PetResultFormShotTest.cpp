#include "game/home/PetResultForm.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/ui/Text.h"
#include "tests/game/home/PetResultFormTestSupport.h"
#include "tests/game/home/ResultTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pet_result_test::PetResultTest;


class PetResultFormShot : public PetResultTest, public ::testing::WithParamInterface<result_test::LanguageCase> {};

// The pet result of the booted game after level 2, drawn off-screen twice: while the star flies, with the skip
// text, and once the bar has filled. VEXA_SHOT_DIR=<folder> keeps the pictures of each language.
TEST_P(PetResultFormShot, ShowsThePetResultInTheLanguage) {
    const auto& c = GetParam();
    engine::appfw::Framework::Get<engine::appfw::SettingComponent>()->SetString("Setting.Language", c.language);
    ASSERT_TRUE(StartWithPets());
    const auto form = OpenAfter(2);
    ASSERT_TRUE(form);
    RunFor(1.2f);
    Draw = true;
    Step();
    EXPECT_TRUE(form->SkipShown());
    const auto text = [&](const char* path) {
        return form->transform()->Find(path)->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text("MiddleNode/Title"), c.title);
    EXPECT_EQ(text("TapToSkipBtn/Text"), c.skip);
    SaveShot((std::string("pet-result-") + c.language + "-star.png").c_str());
    Draw = false;
    ASSERT_TRUE(RunUntil([&] { return form->BarFilled(); }, 10.0f));
    RunFor(0.3f);
    Draw = true;
    Step();
    EXPECT_EQ(text("SliderNode/Slider/SliderText"), "2/5");
    SaveShot((std::string("pet-result-") + c.language + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(Languages, PetResultFormShot, result_test::Languages(), result_test::LanguageName);

} // namespace
