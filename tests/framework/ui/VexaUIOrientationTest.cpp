/*
 * Checks a layout component that copies positions, sizes and scales from template objects to live
 * objects with the same path. The fixture builds a part with portrait and landscape templates,
 * each with optional groups for the left and right hand. Adding the component picks the
 * orientation from the screen and lays out at once; after that the tests switch orientation or
 * hand and read the live positions. The screen size therefore has to be set before the component
 * is added.
 */
#include "framework/ui/VexaUIOrientation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector3;

// A form part with live objects Panel, Panel/Title and Button, and templates:
//   PORTRAIT:  Panel (10,20) size 100x50, Panel/Title (1,2), Button (5,5), a second Button (99,99), Ghost,
//              RIGHT/Button (7,7), LEFT/Button (-7,7)
//   LANDSCAPE: Panel (30,40) scale 2, LEFT/Button (-9,9)
class VexaUIOrientationTest : public ::testing::Test {
protected:
    VexaUIOrientationTest() {
        engine::Scene::Reset();
        // Taller than wide, so a test that does not change the resolution wakes in portrait.
        engine::Screen::SetResolution(540, 960);
        root = Make("Part", nullptr);
        Make("Title", Make("Panel", root));
        Make("Button", root);

        const auto portrait = Make(VexaUIOrientation::PORTRAIT, root);
        const auto panel = Make("Panel", portrait, {10, 20, 0});
        panel->GetComponent<RectTransform>()->SetSizeDelta({100, 50});
        Make("Title", panel, {1, 2, 0});
        Make("Button", portrait, {5, 5, 0});
        // A second object under the same path, with a different position to show which of the two
        // was taken.
        Make("Button", portrait, {99, 99, 0});
        Make("Ghost", portrait, {3, 3, 0});
        Make("Button", Make(VexaUIOrientation::RIGHT, portrait), {7, 7, 0});
        Make("Button", Make(VexaUIOrientation::LEFT, portrait), {-7, 7, 0});

        const auto landscape = Make(VexaUIOrientation::LANDSCAPE, root);
        Make("Panel", landscape, {30, 40, 0})->GetComponent<RectTransform>()->SetLocalScale({2, 2, 1});
        // Landscape gets a left-hand group only, which leaves the right hand as the case without a
        // template.
        Make("Button", Make(VexaUIOrientation::LEFT, landscape), {-9, 9, 0});
    }
    ~VexaUIOrientationTest() override { engine::Scene::Reset(); }

    // A null parent makes a root object. The position defaults to zero, where the live objects
    // start, so a later non-zero position must come from a template.
    static Ref<GameObject> Make(const std::string& name, const Ref<GameObject>& parent, Vector3 position = {}) {
        auto object = GameObject::Create(name, parent ? parent->transform() : nullptr);
        object->AddComponent<RectTransform>()->SetPosition(position);
        return object;
    }

    // Paths are relative to the part, as in "Panel/Title". Find must succeed, since its result is
    // used directly.
    Vector3 Live(const std::string& path) const { return root->transform()->Find(path)->position(); }

    // Kept out of the constructor so that a test can change the screen first.
    Ref<VexaUIOrientation> Attach() { return root->AddComponent<VexaUIOrientation>(); }

    engine::testing::World world;
    Ref<GameObject> root;
};

TEST_F(VexaUIOrientationTest, WakingOnATallScreenLaysOutThePortraitTemplate) {
    const auto layout = Attach();

    EXPECT_EQ(layout->GetOrientation(), Orientation::PORTRAIT);
    EXPECT_EQ(Live("Panel"), Vector3(10, 20, 0));
    EXPECT_EQ(root->transform()->Find("Panel")->gameObject()->GetComponent<RectTransform>()->sizeDelta(),
              engine::Vector2(100, 50));
    // This is position(), not localPosition(): the title reads (1, 2) although its panel stands at
    // (10, 20).
    EXPECT_EQ(Live("Panel/Title"), Vector3(1, 2, 0));
    // The first of two template objects with one path wins.
    EXPECT_EQ(Live("Button"), Vector3(5, 5, 0));
    // Templates without a live object are left out.
    EXPECT_FALSE(layout->ContentsDic().ContainsKey("Ghost"));
    // The portrait table keeps the hand entries under their full path, while the table of live
    // contents has no object of that path.
    EXPECT_TRUE(layout->PortraitDic().ContainsKey("RIGHT/Button"));
    EXPECT_FALSE(layout->ContentsDic().ContainsKey("RIGHT/Button"));
}

TEST_F(VexaUIOrientationTest, TheHandGroupsFollowTheOrientationAndMoveOnlyThePosition) {
    const auto layout = Attach();
    layout->DoRight();
    EXPECT_EQ(Live("Button"), Vector3(7, 7, 0));
    layout->DoLeft();
    EXPECT_EQ(Live("Button"), Vector3(-7, 7, 0));
    // The chosen hand is remembered, and the landscape part below relies on it.
    EXPECT_EQ(layout->GetLeftRightHand(), LeftRightHand::Left);

    layout->DoLandscape();
    EXPECT_EQ(Live("Panel"), Vector3(30, 40, 0));
    EXPECT_EQ(root->transform()->Find("Panel")->localScale(), Vector3(2, 2, 1));
    // Applies the remembered left hand again, now from the landscape template: (-9, 9) instead of
    // (-7, 7).
    layout->CheckLeftRight();
    EXPECT_EQ(Live("Button"), Vector3(-9, 9, 0));
    // The landscape template has no right-hand group: nothing moves.
    layout->DoRight();
    EXPECT_EQ(Live("Button"), Vector3(-9, 9, 0));
}

TEST_F(VexaUIOrientationTest, WakingOnAWideScreenLaysOutTheLandscapeTemplate) {
    engine::Screen::SetResolution(960, 540);
    const auto layout = Attach();
    EXPECT_EQ(layout->GetOrientation(), Orientation::LANDSCAPE);
    EXPECT_EQ(Live("Panel"), Vector3(30, 40, 0));
}

TEST_F(VexaUIOrientationTest, ASquareScreenCountsAsPortrait) {
    const auto layout = Attach();
    // Moves away from portrait first, otherwise the result of the check could not be told from the
    // starting state.
    layout->DoLandscape();
    engine::Screen::SetResolution(600, 600);
    layout->CheckOrientation();
    EXPECT_EQ(layout->GetOrientation(), Orientation::PORTRAIT);
    // Checking does not lay out.
    EXPECT_EQ(Live("Panel"), Vector3(30, 40, 0));
}

TEST_F(VexaUIOrientationTest, TheRoutinesLayOutOnTheNextFrameAndCallTheCallBreak) {
    const auto layout = Attach();
    int calls = 0;
    layout->SetCallBreak([&calls] { ++calls; });
    layout->StartCoroutine(layout->OnLandscape());
    // Starting the routine must not call back yet; the work is left to a later frame.
    EXPECT_EQ(calls, 0);
    world.Step();
    world.Step();
    // Two steps but one call: the routine ends after its layout and does not repeat.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layout->GetOrientation(), Orientation::LANDSCAPE);
    EXPECT_EQ(Live("Panel"), Vector3(30, 40, 0));
}

} // namespace
