#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/IWebRequestTransport.h"
#include "engine/base/OrderedMap.h"

#include <any>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::appfw {

// Form fields, sent URL-encoded in insertion order.
using WebRequestForm = engine::OrderedMap<std::string, std::string>;

// Everything one request can carry; the short AddWebRequest overloads fill it.
struct WebRequestInfo {
    std::string Url{};
    // Absent: GET. Present (even empty): POST of these bytes as a URL-encoded form.
    std::optional<std::vector<std::uint8_t>> PostData{};
    WebRequestHeaders Headers{};
    // Among requests waiting for a free agent, higher priorities start first; equal ones in order of adding.
    int Priority = 0;
    std::any UserData{};
    // Bytes the answer's body may have; a longer one fails the request. 0 is no limit.
    std::size_t MaxBodyBytes = 0;
};

// The framework's web-request component. Requests get serial ids (1, 2, 3, ... for the component's life) and are
// handed to the transport while fewer than TotalAgentCount are running; the rest wait. For every request
// exactly one WebRequestSuccessEventArgs or WebRequestFailureEventArgs is dispatched on the event component,
// during this component's update on the frame loop (never inside AddWebRequest), with the request's serial id,
// url and user data; the sender is this component. A request that is removed, or still pending at Shutdown,
// gets no event at all.
//
// Outcomes: an HTTP status below 400 is a success with the body; 400 and above is a failure "HTTP <code>" that
// keeps the body; a transport error (refused, timed out, bad address) is a failure with the transport's text.
// Failures are logged as warnings with the url and the error text only; bodies are never logged, since they may
// carry device ids.
//
// Like the form agent of the framework, a request whose user data is text holding a JSON object with a
// "lib-encoding" member sends that member's value as the header "lib-encoding", unless the request's own
// headers name it already.
//
// Main thread only; the transport's answers may come from any thread and wait in a locked queue.
class WebRequestComponent : public FrameworkComponent {
public:
    static constexpr float DefaultTimeout = 30.0f;
    static constexpr int DefaultAgentCount = 4;

    // The libcurl transport is made when the first request starts, unless another was set.
    WebRequestComponent();
    ~WebRequestComponent() override;

    // Seconds a request may take in all, read when it is added. 0 is no limit; negative or non-finite values
    // throw ArgumentOutOfRangeException.
    float Timeout() const { return m_Timeout; }
    void SetTimeout(float seconds);

    // Requests that may run at once (at least 1, else ArgumentOutOfRangeException). Lowering it stops nothing
    // already running.
    int TotalAgentCount() const { return m_TotalAgentCount; }
    void SetTotalAgentCount(int count);
    int FreeAgentCount() const;
    int WorkingAgentCount() const { return static_cast<int>(m_Running.size()); }
    int WaitingTaskCount() const { return static_cast<int>(m_Waiting.size()); }

    // Replaces the transport. Refused with InvalidOperationException while requests are pending; null is
    // refused with ArgumentNullException.
    void SetTransport(std::shared_ptr<IWebRequestTransport> transport);

    // GET. An empty url throws ArgumentException; after Shutdown every AddWebRequest throws
    // InvalidOperationException. The priority overloads take the user data explicitly, so that a lone int is
    // always user data.
    int AddWebRequest(const std::string& url, std::any userData = {});
    int AddWebRequest(const std::string& url, int priority, std::any userData);
    // POST of raw bytes.
    int AddWebRequest(const std::string& url, std::vector<std::uint8_t> postData, std::any userData = {});
    int AddWebRequest(const std::string& url, std::vector<std::uint8_t> postData, int priority, std::any userData);
    // POST of form fields.
    int AddWebRequest(const std::string& url, const WebRequestForm& form, std::any userData = {});
    int AddWebRequest(const std::string& url, const WebRequestForm& form, int priority, std::any userData);
    // With headers and everything else.
    int AddWebRequest(WebRequestInfo request);

    // Cancels a waiting or running request; no event comes for it afterwards. False when no such request is
    // pending (unknown, or its event already dispatched).
    bool RemoveWebRequest(int serialId);
    // Cancels every pending request; answers how many there were.
    int RemoveAllWebRequests();
    bool HasWebRequest(int serialId) const;

    // Dispatches the answers that arrived, then starts waiting requests on free agents.
    void Update(float elapse, float realElapse) override;
    // Drops every pending request without events and shuts the transport down.
    void Shutdown() override;

    // "k1=v1&k2=v2": keys and values URL-encoded (letters, digits and "*-._" kept, space as '+', every other
    // byte as %XX).
    static std::string EncodeForm(const WebRequestForm& form);

private:
    struct Task {
        int SerialId = 0;
        WebRequestInfo Info{};
        float Timeout = 0.0f;
    };
    struct Answer {
        int SerialId = 0;
        WebRequestResponse Response;
    };
    // Shared with the transport's completions, so a late answer never touches a component that is gone.
    struct Inbox {
        std::mutex Lock;
        std::deque<Answer> Answers;
    };

    void StartWaiting();
    void StartTask(Task task);
    void Deliver(Task task, WebRequestResponse response);

    float m_Timeout = DefaultTimeout;
    int m_TotalAgentCount = DefaultAgentCount;
    int m_NextSerialId = 1;
    bool m_IsShutdown = false;
    std::shared_ptr<IWebRequestTransport> m_Transport;
    std::list<Task> m_Waiting;
    std::unordered_map<int, Task> m_Running;
    std::shared_ptr<Inbox> m_Inbox;
};

} // namespace engine::appfw
