#include "framework/ui/VexaPageView.h"

#include "engine/scene/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Ref;

constexpr float kWidth = 600.0f;

// A 600-wide pager of four pages over a ring of three 600-wide page views centred on it.
class VexaPageViewTest : public ui_test::UiTest {
protected:
    VexaPageViewTest() {
        canvas = MakeCanvas("Canvas");
        auto rect = MakeRect("Pager", canvas->gameObject(), {0, 0, kWidth, 400});
        pager = rect->gameObject()->AddComponent<VexaPageView>();
        for (int i = 0; i < 3; ++i) {
            auto view = MakeRect("View" + std::to_string(i), rect->gameObject(), {0, 0, kWidth, 400});
            view->SetAnchorMin({0.5f, 0.5f});
            view->SetAnchorMax({0.5f, 0.5f});
            view->SetPivot({0.5f, 0.5f});
            view->SetAnchoredPosition({0, 0});
            pager->m_Items.push_back(view);
        }
        pager->TotalPageNum = 4;
        pager->onItemRender = [this](int page, const Ref<engine::RectTransform>&) { rendered.push_back(page); };
        Step();
    }

    // Presses, drags by `steps` movements of dx each, releases, then lets the glide finish.
    void Drag(float dx, int steps = 1) {
        engine::PointerEventData data;
        data.position = {300, 200};
        pager->OnPointerDown(data);
        pager->OnBeginDrag(data);
        for (int i = 0; i < steps; ++i) {
            data.delta = {dx, 0};
            data.position.x += dx;
            pager->OnDrag(data);
        }
        data.delta = {0, 0};
        pager->OnPointerUp(data);
        pager->OnEndDrag(data);
        world.RunFor(1.0f);
    }

    void GoTo(int page) {
        for (int i = 0; i < page; ++i) {
            pager->OnUpPage();
            world.RunFor(1.0f);
        }
        ASSERT_EQ(pager->PageIndex(), page);
    }

    float MiddleX() const { return pager->m_Items[static_cast<std::size_t>(pager->CenterPageId())]->localPosition().x; }

    // Every page view sits a whole number of widths from the middle, each carrying its ring page.
    void ExpectAligned() const {
        EXPECT_NEAR(MiddleX(), 0.0f, 0.01f);
        for (const auto& view : pager->m_Items) {
            const float widths = view->localPosition().x / kWidth;
            EXPECT_NEAR(widths, std::round(widths), 1e-3f) << view->gameObject()->name();
        }
    }

    Ref<engine::Canvas> canvas;
    Ref<VexaPageView> pager;
    std::vector<int> rendered;
};

struct MoveCase {
    std::string name;
    int startPage;
    float dx;
    int steps;
    int expectedPage;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class VexaPageViewMoveTest : public VexaPageViewTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(VexaPageViewMoveTest, SettlesOnAPageInsideTheRange) {
    const MoveCase& c = GetParam();
    GoTo(c.startPage);
    Drag(c.dx, c.steps);
    EXPECT_EQ(pager->PageIndex(), c.expectedPage);
    EXPECT_FALSE(pager->AutoMoving());
    ExpectAligned();
    for (int page : rendered) {
        EXPECT_GE(page, 0);
        EXPECT_LT(page, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, VexaPageViewMoveTest,
                         ::testing::Values(MoveCase{"FortyPercentReturns", 0, -240, 1, 0},
                                           MoveCase{"SixtyPercentTurns", 0, -360, 1, 1},
                                           MoveCase{"SixtyPercentBackTurns", 2, 360, 1, 1},
                                           MoveCase{"RightOnFirstPageIgnored", 0, 200, 1, 0},
                                           MoveCase{"LeftOnLastPageIgnored", 3, -300, 1, 3},
                                           MoveCase{"LongPullStopsOnFirstPage", 1, 100, 12, 0},
                                           MoveCase{"OneHugeMoveStopsOnFirstPage", 1, 2000, 1, 0},
                                           MoveCase{"LongPushStopsOnLastPage", 2, -100, 12, 3},
                                           MoveCase{"OneHugeMoveStopsOnLastPage", 1, -5000, 1, 3}),
                         [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(VexaPageViewTest, ReturningGlideTakesPointThreeSecondsPerWidth) {
    engine::PointerEventData data;
    data.position = {300, 200};
    pager->OnBeginDrag(data);
    data.delta = {-240, 0};
    data.position.x -= 240;
    pager->OnDrag(data);
    pager->OnPointerUp(data);
    pager->OnEndDrag(data);
    world.RunFor(0.1f);
    EXPECT_TRUE(pager->AutoMoving());
    world.RunFor(0.05f);
    EXPECT_FALSE(pager->AutoMoving());
    ExpectAligned();
}

TEST_F(VexaPageViewTest, PageButtonsStopAtTheEnds) {
    pager->OnDownPage();
    world.RunFor(1.0f);
    EXPECT_EQ(pager->PageIndex(), 0);
    ExpectAligned();
    for (int expected : {1, 2, 3, 3}) {
        pager->OnUpPage();
        world.RunFor(1.0f);
        EXPECT_EQ(pager->PageIndex(), expected);
        ExpectAligned();
    }
    pager->OnDownPage();
    world.RunFor(1.0f);
    EXPECT_EQ(pager->PageIndex(), 2);
}

TEST_F(VexaPageViewTest, SinglePageIgnoresInput) {
    pager->TotalPageNum = 1;
    Drag(-400);
    pager->OnUpPage();
    world.RunFor(1.0f);
    EXPECT_EQ(pager->PageIndex(), 0);
    EXPECT_FLOAT_EQ(MiddleX(), 0.0f);
}

TEST_F(VexaPageViewTest, TouchStopsAGlideWhereItIs) {
    // The swipe leaves page 1 92.7 from the middle: a glide of about 0.046 s.
    pager->OnUpPage();
    world.RunFor(0.02f);
    ASSERT_TRUE(pager->AutoMoving());
    engine::PointerEventData data;
    pager->OnPointerDown(data);
    world.RunFor(0.5f);
    EXPECT_FALSE(pager->AutoMoving());
    EXPECT_GT(std::fabs(MiddleX()), 1.0f);
}

} // namespace
