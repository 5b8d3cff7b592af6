#include "UiTestSupport.h"

#include "engine/ui/Slider.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace engine;

namespace {

struct FillCase {
    const char* Name;
    Slider::Direction Direction;
    float Value;
    // The drawn fill across the bar, in bar units from its left edge.
    float Left;
    float Right;
};

// A 400 x 40 bar at (100, 100) as templates lay one out: the fill lies in a fill area stretched over the slider,
// with no size of its own across the bar.
class SliderFillTest : public ui_test::UiTest, public ::testing::WithParamInterface<FillCase> {
protected:
    SliderFillTest() { canvas = MakeCanvas("Canvas"); }

    Ref<Slider> MakeBar(Slider::Direction direction = Slider::Direction::LeftToRight, float value = 0.0f) {
        Ref<RectTransform> bar = MakeRect("Bar", canvas->gameObject(), {100, 100, 400, 40});
        bar->gameObject()->AddComponent<Image>();
        Ref<RectTransform> area = MakeRect("FillArea", bar->gameObject(), {0, 0, 0, 0});
        Stretch(area);
        Ref<RectTransform> rect = MakeRect("Fill", area->gameObject(), {0, 0, 0, 0});
        rect->SetAnchorMax({0.0f, 1.0f});
        fill = rect->gameObject()->AddComponent<Image>();
        Ref<Slider> slider = bar->gameObject()->AddComponent<Slider>();
        slider->SetDirection(direction);
        slider->SetValue(value);
        slider->SetFillRect(rect);
        return slider;
    }

    // The fill as the canvas draws it: the x range of its mesh in bar units, or {0, 0} when it has no width.
    std::pair<float, float> DrawnFill() const {
        Canvas::ForceUpdateCanvases();
        const UIMesh& mesh = fill->mesh();
        float left = 1e9f, right = -1e9f;
        for (const UIVertex& vertex : mesh.vertices) {
            const Vector3 world = fill->transform()->TransformPoint(vertex.position);
            left = std::min(left, world.x - 100.0f);
            right = std::max(right, world.x - 100.0f);
        }
        return right > left ? std::make_pair(left, right) : std::make_pair(0.0f, 0.0f);
    }

    Ref<Canvas> canvas;
    Ref<Image> fill;
};

// The bar is drawn empty first, as a loading bar is on its first frame; then its value moves.
TEST_P(SliderFillTest, TheDrawnFillFollowsTheValue) {
    const FillCase& c = GetParam();
    Ref<Slider> slider = MakeBar(c.Direction);
    EXPECT_EQ(DrawnFill(), std::make_pair(0.0f, 0.0f));

    slider->SetValue(c.Value);

    EXPECT_FLOAT_EQ(fill->rectTransform()->rect().width, 400.0f * c.Value);
    const auto [left, right] = DrawnFill();
    EXPECT_FLOAT_EQ(left, c.Left);
    EXPECT_FLOAT_EQ(right, c.Right);
}

INSTANTIATE_TEST_SUITE_P(
    Slider, SliderFillTest,
    ::testing::Values(FillCase{"HalfFromTheLeft", Slider::Direction::LeftToRight, 0.5f, 0.0f, 200.0f},
                      FillCase{"FullFromTheLeft", Slider::Direction::LeftToRight, 1.0f, 0.0f, 400.0f},
                      FillCase{"QuarterFromTheRight", Slider::Direction::RightToLeft, 0.25f, 300.0f, 400.0f}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.Name); });

TEST_F(SliderFillTest, EmptyingTheBarDrawsNoFill) {
    Ref<Slider> slider = MakeBar(Slider::Direction::LeftToRight, 1.0f);
    ASSERT_EQ(DrawnFill(), std::make_pair(0.0f, 400.0f));

    slider->SetValue(0.0f);

    EXPECT_EQ(DrawnFill(), std::make_pair(0.0f, 0.0f));
}

} // namespace
