/*
 * Checks how preferred sizes are chosen among the layout elements of one object, and in which
 * order a rebuild calls them. Size tests query LayoutUtility directly, with a text of known size
 * as the competing element. Order tests attach recorders that append to one list shared by the
 * whole program, so the list has to be cleared before the calls of interest. Rebuilds are either
 * forced at once or left to the next frame step.
 */
#include "UiTestSupport.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Lives as long as the program and is shared by all recorders, so entries of one test would leak
// into the next without a clear.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records the layout step's calls under its object's name.
class Recorder : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    void CalculateLayoutInputHorizontal() override { Record("input x"); }
    void CalculateLayoutInputVertical() override { Record("input y"); }
    void SetLayoutHorizontal() override { Record("place x"); }
    void SetLayoutVertical() override { Record("place y"); }
    // A negative size means that the element has no value to offer. The recorder thus takes part
    // in the calls without stating a size of its own.
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

private:
    void Record(const char* what) { Calls().push_back(gameObject()->name() + " " + what); }
};

class LayoutTest : public ui_test::UiTest {
protected:
    LayoutTest() {
        canvas = MakeCanvas("Canvas");
        // Comes after the canvas is made, so each test begins with an empty list whatever earlier
        // tests left there.
        Calls().clear();
    }

    // A text of font size 20 showing "abcd": 40 wide, 20 high.
    Ref<RectTransform> MakeText() {
        Ref<RectTransform> rect = MakeRect("Label", canvas->gameObject(), {0, 0, 200, 100});
        Ref<Text> text = rect->gameObject()->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText("abcd");
        return rect;
    }

    Ref<Canvas> canvas;
};

// One row of the preferred width table. The element under test competes with a text that wants 40
// and has priority 0; a Min or Preferred of -1 means not set.
struct ElementCase {
    const char* Name;
    bool Enabled;
    bool Ignore;
    int Priority;
    float Min;
    float Preferred;
    float Expected;
};

class PreferredTable : public LayoutTest, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(PreferredTable, TheHighestPriorityElementWithAValueGivesThePreferredWidth) {
    const ElementCase& c = GetParam();
    Ref<RectTransform> rect = MakeText();
    Ref<LayoutElement> element = rect->gameObject()->AddComponent<LayoutElement>();
    element->SetIgnoreLayout(c.Ignore);
    element->SetLayoutPriority(c.Priority);
    element->SetMinWidth(c.Min);
    element->SetPreferredWidth(c.Preferred);
    // Switched last, so in the disabled case the element holds all its values and is still passed
    // over.
    element->SetEnabled(c.Enabled);

    // The answer is the preferred width and not the rectangle's current width of 200. It is asked
    // for without a frame step, so the settings count at once.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), c.Expected);
}

// At equal priority the larger value wins, 40 over 25. At priority -1 even 90 loses to the text's
// 40. In the last row the preferred 25 is raised to the minimum of 60.
INSTANTIATE_TEST_SUITE_P(Layout, PreferredTable,
                         ::testing::Values(ElementCase{"ElementOverridesText", true, false, 1, -1, 25, 25},
                                           ElementCase{"NoValueFallsToText", true, false, 1, -1, -1, 40},
                                           ElementCase{"DisabledElementCountsNot", false, false, 1, -1, 25, 40},
                                           ElementCase{"IgnoredElementCountsNot", true, true, 1, -1, 25, 40},
                                           ElementCase{"SamePriorityTakesTheLarger", true, false, 0, -1, 25, 40},
                                           ElementCase{"LowerPriorityLoses", true, false, -1, -1, 90, 40},
                                           ElementCase{"MinimumRaisesPreferred", true, false, 1, 60, 25, 60}),
                         [](const ::testing::TestParamInfo<ElementCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(LayoutTest, TextAndImageReportTheirOwnSizes) {
    Ref<RectTransform> text = MakeText();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(text), 40.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(text), 20.0f);
    // A text offers no flexible width, and the query reports that as 0 and not as -1.
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(text), 0.0f);

    Ref<Image> image = MakeImage("Icon", canvas->gameObject(), {0, 0, 10, 10});
    image->SetSprite(Sprite::Create(std::make_shared<Texture2D>(64, 64), Rect(0, 0, 48, 32), Vector2(0.5f, 0.5f)));
    // The size comes from the sprite's 48 by 32 cut-out, neither from the 64 by 64 texture nor
    // from the 10 by 10 rectangle.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(image->rectTransform()), 48.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(image->rectTransform()), 32.0f);
}

TEST_F(LayoutTest, ARebuildComputesInputsChildrenFirstAndPlacesParentsFirst) {
    Ref<RectTransform> parent = MakeRect("Parent", canvas->gameObject(), {0, 0, 100, 100});
    parent->gameObject()->AddComponent<Recorder>();
    Ref<RectTransform> child = MakeRect("Child", parent->gameObject(), {0, 0, 10, 10});
    child->gameObject()->AddComponent<Recorder>();
    // A disabled recorder must leave no trace, so "Off" is missing from the expected calls.
    MakeRect("Off", parent->gameObject(), {0, 0, 10, 10})->gameObject()->AddComponent<Recorder>()->SetEnabled(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(parent);

    // The horizontal pass is finished, placing included, before the vertical one starts, so
    // heights can be computed from final widths. Inputs go up the tree because a parent's size may
    // depend on its children; placing goes down because children are laid out within their parent.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Child input x", "Parent input x", "Parent place x", "Child place x",
                                        "Child input y", "Parent input y", "Parent place y", "Child place y"}));
}

TEST_F(LayoutTest, AChangedElementIsRebuiltOnceAfterTheNextUpdate) {
    Ref<RectTransform> rect = MakeRect("Box", canvas->gameObject(), {0, 0, 100, 100});
    rect->gameObject()->AddComponent<Recorder>();
    Ref<LayoutElement> element = rect->gameObject()->AddComponent<LayoutElement>();
    // Lets the rebuild requested by the set-up run and then drops its calls, so that only the two
    // changes below are counted.
    Step();
    Calls().clear();

    element->SetPreferredWidth(30);
    element->SetPreferredHeight(30);
    // Two changes to the same object share one pending rebuild, which is why each call appears
    // once in the list below.
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 1u);
    Step();

    EXPECT_EQ(LayoutRebuilder::pendingCount(), 0u);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Box input x", "Box place x", "Box input y", "Box place y"}));
}

} // namespace
