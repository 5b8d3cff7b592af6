/*
 * Runs popup fades, a panel slide, number roll-ups and button presses on a stepped test clock and
 * checks the values they leave behind. Popup fades hold one shared gate, read through
 * isAniPlaying(), and a button drops clicks while it is held. A test starts an animation, steps a
 * moment so that its first values are set, then runs to a point on the clock and checks the end
 * state. The button fixture extends the popup fixture, so both work on the same clock and gate.
 */
#include "framework/ui/AniHandle.h"

#include "engine/base/ProcessState.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AniButton.h"
#include "tests/engine/tween/TimelineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A popup: a canvas group at its root and a dimming background image.
class AniHandleTest : public tween_test::TimelineTest {
protected:
    // The resets come before any object is made, so the popup is built in a fresh scene and not
    // swept away with the old one.
    AniHandleTest() {
        engine::Scene::Reset();
        engine::ResetProcessState();
        auto popup = GameObject::Create("Popup");
        popup->AddComponent<engine::RectTransform>();
        form = popup->AddComponent<engine::CanvasGroup>();
        auto bg = GameObject::Create("Bg", popup->transform());
        bg->AddComponent<engine::RectTransform>();
        background = bg->AddComponent<engine::Image>();
    }
    // The members are still alive while this body runs, so the scene is reset before form and
    // background let go of their components.
    ~AniHandleTest() override {
        engine::ResetProcessState();
        engine::Scene::Reset();
    }

    // A moment after the start: the first step of every new animation has run.
    void JustStarted() { world.Step(0.001f); }

    // Reads x alone as the measure of the popup's scale; y and z are not checked.
    float Scale() const { return form->transform()->localScale().x; }

    Ref<engine::CanvasGroup> form;
    Ref<engine::Image> background;
};

TEST_F(AniHandleTest, APopupOpensFromNothingToFullWithTheGateHeldMeanwhile) {
    EXPECT_FALSE(AniHandle::isAniPlaying());
    AniHandle::CommonFormFade(form, background, true);
    JustStarted();
    EXPECT_TRUE(AniHandle::isAniPlaying());
    // A millisecond in, the values may already have left zero, hence the margins. Red has none: it
    // must be exactly zero from the first step.
    EXPECT_NEAR(Scale(), 0.0f, 0.05f);
    EXPECT_NEAR(form->alpha(), 0.0f, 0.01f);
    EXPECT_NEAR(background->color().a, 0.0f, 0.01f);
    EXPECT_EQ(background->color().r, 0.0f);

    // The dimmer ends at 0.85, so it stays partly see-through while the popup itself becomes
    // opaque.
    RunTo(0.5f);
    EXPECT_FALSE(AniHandle::isAniPlaying());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(form->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(background->color().a, 0.85f);
    EXPECT_TRUE(form->blocksRaycasts());
}

TEST_F(AniHandleTest, AClosingPopupStopsTakingClicksAtOnceAndClosesAfterAQuarterSecond) {
    bool closed = false;
    bool blockedAtClose = true;
    // The callback notes the raycast flag at the instant it runs. It must still be off there and
    // on again after the run, so the flag is restored only after the callback.
    AniHandle::CommonFormFade(form, background, false, [&] {
        closed = true;
        blockedAtClose = form->blocksRaycasts();
    });
    // No time has passed yet: the flag has to fall inside the call itself.
    EXPECT_FALSE(form->blocksRaycasts());
    RunTo(0.125f);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(AniHandle::isAniPlaying());
    RunTo(0.5f);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(blockedAtClose);
    EXPECT_TRUE(form->blocksRaycasts());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(AniHandle::isAniPlaying());
}

TEST_F(AniHandleTest, AKilledPopupAnimationReleasesTheGate) {
    auto opening = AniHandle::CommonFormFade(form, background, true);
    JustStarted();
    ASSERT_TRUE(AniHandle::isAniPlaying());
    // No step follows, so the kill itself must free the gate.
    opening->Kill();
    EXPECT_FALSE(AniHandle::isAniPlaying());
    // Completing one that is killed later does not release it twice.
    auto again = AniHandle::CommonFormFade(form, background, true);
    JustStarted();
    again->Complete();
    EXPECT_FALSE(AniHandle::isAniPlaying());
}

TEST_F(AniHandleTest, TheGateStaysHeldUntilTheLastOfOverlappingAnimationsEnds) {
    auto second = GameObject::Create("Second")->AddComponent<engine::CanvasGroup>();
    auto cards = std::vector<Ref<engine::CanvasGroup>>{second};
    AniHandle::CommonFormFade(form, background, true);
    // The second animation starts 0.125 s after the first. At 0.375 s the first is done and the
    // second is 0.25 s old; a plain flag cleared by whichever ends first would already read as
    // free.
    RunTo(0.125f);
    AniHandle::GameSelectFormFade(cards, background, true);
    RunTo(0.375f);
    // The popup has finished; the staggered open has not.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(AniHandle::isAniPlaying());
    RunTo(1.0f);
    EXPECT_FALSE(AniHandle::isAniPlaying());
    EXPECT_FLOAT_EQ(second->alpha(), 1.0f);
}

TEST_F(AniHandleTest, FlyingInComesFromBelowTheScreen) {
    auto panel = GameObject::Create("Panel")->AddComponent<engine::RectTransform>();
    panel->SetAnchoredPosition({40, 300});
    auto group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    bool done = false;
    // The callback stores the negated gate, so done becomes true only if the gate is already free
    // when the callback runs.
    AniHandle::FlyOn(panel, group, true, [&] { done = !AniHandle::isAniPlaying(); });
    JustStarted();
    // The slide starts one screen height below zero, whatever y was before, and the margin covers
    // the first step's movement. It ends at 0, not at the 300 set above, while x keeps its 40.
    EXPECT_NEAR(panel->anchoredPosition().y, -static_cast<float>(engine::Screen::height()), 40.0f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 40.0f);
    RunTo(0.5f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(done);
}

TEST_F(AniHandleTest, NumbersRollUpInWholeStepsOnRealTime) {
    auto text = GameObject::Create("Gold")->AddComponent<engine::Text>();
    std::vector<std::string> shown;
    // With game time stopped, the number can only move if it counts real time.
    engine::Time::SetTimeScale(0.0f);
    AniHandle::NumChange(text, 100, 250, 1.0f);
    // Twelve steps of 0.125 s make 1.5 s, past the 1 s duration, so the last entry is the final
    // value.
    for (int i = 0; i < 12; ++i) {
        world.Step(0.125f);
        shown.push_back(text->text());
    }
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(shown.back(), "250");
    for (const std::string& value : shown) {
        // An empty string would pass the digit search below and then make stoi throw.
        ASSERT_FALSE(value.empty());
        EXPECT_EQ(value.find_first_not_of("0123456789"), std::string::npos) << value;
        EXPECT_GE(std::stoi(value), 100);
        EXPECT_LE(std::stoi(value), 250);
    }
    EXPECT_FALSE(AniHandle::NumberTo(Ref<engine::Text>(), 1, 2, 1.0f));
    bool ended = false;
    EXPECT_TRUE(AniHandle::NumberTo(text, -5, 5, 0.25f, [&] { ended = true; }));
    // A linear count from -5 to 5 would stand at -4.96 here; cutting that toward zero would show
    // -4.
    world.Step(0.001f);
    EXPECT_EQ(text->text(), "-5");
    RunTo(elapsed + 0.5f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(text->text(), "5");
}

class AniButtonTest : public AniHandleTest {
protected:
    // The base fixture has reset the scene by now, so the button outlives that reset.
    AniButtonTest() {
        button = GameObject::Create("Button")->AddComponent<AniButton>();
        button->onClick().AddListener([this] { ++clicks; });
        // OnPointDown is the hook that is set here; OnPointerDown is the method the tests call to
        // press the button.
        button->OnPointDown = [this] { ++downs; };
    }

    Ref<AniButton> button;
    engine::PointerEventData pointer;
    int clicks = 0;
    int downs = 0;
};

TEST_F(AniButtonTest, APressShrinksTheButtonAndTheReleaseBringsItBack) {
    button->OnPointerDown(pointer);
    RunTo(0.25f);
    EXPECT_NEAR(button->transform()->localScale().x, 0.87f, 1e-4f);
    button->OnPointerUp(pointer);
    RunTo(0.5f);
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(downs, 1);
}

TEST_F(AniButtonTest, ANonInteractableButtonNeitherShrinksNorRunsItsActions) {
    button->SetInteractable(false);
    button->OnPointerDown(pointer);
    // Gives a shrink that had started by mistake the time to show.
    RunTo(0.25f);
    EXPECT_EQ(button->transform()->localScale(), Vector3::one());
    EXPECT_EQ(downs, 0);
}

TEST_F(AniButtonTest, ClicksAreIgnoredWhileAPopupAnimates) {
    AniHandle::CommonFormFade(form, background, true);
    JustStarted();
    button->OnPointerClick(pointer);
    EXPECT_EQ(clicks, 0);
    RunTo(0.5f);
    // The earlier click was dropped, not kept for later: the count is 1 here, not 2.
    button->OnPointerClick(pointer);
    EXPECT_EQ(clicks, 1);
}

} // namespace
