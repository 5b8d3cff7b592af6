/*
 * Takes the first-play guide through its opening, its three pages and its closing, and checks
 * which page is active and how opaque it is along the way. The flag passed on opening decides
 * whether a mask covers the start. Page changes mix an animation with plain activation, so Shown
 * and Alpha answer different questions and a test often needs both.
 */
#include "game/home/GuideForm.h"

#include "tests/game/home/HomePopupTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;

class GuideFormTest : public HomePopupTest {
protected:
    Ref<GuideForm> OpenGuide(bool fromLoading) { return Open<GuideForm>(UIFormId::GuideForm, fromLoading); }
    // A page faded to alpha 0 still counts as shown while its object is active; use Alpha for what
    // the player sees. A null page counts as hidden.
    static bool Shown(const Ref<engine::GameObject>& page) { return page && page->activeInHierarchy(); }
    static float Alpha(const Ref<engine::GameObject>& page) {
        return page->GetComponent<engine::CanvasGroup>()->alpha();
    }
};

TEST_F(GuideFormTest, OpensOnItsFirstPageAndStoresTheGuideAsSeenAtOnce) {
    // The flag must start unset, or the checks after the opening would pass without the guide
    // having stored anything.
    ASSERT_FALSE(StoredBool(GuideForm::GuideSetting));
    const Ref<GuideForm> guide = OpenGuide(false);
    ASSERT_TRUE(guide);
    EXPECT_TRUE(Shown(guide->guide1));
    EXPECT_FALSE(Shown(guide->guide2));
    EXPECT_FALSE(Shown(guide->guide4));
    EXPECT_FALSE(Shown(guide->mask->gameObject())) << "no mask without the loading screen";
    EXPECT_TRUE(guide->IsOpeningSettled());
    EXPECT_EQ(TextAt(guide, "Guide_1/Title"), "Find the groups");
    EXPECT_TRUE(settings->GetBool(GuideForm::GuideSetting, false));
    EXPECT_TRUE(StoredBool(GuideForm::GuideSetting)) << "a restart must not show the guide again";
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(GuideFormTest, FromTheLoadingScreenTheMaskFadesOverASecondThenHides) {
    const Ref<GuideForm> guide = Open<GuideForm>(UIFormId::GuideForm, true);
    ASSERT_TRUE(guide);
    // Open waited for the opening and a popup fade: the mask is on its way out.
    const float alpha = guide->mask->color().a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    EXPECT_FALSE(guide->IsOpeningSettled());
    // The fade is already under way, so one full fade length is more than what is left of it.
    world.RunFor(GuideForm::MaskFadeSeconds);
    EXPECT_FALSE(guide->mask->gameObject()->activeSelf());
    EXPECT_TRUE(guide->IsOpeningSettled());
}

TEST_F(GuideFormTest, TheNextButtonsWalkThePagesAndTheLastClosesTheGuide) {
    const Ref<GuideForm> guide = OpenGuide(false);
    ClickOn(ButtonAt(guide, "Guide_1/NextBtn"));
    EXPECT_EQ(guide->mGuideAnimator->currentStateName(), GuideForm::SecondPageState);
    world.RunFor(0.1f);
    EXPECT_TRUE(Shown(guide->guide2)) << "the second page comes in while the first goes";
    EXPECT_LT(Alpha(guide->guide1), 1.0f);
    world.RunFor(0.5f);
    EXPECT_FLOAT_EQ(Alpha(guide->guide1), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(guide->guide2), 1.0f);
    // The first page stays active at alpha 0 after the change, so it must stop blocking raycasts
    // or it could still catch taps meant for the second page.
    EXPECT_FALSE(guide->guide1->GetComponent<engine::CanvasGroup>()->blocksRaycasts())
        << "the page gone from view takes no tap";

    ClickOn(ButtonAt(guide, "Guide_2/NextBtn"));
    EXPECT_FALSE(Shown(guide->guide1));
    EXPECT_FALSE(Shown(guide->guide2));
    EXPECT_TRUE(Shown(guide->guide4));
    // Looks again after some frames, since a running animation could switch the page back on after
    // the tap had hidden it.
    world.RunFor(0.1f);
    EXPECT_FALSE(Shown(guide->guide2)) << "the hand-over does not bring the second page back";

    ClickOn(ButtonAt(guide, "Guide_4/NextBtn"));
    world.Step();
    EXPECT_FALSE(IsOpen(UIFormId::GuideForm));
    // One entry per Next button, in tap order. Guide_4 is the third page in the walk, so its tap
    // reports 103.
    EXPECT_EQ(Successes("guide"), (std::vector<std::string>{"101 -1", "102 -1", "103 -1"}));
}

TEST_F(GuideFormTest, ASecondOpeningStartsOnTheFirstPageAgain) {
    Ref<GuideForm> guide = OpenGuide(false);
    ClickOn(ButtonAt(guide, "Guide_1/NextBtn"));
    world.RunFor(0.6f);
    ClickOn(ButtonAt(guide, "Guide_2/NextBtn"));
    // Closes the guide on its last page, with the first page switched off and faded out. The next
    // opening has to undo both, hence the checks of Shown and Alpha.
    UIExtension::CloseUIForm(ui, UIFormId::GuideForm);
    world.Step();
    guide = OpenGuide(false);
    EXPECT_TRUE(Shown(guide->guide1));
    EXPECT_FLOAT_EQ(Alpha(guide->guide1), 1.0f);
    EXPECT_FALSE(Shown(guide->guide2));
    EXPECT_FALSE(Shown(guide->guide4));
}

} // namespace
