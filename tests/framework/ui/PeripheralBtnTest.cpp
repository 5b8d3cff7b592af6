/*
 * Checks a button that carries a progress bar with text, a red dot, a claim marker and a floating
 * tip. The fixture builds these parts by hand and assigns them to the component's public fields,
 * as a template would. The tests then cover immediate progress, the countdown mode, the markers
 * shown for each state, clicks, and animated progress, which needs the test world to advance time.
 */
#include "framework/ui/PeripheralBtn.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GameObject;
using engine::Ref;

// A button with every part its layout gives it, each part its own child.
class PeripheralBtnTest : public ::testing::Test {
protected:
    PeripheralBtnTest() {
        engine::Scene::Reset();
        root = GameObject::Create("Peripheral");
        button = root->AddComponent<PeripheralBtn>();
        button->btn = root->AddComponent<engine::Button>();
        button->progressObj = GameObject::Create("Progress", root->transform());
        button->progressTxt =
            GameObject::Create("Text", button->progressObj->transform())->AddComponent<engine::Text>();
        button->progressImg =
            GameObject::Create("Bar", button->progressObj->transform())->AddComponent<engine::Image>();
        button->redDot = GameObject::Create("RedDot", root->transform());
        button->claimObj = GameObject::Create("Claim", root->transform());
        auto tip = GameObject::Create("Tip", root->transform());
        button->tips = tip->AddComponent<engine::RectTransform>();
        button->tipsTxt = tip->AddComponent<engine::Text>();
        // The tip starts hidden, so an animation has to switch it on itself.
        tip->SetActive(false);
    }
    // Runs before the members are destroyed, so the scene is emptied while the world still exists.
    ~PeripheralBtnTest() override { engine::Scene::Reset(); }

    engine::testing::World world;
    Ref<GameObject> root;
    Ref<PeripheralBtn> button;
};

TEST_F(PeripheralBtnTest, ProgressShowsTheCountAndFillsTheBar) {
    // The text cuts the current value to a whole number, 3.7 to 3, but the bar uses the exact
    // ratio 3.7 / 10 = 0.37. The total is not cut: 2.5 is shown as it is.
    button->SetProgress(3.7f, 10.0f);
    EXPECT_EQ(button->progressTxt->text(), "3/10");
    EXPECT_FLOAT_EQ(button->progressImg->fillAmount(), 0.37f);

    button->SetProgress(1.0f, 2.5f);
    EXPECT_EQ(button->progressTxt->text(), "1/2.5");
}

// The mode decides which call owns the text. In time mode SetProgress moves the bar and leaves the
// text to SetTime; outside it SetTime changes nothing, so "05:02" stays.
TEST_F(PeripheralBtnTest, InTimeModeTheTextIsTheCountdownAndTheBarStillFills) {
    button->isProgressTime = true;
    button->progressTxt->SetText("05:03");
    button->SetProgress(3.0f, 10.0f);
    EXPECT_EQ(button->progressTxt->text(), "05:03");
    EXPECT_FLOAT_EQ(button->progressImg->fillAmount(), 0.3f);
    button->SetTime("05:02");
    EXPECT_EQ(button->progressTxt->text(), "05:02");

    button->isProgressTime = false;
    button->SetTime("05:01");
    EXPECT_EQ(button->progressTxt->text(), "05:02");
}

// The state and the two switches are the input; the last three flags say which markers must be
// active afterwards.
struct VisualCase {
    const char* name;
    PeripheralState state;
    bool timeMode;
    bool ctrlRedDot;
    bool progress;
    bool redDot;
    bool claim;
};

class PeripheralBtnVisualTest : public PeripheralBtnTest, public ::testing::WithParamInterface<VisualCase> {};

TEST_P(PeripheralBtnVisualTest, EachStateShowsItsMarkers) {
    const VisualCase& c = GetParam();
    button->isProgressTime = c.timeMode;
    button->ctrlRedDot = c.ctrlRedDot;
    // The progress group keeps its own state in time mode; the red dot its own when the button does not drive it.
    button->progressObj->SetActive(true);
    button->redDot->SetActive(false);

    // The progress group was switched on and the red dot off beforehand, so a marker that
    // SetVisual leaves alone can be told by its starting state. In time mode AllCompleted leaves
    // the progress group on, and without ctrlRedDot a fully charged button leaves the dot off
    // while the claim marker still shows.
    button->SetVisual(c.state);

    EXPECT_EQ(button->progressObj->activeSelf(), c.progress);
    EXPECT_EQ(button->redDot->activeSelf(), c.redDot);
    EXPECT_EQ(button->claimObj->activeSelf(), c.claim);
}

INSTANTIATE_TEST_SUITE_P(
    States, PeripheralBtnVisualTest,
    ::testing::Values(
        VisualCase{"Underfill", PeripheralState::Underfill, false, true, true, false, false},
        VisualCase{"FullyCharged", PeripheralState::FullyCharged, false, true, false, true, true},
        VisualCase{"AllCompleted", PeripheralState::AllCompleted, false, true, false, false, false},
        VisualCase{"TimeModeKeepsTheProgressGroup", PeripheralState::AllCompleted, true, true, true, false, false},
        VisualCase{"RedDotLeftToTheScreen", PeripheralState::FullyCharged, false, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeripheralBtnTest, AClickReachesTheListenerAndInteractivityIsTheButtons) {
    int clicks = 0;
    button->AddListener([&clicks] { ++clicks; });
    // An empty listener must not disturb the click: the first one is still called exactly once.
    button->AddListener({});
    button->btn->onClick().Invoke();
    EXPECT_EQ(clicks, 1);

    button->SetInteractive(false);
    EXPECT_FALSE(button->btn->interactable());
}

TEST_F(PeripheralBtnTest, AnimatedProgressRisesWithItsTipThenRunsTheCallback) {
    int done = 0;
    button->SetProgress(2.0f, 10.0f, 5.0f, 0.5f, [&done] { ++done; });
    EXPECT_EQ(button->tipsTxt->text(), "+3");
    world.RunFor(0.25f);
    EXPECT_TRUE(button->tips->gameObject()->activeSelf());
    EXPECT_GT(button->progressImg->fillAmount(), 0.2f);
    EXPECT_LT(button->progressImg->fillAmount(), 0.5f);
    world.RunFor(0.3f);
    EXPECT_EQ(button->progressTxt->text(), "5/10");
    EXPECT_FLOAT_EQ(button->tips->anchoredPosition().y, 100.0f);
    EXPECT_EQ(done, 0);
    world.RunFor(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(button->tipsTxt->color().a, 0.0f);
}

// Starting a new animation drops the running one together with its callback, which stays uncalled
// even 3 seconds later. With equal start and end values there is nothing to animate, so the second
// callback runs inside the call, before any frame.
TEST_F(PeripheralBtnTest, ANewAnimationKillsTheRunningOneAndNoChangeCallsBackAtOnce) {
    int first = 0;
    int second = 0;
    button->SetProgress(0.0f, 4.0f, 4.0f, 1.0f, [&first] { ++first; });
    world.RunFor(0.25f);
    button->SetProgress(1.0f, 4.0f, 1.0f, 1.0f, [&second] { ++second; });
    EXPECT_EQ(second, 1);
    EXPECT_EQ(button->progressTxt->text(), "1/4");
    world.RunFor(3.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(button->progressTxt->text(), "1/4");
    // A falling value gives a tip with a minus sign, 1 - 3 = -2, and an empty callback is
    // accepted.
    button->SetProgress(3.0f, 4.0f, 1.0f, 0.1f, {});
    EXPECT_EQ(button->tipsTxt->text(), "-2");
}

TEST_F(PeripheralBtnTest, MarkersAndTheWholeButtonShowAndHide) {
    button->SetClaimBtnActive(false);
    button->SetProgressActive(false);
    EXPECT_FALSE(button->claimObj->activeSelf());
    EXPECT_FALSE(button->progressObj->activeSelf());
    // Hides the object that holds the component, and with it the children.
    button->SetActive(false);
    EXPECT_FALSE(root->activeSelf());
}

} // namespace
