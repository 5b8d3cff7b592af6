#pragma once

#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/GameEventArgs.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {

// Fired by the web-request component when a request got an answer with an HTTP status below 400.
class WebRequestSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::WebRequestSuccess;

    int Id() const override { return EventId; }
    // The serial id AddWebRequest returned.
    int SerialId() const { return m_SerialId; }
    const std::string& WebRequestUri() const { return m_WebRequestUri; }
    const std::vector<std::uint8_t>& GetWebResponseBytes() const { return m_WebResponseBytes; }
    const std::any& UserData() const { return m_UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<WebRequestSuccessEventArgs> Create(int serialId, const std::string& webRequestUri,
                                                              std::vector<std::uint8_t> webResponseBytes,
                                                              std::any userData);
    void Clear() override;

private:
    int m_SerialId = 0;
    std::string m_WebRequestUri;
    std::vector<std::uint8_t> m_WebResponseBytes;
    std::any m_UserData;
};

// Fired by the web-request component when a request failed: a transport error (refused, timed out, bad
// address), or an HTTP status of 400 and above, whose message is "HTTP <code>" and whose body is kept.
class WebRequestFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::WebRequestFailure;

    int Id() const override { return EventId; }
    int SerialId() const { return m_SerialId; }
    const std::string& WebRequestUri() const { return m_WebRequestUri; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    // The HTTP status of the answer; 0 when no answer was received.
    long StatusCode() const { return m_StatusCode; }
    // The answer's body for an HTTP error; empty otherwise.
    const std::vector<std::uint8_t>& GetWebResponseBytes() const { return m_WebResponseBytes; }
    const std::any& UserData() const { return m_UserData; }

    static std::shared_ptr<WebRequestFailureEventArgs> Create(int serialId, const std::string& webRequestUri,
                                                              const std::string& errorMessage, long statusCode,
                                                              std::vector<std::uint8_t> webResponseBytes,
                                                              std::any userData);
    void Clear() override;

private:
    int m_SerialId = 0;
    std::string m_WebRequestUri;
    std::string m_ErrorMessage;
    long m_StatusCode = 0;
    std::vector<std::uint8_t> m_WebResponseBytes;
    std::any m_UserData;
};

} // namespace engine::appfw
