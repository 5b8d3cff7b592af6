#include "framework/platform/WebTimeManager.h"

#include "engine/appfw/NetworkReachability.h"
#include "engine/base/AsciiText.h"
#include "engine/base/Culture.h"
#include "engine/json/JsonSerializer.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaTimeUtils.h"

#include <exception>

using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeStyles;
using engine::appfw::WebRequestResponse;

namespace {

constexpr DateTimeStyles ReadAsUtc = DateTimeStyles::AdjustToUniversal | DateTimeStyles::AssumeUniversal;

DateTime AsUtc(DateTime value) {
    if (value.Kind() == DateTimeKind::Local)
        return value.ToUniversalTime();
    return DateTime::SpecifyKind(value, DateTimeKind::Utc);
}

// "DATE", else "Date", else the first header named "date" in any case.
std::string DateHeader(const engine::appfw::WebRequestHeaders& headers) {
    for (const char* exact : {"DATE", "Date"}) {
        if (const std::string* value = headers.Find(exact))
            return *value;
    }
    for (const auto& [name, value] : headers) {
        if (engine::EqualsIgnoreCaseAscii(name, "date"))
            return value;
    }
    return {};
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        if (engine::EqualsIgnoreCaseAscii(text.substr(at, part.size()), part))
            return true;
    }
    return false;
}

std::string JoinUrls(const std::vector<std::string>& urls) {
    std::string joined;
    for (const std::string& url : urls)
        joined += (joined.empty() ? "" : ", ") + url;
    return joined;
}

} // namespace

void WebTimeManager::Init() {
    VexaDebug::Log("开始对时");
    GetWebTime().Forget();
}

void WebTimeManager::SetTransport(std::shared_ptr<engine::appfw::IWebRequestTransport> transport) {
    m_Fetcher.SetTransport(std::move(transport));
}

std::optional<DateTime> WebTimeManager::FormattingGMT(const std::string& gmt) {
    std::string text = gmt;
    std::string format;
    if (text.find("+0") != std::string::npos) {
        for (std::size_t at = text.find("GMT"); at != std::string::npos; at = text.find("GMT"))
            text.erase(at, 3);
        format = "ddd, dd MMM yyyy HH':'mm':'ss zzz";
    } else if (ContainsIgnoreCase(text, "GMT")) {
        format = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    }
    DateTime parsed;
    const bool read = format.empty()
                          ? DateTime::TryParse(text, engine::Culture::Invariant(), ReadAsUtc, parsed)
                          : DateTime::TryParseExact(text, format, engine::Culture::Invariant(), ReadAsUtc, parsed);
    if (!read) {
        VexaDebug::Error("时间转换错误 String was not recognized as a valid DateTime: '" + gmt + "'");
        return std::nullopt;
    }
    return AsUtc(parsed);
}

std::int64_t WebTimeManager::UnixSeconds(DateTime instant) {
    const std::int64_t ticks = AsUtc(instant).Ticks() - DateTime::UnixEpochTicks;
    const std::int64_t perSecond = engine::TimeSpan::TicksPerSecond;
    return ticks >= 0 ? ticks / perSecond : -((-ticks + perSecond - 1) / perSecond);
}

engine::Task<WebRequestResponse> WebTimeManager::Fetch(std::string url, bool headOnly) {
    auto answer = std::make_shared<std::optional<WebRequestResponse>>();
    engine::appfw::WebRequestSend request;
    request.Url = std::move(url);
    request.HeadOnly = headOnly;
    request.Timeout = RequestTimeout;
    m_Fetcher.Send(std::move(request), [answer](WebRequestResponse response) { *answer = std::move(response); });
    auto arrived = [this, answer] {
        m_Fetcher.Pump();
        return answer->has_value();
    };
    co_await engine::WaitUntil(arrived);
    co_return std::move(**answer);
}

std::optional<std::int64_t> WebTimeManager::ReadTimeApi(const WebRequestResponse& response) {
    if (const std::string error = engine::appfw::FailureText(response); !error.empty()) {
        VexaDebug::Error("时间 API 请求失败: " + error);
        return std::nullopt;
    }
    if (response.Bytes.empty()) {
        VexaDebug::Error("时间 API 返回内容为空");
        return std::nullopt;
    }
    WorldTimeApiResponse body;
    try {
        body = engine::json::FromJson<WorldTimeApiResponse>(
            std::string_view(reinterpret_cast<const char*>(response.Bytes.data()), response.Bytes.size()));
    } catch (const std::exception& exception) {
        VexaDebug::Error(std::string("时间 API 返回内容解析失败: ") + exception.what());
        return std::nullopt;
    }
    if (body.unixtime != 0) {
        VexaDebug::Log("时间 API 获取到 unixtime: " + std::to_string(body.unixtime) + " ，本地时间：" +
                       VexaTimeUtils::GetDateTime(body.unixtime).ToString("yyyy-MM-dd HH:mm:ss"));
        return body.unixtime;
    }
    if (!body.datetime.empty()) {
        DateTime parsed;
        if (!DateTime::TryParse(body.datetime, engine::Culture::Invariant(), ReadAsUtc, parsed)) {
            VexaDebug::Error("时间 API 的 datetime 无法解析: " + body.datetime);
            return std::nullopt;
        }
        const std::int64_t seconds = UnixSeconds(parsed);
        VexaDebug::Log("时间 API 获取到 datetime: " + body.datetime + " ，本地时间：" +
                       AsUtc(parsed).ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss") + " ，时间戳：" +
                       std::to_string(seconds));
        return seconds;
    }
    VexaDebug::Error("时间 API 返回内容中没有可用的时间字段");
    return std::nullopt;
}

void WebTimeManager::Hand(std::int64_t seconds) {
    VexaTimeUtils::SetNetTime(seconds);
    m_GetNetTime = true;
}

engine::Task<void> WebTimeManager::GetWebTime() {
    // The singleton may be replaced while this waits (tests reset it): keep this one.
    const std::shared_ptr<WebTimeManager> self = Instance();
    auto reachable = [] {
        return engine::appfw::Reachability::InternetReachability() != engine::appfw::NetworkReachability::NotReachable;
    };
    co_await engine::WaitUntil(reachable);
    co_await engine::NextFrame();

    const std::vector<std::string> pages = PageUrls;
    VexaDebug::Log("开始获取服务器时间... 尝试站点: " + JoinUrls(pages));
    std::string date;
    for (const std::string& url : pages) {
        try {
            const WebRequestResponse response = co_await Fetch(url, true);
            if (const std::string error = engine::appfw::FailureText(response); !error.empty()) {
                VexaDebug::Log("HEAD 请求失败: " + url + " ，error: " + error);
                continue;
            }
            date = DateHeader(response.Headers);
        } catch (const std::exception& exception) {
            VexaDebug::Error(
                VexaDebug::GetMessage("HEAD 请求异常: {0} ，异常: {1}", url, std::string(exception.what())));
            continue;
        }
        if (!date.empty()) {
            VexaDebug::Log("从 " + url + " 获取到 Date 头: " + date);
            break;
        }
    }

    if (date.empty()) {
        VexaDebug::Log("所有站点均未返回 Date 头，尝试时间 API: " + TimeApiUrl);
        std::optional<std::int64_t> seconds;
        try {
            seconds = ReadTimeApi(co_await Fetch(TimeApiUrl, false));
        } catch (const std::exception& exception) {
            VexaDebug::Error(std::string("时间 API 请求异常: ") + exception.what());
        }
        if (seconds) {
            Hand(*seconds);
            co_return;
        }
        VexaDebug::Log("没有获取到网络时间");
        co_return;
    }

    const std::optional<DateTime> instant = FormattingGMT(date);
    if (!instant) {
        VexaDebug::Error("通过 Date 头解析时间失败: " + date);
        VexaDebug::Log("没有获取到网络时间");
        co_return;
    }
    const std::int64_t seconds = UnixSeconds(*instant);
    Hand(seconds);
    VexaDebug::Log(date + " ，转换后的网络时间：" + instant->ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss") +
                   "\n网络时间转时间戳：" + std::to_string(seconds));
}
