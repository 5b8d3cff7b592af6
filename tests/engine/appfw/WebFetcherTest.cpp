/*
 * Checks a request fetcher against a scripted transport and then against the libcurl one, which
 * talks to an HTTP server on the loopback interface. Callbacks run inside Pump, so a test that
 * waits for a real answer has to keep pumping until its optional is filled. The scripted test
 * chooses by hand when an answer arrives, which lets it place one after a cancel. The curl tests
 * share a fixture whose server notes each request's method under a lock.
 */
#include "engine/appfw/WebFetcher.h"

#include "engine/appfw/CurlWebRequestTransport.h"
#include "tests/support/FakeWebRequestTransport.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::appfw::WebFetcher;
using engine::appfw::WebRequestResponse;
using engine::appfw::WebRequestSend;
using engine::testing::FakeWebRequestTransport;
using engine::testing::LoopbackHttpServer;

WebRequestSend Get(const std::string& url, bool headOnly = false) {
    WebRequestSend request;
    request.Url = url;
    request.HeadOnly = headOnly;
    request.Timeout = 10.0f;
    return request;
}

// Pumps until the answer is in, sleeping between turns for the transport's thread.
bool PumpUntil(WebFetcher& fetcher, const std::optional<WebRequestResponse>& answer) {
    // 5000 turns of at least 1 ms each leave the transport at least five seconds. After that a
    // lost answer becomes a false return, so the test fails instead of hanging.
    for (int turn = 0; turn < 5000 && !answer; ++turn) {
        fetcher.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return answer.has_value();
}

TEST(WebFetcher, AnswersOnlyInsidePumpAndNeverAfterCancel) {
    auto fake = std::make_shared<FakeWebRequestTransport>();
    fake->Script("http://game.test/a", WebRequestResponse::Answer(200, "A"));
    WebFetcher fetcher;
    fetcher.SetTransport(fake);
    std::vector<std::string> answers;
    fetcher.Send(Get("http://game.test/a"), [&](WebRequestResponse response) {
        answers.emplace_back(response.Bytes.begin(), response.Bytes.end());
    });
    // Nothing is scripted for /b, so this request is still open when Cancel reaches it.
    const int cancelled = fetcher.Send(Get("http://game.test/b"), [&](WebRequestResponse) { answers.push_back("B"); });
    EXPECT_TRUE(answers.empty()) << "the scripted answer waits for Pump";

    fetcher.Cancel(cancelled);
    // This answer comes in after the cancel. The next Pump has to drop it and still deliver "A".
    fake->Answer(cancelled, WebRequestResponse::Answer(200, "late"));
    fetcher.Pump();

    EXPECT_EQ(answers, std::vector<std::string>{"A"});
    EXPECT_EQ(fetcher.PendingCount(), 0u);
    EXPECT_EQ(fake->CancelledIds(), std::vector<int>{cancelled});
}

// Against the libcurl transport: HEAD asks for headers only, and a GET reports its progress.
class WebFetcherCurlTest : public ::testing::Test {
protected:
    LoopbackHttpServer server{[this](const LoopbackHttpServer::Request& request) {
        {
            std::lock_guard lock(m_Lock);
            m_Methods.push_back(request.Method);
        }
        LoopbackHttpServer::Response response;
        // The 10-byte body is set for a HEAD request too, so empty Bytes in the HEAD test mean
        // that no body was delivered.
        response.Body = std::string(request.Path == "/big" ? 300000 : 10, 'x');
        response.Headers = {{"date", "Tue, 15 Nov 1994 08:12:31 GMT"}, {"X-Extra", "one"}};
        return response;
    }};
    std::mutex m_Lock;
    std::vector<std::string> m_Methods;
    WebFetcher fetcher;
};

TEST_F(WebFetcherCurlTest, HeadBringsTheHeadersWithoutTheBody) {
    std::optional<WebRequestResponse> answer;
    fetcher.Send(Get(server.Url("/page"), true), [&](WebRequestResponse response) { answer = std::move(response); });
    ASSERT_TRUE(PumpUntil(fetcher, answer));

    EXPECT_TRUE(answer->Received);
    EXPECT_EQ(answer->StatusCode, 200);
    EXPECT_TRUE(answer->Bytes.empty());
    ASSERT_NE(answer->Headers.Find("date"), nullptr) << "names stay as the server wrote them";
    EXPECT_EQ(*answer->Headers.Find("date"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_EQ(*answer->Headers.Find("X-Extra"), "one");
    // The server's handler writes m_Methods under this lock, so reading it takes the same one.
    std::lock_guard lock(m_Lock);
    EXPECT_EQ(m_Methods, std::vector<std::string>{"HEAD"});
}

TEST_F(WebFetcherCurlTest, ProgressArrivesBeforeTheAnswerAndEndsAtTheWholeLength) {
    std::optional<WebRequestResponse> answer;
    std::vector<std::int64_t> progress;
    bool progressAfterAnswer = false;
    fetcher.Send(
        Get(server.Url("/big")), [&](WebRequestResponse response) { answer = std::move(response); },
        [&](std::int64_t current, std::int64_t) {
            // The flag latches: once a progress call has seen the answer filled in, later calls
            // cannot clear it.
            progressAfterAnswer = progressAfterAnswer || answer.has_value();
            progress.push_back(current);
        });
    ASSERT_TRUE(PumpUntil(fetcher, answer));

    EXPECT_EQ(answer->Bytes.size(), 300000u);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 300000);
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GT(progress[i], progress[i - 1]) << "only changes are reported";
    EXPECT_FALSE(progressAfterAnswer);
}

} // namespace
