#pragma once

#include "engine/appfw/IWebRequestTransport.h"

#include <memory>
#include <thread>

namespace engine::appfw {

// The default transport: one worker thread drives a libcurl multi handle, so every request runs at once
// without blocking the frame loop. The worker starts with the first request. Redirects are followed, and
// compressed answers are decoded.
//
// Shutdown (and the destructor) stop the worker and drop what is in flight. It waits a bounded time for the
// worker (a name lookup under way can hold it); past that the worker is left to finish on its own, with
// nothing of it reaching the caller.
class CurlWebRequestTransport : public IWebRequestTransport {
public:
    CurlWebRequestTransport();
    ~CurlWebRequestTransport() override;
    CurlWebRequestTransport(const CurlWebRequestTransport&) = delete;
    CurlWebRequestTransport& operator=(const CurlWebRequestTransport&) = delete;

    void Send(WebRequestSend request, Completion done) override;
    void Cancel(int serialId) override;
    void Shutdown() override;

    // Seconds Shutdown waits for the worker before leaving it behind.
    static constexpr int ShutdownWaitSeconds = 5;

    struct State;

private:
    std::shared_ptr<State> m_State;
    std::thread m_Worker;
};

} // namespace engine::appfw
