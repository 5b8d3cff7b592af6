/*
 * Checks a dimming mask with a rectangular hole, both in the quads it draws and in the pointer
 * positions it takes or lets through. The hole comes from a target rectangle grown by a padding,
 * or from a rectangle set by hand in local or screen coordinates, and a target wins over the
 * hand-set one while it is present. The fixture reads the mesh back as rectangles, so each test
 * can compare the drawn area and the clickable area for the same hole.
 */
#include "framework/ui/GuideMask.h"

#include "engine/ui/VertexHelper.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Rect;
using engine::Ref;
using engine::Vector2;

// A 400 x 400 mask at screen (100, 100) on a canvas drawn onto the screen; its local space starts at its
// lower-left corner. A 100 x 50 target sits at screen (200, 300).
class GuideMaskTest : public ui_test::UiTest {
protected:
    // The mask's corner is at screen (100, 100), so local coordinates are screen coordinates less
    // 100 on both axes: the target at screen (200, 300) is at local (100, 200).
    GuideMaskTest() {
        canvas = MakeCanvas("Canvas");
        mask = MakeRect("Mask", canvas->gameObject(), {100, 100, 400, 400})->gameObject()->AddComponent<GuideMask>();
        target = MakeRect("Target", canvas->gameObject(), {200, 300, 100, 50});
    }

    // The quads of the mesh as rectangles (min corner, max corner), in emission order.
    std::vector<Rect> Quads() {
        std::vector<Rect> quads;
        const auto& vertices = mask->mesh().vertices;
        // Four vertices make one quad, and the first and third are opposite corners. The bound i +
        // 3 keeps the read of a whole group inside the array, and an empty mesh gives an empty
        // list.
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4)
            quads.push_back(Rect::MinMaxRect(vertices[i].position.x, vertices[i].position.y, vertices[i + 2].position.x,
                                             vertices[i + 2].position.y));
        return quads;
    }

    // True means the mask takes the pointer, false that the point passes through to what lies
    // below.
    bool Takes(Vector2 screenPoint) { return mask->IsRaycastLocationValid(screenPoint, nullptr); }

    Ref<engine::Canvas> canvas;
    Ref<GuideMask> mask;
    Ref<engine::RectTransform> target;
};

// The object is inactive while the component is added and set up, so the colour and the raycast
// flag are in place before it first wakes. Waking then replaces clear black with 0.6 opacity and
// turns the raycast flag on, while the fixture's white mask keeps its colour.
TEST_F(GuideMaskTest, ATransparentBlackMaskWakesHalfDarkAndOtherColoursStay) {
    auto sleeping = MakeRect("Sleeping", canvas->gameObject(), {0, 0, 10, 10})->gameObject();
    sleeping->SetActive(false);
    auto dark = sleeping->AddComponent<GuideMask>();
    dark->SetColor(engine::Color::clear());
    dark->SetRaycastTarget(false);
    sleeping->SetActive(true);
    EXPECT_EQ(dark->color(), engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    EXPECT_TRUE(dark->raycastTarget());
    EXPECT_EQ(mask->color(), engine::Color::white());
}

TEST_F(GuideMaskTest, WithoutAHoleItDimsAndTakesEverything) {
    EXPECT_EQ(Quads(), (std::vector<Rect>{Rect(0, 0, 400, 400)}));
    EXPECT_TRUE(Takes({150, 150}));
    // Two triangles that share the diagonal from vertex 0 to vertex 2.
    EXPECT_EQ(mask->mesh().indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

// The target is (100, 200, 100, 50) in local space. Padding of 10 and 5 is added on each side: x =
// 100 - 10 = 90, y = 200 - 5 = 195, width = 100 + 20 = 120, height = 50 + 10 = 60. The quads come
// in the order top, bottom, left, right. Top and bottom span the full width, and the side quads
// fill just the hole's height, so no quads overlap and darken twice.
TEST_F(GuideMaskTest, ATargetGrownByItsPaddingCutsTheHoleInFourQuads) {
    mask->SetTarget(target, {10, 5});
    EXPECT_EQ(mask->HoleLocal(), Rect(90, 195, 120, 60));
    EXPECT_EQ(Quads(), (std::vector<Rect>{Rect::MinMaxRect(0, 255, 400, 400), Rect::MinMaxRect(0, 0, 400, 195),
                                          Rect::MinMaxRect(0, 195, 90, 255), Rect::MinMaxRect(210, 195, 400, 255)}));
}

struct PointCase {
    const char* name;
    Vector2 screen;
    bool takes;
};

class GuideMaskPointTest : public GuideMaskTest, public ::testing::WithParamInterface<PointCase> {};

// Without padding the hole covers screen x 200 to 300 and y 300 to 350, borders included: (300,
// 350) still passes, while (250, 351) is taken.
TEST_P(GuideMaskPointTest, ClicksPassOnlyThroughTheHoleEdgesIncluded) {
    mask->SetTarget(target, {0, 0});
    EXPECT_EQ(Takes(GetParam().screen), GetParam().takes);
}

INSTANTIATE_TEST_SUITE_P(Points, GuideMaskPointTest,
                         ::testing::Values(PointCase{"InsideTheHole", {250, 325}, false},
                                           PointCase{"OnTheHolesCorner", {200, 300}, false},
                                           PointCase{"OnTheHolesFarEdge", {300, 350}, false},
                                           PointCase{"JustLeftOfTheHole", {199, 325}, true},
                                           PointCase{"AboveTheHole", {250, 351}, true},
                                           PointCase{"FarCorner", {480, 480}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideMaskTest, TheHoleFollowsAMovingTargetWhenAsked) {
    mask->SetTarget(target, {0, 0});
    // SetTarget is not called again. The hole is now at screen x 300 to 400 and y 150 to 200, so
    // (320, 170) passes and the old spot is covered.
    target->SetAnchoredPosition({300, 150});
    EXPECT_FALSE(Takes({320, 170}));
    EXPECT_TRUE(Takes({250, 325}));
}

TEST_F(GuideMaskTest, WithoutClickThroughTheHoleIsDrawnButTakesThePointer) {
    mask->SetTarget(target, {0, 0});
    mask->AllowClickThrough = false;
    EXPECT_TRUE(Takes({250, 325}));
    EXPECT_EQ(Quads().size(), 4u);
}

// A side of the hole that meets or crosses the mask's border leaves no strip there, so its quad is
// left out instead of being emitted with zero or negative size.
TEST_F(GuideMaskTest, HolesAtAndBeyondTheEdges) {
    // Touching the top edge: no top quad.
    mask->SetHoleLocal(Rect(100, 300, 100, 100), true);
    EXPECT_EQ(Quads(), (std::vector<Rect>{Rect::MinMaxRect(0, 0, 400, 300), Rect::MinMaxRect(0, 300, 100, 400),
                                          Rect::MinMaxRect(200, 300, 400, 400)}));
    // Covering everything: no quad at all.
    mask->SetHoleLocal(Rect(-10, -10, 500, 500), true);
    EXPECT_TRUE(Quads().empty());
    // Outside the mask: the full quad.
    mask->SetHoleLocal(Vector2(1000, 1000), Vector2(50, 50), true);
    EXPECT_EQ(Quads(), (std::vector<Rect>{Rect(0, 0, 400, 400)}));
}

// The hand-set rectangle is kept while a target is in use, even with UseManualHole on, and takes
// effect again once the target is cleared.
TEST_F(GuideMaskTest, ClearingTheTargetBringsBackTheHandSetHole) {
    mask->SetHoleLocal(Rect(0, 0, 50, 50), true);
    mask->SetTarget(target, {0, 0});
    mask->UseManualHole = true;
    EXPECT_EQ(mask->HoleLocal(), Rect(100, 200, 100, 50));
    mask->ClearTarget();
    EXPECT_EQ(mask->HoleLocal(), Rect(0, 0, 50, 50));
}

TEST_F(GuideMaskTest, AScreenRectangleBecomesAHandSetHole) {
    mask->SetHoleFromScreenRect(Rect(150, 160, 40, 30));
    EXPECT_TRUE(mask->UseManualHole);
    // (150 - 100, 160 - 100) gives the corner (50, 60); the size is unchanged.
    EXPECT_EQ(mask->HoleLocal(), Rect(50, 60, 40, 30));
    EXPECT_FALSE(Takes({160, 170}));
}

// The point lies outside any hole, so the refusal comes from the raycast flag alone.
TEST_F(GuideMaskTest, AMaskThatIsNoRaycastTargetLetsEverythingPass) {
    mask->SetRaycastTarget(false);
    EXPECT_FALSE(Takes({150, 150}));
}

} // namespace
