#pragma once

#include "engine/appfw/IWebRequestTransport.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine::appfw {

// Why an answer is a failure: the transport's error when nothing was received, "HTTP <code>" for a status of 400
// and above; empty for a success.
std::string FailureText(const WebRequestResponse& response);

// Sends requests through a transport and hands what comes back to the main thread: progress reports and the
// answer of each request wait in a locked queue until Pump, which calls the request's callbacks in arrival
// order. For components and services that talk HTTP on their own rather than through the web-request
// component's events (downloads, resource updates, the network time).
//
// Main thread only, apart from the transport's threads filling the queue.
class WebFetcher {
public:
    using Done = std::function<void(WebRequestResponse response)>;
    using Progress = std::function<void(std::int64_t current, std::int64_t total)>;

    WebFetcher() = default;
    ~WebFetcher();
    WebFetcher(const WebFetcher&) = delete;
    WebFetcher& operator=(const WebFetcher&) = delete;

    // The libcurl transport is made at the first Send unless another was set. Replacing it drops what is
    // pending without calling anyone.
    void SetTransport(std::shared_ptr<IWebRequestTransport> transport);

    // Returns the id of the request (the id in request.SerialId is replaced). done is called once, inside a
    // later Pump, unless the request is cancelled first.
    int Send(WebRequestSend request, Done done, Progress progress = {});
    void Cancel(int id);
    bool IsPending(int id) const { return m_Pending.count(id) != 0; }
    std::size_t PendingCount() const { return m_Pending.size(); }

    // Delivers what arrived.
    void Pump();
    // Drops every pending request without calling anyone and shuts the transport down.
    void Shutdown();

private:
    struct Callbacks {
        Done OnDone;
        Progress OnProgress;
    };
    struct Item {
        int Id = 0;
        bool Final = false;
        std::int64_t Current = 0;
        std::int64_t Total = 0;
        WebRequestResponse Response;
    };
    struct Inbox {
        std::mutex Lock;
        std::deque<Item> Items;
    };

    std::shared_ptr<IWebRequestTransport> m_Transport;
    std::shared_ptr<Inbox> m_Inbox = std::make_shared<Inbox>();
    std::unordered_map<int, Callbacks> m_Pending;
    int m_NextId = 1;
};

} // namespace engine::appfw
