/*
 * Pins down the numeric behaviour of the scene's value types and scalar helpers: where equality
 * stops, what gets clamped, which edges belong to a rectangle and how rotations combine. Single
 * facts are plain tests, while colour conversion and Euler angles run over parameterised tables
 * whose case names are built from the values. Vector checks with EXPECT_EQ go through the tolerant
 * operator==, so small rounding errors do not fail them.
 */
#include "engine/scene/Math.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SceneMath, VectorsCompareWithinTheEngineTolerance) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    // These two bracket the tolerance: 5e-6 on both axes, about 7.1e-6 in length, still counts as
    // equal, while 1e-5 on one axis already does not.
    EXPECT_TRUE(Vector2(0, 0) == Vector2(5e-6f, 5e-6f));
    EXPECT_FALSE(Vector2(0, 0) == Vector2(1e-5f, 0));
}

TEST(SceneMath, NormalisingATinyVectorGivesZero) {
    // Dividing by the length 1e-6 would give (1, 0, 0); a vector this short becomes zero instead.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero());
}

TEST(SceneMath, VectorOperations) {
    EXPECT_FLOAT_EQ(Vector3::Distance({0, 0, 0}, {3, 4, 0}), 5.0f);
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), Vector3(10, 20, 30));
    // The unclamped form extrapolates to 0 + (10 - 0) * 2 = 20, where Lerp above holds t at 1 and
    // stops at the end point.
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2.0f), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), Vector3(0, 0, 1));
    // The dot product 10 over the squared length 25 gives 0.4, and 0.4 * 5 = 2. A zero axis would
    // mean dividing by zero, so it has to yield zero rather than NaN.
    EXPECT_EQ(Vector3::Project({2, 3, 0}, {5, 0, 0}), Vector3(2, 0, 0));
    EXPECT_EQ(Vector3::Project({2, 3, 0}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector2(1, 2) * 2.0f + Vector2(1, 1), Vector2(3, 5));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
}

struct ColorCase {
    Color In;
    Color32 Out;
};

class ColorTable : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorTable, FloatColoursBecomeBytesClampedAndRounded) {
    const Color32 out(GetParam().In);
    EXPECT_EQ(out, GetParam().Out);
}

// 0.25 * 255 = 63.75 becomes 64 and 0.75 * 255 = 191.25 becomes 191, so truncation would fail
// here. The 2 and -1 are clamped to 255 and 0.
INSTANTIATE_TEST_SUITE_P(Colours, ColorTable,
                         ::testing::Values(ColorCase{{1, 1, 1, 1}, {255, 255, 255, 255}},
                                           ColorCase{{0, 0, 0, 0}, {0, 0, 0, 0}},
                                           ColorCase{{2, -1, 0.2f, 0.8f}, {255, 0, 51, 204}},
                                           ColorCase{{0.25f, 0.5f, 0.75f, 1}, {64, 128, 191, 255}}),
                         [](const auto& info) {
                             // GoogleTest needs unique case names, so two cases with the same
                             // output bytes would clash.
                             const Color32& c = info.param.Out;
                             return "To_" + std::to_string(c.r) + "_" + std::to_string(c.g) + "_" +
                                    std::to_string(c.b) + "_" + std::to_string(c.a);
                         });

TEST(SceneMath, BytesBecomeFloatColours) {
    const Color color(Color32(17, 34, 51, 255));
    EXPECT_FLOAT_EQ(color.r, 17.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.b, 51.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.a, 1.0f);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(SceneMath, RectContainsItsMinimumEdgesButNotItsMaximumOnes) {
    // The arguments are position and size, so the rectangle spans x from 10 to 40 and y from 20 to
    // 60.
    const Rect rect(10, 20, 30, 40);
    EXPECT_TRUE(rect.Contains({10, 20}));
    EXPECT_TRUE(rect.Contains({39.9f, 59.9f}));
    EXPECT_FALSE(rect.Contains({40, 30}));
    EXPECT_FALSE(rect.Contains({20, 60}));
    EXPECT_EQ(rect.center(), Vector2(25, 40));
    EXPECT_TRUE(rect.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(rect.Overlaps(Rect(40, 20, 5, 5)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

class EulerTable : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerTable, EulerAnglesSurviveAQuaternion) {
    const Quaternion rotation = Quaternion::Euler(GetParam());
    // Rotations are compared instead of angles because different triples can mean the same
    // rotation: an input of -30 cannot come back as -30 within the range checked below.
    EXPECT_TRUE(Quaternion::Euler(rotation.eulerAngles()) == rotation);
    const Vector3 angles = rotation.eulerAngles();
    for (float angle : {angles.x, angles.y, angles.z}) {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerTable,
                         ::testing::Values(Vector3(0, 0, 0), Vector3(0, 0, 90), Vector3(0, 0, -30), Vector3(10, 20, 30),
                                           Vector3(-45, 170, 300), Vector3(90, 30, 0), Vector3(-90, 0, 45)),
                         [](const auto& info) {
                             // A minus sign is not allowed in a test name, so (0, 0, -30) becomes
                             // "Euler_0_0_minus30". The cast drops fractions, so angles that
                             // differ only in their fraction would share a name.
                             std::string name = "Euler";
                             for (const float angle : {info.param.x, info.param.y, info.param.z})
                                 name +=
                                     (angle < 0 ? "_minus" : "_") + std::to_string(static_cast<int>(std::abs(angle)));
                             return name;
                         });

TEST(SceneMath, QuaternionsRotatePointsAndCompose) {
    const Vector3 turned = Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0);
    EXPECT_EQ(turned, Vector3(0, 1, 0));
    EXPECT_TRUE(Quaternion::Euler(0, 0, 30) * Quaternion::Euler(0, 0, 60) == Quaternion::Euler(0, 0, 90));
    // The usual half-angle formula turns 360 degrees into w = -1, which is the identity rotation
    // with its sign flipped, and equality must still hold.
    EXPECT_TRUE(Quaternion::identity() == Quaternion::Euler(0, 0, 360));
    EXPECT_NEAR(Quaternion::Euler(0, 0, 90).eulerAngles().z, 90.0f, 1e-3f);
}

TEST(SceneMath, ApproximatelyScalesWithTheMagnitude) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    // Half a unit apart is close enough at a million, while 0.001 apart is too far at 1.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FLOAT_EQ(Lerp(2, 4, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Clamp01(-3), 0.0f);
}

} // namespace
