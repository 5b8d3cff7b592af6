/*
 * Runs the group update queue against the resource component while a fake transport holds each web
 * request open until the test answers it. The fixture publishes a version list with four small
 * groups; a test then queues groups on the service, steps the world so that requests go out, and
 * answers them one by one. What happened is read back from three places: the urls that reached the
 * transport, the callbacks collected in heard, and the service's own lists and counters. Requests
 * start on a step, so a test has to step the world before it looks for one.
 */
#include "framework/platform/VexaUpdateResourceService.h"

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/ResourceUpdateEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "tests/framework/core/TestGameEntry.h"
#include "tests/support/CaseName.h"
#include "tests/support/FakeWebRequestTransport.h"
#include "tests/support/VersionList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::appfw::WebRequestResponse;
using engine::testing::FakeWebRequestTransport;
using engine::testing::VersionListEntry;

constexpr const char* kPrefix = "http://cdn.test/res";

// What one group's callback heard.
struct Heard {
    std::string Caller;
    CallBackStatus Status;
    std::int64_t Current;
    std::int64_t Total;
    // Holds the file name ("a.bin") for CALL_START and CALL_UPDATE, but the group name ("a") for
    // CALL_SUCCESS and CALL_FALIED.
    std::string Name;

    bool operator==(const Heard&) const = default;
};

// GoogleTest finds this operator by argument lookup and uses it to print a failed comparison, for
// example as A:...(0/4,a.bin), instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Heard& heard) {
    return out << heard.Caller << ":" << ToString(heard.Status) << "(" << heard.Current << "/" << heard.Total << ","
               << heard.Name << ")";
}

// Groups a, b, c and d of one resource each ("a.bin" holds "AAAA", ...). The server answers nothing by itself:
// the test answers each request.
class VexaUpdateResourceServiceTest : public FrameworkWorldTest {
protected:
    // The transport and the prefix are set before the version list is fetched, because that fetch
    // runs through the same fake. Its requests are cleared at the end; otherwise they would appear
    // in Asked() and Requests()[0] would not be the first group's request. A constructor cannot
    // use the ASSERT macros, hence EXPECT_EQ.
    VexaUpdateResourceServiceTest() {
        StartEntry();
        resources = VexaGameEntryBase::Resource();
        fake = std::make_shared<FakeWebRequestTransport>();
        resources->SetUpdateTransport(fake);
        resources->SetUpdatePrefixUri(kPrefix);
        nlohmann::ordered_json list{{"Resources", nlohmann::ordered_json::array()}};
        for (const char* group : {"a", "b", "c", "d"})
            list["Resources"].push_back(VersionListEntry(std::string(group) + ".bin", group, Bytes(group)));
        EXPECT_EQ(engine::testing::FetchVersionList(world, *resources, *fake, kPrefix, list.dump()), true);
        fake->ClearRequests();
    }

    // The four bytes are what the version list describes, so they are also the total of 4 in the
    // expected callbacks. The cast to unsigned char is needed because toupper is undefined for
    // negative values.
    static std::string Bytes(const std::string& group) {
        return std::string(4, static_cast<char>(std::toupper(static_cast<unsigned char>(group[0]))));
    }
    static VexaUpdateResourceService& Service() { return *VexaUpdateResourceService::Instance(); }

    // The callback writes into this fixture's heard, so it must not run after the fixture is gone.
    // The caller's name is captured by copy because the argument is usually a temporary.
    VexaResUpdateCallBack Listener(const std::string& caller) {
        return VexaResUpdateCallBack(
            [this, caller](CallBackStatus status, std::int64_t current, std::int64_t total, const std::string& name) {
                heard.push_back(Heard{caller, status, current, total, name});
            });
    }
    // The groups whose resource was asked for, in order.
    std::vector<std::string> Asked() const {
        std::vector<std::string> groups;
        for (const auto& sent : fake->Requests())
            groups.push_back(sent.Request.Url.substr(std::string(kPrefix).size() + 1, 1));
        return groups;
    }
    // Answers the latest request for the group's resource and steps until the answer is taken.
    void Answer(const std::string& group, WebRequestResponse answer) {
        // Walks from the newest request to the oldest, since a retried group has several requests
        // with the same url. Testing i before decrementing it ends the loop at 0 without wrapping
        // the unsigned index: three requests are visited as 2, 1, 0.
        for (std::size_t i = fake->Requests().size(); i-- > 0;) {
            const auto& sent = fake->Requests()[i];
            if (!sent.Answered && sent.Request.Url == std::string(kPrefix) + "/" + group + ".bin") {
                fake->AnswerAt(i, std::move(answer));
                world.Step();
                world.Step();
                return;
            }
        }
        // Marks the test as failed but lets it go on, so a missing request shows up here as well
        // as in later expectations.
        ADD_FAILURE() << "no open request for " << group;
    }
    void Succeed(const std::string& group) { Answer(group, WebRequestResponse::Answer(200, Bytes(group))); }
    // Number of handlers on the update start event. The tests expect 1 while the service has a
    // group to run and 0 once its queue is empty.
    std::size_t Subscribed() const {
        return VexaGameEntryBase::Event()->Count(engine::appfw::ResourceUpdateStartEventArgs::EventId);
    }

    std::shared_ptr<engine::appfw::ResourceComponent> resources;
    std::shared_ptr<FakeWebRequestTransport> fake;
    std::vector<Heard> heard;
};

// Group a holds the single slot even though c is queued with priority 5 before the first step.
// Once a ends, c with 5 goes ahead of b with 1, although b was queued earlier.
TEST_F(VexaUpdateResourceServiceTest, OneGroupRunsAtATimeAndTheHighestPriorityGoesNext) {
    Service().UpdateResources("a", Listener("A"));
    Service().UpdateResources("b", Listener("B"), 1);
    Service().UpdateResources("c", Listener("C"), 5);
    world.Step();
    EXPECT_EQ(Asked(), std::vector<std::string>{"a"});
    EXPECT_EQ(Service().mDownLoadCount, 1);
    EXPECT_EQ(Subscribed(), 1u);

    Succeed("a");
    world.Step();
    EXPECT_EQ(Asked(), (std::vector<std::string>{"a", "c"}));
    Succeed("c");
    world.Step();
    Succeed("b");
    world.Step();

    EXPECT_EQ(Asked(), (std::vector<std::string>{"a", "c", "b"}));
    // The current length stays at 0 of 4 even on success, because the fake never reported any
    // progress for this request.
    EXPECT_EQ((std::vector<Heard>(heard.begin(), heard.begin() + 2)),
              (std::vector<Heard>{{"A", CallBackStatus::CALL_START, 0, 4, "a.bin"},
                                  {"A", CallBackStatus::CALL_SUCCESS, 0, 4, "a"}}));
    // A start and a success for each of the three groups.
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_TRUE(Service().mDownloadDatas.empty());
    EXPECT_EQ(Service().mDownLoadCount, 0);
    EXPECT_EQ(Subscribed(), 0u) << "an empty queue listens to nothing";
    EXPECT_TRUE(Service().mUpdateData.empty());
}

// The second call for b raises its priority from 1 to 9, which puts it ahead of c with 5. The
// callbacks passed with that call, B2 and B3, are dropped and B stays registered.
TEST_F(VexaUpdateResourceServiceTest, AskingAgainTakesTheNewPriorityAndKeepsOnlyTheFirstCallbacks) {
    Service().UpdateResources("a", Listener("A"));
    Service().UpdateResources("b", Listener("B"), 1);
    Service().UpdateResources("c", Listener("C"), 5);
    Service().UpdateResources("b", Listener("B2"), 9, Listener("B3"));
    world.Step();
    Succeed("a");
    world.Step();
    Succeed("b");

    EXPECT_EQ(Asked(), (std::vector<std::string>{"a", "b", "c"}));
    std::vector<std::string> callers;
    for (const Heard& item : heard)
        callers.push_back(item.Caller);
    // C is heard once because its request has gone out but is left unanswered.
    EXPECT_EQ(callers, (std::vector<std::string>{"A", "A", "B", "B", "C"}));
    EXPECT_EQ(heard[3], (Heard{"B", CallBackStatus::CALL_SUCCESS, 0, 4, "b"}));
}

// Both callbacks are registered for a, and one is cancelled before the first step, so it misses
// even CALL_START. The cancel for z names a group that was never queued and has to pass without
// effect.
TEST_F(VexaUpdateResourceServiceTest, ACancelledCallbackHearsNothingMore) {
    const VexaResUpdateCallBack second = Listener("second");
    Service().UpdateResources("a", Listener("first"), 0, second);
    Service().CancelCallBack("a", second);
    Service().CancelCallBack("z", second);
    world.Step();
    Succeed("a");

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Caller, "first");
    EXPECT_EQ(heard[1].Caller, "first");
}

// The component retries a transport error by itself, so this CALL_FALIED does not end the group.
// The service must keep its slot taken; if it gave the slot away here, b would be sent to a
// component still busy with a.
TEST_F(VexaUpdateResourceServiceTest, ARetriedFailureKeepsTheGroupRunningAndCounted) {
    Service().UpdateResources("a", Listener("A"));
    Service().UpdateResources("b", Listener("B"));
    world.Step();
    Answer("a", WebRequestResponse::TransportError("reset by peer"));

    EXPECT_EQ(heard, (std::vector<Heard>{{"A", CallBackStatus::CALL_START, 0, 4, "a.bin"},
                                         {"A", CallBackStatus::CALL_FALIED, 0, 4, "a"},
                                         {"A", CallBackStatus::CALL_START, 0, 4, "a.bin"}}));
    EXPECT_EQ(Service().mDownLoadCount, 1) << "the component goes on retrying the group";
    EXPECT_TRUE(Service().mDownloadDatas[0]->IsDownload);
    // A group asked for now still waits its turn instead of reaching the busy resource component.
    Service().UpdateResources("d", Listener("D"), 3);
    world.Step();
    // The second a is the component's retry, not a new call to the service.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"a", "a"}));

    Succeed("a");
    world.Step();
    // Priority 3 puts d ahead of b, which was queued earlier without a priority.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"a", "a", "d"}));
    EXPECT_EQ(Service().mDownLoadCount, 1);
    Succeed("d");
    world.Step();
    Succeed("b");
    world.Step();

    EXPECT_EQ(Service().mDownLoadCount, 0);
    EXPECT_TRUE(Service().mDownloadDatas.empty());
    for (const auto& message : world.Logs().Messages())
        EXPECT_NE(message.Level, engine::LogLevel::Error) << message.Text;
}

// The body does not match the "AAAA" described in the version list, and the retry count of 1
// leaves no further attempt. A therefore hears CALL_FALIED twice, first for the resource and then
// for the end of the group, and only then may b start.
TEST_F(VexaUpdateResourceServiceTest, AGroupThatEndsWithErrorsHearsFailedAtTheEndAndTheNextOneStarts) {
    resources->SetUpdateRetryCount(1);
    Service().UpdateResources("a", Listener("A"));
    Service().UpdateResources("b", Listener("B"));
    world.Step();
    Answer("a", WebRequestResponse::Answer(200, "wrong bytes"));
    world.Step();

    EXPECT_EQ(heard, (std::vector<Heard>{{"A", CallBackStatus::CALL_START, 0, 4, "a.bin"},
                                         {"A", CallBackStatus::CALL_FALIED, 0, 4, "a"},
                                         {"A", CallBackStatus::CALL_FALIED, 0, 4, "a"},
                                         {"B", CallBackStatus::CALL_START, 0, 4, "b.bin"}}));
    EXPECT_EQ(Asked(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Service().mDownLoadCount, 1);
    Succeed("b");
    world.Step();
    EXPECT_EQ(Service().mDownLoadCount, 0);
}

TEST_F(VexaUpdateResourceServiceTest, AGroupTheComponentRefusesEndsWithErrorsWithoutStallingTheQueue) {
    // Calling the component directly makes it busy with d behind the service's back, so it turns
    // down the service's request for a. The failure is heard inside UpdateResources, before any
    // step, and its lengths are 0/0 because no file of the group has started.
    resources->UpdateResources("d", nullptr);
    Service().UpdateResources("a", Listener("A"));

    EXPECT_EQ(heard, (std::vector<Heard>{{"A", CallBackStatus::CALL_FALIED, 0, 0, "a"}}));
    EXPECT_EQ(Service().mDownLoadCount, 0);
    EXPECT_TRUE(Service().mDownloadDatas.empty());
    EXPECT_EQ(Subscribed(), 0u);

    // Once d is finished, the same group can be queued again and succeeds, so the refusal left no
    // entry behind that would block it.
    world.Step();
    Succeed("d");
    world.Step();
    Service().UpdateResources("a", Listener("A"));
    world.Step();
    Succeed("a");
    EXPECT_EQ(heard.back(), (Heard{"A", CallBackStatus::CALL_SUCCESS, 0, 4, "a"}));
}

TEST_F(VexaUpdateResourceServiceTest, ProgressOfAResourceReachesItsGroup) {
    Service().UpdateResources("a", Listener("A"));
    world.Step();
    // Reports 3 of 4 bytes while the request stays open; the callback is expected after the next
    // step.
    fake->Requests()[0].Request.Progress(3, 4);
    world.Step();

    EXPECT_EQ(heard.back(), (Heard{"A", CallBackStatus::CALL_UPDATE, 3, 4, "a.bin"}));
    ASSERT_EQ(Service().mUpdateData.size(), 1u);
    EXPECT_EQ(Service().mUpdateData[0]->Length, 3);
    EXPECT_EQ(Service().mCurLength, 3);
}

TEST_F(VexaUpdateResourceServiceTest, DoDestroyForgetsEverything) {
    Service().UpdateResources("a", Listener("A"));
    world.Step();
    Service().DoDestroy();

    EXPECT_TRUE(Service().mDownloadDatas.empty());
    EXPECT_TRUE(Service().mUpdateData.empty());
    EXPECT_EQ(Service().mDownLoadCount, 0);
    // Unlike mDownLoadCount, this counter does not return to 0; it still shows the one group
    // queued above.
    EXPECT_EQ(Service().mDownLoadTatolCount, 1);
}

struct GroupNameCase {
    std::string name;
    std::string path;
    std::string group;
};

// Uses WithParamInterface rather than TestWithParam because FrameworkWorldTest already is a test
// fixture, and TestWithParam would add a second testing::Test base.
class VexaUpdateResourceServiceGroupName : public FrameworkWorldTest,
                                           public ::testing::WithParamInterface<GroupNameCase> {};

TEST_P(VexaUpdateResourceServiceGroupName, IsTheLastPieceWithoutItsExtension) {
    EXPECT_EQ(VexaUpdateResourceService::Instance()->GetGroupName(GetParam().path), GetParam().group);
}

// The folder part goes first and then the last four characters: "home.dat" has eight and leaves
// "home". The extension is not found by its dot, as "ab" has none and still gives an empty name.
// Four characters or fewer give an empty name rather than an underflowing length.
INSTANTIATE_TEST_SUITE_P(Names, VexaUpdateResourceServiceGroupName,
                         ::testing::Values(GroupNameCase{"nested", "Assets/Groups/home.dat", "home"},
                                           GroupNameCase{"plain", "shop.bin", "shop"},
                                           GroupNameCase{"exactly four", ".dat", ""},
                                           GroupNameCase{"shorter than four", "ab", ""},
                                           GroupNameCase{"wide characters", "组/商店组.dat", "商店组"}),
                         engine::testing::NameField());

} // namespace
