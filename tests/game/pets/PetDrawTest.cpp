#include "game/pets/PetDraw.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace {

struct DrawCase {
    const char* name;
    std::vector<float> weights;
    float u;
    int plain;
    int scaled;
};

std::ostream& operator<<(std::ostream& out, const DrawCase& c) {
    return out << c.name;
}

const DrawCase kDrawCases[] = {
    // Weights 0.2, 0.3, 0.4 (total 0.9): plain draws read them as probabilities, scaled ones as shares.
    DrawCase{"Zero", {0.2f, 0.3f, 0.4f}, 0.0f, 0, 0},
    DrawCase{"JustBelowFirstSum", {0.2f, 0.3f, 0.4f}, 0.1999f, 0, 0},
    // A running sum equal to u is not passed: plain u = 0.2 goes to the second row (scaled, 0.18 stays in the
    // first).
    DrawCase{"AtFirstSum", {0.2f, 0.3f, 0.4f}, 0.2f, 1, 0},
    DrawCase{"AtSecondSum", {0.2f, 0.3f, 0.4f}, 0.5f, 2, 1},
    // 0.9 * 0.6 = 0.54 lies in the third share.
    DrawCase{"ScaledThirdShare", {0.2f, 0.3f, 0.4f}, 0.6f, 2, 2},
    // Past the total the plain draw falls back on the last row.
    DrawCase{"PastTheTotal", {0.2f, 0.3f, 0.4f}, 0.95f, 2, 2},
    DrawCase{"One", {0.2f, 0.3f, 0.4f}, 1.0f, 2, 2},
    // Rows past a running sum of 1 are reached by plain draws only as the fallback.
    DrawCase{"PlainNeverReachesPastOne", {0.6f, 0.6f, 0.5f}, 0.99f, 1, 2},
    // Relative weights 2, 2, 4: the boundaries are at a quarter and at a half.
    DrawCase{"ScaledQuarterBoundary", {2.0f, 2.0f, 4.0f}, 0.25f, 0, 1},
    DrawCase{"ScaledHalfBoundary", {2.0f, 2.0f, 4.0f}, 0.5f, 0, 2},
    DrawCase{"ScaledJustBelowHalf", {2.0f, 2.0f, 4.0f}, 0.49f, 0, 1},
    // Zero-weight rows are never picked, except as the fallback.
    DrawCase{"ZeroWeightSkipped", {0.0f, 1.0f}, 0.0f, 1, 1},
    DrawCase{"AllZeroFallsToLast", {0.0f, 0.0f}, 0.5f, 1, 1},
    DrawCase{"SingleRow", {0.3f}, 0.9f, 0, 0},
    DrawCase{"Empty", {}, 0.5f, -1, -1},
};

class PetDrawCases : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PetDrawCases, PicksTheRowAtTheBoundary) {
    const auto& c = GetParam();
    EXPECT_EQ(PetDraw::Plain(c.weights, c.u), c.plain);
    EXPECT_EQ(PetDraw::Scaled(c.weights, c.u), c.scaled);
}

INSTANTIATE_TEST_SUITE_P(PetDraw, PetDrawCases, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PetDraw, ScaledSharesFollowTheWeights) {
    engine::Random::Seed(20261230);
    const std::vector<float> weights{2.0f, 2.0f, 4.0f};
    std::array<int, 3> counts{};
    constexpr int draws = 40000;
    for (int i = 0; i < draws; ++i)
        ++counts[PetDraw::Scaled(weights, engine::Random::Value())];
    EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(counts[1] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(counts[2] / double(draws), 0.50, 0.02);
}

} // namespace
