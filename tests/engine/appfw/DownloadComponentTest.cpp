/*
 * Drives the download component one world step at a time and checks the events it fires and the
 * file it leaves on disk. The fixture swaps in a fake transport, so a test decides when progress
 * and answers arrive, and it turns the four download events into Seen records kept in order of
 * arrival. A test adds a download, steps once so that the request reaches the transport, answers
 * it by index, then steps again so that the outcome is dispatched. The last test replaces the fake
 * with the curl transport and a loopback server, and waits for the transfers instead of counting
 * steps.
 */
#include "engine/appfw/DownloadComponent.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/CurlWebRequestTransport.h"
#include "engine/appfw/DownloadEventArgs.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/base/Exception.h"
#include "engine/testing/WorldTest.h"
#include "tests/support/FakeWebRequestTransport.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

using namespace engine::appfw;
using engine::testing::FakeWebRequestTransport;
using engine::testing::LoopbackHttpServer;

// What one download event carried.
struct Seen {
    int EventId = 0;
    int SerialId = 0;
    std::int64_t CurrentLength = 0;
    std::string Error;
    std::string UserData;
};

class DownloadComponentTest : public engine::testing::WorldTest {
protected:
    // Installs the fake before a test can add a download, so no request leaves the process unless
    // a test changes the transport.
    DownloadComponentTest() : downloads(Framework::Get<DownloadComponent>()) {
        fake = std::make_shared<FakeWebRequestTransport>();
        downloads->SetTransport(fake);
        auto events = Framework::Get<EventComponent>();
        // One handler serves all four ids. The static_cast below relies on their argument classes
        // deriving from DownloadEventArgs, so an id with another argument class must not join this
        // list.
        for (int id : {DownloadStartEventArgs::EventId, DownloadUpdateEventArgs::EventId,
                       DownloadSuccessEventArgs::EventId, DownloadFailureEventArgs::EventId}) {
            events->Subscribe(id, EventHandler([this](std::any sender, GameEventArgs& e) {
                                  EXPECT_EQ(std::any_cast<std::shared_ptr<DownloadComponent>>(sender), downloads);
                                  const auto& args = static_cast<const DownloadEventArgs&>(e);
                                  // The pointer form of any_cast gives null for absent data or
                                  // another type, where the value form would throw. Data has to be
                                  // passed as a std::string to be seen here; a bare literal would
                                  // be recorded as "".
                                  const auto* user = std::any_cast<std::string>(&args.UserData());
                                  seen.push_back(Seen{e.Id(), args.SerialId(), args.CurrentLength(),
                                                      args.ErrorMessage(), user ? *user : ""});
                              }));
        }
    }

    // Comparing this list with an expected one checks the order and the number of events at once.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Seen& item : seen)
            ids.push_back(item.EventId);
        return ids;
    }
    // Nothing here creates the "dl" folder, which is how the first test can tell that the
    // component makes it.
    std::string Target(const std::string& name) const { return (world.DataPath() / "dl" / name).string(); }
    static std::string Read(const std::string& path) {
        std::string bytes;
        return ReadWholeFile(path, bytes) ? bytes : "<none>";
    }

    std::shared_ptr<DownloadComponent> downloads;
    std::shared_ptr<FakeWebRequestTransport> fake;
    std::vector<Seen> seen;
};

TEST_F(DownloadComponentTest, StartsOnTheNextUpdateThenReportsProgressAndWritesTheFile) {
    const int serialId = downloads->AddDownload(Target("a.bin"), "http://cdn.test/a.bin", std::string("mine"));
    EXPECT_EQ(serialId, 1);
    EXPECT_TRUE(seen.empty()) << "nothing inside AddDownload";
    EXPECT_TRUE(fake->Requests().empty());

    world.Step();
    ASSERT_EQ(fake->Requests().size(), 1u);
    EXPECT_EQ(fake->Requests()[0].Request.Url, "http://cdn.test/a.bin");
    // Asserted, not expected, because the next statement calls it and an empty std::function would
    // throw.
    ASSERT_TRUE(fake->Requests()[0].Request.Progress) << "the component asks for progress";
    // The 3 comes back as the CurrentLength of the update event; the success event later carries
    // 6, the size of "abcdef".
    fake->Requests()[0].Request.Progress(3, 6);
    world.Step();
    fake->AnswerAt(0, WebRequestResponse::Answer(200, "abcdef"));
    world.Step();

    EXPECT_EQ(Ids(), (std::vector<int>{DownloadStartEventArgs::EventId, DownloadUpdateEventArgs::EventId,
                                       DownloadSuccessEventArgs::EventId}));
    EXPECT_EQ(seen[0].CurrentLength, 0);
    EXPECT_EQ(seen[1].CurrentLength, 3);
    EXPECT_EQ(seen[2].CurrentLength, 6);
    for (const Seen& item : seen) {
        EXPECT_EQ(item.SerialId, serialId);
        EXPECT_EQ(item.UserData, "mine");
    }
    EXPECT_EQ(Read(Target("a.bin")), "abcdef") << "the missing folder was made";
    EXPECT_FALSE(downloads->HasDownload(serialId));
}

TEST_F(DownloadComponentTest, AFailureReportsWhyAndKeepsTheOlderFile) {
    const struct {
        const char* name;
        WebRequestResponse answer;
        std::string error;
    } cases[] = {
        {"server error", WebRequestResponse::Answer(404, "missing"), "HTTP 404"},
        {"transport error", WebRequestResponse::TransportError("Connection refused"), "Connection refused"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        seen.clear();
        // Emptying the fake's list makes index 0 mean this pass's request again.
        fake->ClearRequests();
        ASSERT_TRUE(WriteFileAtomically(Target("keep.bin"), "old"));
        downloads->AddDownload(Target("keep.bin"), "http://cdn.test/keep.bin");
        world.Step();
        fake->AnswerAt(0, item.answer);
        world.Step();

        // Has to stop the test on a mismatch, since seen[1] is read next.
        ASSERT_EQ(Ids(), (std::vector<int>{DownloadStartEventArgs::EventId, DownloadFailureEventArgs::EventId}));
        EXPECT_EQ(seen[1].Error, item.error);
        EXPECT_EQ(Read(Target("keep.bin")), "old");
    }
}

TEST_F(DownloadComponentTest, AFileThatCanNotBeWrittenIsAFailure) {
    // With a plain file named "blocker", the folder for blocker/a.bin can't be made. The transport
    // still answers 200, so the failure comes from the writing alone.
    ASSERT_TRUE(WriteFileAtomically(Target("blocker"), "a file where a folder should be"));
    downloads->AddDownload(Target("blocker/a.bin"), "http://cdn.test/a.bin");
    world.Step();
    fake->AnswerAt(0, WebRequestResponse::Answer(200, "abc"));
    world.Step();

    ASSERT_EQ(Ids().back(), DownloadFailureEventArgs::EventId);
    EXPECT_NE(seen.back().Error.find("Can not write"), std::string::npos) << seen.back().Error;
}

TEST_F(DownloadComponentTest, ARemovedDownloadReportsNothingMore) {
    const int waiting = downloads->AddDownload(Target("w.bin"), "http://cdn.test/w.bin");
    // Removed before any step, so it never becomes a request. That leaves r.bin as request 0, the
    // one answered late below.
    EXPECT_TRUE(downloads->RemoveDownload(waiting));
    const int running = downloads->AddDownload(Target("r.bin"), "http://cdn.test/r.bin");
    world.Step();
    // Drops the start event of the running download, so whatever is recorded after this comes
    // after its removal.
    seen.clear();
    EXPECT_TRUE(downloads->RemoveDownload(running));
    EXPECT_FALSE(downloads->RemoveDownload(running));
    fake->AnswerAt(0, WebRequestResponse::Answer(200, "late"));
    world.Step();

    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(fake->Requests().size(), 1u) << "the removed waiting download never started";
    EXPECT_EQ(Read(Target("r.bin")), "<none>");
}

TEST_F(DownloadComponentTest, AnEmptyPathOrUriIsRefused) {
    // The count of 0 at the end shows that a refused call leaves nothing queued.
    EXPECT_THROW(downloads->AddDownload("", "http://cdn.test/a"), engine::ArgumentException);
    EXPECT_THROW(downloads->AddDownload(Target("a"), ""), engine::ArgumentException);
    EXPECT_EQ(downloads->DownloadCount(), 0);
}

TEST_F(DownloadComponentTest, DownloadsFromALoopbackServer) {
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& request) {
        LoopbackHttpServer::Response response;
        response.Status = request.Path == "/file.bin" ? 200 : 404;
        response.Body = request.Path == "/file.bin" ? std::string(50000, 'z') : "no";
        return response;
    });
    // Only the transport changes; the fixture's subscriptions stay, so seen goes on filling.
    downloads->SetTransport(std::make_shared<CurlWebRequestTransport>());
    downloads->AddDownload(Target("file.bin"), server.Url("/file.bin"));
    downloads->AddDownload(Target("none.bin"), server.Url("/none.bin"));
    // A real transfer takes an unknown number of frames. The count drops to 0 once both downloads
    // have ended, whether in success or failure.
    ASSERT_TRUE(engine::testing::StepUntil(world, [&] { return downloads->DownloadCount() == 0; }));

    EXPECT_EQ(Read(Target("file.bin")), std::string(50000, 'z'));
    EXPECT_EQ(Read(Target("none.bin")), "<none>");
    // The two transfers may end in either order, so outcomes are counted and not compared as a
    // sequence.
    int successes = 0;
    int failures = 0;
    for (const Seen& item : seen) {
        successes += item.EventId == DownloadSuccessEventArgs::EventId ? 1 : 0;
        failures += item.EventId == DownloadFailureEventArgs::EventId ? 1 : 0;
    }
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

} // namespace
