/*
 * Checks which graphic a screen point hits when overlapping images, canvases, canvas groups and a
 * camera compete for it. The fixture builds one layout of named images; each table case may alter
 * it, then asks TopAt for the front graphic and compares its name. Separate tests read the raw
 * result list, let a point through transparent pixels and hit a canvas drawn through a camera. The
 * expected names and points rest on the fixture's rectangles, so moving or renaming an image there
 * changes what the cases mean.
 */
#include "UiTestSupport.h"

#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

using namespace engine;

namespace {

// Two overlay canvases:
//   Low (order 0): Back (0, 0, 500, 500) with Child (300, 50, 50, 50) inside it, then Front (0, 0, 200, 200),
//                  then Nested, a canvas of its own with Badge (50, 50, 20, 20);
//   High (order 1): Popup (300, 300, 200, 200).
struct Layout {
    Ref<Canvas> low, high, nested;
    Ref<Image> back, child, front, badge, popup;
};

class RaycastTest : public ui_test::UiTest {
protected:
    // Creation order is sibling order, and the expectations rest on it: Front is made after Back
    // and so lies over it, and Nested comes after both. Popup overlaps Back between 300 and 500 on
    // both axes, which is why (350, 350) is the point where the two canvases compete.
    RaycastTest() {
        layout.low = MakeCanvas("Low", 0);
        layout.back = MakeImage("Back", layout.low->gameObject(), {0, 0, 500, 500});
        layout.child = MakeImage("Child", layout.back->gameObject(), {300, 50, 50, 50});
        layout.front = MakeImage("Front", layout.low->gameObject(), {0, 0, 200, 200});
        layout.nested = MakeCanvas("Nested", 0, layout.low->gameObject());
        layout.badge = MakeImage("Badge", layout.nested->gameObject(), {50, 50, 20, 20});
        layout.high = MakeCanvas("High", 1);
        layout.popup = MakeImage("Popup", layout.high->gameObject(), {300, 300, 200, 200});
    }

    Layout layout;
};

struct RaycastCase {
    // Becomes the end of the GoogleTest name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    const char* Name;
    Vector2 Point;
    // Alters the layout before the point is tested; null leaves it as the fixture built it.
    std::function<void(Layout&)> Change;
    // The name of the GameObject hit, or empty when nothing is under the point.
    const char* Expected;
};

// GoogleTest constructs the fixture anew for each case, so a change made to the layout in one case
// is gone in the next.
class RaycastTable : public RaycastTest, public ::testing::WithParamInterface<RaycastCase> {};

TEST_P(RaycastTable, TheTopmostGraphicThatAcceptsThePointIsFoundFirst) {
    const RaycastCase& c = GetParam();
    if (c.Change)
        c.Change(layout);
    EXPECT_EQ(TopAt(c.Point), c.Expected);
}

// Adds a new group at each call and returns it for the case to set up. A group put on High also
// governs Popup below it.
Ref<CanvasGroup> GroupOn(const Ref<Component>& component) {
    return component->gameObject()->AddComponent<CanvasGroup>();
}

INSTANTIATE_TEST_SUITE_P(
    Raycast, RaycastTable,
    ::testing::Values(
        RaycastCase{"LaterSiblingIsOnTop", {150, 150}, nullptr, "Front"},
        RaycastCase{"ChildIsOverItsParent", {310, 60}, nullptr, "Child"},
        RaycastCase{"OnlyTheParentCoversThePoint", {400, 150}, nullptr, "Back"},
        RaycastCase{"HigherCanvasOrderWins", {350, 350}, nullptr, "Popup"},
        RaycastCase{"LaterSortingLayerWinsWhateverTheOrder",
                    {350, 350},
                    [](Layout& l) {
                        // Low ends up with order -10 against High's 1 and still wins, because the
                        // sorting layer is compared before the order and Top comes after Default
                        // in this list.
                        SortingLayer::SetLayers({"Default", "Top"});
                        l.low->SetSortingLayerName("Top");
                        l.low->SetSortingOrder(-10);
                    },
                    "Back"},
        RaycastCase{"LowerCanvasOrderLoses", {350, 350}, [](Layout& l) { l.high->SetSortingOrder(-1); }, "Back"},
        RaycastCase{"NestedCanvasFollowsTheHierarchy", {55, 55}, nullptr, "Badge"},
        RaycastCase{"NestedCanvasOverridingBelowItsParent",
                    {55, 55},
                    [](Layout& l) {
                        // The order counts against other canvases once overriding is on: -5 puts
                        // Badge below Low at 0, so Front, which also covers (55, 55), is hit.
                        l.nested->SetOverrideSorting(true);
                        l.nested->SetSortingOrder(-5);
                    },
                    "Front"},
        RaycastCase{"NestedCanvasWithoutRaycasterIsNotHit",
                    {55, 55},
                    [](Layout& l) { l.nested->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
                    "Front"},
        RaycastCase{"RaycastTargetOffLetsThePointThrough",
                    {150, 150},
                    [](Layout& l) { l.front->SetRaycastTarget(false); },
                    "Back"},
        RaycastCase{
            "InactiveObjectIsSkipped", {150, 150}, [](Layout& l) { l.front->gameObject()->SetActive(false); }, "Back"},
        RaycastCase{"DisabledGraphicIsSkipped", {150, 150}, [](Layout& l) { l.front->SetEnabled(false); }, "Back"},
        RaycastCase{
            "SiblingOrderDecides", {150, 150}, [](Layout& l) { l.front->transform()->SetAsFirstSibling(); }, "Back"},
        RaycastCase{"GroupThatDoesNotBlockRaycastsLetsThrough",
                    {350, 350},
                    [](Layout& l) { GroupOn(l.high)->SetBlocksRaycasts(false); },
                    "Back"},
        RaycastCase{"GroupIgnoringItsParentsBlocksAgain",
                    {350, 350},
                    [](Layout& l) {
                        // High's group lets points through, but Popup's own group stops looking at
                        // its parents and still has its default of blocking, so Popup is hit
                        // again.
                        GroupOn(l.high)->SetBlocksRaycasts(false);
                        GroupOn(l.popup)->SetIgnoreParentGroups(true);
                    },
                    "Popup"},
        RaycastCase{"DisabledGroupDoesNotApply",
                    {350, 350},
                    [](Layout& l) {
                        Ref<CanvasGroup> group = GroupOn(l.high);
                        group->SetBlocksRaycasts(false);
                        group->SetEnabled(false);
                    },
                    "Popup"},
        RaycastCase{"NonInteractableGroupStillTakesRaycasts",
                    {350, 350},
                    [](Layout& l) { GroupOn(l.high)->SetInteractable(false); },
                    "Popup"},
        RaycastCase{"DisabledCanvasHidesItsGraphics", {350, 350}, [](Layout& l) { l.high->SetEnabled(false); }, "Back"},
        RaycastCase{"NothingUnderThePoint", {700, 700}, nullptr, ""}),
    [](const ::testing::TestParamInfo<RaycastCase>& info) { return std::string(info.param.Name); });

TEST_F(RaycastTest, ResultsAreOrderedFrontFirstWithTheirIndex) {
    PointerEventData data;
    data.position = {150, 150};
    std::vector<RaycastResult> results;
    events->RaycastAll(data, results);

    // Stops the test here when the count is wrong, as the lines below index into the list.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject, layout.front->gameObject());
    EXPECT_EQ(results[1].gameObject, layout.back->gameObject());
    EXPECT_EQ(results[1].index, 1);
    EXPECT_EQ(results[0].graphic, layout.front);
}

TEST_F(RaycastTest, AnAlphaThresholdLetsTransparentPixelsThrough) {
    // Left pixel transparent, right pixel opaque, stretched over Front.
    auto texture = std::make_shared<Texture2D>(2, 1);
    // Two pixels over a width of 200 give each 100 units: x = 50 falls on the untouched left
    // pixel, below the threshold of 0.5, and x = 150 on the white one.
    texture->SetPixel(1, 0, Color::white());
    layout.front->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}));
    layout.front->SetAlphaHitTestMinimumThreshold(0.5f);

    EXPECT_EQ(TopAt({50, 100}), "Back");
    EXPECT_EQ(TopAt({150, 100}), "Front");
}

TEST_F(RaycastTest, ACanvasSeenThroughACameraIsHitThroughItAndLiesBelowOverlays) {
    layout.high->gameObject()->SetActive(false);
    Ref<GameObject> eye = GameObject::Create("UICamera");
    eye->transform()->SetPosition({100.0f, 50.0f, -10.0f});
    Ref<Camera> camera = eye->AddComponent<Camera>();
    Ref<Canvas> world = MakeCanvas("World", 100);
    world->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    MakeImage("Card", world->gameObject(), {440, 860, 200, 200});

    EXPECT_EQ(TopAt({540, 960}), "Card");
    // Card ends at x = 640 and Back at x = 500, so nothing lies under 700.
    EXPECT_EQ(TopAt({700, 960}), "");
    // Over Back, the overlay canvas wins whatever the orders.
    MakeImage("Wide", world->gameObject(), {0, 0, 1080, 1920});
    // Wide covers this point too and its canvas has order 100 against Low's 0, yet Back is hit.
    EXPECT_EQ(TopAt({400, 150}), "Back");
}

} // namespace
