#pragma once

#include "engine/base/OrderedMap.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::appfw {

using WebRequestHeaders = engine::OrderedMap<std::string, std::string>;

// One request as the web-request component hands it to a transport.
struct WebRequestSend {
    int SerialId = 0;
    std::string Url{};
    // Absent: GET. Present (even empty): POST of these bytes, sent as a URL-encoded form unless the headers name
    // another "Content-Type".
    std::optional<std::vector<std::uint8_t>> PostData{};
    WebRequestHeaders Headers{};
    // Seconds for the whole exchange; 0 means no limit of the component's own.
    float Timeout = 0.0f;
    // HEAD instead of GET: only the status and the headers come back.
    bool HeadOnly = false;
    // Bytes received so far and the total the server announced (0 while unknown); called from the transport's
    // thread, possibly often.
    std::function<void(std::int64_t current, std::int64_t total)> Progress{};
    // Bytes the answer's body may have; a longer one ends the request as a transport error. 0 is no limit.
    std::size_t MaxBodyBytes = 0;
};

// What a transport reports for one request. The component turns it into its success or failure event: a
// transport error, or an HTTP status of 400 and above, is a failure.
struct WebRequestResponse {
    // False when no HTTP answer was received (refused connection, time-out, bad address, ...).
    bool Received = false;
    long StatusCode = 0;
    std::vector<std::uint8_t> Bytes;
    // The headers of the last answer (after redirects), names as the server wrote them; a repeated name keeps
    // its last value.
    WebRequestHeaders Headers;
    // The transport's error text when nothing was received.
    std::string Error;

    static WebRequestResponse Answer(long statusCode, std::vector<std::uint8_t> bytes) {
        WebRequestResponse response;
        response.Received = true;
        response.StatusCode = statusCode;
        response.Bytes = std::move(bytes);
        return response;
    }
    static WebRequestResponse Answer(long statusCode, const std::string& text) {
        return Answer(statusCode, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    static WebRequestResponse TransportError(std::string error) {
        WebRequestResponse response;
        response.Error = std::move(error);
        return response;
    }
};

// Carries requests to a server and reports each one's outcome. The web-request component owns the serial ids,
// the queue and the events; a transport only moves bytes, so tests can put a scripted fake in its place.
//
// - Send starts the request and returns without waiting. The transport calls `done` exactly once for it, from
//   any thread (possibly inside Send), unless the request is cancelled or the transport shut down first.
// - Cancel drops a request; a `done` already under way may still arrive, and the component ignores it.
// - Shutdown drops every request without calling `done` and stops any thread of the transport. Send after
//   Shutdown reports a transport error.
// Send, Cancel and Shutdown are called on the main thread.
class IWebRequestTransport {
public:
    using Completion = std::function<void(int serialId, WebRequestResponse response)>;

    virtual ~IWebRequestTransport() = default;
    virtual void Send(WebRequestSend request, Completion done) = 0;
    virtual void Cancel(int serialId) = 0;
    virtual void Shutdown() = 0;
};

} // namespace engine::appfw
