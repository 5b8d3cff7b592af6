/*
 * Looks up localized strings by key and checks how their numbered placeholders are filled. The
 * fixture adds three raw strings, and the tests compare the exact text answered and the warnings
 * in the world's log. A string that cannot be formatted still answers text, so callers get no
 * exception.
 */
#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Culture.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::appfw::LocalizationComponent;

class LocalizationGetStringTest : public ::testing::Test {
protected:
    LocalizationGetStringTest() {
        localization->AddRawString("Coins", "{0:N0} coins");
        localization->AddRawString("Pair", "{0} and {1}");
        // Doubled braces stand for literal ones, so with 7 the outer pairs become { and }, the
        // inner {0} becomes 7, and the result is {7}.
        localization->AddRawString("Braces", "{{{0}}}");
    }

    engine::testing::World world;
    std::shared_ptr<LocalizationComponent> localization = std::make_shared<LocalizationComponent>();
};

TEST_F(LocalizationGetStringTest, FormatsInTheCurrentCulture) {
    EXPECT_EQ(localization->GetString("Coins", 1234567), "1,234,567 coins");
    engine::CultureScope german("de-DE");
    EXPECT_EQ(localization->GetString("Coins", 1234567), "1.234.567 coins");
}

TEST_F(LocalizationGetStringTest, TakesTheArgumentsAsAList) {
    const std::vector<engine::FormatArg> args{std::string("salt"), std::string("pepper")};
    EXPECT_EQ(localization->GetString("Pair", args), "salt and pepper");
    EXPECT_EQ(localization->GetString("Braces", 7), "{7}");
}

// The missing key is visible in the answer itself, which is why no warning is expected here.
TEST_F(LocalizationGetStringTest, AnAbsentKeyAnswersTheNoKeyText) {
    EXPECT_EQ(localization->GetString("Absent", 1), "<NoKey>Absent");
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LocalizationGetStringTest, AStringThatDoesNotFitItsArgumentsIsAnsweredUnformattedWithAWarning) {
    EXPECT_EQ(localization->GetString("Pair", 1), "{0} and {1}");
    localization->AddRawString("Broken", "{0");
    // Pair lacks a value for {1} and Broken has no closing brace; each adds one warning, giving
    // the 2 below.
    EXPECT_EQ(localization->GetString("Broken", 1), "{0");
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "Can not format string '{0} and {1}' of key 'Pair'"));
}

TEST_F(LocalizationGetStringTest, WithoutArgumentsTheStringIsNotFormatted) {
    EXPECT_EQ(localization->GetString("Braces"), "{{{0}}}");
}

} // namespace
