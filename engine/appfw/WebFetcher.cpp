#include "engine/appfw/WebFetcher.h"

#include "engine/appfw/CurlWebRequestTransport.h"

#include <utility>

namespace engine::appfw {

std::string FailureText(const WebRequestResponse& response) {
    if (!response.Received)
        return response.Error.empty() ? std::string("Unknown transport error.") : response.Error;
    if (response.StatusCode >= 400)
        return "HTTP " + std::to_string(response.StatusCode);
    return {};
}

WebFetcher::~WebFetcher() {
    Shutdown();
}

void WebFetcher::SetTransport(std::shared_ptr<IWebRequestTransport> transport) {
    Shutdown();
    m_Transport = std::move(transport);
}

int WebFetcher::Send(WebRequestSend request, Done done, Progress progress) {
    if (!m_Transport)
        m_Transport = std::make_shared<CurlWebRequestTransport>();
    const int id = m_NextId++;
    request.SerialId = id;
    const bool wantsProgress = static_cast<bool>(progress);
    m_Pending[id] = Callbacks{std::move(done), std::move(progress)};
    // The transport's threads reach only the queue, through a weak pointer: what comes after this object is gone
    // goes nowhere.
    std::weak_ptr<Inbox> inbox = m_Inbox;
    if (wantsProgress) {
        // The transport reports often, mostly without news: only a change of the count is queued.
        request.Progress = [inbox, id, last = std::int64_t(-1)](std::int64_t current, std::int64_t total) mutable {
            if (current == last)
                return;
            last = current;
            if (auto box = inbox.lock()) {
                std::lock_guard lock(box->Lock);
                box->Items.push_back(Item{id, false, current, total, {}});
            }
        };
    }
    m_Transport->Send(std::move(request), [inbox](int serialId, WebRequestResponse response) {
        if (auto box = inbox.lock()) {
            std::lock_guard lock(box->Lock);
            box->Items.push_back(Item{serialId, true, 0, 0, std::move(response)});
        }
    });
    return id;
}

void WebFetcher::Cancel(int id) {
    if (m_Pending.erase(id) != 0 && m_Transport)
        m_Transport->Cancel(id);
}

void WebFetcher::Pump() {
    std::deque<Item> items;
    {
        std::lock_guard lock(m_Inbox->Lock);
        items.swap(m_Inbox->Items);
    }
    for (Item& item : items) {
        auto found = m_Pending.find(item.Id);
        if (found == m_Pending.end())
            continue;
        if (!item.Final) {
            if (found->second.OnProgress)
                found->second.OnProgress(item.Current, item.Total);
            continue;
        }
        Done done = std::move(found->second.OnDone);
        m_Pending.erase(found);
        if (done)
            done(std::move(item.Response));
    }
}

void WebFetcher::Shutdown() {
    m_Pending.clear();
    {
        std::lock_guard lock(m_Inbox->Lock);
        m_Inbox->Items.clear();
    }
    if (m_Transport)
        m_Transport->Shutdown();
}

} // namespace engine::appfw
