#pragma once

#include "engine/appfw/IWebRequestTransport.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

// A web-request transport without sockets: it records every request and answers it at once when a script gives
// an answer, or later when the test calls Answer or AnswerAt. Main thread only.
class FakeWebRequestTransport : public engine::appfw::IWebRequestTransport {
public:
    struct Sent {
        engine::appfw::WebRequestSend Request;
        Completion Done;
        bool Cancelled = false;
        bool Answered = false;
    };
    // Asked about each request just after it is recorded; no answer leaves the request waiting.
    using Responder =
        std::function<std::optional<engine::appfw::WebRequestResponse>(const engine::appfw::WebRequestSend&)>;

    // Every later request for this exact url is answered inside Send.
    void Script(const std::string& url, engine::appfw::WebRequestResponse response) {
        m_Scripted[url] = std::move(response);
    }
    // Every later request no url script covers is offered to the responder.
    void Script(Responder responder) { m_Responder = std::move(responder); }

    void Send(engine::appfw::WebRequestSend request, Completion done) override {
        m_Sent.push_back(Sent{std::move(request), std::move(done)});
        auto scripted = m_Scripted.find(m_Sent.back().Request.Url);
        if (scripted != m_Scripted.end()) {
            Deliver(m_Sent.back(), scripted->second);
        } else if (m_Responder) {
            if (auto answer = m_Responder(m_Sent.back().Request))
                Deliver(m_Sent.back(), std::move(*answer));
        }
    }

    void Cancel(int serialId) override {
        if (Sent* sent = Find(serialId))
            sent->Cancelled = true;
        m_CancelledIds.push_back(serialId);
    }

    void Shutdown() override { ++m_ShutdownCount; }

    // Answers a request even when it was cancelled, as a transport whose answer was already under way would.
    void Answer(int serialId, engine::appfw::WebRequestResponse response) {
        Sent* sent = Find(serialId);
        if (!sent)
            return;
        Deliver(*sent, std::move(response));
    }
    // Answers the request recorded at this position (counted from the last ClearRequests).
    void AnswerAt(std::size_t index, engine::appfw::WebRequestResponse response) {
        Deliver(m_Sent.at(index), std::move(response));
    }

    const std::vector<Sent>& Requests() const { return m_Sent; }
    // Forgets the recorded requests; their answers can no longer be given.
    void ClearRequests() { m_Sent.clear(); }
    Sent* Find(int serialId) {
        for (Sent& sent : m_Sent) {
            if (sent.Request.SerialId == serialId)
                return &sent;
        }
        return nullptr;
    }
    std::vector<int> SentIds() const {
        std::vector<int> ids;
        for (const Sent& sent : m_Sent)
            ids.push_back(sent.Request.SerialId);
        return ids;
    }
    const std::vector<int>& CancelledIds() const { return m_CancelledIds; }
    int ShutdownCount() const { return m_ShutdownCount; }

private:
    // The completion may send again and so move the records: it runs from a copy.
    static void Deliver(Sent& sent, engine::appfw::WebRequestResponse response) {
        sent.Answered = true;
        const int serialId = sent.Request.SerialId;
        const Completion done = sent.Done;
        done(serialId, std::move(response));
    }

    std::vector<Sent> m_Sent;
    std::map<std::string, engine::appfw::WebRequestResponse> m_Scripted;
    Responder m_Responder;
    std::vector<int> m_CancelledIds;
    int m_ShutdownCount = 0;
};

} // namespace engine::testing
