#include "framework/ui/VexaPageViewEx.h"

#include "engine/base/LogCapture.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using engine::ScrollRect;

// A 200-wide window onto an 800-wide content of four 200-wide pages: page positions 0, 1/3, 2/3 and 1.
class VexaPageViewExTest : public ui_test::UiTest {
protected:
    VexaPageViewExTest() {
        canvas = MakeCanvas("Canvas");
        view = MakeRect("Pager", canvas->gameObject(), {0, 0, 200, 200})->gameObject()->AddComponent<ScrollRect>();
        auto content = MakeRect("Content", view->gameObject(), {0, 0, 800, 200});
        for (int i = 0; i < 4; ++i)
            MakeRect("Page" + std::to_string(i), content->gameObject(), {200.0f * i, 0, 200, 200});
        view->SetContent(content);
        view->SetMovementType(ScrollRect::MovementType::Clamped);
        pager = view->gameObject()->AddComponent<VexaPageViewEx>();
        pager->mChildCount = 4;
        pager->OnPageChanged = [this](int page) { changes.push_back(page); };
        pager->Init();
        Step();
    }

    // A drag from the page's position to `to`, then the easing on the fake clock.
    void Throw(float to) {
        engine::PointerEventData data;
        pager->OnBeginDrag(data);
        view->SetHorizontalNormalizedPosition(to);
        pager->OnEndDrag(data);
        world.RunFor(0.5f);
    }

    Ref<engine::Canvas> canvas;
    Ref<ScrollRect> view;
    Ref<VexaPageViewEx> pager;
    std::vector<int> changes;
};

TEST_F(VexaPageViewExTest, InitPlacesOnePositionPerPage) {
    ASSERT_EQ(pager->GetPageCount(), 4);
    pager->pageTo(2);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(changes, std::vector<int>{2});
    pager->pageTo(2);
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(VexaPageViewExTest, PageToOutsideThePagesWarnsAndStays) {
    pager->pageTo(1);
    for (int index : {-1, 4, 100}) {
        engine::LogCapture log;
        pager->pageTo(index);
        EXPECT_TRUE(log.CountContaining(engine::LogLevel::Warning, "页码不存在") > 0) << index;
        EXPECT_EQ(pager->CurrentPage(), 1) << index;
        EXPECT_NEAR(view->horizontalNormalizedPosition(), 1.0f / 3.0f, 1e-4f) << index;
    }
}

struct ThrowCase {
    std::string name;
    int startPage;
    float releaseAt;
    float sensitivity;
    int expectedPage;
};

void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.name;
}

class VexaPageViewExThrowTest : public VexaPageViewExTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(VexaPageViewExThrowTest, SettlesOnTheNearestReachablePage) {
    const ThrowCase& c = GetParam();
    pager->pageTo(c.startPage);
    pager->sensitivity = c.sensitivity;
    Throw(c.releaseAt);
    EXPECT_EQ(pager->CurrentPage(), c.expectedPage);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), c.expectedPage / 3.0f, 1e-4f);
    EXPECT_FALSE(pager->IsEasing());
}

INSTANTIATE_TEST_SUITE_P(Throws, VexaPageViewExThrowTest,
                         ::testing::Values(ThrowCase{"ShortPullReturns", 0, 0.1f, 0.0f, 0},
                                           ThrowCase{"PastHalfwayTurns", 0, 0.2f, 0.0f, 1},
                                           ThrowCase{"ThrowCarriesFurther", 0, 0.1f, 3.0f, 1},
                                           ThrowCase{"HardThrowStopsOnLastPage", 0, 0.05f, 100.0f, 3},
                                           ThrowCase{"PullBackFromLastPageStaysInside", 3, 0.97f, 0.0f, 3},
                                           ThrowCase{"HardThrowBackStopsOnFirstPage", 3, 0.9f, 100.0f, 0}),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) { return info.param.name; });

TEST_F(VexaPageViewExTest, PageBeyondTheChildCountWarnsAndEasesBackToThePreviousTarget) {
    pager->mChildCount = 0;
    for (int round = 0; round < 2; ++round) {
        engine::LogCapture log;
        Throw(0.3f);
        EXPECT_TRUE(log.CountContaining(engine::LogLevel::Warning, "由于目标页码和子预制数量不匹配") > 0) << round;
        EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.0f, 1e-4f) << round;
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(VexaPageViewExTest, DisablingStopsTheEasingUntilInitRunsAgain) {
    engine::PointerEventData data;
    pager->OnBeginDrag(data);
    view->SetHorizontalNormalizedPosition(0.3f);
    pager->OnEndDrag(data);
    pager->SetEnabled(false);
    pager->SetEnabled(true);
    world.RunFor(0.5f);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.3f, 1e-4f);
    pager->Init();
    world.RunFor(0.5f);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 1.0f / 3.0f, 1e-4f);
}

} // namespace
