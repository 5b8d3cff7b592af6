#include "engine/appfw/CurlWebRequestTransport.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Log.h"

#include <curl/curl.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::appfw {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Pending {
    WebRequestSend Request;
    IWebRequestTransport::Completion Done;
};

// One transfer owned by the worker, from curl_easy_init to curl_easy_cleanup.
struct Active {
    WebRequestSend Request;
    IWebRequestTransport::Completion Done;
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    std::vector<std::uint8_t> Body;
    WebRequestHeaders ResponseHeaders;
    // The body went past the request's MaxBodyBytes.
    bool TooLarge = false;
    char Error[CURL_ERROR_SIZE] = {};

    ~Active() {
        if (Easy)
            curl_easy_cleanup(Easy);
        if (Headers)
            curl_slist_free_all(Headers);
    }
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<Active*>(user);
    const size_t length = size * count;
    const size_t limit = active->Request.MaxBodyBytes;
    if (limit > 0 && active->Body.size() + length > limit) {
        active->TooLarge = true;
        return 0;
    }
    try {
        active->Body.insert(active->Body.end(), data, data + length);
    } catch (...) {
        // Returning less than given makes curl abort the transfer with a write error.
        return 0;
    }
    return length;
}

// One header line at a time; a status line starts a new answer (a redirect, or "100 Continue").
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<Active*>(user);
    const size_t length = size * count;
    try {
        std::string_view line(data, length);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            active->ResponseHeaders.Clear();
            return length;
        }
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            return length;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        active->ResponseHeaders.Set(std::string(line.substr(0, colon)), std::string(value));
    } catch (...) {
        return 0;
    }
    return length;
}

int ReportProgress(void* user, curl_off_t total, curl_off_t current, curl_off_t, curl_off_t) {
    const auto* active = static_cast<const Active*>(user);
    try {
        active->Request.Progress(static_cast<std::int64_t>(current), static_cast<std::int64_t>(total));
    } catch (...) {
        // A progress report is only news; the transfer goes on.
    }
    return 0;
}

void Complete(const IWebRequestTransport::Completion& done, int serialId, WebRequestResponse response) {
    try {
        if (done)
            done(serialId, std::move(response));
    } catch (...) {
        // Nothing may escape the worker; a completion that throws has lost its answer, which the component
        // cannot wait for forever anyway (its own shutdown drops it).
    }
}

} // namespace

struct CurlWebRequestTransport::State {
    std::mutex Lock;
    std::condition_variable Exited;
    CURLM* Multi = nullptr;
    bool Started = false;
    bool Stop = false;
    bool Finished = false;
    std::vector<Pending> Incoming;
    std::vector<int> Cancels;
};

namespace {

using State = CurlWebRequestTransport::State;

// Returns the transfer ready to be added to the multi handle, or an error text.
std::string Prepare(Active& active) {
    CURL* easy = curl_easy_init();
    if (!easy)
        return "Can not create a web request.";
    active.Easy = easy;
    const WebRequestSend& request = active.Request;

    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &active);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active.Error);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request made over https is never redirected to plain http.
    const bool secure = engine::StartsWithIgnoreCaseAscii(request.Url, "https:");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &active);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &active);
    if (request.HeadOnly)
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (request.Progress) {
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &ReportProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &active);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    }
    if (request.MaxBodyBytes > 0)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBodyBytes));
    if (request.Timeout > 0.0f) {
        const double ms = std::ceil(static_cast<double>(request.Timeout) * 1000.0);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms > 1.0 ? static_cast<long>(ms) : 1L);
    }

    bool hasExpect = false;
    for (const auto& [name, value] : request.Headers) {
        hasExpect = hasExpect || engine::EqualsIgnoreCaseAscii(name, "Expect");
        // curl drops "Name:" with nothing after it; "Name;" is how it sends an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* grown = curl_slist_append(active.Headers, line.c_str());
        if (!grown)
            return "Can not add the web request headers.";
        active.Headers = grown;
    }
    if (request.PostData) {
        // The server answers at once; waiting for "100 Continue" only slows larger bodies down.
        if (!hasExpect) {
            curl_slist* grown = curl_slist_append(active.Headers, "Expect:");
            if (!grown)
                return "Can not add the web request headers.";
            active.Headers = grown;
        }
        static const char Empty[] = "";
        const auto* data = request.PostData->empty() ? Empty : reinterpret_cast<const char*>(request.PostData->data());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.PostData->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data);
    }
    if (active.Headers)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active.Headers);
    return {};
}

WebRequestResponse Outcome(Active& active, CURLcode result) {
    if (active.TooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return WebRequestResponse::TransportError("The answer is larger than " +
                                                  std::to_string(active.Request.MaxBodyBytes) + " bytes.");
    if (result != CURLE_OK) {
        const std::string error = active.Error[0] != '\0' ? std::string(active.Error) : curl_easy_strerror(result);
        return WebRequestResponse::TransportError(error);
    }
    long status = 0;
    curl_easy_getinfo(active.Easy, CURLINFO_RESPONSE_CODE, &status);
    WebRequestResponse response = WebRequestResponse::Answer(status, std::move(active.Body));
    response.Headers = std::move(active.ResponseHeaders);
    return response;
}

void Drop(CURLM* multi, std::unordered_map<int, std::unique_ptr<Active>>& active, int serialId) {
    auto found = active.find(serialId);
    if (found == active.end())
        return;
    curl_multi_remove_handle(multi, found->second->Easy);
    active.erase(found);
}

void RunWorker(const std::shared_ptr<State>& state) {
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(state->Lock);
        multi = state->Multi;
    }
    std::unordered_map<int, std::unique_ptr<Active>> active;
    for (;;) {
        std::vector<Pending> incoming;
        std::vector<int> cancels;
        {
            std::lock_guard lock(state->Lock);
            if (state->Stop)
                break;
            incoming.swap(state->Incoming);
            cancels.swap(state->Cancels);
        }
        try {
            for (Pending& pending : incoming) {
                const int serialId = pending.Request.SerialId;
                // A serial id is never sent twice; the older transfer would only be orphaned.
                Drop(multi, active, serialId);
                auto transfer = std::make_unique<Active>();
                transfer->Request = std::move(pending.Request);
                transfer->Done = std::move(pending.Done);
                std::string error = Prepare(*transfer);
                if (error.empty() && curl_multi_add_handle(multi, transfer->Easy) != CURLM_OK)
                    error = "Can not start the web request.";
                if (!error.empty()) {
                    Complete(transfer->Done, serialId, WebRequestResponse::TransportError(error));
                    continue;
                }
                active.emplace(serialId, std::move(transfer));
            }
            for (int serialId : cancels)
                Drop(multi, active, serialId);

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE)
                    continue;
                Active* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                if (!transfer)
                    continue;
                const int serialId = transfer->Request.SerialId;
                WebRequestResponse response = Outcome(*transfer, message->data.result);
                IWebRequestTransport::Completion done = std::move(transfer->Done);
                Drop(multi, active, serialId);
                Complete(done, serialId, std::move(response));
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        } catch (...) {
            // Nothing may escape the worker. Transfers keep running; the next turn goes on with them.
        }
    }
    for (auto& [serialId, transfer] : active)
        curl_multi_remove_handle(multi, transfer->Easy);
    active.clear();
}

} // namespace

CurlWebRequestTransport::CurlWebRequestTransport() : m_State(std::make_shared<State>()) {
    InitCurlOnce();
}

CurlWebRequestTransport::~CurlWebRequestTransport() {
    Shutdown();
}

void CurlWebRequestTransport::Send(WebRequestSend request, Completion done) {
    std::unique_lock lock(m_State->Lock);
    if (m_State->Stop || m_State->Finished) {
        lock.unlock();
        Complete(done, request.SerialId, WebRequestResponse::TransportError("The web request transport is shut down."));
        return;
    }
    if (!m_State->Started) {
        m_State->Multi = curl_multi_init();
        if (!m_State->Multi) {
            lock.unlock();
            Complete(done, request.SerialId, WebRequestResponse::TransportError("Can not start the web requests."));
            return;
        }
        m_State->Started = true;
        std::shared_ptr<State> state = m_State;
        m_Worker = std::thread([state] {
            try {
                RunWorker(state);
            } catch (...) {
                // Nothing may escape the worker.
            }
            {
                std::lock_guard lock(state->Lock);
                curl_multi_cleanup(state->Multi);
                state->Multi = nullptr;
                state->Finished = true;
            }
            state->Exited.notify_all();
        });
    }
    m_State->Incoming.push_back(Pending{std::move(request), std::move(done)});
    curl_multi_wakeup(m_State->Multi);
}

void CurlWebRequestTransport::Cancel(int serialId) {
    std::lock_guard lock(m_State->Lock);
    if (!m_State->Started || m_State->Stop || m_State->Finished)
        return;
    auto& incoming = m_State->Incoming;
    for (auto it = incoming.begin(); it != incoming.end(); ++it) {
        if (it->Request.SerialId == serialId) {
            incoming.erase(it);
            return;
        }
    }
    m_State->Cancels.push_back(serialId);
    curl_multi_wakeup(m_State->Multi);
}

void CurlWebRequestTransport::Shutdown() {
    std::vector<Pending> dropped;
    {
        std::lock_guard lock(m_State->Lock);
        m_State->Stop = true;
        dropped.swap(m_State->Incoming);
        m_State->Cancels.clear();
        if (m_State->Started && !m_State->Finished)
            curl_multi_wakeup(m_State->Multi);
    }
    if (!m_Worker.joinable())
        return;
    bool finished = false;
    {
        std::unique_lock lock(m_State->Lock);
        finished = m_State->Exited.wait_for(lock, std::chrono::seconds(ShutdownWaitSeconds),
                                            [this] { return m_State->Finished; });
    }
    if (finished) {
        m_Worker.join();
    } else {
        // The worker holds its own share of the state and reports to nobody once stopped.
        m_Worker.detach();
        Log::Write(LogLevel::Warning, "The web request worker did not stop in time; it is left to finish alone.");
    }
}

} // namespace engine::appfw
