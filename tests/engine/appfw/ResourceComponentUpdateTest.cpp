/*
 * Runs ResourceComponent's update path against a fake web transport, with the engine's frames
 * driven by hand through the test world. A test normally fetches a small version list first, then
 * scripts answers for the resources that list names, starts a check or an update, and steps frames
 * until the callback fires. Results are read from three places: the callback's value, the files
 * left on disk, and the update events gathered in order. Callbacks come on later frames, so a test
 * has to step the world before it looks at them.
 */
#include "engine/appfw/ResourceComponent.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/ResourceUpdateEventArgs.h"
#include "engine/base/Exception.h"
#include "engine/testing/WorldTest.h"
#include "tests/support/CaseName.h"
#include "tests/support/FakeWebRequestTransport.h"
#include "tests/support/VersionList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace engine::appfw;
using engine::testing::FakeWebRequestTransport;
using engine::testing::VersionListEntry;
using Json = nlohmann::ordered_json;

// Has no trailing slash: the fixture gives the component the prefix with one added, while scripted
// addresses are built as prefix, slash, name.
constexpr const char* kPrefix = "http://cdn.test/res";

// The list the server holds: ui/a.png and ui/b.png in "home", c.txt in "shop".
std::string ListText(int version = 3) {
    // Repeated calls with one version give the same bytes, since ordered_json writes keys in
    // insertion order. Tests rely on this when they compare a stored file with a fresh ListText(),
    // so nothing that varies between calls may go in here.
    Json list{{"InternalResourceVersion", version},
              {"Resources",
               Json::array({VersionListEntry("ui/a.png", "home", "AAAA"), VersionListEntry("ui/b.png", "home", "BB"),
                            VersionListEntry("c.txt", "shop", "CCC")})}};
    return list.dump();
}

// One update event as the handler saw it. The data is held by value, so it can be read after the
// handler has returned.
struct Seen {
    int EventId = 0;
    ResourceUpdateEventData Data;
};

class ResourceComponentUpdateTest : public engine::testing::WorldTest {
protected:
    ResourceComponentUpdateTest() : resources(Framework::Get<ResourceComponent>()) {
        fake = std::make_shared<FakeWebRequestTransport>();
        resources->SetUpdateTransport(fake);
        resources->SetUpdatePrefixUri(std::string(kPrefix) + "/");
        auto events = Framework::Get<EventComponent>();
        for (int id : {ResourceUpdateStartEventArgs::EventId, ResourceUpdateChangedEventArgs::EventId,
                       ResourceUpdateSuccessEventArgs::EventId, ResourceUpdateFailureEventArgs::EventId}) {
            // The static_cast is unchecked, so an id may join the list above only if its arguments
            // derive from ResourceUpdateEventArgs.
            events->Subscribe(id, EventHandler([this](std::any, GameEventArgs& e) {
                                  seen.push_back(Seen{e.Id(), static_cast<const ResourceUpdateEventArgs&>(e).Data()});
                              }));
        }
    }

    // Takes the expected length and hash apart from the served text, so a test can make them
    // disagree.
    std::optional<bool> FetchList(const std::string& served, std::int64_t length, int hash) {
        return engine::testing::FetchVersionList(world, *resources, *fake, kPrefix, served, length, hash);
    }
    void FetchGoodList() {
        // A failed ASSERT leaves only this helper, not the test that called it, which is also why
        // the helper returns void.
        ASSERT_EQ(engine::testing::FetchVersionList(world, *resources, *fake, kPrefix, ListText()), true);
    }
    // Runs the group with the server answering each resource from `answers` (by name), and returns the result.
    std::optional<bool> RunGroup(const std::string& group) {
        std::optional<bool> result;
        resources->UpdateResources(group, [&](const std::string& name, bool ok) {
            EXPECT_EQ(name, group);
            result = ok;
        });
        // If no callback comes within the limit, the result stays empty. An empty optional equals
        // neither true nor false, so a hang fails whichever outcome the caller expects.
        world.RunUntil([&] { return result.has_value(); }, 2.0f);
        return result;
    }
    void Serve(const std::string& name, WebRequestResponse answer) {
        fake->Script(std::string(kPrefix) + "/" + name, std::move(answer));
    }
    std::string Stored(const std::string& name) const {
        std::string bytes;
        return ReadWholeFile(resources->UpdatedResourcesPath() / name, bytes) ? bytes : "<none>";
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Seen& item : seen)
            ids.push_back(item.EventId);
        return ids;
    }

    std::shared_ptr<ResourceComponent> resources;
    std::shared_ptr<FakeWebRequestTransport> fake;
    std::vector<Seen> seen;
};

TEST(ResourceComponentHash, IsTheStandardCrc32AsASignedValue) {
    // 0xCBF43926 is the well-known CRC-32 check value for "123456789". It is above the largest
    // 32-bit signed int, so the cast gives -873187034, and HashCode must return that same negative
    // number.
    EXPECT_EQ(ResourceComponent::HashCode("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_EQ(ResourceComponent::HashCode(""), 0);
}

TEST_F(ResourceComponentUpdateTest, AListOfTheExpectedLengthAndHashIsKeptAndStored) {
    FetchGoodList();

    ASSERT_TRUE(resources->VersionList().has_value());
    EXPECT_EQ(resources->VersionList()->InternalResourceVersion, 3);
    // An ASSERT rather than an EXPECT, because the next line indexes the entries.
    ASSERT_EQ(resources->VersionList()->Resources.size(), 3u);
    EXPECT_EQ(resources->VersionList()->Resources[1].Name, "ui/b.png");
    EXPECT_TRUE(resources->HasResourceGroup("shop"));
    EXPECT_FALSE(resources->HasResourceGroup("garden"));
    std::string stored;
    ASSERT_TRUE(ReadWholeFile(
        std::filesystem::path(resources->ReadWritePath()) / ResourceComponent::VersionListFileName, stored));
    // The file must hold the served text byte for byte, as a later check compares its length and
    // hash.
    EXPECT_EQ(stored, ListText());
}

// One list the component must refuse, with the text its error log has to contain.
struct RefusedList {
    std::string name;
    std::string served;
    // Offsets from the served text's true length and hash.
    std::int64_t lengthDelta = 0;
    int hashDelta = 0;
    std::string logged;
};

class ResourceComponentRefusedListTest : public ResourceComponentUpdateTest,
                                         public ::testing::WithParamInterface<RefusedList> {};

TEST_P(ResourceComponentRefusedListTest, IsLoggedAndKeepsTheListHeldBefore) {
    // A good list is taken first, so that there is something a refused one could wrongly replace.
    FetchGoodList();
    const RefusedList& item = GetParam();
    const auto length = static_cast<std::int64_t>(item.served.size()) + item.lengthDelta;
    // With both deltas at zero the length and hash agree with the served text, so the refusal has
    // to come from the content itself.
    const int hash = ResourceComponent::HashCode(item.served) + item.hashDelta;

    EXPECT_EQ(FetchList(item.served, length, hash), false);

    ASSERT_TRUE(resources->VersionList().has_value());
    EXPECT_EQ(resources->VersionList()->Resources.size(), 3u) << "the earlier list stays";
    bool logged = false;
    // A single message must meet all three conditions: Error level, the general refusal text and
    // this case's own reason.
    for (const auto& message : world.Logs().Messages())
        logged = logged || (message.Level == engine::LogLevel::Error &&
                            message.Text.find("Version list refused") != std::string::npos &&
                            message.Text.find(item.logged) != std::string::npos);
    EXPECT_TRUE(logged) << item.logged;
    std::string stored;
    ReadWholeFile(std::filesystem::path(resources->ReadWritePath()) / ResourceComponent::VersionListFileName, stored);
    // This is the check that tells ListText(4) from the list held before: both have three
    // resources, so the count above would be the same for either.
    EXPECT_EQ(stored, ListText()) << "the stored list is not overwritten";
}

// The first two cases serve a well-formed version 4 list and are off by one in length or hash. The
// others match in both and fail on content: broken JSON, a missing array, names that lead out of
// the folder, or numbers out of range, such as 5000000000, which is more than 32 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Lists, ResourceComponentRefusedListTest,
    ::testing::Values(
        RefusedList{"length differs", ListText(4), 1, 0, "length"},
        RefusedList{"hash differs", ListText(4), 0, 1, "hash"}, RefusedList{"not json", "{oops", 0, 0, "not a JSON"},
        RefusedList{"no resources", R"({"InternalResourceVersion":4})", 0, 0, "'Resources'"},
        RefusedList{"parent name",
                    R"({"Resources":[{"Name":"../Settings.dat","GroupName":"g","Length":1,"HashCode":1}]})", 0, 0,
                    "leaves the resource folder"},
        RefusedList{"absolute name", R"({"Resources":[{"Name":"/etc/x","GroupName":"g","Length":1,"HashCode":1}]})", 0,
                    0, "leaves the resource folder"},
        RefusedList{"negative length", R"({"Resources":[{"Name":"a","GroupName":"g","Length":-1,"HashCode":1}]})", 0, 0,
                    "'Length'"},
        RefusedList{"hash beyond 32 bits",
                    R"({"Resources":[{"Name":"a","GroupName":"g","Length":1,"HashCode":5000000000}]})", 0, 0,
                    "'HashCode'"}),
    engine::testing::NameField());

TEST_F(ResourceComponentUpdateTest, AServerErrorRefusesTheList) {
    fake->Script(std::string(kPrefix) + "/" + ResourceComponent::VersionListFileName,
                 WebRequestResponse::Answer(500, "down"));
    std::optional<std::string> error;
    // The expected length 4 matches the body "down", and the error must still name the HTTP
    // status.
    resources->UpdateVersionList(4, 0, [&](bool, const std::string& why) { error = why; });
    world.RunUntil([&] { return error.has_value(); }, 1.0f);
    EXPECT_EQ(error, "HTTP 500");
    EXPECT_FALSE(resources->VersionList().has_value());
}

TEST_F(ResourceComponentUpdateTest, AGroupFetchesEachResourceInTurnIntoTheResourceFolder) {
    FetchGoodList();
    Serve("ui/a.png", WebRequestResponse::Answer(200, "AAAA"));
    Serve("ui/b.png", WebRequestResponse::Answer(200, "BB"));

    EXPECT_EQ(RunGroup("home"), true);

    EXPECT_EQ(Stored("ui/a.png"), "AAAA");
    EXPECT_EQ(Stored("ui/b.png"), "BB");
    EXPECT_EQ(Stored("c.txt"), "<none>") << "another group's resource is left alone";
    // Start and Success alternate, which shows that the second resource starts only after the
    // first is done.
    EXPECT_EQ(Ids(),
              (std::vector<int>{ResourceUpdateStartEventArgs::EventId, ResourceUpdateSuccessEventArgs::EventId,
                                ResourceUpdateStartEventArgs::EventId, ResourceUpdateSuccessEventArgs::EventId}));
    EXPECT_EQ(seen[0].Data.Name, "ui/a.png");
    EXPECT_EQ(seen[0].Data.GroupName, "home");
    EXPECT_EQ(seen[0].Data.DownloadUri, std::string(kPrefix) + "/ui/a.png");
    // The lengths come from the bodies: 4 for "AAAA" here, and 2 for "BB" in the last event.
    EXPECT_EQ(seen[0].Data.CompressedLength, 4);
    EXPECT_EQ(seen[3].Data.CurrentLength, 2);
    EXPECT_TRUE(resources->UpdatingResourceGroup().empty());

    // Up to date now: a second run fetches nothing.
    seen.clear();
    // Drops the requests of the list fetch and the first run, so that any left afterwards belong
    // to the second run.
    fake->ClearRequests();
    EXPECT_EQ(RunGroup("home"), true);
    EXPECT_TRUE(fake->Requests().empty());
    EXPECT_TRUE(seen.empty());
}

TEST_F(ResourceComponentUpdateTest, ProgressOfAResourceIsReported) {
    FetchGoodList();
    // Without this the list request would still be at index 0, where the resource's request is
    // expected.
    fake->ClearRequests();
    std::optional<bool> result;
    resources->UpdateResources("shop", [&](const std::string&, bool ok) { result = ok; });
    // No answer is scripted for c.txt, so its request stays open and the test can report progress
    // before it answers by hand.
    world.RunUntil([&] { return !fake->Requests().empty(); }, 1.0f);
    ASSERT_EQ(fake->Requests().size(), 1u);
    ASSERT_TRUE(fake->Requests()[0].Request.Progress);
    // Reports 2 of 3 bytes, and the 2 comes back as CurrentLength in the Changed event.
    fake->Requests()[0].Request.Progress(2, 3);
    world.Step();
    fake->AnswerAt(0, WebRequestResponse::Answer(200, "CCC"));
    world.RunUntil([&] { return result.has_value(); }, 1.0f);

    EXPECT_EQ(Ids(), (std::vector<int>{ResourceUpdateStartEventArgs::EventId, ResourceUpdateChangedEventArgs::EventId,
                                       ResourceUpdateSuccessEventArgs::EventId}));
    EXPECT_EQ(seen[1].Data.CurrentLength, 2);
    EXPECT_EQ(result, true);
}

TEST_F(ResourceComponentUpdateTest, AMismatchedResourceIsTriedAgainThenGivenUpWithoutBeingWritten) {
    FetchGoodList();
    resources->SetUpdateRetryCount(2);
    // "AAAx" is as long as the listed "AAAA", so only the hash can expose it.
    Serve("ui/a.png", WebRequestResponse::Answer(200, "AAAx"));
    Serve("ui/b.png", WebRequestResponse::Answer(200, "BB"));

    EXPECT_EQ(RunGroup("home"), false);

    EXPECT_EQ(Stored("ui/a.png"), "<none>");
    EXPECT_EQ(Stored("ui/b.png"), "BB") << "the other resources still come";
    std::vector<int> failures;
    for (const Seen& item : seen) {
        if (item.EventId == ResourceUpdateFailureEventArgs::EventId) {
            failures.push_back(item.Data.RetryCount);
            EXPECT_EQ(item.Data.TotalRetryCount, 2);
            EXPECT_NE(item.Data.ErrorMessage.find("hash"), std::string::npos) << item.Data.ErrorMessage;
        }
    }
    // The limit counts failures including the first: with a limit of 2, failures 1 and 2 are
    // reported and there is no third try.
    EXPECT_EQ(failures, (std::vector<int>{1, 2}));
}

TEST_F(ResourceComponentUpdateTest, AResourceThatArrivesOnARetryCompletesTheGroup) {
    FetchGoodList();
    int asked = 0;
    // Set after the list was fetched, so the counter sees only requests for the resource: the
    // first breaks in transport and the next succeeds.
    fake->Script([&](const WebRequestSend&) -> std::optional<WebRequestResponse> {
        ++asked;
        if (asked == 1)
            return WebRequestResponse::TransportError("reset by peer");
        return WebRequestResponse::Answer(200, "CCC");
    });

    EXPECT_EQ(RunGroup("shop"), true);
    EXPECT_EQ(Stored("c.txt"), "CCC");
    EXPECT_EQ(Ids(),
              (std::vector<int>{ResourceUpdateStartEventArgs::EventId, ResourceUpdateFailureEventArgs::EventId,
                                ResourceUpdateStartEventArgs::EventId, ResourceUpdateSuccessEventArgs::EventId}));
    EXPECT_EQ(seen[2].Data.RetryCount, 1) << "the second try knows of the first failure";
}

TEST_F(ResourceComponentUpdateTest, OneGroupAtATime) {
    FetchGoodList();
    // No frame is stepped between the two calls, so "home" is still running when "shop" is asked
    // for. A null callback is accepted.
    resources->UpdateResources("home", nullptr);
    EXPECT_EQ(resources->UpdatingResourceGroup(), "home");
    EXPECT_THROW(resources->UpdateResources("shop", nullptr), engine::InvalidOperationException);
}

TEST_F(ResourceComponentUpdateTest, WithoutAListOrForAnUnknownGroupTheCallbackSaysFalseLater) {
    EXPECT_EQ(RunGroup("home"), false) << "no list yet";
    FetchGoodList();
    bool called = false;
    resources->UpdateResources("garden", [&](const std::string&, bool ok) {
        called = true;
        EXPECT_FALSE(ok);
    });
    EXPECT_FALSE(called) << "never inside the call";
    world.Step();
    EXPECT_TRUE(called);
    // The one request belongs to FetchGoodList, so neither refused update reached the transport.
    EXPECT_TRUE(fake->Requests().size() == 1u) << "only the list was fetched";
}

TEST_F(ResourceComponentUpdateTest, AKeptListIsCurrentOnlyWithTheExpectedLengthHashAndVersion) {
    using Result = ResourceComponent::CheckVersionListResult;
    const std::string text = ListText();
    const auto length = static_cast<std::int64_t>(text.size());
    const int hash = ResourceComponent::HashCode(text);
    EXPECT_EQ(resources->CheckVersionList(3, length, hash), Result::NeedUpdate) << "nothing is kept yet";
    // Writing the file directly puts a list on disk while the component still holds none in
    // memory.
    ASSERT_TRUE(WriteFileAtomically(
        std::filesystem::path(resources->ReadWritePath()) / ResourceComponent::VersionListFileName, text));

    EXPECT_EQ(resources->CheckVersionList(4, length, hash), Result::NeedUpdate);
    EXPECT_EQ(resources->CheckVersionList(3, length, hash + 1), Result::NeedUpdate);
    // A check that ends in NeedUpdate loads nothing, even though the file is there. Only the
    // matching check below fills VersionList.
    EXPECT_FALSE(resources->VersionList().has_value());
    EXPECT_EQ(resources->CheckVersionList(3, length, hash), Result::Updated);
    ASSERT_TRUE(resources->VersionList().has_value());
    EXPECT_EQ(resources->VersionList()->Resources.size(), 3u);
    EXPECT_TRUE(fake->Requests().empty());
}

TEST_F(ResourceComponentUpdateTest, CheckResourcesCountsWhatIsMissingOrDiffersOnALaterFrame) {
    FetchGoodList();
    ASSERT_TRUE(WriteFileAtomically(resources->UpdatedResourcesPath() / "ui/a.png", "AAAA"));
    // "XX" has the same length as the listed "BB", so this file counts as different by its content
    // alone.
    ASSERT_TRUE(WriteFileAtomically(resources->UpdatedResourcesPath() / "ui/b.png", "XX"));
    std::optional<std::vector<std::int64_t>> counted;
    resources->CheckResources([&](int moved, int removed, int count, std::int64_t length, std::int64_t zipLength) {
        counted = std::vector<std::int64_t>{moved, removed, count, length, zipLength};
    });
    EXPECT_FALSE(counted.has_value());

    world.Step();

    // ui/a.png matches and is left out. ui/b.png differs and c.txt is missing, which makes 2
    // resources and 2 + 3 = 5 bytes, the same for both lengths.
    EXPECT_EQ(counted, (std::vector<std::int64_t>{0, 0, 2, 5, 5}));
}

// The first entry already takes the largest 64-bit value, so adding the 3 bytes of c.txt would
// overflow. The total must stay at that maximum, with one error naming c.txt, the entry that
// passed the range, so the order of the entries matters.
TEST_F(ResourceComponentUpdateTest, CheckResourcesHoldsATotalPastTheRangeAtTheLargestLength) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    Json big = VersionListEntry("big.bin", "home", "");
    big["Length"] = largest;
    Json list{{"InternalResourceVersion", 3},
              {"Resources", Json::array({big, VersionListEntry("c.txt", "shop", "CCC")})}};
    ASSERT_EQ(engine::testing::FetchVersionList(world, *resources, *fake, kPrefix, list.dump()), true);
    std::optional<std::int64_t> total;
    resources->CheckResources([&](int, int, int, std::int64_t length, std::int64_t) { total = length; });

    world.Step();

    EXPECT_EQ(total, largest);
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, "passes the 64-bit range at c.txt"), 1u);
}

} // namespace
