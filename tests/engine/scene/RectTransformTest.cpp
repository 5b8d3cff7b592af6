/*
 * Checks how a rectangle's world corners follow from its anchors, pivot, anchored position and
 * size delta, relative to its parent's rectangle. The fixture builds a root whose size comes from
 * the screen, and the tests hang children below it and compare corners or read values back. Since
 * the root follows Screen, a test that changes the resolution changes the layout of the whole
 * tree. The remaining tests cover the other ways to place a rectangle, through corner offsets or
 * through local and world positions, and copying one.
 */
#include "SceneTestSupport.h"

#include <array>

using namespace engine;

namespace {

// A root rectangle standing for a 400 x 200 canvas centred on the world origin.
class RectTransformTest : public scene_test::SceneTest {
protected:
    RectTransformTest() {
        Screen::SetResolution(400, 200);
        canvas = Make("Canvas")->AddComponent<RectTransform>();
    }

    // The object gets its parent before the RectTransform is added, so the new component must keep
    // the parent link that the object already has.
    Ref<RectTransform> MakeRect(const char* name, const Ref<RectTransform>& parent) {
        Ref<GameObject> object = GameObject::Create(name, parent);
        return object->AddComponent<RectTransform>();
    }

    // Expects the corners as bottom-left, top-left, top-right, bottom-right. Only x and y are
    // compared, with a margin for rounding; z is ignored.
    static void ExpectCorners(const RectTransform& rect, const std::array<Vector2, 4>& expected) {
        std::array<Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << "corner " << i;
        }
    }

    Ref<RectTransform> canvas;
};

// Inputs and expected corners of one layout. The size is the parent's size times the anchor span
// plus SizeDelta. The pivot sits at the point between the anchors given by the pivot fraction,
// moved by AnchoredPosition, and the corners lie around it.
struct LayoutCase {
    const char* Name;
    Vector2 AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> Corners;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class LayoutTable : public RectTransformTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTable, WorldCornersFollowAnchorsPivotAndSize) {
    const LayoutCase& param = GetParam();
    Ref<RectTransform> rect = MakeRect("Rect", canvas);
    // All five inputs are set, so no default value enters the expected corners.
    rect->SetAnchorMin(param.AnchorMin);
    rect->SetAnchorMax(param.AnchorMax);
    rect->SetPivot(param.Pivot);
    rect->SetAnchoredPosition(param.AnchoredPosition);
    rect->SetSizeDelta(param.SizeDelta);
    ExpectCorners(*rect, param.Corners);
}

// TopBarStretchedAcross, worked through: the anchors span the full width and no height, so the
// size is 400 - 20 = 380 by 0 + 60 = 60. The pivot is the middle of the top edge, at (0, 100) on
// the canvas and moved down to (0, 90). That gives x from -190 to 190 and y from 30 to 90.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTable,
                         ::testing::Values(LayoutCase{"StretchedOverTheParent",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {{{-200, -100}, {-200, 100}, {200, 100}, {200, -100}}}},
                                           LayoutCase{"CentredWithASize",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {10, 20},
                                                      {100, 50},
                                                      {{{-40, -5}, {-40, 45}, {60, 45}, {60, -5}}}},
                                           LayoutCase{"BottomLeftCorner",
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {10, 10},
                                                      {100, 50},
                                                      {{{-190, -90}, {-190, -40}, {-90, -40}, {-90, -90}}}},
                                           LayoutCase{"TopRightCorner",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {0, 0},
                                                      {100, 50},
                                                      {{{100, 50}, {100, 100}, {200, 100}, {200, 50}}}},
                                           LayoutCase{"TopBarStretchedAcross",
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, -10},
                                                      {-20, 60},
                                                      {{{-190, 30}, {-190, 90}, {190, 90}, {190, 30}}}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.Name); });

TEST_F(RectTransformTest, ARootIsTheScreenDividedByItsScaleFactor) {
    Screen::SetResolution(1080, 1920);
    // A root takes its size from the screen, so this size delta must have no effect.
    canvas->SetSizeDelta({5, 5});
    EXPECT_EQ(canvas->rect(), Rect(-540, -960, 1080, 1920));
    // 1080 / 2 = 540 and 1920 / 2 = 960, still centred, so the lower corner is at (-270, -480).
    canvas->SetRootScaleFactor(2.0f);
    EXPECT_EQ(canvas->rect(), Rect(-270, -480, 540, 960));
    // The screen size is divided by this factor, so zero is refused with an error and the previous
    // 2 stays in force.
    canvas->SetRootScaleFactor(0.0f);
    EXPECT_EQ(canvas->rootScaleFactor(), 2.0f);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "root scale factor"));
    EXPECT_TRUE(canvas->IsRoot());
}

TEST_F(RectTransformTest, TheLayoutFollowsTheScreenLive) {
    Ref<RectTransform> full = MakeRect("Full", canvas);
    full->SetAnchorMin({0, 0});
    full->SetAnchorMax({1, 1});
    full->SetSizeDelta({0, 0});
    // Nothing asks for a new layout between this change and the read below, so the rectangle must
    // reflect the current screen when it is read.
    Screen::SetResolution(800, 600);
    EXPECT_EQ(full->rect(), Rect(-400, -300, 800, 600));
    EXPECT_FALSE(full->IsRoot());
}

TEST_F(RectTransformTest, CornerOffsetsMoveOneCornerAndKeepTheOther) {
    Ref<RectTransform> form = MakeRect("Form", canvas);
    form->SetAnchorMin({0, 0});
    form->SetAnchorMax({1, 1});
    form->SetOffsetMin({0, 0});
    form->SetOffsetMax({0, 0});
    ExpectCorners(*form, {{{-200, -100}, {-200, 100}, {200, 100}, {200, -100}}});

    // offsetMax is measured from the upper anchor corner, so -64 lowers the top edge from 100 to
    // 36 while the bottom stays at -100.
    form->SetOffsetMax({0, -64});
    EXPECT_EQ(form->offsetMax(), Vector2(0, -64));
    EXPECT_EQ(form->offsetMin(), Vector2(0, 0));
    ExpectCorners(*form, {{{-200, -100}, {-200, 36}, {200, 36}, {200, -100}}});

    // The parent form is now 136 high, with its top at 36. An offsetMax of +64 lets the child
    // reach past it, back to the canvas top at 36 + 64 = 100.
    Ref<RectTransform> background = MakeRect("BgImage", form);
    background->SetAnchorMin({0, 0});
    background->SetAnchorMax({1, 1});
    background->SetOffsetMin({0, 0});
    background->SetOffsetMax({0, 64});
    ExpectCorners(*background, {{{-200, -100}, {-200, 100}, {200, 100}, {200, -100}}});
}

TEST_F(RectTransformTest, SettingTheLocalPositionSetsTheAnchoredPosition) {
    Ref<RectTransform> rect = MakeRect("Rect", canvas);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    // The anchor is the canvas's bottom-left corner at (-200, -100), so local (-150, -50) lies
    // (50, 50) away from it. The z value has no place in the anchored position but must be kept.
    rect->SetLocalPosition({-150, -50, 3});
    EXPECT_EQ(rect->anchoredPosition(), Vector2(50, 50));
    EXPECT_EQ(rect->localPosition(), Vector3(-150, -50, 3));
    // The canvas is unscaled at the world origin, so world and local positions agree here, and the
    // origin is (200, 100) from the anchor.
    rect->SetPosition({0, 0, 0});
    EXPECT_EQ(rect->anchoredPosition(), Vector2(200, 100));
}

TEST_F(RectTransformTest, ParentScaleAndPositionCarryIntoWorldCorners) {
    canvas->SetLocalPosition({100, 0, 0});
    canvas->SetLocalScale({2, 2, 1});
    Ref<RectTransform> rect = MakeRect("Rect", canvas);
    rect->SetSizeDelta({10, 10});
    // The canvas scale doubles the size of 10 to 20 around the world centre (100, 0), giving x
    // from 90 to 110. The rectangle's own scale of 0.5 below brings it back to 10, around the same
    // centre.
    ExpectCorners(*rect, {{{90, -10}, {90, 10}, {110, 10}, {110, -10}}});
    rect->SetLocalScale({0.5f, 0.5f, 1});
    ExpectCorners(*rect, {{{95, -5}, {95, 5}, {105, 5}, {105, -5}}});
}

TEST_F(RectTransformTest, ACopyKeepsTheLayout) {
    Ref<RectTransform> rect = MakeRect("Rect", canvas);
    // The five pairs all differ, so a copy that mixed up two fields would be noticed.
    rect->SetAnchorMin({0.1f, 0.2f});
    rect->SetAnchorMax({0.3f, 0.4f});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({5, 6});
    rect->SetSizeDelta({7, 8});
    Ref<RectTransform> copy = Object::Instantiate(rect->gameObject(), canvas)->transform().As<RectTransform>();
    // A copy with a plain Transform would make the cast null, and the reads below would then go
    // through a null handle.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->anchorMin(), rect->anchorMin());
    EXPECT_EQ(copy->anchorMax(), rect->anchorMax());
    EXPECT_EQ(copy->pivot(), rect->pivot());
    EXPECT_EQ(copy->anchoredPosition(), rect->anchoredPosition());
    EXPECT_EQ(copy->sizeDelta(), rect->sizeDelta());
}

} // namespace
