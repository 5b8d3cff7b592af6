/*
 * Checks how nested canvases arrive at a sorting order, where a root canvas lies in the world in
 * overlay and camera mode, and which scale factor a CanvasScaler gives its canvas. Two tables of
 * cases drive the sorting and scaling tests, while the placement tests read world corners through
 * a shared helper. The overlay and camera expectations rest on a starting screen of 1080 by 1920
 * pixels, which comes from the base fixture. Scaler results are read from the scaler and from the
 * canvas, which covers both the calculation and the hand-over.
 */
#include "UiTestSupport.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"

#include <array>
#include <cmath>

using namespace engine;

namespace {

// One row of the sorting table. The orders given for Middle and Inner are what is stored on them;
// the Expected fields are what they end up with once inheritance is applied.
struct SortingCase {
    const char* Name;
    int RootOrder;
    bool MiddleOverrides;
    int MiddleOrder;
    bool MiddleEnabled;
    bool InnerOverrides;
    int InnerOrder;
    int ExpectedMiddle;
    int ExpectedInner;
};

class CanvasSortingTable : public ui_test::UiTest, public ::testing::WithParamInterface<SortingCase> {};

// Root -> Middle -> Inner, each with a canvas.
TEST_P(CanvasSortingTable, NestedCanvasesTakeTheirParentsOrderUnlessTheyOverride) {
    const SortingCase& c = GetParam();
    Ref<Canvas> root = MakeCanvas("Root", c.RootOrder);
    Ref<Canvas> middle = MakeCanvas("Middle", c.MiddleOrder, root->gameObject(), c.MiddleOverrides);
    Ref<Canvas> inner = MakeCanvas("Inner", c.InnerOrder, middle->gameObject(), c.InnerOverrides);
    // Disabled only after Inner has been attached, so Inner has to find its order past a parent
    // that was enabled when it was created.
    middle->SetEnabled(c.MiddleEnabled);

    EXPECT_EQ(root->sortingOrder(), c.RootOrder);
    // With orders 5, 9 and 3 and no overrides, Middle and Inner both report 5. If only Middle
    // overrides, it reports 9 and Inner inherits that 9 rather than the root's 5.
    EXPECT_EQ(middle->sortingOrder(), c.ExpectedMiddle);
    EXPECT_EQ(inner->sortingOrder(), c.ExpectedInner);
    // The stored order survives even while an inherited one is in effect, so turning the override
    // on later needs no second call to set it.
    EXPECT_EQ(inner->ownSortingOrder(), c.InnerOrder);
    EXPECT_EQ(inner->rootCanvas(), root);
    EXPECT_TRUE(root->isRootCanvas());
    EXPECT_FALSE(inner->isRootCanvas());
}

// In the last row Middle is disabled but overriding: it still reports its own 9, while Inner skips
// it and takes 5 from Root.
INSTANTIATE_TEST_SUITE_P(Canvas, CanvasSortingTable,
                         ::testing::Values(SortingCase{"NothingOverrides", 5, false, 9, true, false, 3, 5, 5},
                                           SortingCase{"MiddleOverrides", 5, true, 9, true, false, 3, 9, 9},
                                           SortingCase{"InnerOverrides", 5, false, 9, true, true, 3, 5, 3},
                                           SortingCase{"BothOverride", 5, true, 9, true, true, -2, 9, -2},
                                           SortingCase{"DisabledMiddleIsSkipped", 5, true, 9, false, false, 3, 9, 5}),
                         [](const ::testing::TestParamInfo<SortingCase>& info) {
                             // GoogleTest accepts only letters and digits here and needs each name
                             // to be unique within the suite, so keep spaces and punctuation out
                             // of the Name fields.
                             return std::string(info.param.Name);
                         });

class CanvasPlacementTest : public ui_test::UiTest {
protected:
    // Index 0 is the lower left corner and index 2 the upper right one; the tests compare just
    // these two, which fix an upright rectangle.
    static std::array<Vector3, 4> Corners(const Ref<Canvas>& canvas) {
        std::array<Vector3, 4> corners;
        canvas->GetComponent<RectTransform>()->GetWorldCorners(corners);
        return corners;
    }
};

TEST_F(CanvasPlacementTest, AnOverlayCanvasCoversTheScreenInPixelsAtAnyScaleFactor) {
    Ref<Canvas> canvas = MakeCanvas("Root");
    canvas->SetScaleFactor(2.0f);

    // The rectangle is measured in canvas units, 1080 / 2 by 1920 / 2, while the world corners
    // below stay in pixels. The scale of the canvas makes up the difference.
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().size(), Vector2(540.0f, 960.0f));
    const std::array<Vector3, 4> corners = Corners(canvas);
    EXPECT_EQ(corners[0], Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(corners[2], Vector3(1080.0f, 1920.0f, 0.0f));
}

TEST_F(CanvasPlacementTest, ACameraCanvasCoversTheCamerasViewAtItsPlaneDistance) {
    Ref<GameObject> eye = GameObject::Create("UICamera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    Ref<Camera> camera = eye->AddComponent<Camera>();
    Ref<Canvas> canvas = MakeCanvas("Root");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);

    // The view is 10 units high, so a pixel is 10 / 1920 units and half of the 1080 pixel width is
    // 540 * 10 / 1920 = 2.8125. The plane lies at z = 90, which is 100 units in front of the
    // camera at -10.
    const float halfWidth = 540.0f * 10.0f / 1920.0f;
    const std::array<Vector3, 4> corners = Corners(canvas);
    EXPECT_EQ(corners[0], Vector3(-halfWidth, -5.0f, 90.0f));
    EXPECT_EQ(corners[2], Vector3(halfWidth, 5.0f, 90.0f));
    EXPECT_EQ(canvas->eventCamera(), camera);
}

TEST_F(CanvasPlacementTest, ARootCanvasFollowsAScreenChangeAfterTheNextFrame) {
    Ref<Canvas> canvas = MakeCanvas("Root");
    Screen::SetResolution(1920, 1080);
    // The new resolution is expected on the canvas once a frame has run; the test makes no claim
    // about the corners before this call.
    Step();

    EXPECT_EQ(Corners(canvas)[2], Vector3(1920.0f, 1080.0f, 0.0f));
}

// One row of the scaler table. MatchWidthOrHeight runs from 0, where the width ratio alone counts,
// to 1, where the height ratio alone counts.
struct ScalerCase {
    const char* Name;
    int ScreenWidth;
    int ScreenHeight;
    CanvasScaler::ScaleMode Mode;
    CanvasScaler::ScreenMatchMode Match;
    Vector2 Reference;
    float MatchWidthOrHeight;
    float Expected;
};

class CanvasScalerTable : public ui_test::UiTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTable, TheScaleFactorFollowsTheScreen) {
    const ScalerCase& c = GetParam();
    Screen::SetResolution(c.ScreenWidth, c.ScreenHeight);
    // The physical size case expects 2.0 at this density, which makes 96 dots per inch the density
    // for a factor of 1.
    Screen::SetDpi(192.0f);
    Ref<Canvas> canvas = MakeCanvas("Root");
    Ref<CanvasScaler> scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(c.Mode);
    scaler->SetScreenMatchMode(c.Match);
    scaler->SetReferenceResolution(c.Reference);
    scaler->SetMatchWidthOrHeight(c.MatchWidthOrHeight);
    // Set in each case, although only ConstantPixelSize expects 1.5 back. The other rows therefore
    // also show that their modes ignore this value.
    scaler->SetScaleFactor(1.5f);

    EXPECT_NEAR(scaler->ComputeScaleFactor(), c.Expected, 1e-4f);
    EXPECT_NEAR(canvas->scaleFactor(), c.Expected, 1e-4f);
    // A larger factor leaves fewer canvas units across the same screen: 1080 / 1.5 = 720. The
    // tolerance is wider than above because the widths are hundreds of units, not values near 1.
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->rect().width, c.ScreenWidth / c.Expected, 1e-2f);
}

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

// Against a reference of 1080 by 960 the width ratio is 1 and the height ratio is 2. Halfway
// between them the blend is made on logarithms, 2 ^ (0.5 * 0 + 0.5 * 1) = 1.4142, where a linear
// blend would give 1.5. With the reference equal to the screen both ratios are 1, so a match of
// 0.3 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasScalerTable,
    ::testing::Values(
        ScalerCase{"ConstantPixelSize",
                   1080,
                   1920,
                   Mode::ConstantPixelSize,
                   Match::MatchWidthOrHeight,
                   {1080, 1920},
                   0.0f,
                   1.5f},
        ScalerCase{"SameAsReference",
                   1080,
                   1920,
                   Mode::ScaleWithScreenSize,
                   Match::MatchWidthOrHeight,
                   {1080, 1920},
                   0.3f,
                   1.0f},
        ScalerCase{
            "MatchWidth", 1080, 1920, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, {1080, 960}, 0.0f, 1.0f},
        ScalerCase{
            "MatchHeight", 1080, 1920, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, {1080, 960}, 1.0f, 2.0f},
        ScalerCase{"HalfwayBlendsLogarithmically",
                   1080,
                   1920,
                   Mode::ScaleWithScreenSize,
                   Match::MatchWidthOrHeight,
                   {1080, 960},
                   0.5f,
                   1.41421356f},
        ScalerCase{"ExpandTakesTheSmallerRatio",
                   1080,
                   1920,
                   Mode::ScaleWithScreenSize,
                   Match::Expand,
                   {1080, 960},
                   0.0f,
                   1.0f},
        ScalerCase{
            "ShrinkTakesTheLargerRatio", 1080, 1920, Mode::ScaleWithScreenSize, Match::Shrink, {1080, 960}, 0.0f, 2.0f},
        ScalerCase{"ConstantPhysicalSize",
                   1080,
                   1920,
                   Mode::ConstantPhysicalSize,
                   Match::MatchWidthOrHeight,
                   {1080, 1920},
                   0.0f,
                   2.0f}),
    [](const ::testing::TestParamInfo<ScalerCase>& info) { return std::string(info.param.Name); });

TEST_F(CanvasPlacementTest, ADisabledScalerGivesTheCanvasBackAFactorOfOne) {
    Ref<Canvas> canvas = MakeCanvas("Root");
    Ref<CanvasScaler> scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(3.0f);
    // Stops the test if the scaler never reached the canvas, since the final check for 1 would
    // then prove nothing.
    ASSERT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);

    scaler->SetEnabled(false);

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

} // namespace
