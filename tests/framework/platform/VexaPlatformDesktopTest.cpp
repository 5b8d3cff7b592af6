/*
 * Runs ads, purchases and login through PlatformComponentBase on a desktop build, from the call to
 * the callback. The fixture resets the Java bridge, registers a base component and binds the
 * platform; each test then publishes a configuration through Configure before it uses the
 * platform. Login answers inside the call, while ads and purchases answer when the world is
 * stepped, so those tests check the state both before and after a step.
 */
#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/native/JavaBridge.h"
#include "engine/testing/World.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaJniComponent.h"
#include "framework/platform/VexaNetLoginData.h"
#include "framework/platform/VexaPayData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Adds nothing, so the tests see the behaviour of the base class itself.
class DesktopPlatform : public PlatformComponentBase {};

// The platform component bound in the registry with the bridge of a desktop build, where no Java class is
// registered: the answers come from the interface's own simulation.
class DesktopPlatformTest : public ::testing::Test {
protected:
    DesktopPlatformTest() {
        // Clears what earlier tests may have registered with the bridge, which would otherwise
        // decide which interface is used.
        engine::native::JavaBridge::Reset();
        VexaGameEntryBase::SetBase(base);
        PlatformComponentBase::Bind(platform);
    }
    ~DesktopPlatformTest() override {
        // The registries are emptied while the members are still alive, since members are
        // destroyed only after this body has run.
        PlatformComponentBase::Bind(nullptr);
        VexaGameEntryBase::SetVexaConfig(nullptr);
        VexaGameEntryBase::SetBase(nullptr);
    }

    void Configure(bool sandbox) {
        engine::appfw::SceneConfig scene = engine::appfw::SceneConfigLoader::LoadFirstScene();
        // The switch is changed in the loaded scene before Create builds the component from it.
        scene.mCustomDic.At("SandboxPurchases").BoolValue = sandbox;
        VexaGameEntryBase::SetVexaConfig(VexaConfigComponent::Create(scene));
    }

    // Declared first, so the world exists before the components and outlives them.
    engine::testing::World world;
    std::shared_ptr<engine::appfw::BaseComponent> base = std::make_shared<engine::appfw::BaseComponent>();
    std::shared_ptr<DesktopPlatform> platform = std::make_shared<DesktopPlatform>();
};

} // namespace

TEST_F(DesktopPlatformTest, BridgeIsTheInterfacesOwnBehaviour) {
    Configure(false);
    ASSERT_NE(platform->Platform(), nullptr);
    // The cast gives null for any object that is not a VexaJniComponent; the assertion above rules
    // out that the pointer itself was empty.
    EXPECT_EQ(dynamic_cast<VexaJniComponent*>(platform->Platform().get()), nullptr);
}

TEST_F(DesktopPlatformTest, RewardedVideoSucceedsAndReleasesTheAdLock) {
    Configure(false);
    platform->InitSdk(0);
    // Stays empty until the callback runs, which separates "no answer yet" from every status
    // value.
    std::optional<CallBackStatus> status;
    platform->ShowConfigAd(
        AdsType::AT_RewardVideo, "doubleCoin",
        [&status](std::shared_ptr<VexaModelBase> data) {
            if (auto ad = std::dynamic_pointer_cast<VexaAdData>(data))
                status = ad->mStatus;
        },
        0, 0, 0, 0);
    // The lock is taken inside the call, before any answer, and is released by the time the answer
    // has arrived.
    EXPECT_TRUE(platform->mIsShowingAd);
    EXPECT_FALSE(status);

    world.Step();
    EXPECT_EQ(status, CallBackStatus::CALL_SUCCESS);
    EXPECT_FALSE(platform->mIsShowingAd);
}

TEST_F(DesktopPlatformTest, PurchaseFailsOnTheNextFrameWithoutAStore) {
    Configure(false);
    std::optional<VexaPayData> answer;
    platform->ToPay(42, VexaPayType::InApp, [&answer](std::shared_ptr<VexaModelBase> data) {
        if (auto pay = std::dynamic_pointer_cast<VexaPayData>(data))
            answer = *pay;
    });
    EXPECT_FALSE(answer);
    world.Step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->mStatus, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(answer->mPayId, 42);
}

TEST_F(DesktopPlatformTest, SandboxPurchaseSucceedsForTheProductAskedFor) {
    Configure(true);
    std::optional<VexaPayData> answer;
    platform->ToPay(7, VexaPayType::NotConsumable, "order-1", [&answer](std::shared_ptr<VexaModelBase> data) {
        if (auto pay = std::dynamic_pointer_cast<VexaPayData>(data))
            answer = *pay;
    });
    world.Step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->mStatus, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(answer->mPayId, 7);
}

TEST_F(DesktopPlatformTest, LoginAnswersAtOnceWithTheDeviceIdentifierAsOpenId) {
    Configure(false);
    std::shared_ptr<VexaNetLoginData> login;
    // Kept apart from the pointer, so a callback with another data type can be told from no
    // callback at all.
    bool answered = false;
    platform->Login(
        [&](std::shared_ptr<VexaModelBase> data) {
            answered = true;
            login = std::dynamic_pointer_cast<VexaNetLoginData>(data);
        },
        0);
    ASSERT_TRUE(answered);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->mState, CallBackStatus::CALL_SUCCESS);
    // Without this check, two empty identifiers would pass the comparison that follows.
    EXPECT_FALSE(login->OpenId().empty());
    EXPECT_EQ(login->OpenId(), platform->Platform()->UniqueIdentifier());
    EXPECT_EQ(login->NickName(), "");
}
