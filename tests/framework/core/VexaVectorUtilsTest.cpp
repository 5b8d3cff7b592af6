/*
 * Checks geometry helpers against results worked out by hand, with tolerances where floating point
 * rounding can enter. Segments, circles and intercepts run as parameterised suites whose case
 * structs hold both input and expected output. The camera tests share a fixture that builds a
 * world and a tagged main camera, so that points can be converted between screen and world.
 */
#include "framework/core/VexaVectorUtils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "framework/core/VexaMath.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vector2;
using engine::Vector3;

// The tolerance applies to each component, not to the distance. A mismatch is reported at the
// lines in here, not at the caller, so the case name is what identifies it.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The status is 1 when P lies beyond B, -1 when it lies before A, and 0 in between or when A
// equals B. The offset leads from P to the nearest point: (2, 1) plus (-1, -1) gives B at (1, 0).
struct SegmentCase {
    std::string name;
    Vector3 P;
    Vector3 A;
    Vector3 B;
    int status;
    Vector3 offset;
};

class SegmentTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentTest, OffsetToTheNearestPointOfTheSegment) {
    const auto& c = GetParam();
    Vector3 offset;
    EXPECT_EQ(VexaVectorUtils::PointToSegment(c.P, c.A, c.B, offset), c.status);
    ExpectNear(offset, c.offset);
    // The two-argument form takes P and B relative to A. Moving all the points by -A leaves the
    // offset unchanged, so both forms must agree.
    ExpectNear(VexaVectorUtils::PointToSegment(c.P - c.A, c.B - c.A), c.offset);
}

INSTANTIATE_TEST_SUITE_P(
    VexaVectorUtils, SegmentTest,
    ::testing::Values(SegmentCase{"beyond B", {2, 1, 0}, {0, 0, 0}, {1, 0, 0}, 1, {-1, -1, 0}},
                      SegmentCase{"over the middle", {0.5f, 1, 0}, {0, 0, 0}, {1, 0, 0}, 0, {0, -1, 0}},
                      SegmentCase{"before A", {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, -1, {1, 0, 0}},
                      SegmentCase{"degenerate segment", {3, 4, 0}, {1, 1, 0}, {1, 1, 0}, 0, {-2, -3, 0}}),
    engine::testing::NameField{});

// The size is the full width and height of a rectangle centred on the origin, so {4, 2} reaches 2
// to each side and 1 up and down.
struct OverlapCase {
    std::string name;
    Vector2 size;
    Vector2 centre;
    float radius;
    bool overlaps;
};

class CircleRectTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(CircleRectTest, CircleAgainstARectangleAtTheOrigin) {
    const auto& c = GetParam();
    EXPECT_EQ(VexaVectorUtils::CircleAndRectOverlap(c.size, c.centre, c.radius), c.overlaps);
}

// Near the corner the distance to the corner point decides: from (1.5, 1.5) to (1, 1) it is about
// 0.707, which a radius of 0.8 reaches and 0.7 does not.
INSTANTIATE_TEST_SUITE_P(VexaVectorUtils, CircleRectTest,
                         ::testing::Values(OverlapCase{"centre inside", {4, 2}, {0, 0}, 0.1f, true},
                                           OverlapCase{"above the long side", {4, 2}, {1, 1.9f}, 1, true},
                                           OverlapCase{"clear of the long side", {4, 2}, {1, 2.1f}, 1, false},
                                           OverlapCase{"on the x axis past the end", {4, 2}, {2.9f, 0}, 1, true},
                                           OverlapCase{"on the x axis clear", {4, 2}, {3.1f, 0}, 1, false},
                                           OverlapCase{"near the corner", {2, 2}, {1.5f, 1.5f}, 0.8f, true},
                                           OverlapCase{"off the corner", {2, 2}, {1.5f, 1.5f}, 0.7f, false}),
                         engine::testing::NameField{});

TEST(VexaVectorUtils, RectanglesOverlapOnlyWhenTheirInteriorsMeet) {
    // The half widths add up to 2, exactly the distance between the centres. The rectangles share
    // an edge, and that does not count as overlap.
    EXPECT_FALSE(VexaVectorUtils::RectOverlap({2, 2}, {2, 0}, {2, 2}));
    EXPECT_TRUE(VexaVectorUtils::RectOverlap({2, 2}, {1.9f, 0}, {2, 2}));
    EXPECT_FALSE(VexaVectorUtils::RectOverlap({2, 2}, {0, -2}, {2, 2}));
    EXPECT_TRUE(VexaVectorUtils::RectOverlap({2, 2}, {-1, 1}, {1, 1}));
}

// The count is the number of meeting points, from 0 to 2. Each point is where the target will be
// at that moment, and an output with no solution is zero.
struct InterceptCase {
    std::string name;
    Vector3 target;
    Vector3 interceptor;
    Vector3 velocity;
    float speed;
    int count;
    Vector3 closePoint;
    Vector3 farPoint;
};

class InterceptTest : public ::testing::TestWithParam<InterceptCase> {};

TEST_P(InterceptTest, MeetingPointsOfAMovingTarget) {
    const auto& c = GetParam();
    // Starting from 9 shows that the call writes both outputs itself, even when it finds no
    // meeting point.
    Vector3 closePoint{9, 9, 9};
    Vector3 farPoint{9, 9, 9};
    EXPECT_EQ(VexaVectorUtils::PredictionIntercept(c.target, c.interceptor, c.velocity, c.speed, closePoint, farPoint),
              c.count);
    ExpectNear(closePoint, c.closePoint, 1e-3f);
    ExpectNear(farPoint, c.farPoint, 1e-3f);
    Vector3 point;
    // The form with a single point reports just whether there is a meeting; the point it returns
    // is not compared here.
    EXPECT_EQ(VexaVectorUtils::PredictionIntercept(c.target, c.interceptor, c.velocity, c.speed, point), c.count > 0);
}

// With equal speeds at most one solution remains: head on, 10 - t = t gives t = 5. For the faster
// interceptor the equation has a second root at t = -4/3, which lies in the past and is not
// counted. Out of reach, the distance sqrt(100 + 4t²) stays larger than the t the interceptor can
// cover.
INSTANTIATE_TEST_SUITE_P(
    VexaVectorUtils, InterceptTest,
    ::testing::Values(
        InterceptCase{"equal speeds head on", {0, 0, 0}, {10, 0, 0}, {1, 0, 0}, 1, 1, {5, 0, 0}, {0, 0, 0}},
        InterceptCase{"equal speeds running away", {0, 0, 0}, {-10, 0, 0}, {1, 0, 0}, 1, 0, {0, 0, 0}, {0, 0, 0}},
        InterceptCase{"standing target", {3, 4, 0}, {0, 0, 0}, {0, 0, 0}, 2, 1, {3, 4, 0}, {0, 0, 0}},
        InterceptCase{"no interceptor speed", {3, 4, 0}, {0, 0, 0}, {1, 0, 0}, 0, 0, {0, 0, 0}, {0, 0, 0}},
        // |(4 + t) - 0| = 2t on the x axis: the faster interceptor meets it once, at t = 4.
        InterceptCase{"faster interceptor behind", {4, 0, 0}, {0, 0, 0}, {1, 0, 0}, 2, 1, {8, 0, 0}, {0, 0, 0}},
        // |4 - 2t| = t: met on the way at t = 4/3 and again at t = 4, once the target has passed.
        InterceptCase{"slower interceptor ahead", {0, 0, 0}, {4, 0, 0}, {2, 0, 0}, 1, 2, {8.0f / 3, 0, 0}, {8, 0, 0}},
        InterceptCase{"slower interceptor out of reach", {0, 0, 0}, {0, 10, 0}, {2, 0, 0}, 1, 0, {0, 0, 0}, {0, 0, 0}}),
    engine::testing::NameField{});

TEST(VexaVectorUtils, TangentPointsOfACircle) {
    Vector2 left;
    Vector2 right;
    // The tangent points lie at x = 1/2 and y = ±sqrt(1 - 1/4). Left and right are as seen from
    // the outside point looking at the circle's centre, so left has the negative y.
    ASSERT_TRUE(VexaVectorUtils::TangencyPoint(1, {2, 0}, left, right));
    EXPECT_NEAR(left.x, 0.5f, 1e-5f);
    EXPECT_NEAR(left.y, -std::sqrt(0.75f), 1e-5f);
    EXPECT_NEAR(right.y, std::sqrt(0.75f), 1e-5f);
    EXPECT_NEAR(VexaVectorUtils::TangencyPoint(1, {2, 0}, false).y, right.y, 1e-6f);
    // A point inside the circle has no tangent. The outputs are still overwritten, with NaN, so a
    // caller must check the result before using them.
    EXPECT_FALSE(VexaVectorUtils::TangencyPoint(2, {1, 0}, left, right));
    EXPECT_TRUE(std::isnan(left.x) || std::isnan(left.y));
}

TEST(VexaVectorUtils, SmallVectorHelpers) {
    // The angle is in degrees, counted from the x axis towards y.
    const Vector2 up = VexaVectorUtils::AngleToVector(90);
    EXPECT_NEAR(up.x, 0, 1e-6f);
    EXPECT_NEAR(up.y, 1, 1e-6f);
    ExpectNear(VexaVectorUtils::IgnoreY({1, 2, 3}), {1, 0, 3});
    Vector3 v{4, 5, 6};
    // This form changes its argument in place, while IgnoreY above returns a new vector.
    VexaVectorUtils::IgnoreYNonAlloc(v);
    ExpectNear(v, {4, 0, 6});
    // The three-argument form keeps the quirk of not adding the plane point back.
    ExpectNear(VexaVectorUtils::LineOnPlane({0, 2, 0}, {0, 1, 0}, {0, 5, 0}), {0, 4, 0});
    ExpectNear(VexaVectorUtils::LineOnPlane({0, 3, 0}, {0, 1, 0}, {0, 1, 0}, {0, 2, 0}), {0, 4, 0});
}

// A main camera at (0, 0, -10) seeing 10 units of the 1080 x 1920 screen from bottom to top.
class CameraSpaceTest : public ::testing::Test {
protected:
    CameraSpaceTest() {
        auto eye = engine::GameObject::Create("Main");
        // The tag is there for the calls that pass no camera, such as IsInView with just a point.
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
    }

    // Declared before camera, so the world exists when the constructor body creates objects and is
    // destroyed after the camera reference is released.
    engine::testing::World world;
    engine::Ref<engine::Camera> camera;
};

TEST_F(CameraSpaceTest, PointsInViewAreOnScreenAndInFront) {
    EXPECT_TRUE(VexaCameraUtils::IsInView({0, 0, 0}));
    // The view ends at y = 5, between this point and the next. The later cases are a point behind
    // the camera at z = -10 and a null camera, which gives false.
    EXPECT_TRUE(VexaCameraUtils::IsInView({0, 4.9f, 0}, camera));
    EXPECT_FALSE(VexaCameraUtils::IsInView({0, 5.1f, 0}, camera));
    EXPECT_FALSE(VexaCameraUtils::IsInView({0, 0, -20}, camera));
    EXPECT_FALSE(VexaCameraUtils::IsInView({0, 0, 0}, nullptr));
}

TEST_F(CameraSpaceTest, ScreenAndWorldPointsConvertThroughTheCamera) {
    const Vector2 centre = VexaVectorUtils::WorldPointToScreenPoint(camera, {0, 0, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 960, 1e-3f);
    // A depth of 10 from the camera at z = -10 lands on the plane z = 0, and the top pixel row,
    // 1920, is y = 5.
    ExpectNear(VexaVectorUtils::ScreenPointToWorldPoint(camera, {540, 1920}, 10), {0, 5, 0}, 1e-3f);
    ExpectNear(VexaMath::GetWorldPos({540, 0, 0}), {0, -5, 0}, 1e-3f);
}

TEST_F(CameraSpaceTest, RectanglesOverlapByTheirWorldCorners) {
    auto canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
    // With both anchors at the parent's centre, the size delta is the rectangle's own size and
    // does not depend on the canvas.
    auto MakeRect = [&canvas](const char* name, Vector2 position, Vector2 size) {
        auto rect = engine::GameObject::Create(name, canvas)->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    };
    auto a = MakeRect("A", {0, 0}, {2, 2});
    EXPECT_TRUE(VexaVectorUtils::IsRectTransformOverlap(a, MakeRect("B", {1.5f, 1.5f}, {2, 2})));
    // A ends at x = 1 where C begins, so touching edges do not count here either.
    EXPECT_FALSE(VexaVectorUtils::IsRectTransformOverlap(a, MakeRect("C", {2, 0}, {2, 2})));
    EXPECT_FALSE(VexaVectorUtils::IsRectTransformOverlap(a, MakeRect("D", {0, 3}, {2, 2})));
}

} // namespace
