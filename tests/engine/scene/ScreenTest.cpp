/*
 * Checks the static Screen settings and the conversion of ScreenOrientation to text and back.
 * Screen's state is shared by the whole process, so the fixture resets it around each test. The
 * name tests are parameterised on a plain pair of value and text and read no screen state, except
 * the refused-name test, which borrows the fixture.
 */
#include "engine/scene/Screen.h"

#include "engine/base/LogCapture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Resetting in the constructor protects a test from what ran earlier, and resetting in the
// destructor leaves the defaults for tests of other fixtures.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { Screen::Reset(); }
    ~ScreenTest() override { Screen::Reset(); }
};

TEST_F(ScreenTest, StartsAsAPortraitPhone) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    EXPECT_GT(Screen::dpi(), 0.0f);
}

TEST_F(ScreenTest, TheSafeAreaFollowsTheResolutionUntilSet) {
    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
    Screen::SetSafeArea(Rect(0, 0, 1920, 1000));
    // Once set, the safe area is neither recomputed nor clamped: it stays 1920 x 1000 although the
    // screen is now 800 x 600.
    Screen::SetResolution(800, 600);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1000));
}

TEST_F(ScreenTest, AnImpossibleResolutionIsLoggedAndIgnored) {
    LogCapture logs;
    Screen::SetResolution(0, 100);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "0 x 100"));
}

class OrientationNames : public ::testing::TestWithParam<std::pair<ScreenOrientation, const char*>> {};

TEST_P(OrientationNames, RoundTripThroughText) {
    EXPECT_STREQ(ToString(GetParam().first), GetParam().second);
    // Starting from AutoRotation means a parse that reports success without writing its output
    // fails in the first four cases.
    ScreenOrientation parsed = ScreenOrientation::AutoRotation;
    ASSERT_TRUE(TryParse(GetParam().second, parsed));
    EXPECT_EQ(parsed, GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(All, OrientationNames,
                         ::testing::Values(std::pair{ScreenOrientation::Portrait, "Portrait"},
                                           std::pair{ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
                                           std::pair{ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
                                           std::pair{ScreenOrientation::LandscapeRight, "LandscapeRight"},
                                           std::pair{ScreenOrientation::AutoRotation, "AutoRotation"}),
                         [](const auto& info) { return engine::testing::CaseName(info.param.second); });

TEST_F(ScreenTest, AnUnknownOrientationNameIsRefused) {
    // Starts from a value other than Portrait, so the last check shows that a refused parse leaves
    // the output as it was.
    ScreenOrientation parsed = ScreenOrientation::LandscapeLeft;
    EXPECT_FALSE(TryParse("Sideways", parsed));
    EXPECT_EQ(parsed, ScreenOrientation::LandscapeLeft);
}

} // namespace
