/*
 * Checks how Transform combines local position, rotation and scale with those of its parent, and
 * how it works backwards from world values to local ones. Objects come from Make, supplied by the
 * SceneTest base, and are placed under a parent at creation or later through SetParent. Expected
 * values are worked out by hand from scale, then rotation, then translation.
 */
#include "SceneTestSupport.h"

using namespace engine;

namespace {

class TransformTest : public scene_test::SceneTest {};

// Compares with a tolerance because a rotation goes through sines and cosines, which leave small
// rounding errors even at 90 degrees.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct WorldCase {
    const char* Name;
    Vector3 ParentPosition;
    float ParentAngle;
    Vector3 ParentScale;
    Vector3 ChildLocal;
    Vector3 ChildWorld;
};

class WorldTable : public TransformTest, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(WorldTable, AChildsWorldPositionCombinesItsParents) {
    const WorldCase& param = GetParam();
    Ref<GameObject> parent = Make("Parent");
    parent->transform()->SetLocalPosition(param.ParentPosition);
    parent->transform()->SetLocalEulerAngles({0, 0, param.ParentAngle});
    parent->transform()->SetLocalScale(param.ParentScale);
    Ref<Transform> child = Make("Child", parent)->transform();
    child->SetLocalPosition(param.ChildLocal);

    ExpectNear(child->position(), param.ChildWorld);
    // Runs through the child's own full transform and back, so an inverse that undid the steps in
    // the wrong order would show in the AllTogether case.
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({3, -4, 5})), {3, -4, 5});

    // Setting a world position has to solve for the local one. In AllTogether, (7, 8, 9) less the
    // parent's (10, 0, 0) is (-3, 8, 9), turned back by 90 degrees is (8, 3, 9), and divided by
    // the scale is (4, 1.5, 9).
    child->SetPosition({7, 8, 9});
    ExpectNear(child->position(), {7, 8, 9});
}

// AllTogether fixes the order of the steps: (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0)
// and then moved to (10, 2, 0).
INSTANTIATE_TEST_SUITE_P(Cases, WorldTable,
                         ::testing::Values(WorldCase{"Translated", {10, 20, 30}, 0, {1, 1, 1}, {1, 2, 3}, {11, 22, 33}},
                                           WorldCase{"Scaled", {0, 0, 0}, 0, {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
                                           WorldCase{"Rotated", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
                                           WorldCase{"AllTogether", {10, 0, 0}, 90, {2, 2, 1}, {1, 0, 0}, {10, 2, 0}}),
                         [](const ::testing::TestParamInfo<WorldCase>& info) { return std::string(info.param.Name); });

TEST_F(TransformTest, WorldAnglesAndScaleAddUpTheHierarchy) {
    Ref<Transform> parent = Make("Parent")->transform();
    parent->SetLocalEulerAngles({0, 0, 300});
    parent->SetLocalScale({2, 2, 2});
    Ref<Transform> child = Make("Child", parent->gameObject())->transform();
    child->SetLocalEulerAngles({10, 20, 90});
    child->SetLocalScale({0.5f, 3, 1});

    // 300 + 90 gives 390, which the world angle reports wrapped to 30.
    EXPECT_NEAR(child->eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(child->eulerAngles().x, 10.0f);
    EXPECT_EQ(child->lossyScale(), Vector3(1, 6, 2));

    // The local angle becomes 45 - 300 = -255 and is read back without wrapping, whereas the world
    // angle is 45 again.
    child->SetEulerAngles({0, 0, 45});
    EXPECT_NEAR(child->localEulerAngles().z, -255.0f, 1e-3f);
    EXPECT_NEAR(child->eulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldValuesOrTheLocalOnes) {
    Ref<Transform> target = Make("Target")->transform();
    target->SetLocalPosition({100, 0, 0});
    target->SetLocalEulerAngles({0, 0, 90});
    target->SetLocalScale({2, 2, 1});

    Ref<Transform> kept = Make("Kept")->transform();
    kept->SetLocalPosition({5, 5, 0});
    // With true the world values are kept, so the local ones must change: the position becomes
    // (2.5, 47.5, 0), the angle -90 or its equivalent, and the scale (0.5, 0.5, 1).
    kept->SetParent(target, true);
    ExpectNear(kept->position(), {5, 5, 0});
    EXPECT_NEAR(kept->eulerAngles().z, 0.0f, 1e-3f);
    ExpectNear(kept->lossyScale(), {1, 1, 1});

    Ref<Transform> local = Make("Local")->transform();
    local->SetLocalPosition({5, 5, 0});
    // With false the local values stay and the object moves in the world: (5, 5) doubles to (10,
    // 10), turns to (-10, 10) and shifts by 100 to (90, 10).
    local->SetParent(target, false);
    EXPECT_EQ(local->localPosition(), Vector3(5, 5, 0));
    ExpectNear(local->position(), {90, 10, 0});
}

TEST_F(TransformTest, LocalRotationReadsBackAsEulerAngles) {
    Ref<Transform> t = Make("T")->transform();
    t->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    EXPECT_NEAR(t->localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_TRUE(t->localRotation() == Quaternion::Euler(0, 0, 30));
    t->SetLocalEulerAngles({0, 0, 90});
    // A quarter turn about z carries right onto the old up and up onto the old left, while
    // forward, the axis of the turn, stays put.
    ExpectNear(t->right(), {0, 1, 0});
    ExpectNear(t->up(), {-1, 0, 0});
    ExpectNear(t->forward(), {0, 0, 1});
}

} // namespace
