/*
 * Checks that World gives a test a repeatable engine and clears up after itself. Several tests
 * open a World in an inner scope, change files or global engine state there, and look at what
 * remains once the scope ends or a second World starts. The expected frame counts follow from a
 * step of 1/60 second. The last test uses the WorldTest fixture instead, which brings framework
 * components without the test asking for them.
 */
#include "engine/testing/World.h"
#include "engine/testing/WorldTest.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/runtime/FrameLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using engine::testing::World;

TEST(World, PointsTheDataFolderAtAFreshTemporaryFolderAndRemovesIt) {
    // Declared outside the scope so that the path can still be checked after the World is gone.
    std::filesystem::path folder;
    {
        World world;
        folder = world.DataPath();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        EXPECT_EQ(engine::Application::PersistentDataPath(), folder.string());
        EXPECT_EQ(engine::Application::ContentRoot(), (World::SourceDir() / "content").string());
        // Leaves a file behind, so the clean-up has to remove a folder that is not empty.
        std::ofstream(folder / "left.txt") << "x";
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// A build folder outside the source tree runs its tools and tests from a working folder with no content above it.
TEST(World, FindsTheContentOfTheConfiguredSourceFolderFromAnyWorkingFolder) {
    const auto elsewhere = std::filesystem::temp_directory_path() / ("vexa-world-cwd-" + std::to_string(::getpid()));
    std::filesystem::create_directories(elsewhere);
    const auto workingFolder = std::filesystem::current_path();
    const char* fromEnvironment = std::getenv("VEXA_SOURCE_DIR");
    // Copied at once, because changing the environment can invalidate the pointer from getenv.
    // From here on the pointer only tells whether the variable was set.
    const std::string savedEnvironment = fromEnvironment ? fromEnvironment : "";
    unsetenv("VEXA_SOURCE_DIR");
    std::filesystem::current_path(elsewhere);
    {
        World world;
        EXPECT_EQ(World::SourceDir(), std::filesystem::path(VEXA_SOURCE_DIR));
        EXPECT_TRUE(std::filesystem::exists(world.ContentRoot() / "Config" / "FirstScene.json")) << world.ContentRoot();
    }
    // Leaves the temporary folder before it is deleted; until this line it is the working folder
    // of the whole test process.
    std::filesystem::current_path(workingFolder);
    if (fromEnvironment)
        setenv("VEXA_SOURCE_DIR", savedEnvironment.c_str(), 1);
    std::filesystem::remove_all(elsewhere);
}

TEST(World, KeepsAGivenDataFolderForTheNextWorld) {
    const auto folder = std::filesystem::temp_directory_path() / ("vexa-world-kept-" + std::to_string(::getpid()));
    // With the parent folder gone, the first World has to create both levels of the path.
    std::filesystem::remove_all(folder);
    {
        World first(engine::testing::WorldOptions{.DataPath = folder / "data"});
        EXPECT_EQ(engine::Application::PersistentDataPath(), (folder / "data").string());
        EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
        std::ofstream(folder / "data" / "kept.txt") << "x";
    }
    {
        World second(engine::testing::WorldOptions{.DataPath = folder / "data"});
        EXPECT_TRUE(std::filesystem::exists(folder / "data" / "kept.txt"));
    }
    // Also holds after the second World ends: a folder named in the options is not removed, unlike
    // the default temporary one.
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "kept.txt"));
    std::filesystem::remove_all(folder);
}

TEST(World, FakesTheClockAndSeedsTheGenerator) {
    std::vector<int> first;
    {
        World world;
        EXPECT_EQ(engine::Clock::UtcNow(), engine::DateTime(2024, 1, 15, 8, 0, 0, engine::DateTimeKind::Utc));
        for (int i = 0; i < 5; ++i)
            first.push_back(engine::Random::Range(0, 1000));
    }
    // Starts after the first World has ended, so equal numbers show that the generator is seeded
    // again for each World.
    World again;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(engine::Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
}

TEST(World, StepsFramesAndRunsUntilAPredicateHolds) {
    World world;
    world.RunFor(1.0f);
    EXPECT_EQ(engine::Time::FrameCount(), 60);
    int frames = 0;
    EXPECT_TRUE(world.RunUntil([&] { return ++frames == 10; }));
    // The predicate is asked before each step, so its tenth call comes after nine frames: 60 + 9 =
    // 69.
    EXPECT_EQ(engine::Time::FrameCount(), 69);
    // A predicate that never holds uses up the limit of 0.5 s, which is 30 more frames, and the
    // result is false.
    EXPECT_FALSE(world.RunUntil([] { return false; }, 0.5f));
    EXPECT_EQ(engine::Time::FrameCount(), 99);
}

TEST(World, RunForAdvancesWhileTheGameIsPaused) {
    World world;
    engine::Time::SetTimeScale(0.0f);
    // The length counts in unscaled time: 0.5 s gives 30 frames even at a time scale of 0.
    world.RunFor(0.5f);
    EXPECT_EQ(engine::Time::FrameCount(), 30);
}

TEST(World, RunsEveryResetRegisteredDuringItOnceWhenItEnds) {
    // Static, so the lambda can reach it without a capture and it outlives both Worlds.
    static int resets = 0;
    {
        World world;
        engine::RegisterReset([] { ++resets; });
        EXPECT_EQ(resets, 0);
    }
    EXPECT_EQ(resets, 1);
    { World world; }
    // Still 1 after another World, so a reset is dropped once it has run.
    EXPECT_EQ(resets, 1);
}

TEST(World, LeavesNothingOfTheFrameworkToTheNextWorld) {
    {
        World world({.CreateComponents = true});
        EXPECT_EQ(engine::appfw::Framework::Count(), 19u);
        engine::Time::SetTimeScale(0.5f);
    }
    World next;
    // Default options create no components, so a count above zero here could only come from the
    // World before.
    EXPECT_EQ(engine::appfw::Framework::Count(), 0u);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::Time::FrameCount(), 0);
}

TEST(World, CapturesTheLog) {
    World world;
    engine::Log::Warning("captured warning");
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "captured warning"));
}

class WorldFixture : public engine::testing::WorldTest {};

TEST_F(WorldFixture, HasTheFrameworkComponentsRegistered) {
    EXPECT_NE(engine::appfw::Framework::Get<engine::appfw::EventComponent>(), nullptr);
    EXPECT_NE(engine::appfw::Framework::Get<engine::appfw::ConfigComponent>(), nullptr);
}

} // namespace
