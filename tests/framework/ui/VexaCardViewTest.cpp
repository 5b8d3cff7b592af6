/*
 * Drives a VexaCardView through spawning, dragging, tapping, auto-advance and removal, and reads
 * the result from its current position and from where the cards lie. The current position is a
 * float measured in cards: card i lies at 100 * (i - current), and the card at the current
 * position is the top one. Moves are animated, so a test starts one, runs the world for long
 * enough, and then checks. Reports of a new top card are gathered in `tops`.
 */
#include "framework/ui/VexaCardView.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Ref;

// A carousel of `count` cards named "Test-0", "Test-1", ... (names that are not numbers), offset 100 apart.
class VexaCardViewTest : public ui_test::UiTest {
protected:
    VexaCardViewTest() {
        canvas = MakeCanvas("Canvas");
        view = MakeRect("Cards", canvas->gameObject(), {0, 0, 400, 400})->gameObject()->AddComponent<VexaCardView>();
        // Keeps just the index of each report, in the order they came.
        view->onTopChanged = [this](const Ref<engine::GameObject>&, int index) { tops.push_back(index); };
    }

    void SpawnCards(int count) {
        for (int i = 0; i < count; ++i)
            view->Spawn("Test-" + std::to_string(i));
        view->Refresh();
        // Reports caused by the set-up are dropped, so a test sees only those it brings about
        // itself.
        tops.clear();
    }

    // Plays a whole drag in one go, then runs 0.3 seconds so that the snap to a card has finished
    // before the caller looks.
    void DragBy(float dx) {
        engine::PointerEventData data;
        view->OnBeginDrag(data);
        data.delta = {dx, 0.0f};
        view->OnDrag(data);
        view->OnEndDrag(data);
        world.RunFor(0.3f);
    }

    float CardX(int index) const {
        return view->Cards()[static_cast<std::size_t>(index)]
            .root->GetComponent<engine::RectTransform>()
            ->anchoredPosition()
            .x;
    }

    Ref<engine::Canvas> canvas;
    Ref<VexaCardView> view;
    std::vector<int> tops;
};

struct DragCase {
    std::string name;
    float start;
    float dragX;
    float expected;
};

// gtest calls this to print a parameter; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class VexaCardViewDragTest : public VexaCardViewTest, public ::testing::WithParamInterface<DragCase> {};

// Dragging by -150 from card 0 gives 1.5, which snaps to 2, while +50 from card 1 gives 0.5, which
// snaps to 0: halves go to the even card. Results outside the row are held at its ends, so +100
// from card 0 stays at 0.
TEST_P(VexaCardViewDragTest, ReleaseSnapsToAWholeCardInsideTheRow) {
    const DragCase& c = GetParam();
    SpawnCards(3);
    view->SetCurrent(c.start);
    view->Refresh();
    DragBy(c.dragX);
    EXPECT_FLOAT_EQ(view->Current(), c.expected);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(CardX(i), 100.0f * (static_cast<float>(i) - c.expected)) << i;
    EXPECT_EQ(view->GetTop(), view->Cards()[static_cast<std::size_t>(c.expected)].root);
    // The top card is the last of the three siblings, index 2, whichever card it is.
    EXPECT_EQ(view->GetTop()->transform()->GetSiblingIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(Drags, VexaCardViewDragTest,
                         ::testing::Values(DragCase{"HalfPastOneSnapsUpToTwo", 0, -150, 2},
                                           DragCase{"HalfSnapsDownToEvenZero", 1, 50, 0},
                                           DragCase{"PullPastFirstStaysOnFirst", 0, 100, 0},
                                           DragCase{"PushPastLastStaysOnLast", 2, -200, 2},
                                           DragCase{"SmallPullReturns", 1, -20, 1}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

// With four cards and card 0 current, card 3 is three steps ahead or one step back. The shorter
// way wins, so its distance is -1 and it lies at -100.
TEST_F(VexaCardViewTest, LoopingDistancesWrapTheShorterWay) {
    view->IfLoop = true;
    SpawnCards(4);
    EXPECT_FLOAT_EQ(view->Distance(3), -1.0f);
    EXPECT_FLOAT_EQ(view->Distance(1), 1.0f);
    EXPECT_FLOAT_EQ(CardX(3), -100.0f);
}

TEST_F(VexaCardViewTest, SideCardsShrinkAndFadeByDistance) {
    view->m_IsScale = true;
    SpawnCards(6);
    // The scale drops by 0.2 for each step of distance: 0.8, then 0.6, and 0 at five steps.
    const std::vector<std::pair<int, float>> expected = {{0, 1.0f}, {1, 0.8f}, {2, 0.6f}, {5, 0.0f}};
    for (const auto& [index, scale] : expected)
        EXPECT_NEAR(view->Cards()[static_cast<std::size_t>(index)].root->transform()->localScale().x, scale, 1e-5f)
            << index;
    // Alpha falls by 0.3 for the first step and is then held at 0.5, so far cards stay half
    // visible.
    const std::vector<std::pair<int, float>> alphas = {{0, 1.0f}, {1, 0.7f}, {2, 0.5f}, {5, 0.5f}};
    for (const auto& [index, alpha] : alphas)
        EXPECT_FLOAT_EQ(
            view->Cards()[static_cast<std::size_t>(index)].root->GetComponent<engine::CanvasGroup>()->alpha(), alpha)
            << index;
}

TEST_F(VexaCardViewTest, AutoAdvanceWalksToTheEndAndBackByTheCardsOwnPositions) {
    view->m_AutoChangeTop = true;
    SpawnCards(3);
    view->ResetAutoChangeTime();
    std::vector<float> seen;
    for (int step = 0; step < 5; ++step) {
        // Five seconds of waiting plus 0.3 for the move, so each pass of the loop covers one
        // advance.
        world.RunFor(5.3f);
        seen.push_back(view->Current());
    }
    // The walk turns round at either end instead of jumping: 2 is followed by 1, and 0 by 1 again.
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 1, 0, 1}));
}

TEST_F(VexaCardViewTest, AutoAdvanceWaitsFiveSecondsAfterADrag) {
    view->m_AutoChangeTop = true;
    SpawnCards(3);
    view->ResetAutoChangeTime();
    world.RunFor(4.0f);
    DragBy(-20);
    world.RunFor(4.0f);
    // More than eight seconds have passed since the reset but only about 4.3 since the drag, so
    // the drag must have restarted the wait. The drag itself was too short to change the card.
    EXPECT_FLOAT_EQ(view->Current(), 0.0f);
    world.RunFor(1.5f);
    EXPECT_FLOAT_EQ(view->Current(), 1.0f);
}

TEST_F(VexaCardViewTest, RemovedCardClosesTheGapForTheAutoAdvance) {
    view->m_AutoChangeTop = true;
    SpawnCards(3);
    view->Remove("Test-1");
    ASSERT_EQ(view->Cards().size(), 2u);
    // Positions are not renumbered after a removal: the last card keeps 2 although its index is
    // now 1. The walk still reaches it in one step and then turns back.
    EXPECT_EQ(view->Cards()[1].position, 2);
    world.RunFor(5.3f);
    EXPECT_FLOAT_EQ(view->Current(), 1.0f);
    world.RunFor(5.3f);
    EXPECT_FLOAT_EQ(view->Current(), 0.0f);
    // A spawn reuses the cached object.
    Ref<engine::GameObject> reused = view->Spawn("Again");
    EXPECT_EQ(reused->transform()->parent(), view->transform());
    // The new card gets 3, one past the highest position in use, although there are only two other
    // cards.
    EXPECT_EQ(view->Cards()[2].position, 3);
}

TEST_F(VexaCardViewTest, SnapRaisesTheTopChangeForTheNewFrontCard) {
    SpawnCards(3);
    view->TweenTo(1.0f);
    world.RunFor(0.3f);
    ASSERT_FALSE(tops.empty());
    EXPECT_EQ(tops.back(), 1);
}

TEST_F(VexaCardViewTest, TappingASideCardBringsItUpAndRaisesTheTopChangeOnceAtTheEnd) {
    SpawnCards(3);
    engine::PointerEventData data;
    data.pointerPress = view->Cards()[0].root;
    view->OnPointerClick(data);
    // Tapping the card that is already on top reports nothing.
    EXPECT_TRUE(tops.empty());
    data.pointerPress = view->Cards()[1].root;
    view->OnPointerClick(data);
    world.RunFor(0.1f);
    // At 0.1 seconds the move is still under way, and the report has to wait until it ends.
    EXPECT_TRUE(tops.empty());
    world.RunFor(0.2f);
    EXPECT_FLOAT_EQ(view->Current(), 1.0f);
    EXPECT_EQ(tops, std::vector<int>{1});
}

// While the front card is out, the others are inactive and a drag has no effect. The same drag of
// -150 is made before and after MoveBack: first it leaves the position at 0, then it snaps to 2.
TEST_F(VexaCardViewTest, MovingTheFrontCardOutFreezesTheRestUntilItIsBack) {
    SpawnCards(3);
    Ref<engine::GameObject> front = view->GetTop();
    view->Move({50, 60}, 2.0f, 0.2f);
    world.RunFor(0.3f);
    EXPECT_NEAR(front->transform()->position().x, 50.0f, 1e-3f);
    EXPECT_NEAR(front->transform()->localScale().x, 2.0f, 1e-5f);
    EXPECT_FALSE(view->Cards()[1].root->activeSelf());
    DragBy(-150);
    EXPECT_FLOAT_EQ(view->Current(), 0.0f);
    view->MoveBack(0.2f);
    world.RunFor(0.3f);
    EXPECT_NEAR(front->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_TRUE(view->Cards()[1].root->activeSelf());
    DragBy(-150);
    EXPECT_FLOAT_EQ(view->Current(), 2.0f);
}

TEST_F(VexaCardViewTest, NamesAndClearing) {
    SpawnCards(3);
    // Three cards have the indexes 0 to 2, so 3 is refused with false and no exception.
    EXPECT_FALSE(view->SetCardName(3, "X"));
    ASSERT_TRUE(view->SetCardName(2, "Last"));
    EXPECT_EQ(view->GetCardByName("Last"), view->Cards()[2].root->transform());
    EXPECT_FALSE(view->GetCardByName("Missing"));
    view->BringUp("Last");
    // Checked without running a frame: BringUp by name sets the position at once.
    EXPECT_FLOAT_EQ(view->Current(), 2.0f);
    view->ClearToCache();
    EXPECT_TRUE(view->Cards().empty());
    EXPECT_FALSE(view->GetTop());
    Ref<engine::GameObject> reused = view->Spawn("New");
    // A card spawned after ClearToCache must come back active.
    EXPECT_TRUE(reused->activeSelf());
    view->Clear();
    EXPECT_TRUE(view->Cards().empty());
}

} // namespace
