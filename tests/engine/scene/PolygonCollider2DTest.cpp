/*
 * Checks point-in-polygon tests at two levels. The static function takes an outline and a point in
 * the same space, and the component first brings a world point into the space of its outline
 * through the object's transform and its own offset. The same U-shaped outline serves both,
 * because its notch tells a true polygon test from a bounding-box test.
 */
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/Transform.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A "U": a 300 x 300 square with a notch from (100, 100) to (200, 300) cut out of its top.
const std::vector<Vector2> UShape = {{0, 0},     {300, 0},   {300, 300}, {200, 300},
                                     {200, 100}, {100, 100}, {100, 300}, {0, 300}};

struct PointCase {
    const char* name;
    Vector2 point;
    bool inside;
};

class PolygonContainsTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(PolygonContainsTest, TheEvenOddRuleWithEdgesInside) {
    EXPECT_EQ(PolygonCollider2D::Contains(UShape, GetParam().point), GetParam().inside);
}

// A ray to the right from (50, 250) crosses the walls at x = 100, 200 and 300, an odd count, so it
// is inside. From (150, 200) it crosses only 200 and 300, so the notch is outside. Points on an
// edge or corner count as inside, including (150, 100) on the notch floor.
INSTANTIATE_TEST_SUITE_P(
    UShape, PolygonContainsTest,
    ::testing::Values(PointCase{"LeftArm", {50, 250}, true}, PointCase{"RightArm", {250, 250}, true},
                      PointCase{"Base", {150, 50}, true}, PointCase{"InTheNotch", {150, 200}, false},
                      PointCase{"LevelWithTheNotchFloor", {150, 100}, true},
                      PointCase{"OutsideToTheRight", {350, 150}, false}, PointCase{"Below", {150, -1}, false},
                      PointCase{"OnTheOuterEdge", {0, 150}, true}, PointCase{"OnACorner", {300, 300}, true},
                      PointCase{"OnTheNotchWall", {100, 200}, true}),
    engine::testing::NameField());

TEST(PolygonContains, FewerThanThreePointsHoldNothing) {
    EXPECT_FALSE(PolygonCollider2D::Contains({}, {0, 0}));
    // The point lies on the segment, yet the edge rule does not apply to an outline of two points.
    EXPECT_FALSE(PolygonCollider2D::Contains({{0, 0}, {10, 10}}, {5, 5}));
}

class PolygonColliderTest : public scene_test::SceneTest {};

TEST_F(PolygonColliderTest, WorldPointsAreTakenIntoTheObjectsPlaneWithTheOffset) {
    Ref<GameObject> object = Make("Button");
    object->transform()->SetLocalPosition({1000, 0, 0});
    object->transform()->SetLocalScale({2, 2, 1});
    Ref<PolygonCollider2D> collider = object->AddComponent<PolygonCollider2D>();
    collider->SetPoints(UShape);
    collider->SetOffset({-150, 0});

    // Local (50, 250) of the shape is world 1000 + 2 * (50 - 150), 2 * 250.
    EXPECT_TRUE(collider->OverlapPoint({800, 500}));
    // (1000 - 1000) / 2 + 150 = 150 and 400 / 2 = 200, which is inside the notch.
    EXPECT_FALSE(collider->OverlapPoint({1000, 400})); // the notch
    EXPECT_FALSE(collider->OverlapPoint({50, 250}));
}

TEST_F(PolygonColliderTest, ADisabledColliderHoldsNothing) {
    Ref<PolygonCollider2D> collider = Make("Button")->AddComponent<PolygonCollider2D>();
    collider->SetPoints(UShape);
    // Proves that the point is inside first, so the later miss can only come from disabling the
    // collider.
    ASSERT_TRUE(collider->OverlapPoint({50, 50}));
    collider->SetEnabled(false);
    EXPECT_FALSE(collider->OverlapPoint({50, 50}));
}

} // namespace
