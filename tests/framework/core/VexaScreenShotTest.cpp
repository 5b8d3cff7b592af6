/*
 * Checks that a capture of the screen lands as a PNG in the persistent data folder at a multiple
 * of the screen size, and that file names can not lead out of a given folder. The capture cases
 * use a component on a small screen inside a test world; the name cases call a static helper and
 * need the world for its log.
 */
#include "framework/core/VexaScreenShot.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/testing/World.h"
#include "engine/video/VideoImage.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using engine::Ref;

namespace {

class ScreenShot : public ::testing::Test {
protected:
    ScreenShot() {
        // Runs after the member world has been constructed, since members are initialised before
        // the constructor body. The small size keeps the expected image sizes easy to work out.
        engine::Screen::SetResolution(8, 6);
        shot = engine::GameObject::Create("Shot")->AddComponent<VexaScreenShot>();
    }

    std::filesystem::path Data(const std::string& name) const {
        return std::filesystem::path(engine::Application::PersistentDataPath()) / name;
    }

    engine::testing::World world;
    Ref<VexaScreenShot> shot;
};

TEST_F(ScreenShot, WritesAPngOfTheScreenAtItsSizeFactor) {
    shot->Path = "shots/first";
    shot->SuperSize = 2;

    ASSERT_TRUE(shot->Shot());

    // The missing ending is added and written back to the component, so callers can read the final
    // name from Path.
    EXPECT_EQ(shot->Path, "shots/first.png");
    const auto image = engine::video::ScreenImage::LoadPng(Data("shots/first.png"));
    ASSERT_TRUE(image);
    // The size factor applies to both sides: 8 x 2 = 16 and 6 x 2 = 12.
    EXPECT_EQ(image->Width, 16);
    EXPECT_EQ(image->Height, 12);
    EXPECT_EQ(engine::Screen::width(), 8) << "the screen keeps its size";
}

TEST_F(ScreenShot, PathWithItsEndingIsKept) {
    shot->Path = "plain.png";
    ASSERT_TRUE(shot->Shot());
    EXPECT_EQ(shot->Path, "plain.png");
    EXPECT_TRUE(std::filesystem::exists(Data("plain.png")));
}

TEST_F(ScreenShot, EmptyPathOnlyLogs) {
    // Path has not been set, so no capture is made; the call reports false and logs an error
    // instead of throwing.
    EXPECT_FALSE(shot->Shot());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Path IsNullOrEmpty"));
}

struct NameCase {
    std::string name;
    std::string file;
    bool inside;
};

class ScreenShotNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ScreenShotNames, StayInsideTheirFolder) {
    engine::testing::World world;
    const auto file = VexaScreenShot::FileInside("/data/CacheImage", GetParam().file);
    EXPECT_EQ(file.has_value(), GetParam().inside);
    if (file) {
        // Searching at position 0 only makes this a prefix test, and the closing slash keeps a
        // sibling such as /data/CacheImage2 from matching.
        EXPECT_EQ(file->string().rfind("/data/CacheImage/", 0), 0u) << file->string();
    } else {
        EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "does not name a file inside"));
    }
}

// What counts is where the name ends up: a/../b.png returns to the folder and is accepted, while
// a/../../b.png ends one level above it. The dot names the folder itself and not a file, so it is
// refused like the empty name.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenShotNames,
                         ::testing::Values(NameCase{"Plain", "shot.png", true}, NameCase{"Nested", "a/b.png", true},
                                           NameCase{"ClimbsBackIn", "a/../b.png", true},
                                           NameCase{"ClimbsOut", "../b.png", false},
                                           NameCase{"ClimbsOutDeep", "a/../../b.png", false},
                                           NameCase{"Absolute", "/etc/b.png", false}, NameCase{"Empty", "", false},
                                           NameCase{"Dot", ".", false}),
                         engine::testing::NameField());

} // namespace
