/*
 * Checks weighted and uniform random draws, distance and angle helpers, and a calculator that
 * turns a growing success chance into an expected number of attempts. Weighted choice is tested
 * from two sides: seeded draws are counted into a histogram and compared with expected shares,
 * while other cases pass the draw in as an argument so that exact boundary values can be hit. The
 * calculator is driven through its text inputs, and its results are read back from its fields and
 * from the captured log.
 */
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/LogCapture.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Random.h"
#include "framework/core/VexaGrowChanceExpectationCalculater.h"
#include "framework/core/VexaListPool.h"
#include "framework/core/VexaMath.h"
#include "framework/core/VexaMathUtils.h"
#include "framework/core/VexaWeightRandomUtility.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// For a share of 0.5 the standard deviation over 4000 draws is about 0.008, so the 0.04 tolerance
// used below is roughly five deviations wide. Lowering this number means widening that tolerance.
constexpr int Draws = 4000;

// How often each index comes out of `draw` in Draws seeded draws.
template <class Draw> std::map<int, int> Histogram(Draw draw) {
    // Reseeding on each call makes a histogram repeatable, whatever other tests drew before it.
    engine::Random::Seed(20261229);
    // An index that never comes out gets no entry at all, and the tests rely on that absence.
    std::map<int, int> counts;
    for (int i = 0; i < Draws; ++i)
        ++counts[draw()];
    return counts;
}

// One weight list and the full set of indexes it may yield, where -1 means that nothing could be
// chosen.
struct IntWeightCase {
    std::string name;
    std::vector<int> weights;
    // Each index that may come out, with its expected share of the draws.
    std::map<int, double> shares;
};

class IntWeightTest : public ::testing::TestWithParam<IntWeightCase> {};

TEST_P(IntWeightTest, IndexesComeOutInProportionToTheirWeights) {
    const auto& c = GetParam();
    const auto counts = Histogram([&] { return VexaMath::WeightRandom(c.weights); });
    // The index sets are compared exactly because a share check alone would let a forbidden index
    // through: 0.04 of 4000 draws is 160 hits.
    std::set<int> seen;
    for (const auto& [index, count] : counts)
        seen.insert(index);
    std::set<int> expected;
    for (const auto& [index, share] : c.shares)
        expected.insert(index);
    EXPECT_EQ(seen, expected);
    // The set comparison above does not end the test on a mismatch, so an index may be missing
    // here; it then counts as a share of 0.0 instead of making at() throw.
    for (const auto& [index, share] : c.shares)
        EXPECT_NEAR(counts.count(index) ? counts.at(index) / double(Draws) : 0.0, share, 0.04) << "index " << index;
}

// Shares are weight over total: {1, 3, 0} gives 1/4 and 3/4, and its last index must not appear.
// The two weights of 2000000000 add up to 4000000000, above the signed 32-bit limit of 2147483647,
// so a total kept in an int would overflow.
INSTANTIATE_TEST_SUITE_P(
    VexaMath, IntWeightTest,
    ::testing::Values(IntWeightCase{"all zero", {0, 0}, {{-1, 1.0}}}, IntWeightCase{"empty", {}, {{-1, 1.0}}},
                      IntWeightCase{"single weight", {5}, {{0, 1.0}}},
                      IntWeightCase{"zero in the middle", {2, 0, 2}, {{0, 0.5}, {2, 0.5}}},
                      IntWeightCase{"one three zero", {1, 3, 0}, {{0, 0.25}, {1, 0.75}}},
                      IntWeightCase{"leading zero", {0, 1}, {{1, 1.0}}},
                      IntWeightCase{"sum beyond 32 bits", {2000000000, 2000000000}, {{0, 0.5}, {1, 0.5}}}),
    engine::testing::NameField{});

// The weights total 2.0, so index 0 is due 0.5 / 2.0 = 0.25 of the draws. With indexes 1, 3 and -1
// ruled out, index 2 has to take the rest.
TEST(VexaMath, RealWeightsNeverChooseAZeroWeight) {
    const std::vector<float> weights{0.5f, 0.0f, 1.5f, 0.0f};
    const auto counts = Histogram([&] { return VexaMath::WeightRandom(weights); });
    EXPECT_EQ(counts.count(1), 0u);
    EXPECT_EQ(counts.count(3), 0u);
    EXPECT_EQ(counts.count(-1), 0u);
    EXPECT_NEAR(counts.at(0) / double(Draws), 0.25, 0.04);
    EXPECT_EQ(VexaMath::WeightRandom(std::vector<float>{0.0f, 0.0f}), -1);
    EXPECT_EQ(VexaMath::WeightRandom(std::vector<float>{}), -1);
}

// The draw is part of the case, so no seed is involved and the expected index is exact.
struct PickCase {
    std::string name;
    std::vector<float> weights;
    float draw;
    int index;
};

class RealPickTest : public ::testing::TestWithParam<PickCase> {};

// A draw equal to the total used to fall through every weight and answer -1.
TEST_P(RealPickTest, ADrawPicksTheIndexWhoseRunningSumPassesIt) {
    const auto& c = GetParam();
    EXPECT_EQ(VexaMath::WeightPick(c.weights, c.draw), c.index);
}

// For {1, 3} the running sums are 1 and 4. A draw of 0 is below 1 and gives index 0; a draw of 1
// does not pass the first sum and moves on to index 1. A draw at or just above the total falls
// back to the last positive weight, so {1, 3, 0} with 4 gives 1, not 2.
INSTANTIATE_TEST_SUITE_P(VexaMath, RealPickTest,
                         ::testing::Values(PickCase{"zero draw", {1.0f, 3.0f}, 0.0f, 0},
                                           PickCase{"inside the second", {1.0f, 3.0f}, 1.0f, 1},
                                           PickCase{"draw equal to the total", {1.0f, 3.0f}, 4.0f, 1},
                                           PickCase{"total with trailing zeros", {1.0f, 3.0f, 0.0f}, 4.0f, 1},
                                           PickCase{"rounding past the total", {0.1f, 0.2f, 0.3f}, 0.6000001f, 2},
                                           PickCase{"all zero", {0.0f, 0.0f}, 0.0f, -1}),
                         engine::testing::NameField{});

TEST(VexaMath, WeightFunctionsDrawThroughAPooledList) {
    // Carries an int and a float weight, so the selector's return type decides which kind of list
    // is needed.
    struct Item {
        int weight;
        float real;
    };
    // Only index 1 has a positive weight, so the answer is certain without a seed.
    const std::vector<Item> items{{0, 0.0f}, {4, 1.0f}, {0, 0.0f}};
    VexaListPool<int>::Recycle();
    VexaListPool<float>::Recycle();
    EXPECT_EQ(VexaMath::WeightRandom(items, [](const Item& item) { return item.weight; }), 1);
    EXPECT_EQ(VexaMath::WeightRandom(items, [](const Item& item) { return item.real; }), 1);
    EXPECT_EQ(VexaWeightRandomUtility::WeightRandomPI<Item>(items, [](const Item& item) { return item.weight; }), 1);
    // Two calls used int weights and one used float weights, yet both pools must report 1; an int
    // call leaving an extra list behind would show here.
    EXPECT_EQ(VexaListPool<int>::Count(), 1);
    EXPECT_EQ(VexaListPool<float>::Count(), 1);
}

TEST(VexaMath, UniformDrawsKeepTheirBounds) {
    engine::Random::Seed(7);
    // Equal bounds return that bound, and a single argument counts from 0 with the upper bound
    // left out, so 1 can only give 0.
    EXPECT_EQ(VexaMath::RandomRange(3, 3), 3);
    EXPECT_EQ(VexaMath::RandomRange(1), 0);
    std::set<int> integers;
    for (int i = 0; i < 200; ++i)
        integers.insert(VexaMathUtils::GetRandNumber(-2, 2));
    // The upper bound 2 is excluded. With four equally likely values, missing one in 200 draws is
    // practically impossible.
    EXPECT_EQ(integers, (std::set<int>{-2, -1, 0, 1}));
    for (int i = 0; i < 200; ++i) {
        const float value = VexaMath::RandomFloatRange(2.0f);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 2.0f);
    }
}

TEST(VexaMath, DistancesAndDirections) {
    EXPECT_FLOAT_EQ(VexaMath::Atan2({0, 0, 0}, {0, 1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(VexaMath::Atan2({0, 0, 0}, {-1, 0, 0}), 180.0f);
    // The angle is in degrees and runs from the first point to the second: (1, 1) to (1, 0) points
    // straight down, hence -90. Swapped arguments would give 90.
    EXPECT_FLOAT_EQ(VexaMath::Atan2({1, 1, 0}, {1, 0, 0}), -90.0f);
    EXPECT_FLOAT_EQ(VexaMath::Distance(std::vector<engine::Vector3>{{1, 2, 3}}), 0.0f);
    EXPECT_FLOAT_EQ(VexaMath::Distance(std::vector<engine::Vector3>{}), 0.0f);
    // The list is measured as a path, 5 + 2 = 7; the straight line between its ends would be about
    // 5.39. Fewer than two points have no segment and give 0.
    EXPECT_FLOAT_EQ(VexaMathUtils::Distance(std::vector<engine::Vector3>{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7.0f);
    EXPECT_FLOAT_EQ(VexaMathUtils::Distance({0, 0, 0}, {0, 0, -2}), 2.0f);
}

TEST(VexaMath, WorldPositionNeedsAMainCamera) {
    EXPECT_THROW(VexaMath::GetWorldPos({1, 1, 0}), engine::NullReferenceException);
}

TEST(VexaMathUtils, ExtremesOfASequence) {
    EXPECT_EQ(VexaMathUtils::GetMaxValue({3, -1, 7, 7}), 7);
    // The second argument, 100, exceeds each element and must not surface as the minimum. An empty
    // list throws even when that argument is given.
    EXPECT_EQ(VexaMathUtils::GetMinValue({3, -1, 7}, 100), -1);
    EXPECT_THROW(VexaMathUtils::GetMaxValue({}), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(VexaMathUtils::GetMinValue({}, 0), engine::ArgumentOutOfRangeException);
}

struct ExpectationCase {
    std::string name;
    const char* grow;
    const char* min;
    const char* max;
    std::uint32_t times;
    double expectation;
};

class ExpectationTest : public ::testing::TestWithParam<ExpectationCase> {};

// Sets only the text rates and the attempt limit; the numeric rates are left for
// CalculateExpectation to parse.
VexaGrowChanceExpectationCalculater Calculator(const char* grow, const char* min, const char* max,
                                               std::uint32_t times) {
    VexaGrowChanceExpectationCalculater calculator;
    calculator.SGrowRate = grow;
    calculator.SMinRate = min;
    calculator.SMaxRate = max;
    calculator.MaxCaculateTimes = times;
    return calculator;
}

TEST_P(ExpectationTest, SumsTheChanceOfEachFirstSuccess) {
    const auto& c = GetParam();
    engine::LogCapture logs;
    auto calculator = Calculator(c.grow, c.min, c.max, c.times);
    calculator.CalculateExpectation();
    EXPECT_NEAR(calculator.Expectation, c.expectation, 1e-12);
    // The text result follows the current culture, so the expected text is built with the same
    // one.
    EXPECT_EQ(calculator.SExpectation, engine::ToString(c.expectation, {}, engine::Culture::Current()));
    ASSERT_EQ(logs.Count(), 2u);
    EXPECT_EQ(logs.Messages()[0].Text, "Expected number of times:" + calculator.SExpectation);
    EXPECT_EQ(logs.Messages()[1].Text,
              "Expected probability:" + engine::ToString(1 / c.expectation, {}, engine::Culture::Current()));
}

// Each attempt adds its number times the chance that it is the first success. Starting at 0.5 and
// growing by 0.5, the second attempt is certain: 0.5 x 1 + 0.5 x 1 x 2 = 1.5. A maximum of 3
// changes nothing, as a chance stops at 1.
INSTANTIATE_TEST_SUITE_P(
    VexaGrowChanceExpectationCalculater, ExpectationTest,
    ::testing::Values(ExpectationCase{"reaches certainty on the second", "0.5", "0.5", "1", 10, 1.5},
                      ExpectationCase{"capped maximum above one", "0.5", "0.5", "3", 10, 1.5},
                      // 0.5, then 0.5 x 0.5 x 2, cut after two attempts.
                      ExpectationCase{"flat chance cut by the attempt count", "0", "0.5", "0.5", 2, 1.0},
                      ExpectationCase{"single attempt", "0.1", "0.25", "1", 1, 0.25}),
    engine::testing::NameField{});

TEST(VexaGrowChanceExpectationCalculater, ZeroAttemptsIsRefusedWithAnError) {
    engine::LogCapture logs;
    auto calculator = Calculator("0.5", "0.5", "1", 0);
    calculator.CalculateExpectation();
    EXPECT_EQ(calculator.Expectation, 0);
    EXPECT_EQ(calculator.SExpectation, "");
    ASSERT_EQ(logs.Count(), 1u);
    EXPECT_EQ(logs.Messages()[0].Level, engine::LogLevel::Error);
    EXPECT_NE(logs.Messages()[0].Text.find("MaxCaculateTimes is 0"), std::string::npos);
}

TEST(VexaGrowChanceExpectationCalculater, AnUnreadableRateStopsAtThatRate) {
    engine::LogCapture logs;
    auto calculator = Calculator("0.5", "half", "1", 3);
    // A marker value: finding 9 afterwards shows that parsing stopped at the minimum rate, before
    // the maximum was touched.
    calculator.MaxRate = 9;
    calculator.CalculateExpectation();
    EXPECT_EQ(calculator.GrowRate, 0.5);
    EXPECT_EQ(calculator.MinRate, 0);
    EXPECT_EQ(calculator.MaxRate, 9);
    EXPECT_EQ(calculator.Expectation, 0);
    EXPECT_EQ(logs.Count(), 0u);
}

} // namespace
