/*
 * Checks the stack of forms that decides which bottom banner is on screen. Opening a form adds an
 * entry to ShowBannerFormList, through ShowBottomBanner or NotShowBanner, and CloseBottomBanner
 * removes the top entry and lets the form below have its banner again. Java is switched off and a
 * FakeBridge takes its place: it answers readiness per kind and writes down show and close calls
 * as text, so tests compare whole call sequences. The tests also count AdParam and
 * VexaShowBannerData objects in use, since each one borrowed must return to its pool.
 */
#include "PlatformTestSupport.h"

#include "engine/appfw/ReferencePool.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/VexaAdData.h"
#include "framework/platform/VexaShowBannerData.h"

#include "tests/support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace platform_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class BannerPlatform : public PlatformComponentBase {};

// Gives the words used in the recorded calls and in ChoiceCase::shown. It takes an int because
// requests carry their kind as a number; entries, which hold an AdsType, are cast before the call.
const char* KindName(int type) {
    switch (static_cast<AdsType>(type)) {
    case AdsType::AT_Banner_Bottom:
        return "banner";
    case AdsType::AT_NativeBanner:
        return "native";
    case AdsType::None:
        return "none";
    default:
        return "other";
    }
}

// The native side: answers readiness per banner kind and records what is shown and closed.
class FakeBridge : public VexaPlatformInterface {
public:
    // Reading a kind that was never set inserts false into the map, so a kind counts as not ready
    // until SetReady says otherwise.
    bool CheckConfigAd(const AdParam& adParam) override { return Ready[adParam.mType]; }
    void ShowConfigAd(const AdParam& adParam) override {
        // The stage is part of the text so that a test can tell which form's request was sent:
        // "show native nb stage 1" comes from the form that passed stage 1. Close texts carry no
        // stage.
        Calls.push_back(std::string("show ") + KindName(adParam.mType) + " " + adParam.mCpPlaceId + " stage " +
                        std::to_string(adParam.mStage));
    }
    void CloseConfigAd(const AdParam& adParam) override {
        Calls.push_back(std::string("close ") + KindName(adParam.mType) + " " + adParam.mCpPlaceId);
    }

    std::map<int, bool> Ready;
    std::vector<std::string> Calls;
};

// These ids appear as plain numbers in the log texts: "lastData.UIFormId: 3  uiFormId: 2" means
// PopupForm is on top while ShopForm is being closed.
constexpr int HomeForm = 1;
constexpr int ShopForm = 2;
constexpr int PopupForm = 3;

class BannerStackTest : public PlatformTest<BannerPlatform> {
protected:
    // The bridge member has its initializer below, so it already exists when this body runs.
    // Setting mPlatform here, before the first operation, keeps the component from making a bridge
    // of its own.
    BannerStackTest() : PlatformTest(PlatformOptions{.WithJava = false}) {
        platform->mPlatform = bridge;
        platform->SetChangeBannerCpPlaceId("bn", "nb");
        // The pools are reached through static functions and are not owned by the fixture. The
        // tests therefore compare with the counts taken here and do not expect zero.
        requestsInUse = RequestsInUse();
        entriesInUse = EntriesInUse();
    }

    void SetReady(bool banner, bool native) {
        bridge->Ready[static_cast<int>(AdsType::AT_Banner_Bottom)] = banner;
        bridge->Ready[static_cast<int>(AdsType::AT_NativeBanner)] = native;
    }
    // The calls since the last look.
    std::vector<std::string> TakeCalls() { return std::exchange(bridge->Calls, {}); }
    // Lists the forms from bottom to top: the back of the list is the top entry, the one whose
    // wish counts.
    std::vector<int> StackForms() const {
        std::vector<int> forms;
        for (const auto& entry : platform->ShowBannerFormList)
            forms.push_back(entry->UIFormId);
        return forms;
    }
    static std::size_t RequestsInUse() { return engine::appfw::ReferencePool::GetInfo<AdParam>().UsingReferenceCount; }
    static std::size_t EntriesInUse() {
        return engine::appfw::ReferencePool::GetInfo<VexaShowBannerData>().UsingReferenceCount;
    }

    std::shared_ptr<FakeBridge> bridge = std::make_shared<FakeBridge>();
    std::size_t requestsInUse = 0;
    std::size_t entriesInUse = 0;
};

struct ChoiceCase {
    std::string name;
    AdsType wanted;
    bool bannerReady;
    bool nativeReady;
    const char* shown;
};

// Joins the stack fixture with a parameter, so each choice case starts with a new component and an
// empty stack.
class BannerChoiceTest : public BannerStackTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(BannerChoiceTest, TheWantedKindShowsUnlessOnlyTheOtherIsReady) {
    const auto& c = GetParam();
    SetReady(c.bannerReady, c.nativeReady);
    platform->ShowBottomBanner(HomeForm, c.wanted, "home", 1, 2, 3);
    // shown is a char pointer, so it is turned into a string first; comparing the pointers would
    // compare addresses, not words. The placement follows the kind that is shown, not the one that
    // was wanted.
    const std::string placement = std::string(c.shown) == "banner" ? "bn" : "nb";
    EXPECT_THAT(TakeCalls(), ElementsAre(std::string("show ") + c.shown + " " + placement + " stage 3"));
    ASSERT_EQ(platform->ShowBannerFormList.size(), 1u);
    const auto& entry = *platform->ShowBannerFormList.back();
    // The entry keeps the wish and the result apart. With native wanted and only the banner ready,
    // TargetAdsType is AT_NativeBanner and ShowAdsType is AT_Banner_Bottom; the wish is still
    // needed when the form comes back to the top.
    EXPECT_EQ(entry.TargetAdsType, c.wanted);
    EXPECT_STREQ(KindName(static_cast<int>(entry.ShowAdsType)), c.shown);
    EXPECT_EQ(entry.SceneId, "home");
    EXPECT_EQ(std::string(c.shown) == "banner" ? platform->DoShowBanner : platform->DoShowNativeBanner, true);
    EXPECT_EQ(RequestsInUse(), requestsInUse);
}

// Readiness only matters when it favours the other kind alone. When neither is ready, the wanted
// kind is asked for anyway.
INSTANTIATE_TEST_SUITE_P(
    PlatformComponentBase, BannerChoiceTest,
    ::testing::Values(ChoiceCase{"native wanted both ready", AdsType::AT_NativeBanner, true, true, "native"},
                      ChoiceCase{"native wanted only banner ready", AdsType::AT_NativeBanner, true, false, "banner"},
                      ChoiceCase{"native wanted neither ready", AdsType::AT_NativeBanner, false, false, "native"},
                      ChoiceCase{"banner wanted both ready", AdsType::AT_Banner_Bottom, true, true, "banner"},
                      ChoiceCase{"banner wanted only native ready", AdsType::AT_Banner_Bottom, false, true, "native"},
                      ChoiceCase{"banner wanted neither ready", AdsType::AT_Banner_Bottom, false, false, "banner"}),
    engine::testing::NameField{});

// The request used to stay borrowed from the pool when the kind was already on screen.
TEST_F(BannerStackTest, ASecondFormWantingTheShownKindSendsNothingAndReturnsItsRequest) {
    SetReady(true, true);
    platform->ShowBottomBanner(HomeForm, AdsType::AT_Banner_Bottom, "", 0, 0, 0);
    // Drops the show call of the first form, so that the empty list below speaks for the second
    // form alone.
    TakeCalls();
    platform->ShowBottomBanner(ShopForm, AdsType::AT_Banner_Bottom, "", 0, 0, 0);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // Although nothing was sent, the second form still needs its own entry; without it, closing
    // that form would not match the top of the stack.
    EXPECT_THAT(StackForms(), ElementsAre(HomeForm, ShopForm));
    EXPECT_EQ(RequestsInUse(), requestsInUse);
}

TEST_F(BannerStackTest, AnotherKindOnTopReplacesTheBannerAndClosingRestoresIt) {
    SetReady(true, true);
    platform->ShowBottomBanner(HomeForm, AdsType::AT_NativeBanner, "", 0, 0, 1);
    platform->ShowBottomBanner(ShopForm, AdsType::AT_Banner_Bottom, "", 0, 0, 2);
    // The old kind is closed before the new one is asked for, so the two kinds are not requested
    // side by side.
    EXPECT_THAT(TakeCalls(), ElementsAre("show native nb stage 1", "close native nb", "show banner bn stage 2"));

    platform->CloseBottomBanner(ShopForm);
    // Stage 1 shows that the restored banner is requested with the values kept in the home form's
    // entry, not with those of the form that just closed.
    EXPECT_THAT(TakeCalls(), ElementsAre("close banner bn", "show native nb stage 1"));
    EXPECT_EQ(platform->ShowBannerFormList.back()->ShowAdsType, AdsType::AT_NativeBanner);

    platform->CloseBottomBanner(HomeForm);
    EXPECT_THAT(TakeCalls(), ElementsAre("close native nb"));
    EXPECT_THAT(StackForms(), IsEmpty());
    EXPECT_EQ(RequestsInUse(), requestsInUse);
    EXPECT_EQ(EntriesInUse(), entriesInUse);
}

struct RestoreCase {
    std::string name;
    // The form on top wants this kind, or no banner (None).
    AdsType topWants;
    // Whether the home form's native banner is ready when the top form closes.
    bool readyWhenClosed;
    // The exact calls in order; an empty list means that closing must send nothing.
    std::vector<std::string> callsOnClose;
    AdsType homeShows;
};

class RestoreTest : public BannerStackTest, public ::testing::WithParamInterface<RestoreCase> {};

// The banner for the form below is chosen again at the moment of closing, from its wish, the
// readiness at that time and what is on screen.
TEST_P(RestoreTest, ClosingTheTopFormGivesTheFormBelowItsBanner) {
    const auto& c = GetParam();
    SetReady(true, true);
    platform->ShowBottomBanner(HomeForm, AdsType::AT_NativeBanner, "", 0, 0, 4);
    // A form without a banner has no kind to request, so it enters the stack through
    // NotShowBanner. Either way one entry lies above the home form.
    if (c.topWants == AdsType::None)
        platform->NotShowBanner(PopupForm);
    else
        platform->ShowBottomBanner(PopupForm, c.topWants, "", 0, 0, 5);
    TakeCalls();

    // Readiness changes only now, after both forms are open, because the value at closing time is
    // the one under test. The plain banner stays ready throughout.
    SetReady(true, c.readyWhenClosed);
    platform->CloseBottomBanner(PopupForm);
    EXPECT_EQ(TakeCalls(), c.callsOnClose);
    EXPECT_THAT(StackForms(), ElementsAre(HomeForm));
    EXPECT_EQ(platform->ShowBannerFormList.back()->ShowAdsType, c.homeShows);
    EXPECT_EQ(RequestsInUse(), requestsInUse);
}

// The two cases that are not ready have the same readiness and differ in what is on screen. After
// a form without a banner the screen is empty, so native is requested; after the other kind a
// banner is up, so it stays and the home entry's ShowAdsType becomes AT_Banner_Bottom.
INSTANTIATE_TEST_SUITE_P(
    PlatformComponentBase, RestoreTest,
    ::testing::Values(
        RestoreCase{
            "after a form without banner", AdsType::None, true, {"show native nb stage 4"}, AdsType::AT_NativeBanner},
        // Nothing is on screen to keep, so the wanted banner is asked for all the same.
        RestoreCase{"after a form without banner, not ready",
                    AdsType::None,
                    false,
                    {"show native nb stage 4"},
                    AdsType::AT_NativeBanner},
        RestoreCase{"after the other kind",
                    AdsType::AT_Banner_Bottom,
                    true,
                    {"close banner bn", "show native nb stage 4"},
                    AdsType::AT_NativeBanner},
        // The banner on screen stays and now stands for the home form.
        RestoreCase{"after the other kind, not ready", AdsType::AT_Banner_Bottom, false, {}, AdsType::AT_Banner_Bottom},
        RestoreCase{"after the same kind", AdsType::AT_NativeBanner, true, {}, AdsType::AT_NativeBanner}),
    engine::testing::NameField{});

TEST_F(BannerStackTest, AFormWithoutBannerClosesWhatIsOnScreen) {
    SetReady(true, false);
    platform->ShowBottomBanner(HomeForm, AdsType::AT_Banner_Bottom, "", 0, 0, 0);
    // FakeBridge sends no status messages back, so the flag that a show status would set is set by
    // hand.
    platform->BannerIsShowed = true;
    TakeCalls();
    platform->NotShowBanner(PopupForm);
    EXPECT_THAT(TakeCalls(), ElementsAre("close banner bn", "close banner bn"));
    const auto& top = *platform->ShowBannerFormList.back();
    // A form that wants no banner still gets an entry, marked by NotShowBanner and the kind None.
    // That entry is what later makes a late banner close again.
    EXPECT_TRUE(top.NotShowBanner);
    EXPECT_EQ(top.ShowAdsType, AdsType::None);
    EXPECT_EQ(top.UIFormId, PopupForm);
}

TEST_F(BannerStackTest, ABannerArrivingWhileTheTopFormWantsNoneIsClosed) {
    SetReady(true, true);
    platform->ShowBottomBanner(HomeForm, AdsType::AT_NativeBanner, "", 0, 0, 0);
    platform->NotShowBanner(PopupForm);
    TakeCalls();
    VexaAdData shown;
    shown.mType = AdsType::AT_NativeBanner;
    shown.mStatus = CallBackStatus::CALL_AD_SHOW;
    // Plays a banner that finished loading after the popup had opened. The flag is still set,
    // since the banner did appear, and then the top entry causes it to be closed at once.
    platform->AdStatusListen(shown);
    EXPECT_TRUE(platform->NativeBannerIsShowed);
    EXPECT_THAT(TakeCalls(), ElementsAre("close native nb"));
    EXPECT_TRUE(Logged("Close banner by is not show banner"));

    platform->CloseBottomBanner(PopupForm);
    TakeCalls();
    // The same status arrives with the home form on top again. That form wants this banner, so
    // nothing may be closed.
    platform->AdStatusListen(shown);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

// Only the top entry closes: a form below it keeps its entry, and the banners stay as they are.
TEST_F(BannerStackTest, ClosingAFormBelowTheTopChangesNothing) {
    SetReady(true, true);
    platform->ShowBottomBanner(HomeForm, AdsType::AT_NativeBanner, "", 0, 0, 1);
    platform->ShowBottomBanner(ShopForm, AdsType::AT_Banner_Bottom, "", 0, 0, 2);
    platform->NotShowBanner(PopupForm);
    TakeCalls();

    // ShopForm lies in the middle here. The close request is dropped and not remembered, which is
    // why ShopForm has to be closed a second time below, once it has become the top.
    platform->CloseBottomBanner(ShopForm);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(StackForms(), ElementsAre(HomeForm, ShopForm, PopupForm));
    EXPECT_TRUE(Logged("last Formid is not same lastData.UIFormId: 3  uiFormId: 2"));

    // Closing from the top down matches the top entry each time, so the stack empties and both
    // pools return to their starting counts.
    platform->CloseBottomBanner(PopupForm);
    platform->CloseBottomBanner(ShopForm);
    platform->CloseBottomBanner(HomeForm);
    EXPECT_THAT(StackForms(), IsEmpty());
    EXPECT_EQ(EntriesInUse(), entriesInUse);
    EXPECT_EQ(RequestsInUse(), requestsInUse);
}

TEST_F(BannerStackTest, ClosingWithoutAnEntryOnlyLogs) {
    // With no entries at all there is no top to compare with, so this case has its own log text.
    // The later close of ShopForm fails for the other reason: HomeForm is on top.
    platform->CloseBottomBanner(HomeForm);
    EXPECT_TRUE(Logged("Not had show banner list"));
    SetReady(true, true);
    platform->ShowBottomBanner(HomeForm, AdsType::AT_Banner_Bottom, "", 0, 0, 0);
    TakeCalls();
    platform->CloseBottomBanner(ShopForm);
    EXPECT_TRUE(Logged("last Formid is not same lastData.UIFormId: 1  uiFormId: 2"));
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(StackForms(), ElementsAre(HomeForm));
}

TEST_F(BannerStackTest, PlacementIdsByKind) {
    EXPECT_EQ(platform->GetBannerCpPlaceId(AdsType::AT_Banner_Bottom), "bn");
    EXPECT_EQ(platform->GetBannerCpPlaceId(AdsType::AT_NativeBanner), "nb");
    // A kind that is not a banner has no placement here and gives an empty text.
    EXPECT_EQ(platform->GetBannerCpPlaceId(AdsType::AT_RewardVideo), "");
    auto entry = VexaShowBannerData::CreateParam();
    entry->SceneId = "x";
    entry->NotShowBanner = true;
    entry->Stage = 5;
    entry->Release();
    // This borrow may receive the very object released above. Its fields must be back at their
    // defaults, or one form's scene, stage or NotShowBanner mark would leak into the next form's
    // entry.
    auto again = VexaShowBannerData::CreateParam();
    EXPECT_EQ(again->SceneId, "");
    EXPECT_FALSE(again->NotShowBanner);
    EXPECT_EQ(again->Stage, 0);
    again->Release();
}

} // namespace
