/*
 * Drives the version check procedure in a stepped world against a scripted update server, then
 * tests its address and name helpers by direct calls. A world test sets the build information and
 * the server's answers first, steps the world until a procedure or a dialog appears, and then
 * reads request counts, dialog texts, logged errors and the procedure's own state. The path under
 * test goes from the version file to the version list and on to ProcedureUpdateResource, while
 * package mode goes to ProcedurePreload without a request. Failures are retried automatically
 * before a dialog asks the player, and the parameter tables hold the variants of one rule.
 */
#include "game/shell/ProcedureCheckVersion.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/SettingComponent.h"
#include "framework/core/VexaConfigComponent.h"
#include "tests/game/shell/VersionTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::PlatformId;

// Built from fixed bytes, so the length and hash that VersionFile derives from it match whenever
// this same string is served.
const std::string List = VersionWorldTest::VersionListOf({{"a.txt", "AAAA"}});

TEST_F(VersionWorldTest, PackageModeRequestsNothingAndGoesToPreloadOnceTheResourcesAreReady) {
    // Replaces the fixture's build information, which does name a version file; the empty address
    // is what makes this package mode.
    Configure(R"({"GameVersion": "1.0.0", "CheckVersionUrl": ""})");

    ASSERT_TRUE(Reaches("ProcedurePreload"));

    // Counts requests for any path, including those that would be answered 404, so a stray request
    // cannot go unnoticed.
    EXPECT_EQ(server.ReceivedCount(), 0);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(checkVersion->Dialog());
}

TEST_F(VersionWorldTest, TheShippedBuildInformationIsPackageMode) {
    // The order matters: InitBuildInfo parses the text asset, so loading afterwards would leave
    // the fixture's own configuration in force.
    builtin->LoadTextAssets();
    builtin->InitBuildInfo();
    ASSERT_TRUE(builtin->BuildInfo().has_value());
    EXPECT_TRUE(ProcedureCheckVersion::IsPackageMode());
}

TEST_F(VersionWorldTest, AGoodVersionFileBringsTheListAndEntersTheUpdate) {
    ServeVersion(List);

    ASSERT_TRUE(Reaches("ProcedureUpdateResource"));

    EXPECT_EQ(Requests(VersionFilePath), 1);
    EXPECT_EQ(Requests(ListPath()), 1);
    // Version name 1.0.0 and InternalResourceVersion 3 from the version file give 1_0_0_3, which
    // is also the folder in ResourcePath.
    EXPECT_EQ(ProcedureCheckVersion::mCurResVersion, "1_0_0_3");
    EXPECT_EQ(GameEntry::Resource()->UpdatePrefixUri(), std::string(UpdateHost) + ResourcePath);
    // The fallback 0 differs from the expected 1, so a setting that was never written fails here.
    EXPECT_EQ(GameEntry::Setting()->GetInt(ProcedureCheckVersion::ResourceVersionSetting, 0), 1);
    // Only the first three events are compared; the update procedure may already have raised more
    // by the time the wait ends.
    const std::vector<UpdateResourceEventType> first(steps.begin(), steps.begin() + 3);
    EXPECT_EQ(first, (std::vector<UpdateResourceEventType>{UpdateResourceEventType::UpdateBuildInfo,
                                                           UpdateResourceEventType::UpdateResourceFile,
                                                           UpdateResourceEventType::CheckResourceFile}));
}

// One way for the version file to fail, with what the player sees and how many requests follow.
// The name becomes the test's suffix through NameField.
struct VersionFileFailure {
    std::string name;
    VersionWorldTest::Response answer;
    // The label of the confirm button, which differs with the kind of failure.
    std::string confirm;
    // RetryTime once the dialog shows: a request failure keeps the count, an unreadable file resets it.
    int retryTimeAtDialog;
    // Requests after the dialog's retry until the dialog shows again.
    int requestsAfterRetry;
};

class VersionFileRetries : public VersionWorldTest, public ::testing::WithParamInterface<VersionFileFailure> {};

// The first request and three automatic retries make 4 requests before the dialog. After a request
// failure the count is still 3, so confirming sends 1 more request, 5 in all, and the dialog
// returns at once. After an unreadable file the count is 0 again, so confirming brings 1 + 3 more,
// 8 in all.
TEST_P(VersionFileRetries, ThreeAutomaticRetriesThenTheDialog) {
    const VersionFileFailure& item = GetParam();
    // A single answer is repeated for all later requests, so the failure lasts through the retries
    // and the dialog's own retry.
    Serve(VersionFilePath, {item.answer});

    ASSERT_TRUE(WaitFor([this] { return static_cast<bool>(checkVersion->Dialog()); }));
    EXPECT_EQ(Requests(VersionFilePath), 1 + ProcedureCheckVersion::MaxRetryTime);
    EXPECT_EQ(DialogMessage(checkVersion->Dialog()), ProcedureCheckVersion::VersionFileFailedMessage);
    EXPECT_EQ(DialogConfirm(checkVersion->Dialog()), item.confirm);
    EXPECT_EQ(checkVersion->RetryTime, item.retryTimeAtDialog);

    // The first dialog is kept so that the next one can be told from it by identity; both show the
    // same message.
    const engine::Ref<VexaConfirmForm> first = checkVersion->Dialog();
    first->OnConfirm();
    // The dialog may be absent while the new requests run, so the wait asks for one that exists
    // and is not the first.
    ASSERT_TRUE(WaitFor([&] { return checkVersion->Dialog() && checkVersion->Dialog() != first; }));
    EXPECT_EQ(Requests(VersionFilePath), 1 + ProcedureCheckVersion::MaxRetryTime + item.requestsAfterRetry);
    EXPECT_EQ(Current(), "ProcedureCheckVersion");
}

// The last three rows arrive with status 200 and fail only when read: text that is not JSON, JSON
// without an object, and a field of the wrong type. They share one label and reset the count,
// unlike the status 500 row.
INSTANTIATE_TEST_SUITE_P(
    VersionCheck, VersionFileRetries,
    ::testing::Values(VersionFileFailure{"RequestFailure", VersionWorldTest::Status(500), "重试!!", 3, 1},
                      VersionFileFailure{"NotJson", {200, "<html>"}, "重试", 0, 4},
                      VersionFileFailure{"JsonNull", {200, "null"}, "重试", 0, 4},
                      VersionFileFailure{"WrongKind", {200, R"({"InternalResourceVersion": "three"})"}, "重试", 0, 4}),
    engine::testing::NameField());

TEST_F(VersionWorldTest, AVersionFileSuccessResetsTheCountForTheVersionList) {
    // Two failures bring the count to 2 before the third answer succeeds. Had it been carried
    // over, the list would not get its full three retries below.
    Serve(VersionFilePath, {Status(500), Status(500), {200, VersionFile(List)}});
    Serve(ListPath(), {Status(500)});

    ASSERT_TRUE(WaitFor([this] { return static_cast<bool>(checkVersion->Dialog()); }));

    EXPECT_EQ(Requests(VersionFilePath), 3);
    EXPECT_EQ(Requests(ListPath()), 1 + ProcedureCheckVersion::MaxRetryTime);
    EXPECT_EQ(DialogMessage(checkVersion->Dialog()), ProcedureCheckVersion::VersionListFailedMessage);
    EXPECT_EQ(DialogConfirm(checkVersion->Dialog()), "重试!");
    // The list's dialog shows with the count already back at 0, whereas a failed request for the
    // version file leaves it at 3.
    EXPECT_EQ(checkVersion->RetryTime, 0);
}

TEST_F(VersionWorldTest, TheVersionListIsRetriedAndItsSuccessResetsTheCount) {
    Serve(VersionFilePath, VersionFile(List));
    // A 500 and a 404 are retried alike, and the third answer comes within the three retries, so
    // no dialog is needed.
    Serve(ListPath(), {Status(500), Status(404), {200, List}});

    ASSERT_TRUE(Reaches("ProcedureUpdateResource"));

    EXPECT_EQ(Requests(ListPath()), 3);
    EXPECT_EQ(checkVersion->RetryTime, 0);
    EXPECT_FALSE(checkVersion->Dialog());
}

TEST_F(VersionWorldTest, TheListDialogsRetryFetchesTheListAgain) {
    Serve(VersionFilePath, VersionFile(List));
    // The four failures use up the first request and its three retries. The fifth answer can only
    // be reached through the dialog's confirm button.
    Serve(ListPath(), {Status(500), Status(500), Status(500), Status(500), {200, List}});
    ASSERT_TRUE(WaitFor([this] { return static_cast<bool>(checkVersion->Dialog()); }));

    checkVersion->Dialog()->OnConfirm();

    ASSERT_TRUE(Reaches("ProcedureUpdateResource"));
    EXPECT_EQ(Requests(ListPath()), 5);
    // Confirming resumes at the list: the version file already read is kept and not requested
    // again.
    EXPECT_EQ(Requests(VersionFilePath), 1);
}

TEST_F(VersionWorldTest, AListWhoseHashDiffersFromTheVersionFileIsRefused) {
    Serve(VersionFilePath, VersionFile(List));
    // The version file carries the hash of List, but the path serves a list made from other bytes.
    // The download itself succeeds, so only the comparison with the version file can reject it.
    Serve(ListPath(), VersionListOf({{"a.txt", "AAAB"}}));

    ASSERT_TRUE(WaitFor([this] { return static_cast<bool>(checkVersion->Dialog()); }));

    // A refused list counts as a failure like any other: it is fetched 4 times before the dialog.
    EXPECT_EQ(Requests(ListPath()), 1 + ProcedureCheckVersion::MaxRetryTime);
    EXPECT_TRUE(LoggedError("Version list refused"));
    // A refused list must not be left behind as the one in use.
    EXPECT_FALSE(GameEntry::Resource()->VersionList().has_value());
}

TEST_F(VersionWorldTest, AForcedAppUpdateOpensTheAppAddressAndStays) {
    Configure(
        R"({"CheckVersionUrl": "https://update.test/version.json", "StandaloneAppUrl": "https://store.test/app"})");
    // The third argument sets ForceGameUpdate; the rest of the version file is valid, so nothing
    // else holds the procedure back.
    Serve(VersionFilePath, VersionFile(List, "https://update.test/res", true));

    ASSERT_TRUE(WaitFor([this] { return checkVersion->IsWaitingForAppUpdate(); }));
    // Gives the procedure time to move on or to open the address a second time; the checks below
    // would catch either.
    world.RunFor(0.5f);

    EXPECT_EQ(opened, std::vector<std::string>{"https://store.test/app"});
    EXPECT_TRUE(LoggedError("DownloadApp:https://store.test/app"));
    EXPECT_EQ(Requests(ListPath()), 0);
    EXPECT_EQ(Current(), "ProcedureCheckVersion");
}

// A version list already on disk when the check starts, and how many downloads of the list it
// should lead to.
struct KeptList {
    std::string name;
    std::string kept;
    int downloads;
};

class VersionListKept : public VersionWorldTest, public ::testing::WithParamInterface<KeptList> {};

TEST_P(VersionListKept, IsUsedOnlyWhenItIsTheExpectedOne) {
    // Must be written before the world is stepped, because the procedure decides during the check
    // whether the kept file will do.
    ASSERT_TRUE(engine::appfw::WriteFileAtomically(std::filesystem::path(GameEntry::Resource()->ReadWritePath()) /
                                                       engine::appfw::ResourceComponent::VersionListFileName,
                                                   GetParam().kept));
    ServeVersion(List);

    ASSERT_TRUE(Reaches("ProcedureUpdateResource"));

    EXPECT_EQ(Requests(ListPath()), GetParam().downloads);
    ASSERT_TRUE(GameEntry::Resource()->VersionList().has_value());
    // Holds for all rows: whether kept or downloaded, the list in use at the end is the one the
    // version file describes.
    EXPECT_EQ(GameEntry::Resource()->VersionList()->Resources.at(0).Name, "a.txt");
}

// The first file has the expected bytes and saves the download. The second is a well-formed list
// with other contents, so being readable is not enough; the third cannot be parsed and is replaced
// rather than reported as an error.
INSTANTIATE_TEST_SUITE_P(VersionCheck, VersionListKept,
                         ::testing::Values(KeptList{"Current", List, 0},
                                           KeptList{"Altered", VersionWorldTest::VersionListOf({{"a.txt", "ZZZZ"}}), 1},
                                           KeptList{"Unreadable", "{", 1}),
                         engine::testing::NameField());

TEST_F(VersionWorldTest, WithoutANetworkTheDialogChecksAgain) {
    engine::appfw::Reachability::SetOverride(engine::appfw::NetworkReachability::NotReachable);
    // The answers are ready from the start, so the missing requests below come from the network
    // state alone.
    ServeVersion(List);
    ASSERT_TRUE(WaitFor([this] { return static_cast<bool>(checkVersion->Dialog()); }));
    EXPECT_EQ(DialogMessage(checkVersion->Dialog()), ProcedureCheckVersion::NoNetworkMessage);
    EXPECT_EQ(server.ReceivedCount(), 0);

    // Changed before confirming, because the confirm button makes the procedure look at the
    // network again.
    engine::appfw::Reachability::SetOverride(engine::appfw::NetworkReachability::ReachableViaCarrierDataNetwork);
    checkVersion->Dialog()->OnConfirm();

    ASSERT_TRUE(Reaches("ProcedureUpdateResource"));
    // The network found by the second look is the one remembered, not the earlier NotReachable.
    EXPECT_EQ(checkVersion->localNetwork, engine::appfw::NetworkReachability::ReachableViaCarrierDataNetwork);
}

// A pair of addresses of which one must be refused: the first goes into the build information, the
// second into the version file as GameUpdateUrl.
struct RefusedAddress {
    std::string name;
    std::string versionFileUrl;
    std::string gameUpdateUrl;
};

class RefusedAddresses : public VersionWorldTest, public ::testing::WithParamInterface<RefusedAddress> {};

TEST_P(RefusedAddresses, AreLoggedAndAskToRetryWithoutFetchingTheList) {
    // The address is pasted into the JSON without escaping, so a row must not contain quotes or
    // backslashes.
    Configure(R"({"CheckVersionUrl": ")" + GetParam().versionFileUrl + R"("})");
    ServeVersion(List);
    // Must follow ServeVersion, which sets an answer for the same path; in the other order the
    // default update address would replace the row's.
    Serve(VersionFilePath, VersionFile(List, GetParam().gameUpdateUrl));

    ASSERT_TRUE(WaitFor([this] { return static_cast<bool>(checkVersion->Dialog()); }));

    EXPECT_TRUE(LoggedError("is refused"));
    EXPECT_EQ(DialogMessage(checkVersion->Dialog()), ProcedureCheckVersion::VersionFileFailedMessage);
    EXPECT_EQ(Requests(ListPath()), 0);
    EXPECT_EQ(Current(), "ProcedureCheckVersion");
}

// The first row fails on the configured address itself, the others on the address named by the
// version file. In the last row the text before the @ is user information and the host is
// cdn.test, although the address begins like the expected one.
INSTANTIATE_TEST_SUITE_P(
    VersionCheck, RefusedAddresses,
    ::testing::Values(RefusedAddress{"PlainVersionFile", "http://update.test/version.json", "https://update.test/res"},
                      RefusedAddress{"PlainResources", "https://update.test/version.json", "http://update.test/res"},
                      RefusedAddress{"OtherHost", "https://update.test/version.json", "https://cdn.test/res"},
                      RefusedAddress{"UserBeforeHost", "https://update.test/version.json",
                                     "https://update.test@cdn.test/res"}),
    engine::testing::NameField());

struct AddressRule {
    std::string name;
    std::string url;
    bool accepted;
};

class UpdateAddressRule : public ::testing::TestWithParam<AddressRule> {};

TEST_P(UpdateAddressRule, TakesOnlyHttpsOnTheVersionFilesHost) {
    // The result is the reason for refusing, and empty means accepted; it is printed when a row
    // fails.
    const std::string why = ProcedureCheckVersion::RefuseUpdateUrl(GetParam().url, "https://update.test/version.json");
    EXPECT_EQ(why.empty(), GetParam().accepted) << why;
}

// Scheme and host compare without regard to case, and port 443 equals no port because it is the
// default for https. A host that merely begins with the expected one is another host. The
// backslash row is refused because readers of addresses disagree on whether a backslash ends the
// host, and 99999 lies above the highest port, 65535.
INSTANTIATE_TEST_SUITE_P(VersionCheck, UpdateAddressRule,
                         ::testing::Values(AddressRule{"SameHost", "https://update.test/res", true},
                                           AddressRule{"HostInCapitals", "HTTPS://Update.TEST/res", true},
                                           AddressRule{"DefaultPortWritten", "https://update.test:443/res", true},
                                           AddressRule{"HostOnly", "https://update.test", true},
                                           AddressRule{"Plain", "http://update.test/res", false},
                                           AddressRule{"OtherPort", "https://update.test:8443/res", false},
                                           AddressRule{"OtherHost", "https://update.test.evil/res", false},
                                           AddressRule{"User", "https://update.test@evil.test/res", false},
                                           AddressRule{"Backslash", "https://evil.test\\@update.test/res", false},
                                           AddressRule{"Space", "https://update.test/a b", false},
                                           AddressRule{"NoHost", "https:///res", false},
                                           AddressRule{"BadPort", "https://update.test:99999/res", false},
                                           AddressRule{"Empty", "", false}),
                         engine::testing::NameField());

struct VersionName {
    std::string name;
    std::string versionName;
    int resourceVersion;
    std::string expected;
};

class ResourceVersionName : public ::testing::TestWithParam<VersionName> {};

// The name must split at its dots into exactly three pieces; otherwise the result is empty, which
// callers take as having no version folder.
TEST_P(ResourceVersionName, JoinsThreePiecesAndTheResourceVersion) {
    EXPECT_EQ(ProcedureCheckVersion::GetResourceVersionName(GetParam().versionName, GetParam().resourceVersion),
              GetParam().expected);
}

// Pieces are counted, not checked for content: 1..3 has three, the middle one empty, and so gives
// two underscores in a row.
INSTANTIATE_TEST_SUITE_P(VersionCheck, ResourceVersionName,
                         ::testing::Values(VersionName{"ThreePieces", "1.2.3", 45, "1_2_3_45"},
                                           VersionName{"TwoPieces", "1.2", 45, ""},
                                           VersionName{"FourPieces", "1.2.3.4", 45, ""},
                                           VersionName{"EmptyPieceCounts", "1..3", 7, "1__3_7"},
                                           VersionName{"Empty", "", 1, ""}),
                         engine::testing::NameField());

TEST_F(VersionWorldTest, ATwoPieceVersionNameJoinsTheAddressWithThePlatformFolder) {
    Config->VersionName = "1.2";
    Serve(VersionFilePath, VersionFile(List));
    // With two pieces the version folder is empty and is left out of the address, so the list lies
    // directly under the platform folder. ServeVersion would answer at ResourcePath, which is not
    // asked for here.
    Serve(std::string("/res/Windows64/") + engine::appfw::ResourceComponent::VersionListFileName, List);

    ASSERT_TRUE(Reaches("ProcedureUpdateResource"));

    EXPECT_EQ(ProcedureCheckVersion::mCurResVersion, "");
    EXPECT_EQ(GameEntry::Resource()->UpdatePrefixUri(), "https://update.test/res/Windows64");
}

TEST(CombineUrl, JoinsWithOneSlashSkipsEmptyPartsAndTurnsBackslashes) {
    EXPECT_EQ(ProcedureCheckVersion::CombineUrl("https://u.test/res", "1_0_0_3", "Android"),
              "https://u.test/res/1_0_0_3/Android");
    EXPECT_EQ(ProcedureCheckVersion::CombineUrl("https://u.test/res/", "", "IOS"), "https://u.test/res/IOS");
    // The backslashes are turned before joining, so the trailing one counts as the slash already
    // present and is not doubled.
    EXPECT_EQ(ProcedureCheckVersion::CombineUrl("https://u.test\\res\\", "v", "MacOS"), "https://u.test/res/v/MacOS");
}

struct PlatformCase {
    std::string name;
    PlatformId platform;
    std::string folder;
};

class PlatformFolder : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformFolder, NamesThePlatformsResourceFolder) {
    EXPECT_EQ(ProcedureCheckVersion::GetPlatformPath(GetParam().platform), GetParam().folder);
}

// Linux shares the Windows folder, so the fixture's ResourcePath fits a run on either platform.
INSTANTIATE_TEST_SUITE_P(VersionCheck, PlatformFolder,
                         ::testing::Values(PlatformCase{"MacOS", PlatformId::MacOS, "MacOS"},
                                           PlatformCase{"Android", PlatformId::Android, "Android"},
                                           PlatformCase{"IPhone", PlatformId::IPhone, "IOS"},
                                           PlatformCase{"Windows", PlatformId::Windows, "Windows64"},
                                           PlatformCase{"Linux", PlatformId::Linux, "Windows64"}),
                         engine::testing::NameField());

// The platform asked about, the one app address that is set, and the version file address expected
// in return.
struct AddressChoice {
    std::string name;
    PlatformId platform;
    // The app address that switches the platform's own version-file address on; empty for none.
    std::string appUrlField;
    std::string expected;
};

class VersionFileAddressChoice : public ::testing::TestWithParam<AddressChoice> {};

TEST_P(VersionFileAddressChoice, TakesThePlatformsAddressOnlyWithItsAppAddress) {
    // All five version file addresses are filled in with different words, so the result shows
    // which one was chosen.
    BuildInfo info;
    info.SetCheckVersionUrl("general");
    info.SetCheckVersionAndroidUrl("android");
    info.SetCheckVersionIosUrl("ios");
    info.SetCheckVersionMacOSUrl("mac");
    info.SetCheckVersionWindowsUrl("windows");
    // A word that matches none of the four below, such as the empty one, sets no app address.
    const std::string& field = GetParam().appUrlField;
    if (field == "Android")
        info.SetAndroidAppUrl("app");
    if (field == "Ios")
        info.SetIosAppUrl("app");
    if (field == "MacOS")
        info.SetMacOSAppUrl("app");
    if (field == "Windows")
        info.SetWindowsAppUrl("app");
    EXPECT_EQ(ProcedureCheckVersion::GetCheckVersionUrl(info, GetParam().platform), GetParam().expected);
}

// An app address of another platform does not count: Android with only the Windows one set still
// gets the general address. Linux gets the general address even then, although it shares the
// Windows resource folder.
INSTANTIATE_TEST_SUITE_P(
    VersionCheck, VersionFileAddressChoice,
    ::testing::Values(AddressChoice{"AndroidWithoutAppAddress", PlatformId::Android, "", "general"},
                      AddressChoice{"AndroidWithAppAddress", PlatformId::Android, "Android", "android"},
                      AddressChoice{"IPhoneWithAppAddress", PlatformId::IPhone, "Ios", "ios"},
                      AddressChoice{"MacOSWithAppAddress", PlatformId::MacOS, "MacOS", "mac"},
                      AddressChoice{"WindowsWithAppAddress", PlatformId::Windows, "Windows", "windows"},
                      AddressChoice{"AndroidWithAnotherPlatformsAppAddress", PlatformId::Android, "Windows", "general"},
                      AddressChoice{"Linux", PlatformId::Linux, "Windows", "general"}),
    engine::testing::NameField());

TEST(AppAddress, IsThePlatformsOwnWhenSetElseTheStandaloneOne) {
    BuildInfo info;
    info.SetStandaloneAppUrl("standalone");
    // Asked before the Android address is set, to show the fallback; the same call below then
    // gives the platform's own.
    EXPECT_EQ(ProcedureCheckVersion::GetAppUrl(info, PlatformId::Android), "standalone");
    info.SetAndroidAppUrl("android");
    info.SetIosAppUrl("ios");
    EXPECT_EQ(ProcedureCheckVersion::GetAppUrl(info, PlatformId::Android), "android");
    EXPECT_EQ(ProcedureCheckVersion::GetAppUrl(info, PlatformId::IPhone), "ios");
    EXPECT_EQ(ProcedureCheckVersion::GetAppUrl(info, PlatformId::Windows), "standalone");
}

} // namespace
