#include "framework/ui/VexaGraphicRect.h"

#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;
using engine::Vector2;

// 400 x 400 blockers at screen (100, 100) on a canvas drawn onto the screen; local space from the lower-left corner.
class VexaGraphicRectTest : public ui_test::UiTest {
protected:
    VexaGraphicRectTest() { canvas = MakeCanvas("Canvas"); }

    template <class T> Ref<T> Make(const std::string& name) {
        return MakeRect(name, canvas->gameObject(), {100, 100, 400, 400})->gameObject()->template AddComponent<T>();
    }

    Ref<engine::Canvas> canvas;
};

TEST_F(VexaGraphicRectTest, ThePlainBlockerDrawsNothing) {
    auto blocker = Make<VexaGraphicRect>("Blocker");
    EXPECT_TRUE(blocker->mesh().vertices.empty());
    EXPECT_TRUE(blocker->raycastTarget());
}

struct CircleCase {
    const char* name;
    float radius;
    Vector2 screen;
    bool blocked;
};

class CircleHollowTest : public VexaGraphicRectTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleHollowTest, TouchesInsideTheCirclePassThrough) {
    auto blocker = Make<VexaCircleHollowVexaGraphicRect>("Circle");
    blocker->Center = {200, 200};
    blocker->Radius = GetParam().radius;
    EXPECT_EQ(blocker->IsRaycastLocationValid(GetParam().screen, nullptr), GetParam().blocked);
}

INSTANTIATE_TEST_SUITE_P(Points, CircleHollowTest,
                         ::testing::Values(CircleCase{"InsideTheCircle", 50, {330, 300}, false},
                                           CircleCase{"OutsideTheCircle", 50, {360, 300}, true},
                                           CircleCase{"NoRadiusBlocksAll", 0, {300, 300}, true},
                                           CircleCase{"OutsideTheRectangle", 50, {50, 50}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VexaGraphicRectTest, TheRectangleHoleLetsTouchesThroughOnlyWhileActive) {
    auto blocker = Make<RectHollowVexaGraphicRect>("Rect");
    blocker->Hollow = MakeRect("Hole", canvas->gameObject(), {200, 200, 50, 50});
    EXPECT_FALSE(blocker->IsRaycastLocationValid({220, 220}, nullptr));
    EXPECT_TRUE(blocker->IsRaycastLocationValid({400, 400}, nullptr));
    blocker->Hollow->gameObject()->SetActive(false);
    EXPECT_TRUE(blocker->IsRaycastLocationValid({220, 220}, nullptr));
}

} // namespace
