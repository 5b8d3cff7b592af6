/*
 * Checks that asking for a re-read of the remote config does no loading, but logs on the next
 * frame that nothing was loaded and how many entries the platform's cache holds.
 */
#include "game/shell/RemoteConfigManager.h"

#include "engine/testing/World.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaInstanceRegistry.h"
#include "framework/platform/PlatformComponentBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Adds nothing to its base; the test fills its cache directly instead of going through native
// callbacks.
class CachedPlatform : public PlatformComponentBase {};

class RemoteConfigManagerTest : public ::testing::Test {
protected:
    RemoteConfigManagerTest() { VexaInstanceRegistry::ResetAll(); }
    ~RemoteConfigManagerTest() override {
        // The platform is held statically, so it would reach the next test if it were not taken
        // out here.
        VexaGameEntryBase::SetPlatform(nullptr);
        VexaInstanceRegistry::ResetAll();
    }

    // The messages of the frame after the re-read was asked for.
    std::string ReReadLog() {
        RemoteConfigManager::Instance()->SyncNetworkRemoteConfig();
        EXPECT_TRUE(world.Logs().Messages().empty()) << "the re-read runs on the next frame";
        world.Step();
        std::string text;
        for (const auto& message : world.Logs().Messages())
            text += message.Text + "\n";
        return text;
    }

    engine::testing::World world;
};

} // namespace

TEST_F(RemoteConfigManagerTest, TheReReadSaysItLoadedNothingAndHowManyEntriesWaitInTheCache) {
    auto platform = std::make_shared<CachedPlatform>();
    // The cache has to be created before entries can be set in it.
    platform->mConfigData.emplace();
    for (const char* key : {"user_abtype", "level_gap"}) {
        VexaFBCData entry;
        entry.mKey = key;
        entry.mValue = "1";
        platform->mConfigData->Set(key, entry);
    }
    VexaGameEntryBase::SetPlatform(platform);

    const std::string log = ReReadLog();
    EXPECT_NE(log.find("nothing was loaded"), std::string::npos) << log;
    EXPECT_NE(log.find("holds 2 entries"), std::string::npos) << log;
    // Guards against a log that reports the missing load and a success together.
    EXPECT_EQ(log.find("successfully"), std::string::npos) << log;
}

TEST_F(RemoteConfigManagerTest, WithoutAPlatformComponentTheCacheCountsAsEmpty) {
    // No platform is set here, so the re-read must cope with its absence and report a count of
    // zero.
    const std::string log = ReReadLog();
    EXPECT_NE(log.find("holds 0 entries"), std::string::npos) << log;
}
