/*
 * Runs a pooled scroll list in a small test scene and checks which data rows its views show. Build
 * sets up the scroll rect, content, template and fill callback; SetChildCount and a Step then let
 * the list lay itself out, and ScrollTo moves the content. The callback stamps the data index into
 * the cell and logs it in filled, so Shown can compare a view's name, cell and slot while other
 * tests see which rows were refilled.
 */
#include "framework/ui/VexaScrollList.h"

#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::RectTransform;
using engine::Ref;

// The index starts at -1, which is no data index, so a view the fill callback never reached cannot
// pass the comparison in Shown.
class TestCell : public UICell {
public:
    int Idx() const override { return idx; }
    void SetIdx(int value) override { idx = value; }
    int idx = -1;
};

// A 400 x 300 window onto the list's content; the template (100 high, inactive) sits beside the content.
class VexaScrollListTest : public ui_test::UiTest {
protected:
    // Sets the fields after adding the component but before the first Step, because the list
    // builds its views in that Step. Until then a count is just stored. Call it ahead of any use
    // of list or view.
    void Build(int perLine, float itemWidth) {
        canvas = MakeCanvas("Canvas");
        view =
            MakeRect("List", canvas->gameObject(), {0, 0, 400, 300})->gameObject()->AddComponent<engine::ScrollRect>();
        view->gameObject()->AddComponent<engine::Image>();
        view->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        content = MakeRect("Content", view->gameObject(), {0, 0, 400, 300});
        view->SetContent(content);
        Ref<RectTransform> templ = MakeRect("Cell", view->gameObject(), {0, 0, itemWidth, 100});
        templ->gameObject()->AddComponent<TestCell>();
        templ->gameObject()->SetActive(false);
        list = view->gameObject()->AddComponent<VexaScrollList>();
        list->maxPerLine = perLine;
        list->item = templ;
        list->onCellForRowAtIndexPath = [this](int index, const Ref<RectTransform>&, const Ref<UICell>& cell) {
            // ASSERT_TRUE returns from the lambda alone: a null cell fails the test and is not
            // dereferenced, but the test body goes on.
            ASSERT_TRUE(cell);
            cell->SetIdx(index);
            filled.push_back(index);
        };
    }

    void ScrollTo(float along) {
        list->SetCutContentPosition({0.0f, along});
        Step();
    }

    // The data indices of the active pooled views, ascending; each view's name, cell and slot must agree.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const Ref<RectTransform>& item : list->Items()) {
            if (!item->gameObject()->activeSelf())
                continue;
            const int index = std::stoi(item->gameObject()->name());
            EXPECT_EQ(item->GetComponent<TestCell>()->idx, index);
            EXPECT_EQ(item->anchoredPosition(), list->SlotPosition(index)) << index;
            shown.push_back(index);
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    Ref<engine::Canvas> canvas;
    Ref<engine::ScrollRect> view;
    Ref<RectTransform> content;
    Ref<VexaScrollList> list;
    std::vector<int> filled;
};

std::vector<int> Range(int begin, int end) {
    std::vector<int> values;
    for (int i = begin; i < end; ++i)
        values.push_back(i);
    return values;
}

struct WindowCase {
    std::string name;
    int perLine;
    float itemWidth;
    int count;
    float scrollTo;
    int newCount; // -1: the count stays
    float expectedContentY;
    std::vector<int> shown;
    std::size_t poolSize;
};

class VexaScrollListWindowTest : public VexaScrollListTest, public ::testing::WithParamInterface<WindowCase> {};

// Rows are 100 high in a 300-high window, so five lines get views (visible lines plus one).
const WindowCase kWindowCases[] = {
    {"Top", 1, 400, 20, 0, -1, 0, Range(0, 5), 5},
    {"Middle", 1, 400, 20, 750, -1, 750, Range(7, 12), 5},
    {"Bottom", 1, 400, 20, 1700, -1, 1700, Range(17, 20), 5},
    {"ShortListHasOneViewPerItem", 1, 400, 3, 0, -1, 0, Range(0, 3), 3},
    {"MoreItemsGrowThePool", 1, 400, 3, 0, 30, 0, Range(0, 5), 5},
    {"MoreItemsInTheMiddleKeepTheWindow", 1, 400, 20, 750, 40, 750, Range(7, 12), 5},
    {"FewerItemsPullTheContentBackToTheEnd", 1, 400, 20, 750, 8, 500, Range(5, 8), 5},
    {"NoItemsLeft", 1, 400, 20, 750, 0, 750, {}, 5},
    {"GridTop", 2, 150, 21, 0, -1, 0, Range(0, 10), 10},
    {"GridMiddle", 2, 150, 21, 750, -1, 750, Range(14, 21), 10},
    {"GridFewer", 2, 150, 21, 750, 9, 200, Range(4, 9), 10},
};

TEST_P(VexaScrollListWindowTest, ShowsTheDataIndicesOfTheWindow) {
    const WindowCase& c = GetParam();
    Build(c.perLine, c.itemWidth);
    list->SetChildCount(c.count);
    Step();
    ScrollTo(c.scrollTo);
    if (c.newCount >= 0) {
        list->SetChildCount(c.newCount);
        Step();
    }
    EXPECT_FLOAT_EQ(list->GetCutContentPosition().y, c.expectedContentY);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(list->Items().size(), c.poolSize);
}

INSTANTIATE_TEST_SUITE_P(Windows, VexaScrollListWindowTest, ::testing::ValuesIn(kWindowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

TEST_F(VexaScrollListTest, GridFitsTheColumnsToTheWidth) {
    Build(2, 150);
    list->SetChildCount(21);
    Step();
    // Two 150-wide columns fill the 400-wide window with a 100 gap; eleven rows make the content.
    EXPECT_FLOAT_EQ(list->columuSpace, 100.0f);
    EXPECT_EQ(list->SlotPosition(3), (engine::Vector2{250.0f, -100.0f}));
    EXPECT_EQ(list->ContentSize(), (engine::Vector2{400.0f, 1100.0f}));
}

TEST_F(VexaScrollListTest, ItemsTooWideForTheirShareShrinkKeepingTheirShape) {
    Build(2, 300);
    list->SetChildCount(4);
    Step();
    // Each column's share is 400 / 2 = 200, so the width of 300 shrinks to two thirds and the
    // height follows, 100 to 66.67; nothing is left for a gap.
    EXPECT_EQ(list->ItemSize(), (engine::Vector2{200.0f, 200.0f / 3.0f}));
    EXPECT_FLOAT_EQ(list->columuSpace, 0.0f);
    EXPECT_EQ(list->Items().front()->sizeDelta(), list->ItemSize());
}

TEST_F(VexaScrollListTest, ScrollingWithinALineRefillsNothing) {
    Build(1, 400);
    list->SetChildCount(20);
    Step();
    filled.clear();
    ScrollTo(50);
    EXPECT_TRUE(filled.empty());
    ScrollTo(120);
    // Line 1 leads now: only the row that came in is filled.
    EXPECT_EQ(filled, std::vector<int>{5});
}

TEST_F(VexaScrollListTest, ACountWrittenBeforeStartIsAppliedWhenBuiltAndTheFirstLayoutIsReportedOnce) {
    Build(1, 400);
    int firstLayouts = 0;
    list->onFirstInitVexaScrollList = [&firstLayouts] { ++firstLayouts; };
    list->SetChildCount(20);
    EXPECT_TRUE(list->Items().empty());
    Step();
    EXPECT_EQ(Shown(), Range(0, 5));
    list->SetChildCount(10);
    list->SetMaxPerLine(1);
    EXPECT_EQ(firstLayouts, 1);
}

TEST_F(VexaScrollListTest, ANegativeCountMeansNoItems) {
    Build(1, 400);
    list->SetChildCount(20);
    Step();
    list->SetChildCount(-4);
    EXPECT_EQ(list->ChildCount(), 0);
    // No Step is needed here: once the list has started, a count change takes effect inside the
    // call.
    EXPECT_TRUE(Shown().empty());
    list->RemoveChild(0);
    list->AddChild(-1);
    EXPECT_EQ(list->ChildCount(), 0);
    list->AddChild(0);
    EXPECT_EQ(Shown(), std::vector<int>{0});
}

TEST_F(VexaScrollListTest, WithoutContentTheListStaysInertAndDoesNotReportItsStart) {
    Build(1, 400);
    // The content goes before the second list is added, so that list finds none when it starts.
    view->SetContent(nullptr);
    Ref<VexaScrollList> bare = view->gameObject()->AddComponent<VexaScrollList>();
    bool started = false;
    bare->onInitVexaScrollList = [&started] { started = true; };
    bare->item = list->item;
    bare->SetChildCount(20);
    Step();
    EXPECT_FALSE(started);
    EXPECT_TRUE(bare->Items().empty());
    EXPECT_EQ(bare->ContentSize(), engine::Vector2());
    EXPECT_EQ(bare->MaxPerLine(), 1);
}

TEST_F(VexaScrollListTest, DraggingRecordsTheLastVerticalDirection) {
    Build(1, 400);
    engine::PointerEventData drag;
    drag.position = {100, 100};
    list->OnBeginDrag(drag);
    EXPECT_TRUE(list->GetIsDragging());
    drag.position = {100, 140};
    list->OnDrag(drag);
    EXPECT_EQ(list->GetMoveType(), VexaScrollList::SMoveType::Up);
    drag.position = {100, 60};
    list->OnDrag(drag);
    EXPECT_EQ(list->GetMoveType(), VexaScrollList::SMoveType::Down);
    // This point is level with the start and 200 to its side; the recorded direction stays Down,
    // and ending the drag does not clear it either.
    drag.position = {300, 100};
    list->OnDrag(drag);
    list->OnEndDrag(drag);
    EXPECT_FALSE(list->GetIsDragging());
    EXPECT_EQ(list->GetMoveType(), VexaScrollList::SMoveType::Down);
}

TEST_F(VexaScrollListTest, RebuildingKeepsTheOtherValueChangedListeners) {
    Build(1, 400);
    int foreignCalls = 0;
    view->onValueChanged().AddListener([&foreignCalls](engine::Vector2) { ++foreignCalls; });
    list->SetChildCount(20);
    Step();
    // One listener is the test's own and the other the list's; a rebuild must neither drop the
    // first nor add the second twice.
    EXPECT_EQ(view->onValueChanged().ListenerCount(), 2u);

    list->SetMaxPerLine(1);
    list->SetViewPort({400, 400});
    EXPECT_EQ(view->onValueChanged().ListenerCount(), 2u);

    foreignCalls = 0;
    ScrollTo(750);
    EXPECT_EQ(foreignCalls, 1);
    EXPECT_EQ(list->StartIndex(), 7);
}

TEST_F(VexaScrollListTest, JumpingPlacesTheLineAtTheRequestedPartOfTheView) {
    Build(1, 400);
    list->SetChildCount(20);
    Step();
    list->JumpToViewItem(10, 0.0f);
    EXPECT_FLOAT_EQ(list->GetCutContentPosition().y, 1000.0f);
    EXPECT_EQ(list->StartIndex(), 10);
    list->JumpToViewItem(10, 1.0f);
    EXPECT_FLOAT_EQ(list->GetCutContentPosition().y, 800.0f);
    list->JumpToViewItem(19, 0.0f);
    EXPECT_FLOAT_EQ(list->GetCutContentPosition().y, 1700.0f);
    EXPECT_EQ(Shown(), Range(17, 20));
}

} // namespace
