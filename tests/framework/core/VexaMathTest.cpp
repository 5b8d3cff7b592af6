/*
 * Checks how text becomes a double or a float, running the same tables under the invariant and the
 * German culture to show that the culture has no influence. The throwing forms report bad text
 * with FormatException, while the Try forms return false and set the result to 0.
 */
#include "framework/core/VexaMath.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MathParseCase {
    const char* text;
    double expected;
    bool fails;
};

const std::vector<MathParseCase>& InvariantCases() {
    static const std::vector<MathParseCase> cases = {
        {"1,234.5", 1234.5, false},
        {"(5)", -5, false},
        {" 12.25 ", 12.25, false},
        {"5-", -5, false},
        {"-1.5e3", -1500, false},
        {"\u00A410", 10, false},
        {"12", 12, false},
        {"1,5", 15, false},
        {"abc", 0, true},
        {"1.2.3", 0, true},
        {"", 0, true},
    };
    return cases;
}

// Every device reads the same: the current culture plays no part.
TEST(VexaMath, DoubleNumberParsesInvariantlyOnEveryDevice) {
    for (const char* culture : {"", "de-DE"}) {
        engine::CultureScope scope(culture);
        for (const MathParseCase& c : InvariantCases()) {
            SCOPED_TRACE(std::string(c.text) + " in '" + culture + "'");
            if (c.fails) {
                EXPECT_THROW(VexaMath::DoubleNumber(c.text), engine::FormatException);
                EXPECT_THROW(VexaMath::FloatNumber(c.text), engine::FormatException);
            } else {
                EXPECT_DOUBLE_EQ(VexaMath::DoubleNumber(c.text), c.expected);
                EXPECT_FLOAT_EQ(VexaMath::FloatNumber(c.text), static_cast<float>(c.expected));
            }
        }
    }
}

struct TryCase {
    const char* text;
    bool ok;
    double value;
};

TEST(VexaMath, TryDoubleNumberRefusesWholeNumberTexts) {
    // A text needs a decimal point or an exponent to be accepted here: "12" and "1,000" are
    // refused, "12.0" and "1,000.5" pass.
    const std::vector<TryCase> cases = {
        {"12", false, 0},  {"12.0", true, 12}, {"1e3", true, 1000}, {"2E-1", true, 0.2},       {"x.y", false, 0},
        {".5", true, 0.5}, {"", false, 0},     {"1,000", false, 0}, {"1,000.5", true, 1000.5},
    };
    engine::CultureScope scope("de-DE");
    for (const TryCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at -1 so that a 0 after a refusal proves the result was written.
        double result = -1;
        EXPECT_EQ(VexaMath::TryDoubleNumber(c.text, result), c.ok);
        EXPECT_DOUBLE_EQ(result, c.value);
    }
}

TEST(VexaMath, TryFloatNumberAcceptsWholeNumbers) {
    // Unlike the double form above, a plain "12" is accepted.
    const std::vector<TryCase> cases = {
        {"12", true, 12}, {"12.5", true, 12.5}, {"(2)", true, -2}, {"x", false, 0}, {"", false, 0},
    };
    engine::CultureScope scope("de-DE");
    for (const TryCase& c : cases) {
        SCOPED_TRACE(c.text);
        float result = -1;
        EXPECT_EQ(VexaMath::TryFloatNumber(c.text, result), c.ok);
        EXPECT_FLOAT_EQ(result, static_cast<float>(c.value));
    }
}

} // namespace
