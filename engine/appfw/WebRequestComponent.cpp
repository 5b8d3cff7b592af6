#include "engine/appfw/WebRequestComponent.h"

#include "engine/appfw/CurlWebRequestTransport.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/WebRequestEventArgs.h"
#include "engine/base/AsciiText.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <string_view>

namespace engine::appfw {

namespace {

constexpr const char* LibEncodingHeader = "lib-encoding";

bool HasHeader(const WebRequestHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (engine::EqualsIgnoreCaseAscii(key, name))
            return true;
    }
    return false;
}

const std::string* UserDataText(const std::any& userData, std::string& holder) {
    if (const auto* text = std::any_cast<std::string>(&userData))
        return text;
    if (const auto* chars = std::any_cast<const char*>(&userData); chars && *chars) {
        holder = *chars;
        return &holder;
    }
    return nullptr;
}

// The "lib-encoding" value of user data that is a JSON object text, when it has one.
std::optional<std::string> LibEncodingOf(const std::any& userData) {
    std::string holder;
    const std::string* text = UserDataText(userData, holder);
    if (!text || text->find(LibEncodingHeader) == std::string::npos)
        return std::nullopt;
    const auto json = engine::json::TryParse(*text);
    if (!json || !json->is_object())
        return std::nullopt;
    const auto found = json->find(LibEncodingHeader);
    if (found == json->end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::vector<std::uint8_t> ToBytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

} // namespace

WebRequestComponent::WebRequestComponent() : m_Inbox(std::make_shared<Inbox>()) {}

WebRequestComponent::~WebRequestComponent() {
    try {
        if (m_Transport)
            m_Transport->Shutdown();
    } catch (...) {
        // A destructor must not throw; the transport is dropped either way.
    }
}

void WebRequestComponent::SetTimeout(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw ArgumentOutOfRangeException("Timeout is invalid.");
    m_Timeout = seconds;
}

void WebRequestComponent::SetTotalAgentCount(int count) {
    if (count < 1)
        throw ArgumentOutOfRangeException("Agent count is invalid.");
    m_TotalAgentCount = count;
    StartWaiting();
}

int WebRequestComponent::FreeAgentCount() const {
    const int free = m_TotalAgentCount - static_cast<int>(m_Running.size());
    return free > 0 ? free : 0;
}

void WebRequestComponent::SetTransport(std::shared_ptr<IWebRequestTransport> transport) {
    if (!transport)
        throw ArgumentNullException("Web request transport is invalid.");
    if (!m_Running.empty() || !m_Waiting.empty())
        throw InvalidOperationException("Can not replace the web request transport while requests are pending.");
    if (m_Transport && m_Transport != transport)
        m_Transport->Shutdown();
    m_Transport = std::move(transport);
}

int WebRequestComponent::AddWebRequest(const std::string& url, std::any userData) {
    return AddWebRequest(WebRequestInfo{.Url = url, .UserData = std::move(userData)});
}

int WebRequestComponent::AddWebRequest(const std::string& url, int priority, std::any userData) {
    return AddWebRequest(WebRequestInfo{.Url = url, .Priority = priority, .UserData = std::move(userData)});
}

int WebRequestComponent::AddWebRequest(const std::string& url, std::vector<std::uint8_t> postData, std::any userData) {
    return AddWebRequest(WebRequestInfo{.Url = url, .PostData = std::move(postData), .UserData = std::move(userData)});
}

int WebRequestComponent::AddWebRequest(const std::string& url, std::vector<std::uint8_t> postData, int priority,
                                       std::any userData) {
    return AddWebRequest(WebRequestInfo{
        .Url = url, .PostData = std::move(postData), .Priority = priority, .UserData = std::move(userData)});
}

int WebRequestComponent::AddWebRequest(const std::string& url, const WebRequestForm& form, std::any userData) {
    return AddWebRequest(url, ToBytes(EncodeForm(form)), std::move(userData));
}

int WebRequestComponent::AddWebRequest(const std::string& url, const WebRequestForm& form, int priority,
                                       std::any userData) {
    return AddWebRequest(url, ToBytes(EncodeForm(form)), priority, std::move(userData));
}

int WebRequestComponent::AddWebRequest(WebRequestInfo request) {
    if (m_IsShutdown)
        throw InvalidOperationException("The web request component is shut down.");
    if (request.Url.empty())
        throw ArgumentException("Url is invalid.");

    if (!HasHeader(request.Headers, LibEncodingHeader)) {
        if (auto encoding = LibEncodingOf(request.UserData))
            request.Headers.Add(LibEncodingHeader, *encoding);
    }

    Task task{.SerialId = m_NextSerialId++, .Info = std::move(request), .Timeout = m_Timeout};
    const int serialId = task.SerialId;
    // Stable among equal priorities: the new task goes after every task of its priority or higher.
    auto place = m_Waiting.begin();
    while (place != m_Waiting.end() && place->Info.Priority >= task.Info.Priority)
        ++place;
    m_Waiting.insert(place, std::move(task));
    StartWaiting();
    return serialId;
}

bool WebRequestComponent::RemoveWebRequest(int serialId) {
    for (auto it = m_Waiting.begin(); it != m_Waiting.end(); ++it) {
        if (it->SerialId == serialId) {
            m_Waiting.erase(it);
            return true;
        }
    }
    auto running = m_Running.find(serialId);
    if (running == m_Running.end())
        return false;
    m_Running.erase(running);
    if (m_Transport)
        m_Transport->Cancel(serialId);
    StartWaiting();
    return true;
}

int WebRequestComponent::RemoveAllWebRequests() {
    const int count = static_cast<int>(m_Waiting.size() + m_Running.size());
    m_Waiting.clear();
    std::vector<int> running;
    running.reserve(m_Running.size());
    for (const auto& [serialId, task] : m_Running)
        running.push_back(serialId);
    m_Running.clear();
    if (m_Transport) {
        for (int serialId : running)
            m_Transport->Cancel(serialId);
    }
    return count;
}

bool WebRequestComponent::HasWebRequest(int serialId) const {
    if (m_Running.count(serialId) != 0)
        return true;
    for (const Task& task : m_Waiting) {
        if (task.SerialId == serialId)
            return true;
    }
    return false;
}

void WebRequestComponent::StartWaiting() {
    while (!m_IsShutdown && !m_Waiting.empty() && FreeAgentCount() > 0) {
        Task task = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        StartTask(std::move(task));
    }
}

void WebRequestComponent::StartTask(Task task) {
    if (!m_Transport)
        m_Transport = std::make_shared<CurlWebRequestTransport>();

    WebRequestSend send{.SerialId = task.SerialId,
                        .Url = task.Info.Url,
                        .PostData = task.Info.PostData,
                        .Headers = task.Info.Headers,
                        .Timeout = task.Timeout,
                        .MaxBodyBytes = task.Info.MaxBodyBytes};
    const int serialId = task.SerialId;
    m_Running.emplace(serialId, std::move(task));

    std::weak_ptr<Inbox> inbox = m_Inbox;
    auto done = [inbox](int id, WebRequestResponse response) {
        auto target = inbox.lock();
        if (!target)
            return;
        std::lock_guard lock(target->Lock);
        target->Answers.push_back(Answer{id, std::move(response)});
    };
    try {
        m_Transport->Send(std::move(send), std::move(done));
    } catch (const std::exception& e) {
        // The request still owes its caller one answer; it arrives as a failure on the next update.
        std::lock_guard lock(m_Inbox->Lock);
        m_Inbox->Answers.push_back(Answer{serialId, WebRequestResponse::TransportError(e.what())});
    }
}

void WebRequestComponent::Update(float, float) {
    std::deque<Answer> answers;
    {
        std::lock_guard lock(m_Inbox->Lock);
        answers.swap(m_Inbox->Answers);
    }
    for (Answer& answer : answers) {
        // Handlers may remove requests or shut the component down; each answer is checked when its turn comes.
        auto running = m_Running.find(answer.SerialId);
        if (running == m_Running.end())
            continue;
        Task task = std::move(running->second);
        m_Running.erase(running);
        Deliver(std::move(task), std::move(answer.Response));
    }
    StartWaiting();
}

void WebRequestComponent::Deliver(Task task, WebRequestResponse response) {
    std::shared_ptr<GameEventArgs> e;
    if (response.Received && response.StatusCode < 400) {
        e = WebRequestSuccessEventArgs::Create(task.SerialId, task.Info.Url, std::move(response.Bytes),
                                               std::move(task.Info.UserData));
    } else {
        std::string error;
        if (response.Received) {
            error = "HTTP " + std::to_string(response.StatusCode);
        } else {
            error = response.Error.empty() ? std::string("Unknown transport error.") : response.Error;
            response.Bytes.clear();
            response.StatusCode = 0;
        }
        Log::Write(LogLevel::Warning, "Web request '" + task.Info.Url + "' failed: " + error);
        e = WebRequestFailureEventArgs::Create(task.SerialId, task.Info.Url, error, response.StatusCode,
                                               std::move(response.Bytes), std::move(task.Info.UserData));
    }

    auto events = Framework::Get<EventComponent>();
    if (!events) {
        Log::Write(LogLevel::Warning, "No event component to announce the web request '" + task.Info.Url + "'.");
        ReferencePool::Release(e);
        return;
    }
    std::shared_ptr<WebRequestComponent> self;
    try {
        self = std::static_pointer_cast<WebRequestComponent>(shared_from_this());
    } catch (const std::bad_weak_ptr&) {
        // A component not held by a shared_ptr sends its events without a sender.
    }
    events->FireNow(self, std::move(e));
}

void WebRequestComponent::Shutdown() {
    m_IsShutdown = true;
    m_Waiting.clear();
    m_Running.clear();
    {
        std::lock_guard lock(m_Inbox->Lock);
        m_Inbox->Answers.clear();
    }
    if (m_Transport)
        m_Transport->Shutdown();
}

std::string WebRequestComponent::EncodeForm(const WebRequestForm& form) {
    auto encode = [](std::string& out, const std::string& text) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
                              c == '-' || c == '.' || c == '_';
            if (kept) {
                out += c;
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += engine::kUpperHexDigits[byte >> 4];
                out += engine::kUpperHexDigits[byte & 0x0F];
            }
        }
    };
    std::string out;
    for (const auto& [key, value] : form) {
        if (!out.empty())
            out += '&';
        encode(out, key);
        out += '=';
        encode(out, value);
    }
    return out;
}

} // namespace engine::appfw
