// The level screen's opening hands the pet tutorial's level step on, on the booted game.
#include "engine/appfw/SettingComponent.h"
#include "game/pets/PetManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <string>

namespace {

using level_screen_test::LevelScreenTest;

struct GuideCase {
    const char* name;
    int guideIndex;
    bool asksForTheGuide;
};

class LevelScreenPetGuide : public LevelScreenTest, public ::testing::WithParamInterface<GuideCase> {};

// The guide form is not built yet, so asking for it opens the message dialog that says so.
TEST_P(LevelScreenPetGuide, OpeningAtTheLevelStepAsksForTheGuideForm) {
    engine::appfw::Framework::Get<engine::appfw::SettingComponent>()->SetString(
        PetManager::PetSaveDataKey, R"({"GuideIndex":)" + std::to_string(GetParam().guideIndex) + "}");
    entry.Start();
    ASSERT_TRUE(RunUntil([] { return Form() && LevelManager::IsInGame(); }, 20.0f));
    RunFor(0.5f);
    EXPECT_EQ(PetManager::Instance()->CurrentGuideIndex(), GetParam().guideIndex);
    EXPECT_EQ(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MsgDialog), GetParam().asksForTheGuide);
}

INSTANTIATE_TEST_SUITE_P(Steps, LevelScreenPetGuide,
                         ::testing::Values(GuideCase{"CollectStep", 1, false}, GuideCase{"LevelStep", 2, true},
                                           GuideCase{"DrawStep", 3, false}, GuideCase{"Finished", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
