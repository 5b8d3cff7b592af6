/*
 * Checks that a group of scroll views scrolls together: the view being dragged leads, and the
 * other takes over its vertical position, then its velocity once the pointer is released. The
 * tests drive the views through pointer events or direct calls and compare normalized positions,
 * where vertical 1 is the top and horizontal 0 the left edge.
 */
#include "framework/ui/ScrollRectGroupSync.h"

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Ref;
using engine::ScrollRect;

// Two 200 x 200 windows side by side ("Left" at x 100, "Right" at x 400) onto 1000 x 1000 contents whose top-left
// corner starts at the window's, both scrolling both ways with inertia; a group on its own object syncs them.
class ScrollRectGroupSyncTest : public ui_test::UiTest {
protected:
    ScrollRectGroupSyncTest() {
        canvas = MakeCanvas("Canvas");
        left = MakeView("Left", 100);
        right = MakeView("Right", 400);
        group = engine::GameObject::Create("Group")->AddComponent<ScrollRectGroupSync>();
        // The empty third entry must be skipped, which is why the group counts two listeners.
        group->ScrollRects = {left, right, Ref<ScrollRect>()};
        // Registration happens a frame after enabling, so without this step the tests would start
        // with no listeners.
        Step();
    }

    Ref<ScrollRect> MakeView(const std::string& name, float x) {
        auto view = MakeRect(name, canvas->gameObject(), {x, 100, 200, 200})->gameObject()->AddComponent<ScrollRect>();
        view->gameObject()->AddComponent<engine::Image>();
        auto content = MakeRect(name + "Content", view->gameObject(), {0, 0, 1000, 1000});
        // Anchors and pivot all sit at the top-left corner, so an anchored position of zero lays
        // the content's corner on the window's.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        view->SetContent(content);
        view->SetMovementType(ScrollRect::MovementType::Clamped);
        return view;
    }

    Ref<engine::Canvas> canvas;
    Ref<ScrollRect> left;
    Ref<ScrollRect> right;
    Ref<ScrollRectGroupSync> group;
};

TEST_F(ScrollRectGroupSyncTest, RegistersOnTheFrameAfterEnablingOnceAndForgetsOnDisable) {
    EXPECT_EQ(group->ListenerCount(), 2u);
    EXPECT_TRUE(left->GetComponent<ScrollRectSyncListener>());

    group->SetEnabled(false);
    EXPECT_EQ(group->ListenerCount(), 0u);
    EXPECT_FALSE(left->GetComponent<ScrollRectSyncListener>()->group);
    // Toggling within one frame must not register twice: nothing is counted until the step, and
    // then the left view has a single subscriber.
    group->SetEnabled(true);
    group->SetEnabled(false);
    group->SetEnabled(true);
    EXPECT_EQ(group->ListenerCount(), 0u);
    Step();
    EXPECT_EQ(group->ListenerCount(), 2u);
    EXPECT_EQ(left->onValueChanged().ListenerCount(), 1u);
}

TEST_F(ScrollRectGroupSyncTest, DraggingOneViewMovesTheOtherVerticallyOnly) {
    events->PointerDown({200, 200});
    events->PointerMove({200, 215});
    events->PointerMove({120, 315});
    // Rules out both views still resting at 1, where the comparison below would hold without any
    // sync.
    ASSERT_LT(left->verticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(right->verticalNormalizedPosition(), left->verticalNormalizedPosition());
    // Horizontal sync is off: the follower keeps its horizontal position.
    EXPECT_GT(left->horizontalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(right->horizontalNormalizedPosition(), 0.0f);
    EXPECT_EQ(group->ActiveSource(), left);
}

TEST_F(ScrollRectGroupSyncTest, AViewTheUserDragsIsNotMovedByAnother) {
    engine::PointerEventData drag;
    right->GetComponent<ScrollRectSyncListener>()->OnBeginDrag(drag);
    // With 1000 - 200 = 800 units of travel, 0.25 puts the left view 600 below the top, while the
    // right one stays at 1.
    left->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(right->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectGroupSyncTest, AtReleaseTheFollowerTakesTheLeadersVelocity) {
    events->PointerDown({200, 200});
    events->PointerMove({200, 215});
    Step();
    events->PointerMove({200, 300});
    Step();
    events->PointerUp({200, 300});

    EXPECT_FALSE(group->ActiveSource());
    // A zero velocity would make the next comparison pass by itself.
    EXPECT_NE(left->velocity().y, 0.0f);
    EXPECT_EQ(right->velocity(), left->velocity());
    Step();
    EXPECT_FLOAT_EQ(right->verticalNormalizedPosition(), left->verticalNormalizedPosition());
}

TEST_F(ScrollRectGroupSyncTest, WithoutAListenerAViewCountsAsDraggingWhileItGlides) {
    Ref<ScrollRect> bare = MakeView("Bare", 700);
    EXPECT_FALSE(ScrollRectExtensions::IsDragging(bare));
    // The group does not list this view, so it has no listener and its speed decides; 0.02 is
    // already enough. The left view has a listener and no drag.
    bare->SetVelocity({0, 0.02f});
    EXPECT_TRUE(ScrollRectExtensions::IsDragging(bare));
    EXPECT_FALSE(ScrollRectExtensions::IsDragging(left));
}

} // namespace
