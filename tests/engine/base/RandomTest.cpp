/*
 * Checks the seeded generator behind Random: repeatable draws, the bounds of integer and real
 * ranges, and the unit interval. The generator is shared static state, so each test seeds it
 * first; the statistical checks then give the same outcome on every run of the same
 * implementation.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using engine::Random;

// Mixes the three kinds of draw because they share one sequence, so their order matters as well as
// their number. Integers below 1000 convert to float exactly, so nothing is lost in the
// comparison.
TEST(Random, SameSeedGivesTheSameDraws) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-1.0f, 1.0f));
            values.push_back(Random::Value());
        }
        return values;
    };
    Random::Seed(1234);
    const auto first = draw();
    Random::Seed(1234);
    EXPECT_EQ(draw(), first);
    Random::Seed(4321);
    EXPECT_NE(draw(), first);
}

// Equal or reversed bounds return Min instead of failing, even when Min is INT_MAX.
TEST(Random, IntegerRangeWithoutRoomAnswersMin) {
    struct Case {
        int Min, Max;
    };
    const std::vector<Case> cases = {{5, 5}, {5, 3}, {0, -1}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}};
    Random::Seed(7);
    for (const Case& c : cases)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Random::Range(c.Min, c.Max), c.Min) << c.Min << ".." << c.Max;
}

TEST(Random, IntegerRangeExcludesMax) {
    struct Case {
        int Min, Max;
    };
    const std::vector<Case> cases = {{0, 1}, {0, 3}, {-2, 2}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 2}};
    Random::Seed(99);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.Min, c.Max);
            ASSERT_GE(value, c.Min);
            ASSERT_LT(value, c.Max);
            seen.insert(value);
        }
        // Small ranges are covered completely.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(static_cast<long long>(c.Max) - c.Min)) << c.Min;
    }
}

// The width of this range is 2^32 - 1, which does not fit an int, so computing Max - Min in int
// would overflow. Seeing both signs shows that the draws are not stuck in one half.
TEST(Random, WidestIntegerRangeStaysInBounds) {
    Random::Seed(5);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const int value = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

// Unlike integer ranges, real ranges may include Max, and reversed bounds such as 2 and -2 span
// the same interval.
TEST(Random, RealRangeIsClosed) {
    struct Case {
        float Min, Max;
    };
    const std::vector<Case> cases = {{0.0f, 1.0f}, {-5.5f, 2.25f}, {3.0f, 3.0f}, {2.0f, -2.0f}, {1e30f, 3e38f}};
    Random::Seed(3);
    for (const Case& c : cases) {
        const float low = std::min(c.Min, c.Max), high = std::max(c.Min, c.Max);
        for (int i = 0; i < 1000; ++i) {
            const float value = Random::Range(c.Min, c.Max);
            ASSERT_GE(value, low) << c.Min << ".." << c.Max;
            ASSERT_LE(value, high) << c.Min << ".." << c.Max;
        }
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, ValueIsWithinUnitInterval) {
    Random::Seed(11);
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Staying in bounds would also hold for a constant, so these two lines require the draws to
    // reach close to both ends.
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}
