/*
 * Checks that a scrolling grid shows a long list with a small fixed set of item views. The fixture
 * builds a scroll view, the tests size the grid, fill it and move the content, and then look at
 * which data indices are bound to views. One fixture template serves the vertical and the
 * horizontal list.
 */
#include "framework/ui/VexaUIGridList.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;

// A 200 x 300 scroll view with "Viewport/Content" and "Viewport/item"; 100 x 100 cells.
template <class List> class GridListTest : public ::testing::Test {
protected:
    // The list component is added last, once the scroll view, its content and the "item" object
    // are in place.
    GridListTest() {
        engine::Scene::Reset();
        root = GameObject::Create("List");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 300});
        scroll = root->AddComponent<engine::ScrollRect>();
        auto viewport = GameObject::Create("Viewport", root->transform());
        viewport->AddComponent<engine::RectTransform>();
        content = GameObject::Create("Content", viewport->transform())->AddComponent<engine::RectTransform>();
        GameObject::Create("item", viewport->transform())->AddComponent<engine::RectTransform>();
        scroll->SetContent(content);
        list = root->AddComponent<List>();
    }
    ~GridListTest() override { engine::Scene::Reset(); }

    // The data indices bound to views, ascending.
    std::vector<int> Bound() const {
        std::vector<int> indices;
        for (const auto& [index, view] : list->ItemIndex()) {
            EXPECT_EQ(view->gameObject()->name(), std::to_string(index));
            indices.push_back(index);
        }
        std::sort(indices.begin(), indices.end());
        return indices;
    }

    static std::vector<int> Range(int from, int to) {
        std::vector<int> indices;
        for (int i = from; i <= to; ++i)
            indices.push_back(i);
        return indices;
    }

    // Moves the content and raises the scroll event by hand, so the list rebinds within this call
    // and no frame has to run.
    void ScrollTo(engine::Vector3 position) {
        content->SetLocalPosition(position);
        scroll->onValueChanged().Invoke(scroll->normalizedPosition());
    }

    engine::testing::World world;
    Ref<GameObject> root;
    Ref<engine::ScrollRect> scroll;
    Ref<engine::RectTransform> content;
    Ref<List> list;
    std::vector<int> filled;
};

using VexaUIVerticalTest = GridListTest<VexaUIVertical>;

TEST_F(VexaUIVerticalTest, TwoColumnsOfThreeVisibleRowsKeepTenViewsAndRebindThemByWholeRows) {
    list->Init(100, 100, 2, 3);
    // Two columns times five rows: the three visible ones and two spare.
    EXPECT_EQ(list->CreateCount(), 10);
    list->InitList(100, [this](const Ref<engine::Transform>&, int index) { filled.push_back(index); });
    EXPECT_EQ(Bound(), Range(0, 9));
    // 100 items in 2 columns make 50 rows of 100, so the height is 5000. Index 3 is row 1, column
    // 1, hence (100, -100).
    EXPECT_EQ(content->sizeDelta(), engine::Vector2(200, 5000));
    EXPECT_EQ(list->ItemIndex().At(3)->localPosition(), engine::Vector3(100, -100, 0));

    // At 1000 the top visible row is 10. One row is kept above it, so the window starts at 9 * 2 =
    // 18 and ends at 27. At 4800 it is held back to the last ten items, 90 to 99.
    const struct {
        const char* name;
        float y;
        std::vector<int> bound;
    } windows[] = {
        {"NearTheTop", 50, Range(0, 9)},
        {"TenRowsDown", 1000, Range(18, 27)},
        {"PastTheBottom", 4800, Range(90, 99)},
        {"BackToTheTop", 0, Range(0, 9)},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        ScrollTo({0, window.y, 0});
        EXPECT_EQ(Bound(), window.bound);
    }
    // Still ten children after all the scrolling: views are rebound, not added.
    EXPECT_EQ(content->childCount(), 10);
}

TEST_F(VexaUIVerticalTest, ARefreshKeepsThePositionAndFollowsTheNewCount) {
    list->Init(100, 100, 2, 3);
    list->InitList(100, {});
    ScrollTo({0, 4800, 0});
    list->Refresh(15, {});
    // The old position lies far beyond 15 items, so the window falls back to the last ten, 5 to
    // 14.
    EXPECT_EQ(Bound(), Range(5, 14));
    list->Refresh(6, {});
    EXPECT_EQ(Bound(), Range(0, 5));
    // With 6 items for ten views the rest must not show, so active objects are counted instead of
    // children.
    int active = 0;
    for (int i = 0; i < content->childCount(); ++i)
        active += content->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 6);
}

TEST_F(VexaUIVerticalTest, AGridWithoutCellsIsRefused) {
    list->Init(100, 100, 0, 0);
    EXPECT_EQ(list->CreateCount(), 0);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "横纵不能为0！"));
}

using VexaUIHorizontalTest = GridListTest<VexaUIHorizontal>;

TEST_F(VexaUIHorizontalTest, TwoRowsLaidOutColumnByColumnScrollSideways) {
    list->Init(100, 100, 3, 2);
    // Three visible columns and two spare, times two rows.
    EXPECT_EQ(list->CreateCount(), 10);
    list->InitList(60, {});
    // 60 items in 2 rows make 30 columns, 3000 wide. Index 5 is column 2, row 1, because indices
    // run down a column first.
    EXPECT_EQ(content->sizeDelta(), engine::Vector2(3000, 200));
    EXPECT_EQ(list->ItemIndex().At(5)->localPosition(), engine::Vector3(200, -100, 0));
    ScrollTo({-1000, 0, 0});
    // Column 10 is at the left edge and column 9 is kept before it: 9 * 2 = 18. Near the right end
    // the window stops at the last ten items.
    EXPECT_EQ(Bound(), Range(18, 27));
    ScrollTo({-2900, 0, 0});
    EXPECT_EQ(Bound(), Range(50, 59));
}

} // namespace
