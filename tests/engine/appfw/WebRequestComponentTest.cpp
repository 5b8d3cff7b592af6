/*
 * Tests the web request component in two settings: with a scripted transport, where the test
 * decides when each answer arrives, and with libcurl against an HTTP server on the loopback
 * interface. A request goes in through AddWebRequest, reaches the transport when an agent is free,
 * and comes back as a success or failure event while the world is stepped. The tests therefore
 * add, answer, step and then look at the recorded events. The loopback tests poll while stepping,
 * because their answers take real time, and use a gate to hold a reply back. A separate table
 * checks the form encoding without any transport.
 */
#include "engine/appfw/WebRequestComponent.h"

#include "engine/appfw/CurlWebRequestTransport.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/ReferencePool.h"
#include "engine/appfw/WebRequestEventArgs.h"
#include "engine/base/Exception.h"
#include "engine/testing/World.h"
#include "engine/testing/WorldTest.h"
#include "tests/engine/appfw/WebRequestEvents.h"
#include "tests/support/FakeWebRequestTransport.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace engine::appfw;
using engine::testing::DecodeForm;
using engine::testing::FakeWebRequestTransport;
using engine::testing::LoopbackHttpServer;
using engine::testing::WebRequestEvents;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing. The stored type
// must be exactly std::string: a bare literal would be held as const char* and come out as "<not
// text>", which is why the tests wrap their user data in std::string.
std::string UserText(const std::any& userData) {
    const auto* text = std::any_cast<std::string>(&userData);
    return text ? *text : std::string("<not text>");
}

// ---------------------------------------------------------------------------------------------------------------
// Against the scripted transport: the component's own bookkeeping, without sockets.

class WebRequestComponentTest : public engine::testing::WorldTest {
protected:
    WebRequestComponentTest()
        : web(Framework::Get<WebRequestComponent>()), fake(std::make_shared<FakeWebRequestTransport>()) {
        // The fake goes in before any request is added, since the component refuses to change its
        // transport while a request is pending.
        web->SetTransport(fake);
    }

    std::shared_ptr<WebRequestComponent> web;
    std::shared_ptr<FakeWebRequestTransport> fake;
    WebRequestEvents events;
};

TEST_F(WebRequestComponentTest, SerialIdsStartAtOneAndTheEventComesOnTheFrameLoopNotInsideAdd) {
    fake->Script("http://game.test/a", WebRequestResponse::Answer(200, "A"));
    const int first = web->AddWebRequest("http://game.test/a", std::string("first"));
    const int second = web->AddWebRequest("http://game.test/a", std::string("second"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(events.Count(), 0u);

    // One step delivers both answers, in the order in which the requests were added.
    world.Step();

    ASSERT_EQ(events.Count(), 2u);
    EXPECT_EQ(events.All()[0].SerialId, 1);
    EXPECT_EQ(UserText(events.All()[0].UserData), "first");
    EXPECT_EQ(events.All()[1].SerialId, 2);
    EXPECT_EQ(UserText(events.All()[1].UserData), "second");
    EXPECT_EQ(std::any_cast<std::shared_ptr<WebRequestComponent>>(events.All()[0].Sender), web);
    EXPECT_FALSE(web->HasWebRequest(first));
}

// One transport answer and the event expected from it. StatusCode is filled for HTTP failures
// alone: a 200 or 204 success expects 0, just like a transport error that never got a status.
struct OutcomeCase {
    const char* Name;
    WebRequestResponse Response;
    bool Success;
    std::string Error;
    long StatusCode;
    std::string Body;
};

class WebRequestOutcome : public engine::testing::WorldTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(WebRequestOutcome, BecomesOneEventWithTheRequestsIdUrlAndUserData) {
    const OutcomeCase& c = GetParam();
    auto web = Framework::Get<WebRequestComponent>();
    auto fake = std::make_shared<FakeWebRequestTransport>();
    web->SetTransport(fake);
    WebRequestEvents events;

    const int id = web->AddWebRequest("http://game.test/x", std::string("mine"));
    // Answering by id works here because an agent was free, so AddWebRequest had already passed
    // the request to the transport.
    fake->Answer(id, c.Response);
    world.Step();
    // The first step delivers the event; the second would bring out a duplicate, which the count
    // of 1 then rejects.
    world.Step();

    ASSERT_EQ(events.Count(), 1u);
    const auto& outcome = events.All()[0];
    EXPECT_EQ(outcome.Success, c.Success);
    EXPECT_EQ(outcome.SerialId, id);
    EXPECT_EQ(outcome.Url, "http://game.test/x");
    EXPECT_EQ(UserText(outcome.UserData), "mine");
    EXPECT_EQ(outcome.Error, c.Error);
    EXPECT_EQ(outcome.StatusCode, c.StatusCode);
    EXPECT_EQ(outcome.Body, c.Body);
    // Every record went back to the pool after its dispatch.
    EXPECT_EQ(ReferencePool::GetInfo<WebRequestSuccessEventArgs>().UsingReferenceCount, 0u);
    EXPECT_EQ(ReferencePool::GetInfo<WebRequestFailureEventArgs>().UsingReferenceCount, 0u);
}

// Status 399 still counts as a success and 404 as a failure, and both keep their body. A transport
// error without text gets a fixed message, so a failure event's Error is not left empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestOutcome,
    ::testing::Values(
        OutcomeCase{"Ok", WebRequestResponse::Answer(200, "body"), true, "", 0, "body"},
        OutcomeCase{"NoContent", WebRequestResponse::Answer(204, ""), true, "", 0, ""},
        OutcomeCase{"Status399", WebRequestResponse::Answer(399, "odd"), true, "", 0, "odd"},
        OutcomeCase{"NotFound", WebRequestResponse::Answer(404, "missing"), false, "HTTP 404", 404, "missing"},
        OutcomeCase{"ServerError", WebRequestResponse::Answer(500, "broke"), false, "HTTP 500", 500, "broke"},
        OutcomeCase{"TransportError", WebRequestResponse::TransportError("Connection refused"), false,
                    "Connection refused", 0, ""},
        OutcomeCase{"SilentTransportError", WebRequestResponse::TransportError(""), false, "Unknown transport error.",
                    0, ""}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.Name); });

TEST_F(WebRequestComponentTest, SendsGetPostAndFormWithTheTimeoutOfTheMomentOfAdding) {
    web->SetTimeout(2.5f);
    web->AddWebRequest("http://game.test/get");
    web->AddWebRequest("http://game.test/raw", Bytes("a=1&b=2"));
    // The two requests above were added under 2.5 and must keep it; this new value applies to the
    // form request alone. Zero is an accepted timeout, unlike a negative one.
    web->SetTimeout(0.0f);
    web->AddWebRequest("http://game.test/form", WebRequestForm{{"name", "Ann Lee"}, {"sum", "1+1"}});

    // No step has run yet: with agents free, all three requests reached the transport inside
    // AddWebRequest.
    const auto& sent = fake->Requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FALSE(sent[0].Request.PostData.has_value());
    EXPECT_FLOAT_EQ(sent[0].Request.Timeout, 2.5f);
    ASSERT_TRUE(sent[1].Request.PostData.has_value());
    EXPECT_EQ(Text(*sent[1].Request.PostData), "a=1&b=2");
    EXPECT_FLOAT_EQ(sent[1].Request.Timeout, 2.5f);
    ASSERT_TRUE(sent[2].Request.PostData.has_value());
    // The space in "Ann Lee" becomes a plus sign, so the real plus in "1+1" has to be sent as %2B
    // to stay distinguishable.
    EXPECT_EQ(Text(*sent[2].Request.PostData), "name=Ann+Lee&sum=1%2B1");
    EXPECT_FLOAT_EQ(sent[2].Request.Timeout, 0.0f);
}

// When the user data is a JSON string with a "lib-encoding" field, its value is copied into a
// request header. User data that is no JSON, or no string at all, adds nothing and is not an
// error.
TEST_F(WebRequestComponentTest, LibEncodingOfJsonUserDataBecomesAHeaderUnlessTheRequestNamesOne) {
    const std::string command = R"({"mCommand":"time","mTimestamp":"0","lib-encoding":"libTevoroZip"})";
    web->AddWebRequest("http://game.test/1", command);
    // The request's own header differs in case from the JSON field, yet it blocks the copy: the
    // count stays at 2 and the value at "own". Header names are thus compared without regard to
    // case.
    web->AddWebRequest(WebRequestInfo{.Url = "http://game.test/2",
                                      .Headers = WebRequestHeaders{{"Lib-Encoding", "own"}, {"X-Extra", "1"}},
                                      .UserData = command});
    web->AddWebRequest("http://game.test/3", std::string("lib-encoding but not json"));
    web->AddWebRequest("http://game.test/4", 42);

    const auto& sent = fake->Requests();
    ASSERT_EQ(sent.size(), 4u);
    ASSERT_EQ(sent[0].Request.Headers.Count(), 1u);
    EXPECT_EQ(sent[0].Request.Headers.At("lib-encoding"), "libTevoroZip");
    ASSERT_EQ(sent[1].Request.Headers.Count(), 2u);
    EXPECT_EQ(sent[1].Request.Headers.At("Lib-Encoding"), "own");
    EXPECT_EQ(sent[1].Request.Headers.At("X-Extra"), "1");
    EXPECT_EQ(sent[2].Request.Headers.Count(), 0u);
    EXPECT_EQ(sent[3].Request.Headers.Count(), 0u);
}

TEST_F(WebRequestComponentTest, RemovedRequestGetsNoEventEvenWhenItsAnswerWasUnderWay) {
    const int id = web->AddWebRequest("http://game.test/x");
    EXPECT_TRUE(web->RemoveWebRequest(id));
    EXPECT_THAT(fake->CancelledIds(), ElementsAre(id));
    // The transport was told to cancel, but an answer may already be on its way. The component has
    // to ignore an id it no longer knows.
    fake->Answer(id, WebRequestResponse::Answer(200, "late"));
    world.RunFor(0.1f);

    EXPECT_EQ(events.Count(), 0u);
    EXPECT_FALSE(web->RemoveWebRequest(id));
    EXPECT_FALSE(web->RemoveWebRequest(999));
}

// Here the answer comes before the removal. The request still counts as pending until its event is
// dispatched, so RemoveWebRequest returns true and the queued answer is discarded.
TEST_F(WebRequestComponentTest, AnswerArrivedButNotYetDispatchedIsDroppedByRemove) {
    const int id = web->AddWebRequest("http://game.test/x");
    fake->Answer(id, WebRequestResponse::Answer(200, "in the queue"));
    EXPECT_TRUE(web->RemoveWebRequest(id));
    world.Step();
    EXPECT_EQ(events.Count(), 0u);
}

TEST_F(WebRequestComponentTest, HandlerThatRemovesAnotherAnsweredRequestStopsItsEvent) {
    const int first = web->AddWebRequest("http://game.test/1");
    const int second = web->AddWebRequest("http://game.test/2");
    fake->Answer(first, WebRequestResponse::Answer(200, "1"));
    fake->Answer(second, WebRequestResponse::Answer(200, "2"));
    // Both answers are queued before the step, and the removal happens while the first event is
    // being handled. Dispatch must therefore check each request again just before its event; a
    // list of events fixed at the start of the step would still send the second.
    events.OnEvent = [&](const WebRequestEvents::Outcome&) { web->RemoveWebRequest(second); };
    world.Step();

    ASSERT_EQ(events.Count(), 1u);
    EXPECT_EQ(events.All()[0].SerialId, first);
}

// With two agents, a and b start at once while c, d and e wait. When a finishes, d goes first
// because its priority 5 beats the default of c, and it beats e by having been added earlier. With
// e removed, the agent freed by b goes to c.
TEST_F(WebRequestComponentTest, RequestsBeyondTheAgentsWaitAndStartByPriorityThenOrder) {
    web->SetTotalAgentCount(2);
    const int a = web->AddWebRequest("http://game.test/a");
    const int b = web->AddWebRequest("http://game.test/b");
    const int c = web->AddWebRequest("http://game.test/c");
    // The priority needs the three-argument call, so empty user data is passed along. In the
    // two-argument call an int would be taken as user data.
    const int d = web->AddWebRequest("http://game.test/d", 5, std::any());
    const int e = web->AddWebRequest("http://game.test/e", 5, std::any());
    EXPECT_THAT(fake->SentIds(), ElementsAre(a, b));
    EXPECT_EQ(web->WorkingAgentCount(), 2);
    EXPECT_EQ(web->FreeAgentCount(), 0);
    EXPECT_EQ(web->WaitingTaskCount(), 3);

    fake->Answer(a, WebRequestResponse::Answer(200, ""));
    // An agent becomes free, and the next waiting request starts, when the answer is processed in
    // a step.
    world.Step();
    EXPECT_THAT(fake->SentIds(), ElementsAre(a, b, d));

    EXPECT_TRUE(web->RemoveWebRequest(e)); // still waiting: never sent
    fake->Answer(b, WebRequestResponse::Answer(200, ""));
    world.Step();
    EXPECT_THAT(fake->SentIds(), ElementsAre(a, b, d, c));
    EXPECT_EQ(web->WaitingTaskCount(), 0);
    // Both agents are busy again, now with d and c.
    EXPECT_EQ(web->FreeAgentCount(), 0);
}

TEST_F(WebRequestComponentTest, RemoveAllCancelsRunningAndWaitingWithoutEvents) {
    web->SetTotalAgentCount(1);
    const int running = web->AddWebRequest("http://game.test/1");
    web->AddWebRequest("http://game.test/2");
    // The count covers the running request and the waiting one. The transport hears of a cancel
    // for the running one alone, as it never received the other.
    EXPECT_EQ(web->RemoveAllWebRequests(), 2);
    EXPECT_THAT(fake->CancelledIds(), ElementsAre(running));
    fake->Answer(running, WebRequestResponse::Answer(200, ""));
    // Running on gives the waiting request a chance to start in the freed agent, which SentIds
    // would show.
    world.RunFor(0.1f);

    EXPECT_EQ(events.Count(), 0u);
    EXPECT_THAT(fake->SentIds(), ElementsAre(running));
    // Serial ids go on from 3: removing everything does not restart the numbering, so an old id
    // cannot come to mean a new request.
    EXPECT_EQ(web->AddWebRequest("http://game.test/3"), 3);
}

TEST_F(WebRequestComponentTest, ShutdownDropsPendingRequestsAndRefusesNewOnes) {
    web->SetTotalAgentCount(1);
    const int running = web->AddWebRequest("http://game.test/1");
    web->AddWebRequest("http://game.test/2");
    // This answer is already queued when Shutdown runs, and it must be dropped together with the
    // request that still waits for the single agent.
    fake->Answer(running, WebRequestResponse::Answer(200, "queued"));

    web->Shutdown();
    world.RunFor(0.1f);

    EXPECT_EQ(events.Count(), 0u);
    EXPECT_EQ(fake->ShutdownCount(), 1);
    EXPECT_EQ(fake->Requests().size(), 1u);
    EXPECT_EQ(web->WaitingTaskCount(), 0);
    EXPECT_EQ(web->WorkingAgentCount(), 0);
    EXPECT_THROW(web->AddWebRequest("http://game.test/3"), engine::InvalidOperationException);
}

// The posted data and the reply both contain the marker SECRET, so one search of the log covers
// both directions. The body still travels in the event; the rule concerns the log.
TEST_F(WebRequestComponentTest, FailureLogNamesUrlAndErrorButNoBody) {
    const int id = web->AddWebRequest("http://game.test/login", Bytes("deviceId=SECRET-DEVICE"));
    fake->Answer(id, WebRequestResponse::Answer(403, "SECRET-REPLY"));
    world.Step();

    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "http://game.test/login"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "HTTP 403"));
    EXPECT_FALSE(world.Logs().Contains("SECRET"));
}

TEST_F(WebRequestComponentTest, TransportThatThrowsOnSendStillAnswersWithOneFailure) {
    class Throwing : public FakeWebRequestTransport {
    public:
        // Throws without calling the completion, so the component itself has to turn the exception
        // into an answer. The exception's text becomes the event's Error, and the event still
        // waits for the next step.
        void Send(WebRequestSend, Completion) override { throw std::runtime_error("no route"); }
    };
    auto throwing = std::make_shared<Throwing>();
    web->SetTransport(throwing);
    const int id = web->AddWebRequest("http://game.test/x");
    world.Step();

    ASSERT_EQ(events.Count(), 1u);
    EXPECT_EQ(events.All()[0].SerialId, id);
    EXPECT_FALSE(events.All()[0].Success);
    EXPECT_EQ(events.All()[0].Error, "no route");
}

TEST_F(WebRequestComponentTest, RefusesInvalidSettingsAndRequests) {
    EXPECT_THROW(web->SetTimeout(-1.0f), engine::ArgumentOutOfRangeException);
    // NaN needs its own case because every ordered comparison with it is false: a bare test for
    // values below zero would let it through.
    EXPECT_THROW(web->SetTimeout(std::numeric_limits<float>::quiet_NaN()), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(web->SetTimeout(std::numeric_limits<float>::infinity()), engine::ArgumentOutOfRangeException);
    // A refused value leaves the earlier timeout in place.
    EXPECT_FLOAT_EQ(web->Timeout(), WebRequestComponent::DefaultTimeout);
    EXPECT_THROW(web->SetTotalAgentCount(0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(web->AddWebRequest(""), engine::ArgumentException);
    EXPECT_THROW(web->SetTransport(nullptr), engine::ArgumentNullException);

    // One unanswered request is enough to block the change of transport; its answer could
    // otherwise come from a transport the component no longer holds.
    web->AddWebRequest("http://game.test/x");
    EXPECT_THROW(web->SetTransport(std::make_shared<FakeWebRequestTransport>()), engine::InvalidOperationException);
}

// Builds its own world and registers just the web component, so there is nobody to receive the
// event. The answer then ends in a warning, and its pooled record must still be given back, or the
// use count would stay at 1.
TEST(WebRequestComponentAlone, AnswerWithoutEventComponentIsLoggedAndItsRecordReturned) {
    engine::testing::World world;
    auto web = std::make_shared<WebRequestComponent>();
    Framework::Register(web);
    auto fake = std::make_shared<FakeWebRequestTransport>();
    web->SetTransport(fake);
    fake->Script("http://game.test/x", WebRequestResponse::Answer(200, "x"));
    web->AddWebRequest("http://game.test/x");
    world.Step();

    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "No event component"));
    EXPECT_EQ(ReferencePool::GetInfo<WebRequestSuccessEventArgs>().UsingReferenceCount, 0u);
}

// A form and the exact text it must encode to.
struct FormCase {
    const char* Name;
    WebRequestForm Form;
    std::string Encoded;
};

class WebRequestFormEncoding : public ::testing::TestWithParam<FormCase> {};

TEST_P(WebRequestFormEncoding, EncodesFieldsInOrder) {
    EXPECT_EQ(WebRequestComponent::EncodeForm(GetParam().Form), GetParam().Encoded);
}

// InsertionOrder puts z before a, which a sorted map would reverse. Reserved shows that a tilde is
// escaped while KeptCharacters leaves the asterisk alone, as form encoding differs here from plain
// URL escaping. Utf8 escapes byte by byte, so one two-byte letter becomes %C3%B6. An empty value
// keeps its equals sign, and an empty form gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestFormEncoding,
    ::testing::Values(FormCase{"Empty", WebRequestForm{}, ""},
                      FormCase{"KeptCharacters", WebRequestForm{{"a-Z_0.9*", "x"}}, "a-Z_0.9*=x"},
                      FormCase{"InsertionOrder", WebRequestForm{{"z", "1"}, {"a", "2"}}, "z=1&a=2"},
                      FormCase{"Reserved", WebRequestForm{{"q", "a b&c=d+e/f?~"}}, "q=a+b%26c%3Dd%2Be%2Ff%3F%7E"},
                      FormCase{"Utf8", WebRequestForm{{"city", "K\xC3\xB6ln"}}, "city=K%C3%B6ln"},
                      FormCase{"EmptyValue", WebRequestForm{{"k", ""}}, "k="},
                      FormCase{"Base64Payload", WebRequestForm{{"requestMsg", "H4sI+/A="}},
                               "requestMsg=H4sI%2B%2FA%3D"}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------------------------
// Against a real HTTP server on the loopback interface, through the default libcurl transport.

class WebRequestLoopbackTest : public engine::testing::WorldTest {
protected:
    WebRequestLoopbackTest()
        : web(Framework::Get<WebRequestComponent>()), server([this](const auto& r) { return Handle(r); }) {}

    // Opens the gate before stopping the server; a /slow handler still waiting there would
    // otherwise hold on for up to 20 seconds.
    ~WebRequestLoopbackTest() override {
        OpenGate();
        server.Stop();
    }

    // Chooses the reply by path and runs on the server's side while the test goes on, so the
    // members it touches are guarded by m_Lock. A path not listed here gets a 404.
    LoopbackHttpServer::Response Handle(const LoopbackHttpServer::Request& request) {
        if (request.Path == "/hello")
            return {200, "hello world"};
        if (request.Path == "/echo")
            return {200, request.Query};
        if (request.Path == "/fail")
            return {500, "server broke"};
        if (request.Path == "/form") {
            std::lock_guard lock(m_Lock);
            m_Seen.push_back(request);
            return {200, "ok"};
        }
        if (request.Path == "/slow") {
            // Held until the test opens the gate; bounded so a broken test cannot hang the server.
            std::unique_lock lock(m_Lock);
            // The wait releases m_Lock, so several /slow requests can be held at once and OpenGate
            // can still take the lock. If the gate is already open, the predicate lets the handler
            // pass without waiting.
            m_Gate.wait_for(lock, std::chrono::seconds(20), [this] { return m_GateOpen; });
            return {200, "late"};
        }
        return {404, "no such page"};
    }

    // The flag changes under the lock, so a handler cannot check it, miss the notification and
    // then go to sleep. All waiters are woken because a test may hold several requests; the gate
    // does not close again.
    void OpenGate() {
        {
            std::lock_guard lock(m_Lock);
            m_GateOpen = true;
        }
        m_Gate.notify_all();
    }

    // Returns a copy made under the lock, so the test can read it while the server keeps running.
    std::vector<LoopbackHttpServer::Request> Seen() {
        std::lock_guard lock(m_Lock);
        return m_Seen;
    }

    // Steps the world while it polls, as events are delivered during steps; a plain sleep would
    // wait in vain.
    bool WaitFor(const std::function<bool()>& condition) { return engine::testing::StepUntil(world, condition); }

    std::shared_ptr<WebRequestComponent> web;
    WebRequestEvents events;
    std::mutex m_Lock;
    std::condition_variable m_Gate;
    bool m_GateOpen = false;
    std::vector<LoopbackHttpServer::Request> m_Seen;
    // Declared last so that the lock, gate and list its handler uses exist before the server
    // starts and outlive it on destruction.
    LoopbackHttpServer server;
};

TEST_F(WebRequestLoopbackTest, GetDeliversTheBody) {
    const int id = web->AddWebRequest(server.Url("/hello"), std::string("greeting"));
    ASSERT_TRUE(WaitFor([&] { return events.Count() == 1; }));

    const auto& outcome = events.All()[0];
    EXPECT_TRUE(outcome.Success);
    EXPECT_EQ(outcome.SerialId, id);
    EXPECT_EQ(outcome.Url, server.Url("/hello"));
    EXPECT_EQ(outcome.Body, "hello world");
    EXPECT_EQ(UserText(outcome.UserData), "greeting");
}

TEST_F(WebRequestLoopbackTest, FormPostArrivesWithItsFieldsAndHeaders) {
    // The value of "sum" holds a plus, an equals sign and an ampersand. It travels as
    // 1%2B1%3D2%26more; an unescaped ampersand would split off a fourth field and break the count
    // of 3 below.
    const WebRequestForm form{{"name", "Ann Lee"}, {"city", "K\xC3\xB6ln"}, {"sum", "1+1=2&more"}};
    const int id = web->AddWebRequest(
        WebRequestInfo{.Url = server.Url("/form"),
                       .PostData = Bytes(WebRequestComponent::EncodeForm(form)),
                       .Headers = WebRequestHeaders{{"X-Client", "word-game"}},
                       .UserData = std::string(R"({"mCommand":"login","lib-encoding":"libTevoroZip"})")});
    ASSERT_TRUE(WaitFor([&] { return events.Count() == 1; }));
    EXPECT_TRUE(events.All()[0].Success);
    EXPECT_EQ(events.All()[0].SerialId, id);

    const auto seen = Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Method, "POST");
    // The test sets no content type, so this one was added on the way for the posted data.
    EXPECT_EQ(seen[0].Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].Header("x-client"), "word-game");
    EXPECT_EQ(seen[0].Header("lib-encoding"), "libTevoroZip");
    const auto fields = DecodeForm(seen[0].Body);
    EXPECT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields.at("name"), "Ann Lee");
    EXPECT_EQ(fields.at("city"), "K\xC3\xB6ln");
    EXPECT_EQ(fields.at("sum"), "1+1=2&more");
}

TEST_F(WebRequestLoopbackTest, ServerErrorIsAFailureWithStatusAndBody) {
    const int id = web->AddWebRequest(server.Url("/fail"));
    ASSERT_TRUE(WaitFor([&] { return events.Count() == 1; }));

    const auto& outcome = events.All()[0];
    EXPECT_FALSE(outcome.Success);
    EXPECT_EQ(outcome.SerialId, id);
    EXPECT_EQ(outcome.Error, "HTTP 500");
    EXPECT_EQ(outcome.StatusCode, 500);
    EXPECT_EQ(outcome.Body, "server broke");
}

TEST_F(WebRequestLoopbackTest, AnswerSlowerThanTheTimeoutIsAFailure) {
    // The gate stays closed, so the reply is held far longer than 0.2 seconds and the timeout must
    // end the request. No status line has arrived by then, hence the status 0 below.
    web->SetTimeout(0.2f);
    const int id = web->AddWebRequest(server.Url("/slow"));
    ASSERT_TRUE(WaitFor([&] { return events.Count() == 1; }));

    const auto& outcome = events.All()[0];
    EXPECT_FALSE(outcome.Success);
    EXPECT_EQ(outcome.SerialId, id);
    EXPECT_THAT(outcome.Error, HasSubstr("timed out"));
    EXPECT_EQ(outcome.StatusCode, 0);
}

TEST_F(WebRequestLoopbackTest, RefusedConnectionIsAFailureLoggedWithTheUrl) {
    const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/x";
    const int id = web->AddWebRequest(url, std::string("refused"));
    ASSERT_TRUE(WaitFor([&] { return events.Count() == 1; }));

    const auto& outcome = events.All()[0];
    EXPECT_FALSE(outcome.Success);
    EXPECT_EQ(outcome.SerialId, id);
    // Error carries the transport's own message here, not the "HTTP" text built from a status
    // code.
    EXPECT_THAT(outcome.Error, Not(HasSubstr("HTTP")));
    EXPECT_FALSE(outcome.Error.empty());
    EXPECT_EQ(UserText(outcome.UserData), "refused");
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, url));
}

TEST_F(WebRequestLoopbackTest, RemovedRequestNeverAnswers) {
    const int slow = web->AddWebRequest(server.Url("/slow"));
    // Waits until the server holds the request, so that the removal hits one that is really in
    // flight.
    ASSERT_TRUE(WaitFor([&] { return server.ReceivedCount() == 1; }));
    EXPECT_TRUE(web->RemoveWebRequest(slow));
    OpenGate();
    // The server has now sent its late reply, so an event that wrongly got through would have its
    // chance to appear.
    ASSERT_TRUE(WaitFor([&] { return server.AnsweredCount() == 1; }));

    // A second request marks the time: once its event is in, the removed one has had at least a
    // full round trip to show up, and the extra 0.2 seconds catch a straggler.
    const int hello = web->AddWebRequest(server.Url("/hello"));
    ASSERT_TRUE(WaitFor([&] { return events.Count() == 1; }));
    world.RunFor(0.2f);
    ASSERT_EQ(events.Count(), 1u);
    EXPECT_EQ(events.All()[0].SerialId, hello);
}

TEST_F(WebRequestLoopbackTest, EveryRequestGetsExactlyOneEventWithItsOwnIdAndUserData) {
    // Three agents for eight requests make five of them wait, so agents are reused and answers may
    // finish out of order. Events are therefore looked up by id, not by position.
    web->SetTotalAgentCount(3);
    std::vector<int> ids;
    for (int i = 0; i < 8; ++i)
        ids.push_back(web->AddWebRequest(server.Url("/echo?n=" + std::to_string(i)), i));
    ASSERT_TRUE(WaitFor([&] { return events.Count() == ids.size(); }));
    // Runs on after the eighth event, since a duplicate would come later than the count the wait
    // looks for.
    world.RunFor(0.2f);

    ASSERT_EQ(events.Count(), ids.size());
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(events.CountFor(ids[i]), 1u);
        const auto* outcome = events.For(ids[i]);
        EXPECT_TRUE(outcome->Success);
        EXPECT_EQ(std::any_cast<int>(outcome->UserData), i);
        // /echo returns the query, so request 5 must get "n=5"; a body swapped between two
        // requests would show here.
        EXPECT_EQ(outcome->Body, "n=" + std::to_string(i));
    }
}

TEST_F(WebRequestLoopbackTest, ShutdownWithRequestsInFlightReturnsAndSendsNoEvents) {
    for (int i = 0; i < 3; ++i)
        web->AddWebRequest(server.Url("/slow"));
    ASSERT_TRUE(WaitFor([&] { return server.ReceivedCount() == 3; }));

    // Called while all three replies are held at the gate, so Shutdown has to return without
    // waiting for the server to answer.
    web->Shutdown();
    OpenGate();
    ASSERT_TRUE(WaitFor([&] { return server.AnsweredCount() == 3; }));
    world.RunFor(0.2f);

    EXPECT_EQ(events.Count(), 0u);
    EXPECT_EQ(web->WorkingAgentCount(), 0);
}

TEST_F(WebRequestLoopbackTest, TransportDestroyedWithARequestInFlightNeverAnswers) {
    // Atomic because the completion may run on another thread, and declared outside the inner
    // scope so that it outlives the transport whose callback refers to it.
    std::atomic<int> answers{0};
    {
        CurlWebRequestTransport transport;
        transport.Send(WebRequestSend{.SerialId = 1, .Url = server.Url("/slow"), .Timeout = 0.0f},
                       [&](int, WebRequestResponse) { ++answers; });
        // The scope closes after the server has the request, so the transport is destroyed with
        // the transfer still open. The gate opens afterwards, and the late reply must not reach
        // the callback.
        ASSERT_TRUE(WaitFor([&] { return server.ReceivedCount() == 1; }));
    }
    OpenGate();
    ASSERT_TRUE(WaitFor([&] { return server.AnsweredCount() == 1; }));
    EXPECT_EQ(answers.load(), 0);
}

} // namespace
