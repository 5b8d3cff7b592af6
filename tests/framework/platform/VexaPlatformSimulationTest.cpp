/*
 * Tests the simulation in VexaPlatformInterface, which answers ads, purchases, login and queries
 * when no native platform does. Calls go into the interface and answers come back through the
 * callback sink as a name and a text, which the fixture collects in order. SimulationTest uses
 * fake overlay views that load at once, while SceneViewTest loads the shipped templates and clicks
 * them through the event system. A test publishes its configuration before InitSdk, because the ad
 * views are chosen there, and steps the world to let delayed answers arrive.
 */
#include "engine/appfw/AssetReader.h"
#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/UIComponent.h"
#include "engine/base/LogCapture.h"
#include "engine/base/Time.h"
#include "engine/runtime/Timers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaModelBase.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/VexaAdData.h"
#include "framework/platform/VexaIOSComponet.h"
#include "framework/platform/VexaPayData.h"
#include "framework/platform/VexaPlatformInterface.h"
#include "framework/platform/VexaSceneAdOverlay.h"
#include "framework/platform/VexaWebComponet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// An overlay view that records what the simulation does with it.
class FakeView : public VexaAdOverlayView {
public:
    // The two flags imitate templates that lack a label or a close button.
    FakeView(bool hasLabel, bool hasButton) : HasLabel(hasLabel), HasButton(hasButton) {}

    void SetActive(bool active) override { Active = active; }
    bool IsActive() const override { return Active; }
    bool SetText(const std::string& text) override {
        // False tells the caller that there is no label, and Text stays as it was.
        if (!HasLabel)
            return false;
        Text = text;
        return true;
    }
    // The result matters: after false no click can ever arrive, so the simulation has to answer
    // the ad by itself.
    bool SetCloseListener(std::function<void()> onClick) override {
        if (!HasButton)
            return false;
        Listener = std::move(onClick);
        return true;
    }
    // A click runs a copy, as a button does, so the listener may replace itself.
    void Click() {
        if (auto listener = Listener)
            listener();
    }

    bool HasLabel;
    bool HasButton;
    bool Active = false;
    std::string Text;
    std::function<void()> Listener;
};

// Answers each view request from a table by ad-object key; keys without a view fail to load.
class FakeProvider : public VexaAdOverlayProvider {
public:
    // Calls done before it returns, so the views are in place as soon as InitSdk is back.
    void LoadView(const std::string& adObjectKey, const std::string& templatePath, Done done) override {
        // One entry per request, key and template path joined by a space, which the set-up test
        // compares literally.
        Requests.push_back(adObjectKey + " " + templatePath);
        if (auto found = Views.find(adObjectKey); found != Views.end())
            done(found->second, "");
        else
            done(nullptr, "missing template");
    }

    std::map<std::string, std::shared_ptr<FakeView>> Views;
    std::vector<std::string> Requests;
};

// One call of the callback sink: the callback's name and its unparsed text.
struct SimulatedAnswer {
    std::string Name;
    std::string Text;
};

class SimulationTest : public ::testing::Test {
protected:
    // With `sceneViews` the world runs the framework components and the simulation keeps its own provider, which
    // makes the views from the shipped templates; otherwise the fake provider answers.
    explicit SimulationTest(bool sceneViews = false)
        : world(engine::testing::WorldOptions{.CreateComponents = sceneViews}) {
        VexaGameEntryBase::SetBase(base);
        // The sink captures this fixture, so the interface must be gone before the fixture's
        // members are.
        platform->SetCallbackSink([this](const std::string& name, const std::string& text) {
            answers.push_back({name, text});
        });
        if (!sceneViews)
            platform->SetAdOverlayProvider(provider);
    }
    ~SimulationTest() override {
        // Must come first. The answers are declared after the platform and would otherwise be
        // destroyed before it, while its sink still writes to them.
        platform.reset();
        VexaGameEntryBase::SetBase(nullptr);
        VexaGameEntryBase::SetVexaConfig(nullptr);
    }

    // Starts from the shipped first scene and overrides three switches, so all other settings keep
    // their configured values.
    void Configure(bool videoView, bool bannerView, bool sandbox = false) {
        engine::appfw::SceneConfig scene = engine::appfw::SceneConfigLoader::LoadFirstScene();
        scene.mAdConfigDic.At("CanShowVideoView").BoolValue = videoView;
        scene.mAdConfigDic.At("CanShowBannerView").BoolValue = bannerView;
        scene.mCustomDic.At("SandboxPurchases").BoolValue = sandbox;
        VexaGameEntryBase::SetVexaConfig(VexaConfigComponent::Create(scene));
    }

    // Configures, sets up and lets the banners become ready.
    void StartReady(bool videoView = false, bool bannerView = false) {
        Configure(videoView, bannerView);
        platform->InitSdk(0);
        // Banners become ready only after a delay that starts in InitSdk; one default step is
        // enough for it.
        world.Step();
        // Leaves the list empty, so a test counts only the answers to its own calls.
        answers.clear();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& answer : answers)
            names.push_back(answer.Name);
        return names;
    }
    // Parses the answer's text back into a record. An index past the end throws and fails the
    // test.
    VexaAdData AdAt(std::size_t index) const { return VexaModelBase::Create<VexaAdData>(answers.at(index).Text); }
    // Looks for the part anywhere in a message, so callers can leave out text that varies.
    bool Logged(const std::string& part) {
        for (const auto& message : world.Logs().Messages()) {
            if (message.Text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    engine::testing::World world;
    std::shared_ptr<engine::appfw::BaseComponent> base = std::make_shared<engine::appfw::BaseComponent>();
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    std::unique_ptr<VexaPlatformInterface> platform = std::make_unique<VexaPlatformInterface>();
    std::vector<SimulatedAnswer> answers;
};

} // namespace

TEST_F(SimulationTest, RewardedVideoWithoutViewsReportsShowThenSuccessAfterOneHundredthOfASecond) {
    StartReady();
    platform->ShowAd(AdsType::AT_RewardVideo, "doubleCoin", 0, 0);
    EXPECT_TRUE(answers.empty());

    // Half of the delay: 0.005 s must bring nothing, and the second 0.005 s completes 0.01 s and
    // brings both reports together.
    world.Step(0.005f);
    EXPECT_TRUE(answers.empty());
    world.Step(0.005f);
    ASSERT_THAT(Names(), ::testing::ElementsAre("AdStatusListen", "OnVideoAdReward"));
    // The reports differ only in mStatus: 8 for the show and 1 for the success that follows.
    EXPECT_EQ(answers[0].Text,
              R"({"ErrorCode":0,"mType":4,"mStatus":8,"adUnitId":"","adSourceName":"",)"
              R"("adSourceId":"","ecpm":"","mPlaceId":"doubleCoin","mErrorCode":"","mErrorMessage":""})");
    EXPECT_EQ(answers[1].Text,
              R"({"ErrorCode":0,"mType":4,"mStatus":1,"adUnitId":"","adSourceName":"",)"
              R"("adSourceId":"","ecpm":"","mPlaceId":"doubleCoin","mErrorCode":"","mErrorMessage":""})");
}

TEST_F(SimulationTest, ReadinessFollowsSetUpAndTheVideoView) {
    Configure(false, false);
    struct Case {
        AdsType Type;
        // Expected right after InitSdk, before any frame has run. Only the three banner kinds that
        // wait for the timer are false here.
        bool BeforeSetUpTimer;
        bool AfterSetUpTimer;
    };
    const std::vector<Case> cases = {
        {AdsType::AT_Banner_Top, false, true},       {AdsType::AT_Banner_Bottom, false, true},
        {AdsType::AT_NativeBanner, false, true},     {AdsType::AT_Interstitial, true, true},
        {AdsType::AT_RewardVideo, true, true},       {AdsType::AT_Reward_IntVideo, true, true},
        {AdsType::AT_FullScreenVideo, true, true},   {AdsType::AT_SplashAd, true, true},
        {AdsType::AT_Banner_Native_Top, true, true}, {AdsType::None, true, true},
    };
    platform->InitSdk(0);
    for (const auto& c : cases)
        EXPECT_EQ(platform->CheckAd(c.Type, "p"), c.BeforeSetUpTimer) << ToString(c.Type);
    world.Step();
    for (const auto& c : cases) {
        EXPECT_EQ(platform->CheckAd(c.Type, "p"), c.AfterSetUpTimer) << ToString(c.Type);
        AdParam request;
        request.mType = static_cast<int>(c.Type);
        // The request form of the check has to agree with the plain one, so both are compared with
        // the same column.
        EXPECT_EQ(platform->CheckConfigAd(request), c.AfterSetUpTimer) << ToString(c.Type);
    }
}

TEST_F(SimulationTest, VideoKindsNeedTheVideoViewOnlyWhileItIsSwitchedOn) {
    Configure(true, false);
    platform->InitSdk(0);
    // The video view is switched on but the provider has none, so video kinds are not ready,
    // although they need no timer.
    EXPECT_FALSE(platform->CheckAd(AdsType::AT_RewardVideo, "r"));
    EXPECT_FALSE(platform->CheckAd(AdsType::AT_Interstitial, "i"));

    auto withView = std::make_unique<VexaPlatformInterface>();
    // Entered before InitSdk, because the view is requested there. A second interface is used
    // since the first has already made its request.
    provider->Views["AdVideoViewNode"] = std::make_shared<FakeView>(true, true);
    withView->SetAdOverlayProvider(provider);
    withView->InitSdk(0);
    EXPECT_TRUE(withView->CheckAd(AdsType::AT_Reward_IntVideo, "r"));
}

TEST_F(SimulationTest, BannerRequestedBeforeItIsReadyWaitsAndIsShown) {
    Configure(false, false);
    platform->InitSdk(0);
    platform->ShowAd(AdsType::AT_Banner_Bottom, "bn01", 0, 0);
    // The early request is kept under its ad kind until the banner is ready.
    EXPECT_EQ(platform->mDoAdShowTimers.count(AdsType::AT_Banner_Bottom), 1u);
    world.Step();
    ASSERT_THAT(Names(), ::testing::ElementsAre("AdStatusListen", "OnVideoAdReward"));
    // The held request ends in the same two reports as one made in time: first the show, then the
    // success.
    EXPECT_EQ(AdAt(0).mStatus, CallBackStatus::CALL_AD_SHOW);
    EXPECT_EQ(AdAt(1).mStatus, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(AdAt(1).mType, AdsType::AT_Banner_Bottom);
    EXPECT_EQ(AdAt(1).mPlaceId, "bn01");
}

TEST_F(SimulationTest, CloseOfAWaitingBannerDropsItWithoutAnyReport) {
    Configure(false, false);
    platform->InitSdk(0);
    platform->ShowAd(AdsType::AT_Banner_Bottom, "bn01", 0, 0);
    platform->CloseAd(AdsType::AT_Banner_Bottom);
    // One second is far beyond the set-up delay, so a request that was still held would have been
    // shown by now.
    world.RunFor(1.0f);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(platform->mDoAdShowTimers.empty());
}

TEST_F(SimulationTest, CloseAfterTheWaitingBannerWasShownReportsTheClose) {
    Configure(false, false);
    platform->InitSdk(0);
    platform->ShowAd(AdsType::AT_NativeBanner, "nb01", 0, 0);
    world.Step();
    answers.clear();
    platform->CloseAd(AdsType::AT_NativeBanner);
    // This banner has already been shown, so closing it is reported, unlike closing one that still
    // waits.
    ASSERT_THAT(Names(), ::testing::ElementsAre("AdStatusListen"));
    EXPECT_EQ(AdAt(0).mStatus, CallBackStatus::CALL_CLOSE);
    EXPECT_EQ(AdAt(0).mType, AdsType::AT_NativeBanner);
    EXPECT_TRUE(platform->mDoAdShowTimers.empty());
}

TEST_F(SimulationTest, NewerRequestForAWaitingBannerReplacesIt) {
    Configure(false, false);
    platform->InitSdk(0);
    platform->ShowAd(AdsType::AT_Banner_Top, "old", 0, 0);
    // Requests are held per ad kind, so the second takes the place of the first: two reports
    // arrive, not four, and both name "new".
    platform->ShowAd(AdsType::AT_Banner_Top, "new", 0, 0);
    world.Step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(AdAt(0).mPlaceId, "new");
    EXPECT_EQ(AdAt(1).mPlaceId, "new");
}

TEST_F(SimulationTest, CloseWithoutAWaitingShowReportsAtOnce) {
    StartReady();
    AdParam request;
    request.mType = static_cast<int>(AdsType::AT_Banner_Bottom);
    platform->CloseConfigAd(request);
    // Loading a banner is also answered with a close status, so the three calls give three answers
    // in call order.
    platform->LoadConfigAd(request);
    platform->CloseAd(AdsType::AT_RewardVideo);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(AdAt(0).mStatus, CallBackStatus::CALL_CLOSE);
    EXPECT_EQ(AdAt(1).mStatus, CallBackStatus::CALL_CLOSE);
    EXPECT_EQ(AdAt(2).mType, AdsType::AT_RewardVideo);
}

TEST_F(SimulationTest, FullScreenVideoAndSplashOnlyReportTheirShow) {
    StartReady();
    platform->ShowAd(AdsType::AT_FullScreenVideo, "fs", 0, 0);
    AdParam splash;
    splash.mType = static_cast<int>(AdsType::AT_SplashAd);
    // This field of the request comes back as mPlaceId in the report.
    splash.mCpPlaceId = "kp01";
    platform->ShowConfigAd(splash);
    // Long enough for a reward answer, which would follow after 0.01 s; these two kinds must not
    // send one.
    world.RunFor(1.0f);
    ASSERT_THAT(Names(), ::testing::ElementsAre("AdStatusListen", "AdStatusListen"));
    EXPECT_EQ(AdAt(1).mPlaceId, "kp01");
    EXPECT_EQ(AdAt(1).mStatus, CallBackStatus::CALL_AD_SHOW);
}

TEST_F(SimulationTest, VideoViewAnswersOncePerClickOfItsCloseButton) {
    auto view = std::make_shared<FakeView>(true, true);
    provider->Views["AdVideoViewNode"] = view;
    StartReady(true, false);

    // The second round shows that the same view can be used again and that its new listener
    // reports the new placement, not the old one.
    for (const char* placement : {"doubleCoin", "freeHint"}) {
        answers.clear();
        platform->ShowAd(AdsType::AT_RewardVideo, placement, 0, 0);
        world.Step();
        // Only the show is reported so far; the success waits for the click.
        ASSERT_THAT(Names(), ::testing::ElementsAre("AdStatusListen")) << placement;
        EXPECT_TRUE(view->Active);
        EXPECT_EQ(view->Text, "AT_RewardVideo");

        view->Click();
        // The fake view passes clicks on even while it is inactive, so it is up to the simulation
        // to ignore the second one.
        view->Click();
        ASSERT_THAT(Names(), ::testing::ElementsAre("AdStatusListen", "OnVideoAdReward")) << placement;
        EXPECT_EQ(AdAt(1).mStatus, CallBackStatus::CALL_SUCCESS);
        EXPECT_EQ(AdAt(1).mPlaceId, placement);
        EXPECT_FALSE(view->Active);
    }
}

TEST_F(SimulationTest, VideoViewWithoutCloseButtonAnswersAtOnceAndHides) {
    // With neither label nor button both setters return false. The ad must still be answered, or
    // the game would wait for a click that can not come.
    auto view = std::make_shared<FakeView>(false, false);
    provider->Views["AdVideoViewNode"] = view;
    StartReady(true, false);
    platform->ShowAd(AdsType::AT_Interstitial, "gameInts", 0, 0);
    world.Step();
    ASSERT_THAT(Names(), ::testing::ElementsAre("AdStatusListen", "OnVideoAdReward"));
    EXPECT_FALSE(view->Active);
    EXPECT_EQ(view->Text, "");
}

TEST_F(SimulationTest, BannerViewsShowWithTheirKindAndHideOnClose) {
    auto bottom = std::make_shared<FakeView>(true, false);
    auto top = std::make_shared<FakeView>(true, false);
    provider->Views["BottomBannerNode"] = bottom;
    provider->Views["TopBannerNode"] = top;
    StartReady(false, true);

    // Native banners have no view of their own and use the bottom one, where the label tells the
    // kinds apart.
    platform->ShowAd(AdsType::AT_NativeBanner, "nb01", 0, 0);
    platform->ShowAd(AdsType::AT_Banner_Top, "top01", 0, 0);
    world.Step();
    EXPECT_TRUE(bottom->Active);
    EXPECT_EQ(bottom->Text, "AT_NativeBanner");
    EXPECT_TRUE(top->Active);
    EXPECT_EQ(top->Text, "AT_Banner_Top");

    // Closing by the bottom kind hides the view even though a native banner was shown in it. The
    // top view is not touched.
    platform->CloseAd(AdsType::AT_Banner_Bottom);
    EXPECT_FALSE(bottom->Active);
    EXPECT_TRUE(top->Active);
    platform->CloseAd(AdsType::AT_Banner_Top);
    EXPECT_FALSE(top->Active);
}

TEST_F(SimulationTest, SetUpAsksForTheSwitchedOnViewsOnly) {
    Configure(true, false);
    platform->InitSdk(0);
    EXPECT_THAT(provider->Requests,
                ::testing::ElementsAre(std::string("AdVideoViewNode ") + VexaPlatformInterface::VideoTemplate));
    provider->Requests.clear();

    auto banners = std::make_unique<VexaPlatformInterface>();
    banners->SetAdOverlayProvider(provider);
    // Changed after the interface was created but before its InitSdk, so the requests below show
    // that the switches are read during set-up.
    Configure(false, true);
    banners->InitSdk(0);
    // The order counts here: the bottom banner is requested before the top one.
    EXPECT_THAT(provider->Requests,
                ::testing::ElementsAre(std::string("BottomBannerNode ") + VexaPlatformInterface::BottomBannerTemplate,
                                       std::string("TopBannerNode ") + VexaPlatformInterface::TopBannerTemplate));
}

TEST_F(SimulationTest, MissingTemplateIsLoggedAndAdsAreAnsweredWithoutAView) {
    StartReady(true, true);
    const auto errors = world.Logs().Count(engine::LogLevel::Error);
    // One error for each view that failed to load: the video view and the two banners.
    EXPECT_EQ(errors, 3u);
    const std::string video = VexaPlatformInterface::VideoTemplate;
    EXPECT_TRUE(
        Logged("Can not load atlas '" + video + "' from '" + video + "' with error message 'missing template'."));
    EXPECT_EQ(platform->mVideoNode, nullptr);

    // The banner view is switched on but missing, and the ad still gets both of its reports.
    platform->ShowAd(AdsType::AT_Banner_Bottom, "bn01", 0, 0);
    world.Step();
    EXPECT_THAT(Names(), ::testing::ElementsAre("AdStatusListen", "OnVideoAdReward"));
}

TEST_F(SimulationTest, ConfiguredSceneObjectsServeAsTheViews) {
    Configure(true, true);
    // Puts an inactive scene object into the published configuration under the given key. It has
    // to run after Configure, which replaces that configuration.
    auto configure = [](const char* key) {
        const engine::Ref<engine::GameObject> object = engine::GameObject::Create(key);
        object->SetActive(false);
        VexaGroup group;
        group.SetName(key);
        group.SetType(VexaGroup::DataType::GamObject);
        group.SetGamObject(object.Lock());
        VexaGameEntryBase::VexaConfig()->mAdConfigDic.Set(key, group);
        return object;
    };
    const auto video = configure("AdVideoViewNode");
    const auto bottom = configure("BottomBannerNode");
    // Takes the fake provider away, so the objects in the configuration are the views that can be
    // found.
    platform->SetAdOverlayProvider(nullptr);
    platform->InitSdk(0);
    world.Step();
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 1u) << "the top banner has neither object nor template";
    EXPECT_EQ(platform->mTopBannerNode, nullptr);
    answers.clear();

    // Without a close button the video view answers at once and hides again.
    platform->ShowAd(AdsType::AT_RewardVideo, "doubleCoin", 0, 0);
    world.Step();
    EXPECT_THAT(Names(), ::testing::ElementsAre("AdStatusListen", "OnVideoAdReward"));
    EXPECT_FALSE(video->activeSelf());

    platform->ShowAd(AdsType::AT_Banner_Bottom, "bn01", 0, 0);
    world.Step();
    EXPECT_TRUE(bottom->activeSelf());
    platform->CloseAd(AdsType::AT_Banner_Bottom);
    EXPECT_FALSE(bottom->activeSelf());
}

TEST_F(SimulationTest, LoginAnswersAtOnceWithTheDeviceIdentifier) {
    Configure(false, false);
    // No step follows, so the answer has to arrive inside the call.
    platform->Login(1);
    ASSERT_THAT(Names(), ::testing::ElementsAre("LoginData"));
    EXPECT_EQ(answers[0].Text, R"({"mState":0,"openid":"","name":"","iconurl":"","mNickName":"","mUid":"","mType":0})");
}

TEST_F(SimulationTest, SubscriptionQueryAnswersAtOnce) {
    // No configuration is published in this test, so the query must answer without one.
    platform->CheckSubscribse("sku");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Name, "RefreshSubscribeData");
    EXPECT_EQ(answers[0].Text, "0");
}

namespace {

struct PurchaseCase {
    // Becomes part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* Name;
    bool Sandbox;
    // Chooses between the two ToPay overloads, which must give the same answer.
    bool ByParam;
    CallBackStatus Expected;
};

class PurchaseSimulationTest : public SimulationTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseSimulationTest, AnswersOnTheNextFrameForTheProductAskedFor) {
    const PurchaseCase& c = GetParam();
    Configure(false, false, c.Sandbox);
    if (c.ByParam) {
        VexaPayParam request;
        request.mPayId = 42;
        request.mPayType = VexaPayType::NotConsumable;
        platform->ToPay(request);
    } else {
        platform->ToPay(42, VexaPayType::NotConsumable);
    }
    EXPECT_TRUE(answers.empty());
    // The purchase is answered even though the game is paused, so it waits for a frame and not for
    // game time as the ad delays do.
    base->PauseGame();
    world.Step();
    base->ResumeGame();

    ASSERT_THAT(Names(), ::testing::ElementsAre("PaymentReturnData"));
    const auto answer = VexaModelBase::Create<VexaPayData>(answers[0].Text);
    EXPECT_EQ(answer.mStatus, c.Expected);
    EXPECT_EQ(answer.mPayId, 42);
    EXPECT_EQ(answer.mPayType, VexaPayType::NotConsumable);

    bool saidNoStore = false;
    for (const auto& message : world.Logs().Messages())
        saidNoStore = saidNoStore || message.Text.find("no store is available") != std::string::npos;
    // The message must appear without the sandbox and must be absent with it, so one comparison
    // covers both directions.
    EXPECT_EQ(saidNoStore, !c.Sandbox);
}

// The four cases combine both switch values with both overloads.
INSTANTIATE_TEST_SUITE_P(VexaPlatformInterface, PurchaseSimulationTest,
                         ::testing::Values(PurchaseCase{"NoStoreById", false, false, CallBackStatus::CALL_FALIED},
                                           PurchaseCase{"NoStoreByParam", false, true, CallBackStatus::CALL_FALIED},
                                           PurchaseCase{"SandboxById", true, false, CallBackStatus::CALL_SUCCESS},
                                           PurchaseCase{"SandboxByParam", true, true, CallBackStatus::CALL_SUCCESS}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace

TEST_F(SimulationTest, AnswersInFlightAreDroppedWithTheInterface) {
    auto view = std::make_shared<FakeView>(true, true);
    provider->Views["AdVideoViewNode"] = view;
    StartReady(true, false);
    platform->ShowAd(AdsType::AT_RewardVideo, "r", 0, 0);
    world.Step();
    platform->ShowAd(AdsType::AT_Interstitial, "i", 0, 0);
    // Three things are now open: the rewarded video waiting for its click, the delayed
    // interstitial and the purchase.
    platform->ToPay(1, VexaPayType::InApp);
    answers.clear();

    platform.reset();
    world.RunFor(0.5f);
    // The test still holds the view, so its listener can run after the interface is gone and must
    // then do nothing.
    view->Click();
    EXPECT_TRUE(answers.empty());
}

TEST_F(SimulationTest, DelaysAreSkippedOnceTheBaseComponentIsGone) {
    StartReady();
    platform->ShowAd(AdsType::AT_RewardVideo, "r", 0, 0);
    // Both the registry entry and the fixture's own pointer are dropped, so neither keeps the
    // component alive during the wait.
    VexaGameEntryBase::SetBase(nullptr);
    base.reset();
    world.RunFor(0.5f);
    EXPECT_TRUE(answers.empty());
}

TEST_F(SimulationTest, DelaysCountGameTime) {
    StartReady();
    platform->ShowAd(AdsType::AT_RewardVideo, "r", 0, 0);
    base->PauseGame();
    // Half a second is fifty times the delay of 0.01 s, yet no game time passes while paused.
    // After the resume a single step delivers both reports.
    world.RunFor(0.5f);
    EXPECT_TRUE(answers.empty());
    base->ResumeGame();
    world.Step();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(SimulationTest, TheChannelIsTheConfiguredOneAndTheDeviceIdentifiersAreOneStableId) {
    Configure(false, false);
    EXPECT_EQ(platform->GetChannel(), "default");
    // Without a configuration the channel is empty text and the call does not fail.
    VexaGameEntryBase::SetVexaConfig(nullptr);
    EXPECT_EQ(platform->GetChannel(), "");

    const std::string device = platform->UniqueIdentifier();
    EXPECT_FALSE(device.empty());
    // A second interface gives the same id, so it does not belong to one object.
    EXPECT_EQ(VexaPlatformInterface().UniqueIdentifier(), device);
    EXPECT_EQ(platform->IDFA(), device);
    EXPECT_EQ(platform->IDFV(), device);
}

TEST_F(SimulationTest, OperationsWithoutANativeAnswerSendNoCallback) {
    Configure(false, false);
    platform->RestorePurchases();
    platform->CustomMethod("ExitGame", std::nullopt);
    platform->CustomProjectMethod("isinAppBuy", "1");
    platform->OnCheckHotfix();
    platform->ChangeOrientation(Orientation::PORTRAIT);
    // Gives delayed answers time to arrive, so the check covers more than the calls themselves.
    world.RunFor(0.5f);
    EXPECT_TRUE(answers.empty());
}

namespace {

// The simulation with the views of the shipped templates: loaded through the resource manager, placed under the UI
// form root, and clicked through the event system.
class SceneViewTest : public SimulationTest {
protected:
    // Passing true creates the framework components and leaves the simulation its own provider.
    SceneViewTest() : SimulationTest(true) {
        using engine::appfw::Framework;
        // The components are fetched and registered after a first frame has run.
        world.Step();
        VexaGameEntryBase::SetResource(Framework::Get<engine::appfw::ResourceComponent>());
        VexaGameEntryBase::SetUI(Framework::Get<engine::appfw::UIComponent>());
        // Clicks are sent through this object, so it has to exist before ClickOn is used.
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    ~SceneViewTest() override {
        // The interface goes while the resource and UI components are still registered, since its
        // views came from them. The base destructor's reset then finds an empty pointer.
        platform.reset();
        VexaGameEntryBase::SetResource(nullptr);
        VexaGameEntryBase::SetUI(nullptr);
    }

    // Sets up with both views switched on and waits until the loads have answered and the banners are ready.
    void StartWithViews() {
        Configure(true, true);
        platform->InitSdk(0);
        // Real loads do not answer inside InitSdk as the fake provider does, so several frames are
        // allowed for them.
        world.RunFor(0.1f);
        answers.clear();
    }

    // Returns null for an empty pointer or another kind of view. The result owns nothing and is
    // valid only as long as the interface keeps the view.
    static VexaSceneAdOverlayView* SceneView(const std::shared_ptr<VexaAdOverlayView>& view) {
        return dynamic_cast<VexaSceneAdOverlayView*>(view.get());
    }

    // A click at the centre of the widget, in screen pixels, through the event system.
    void ClickOn(const engine::Ref<engine::GameObject>& widget) {
        // Brings the layout up to date first; otherwise the corners could be those from before the
        // view was shown.
        engine::Canvas::ForceUpdateCanvases();
        std::array<engine::Vector3, 4> corners;
        widget->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (10, 20) and (50,
        // 40) give (30, 30).
        events->Click({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    }

    engine::Ref<engine::EventSystem> events;
};

} // namespace

TEST_F(SceneViewTest, TheViewsAreHiddenInstancesOfTheTemplatesCoveringTheFormRoot) {
    StartWithViews();
    const engine::Ref<engine::Transform> formRoot = VexaGameEntryBase::UI()->InstanceRoot();
    for (const auto& view : {platform->mVideoNode, platform->mBottomBannerNode, platform->mTopBannerNode}) {
        const VexaSceneAdOverlayView* scene = SceneView(view);
        ASSERT_NE(scene, nullptr);
        const engine::Ref<engine::GameObject> object = scene->View();
        ASSERT_TRUE(object);
        EXPECT_EQ(object->transform()->parent(), formRoot) << object->name();
        EXPECT_FALSE(object->activeSelf()) << object->name();
        EXPECT_TRUE(scene->Label()) << object->name();
        const auto rect = object->GetComponent<engine::RectTransform>();
        // Anchors from (0, 0) to (1, 1) with a size delta of zero make the rectangle exactly as
        // large as its parent.
        EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.0f, 0.0f)) << object->name();
        EXPECT_EQ(rect->anchorMax(), engine::Vector2(1.0f, 1.0f)) << object->name();
        EXPECT_EQ(rect->sizeDelta(), engine::Vector2(0.0f, 0.0f)) << object->name();
    }
    // Checked for the video view alone, since banners are hidden by CloseAd and not by a click.
    EXPECT_TRUE(SceneView(platform->mVideoNode)->CloseButton());
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(SceneViewTest, AClickOnTheVideoViewsCloseButtonAnswersTheAd) {
    StartWithViews();
    const VexaSceneAdOverlayView* view = SceneView(platform->mVideoNode);
    ASSERT_NE(view, nullptr);

    for (const char* placement : {"doubleCoin", "freeHint"}) {
        answers.clear();
        platform->ShowAd(AdsType::AT_RewardVideo, placement, 0, 0);
        world.Step();
        ASSERT_THAT(Names(), ::testing::ElementsAre("AdStatusListen")) << placement;
        // Also requires the parents to be active, so the view really is on screen; activeSelf
        // would not show that.
        EXPECT_TRUE(view->View()->activeInHierarchy());
        EXPECT_EQ(view->Label()->text(), "AT_RewardVideo");

        ClickOn(view->CloseButton()->gameObject());
        // There is no step after the click, so the answer comes while the click is being handled.
        ASSERT_THAT(Names(), ::testing::ElementsAre("AdStatusListen", "OnVideoAdReward")) << placement;
        EXPECT_EQ(AdAt(1).mStatus, CallBackStatus::CALL_SUCCESS);
        EXPECT_EQ(AdAt(1).mPlaceId, placement);
        EXPECT_FALSE(view->View()->activeSelf());

        // Here the click travels through the event system, which has to pass over the button of an
        // inactive view.
        ClickOn(view->CloseButton()->gameObject());
        EXPECT_EQ(answers.size(), 2u) << "a hidden view answers no click";
    }
}

TEST_F(SceneViewTest, ABannerViewShowsItsKindAndHidesOnClose) {
    StartWithViews();
    const VexaSceneAdOverlayView* bottom = SceneView(platform->mBottomBannerNode);
    const VexaSceneAdOverlayView* top = SceneView(platform->mTopBannerNode);
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(top, nullptr);

    platform->ShowAd(AdsType::AT_Banner_Bottom, "bn01", 0, 0);
    world.Step();
    EXPECT_TRUE(bottom->View()->activeInHierarchy());
    EXPECT_EQ(bottom->Label()->text(), "AT_Banner_Bottom");
    // Showing one banner must not bring up the other, although both views are loaded.
    EXPECT_FALSE(top->View()->activeSelf());

    platform->CloseAd(AdsType::AT_Banner_Bottom);
    EXPECT_FALSE(bottom->View()->activeSelf());
}

TEST_F(SceneViewTest, ATemplateThatCanNotBeLoadedAnswersWithTheLoadersMessage) {
    // Set before the start, because the template is loaded during set-up.
    engine::appfw::AssetReader::FailPath(VexaPlatformInterface::VideoTemplate, "the disk is gone");
    StartWithViews();
    EXPECT_EQ(platform->mVideoNode, nullptr);
    // One failed template does not stop the others from loading.
    EXPECT_NE(platform->mBottomBannerNode, nullptr);
    const std::string video = VexaPlatformInterface::VideoTemplate;
    // The beginning and the loader's own message are looked up separately, so any text between
    // them does not matter.
    EXPECT_TRUE(Logged("Can not load atlas '" + video + "' from '" + video + "' with error message '"));
    EXPECT_TRUE(Logged("the disk is gone"));

    // The ad is shown without asking CheckAd first and is still answered, just without a view.
    platform->ShowAd(AdsType::AT_RewardVideo, "doubleCoin", 0, 0);
    world.Step();
    EXPECT_THAT(Names(), ::testing::ElementsAre("AdStatusListen", "OnVideoAdReward"));
}

TEST_F(SceneViewTest, ADroppedInterfaceTakesItsViewsAndTemplatesWithIt) {
    StartWithViews();
    // This reference does not keep the object alive: it tests false once the object is destroyed,
    // which is checked below.
    const engine::Ref<engine::GameObject> video = SceneView(platform->mVideoNode)->View();
    const auto resource = VexaGameEntryBase::Resource();
    const std::string name = VexaPlatformInterface::VideoTemplate;
    ASSERT_TRUE(resource->GetAssetObject(name));
    // The count is above zero while the view uses the template, and it must return to zero or the
    // template would stay in use.
    EXPECT_GT(resource->GetAssetObject(name)->SpawnCount(), 0);

    platform.reset();
    // Gives the destruction a frame to take effect before the reference is tested.
    world.Step();
    EXPECT_FALSE(video);
    EXPECT_EQ(resource->GetAssetObject(name)->SpawnCount(), 0);
}

TEST(VexaPlatformInterface, PlatformSubclassesKeepTheSimulation) {
    engine::testing::World world;
    std::vector<std::string> names;
    VexaIOSComponet ios;
    VexaWebComponet web;
    // The calls go through base pointers, so an override in a subclass that lost the answer would
    // show up as a missing name.
    for (VexaPlatformInterface* platform :
         {static_cast<VexaPlatformInterface*>(&ios), static_cast<VexaPlatformInterface*>(&web)}) {
        platform->SetCallbackSink([&names](const std::string& name, const std::string&) { names.push_back(name); });
        platform->Login(0);
    }
    EXPECT_THAT(names, ::testing::ElementsAre("LoginData", "LoginData"));
}
