/*
 * Checks an orthographic camera's conversions between screen, viewport and world space, the choice
 * of the main camera, and hit tests on rectangles. Expected values assume a screen of 1080 x 1920
 * pixels with its origin at the bottom left. Cameras look along positive z, and the z of a screen
 * point is its distance from the camera. The rectangle tests use the same canvas and button twice,
 * first with world units as pixels and then through a camera.
 */
#include "SceneTestSupport.h"

using namespace engine;

namespace {

class CameraTest : public scene_test::SceneTest {
protected:
    // The orthographic size is half the visible height in world units; the width follows from the
    // aspect ratio.
    Ref<Camera> MakeCamera(const char* name, const Vector3& position, float orthographicSize) {
        Ref<GameObject> object = Make(name);
        object->transform()->SetPosition(position);
        Ref<Camera> camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(orthographicSize);
        return camera;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, TheScreenCentreIsInFrontOfTheCamera) {
    Ref<Camera> camera = MakeCamera("Main", {1, 2, -10}, 5);
    // Depth 10 from a camera at z -10 lands on z 0. The view is 10 units high and 10 * 1080 / 1920
    // = 5.625 wide, so the bottom left corner checked next lies 2.8125 left of the centre and 5
    // below it.
    ExpectNear(camera->ScreenToWorldPoint({540, 960, 10}), {1, 2, 0});
    // 1920 pixels cover 10 units.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {1 - 2.8125f, 2 - 5, 0});
    // Five units above the camera's y of 2 is the top edge, pixel 1920; the depth is 5 - (-10) =
    // 15.
    ExpectNear(camera->WorldToScreenPoint({1, 7, 5}), {540, 1920, 15});
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_NEAR(camera->aspect(), 0.5625f, 1e-6f);
}

struct RoundTripCase {
    const char* Name;
    Vector3 Position;
    float Size;
    Rect Viewport;
    // Degrees around the z axis, the viewing direction.
    float Angle;
};

class RoundTripTable : public CameraTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripTable, ScreenAndWorldConversionsAreInverse) {
    const RoundTripCase& param = GetParam();
    Ref<Camera> camera = MakeCamera("Camera", param.Position, param.Size);
    camera->SetRect(param.Viewport);
    camera->transform()->SetEulerAngles({0, 0, param.Angle});
    // Two opposite corners and a point off the centre, each at its own depth. For the half
    // viewport, x = 0 lies outside the camera's area, so the conversions must not clamp.
    for (const Vector3& screen : {Vector3(0, 0, 1), Vector3(1080, 1920, 20), Vector3(123.5f, 777, 3)}) {
        // The tolerance is wider in pixels because a small world error is magnified: at size 2,
        // 1920 pixels cover 4 units, which is 480 pixels per unit.
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 1e-2f);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(camera->ScreenToWorldPoint(screen))),
                   camera->ScreenToWorldPoint(screen), 1e-3f);
    }
}

// Viewports are given as fractions of the screen, so {0.5, 0, 0.5, 1} is its right half. A size of
// 960 makes one world unit equal one pixel.
INSTANTIATE_TEST_SUITE_P(Cameras, RoundTripTable,
                         ::testing::Values(RoundTripCase{"AtTheOrigin", {0, 0, -10}, 5, {0, 0, 1, 1}, 0},
                                           RoundTripCase{"Moved", {-3, 40, -1}, 960, {0, 0, 1, 1}, 0},
                                           RoundTripCase{"HalfViewport", {0, 0, -10}, 2, {0.5f, 0, 0.5f, 1}, 0},
                                           RoundTripCase{"Turned", {2, 2, -5}, 5, {0, 0, 1, 1}, 30}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    Ref<Camera> ui = MakeCamera("UICamera", {0, 0, -10}, 5);
    // An enabled camera without the tag does not qualify.
    EXPECT_FALSE(Camera::main());

    Ref<Camera> first = MakeCamera("First", {0, 0, -10}, 5);
    first->gameObject()->SetTag("MainCamera");
    Ref<Camera> second = MakeCamera("Second", {0, 0, -10}, 5);
    second->gameObject()->SetTag("MainCamera");
    EXPECT_TRUE(Camera::main() == first);

    // Disabling the first camera is enough to pass the role to the next tagged one.
    first->SetEnabled(false);
    EXPECT_TRUE(Camera::main() == second);
    Object::DestroyImmediate(second->gameObject());
    EXPECT_FALSE(Camera::main());
    // The disabled camera is missing from this list as well, and the destroyed one is gone at
    // once, which leaves the untagged camera.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_TRUE(Camera::allCameras().front() == ui);
}

TEST_F(CameraTest, ARayLeavesTheNearPlaneAlongTheView) {
    Ref<Camera> camera = MakeCamera("Camera", {0, 0, -10}, 5);
    const Ray ray = camera->ScreenPointToRay({540, 960, 0});
    // The ray starts on the near plane and not at the camera's own position.
    ExpectNear(ray.origin, {0, 0, -10 + camera->nearClipPlane()});
    ExpectNear(ray.direction, {0, 0, 1});
}

// A root canvas of 1080 x 1920 units and a 200 x 100 button in its centre moved 100 up.
class RectangleConversionTest : public CameraTest {
protected:
    RectangleConversionTest() {
        canvas = Make("Canvas")->AddComponent<RectTransform>();
        button = GameObject::Create("Button", canvas)->AddComponent<RectTransform>();
        button->SetSizeDelta({200, 100});
        button->SetAnchoredPosition({0, 100});
    }

    Ref<RectTransform> canvas;
    Ref<RectTransform> button;
};

TEST_F(RectangleConversionTest, WithoutACameraWorldUnitsArePixels) {
    // Puts the canvas centre on the screen centre, so that without a camera world coordinates and
    // pixels coincide.
    canvas->SetPosition({540, 960, 0});
    Vector2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(canvas, {0, 0}, nullptr, local));
    EXPECT_EQ(local, Vector2(-540, -960));
    // The button's centre is at (540, 1060), so this point lies 100 to the right of it, at the
    // button's edge.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(button, {640, 1060}, nullptr, local));
    EXPECT_EQ(local, Vector2(100, 0));
    EXPECT_TRUE(RectangleContainsScreenPoint(button, {540, 1100}, nullptr));
    // The button spans 1010 to 1110 in y, and the upper edge itself counts as outside.
    EXPECT_FALSE(RectangleContainsScreenPoint(button, {540, 1110}, nullptr));
    EXPECT_EQ(WorldToScreenPoint(nullptr, {3, 4, 5}), Vector2(3, 4));
}

TEST_F(RectangleConversionTest, ThroughACameraTheScreenPointMeetsTheRectanglesPlane) {
    // The canvas shrunk to 10.8 x 19.2 world units, exactly what the camera sees.
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    // Shows 19.2 units over 1920 pixels, so a pixel is 0.01 units and matches one unit of the
    // scaled canvas.
    Ref<Camera> camera = MakeCamera("UICamera", {0, 0, -100}, 9.6f);

    Vector3 world;
    ASSERT_TRUE(ScreenPointToWorldPointInRectangle(canvas, {1080, 1920}, camera, world));
    ExpectNear(world, {5.4f, 9.6f, 0});
    Vector2 local;
    // The screen centre meets the canvas centre. The button sits 100 canvas units higher, so in
    // its own space the point is at y = -100, unscaled.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(button, {540, 960}, camera, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-2f);
    EXPECT_NEAR(local.y, -100.0f, 1e-2f);
    // The button's left edge is at pixel 540 - 100 = 440; the two points lie 5 pixels to either
    // side of it.
    EXPECT_TRUE(RectangleContainsScreenPoint(button, {445, 1020}, camera));
    EXPECT_FALSE(RectangleContainsScreenPoint(button, {435, 1020}, camera));
    const Vector2 screen = WorldToScreenPoint(camera, button->position());
    EXPECT_NEAR(screen.x, 540.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 1060.0f, 1e-2f);
}

TEST_F(RectangleConversionTest, APlaneBehindTheCameraIsMissed) {
    // Placed at z 10 and looking towards positive z, so the canvas at z 0 is behind it.
    Ref<Camera> camera = MakeCamera("UICamera", {0, 0, 10}, 960);
    // Starts away from zero to show that a miss overwrites the output with zero.
    Vector2 local{1, 1};
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(canvas, {540, 960}, camera, local));
    EXPECT_EQ(local, Vector2::zero());
    EXPECT_FALSE(RectangleContainsScreenPoint(canvas, {540, 960}, camera));
    // A null rectangle is reported as a miss too.
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(nullptr, {540, 960}, nullptr, local));
}

} // namespace
