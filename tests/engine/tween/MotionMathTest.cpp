/*
 * Checks the numeric helpers behind motion: spline paths, keyed curves, damped approach and random
 * points in a disc. Curves and damping are driven by tables of cases, the spline and the disc by
 * direct calls. Damping is stepped frame by frame, with the caller holding the velocity between
 * calls, so its rules are asserted at each step as well as at the end. The disc test depends on
 * the shared Random state and seeds it itself.
 */
#include "engine/tween/MotionMath.h"
#include "engine/base/Random.h"
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using engine::tween::AnimationCurve;

namespace {

TEST(CatmullRom, PassesThroughEachPointAndHandlesShortLists) {
    const std::vector<Vector3> points = {
        {0.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f}, {4.0f, 1.0f, 2.0f}, {5.0f, 5.0f, 0.0f}};
    // The parameter runs from 0 to 1 over the whole list. Four points make three equal segments,
    // so point i lies at i / 3.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 at = tween::CatmullRom(points, static_cast<float>(i) / 3.0f);
        EXPECT_NEAR(at.x, points[i].x, 1e-5f) << "point " << i;
        EXPECT_NEAR(at.y, points[i].y, 1e-5f) << "point " << i;
        EXPECT_NEAR(at.z, points[i].z, 1e-5f) << "point " << i;
    }
    // An empty list gives the zero vector and a single point gives itself at any parameter, so
    // callers need no special case for short paths.
    EXPECT_EQ(tween::CatmullRom({}, 0.5f), Vector3::zero());
    EXPECT_EQ(tween::CatmullRom({{2.0f, 2.0f, 2.0f}}, 0.5f), Vector3(2.0f, 2.0f, 2.0f));
    // Two points give the straight line between them.
    EXPECT_EQ(tween::CatmullRom({{0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 0.0f}}, 0.5f), Vector3(1.0f, 2.0f, 0.0f));
}

struct CurveCase {
    const char* Name;
    AnimationCurve Curve;
    std::vector<std::pair<float, float>> Samples; // (time, value)
};

class CurveTable : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTable, EvaluatesBetweenAndHoldsOutsideTheKeys) {
    const CurveCase& c = GetParam();
    for (const auto& [time, expected] : c.Samples)
        EXPECT_NEAR(c.Curve.Evaluate(time), expected, 1e-5f) << "at " << time;
}

// EaseInOut follows 3t² - 2t³: at 0.1 that is 0.03 - 0.002 = 0.028. ThreeKeysWithTangents lists
// its keys out of time order, so the curve has to sort them. At 0.5 the leaving slope 4 of the key
// at 0 adds 0.125 * 4 = 0.5 to the halfway value 1, giving 1.5. Outside the keys the nearest end
// value holds, and a curve without keys is 0 everywhere.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveTable,
    ::testing::Values(
        CurveCase{"Empty", AnimationCurve(), {{0.0f, 0.0f}, {3.0f, 0.0f}}},
        CurveCase{"Linear",
                  AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f),
                  {{-1.0f, 0.0f}, {0.5f, 1.0f}, {1.5f, 3.0f}, {5.0f, 4.0f}}},
        CurveCase{"EaseInOut",
                  AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
                  {{0.1f, 0.028f}, {0.5f, 0.5f}, {0.9f, 0.972f}}},
        CurveCase{"ThreeKeysWithTangents",
                  AnimationCurve({{1.0f, 2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 4.0f}, {2.0f, 0.0f, 0.0f, 0.0f}}),
                  {{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 2.0f}, {1.5f, 1.0f}, {2.0f, 0.0f}}}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.Name); });

TEST(AnimationCurveKeys, AKeyAtATakenTimeReplacesIt) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // AddKey returns the index of the key in time order. Replacing the key at 1.0 gives index 1
    // and adds nothing; the new key at 0.5 then takes index 1 and pushes the other to 2, which
    // leaves three keys.
    EXPECT_EQ(curve.AddKey({1.0f, 3.0f, 0.0f, 0.0f}), 1);
    EXPECT_EQ(curve.AddKey({0.5f, 9.0f, 0.0f, 0.0f}), 1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.Evaluate(0.5f), 9.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 3.0f);
}

struct DampCase {
    const char* Name;
    float Start, Target, SmoothTime, MaxSpeed;
};

class SmoothDampTable : public ::testing::TestWithParam<DampCase> {};

TEST_P(SmoothDampTable, ApproachesTheTargetWithoutPassingIt) {
    const DampCase& c = GetParam();
    const float dt = 1.0f / 60.0f;
    float value = c.Start;
    float velocity = 0.0f;
    Vector2 point(c.Start, -c.Start);
    // Each form needs its own velocity, because SmoothDamp updates it in place and reads it again
    // on the next frame.
    Vector2 pointVelocity;
    // Along a slanted unit direction, so that the distance is the scalar case's and a per-axis cap would be faster.
    const Vector3 direction(0.6f, 0.0f, -0.8f);
    // The direction has length 1 (0.36 + 0.64), so the distance to cover in space equals that of
    // the scalar case.
    const Vector3 spaceTarget = direction * c.Target;
    Vector3 space = direction * c.Start;
    Vector3 spaceVelocity;
    const bool rising = c.Target > c.Start;
    // 600 frames are ten seconds. CappedSpeed needs at least five for its 5 units at 1 per second,
    // and the two-axis point, with a distance of about 7.07, needs at least seven.
    for (int frame = 0; frame < 600; ++frame) {
        const float before = value;
        value = tween::SmoothDamp(value, c.Target, velocity, c.SmoothTime, c.MaxSpeed, dt);
        point = tween::SmoothDamp(point, Vector2(c.Target, -c.Target), pointVelocity, c.SmoothTime, c.MaxSpeed, dt);
        const Vector3 spaceBefore = space;
        space = tween::SmoothDamp(space, spaceTarget, spaceVelocity, c.SmoothTime, c.MaxSpeed, dt);
        // The speed limit holds for the whole step, not per axis.
        ASSERT_LE((space - spaceBefore).magnitude(), c.MaxSpeed * dt * 1.001f + 1e-5f) << "frame " << frame;
        // The side that counts as past the target depends on the direction of travel, hence the
        // two comparisons.
        ASSERT_TRUE(rising ? value <= c.Target : value >= c.Target) << "frame " << frame;
        // The factor and the small constant absorb float rounding in the difference of two
        // positions.
        ASSERT_LE(std::fabs(value - before), c.MaxSpeed * dt * 1.001f + 1e-6f) << "frame " << frame;
    }
    EXPECT_NEAR(value, c.Target, 1e-3f);
    EXPECT_NEAR(point.x, c.Target, 1e-3f);
    EXPECT_NEAR(point.y, -c.Target, 1e-3f);
    EXPECT_NEAR((space - spaceTarget).magnitude(), 0.0f, 2e-3f);
    // The velocity left over from the loop is passed in on purpose: a step of zero length must
    // return the current value whatever the velocity or the target.
    EXPECT_EQ(tween::SmoothDamp(3.0f, 5.0f, velocity, 0.3f, 10.0f, 0.0f), 3.0f) << "no time, no move";
}

// A speed of 1e9 is far above anything these distances reach, so the cap matters in CappedSpeed
// alone.
INSTANTIATE_TEST_SUITE_P(Damping, SmoothDampTable,
                         ::testing::Values(DampCase{"Up", 0.0f, 10.0f, 0.3f, 1e9f},
                                           DampCase{"Down", 10.0f, -2.0f, 0.1f, 1e9f},
                                           DampCase{"CappedSpeed", 0.0f, 5.0f, 0.2f, 1.0f}),
                         [](const ::testing::TestParamInfo<DampCase>& info) { return std::string(info.param.Name); });

TEST(InsideUnitCircle, DrawsSeededPointsInsideTheDisc) {
    Random::Seed(7);
    std::vector<Vector2> first;
    // The upper bound on the radius would also pass if all the points sat at the centre, so at
    // least one of the 500 must lie beyond half the radius.
    bool outerHalf = false;
    for (int i = 0; i < 500; ++i) {
        first.push_back(tween::InsideUnitCircle());
        EXPECT_LE(first.back().sqrMagnitude(), 1.0f + 1e-5f);
        outerHalf = outerHalf || first.back().magnitude() > 0.5f;
    }
    EXPECT_TRUE(outerHalf);
    // The same seed must replay the same points exactly, which holds as long as InsideUnitCircle
    // takes its randomness from Random and nowhere else.
    Random::Seed(7);
    for (const Vector2& point : first)
        ASSERT_EQ(tween::InsideUnitCircle(), point);
}

} // namespace
