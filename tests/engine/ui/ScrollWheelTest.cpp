/*
 * Checks how a turn of the mouse wheel moves a scroll view and which object receives it. Each test
 * sends a turn at a screen point through the event system; the turn goes to the graphic under the
 * point and bubbles up to the nearest scroll handler. A ScrollRect answers by moving its content,
 * read here as the content's anchored position, and by reporting a normalized position that the
 * fixture collects. WheelRecorder stands in as a rival handler to show where a turn ended up.
 */
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Records the wheel turns it receives.
class WheelRecorder final : public Behaviour, public IScrollHandler {
public:
    // Taking the turn here ends its way up, so a ScrollRect further up the hierarchy doesn't see
    // it.
    void OnScroll(PointerEventData& eventData) override { turns.push_back(eventData.scrollDelta); }
    std::vector<Vector2> turns;
};

// A 200 x 200 window at screen (100, 100) onto a 200 x 1000 content whose top starts at the window's top, with a
// row image over the content's top and a plain image outside the window.
class ScrollWheelTest : public ui_test::UiTest {
protected:
    ScrollWheelTest() {
        canvas = MakeCanvas("Canvas");
        scroll =
            MakeRect("Scroll", canvas->gameObject(), {100, 100, 200, 200})->gameObject()->AddComponent<ScrollRect>();
        scroll->gameObject()->AddComponent<Image>();
        content = MakeRect("Content", scroll->gameObject(), {0, 0, 200, 1000});
        // With anchors and pivot at the top left, anchoredPosition.y is 0 while the top of the
        // content shows and grows as the content moves up. Its range is 0 to 800, the content's
        // 1000 less the window's 200.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        row = MakeImage("Row", content->gameObject(), {0, 800, 200, 200});
        outside = MakeImage("Outside", canvas->gameObject(), {500, 500, 100, 100});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Without inertia no leftover speed moves the content after the turn, so the position in
        // the next frame depends on the movement type alone.
        scroll->SetInertia(false);
        // One unit of wheel turn moves the content 20 units, so a turn of -3 gives 60.
        scroll->SetScrollSensitivity(20.0f);
        scroll->onValueChanged().AddListener([this](Vector2 position) { positions.push_back(position.y); });
    }

    Ref<Canvas> canvas;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    Ref<Image> row;
    Ref<Image> outside;
    std::vector<float> positions;
};

struct WheelCase {
    const char* name;
    ScrollRect::MovementType movement;
    Vector2 turn;
    // Content position right after the turn and after the next frame.
    float turned;
    // Differs from the position after the turn when the content springs back, as in the elastic
    // case.
    float settled;
};

class ScrollWheelTable : public ScrollWheelTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(ScrollWheelTable, TheWheelMovesTheContentAsTheMovementTypeAllows) {
    scroll->SetMovementType(GetParam().movement);
    // The point lies in the window, whose rectangle runs from 100 to 300 on both axes.
    events->Scroll({200, 250}, GetParam().turn);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, GetParam().turned);
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, GetParam().settled);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
}

using Movement = ScrollRect::MovementType;
// The clamped turn of -100 asks for 2000 and stops at 800. A turn of 2 toward the top asks for
// -40, which the elastic and unrestricted types allow. In the tilt case the sideways 2 outweighs
// the 1 and moves the list by 2 x 20 = 40.
INSTANTIATE_TEST_SUITE_P(
    Turns, ScrollWheelTable,
    ::testing::Values(WheelCase{"TowardTheUserShowsWhatLiesBelow", Movement::Clamped, {0, -3}, 60, 60},
                      WheelCase{"ClampedStopsAtTheTop", Movement::Clamped, {0, 2}, 0, 0},
                      WheelCase{"ClampedStopsAtTheBottom", Movement::Clamped, {0, -100}, 800, 800},
                      WheelCase{"ElasticGoesPastTheTopAndComesBack", Movement::Elastic, {0, 2}, -40, 0},
                      WheelCase{"UnrestrictedGoesPastTheTop", Movement::Unrestricted, {0, 2}, -40, -40},
                      WheelCase{"ATiltMovesAVerticalList", Movement::Clamped, {2, 1}, 40, 40}),
    engine::testing::NameField());

TEST_F(ScrollWheelTest, ATurnOverARowInsideTheContentReachesTheScrollView) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    ASSERT_EQ(TopAt({200, 250}), "Row");
    events->Scroll({200, 250}, {0, -5});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f);
    // The normalized position is 1 at the top and 0 at the bottom: 1 - 100 / 800 = 0.875. The
    // single entry also shows that one turn notifies once.
    EXPECT_EQ(positions, std::vector<float>{0.875f});
    // The turn belongs to its event only.
    EXPECT_EQ(events->GetPointerData(0)->scrollDelta, Vector2::zero());
}

TEST_F(ScrollWheelTest, TheNearestHandlerTakesTheTurn) {
    Ref<WheelRecorder> recorder = row->gameObject()->AddComponent<WheelRecorder>();
    events->Scroll({200, 250}, {0, -5});
    EXPECT_EQ(recorder->turns, std::vector<Vector2>{Vector2(0, -5)});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollWheelTest, ATurnOverAWidgetOutsideAnyScrollViewMovesNothing) {
    Ref<WheelRecorder> recorder = canvas->gameObject()->AddComponent<WheelRecorder>();
    events->Scroll({550, 550}, {0, -5});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(positions.empty());
    // It bubbled past the image to the canvas, which is no scroll view.
    EXPECT_EQ(recorder->turns.size(), 1u);
    // No graphic lies under this point, so the turn has no object to start from and the recorder's
    // count stays at 1.
    events->Scroll({900, 1500}, {0, -5});
    EXPECT_EQ(recorder->turns.size(), 1u);
}

TEST_F(ScrollWheelTest, AHorizontalListTakesTheLargerPartOfTheTurn) {
    content->SetSizeDelta({1000, 200});
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // The vertical 3 outweighs the sideways 1 and drives the horizontal axis: 3 x 20 = 60, to the
    // left.
    events->Scroll({200, 250}, {1, 3});
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -60.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollWheelTest, ADisabledScrollViewIgnoresTheWheel) {
    scroll->SetEnabled(false);
    events->Scroll({200, 250}, {0, -5});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

} // namespace
