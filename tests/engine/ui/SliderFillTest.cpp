#include "UiTestSupport.h"

#include "engine/appfw/Template.h"
#include "engine/appfw/TemplateReader.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <memory>
#include <string>

using namespace engine;

namespace {

// A 400 x 40 bar read from a template, as forms get theirs: the slider names its fill, which lies stretched over
// the slider's fill area.
constexpr const char* BarTemplate = R"({
    "name": "Bar",
    "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 100],
             "sizeDelta": [400, 40]},
    "components": [
        {"type": "Image", "properties": {"color": [1, 1, 1, 0.5]}},
        {"type": "Slider", "properties": {"interactable": false, "direction": DIRECTION, "value": VALUE},
         "refs": {"m_FillRect": "Bar/FillArea/Fill"}}
    ],
    "children": [
        {"name": "FillArea", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "children": [
             {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
              "components": [{"type": "Image", "properties": {"color": [1, 1, 1, 1]}}]}
         ]}
    ]
})";

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    text.replace(text.find(what), what.size(), with);
    return text;
}

struct FillCase {
    const char* Name;
    Slider::Direction Direction;
    float Value;
    // The drawn fill across the bar, in bar units from its left edge.
    float Left;
    float Right;
};

class SliderFillTest : public ui_test::UiTest, public ::testing::WithParamInterface<FillCase> {
protected:
    SliderFillTest() { canvas = MakeCanvas("Canvas"); }

    Ref<Slider> MakeBar(Slider::Direction direction = Slider::Direction::LeftToRight, float value = 0.0f) {
        const std::string text = Replace(Replace(BarTemplate, "DIRECTION", std::to_string(static_cast<int>(direction))),
                                         "VALUE", std::to_string(value));
        layout = appfw::TemplateReader::Read(std::string_view(text), "Bar.template");
        const Ref<GameObject> bar = layout->Instantiate(canvas->transform());
        fill = bar->transform()->Find("FillArea/Fill")->GetComponent<Image>();
        return bar->GetComponent<Slider>();
    }

    // The fill as the canvas draws it: the x range of its mesh in bar units, or {0, 0} when it has no width.
    std::pair<float, float> DrawnFill() const {
        Canvas::ForceUpdateCanvases();
        const UIMesh& mesh = fill->mesh();
        if (mesh.indices.empty())
            return {0.0f, 0.0f};
        float left = 1e9f, right = -1e9f;
        for (const UIVertex& vertex : mesh.vertices) {
            const Vector3 world = fill->transform()->TransformPoint(vertex.position);
            left = std::min(left, world.x - 100.0f);
            right = std::max(right, world.x - 100.0f);
        }
        return right > left ? std::make_pair(left, right) : std::make_pair(0.0f, 0.0f);
    }

    Ref<Canvas> canvas;
    std::shared_ptr<appfw::Template> layout;
    Ref<Image> fill;
};

TEST_F(SliderFillTest, TheTemplateNamesTheFillOfItsSlider) {
    Ref<Slider> slider = MakeBar();
    EXPECT_EQ(slider->fillRect(), fill->rectTransform());
}

TEST_F(SliderFillTest, AFillReadWithItsValueCoversThatShareAtOnce) {
    MakeBar(Slider::Direction::LeftToRight, 0.25f);
    const auto [left, right] = DrawnFill();
    EXPECT_FLOAT_EQ(left, 0.0f);
    EXPECT_FLOAT_EQ(right, 100.0f);
}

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
