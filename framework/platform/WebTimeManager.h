#pragma once

#include "engine/appfw/WebFetcher.h"
#include "engine/base/DateTime.h"
#include "engine/json/JsonRecord.h"
#include "engine/runtime/Task.h"
#include "framework/core/VexaInstance.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Fetches the current time from the network and hands it to the game clock (VexaTimeUtils::SetNetTime) as Unix
// seconds: the HTTP "Date" header of a HEAD request to each page in turn, and when none gives one, the UTC time
// of a public time API. A time that can not be read leaves the clock as it was. One fetch per Init, on the frame
// loop; main thread only.
class WebTimeManager : public VexaInstance<WebTimeManager> {
public:
    // The time API's answer.
    struct WorldTimeApiResponse {
        std::int64_t unixtime = 0;
        std::string datetime;

        VEXA_JSON_RECORD(WorldTimeApiResponse, VEXA_FIELD(unixtime), VEXA_FIELD(datetime))
    };

    static constexpr float RequestTimeout = 8.0f;

    // Logs the start and runs GetWebTime without waiting for it.
    void Init();
    // Waits for any network reachability, then asks the pages and, failing them, the time API.
    engine::Task<void> GetWebTime();
    // The instant (Kind Utc) of a "Date" header value: with an explicit offset ("+0800") by the offset, with
    // "GMT" as UTC, otherwise as the general date text read as UTC. Nothing, with a logged error, when the text
    // does not read.
    static std::optional<engine::DateTime> FormattingGMT(const std::string& gmt);
    // Whole Unix seconds of an instant; an Unspecified value counts as UTC.
    static std::int64_t UnixSeconds(engine::DateTime instant);

    // True once a network time has been handed to the clock.
    bool GetNetTime() const { return m_GetNetTime; }
    void SetGetNetTime(bool value) { m_GetNetTime = value; }
    // The libcurl transport unless another is set (tests).
    void SetTransport(std::shared_ptr<engine::appfw::IWebRequestTransport> transport);

    // Asked with HEAD, in this order.
    std::vector<std::string> PageUrls = {"https://www.google.com", "https://www.cloudflare.com",
                                         "https://www.baidu.com"};
    // Asked with GET for the UTC zone; answers "unixtime" and "datetime".
    std::string TimeApiUrl = "https://worldtimeapi.org/api/timezone/Etc/UTC";

private:
    friend class VexaInstance<WebTimeManager>;
    WebTimeManager() = default;

    engine::Task<engine::appfw::WebRequestResponse> Fetch(std::string url, bool headOnly);
    // Unix seconds from the time API, or nothing (logged).
    static std::optional<std::int64_t> ReadTimeApi(const engine::appfw::WebRequestResponse& response);
    void Hand(std::int64_t seconds);

    bool m_GetNetTime = false;
    engine::appfw::WebFetcher m_Fetcher;
};
