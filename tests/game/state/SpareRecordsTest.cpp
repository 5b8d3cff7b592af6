/*
 * Checks the quality level picked for a device model, two plain player records, the pooled login
 * event and the queueing of resource groups. The device tests parse a small JSON list and look
 * names up in it, so the order of that list decides the results. The login test depends on the
 * process-wide reference pool and empties it first. The network tests start a game entry in a test
 * world, read the service's queue directly after a call, then run the world until the callback is
 * heard.
 */
#include "game/shell/VexaDeviceModelConfig.h"
#include "game/shell/VexaLoginEventArgs.h"
#include "game/shell/VexaNetworkExtension.h"
#include "game/state/PlayerVexaNetData.h"
#include "game/state/VexaGMUserData.h"

#include "engine/appfw/ReferencePool.h"
#include "framework/platform/VexaUpdateResourceService.h"
#include "tests/framework/core/TestGameEntry.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two "Pixel 7" records (the first Good, the second Fantastic) and a "SM-A10" one at Fast.
constexpr const char* Models = R"({"m_VexaDeviceModels": [
    {"m_DeviceName": "Phone", "m_ModelName": "Pixel 7", "m_QualityLevel": 3},
    {"m_DeviceName": "Phone", "m_ModelName": "SM-A10", "m_QualityLevel": 1},
    {"m_DeviceName": "Phone again", "m_ModelName": "Pixel 7", "m_QualityLevel": 5}]})";

struct ModelCase {
    std::string name;
    std::string model;
    VexaQualityLevelType level;
};

class DeviceModelQuality : public ::testing::TestWithParam<ModelCase> {};

// The size check stops the test if the JSON did not parse. On an empty list the cases that expect
// Fastest would pass without having tested a match.
TEST_P(DeviceModelQuality, IsTheFirstExactMatchOrFastest) {
    const VexaDeviceModelConfig config = VexaDeviceModelConfig::FromJson(Models);
    ASSERT_EQ(config.GetVexaDeviceModels().size(), 3u);
    EXPECT_EQ(config.GetDefaultQualityLevel(GetParam().model), GetParam().level);
}

// "Pixel 7" occurs at levels 3 and 5, and Good shows that the earlier record wins. "pixel 7" falls
// through to Fastest because the comparison respects letter case.
INSTANTIATE_TEST_SUITE_P(SpareRecords, DeviceModelQuality,
                         ::testing::Values(ModelCase{"FirstOfTwoMatches", "Pixel 7", VexaQualityLevelType::Good},
                                           ModelCase{"SingleMatch", "SM-A10", VexaQualityLevelType::Fast},
                                           ModelCase{"LetterCaseDiffers", "pixel 7", VexaQualityLevelType::Fastest},
                                           ModelCase{"NoMatch", "iPhone15,2", VexaQualityLevelType::Fastest},
                                           ModelCase{"EmptyModel", "", VexaQualityLevelType::Fastest}),
                         engine::testing::NameField());

TEST(DeviceModelConfig, AnEmptyListOrAnUnreadableOneGivesFastest) {
    EXPECT_EQ(VexaDeviceModelConfig().GetDefaultQualityLevel(""), VexaQualityLevelType::Fastest);
    // A number stands where the list belongs. Parsing must not throw here: it yields a config with
    // no records, which then answers like a default one.
    const VexaDeviceModelConfig broken = VexaDeviceModelConfig::FromJson(R"({"m_VexaDeviceModels": 3})");
    EXPECT_TRUE(broken.GetVexaDeviceModels().empty());
    EXPECT_EQ(broken.GetDefaultQualityLevel("Pixel 7"), VexaQualityLevelType::Fastest);
}

TEST(DeviceModelConfig, RecordsAreAddedAndRemovedByIndex) {
    VexaDeviceModelConfig config = VexaDeviceModelConfig::FromJson(Models);
    // The new record goes to the end with an empty model name, so the indices of the three parsed
    // records do not move.
    config.NewVexaDeviceModel();
    ASSERT_EQ(config.GetVexaDeviceModels().size(), 4u);
    EXPECT_EQ(config.GetVexaDeviceModels().back().ModelName(), "");
    // An empty model name now matches the new record, at Fastest.
    EXPECT_EQ(config.GetDefaultQualityLevel(""), VexaQualityLevelType::Fastest);

    // Index 0 is the Good "Pixel 7". With it gone, the lookup reaches the later "Pixel 7" at level
    // 5, which is Fantastic.
    config.RemoveVexaDeviceModelAt(0);
    EXPECT_EQ(config.GetDefaultQualityLevel("Pixel 7"), VexaQualityLevelType::Fantastic);
    // Three records are left, so index 10 is out of range and the call leaves the list as it is.
    config.RemoveVexaDeviceModelAt(10);
    EXPECT_EQ(config.GetVexaDeviceModels().size(), 3u);
}

TEST(SpareRecords, PlayerRecordsStartEmptyAndTheirPropertiesReadTheirFields) {
    VexaGMUserData user;
    EXPECT_EQ(user.Gold(), 0.0);
    EXPECT_FALSE(user.HasRate());
    user.SetOpenID("open-1");
    // The amount is above the 32-bit range, so a narrower field or setter would change it.
    user.SetDiamond(5'000'000'000);
    user.SetGuideStep(4u);
    EXPECT_EQ(user.openId, "open-1");
    EXPECT_EQ(user.mDiamond, 5'000'000'000);
    EXPECT_EQ(user.GuideStep(), 4u);

    const PlayerVexaNetData net;
    EXPECT_TRUE(net.mPlayerId.empty());
    EXPECT_FALSE(net.mNewUser);
}

TEST(SpareRecords, ALoginEventIsPooledAndCarriesItsTypeAndData) {
    // Start from an empty pool, so that the object released below is the one the second Create
    // gets back.
    engine::appfw::ReferencePool::ClearAll();
    auto args = VexaLoginEventArgs::Create(LoginEventType::ChangeAccountSuccess, std::string("account"));
    EXPECT_EQ(args->Id(), VexaLoginEventArgs::EventId);
    EXPECT_EQ(args->EventType(), LoginEventType::ChangeAccountSuccess);
    EXPECT_EQ(std::any_cast<std::string>(args->UserData()), "account");
    EXPECT_EQ(static_cast<int>(LoginEventType::ShowHome), 14);
    // Only the address is kept, for comparison, because ownership moves into the pool on the next
    // line.
    const VexaLoginEventArgs* first = args.get();
    engine::appfw::ReferencePool::Release(std::move(args));

    // The same object is reused for an event without user data. The empty value shows that
    // "account" did not survive the trip through the pool.
    const auto again = VexaLoginEventArgs::Create(LoginEventType::LoginIn);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again->EventType(), LoginEventType::LoginIn);
    EXPECT_FALSE(again->UserData().has_value());
}

class NetworkExtensionTest : public FrameworkWorldTest {
protected:
    // Starting the entry in the constructor has it running before a test body asks for the
    // service.
    NetworkExtensionTest() { StartEntry(); }
    static VexaUpdateResourceService& Service() { return *VexaUpdateResourceService::Instance(); }
    std::vector<std::string> Queued() const {
        std::vector<std::string> names;
        for (const auto& data : Service().mDownloadDatas)
            names.push_back(data->GroupName);
        return names;
    }
};

TEST_F(NetworkExtensionTest, AGroupIsQueuedAndItsCallbackHearsTheEnd) {
    std::vector<std::pair<CallBackStatus, std::string>> heard;
    VexaNetworkExtension::TryUpdateResources(
        Service(), "Base",
        VexaResUpdateCallBack([&heard](CallBackStatus status, std::int64_t, std::int64_t, const std::string& name) {
            heard.emplace_back(status, name);
        }));
    // The world has not run since the call, so the group is still waiting in the queue.
    EXPECT_EQ(Queued(), std::vector<std::string>{"Base"});

    // Without a version list the group can not update: the callback hears the failure.
    ASSERT_TRUE(world.RunUntil([&heard] { return !heard.empty(); }, 1.0f));
    // Only the last call is compared, so progress calls before the failure would not upset the
    // test.
    EXPECT_EQ(heard.back(), std::make_pair(CallBackStatus::CALL_FALIED, std::string("Base")));
}

TEST_F(NetworkExtensionTest, EveryGroupOfAListIsQueuedInOrder) {
    // "Base" is asked for twice but queued once, at its first position. The empty callback shows
    // that a caller need not listen.
    VexaNetworkExtension::TryUpdateResources(Service(), std::vector<std::string>{"Base", "Music", "Base"},
                                             VexaResUpdateCallBack());
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Base", "Music"}));
}

} // namespace
