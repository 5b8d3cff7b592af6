/*
 * Follows the search for a network time from Init() to the game clock. The manager sends HEAD
 * requests to the pages in order and takes the time from a date header; if no page has one, it
 * asks the time API with a GET, and if that fails too the clock keeps its device time. Most tests
 * script a fake transport before calling Init() and then step the world, while the last one uses
 * curl against a local server. The manager and the clock are reached through static calls, so the
 * fixture sets the transport and urls anew for each test.
 */
#include "framework/platform/WebTimeManager.h"

#include "engine/appfw/CurlWebRequestTransport.h"
#include "engine/appfw/NetworkReachability.h"
#include "framework/core/VexaTimeUtils.h"
#include "tests/framework/core/TestGameEntry.h"
#include "tests/support/CaseName.h"
#include "tests/support/FakeWebRequestTransport.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::appfw::WebRequestResponse;
using engine::testing::FakeWebRequestTransport;
using engine::testing::LoopbackHttpServer;

// 1994-11-15 08:12:31 UTC.
constexpr std::int64_t kHttpDate = 784887151;
// 2023-11-14 22:13:20 UTC.
constexpr std::int64_t kApiTime = 1700000000;
// The fake clock's start, 2024-01-15 08:00 UTC.
constexpr std::int64_t kDeviceTime = 1705305600;

// The device's zone is UTC+8, so a reading taken as local time would be eight hours off.
engine::testing::WorldOptions EastOfUtc() {
    engine::testing::WorldOptions options;
    // 480 minutes are eight hours. Read as local time, "1994-11-15 08:12:31" would become 00:12:31
    // UTC, or 784858351 instead of 784887151, and the date cases would fail.
    options.LocalOffsetMinutes = 480;
    return options;
}

// A page's HEAD answer with one header.
WebRequestResponse Page(const std::string& header = "", const std::string& value = "") {
    WebRequestResponse response = WebRequestResponse::Answer(200, std::string());
    // Without arguments the page answers 200 and has no header set here, which is how the cases
    // build a reachable page that gives no time.
    if (!header.empty())
        response.Headers.Set(header, value);
    return response;
}

class WebTimeManagerTest : public FrameworkWorldTest {
protected:
    WebTimeManagerTest() : FrameworkWorldTest(EastOfUtc()) {
        fake = std::make_shared<FakeWebRequestTransport>();
        Manager().SetTransport(fake);
        Manager().PageUrls = {"http://p1.test/", "http://p2.test/", "http://p3.test/"};
        Manager().TimeApiUrl = "http://time.test/utc";
    }

    static WebTimeManager& Manager() { return *WebTimeManager::Instance(); }
    // The suffix makes the method part of the comparison, so a page fetched with its whole body
    // would fail the test even if its url were right.
    std::vector<std::string> Asked() const {
        std::vector<std::string> urls;
        for (const auto& sent : fake->Requests())
            urls.push_back(sent.Request.Url + (sent.Request.HeadOnly ? " HEAD" : " GET"));
        return urls;
    }
    static std::int64_t ClockSeconds() { return VexaTimeUtils::CurrentTimeMillis() / 1000; }
    // Matches any error message that contains the given part, so callers need only a telling piece
    // of the text. The const_cast is there because Logs() is reached through a non-const world;
    // the messages are only read.
    bool LoggedError(const std::string& part) const {
        for (const auto& message : const_cast<engine::testing::World&>(world).Logs().Messages())
            if (message.Level == engine::LogLevel::Error && message.Text.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::shared_ptr<FakeWebRequestTransport> fake;
};

struct DateCase {
    std::string name;
    std::string text;
    // No value means that the text must be rejected.
    std::optional<std::int64_t> seconds;
};

class WebTimeManagerDate : public WebTimeManagerTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(WebTimeManagerDate, ReadsTheHeaderAsAnInstant) {
    const auto instant = WebTimeManager::FormattingGMT(GetParam().text);
    // A rejected text has to give an empty result and also log an error. Returning here keeps the
    // checks below from reading a missing value.
    if (!GetParam().seconds) {
        EXPECT_FALSE(instant.has_value());
        EXPECT_TRUE(LoggedError("时间转换错误"));
        return;
    }
    ASSERT_TRUE(instant.has_value());
    EXPECT_EQ(instant->Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(WebTimeManager::UnixSeconds(*instant), *GetParam().seconds);
}

// The first four texts name the same instant: 16:12:31 at +0800 is 08:12:31 UTC, with or without
// GMT before the offset, and a text without a zone counts as UTC. A wrong weekday name alone is
// enough to reject an otherwise good date.
INSTANTIATE_TEST_SUITE_P(
    Headers, WebTimeManagerDate,
    ::testing::Values(DateCase{"http date", "Tue, 15 Nov 1994 08:12:31 GMT", kHttpDate},
                      DateCase{"explicit offset", "Tue, 15 Nov 1994 16:12:31 +0800", kHttpDate},
                      DateCase{"gmt and offset", "Tue, 15 Nov 1994 16:12:31 GMT+0800", kHttpDate},
                      DateCase{"general text read as utc", "1994-11-15 08:12:31", kHttpDate},
                      DateCase{"wrong weekday name", "Xyz, 15 Nov 1994 08:12:31 GMT", std::nullopt},
                      DateCase{"garbage", "not a date", std::nullopt}, DateCase{"empty", "", std::nullopt}),
    engine::testing::NameField());

struct FetchCase {
    std::string name;
    // Answers by url; a url left out fails with a transport error.
    std::vector<std::pair<std::string, WebRequestResponse>> answers;
    // Compared in full and in order, so it also proves that nothing more is requested once a time
    // has been found.
    std::vector<std::string> asked;
    // Nothing: the clock keeps its device base.
    std::optional<std::int64_t> seconds;
    // Part of an expected error message. Left empty, the log is not checked; the default lets the
    // successful cases omit it.
    std::string error{};
};

class WebTimeManagerFetch : public WebTimeManagerTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(WebTimeManagerFetch, HandsTheFirstTimeFoundToTheClock) {
    const FetchCase& item = GetParam();
    // The script is consulted with the url of each request. Capturing by reference is enough
    // because item refers to the test parameter, which lives as long as the test.
    fake->Script([&](const engine::appfw::WebRequestSend& request) -> std::optional<WebRequestResponse> {
        for (const auto& [url, answer] : item.answers)
            if (url == request.Url)
                return answer;
        return WebRequestResponse::TransportError("Could not resolve host");
    });
    Manager().Init();
    // The stepped second covers the whole chain of up to four requests. It also moves the clock
    // on, which is why the times below are compared with a tolerance of 2 seconds.
    world.RunFor(1.0f);

    EXPECT_EQ(Asked(), item.asked);
    if (item.seconds) {
        // Both sides must agree: the manager reports that it has a network time, and the clock
        // reports that it runs on one.
        EXPECT_TRUE(Manager().GetNetTime());
        EXPECT_TRUE(VexaTimeUtils::IsNetTime());
        EXPECT_NEAR(ClockSeconds(), *item.seconds, 2);
    } else {
        EXPECT_FALSE(Manager().GetNetTime());
        EXPECT_FALSE(VexaTimeUtils::IsNetTime());
        EXPECT_NEAR(ClockSeconds(), kDeviceTime, 2) << "the clock is left as it was";
    }
    if (!item.error.empty()) {
        EXPECT_TRUE(LoggedError(item.error)) << item.error;
    }
}

// The full chain when no page yields a time: the three pages in order and the API last.
const std::vector<std::string> kAllPages = {"http://p1.test/ HEAD", "http://p2.test/ HEAD", "http://p3.test/ HEAD",
                                            "http://time.test/utc GET"};

WebRequestResponse Api(const std::string& json) {
    return WebRequestResponse::Answer(200, json);
}

// A 500 answer, a page without headers and a page with an unrelated header all pass the search on
// to the next url. From the API, a unixtime of 0 counts as absent and the datetime text is used,
// so 2023-11-14T22:13:20+00:00 gives 1700000000. The last case differs: a date header that is
// present but unreadable ends the search, so the API is not asked although a valid answer is
// scripted for it.
INSTANTIATE_TEST_SUITE_P(
    Sources, WebTimeManagerFetch,
    ::testing::Values(
        FetchCase{"lower case date header of the second page",
                  {{"http://p2.test/", Page("date", "Tue, 15 Nov 1994 08:12:31 GMT")}},
                  {"http://p1.test/ HEAD", "http://p2.test/ HEAD"},
                  kHttpDate},
        FetchCase{"upper case header wins over the others",
                  {{"http://p1.test/",
                    [] {
                        auto page = Page("Date", "Wed, 16 Nov 1994 08:12:31 GMT");
                        // The two dates lie one day apart to show which spelling was used: taking
                        // "Date" would give 784973551 instead of 784887151.
                        page.Headers.Set("DATE", "Tue, 15 Nov 1994 08:12:31 GMT");
                        return page;
                    }()}},
                  {"http://p1.test/ HEAD"},
                  kHttpDate},
        FetchCase{"server errors and pages without the header lead to the api",
                  {{"http://p1.test/", WebRequestResponse::Answer(500, "")},
                   {"http://p2.test/", Page()},
                   {"http://p3.test/", Page("Server", "x")},
                   {"http://time.test/utc", Api(R"({"unixtime":1700000000,"datetime":""})")}},
                  kAllPages,
                  kApiTime},
        FetchCase{"api datetime text when unixtime is zero",
                  {{"http://time.test/utc", Api(R"({"unixtime":0,"datetime":"2023-11-14T22:13:20+00:00"})")}},
                  kAllPages,
                  kApiTime},
        FetchCase{"api without a usable field",
                  {{"http://time.test/utc", Api(R"({"unixtime":0,"datetime":""})")}},
                  kAllPages,
                  std::nullopt,
                  "没有可用的时间字段"},
        FetchCase{"api answer that is not json",
                  {{"http://time.test/utc", Api("<html>")}},
                  kAllPages,
                  std::nullopt,
                  "解析失败"},
        FetchCase{"api datetime that does not read",
                  {{"http://time.test/utc", Api(R"({"unixtime":0,"datetime":"yesterday"})")}},
                  kAllPages,
                  std::nullopt,
                  "无法解析"},
        FetchCase{"api server error", {{"http://time.test/utc", Api("")}}, kAllPages, std::nullopt, "为空"},
        FetchCase{"nothing answers", {}, kAllPages, std::nullopt, "时间 API 请求失败"},
        FetchCase{"a date header that does not read stops the search and keeps the clock",
                  {{"http://p1.test/", Page("Date", "someday GMT")},
                   {"http://time.test/utc", Api(R"({"unixtime":1700000000})")}},
                  {"http://p1.test/ HEAD"},
                  std::nullopt,
                  "通过 Date 头解析时间失败"}),
    engine::testing::NameField());

// The page's answer is scripted from the start, so the empty request list during the first five
// seconds comes from the missing network alone.
TEST_F(WebTimeManagerTest, WithoutReachabilityTheFetchWaitsAndSendsNothing) {
    engine::appfw::Reachability::SetOverride(engine::appfw::NetworkReachability::NotReachable);
    fake->Script("http://p1.test/", Page("Date", "Tue, 15 Nov 1994 08:12:31 GMT"));
    Manager().Init();
    world.RunFor(5.0f);
    EXPECT_TRUE(fake->Requests().empty());

    // Mobile data counts as reachable, just as a local network would have to for the waiting fetch
    // to go on.
    engine::appfw::Reachability::SetOverride(engine::appfw::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The first step after the network returns sends nothing yet; the request goes out within the
    // following 0.1 seconds.
    world.Step();
    EXPECT_TRUE(fake->Requests().empty()) << "one more frame first";
    world.RunFor(0.1f);
    EXPECT_EQ(Asked(), std::vector<std::string>{"http://p1.test/ HEAD"});
    EXPECT_TRUE(Manager().GetNetTime());
}

TEST_F(WebTimeManagerTest, ReadsTheDateHeaderOfALoopbackServer) {
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& request) {
        LoopbackHttpServer::Response response;
        // Any method other than HEAD gets 405, so the expected time depends on the curl transport
        // really sending a HEAD request.
        response.Status = request.Method == "HEAD" ? 200 : 405;
        response.Headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}};
        return response;
    });
    // Replaces the fake set by the fixture and has to happen before Init(), which starts the
    // fetch.
    Manager().SetTransport(std::make_shared<engine::appfw::CurlWebRequestTransport>());
    Manager().PageUrls = {server.Url("/")};
    Manager().Init();

    // A real socket answers after an unknown number of frames, so the world is stepped until the
    // time arrives instead of for a fixed span. The assertion stops the test if it never does, as
    // the clock would then still show device time.
    ASSERT_TRUE(engine::testing::StepUntil(world, [] { return Manager().GetNetTime(); }));
    // The tolerance is wider than in the scripted tests to allow for the steps taken while
    // waiting.
    EXPECT_NEAR(ClockSeconds(), kHttpDate, 5);
}

} // namespace
